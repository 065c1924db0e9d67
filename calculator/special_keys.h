#pragma once

// The key-down commands of the calculator: the power key, the nine memories on
// F1 to F9, the clipboard and Alt+F4. The window forwards its key-down events
// here before the typed character arrives; the clipboard and the closing of
// the window are reached through CalculatorPlatform.

#include <cstdint>
#include <string>
#include <string_view>

#include "calculator/calculator_state.h"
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

// What the calculator needs from the window and the system: the text
// clipboard and the request to close the window. The window implements it;
// tests fake it. Clipboard operations may throw ClipboardError.
class CalculatorPlatform {
 public:
  virtual ~CalculatorPlatform() = default;
  virtual bool ClipboardHasText() = 0;
  virtual std::string ClipboardText() = 0;
  virtual void SetClipboardText(std::string_view text) = 0;
  virtual void RequestClose() = 0;
};

// "Zwischenablage kann nicht geöffnet werden": the clipboard is held by another
// program.
class ClipboardError : public notation::Error {
 public:
  ClipboardError();
};

// Handles a key-down event, each test seeing the key as the earlier ones left
// it: Alt+F4 asks the window to close and then goes on as F4; key 220 pushes
// the entry's value with the power operator; F1..F9 store with Shift or Ctrl
// held and recall otherwise (Alt is not looked at); Ctrl+C copies the entry
// and Ctrl+V pastes into it. A handled key is set to 0 and true is returned;
// any other key is left for the typed-character handling.
// Throws the errors of the commands (ConversionError of an unreadable entry,
// RangeCheckError of a full stack, ClipboardError); the key is not set to 0
// then and the state is as the command left it.
//   {key 113 (F2), shift}  stores DisplayText in slot 2 and returns true.
//   {key 65 (A)}           returns false and changes nothing.
bool FormKeyDown(CalculatorState& state, std::uint16_t& key, KeyModifiers modifiers,
                 CalculatorPlatform& platform);

// The power key: reads EntryText (an empty one reads as 0) and pushes it with
// the operator ^, finishes the entry and puts "^" on the tape. The display is
// refreshed by the next typed key.
// Throws ConversionError for an unreadable entry (nothing is pushed, nothing
// changes) and RangeCheckError when 99 entries are pending.
void PushPowerFromEntry(CalculatorState& state);

// Puts EntryText on the clipboard (the entry, not "ERROR"; also when empty).
void CopyEntryToClipboard(const CalculatorState& state, CalculatorPlatform& platform);

// Replaces the entry by the clipboard's text with every '.' and ',' turned into
// the decimal separator, shows it and puts it on the tape; EntryDone stays.
// Nothing happens when the clipboard holds no text.
// Throws ConversionError when the text is unreadable ("k5"): the texts are
// updated then, CurrentValue is not.
//   "3.5" with ',' -> EntryText "3,5", CurrentValue 3.5
//   "1.234,5"      -> EntryText "1,234,5", CurrentValue 0
void PasteEntryFromClipboard(CalculatorState& state, CalculatorPlatform& platform);

}  // namespace calculator
