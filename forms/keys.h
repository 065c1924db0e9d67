#pragma once

#include <cstdint>

#include <Qt>

class QKeyEvent;

namespace forms {

// A key going down, as the window's key-down handler sees it: the Qt key code
// (Qt::Key_F1, Qt::Key_C, ...) and the held Shift, Ctrl and Alt. A handler
// sets `consumed` to stop the default handling of the key; the typed
// character of the same key is delivered all the same.
struct KeyDown {
  int key = 0;
  Qt::KeyboardModifiers modifiers;
  bool consumed = false;
};

// The character a key press types, as the key-press handlers see it, or 0 for
// keys that type none (cursor and function keys, Delete, Tab, dead keys, lone
// modifiers). Ctrl with a letter gives the control character (Ctrl+C is 3)
// whatever text the platform attached; Backspace, Enter and Escape give 8, 13
// and 27.
//   'a' -> U'a'   Shift+'4' -> U'$'   Ctrl+V -> 22   F1 -> 0
char32_t TypedCharacter(const QKeyEvent& event);

// Whether the event is only a modifier going down (Shift, Ctrl, Alt, ...).
bool IsModifierKey(int key);

// The virtual-key code of a Qt key, as formmodel::KeyDown carries it: F1..F24
// 112.., letters 65..90, digits 48..57, the ^ key (dead or not, and its
// shifted degree sign) 220; 0 for every other key.
//   VirtualKeyOf(Qt::Key_F4) == 115   VirtualKeyOf(Qt::Key_Dead_Circumflex) == 220
std::uint16_t VirtualKeyOf(int qt_key);

// The KeyDown that a key press event makes.
KeyDown KeyDownOf(const QKeyEvent& event);

}  // namespace forms
