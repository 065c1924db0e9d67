/*
 * Turns a key going down into at most one calculator command. The power key, F1..F9, Ctrl+C and
 * Ctrl+V are tested in that order. Alt+F4 sets close independently.
 */
#include "calculator/special_keys.h"

namespace calculator {

ClipboardError::ClipboardError() : Error("Zwischenablage kann nicht geöffnet werden") {}

std::uint16_t VirtualKeyOfCharacter(char32_t ch) {
  if (ch >= U'a' && ch <= U'z') return static_cast<std::uint16_t>(ch - U'a' + U'A');
  if ((ch >= U'A' && ch <= U'Z') || (ch >= U'0' && ch <= U'9')) {
    return static_cast<std::uint16_t>(ch);
  }
  return 0;
}

KeyDownCommand KeyDownCommandOf(std::uint16_t key, KeyModifiers modifiers) {
  KeyDownCommand command;
  // close is set before the chain, so Alt+F4 also falls through to kRecall with slot 4.
  command.close = key == kVkF4 && modifiers.alt;
  if (key == kVkPower) {
    command.action = KeyDownAction::kPower;
  } else if (key >= kVkF1 && key <= kVkF9) {
    command.action =
        modifiers.shift || modifiers.ctrl ? KeyDownAction::kStore : KeyDownAction::kRecall;
    // F1 (112) gives slot 1, and F9 (120) gives slot 9.
    command.slot = key - kVkF1 + 1;
  } else if (key == kVkC && modifiers.ctrl) {
    command.action = modifiers.shift ? KeyDownAction::kCopyEngineering : KeyDownAction::kCopy;
  } else if (key == kVkV && modifiers.ctrl) {
    command.action = KeyDownAction::kPaste;
  }
  return command;
}

}  // namespace calculator
