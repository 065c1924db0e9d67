#pragma once

// The key-down commands of the calculator: the power key, the nine memories on
// F1 to F9, the clipboard and Alt+F4. They are taken when the key goes down,
// before any character it types; KeyDownCommandOf names the command of a key,
// the calculator (CalculatorState::KeyDown) carries it out. The clipboard and
// the closing of the window are reached through CalculatorPlatform.

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "notation/errors.h"

namespace calculator {

// Virtual-key codes the key-down commands react to.
inline constexpr std::uint16_t kVkC = 67;
inline constexpr std::uint16_t kVkV = 86;
inline constexpr std::uint16_t kVkF1 = 112;
inline constexpr std::uint16_t kVkF4 = 115;
inline constexpr std::uint16_t kVkF9 = 120;
// The ^ key of the German layout, the power operator.
inline constexpr std::uint16_t kVkPower = 220;

struct KeyModifiers {
  bool shift = false;
  bool alt = false;
  bool ctrl = false;
};

// The room a window's client area has on its screen, in the design's pixels.
struct ClientArea {
  int width = std::numeric_limits<int>::max();
  int height = std::numeric_limits<int>::max();
};

// What the calculator needs from the window and the system: the text
// clipboard, the request to close the window and the room on the screen. The
// window implements it; tests fake it. Clipboard operations may throw
// ClipboardError.
class CalculatorPlatform {
 public:
  virtual ~CalculatorPlatform() = default;
  virtual bool ClipboardHasText() = 0;
  virtual std::string ClipboardText() = 0;
  virtual void SetClipboardText(std::string_view text) = 0;
  virtual void RequestClose() = 0;
  // The largest client area the window can show whole on its screen: the
  // screen's available area without title bar and frame. Unlimited unless
  // the platform knows better.
  virtual ClientArea AvailableClientArea() { return {}; }
};

// "Zwischenablage kann nicht geöffnet werden": the clipboard is held by another
// program.
class ClipboardError : public notation::Error {
 public:
  ClipboardError();
};

enum class KeyDownAction : std::uint8_t {
  kNone,             // not a command: the key is left to the typed-character handling
  kPower,            // key 220: pushes the entry's value with ^
  kStore,            // F1..F9 with Shift or Ctrl: the display into slot `slot`
  kRecall,           // F1..F9 without them (Alt is not looked at): slot `slot` into the entry
  kCopy,             // Ctrl+C: the entry onto the clipboard
  kCopyEngineering,  // Ctrl+Shift+C: the display's value in engineering notation
  kPaste,            // Ctrl+V: the clipboard's text into the entry
};

struct KeyDownCommand {
  // Alt+F4: the window is asked to close, and the key goes on as F4.
  bool close = false;
  KeyDownAction action = KeyDownAction::kNone;
  int slot = 0;  // kStore, kRecall: 1..9
};

// The virtual-key code of the key that types `ch` without Shift or with it,
// as it goes down before the character: letters by their capitals, digits by
// themselves; 0 for the keys no key-down command looks at.
//   VirtualKeyOfCharacter(U'k') == 75   VirtualKeyOfCharacter(U'+') == 0
std::uint16_t VirtualKeyOfCharacter(char32_t ch);

// The command of a key going down: the tests of the key-down table in their
// order, each seeing the key as the earlier ones left it (a command consumes
// its key, so one command at most; Alt+F4 closes and then recalls slot 4).
//   {113 (F2), shift}  -> {kStore, slot 2}
//   {115 (F4), alt}    -> {close, kRecall, slot 4}
//   {67 (C)}           -> {kNone}: Ctrl is not held
//   {67 (C), ctrl, shift} -> {kCopyEngineering}
KeyDownCommand KeyDownCommandOf(std::uint16_t key, KeyModifiers modifiers);

}  // namespace calculator
