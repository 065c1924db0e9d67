#include "calculator/calculator_state.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

#include "calculator/number_notation.h"
#include "notation/errors.h"
#include "notation/large_text.h"
#include "notation/utf8.h"

namespace calculator {

CalculatorState::CalculatorState(DecimalSeparator separator) : separator_(separator) {}

void CalculatorState::Reset() {
  ClearAll();
  // assign, not = "0": g++ 12 warns falsely (-Wrestrict).
  display_text_.assign(1, '0');
  help_shown_ = false;
}

// --- Typed keys ------------------------------------------------------------------

void CalculatorState::TypeKey(char32_t ch) {
  const TypedKey typed = TypedKeyOf(ch, separator_);
  if (typed.action == TypedAction::kToggleHelp) {
    help_shown_ = !help_shown_;
    ArrangeHelp();
    return;
  }
  if (typed.action == TypedAction::kEraseLast) {
    // Not guarded: an unreadable shortened entry leaves the key with the
    // conversion error, the entry shortened and the tape and value as before.
    if (!entry_text_.empty() && !entry_done_) {
      notation::RemoveLastCharacter(entry_text_);
      current_value_ = TextToNumber(entry_text_, separator_);
      notation::RemoveLastCharacter(tape_text_);
    }
  } else {
    if (typed.key >= 32) notation::AppendUtf8(tape_text_, typed.key);
    try {
      RunTypedKey(typed);
    } catch (const notation::Error&) {
      // The rest of the key's steps are skipped; what they changed so far stays.
      ShowError();
    }
  }
  RefreshDisplay();
}

void CalculatorState::RunTypedKey(const TypedKey& typed) {
  // Keys under the empty-entry guard act only on a non-empty entry (Backspace
  // or a pasted empty text can empty it); otherwise they only finish it.
  const bool has_entry = !entry_text_.empty();
  switch (typed.action) {
    case TypedAction::kDigit:
      if (entry_done_) {
        entry_done_ = false;
        entry_text_.clear();
      }
      entry_text_ += static_cast<char>(typed.key);
      ReadEntry(current_value_);
      return;
    case TypedAction::kExtendEntry:
      // Also after a finished value: a result of 4,7 followed by k reads as 4700.
      notation::AppendUtf8(entry_text_, typed.key);
      entry_done_ = false;
      ReadEntry(current_value_);
      return;
    case TypedAction::kExponent:
      entry_text_ += 'e';
      return;
    case TypedAction::kMinus:
      if (!has_entry) return;
      if (entry_text_.back() == 'e') {
        entry_text_ += '-';  // the exponent's sign
      } else {
        Show(pending_.Push(current_value_, '-'));
        entry_done_ = true;
      }
      return;
    case TypedAction::kFunction:
    case TypedAction::kFunctionOfEntry:
      if (has_entry) {
        if (!typed.tape_mark.empty()) {
          // The character just put on the tape becomes the key's mark.
          notation::RemoveLastCharacter(tape_text_);
          tape_text_ += typed.tape_mark;
        }
        // An unreadable entry fails the key: EntryDone stays.
        Extended x = current_value_;
        if (typed.action == TypedAction::kFunctionOfEntry && !ReadEntry(x)) return;
        ShowResult(FunctionOf(typed.key, x));
      }
      entry_done_ = true;
      return;
    case TypedAction::kOperator:
      if (has_entry) Show(pending_.Push(current_value_, typed.op));
      entry_done_ = true;
      return;
    case TypedAction::kEvaluate:
      if (has_entry) Show(pending_.Evaluate(current_value_));
      entry_done_ = true;
      return;
    case TypedAction::kOpenBracket:
      pending_.OpenBracket();
      entry_done_ = true;
      return;
    case TypedAction::kCloseBracket:
      if (has_entry && pending_.BracketDepth() > 0) Show(pending_.CloseBracket(current_value_));
      entry_done_ = true;
      return;
    case TypedAction::kShowPi:
      ShowResult(kPi);
      entry_done_ = true;
      return;
    case TypedAction::kClearAll:
      ClearAll();
      return;
    case TypedAction::kClearMemory:
      ClearMemory();
      return;
    case TypedAction::kNone:
    case TypedAction::kToggleHelp:
    case TypedAction::kEraseLast:
      return;  // any other character only lands on the tape
  }
}

bool CalculatorState::ReadEntry(Extended& value) {
  // The guard would drop the conversion error's message, so none is made: a
  // pasted entry may be megabytes long, and every key typed into it would
  // copy it.
  const std::optional<Extended> read = TryTextToNumber(entry_text_, separator_);
  if (!read) {
    ShowError();
    return false;
  }
  value = *read;
  return true;
}

// --- The engine --------------------------------------------------------------------

void CalculatorState::Show(const Reduction& reduction) {
  if (reduction) {
    ShowResult(*reduction);
  } else {
    ShowError();
  }
}

void CalculatorState::ShowResult(Extended value) {
  current_value_ = value;
  // Written in place: the entry keeps the capacity it has grown to.
  NumberToText(entry_text_, value, separator_);
}

void CalculatorState::ShowError() {
  display_text_ = kErrorText;
  error_shown_ = true;
}

void CalculatorState::RefreshDisplay() {
  if (!error_shown_) display_text_ = entry_text_;
}

void CalculatorState::ClearAll() {
  pending_.Clear();
  entry_text_.assign(1, '0');  // not = "0": g++ 12 warns falsely (-Wrestrict)
  current_value_ = 0;
  tape_text_.clear();
  error_shown_ = false;
  entry_done_ = true;
}

void CalculatorState::ArrangeHelp() const { arrange_help_(); }

// --- Key-down commands -------------------------------------------------------------

bool CalculatorState::KeyDown(std::uint16_t& key, KeyModifiers modifiers,
                              CalculatorPlatform& platform) {
  const KeyDownCommand command = KeyDownCommandOf(key, modifiers);
  if (command.close) platform.RequestClose();
  switch (command.action) {
    case KeyDownAction::kNone:
      return false;
    case KeyDownAction::kPower:
      PushPowerFromEntry();
      break;
    case KeyDownAction::kStore:
      StoreToMemory(command.slot);
      break;
    case KeyDownAction::kRecall:
      RecallFromMemory(command.slot);
      break;
    case KeyDownAction::kCopy:
      // The entry, not "ERROR"; also when empty.
      platform.SetClipboardText(entry_text_);
      break;
    case KeyDownAction::kPaste:
      PasteEntryFromClipboard(platform);
      break;
  }
  key = 0;
  return true;
}

void CalculatorState::PushPowerFromEntry() {
  // Read before pushing, so that an unreadable entry leaves no stale entry
  // on the stack. No empty-entry guard: an empty entry reads as 0.
  const Extended value = TextToNumber(entry_text_, separator_);
  Show(pending_.Push(value, '^'));
  entry_done_ = true;
  tape_text_ += '^';
}

void CalculatorState::PasteEntryFromClipboard(CalculatorPlatform& platform) {
  if (!platform.ClipboardHasText()) return;
  std::string text = platform.ClipboardText();
  // A pasted text may be megabytes long: replaced in place where the
  // separator is one byte, else copied in runs between the separators.
  const std::string_view separator = separator_.Text();
  const auto is_separator = [](char c) { return c == '.' || c == ','; };
  if (separator.size() == 1) {
    std::replace_if(text.begin(), text.end(), is_separator, separator[0]);
    entry_text_ = std::move(text);
  } else {
    entry_text_.clear();
    notation::ReserveText(entry_text_, text.size());
    std::size_t run = 0;
    for (std::size_t at = text.find_first_of(".,"); at != std::string::npos;
         at = text.find_first_of(".,", run)) {
      entry_text_.append(text, run, at - run);
      entry_text_ += separator;
      run = at + 1;
    }
    entry_text_.append(text, run);
  }
  // Room for the keys typed after the paste.
  notation::ReserveText(entry_text_, entry_text_.size() + 1);
  notation::ReserveText(display_text_, entry_text_.size());
  display_text_ = entry_text_;
  notation::ReserveText(tape_text_, tape_text_.size() + entry_text_.size());
  tape_text_ += entry_text_;
  // EntryDone stays: after an operator the next digit starts a new number.
  current_value_ = TextToNumber(entry_text_, separator_);
}

// --- Memory ------------------------------------------------------------------------

void CalculatorState::StoreToMemory(int n) {
  memory_.Store(n, display_text_);
  ArrangeHelp();
  entry_done_ = true;
  tape_text_ += " =>F";
  tape_text_ += static_cast<char>('0' + n);
  tape_text_ += ' ';
}

void CalculatorState::RecallFromMemory(int n) {
  const std::string& text = memory_.Text(n);
  if (text.empty()) return;
  // Shown at once, also in the error state; digits typed next extend it.
  notation::ReserveText(display_text_, text.size());
  display_text_ = text;
  notation::ReserveText(entry_text_, text.size());
  entry_text_ = text;
  entry_done_ = false;
  notation::ReserveText(tape_text_, tape_text_.size() + entry_text_.size());
  tape_text_ += entry_text_;
  current_value_ = TextToNumber(entry_text_, separator_);
}

void CalculatorState::ClearMemory() {
  memory_.Clear();
  ArrangeHelp();
  // The typed backslash that called this leaves no trace.
  notation::RemoveLastCharacter(tape_text_);
}

}  // namespace calculator
