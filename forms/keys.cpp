#include "forms/keys.h"

#include <QKeyEvent>
#include <QStringView>

namespace forms {

bool IsModifierKey(int key) {
  switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
    case Qt::Key_Mode_switch:
      return true;
    default:
      return false;
  }
}

char32_t TypedCharacter(const QKeyEvent& event) {
  const int key = event.key();
  if (IsModifierKey(key)) return 0;
  switch (key) {
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Escape:
      return 27;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
      return 0;
    default:
      break;
  }
  // Test events carry "c" for Ctrl+C, a real X server "\x03": use the key.
  const Qt::KeyboardModifiers held = event.modifiers();
  if ((held & Qt::ControlModifier) && !(held & Qt::AltModifier) && key >= Qt::Key_A &&
      key <= Qt::Key_Z) {
    return static_cast<char32_t>(key - Qt::Key_A + 1);
  }
  const QString text = event.text();
  if (text.isEmpty()) return 0;
  return QStringView(text).toUcs4().front();
}

std::uint16_t VirtualKeyOf(int qt_key) {
  constexpr std::uint16_t kF1 = 112;
  constexpr std::uint16_t kPowerKey = 220;
  if (qt_key >= Qt::Key_F1 && qt_key <= Qt::Key_F24) {
    return static_cast<std::uint16_t>(kF1 + (qt_key - Qt::Key_F1));
  }
  // Qt codes letters and digits by their ASCII capitals, as virtual keys do.
  if ((qt_key >= Qt::Key_A && qt_key <= Qt::Key_Z) ||
      (qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9)) {
    return static_cast<std::uint16_t>(qt_key);
  }
  switch (qt_key) {
    case Qt::Key_Dead_Circumflex:  // the German ^ key
    case Qt::Key_AsciiCircum:      // the same key without dead keys
    case Qt::Key_degree:           // the same key with Shift
      return kPowerKey;
    default:
      return 0;
  }
}

KeyDown KeyDownOf(const QKeyEvent& event) {
  KeyDown down;
  down.key = event.key();
  down.modifiers = event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  return down;
}

}  // namespace forms
