#include "calculator/special_keys.h"

#include <algorithm>

#include "calculator/number_notation.h"
#include "notation/large_text.h"
#include "notation/utf8.h"

namespace calculator {

ClipboardError::ClipboardError() : Error("Zwischenablage kann nicht geöffnet werden") {}

std::string& CalculatorState::MemorySlot(int n) {
  if (n < 1 || n > kMemorySlots) throw notation::RangeCheckError();
  return MemorySlots[static_cast<std::size_t>(n - 1)];
}

void CalculatorState::StoreToMemory(int n) {
  const char digit = static_cast<char>('0' + n);
  MemorySlot(n) = DisplayText;
  MemoryPanelShown = true;
  ArrangeHelp();
  EntryDone = true;
  TapeText += " =>F";
  TapeText += digit;
  TapeText += ' ';

  std::string line = "F";
  line += digit;
  line += ": ";
  line += DisplayText;
  // A slot's line is found by its second character, the slot digit, and
  // replaced in place; a new line goes to its sorted place, which is slot order.
  bool replaced = false;
  for (std::string& existing : MemoryList) {
    if (existing.size() > 1 && existing[1] == digit) {
      existing = line;
      replaced = true;
    }
  }
  if (!replaced) {
    MemoryList.insert(std::lower_bound(MemoryList.begin(), MemoryList.end(), line),
                      std::move(line));
  }
}

void CalculatorState::RecallFromMemory(int n) {
  const std::string& text = MemorySlot(n);
  if (text.empty()) return;
  notation::ReserveText(DisplayText, text.size());
  DisplayText = text;
  notation::ReserveText(EntryText, text.size());
  EntryText = text;
  EntryDone = false;
  notation::ReserveText(TapeText, TapeText.size() + EntryText.size());
  TapeText += EntryText;
  CurrentValue = TextToNumber(EntryText, Separator);
}

void CalculatorState::ClearMemory() {
  MemoryPanelShown = false;
  MemoryList.clear();
  for (std::string& slot : MemorySlots) slot.clear();
  ArrangeHelp();
  // The typed backslash that called this leaves no trace.
  notation::RemoveLastCharacter(TapeText);
}

void PushPowerFromEntry(CalculatorState& state) {
  // Read before pushing, so that an unreadable entry leaves no stale entry
  // on the stack.
  const Extended value = TextToNumber(state.EntryText, state.Separator);
  state.PushOperator(value, '^');
  state.EntryDone = true;
  state.TapeText += '^';
}

void CopyEntryToClipboard(const CalculatorState& state, CalculatorPlatform& platform) {
  platform.SetClipboardText(state.EntryText);
}

void PasteEntryFromClipboard(CalculatorState& state, CalculatorPlatform& platform) {
  if (!platform.ClipboardHasText()) return;
  std::string text = platform.ClipboardText();
  // A pasted text may be megabytes long: replaced in place where the
  // separator is one byte, else copied in runs between the separators.
  const std::string_view separator = state.Separator.Text();
  const auto is_separator = [](char c) { return c == '.' || c == ','; };
  if (separator.size() == 1) {
    std::replace_if(text.begin(), text.end(), is_separator, separator[0]);
    state.EntryText = std::move(text);
  } else {
    state.EntryText.clear();
    notation::ReserveText(state.EntryText, text.size());
    std::size_t run = 0;
    for (std::size_t at = text.find_first_of(".,"); at != std::string::npos;
         at = text.find_first_of(".,", run)) {
      state.EntryText.append(text, run, at - run);
      state.EntryText += separator;
      run = at + 1;
    }
    state.EntryText.append(text, run);
  }
  // Room for the keys typed after the paste.
  notation::ReserveText(state.EntryText, state.EntryText.size() + 1);
  notation::ReserveText(state.DisplayText, state.EntryText.size());
  state.DisplayText = state.EntryText;
  notation::ReserveText(state.TapeText, state.TapeText.size() + state.EntryText.size());
  state.TapeText += state.EntryText;
  state.CurrentValue = TextToNumber(state.EntryText, state.Separator);
}

bool FormKeyDown(CalculatorState& state, std::uint16_t& key, KeyModifiers modifiers,
                 CalculatorPlatform& platform) {
  bool consumed = false;
  // Each test sees the key as the earlier ones left it.
  if (key == kVkF4 && modifiers.alt) platform.RequestClose();
  if (key == kVkPower) {
    PushPowerFromEntry(state);
    key = 0;
    consumed = true;
  }
  if (key >= kVkF1 && key <= kVkF9) {
    const int slot = key - kVkF1 + 1;
    if (modifiers.shift || modifiers.ctrl) {
      state.StoreToMemory(slot);
    } else {
      state.RecallFromMemory(slot);
    }
    key = 0;
    consumed = true;
  }
  if (key == kVkC && modifiers.ctrl) {
    CopyEntryToClipboard(state, platform);
    key = 0;
    consumed = true;
  }
  if (key == kVkV && modifiers.ctrl) {
    PasteEntryFromClipboard(state, platform);
    key = 0;
    consumed = true;
  }
  return consumed;
}

}  // namespace calculator
