#pragma once

// The whole calculator without a window: keys go in (TypeKey for typed
// characters, KeyDown for the key-down commands), texts come out (the display,
// the tape, the entry and the memory list) with the layout they ask for (help
// legend and memory panel shown or not). All of the state is its own:
//
// - the pending stack (calculator/pending_stack.h), on which operands wait;
// - the number being typed or the last result, as a value (CurrentValue) and
//   as text (EntryText), and whether that text is finished (the next digit
//   starts a new one);
// - DisplayText, the entry or "ERROR" once a computation failed, until Escape,
//   and with it its value in engineering notation (EngineeringDisplayText);
// - TapeText, everything typed;
// - the nine memory slots (calculator/calculator_memory.h) and the help flag.
//
// After each key event the window shows DisplayText, EngineeringDisplayText
// and TapeText; the calculator calls the layout notification (ArrangeHelp)
// right after the help or the memory panel was shown or hidden.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calculator/calculator_memory.h"
#include "calculator/pending_stack.h"
#include "calculator/special_keys.h"
#include "calculator/typed_keys.h"
#include "notation/checked_math.h"
#include "notation/number_text.h"

namespace calculator {

using notation::DecimalSeparator;
using notation::Extended;

// What the display shows once a computation failed, and what a listener
// hears for it.
inline constexpr std::string_view kErrorText = "ERROR";
inline constexpr std::string_view kErrorSpoken = "Fehler";

class CalculatorState {
 public:
  // The state of a new window (see Reset), reading and writing numbers with
  // `separator`.
  explicit CalculatorState(DecimalSeparator separator);

  // --- Keys in -----------------------------------------------------------------

  // Handles one typed character (a Unicode code point; Enter 13, Backspace 8,
  // Escape 27) by the character table of calculator/typed_keys.h: digits,
  // separator and suffix letters edit the entry, operators and Enter push and
  // reduce, one-key functions replace the current value; characters of code
  // 32 and more go on the tape. A failure while handling the character shows
  // "ERROR" and skips the rest of its steps.
  // Throws only from Backspace: ConversionError when the shortened entry is
  // unreadable ("k55" -> "k5"); the entry stays shortened, the rest unchanged.
  //   TypeKey over "2+3*4\r" shows "14";  over "4k7*2\r" shows "9400".
  void TypeKey(char32_t ch);

  // Handles a key going down by the table of calculator/special_keys.h: the
  // power key pushes the entry's value with ^ (the display follows with the
  // next typed key); F1..F9 store the display or recall a slot; Ctrl+C copies
  // the entry, Ctrl+Shift+C the display's value in engineering notation
  // (EngineeringDisplayText), Ctrl+V pastes into the entry; Alt+F4 asks the
  // window to close. A
  // handled key is set to 0 and true is returned; any other key is left for
  // the typed-character handling.
  // Throws the errors of the commands, which no one catches here: a
  // ConversionError of an unreadable entry (power key, recall, paste; the
  // recalled or pasted text is shown and on the tape all the same), a
  // RangeCheckError of a full stack, a ClipboardError. The key is not set to 0
  // then.
  //   {key 113 (F2), shift}  stores DisplayText in slot 2 and returns true.
  //   {key 65 (A)}           returns false and changes nothing.
  bool KeyDown(std::uint16_t& key, KeyModifiers modifiers, CalculatorPlatform& platform);

  // The start state of the window: no pending entry, no open bracket, "0" as
  // value, entry and display, an empty tape, no "ERROR", the entry finished,
  // the help hidden. The memory stays as it is (empty in a new calculator).
  void Reset();

  // --- Texts and layout out -------------------------------------------------------

  // What the entry line shows: EntryText, or "ERROR" after a failure.
  const std::string& DisplayText() const { return display_text_; }
  // The value DisplayText reads as, in engineering notation ("250n" for
  // "2,5e-7"; calculator/engineering_text.h), written with the display; empty
  // for "ERROR". A display the calculator read itself, such as a long entry
  // being typed, is not read again for it.
  const std::string& EngineeringDisplayText() const { return engineering_text_; }
  // "ERROR" is up: a computation failed and no Escape has cleared it yet.
  bool ErrorShown() const { return error_shown_; }
  // Everything typed, as typed: "4k7*2=".
  const std::string& TapeText() const { return tape_text_; }
  // The number being typed, or the last result as NumberToText wrote it.
  const std::string& EntryText() const { return entry_text_; }
  // The lines of the memory list: "F1: 4700", one per stored slot, in slot order.
  const std::vector<std::string>& MemoryList() const { return memory_.List(); }
  // Whether and where the memory list changed: CalculatorMemory::Revision
  // and LastStoredLine.
  std::uint64_t MemoryRevision() const { return memory_.Revision(); }
  int LastStoredMemoryLine() const { return memory_.LastStoredLine(); }
  bool HelpShown() const { return help_shown_; }
  bool MemoryPanelShown() const { return memory_.PanelShown(); }

  // The layout notification: `target` runs right after the help or the memory
  // panel was shown or hidden. Without one nothing runs. It is no part of the
  // state's value: a copy (a snapshot) has none, and a state assigned a copy
  // keeps its own.
  void OnArrangeHelp(std::function<void()> target) { arrange_help_.Set(std::move(target)); }

  // --- Read only, for tests and the fuzz target --------------------------------

  // The operands waiting on the stack, and the open brackets.
  const PendingStack& Pending() const { return pending_; }
  // The value an operator pushes: the number being typed, or the last result.
  Extended CurrentValue() const { return current_value_; }

 private:
  // A callback that stays with the object it was set on: copying leaves it
  // behind, assigning keeps the target's.
  class OwnCallback {
   public:
    OwnCallback() = default;
    OwnCallback(const OwnCallback& /*other*/) noexcept {}
    OwnCallback& operator=(const OwnCallback& /*other*/) noexcept { return *this; }
    ~OwnCallback() = default;

    void Set(std::function<void()> target) { target_ = std::move(target); }
    void operator()() const {
      if (target_) target_();
    }

   private:
    std::function<void()> target_;
  };

  void RunTypedKey(const TypedKey& typed);
  // The reduction's value into CurrentValue and EntryText, or "ERROR".
  void Show(const Reduction& reduction);
  void ShowResult(Extended value);
  void ShowError();
  // DisplayText := EntryText unless "ERROR" is shown.
  void RefreshDisplay();
  // Writes the engineering text of DisplayText, whose value is `value` where
  // the calculator read it already.
  void WriteEngineering(std::optional<Extended> value);
  // Reads EntryText; false, with "ERROR" shown, when it cannot be read.
  bool ReadEntry(Extended& value);
  void ClearAll();
  void ArrangeHelp() const;

  // Reads EntryText, which the display shows, into CurrentValue: a recalled
  // or pasted text. Throws what TextToNumber throws, CurrentValue unchanged.
  void ReadShownEntry();
  void PushPowerFromEntry();
  void StoreToMemory(int n);
  void RecallFromMemory(int n);
  void ClearMemory();
  void PasteEntryFromClipboard(CalculatorPlatform& platform);

  PendingStack pending_;
  Extended current_value_ = 0;
  std::string entry_text_ = "0";
  // CurrentValue is what EntryText reads as: the entry was read, not written
  // from a result's exact value.
  bool entry_read_ = true;
  bool entry_done_ = true;
  bool error_shown_ = false;
  std::string display_text_ = "0";
  // What DisplayText reads as, in engineering notation; written wherever
  // DisplayText is.
  std::string engineering_text_ = "0";
  std::string tape_text_;
  bool help_shown_ = false;
  CalculatorMemory memory_;
  DecimalSeparator separator_;
  OwnCallback arrange_help_;
};

}  // namespace calculator
