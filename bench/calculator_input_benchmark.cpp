// Huge input into the calculator: a paste of 10 MB from the clipboard, keys
// typed into a long entry that reads or fails to read, and 100 000 typed
// digits in one entry, into the calculator alone and through the window's
// core with all of its lines. All must stay responsive; the costs grow
// linearly with the size of the entry text.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "calculator/calculator_design.h"
#include "calculator/calculator_form.h"
#include "calculator/calculator_memory.h"
#include "calculator/calculator_state.h"
#include "calculator/special_keys.h"
#include "formmodel/form_model.h"
#include "notation/errors.h"

namespace {

using calculator::CalculatorState;
using calculator::DecimalSeparator;

constexpr std::size_t kPasteBytes = 10 * 1024 * 1024;

class ClipboardWithText : public calculator::CalculatorPlatform {
 public:
  explicit ClipboardWithText(std::string text) : text_(std::move(text)) {}
  bool ClipboardHasText() override { return true; }
  std::string ClipboardText() override { return text_; }
  void SetClipboardText(std::string_view text) override { text_ = text; }
  void RequestClose() override {}

 private:
  std::string text_;
};

// Ctrl+V: the clipboard's text into the entry.
void Paste(CalculatorState& calculator, calculator::CalculatorPlatform& platform) {
  std::uint16_t key = calculator::kVkV;
  calculator.KeyDown(key, {.ctrl = true}, platform);
}

// `size` bytes of `pattern` repeated.
std::string Repeated(std::string_view pattern, std::size_t size) {
  std::string text;
  text.reserve(size);
  while (text.size() + pattern.size() <= size) text += pattern;
  text.append(pattern.substr(0, size - text.size()));
  return text;
}

enum class PasteText { kDigits, kDigitsWithSeparator, kLetters, kDigitsAroundSuffix };

std::string TextOf(PasteText kind) {
  switch (kind) {
    case PasteText::kDigits:
      return Repeated("1234567890", kPasteBytes);
    case PasteText::kDigitsWithSeparator: {
      // One '.' after the first digit, which the paste turns into the
      // separator: a number of 10 MB of digits within the extended range.
      std::string text = Repeated("1234567890", kPasteBytes);
      text[1] = '.';
      return text;
    }
    case PasteText::kLetters:
      return Repeated("abcdefghijklmnopqrstuvwxyz", kPasteBytes);
    case PasteText::kDigitsAroundSuffix: {
      // "<5 MB of digits>k<5 MB of digits>": the integer part is 5 MB long.
      std::string text = Repeated("1234567890", kPasteBytes);
      text[kPasteBytes / 2] = 'k';
      return text;
    }
  }
  return {};
}

// A clipboard whose text is handed over as it is, the way the window hands
// over the text it converted from the system clipboard; the next text is
// made outside the timing.
class HandingClipboard : public calculator::CalculatorPlatform {
 public:
  explicit HandingClipboard(std::string text) : text_(std::move(text)) { Refill(); }
  bool ClipboardHasText() override { return true; }
  std::string ClipboardText() override { return std::move(next_); }
  void SetClipboardText(std::string_view text) override { text_ = text; }
  void RequestClose() override {}
  void Refill() { next_ = text_; }

 private:
  std::string text_;
  std::string next_;
};

// Ctrl+V of 10 MB into a fresh calculator, then the digit 5 and Enter: the
// paste reads the whole text, the digit starts a new entry. Each iteration
// frees its texts, and the next one maps new pages for them.
void BM_Paste10Mb(benchmark::State& state, PasteText kind) {
  HandingClipboard platform(TextOf(kind));
  for (auto _ : state) {
    state.PauseTiming();
    platform.Refill();
    state.ResumeTiming();
    CalculatorState calculator(DecimalSeparator(U','));
    try {
      Paste(calculator, platform);
    } catch (const notation::ConversionError&) {
      // An unreadable text goes to the error box; the texts are updated.
    }
    calculator.TypeKey(U'5');
    calculator.TypeKey(U'\r');
    benchmark::DoNotOptimize(calculator.DisplayText().data());
    if (calculator.DisplayText() != "5") state.SkipWithError("the entry after the paste is not 5");
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(kPasteBytes));
}
BENCHMARK_CAPTURE(BM_Paste10Mb, digits, PasteText::kDigits)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_Paste10Mb, digits_with_separator, PasteText::kDigitsWithSeparator)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_Paste10Mb, letters, PasteText::kLetters)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_Paste10Mb, digits_around_suffix, PasteText::kDigitsAroundSuffix)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The same paste again and again into one calculator, Escape in between:
// after the first paste the process reuses the memory of the last one. The
// first paste (BM_Paste10Mb) also pays for mapping about 30 MB of new pages
// (clipboard copy, display, tape), which on a virtual machine can cost more
// than the paste itself.
void BM_Paste10MbAgain(benchmark::State& state) {
  ClipboardWithText platform(TextOf(PasteText::kDigitsWithSeparator));
  CalculatorState calculator(DecimalSeparator(U','));
  for (auto _ : state) {
    calculator.TypeKey(U'\x1b');
    Paste(calculator, platform);
    calculator.TypeKey(U'5');
    benchmark::DoNotOptimize(calculator.DisplayText().data());
  }
  if (calculator.DisplayText() != "5") state.SkipWithError("the entry after the paste is not 5");
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(kPasteBytes));
}
BENCHMARK(BM_Paste10MbAgain)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// One more digit typed into an open entry of range(0) bytes (digits with a
// separator after the first, pasted while typing): the key reads the whole
// entry again, so its time grows with the entry's length.
void BM_TypeDigitIntoLongEntry(benchmark::State& state) {
  const auto bytes = static_cast<std::size_t>(state.range(0));
  std::string text = Repeated("1234567890", bytes);
  text[1] = '.';
  ClipboardWithText platform(text);
  CalculatorState calculator(DecimalSeparator(U','));
  calculator.TypeKey(U'1');  // typing: the entry stays open after the paste
  Paste(calculator, platform);
  for (auto _ : state) {
    calculator.TypeKey(U'7');
    benchmark::DoNotOptimize(calculator.CurrentValue());
    state.PauseTiming();
    calculator.TypeKey(U'\b');
    state.ResumeTiming();
  }
  if (!std::isfinite(calculator.CurrentValue())) state.SkipWithError("no value");
}
BENCHMARK(BM_TypeDigitIntoLongEntry)
    ->Arg(100'000)
    ->Arg(kPasteBytes)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// An open entry that cannot be read, as a paste leaves it: every digit typed
// into it fails again and shows "ERROR".
enum class FailingEntry {
  // "<digits>x<digits>k": the number before the k is unreadable, and the
  // error names all of it.
  kUnreadableIntegerPart,
  // "1\01\0...1k": the same with every second byte a NUL, which the message
  // shows as U+FFFD.
  kNulBytes,
  // Digits only, 10^size: beyond the extended range.
  kDigitsBeyondRange,
};

std::string FailingEntryText(FailingEntry kind, std::size_t bytes) {
  switch (kind) {
    case FailingEntry::kUnreadableIntegerPart: {
      std::string text = Repeated("1234567890", bytes - 1);
      text[text.size() / 2] = 'x';
      return text + 'k';
    }
    case FailingEntry::kNulBytes:
      return Repeated(std::string_view("1\0", 2), bytes - 1) + 'k';
    case FailingEntry::kDigitsBeyondRange:
      return Repeated("1234567890", bytes);
  }
  return {};
}

// One digit typed into an open entry of range(0) bytes that fails to read:
// the key reads the entry and builds the error that the key's guard turns
// into "ERROR". Backspace, outside the timing, takes the digit off again.
void BM_TypeDigitIntoLongFailingEntry(benchmark::State& state, FailingEntry kind) {
  const auto bytes = static_cast<std::size_t>(state.range(0));
  ClipboardWithText platform(FailingEntryText(kind, bytes));
  CalculatorState calculator(DecimalSeparator(U','));
  calculator.TypeKey(U'1');  // typing: the entry stays open after the paste
  try {
    Paste(calculator, platform);
  } catch (const notation::ConversionError&) {
    // The error box of the paste; the entry is in place.
  }
  for (auto _ : state) {
    calculator.TypeKey(U'7');
    benchmark::DoNotOptimize(calculator.DisplayText().data());
    state.PauseTiming();
    try {
      calculator.TypeKey(U'\b');
    } catch (const notation::ConversionError&) {
      // Backspace re-reads outside the guard.
    }
    state.ResumeTiming();
  }
  if (calculator.EntryText().size() != bytes) state.SkipWithError("the entry changed its length");
  if (calculator.DisplayText() != "ERROR") state.SkipWithError("the entry was read");
}
BENCHMARK_CAPTURE(BM_TypeDigitIntoLongFailingEntry, unreadable_integer_part,
                  FailingEntry::kUnreadableIntegerPart)
    ->Arg(128 * 1024)
    ->Arg(kPasteBytes)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_TypeDigitIntoLongFailingEntry, nul_bytes, FailingEntry::kNulBytes)
    ->Arg(128 * 1024)
    ->Arg(kPasteBytes)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_TypeDigitIntoLongFailingEntry, digits_beyond_range,
                  FailingEntry::kDigitsBeyondRange)
    ->Arg(128 * 1024)
    ->Arg(kPasteBytes)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// 100 000 digits typed into one entry, key by key, from a fresh calculator;
// every key reads the entry typed so far.
void BM_Type100000Digits(benchmark::State& state) {
  constexpr int kKeys = 100'000;
  for (auto _ : state) {
    CalculatorState calculator(DecimalSeparator(U','));
    for (int i = 0; i < kKeys; ++i) calculator.TypeKey(U'0' + static_cast<char32_t>(i % 10));
    benchmark::DoNotOptimize(calculator.CurrentValue());
    if (calculator.EntryText().size() != kKeys) state.SkipWithError("keys lost");
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kKeys);
}
BENCHMARK(BM_Type100000Digits)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// What the window does for one typed key, without the widgets: the key down,
// the character, then it takes the controls' changes and the announcement.
void TypeIntoForm(calculator::CalculatorForm& form, char32_t key) {
  calculator::CalculatorModel& model = form.Model();
  formmodel::KeyDown down{.key = static_cast<std::uint16_t>(key >= U'0' && key <= U'9' ? key : 0)};
  model.FormKeyDown(down);
  if (!down.consumed) model.FormKeyPress(key);
  model.TakeChanges([](formmodel::ControlId, std::uint16_t) {});
  benchmark::DoNotOptimize(model.TakeAnnouncement());
}

// The digits typed by BM_Type100000DigitsIntoForm: the same as
// BM_Type100000Digits, which passes the extended range after about 4 900
// digits and shows "ERROR" from there on; or "1," and digits, a number that
// every key reads again in full.
enum class LongEntry { kDigits, kFraction };

// 100 000 keys typed into one entry through the window's core, which writes
// every line the window shows after each key.
void BM_Type100000DigitsIntoForm(benchmark::State& state, LongEntry kind) {
  constexpr int kKeys = 100'000;
  ClipboardWithText platform("");
  for (auto _ : state) {
    state.PauseTiming();
    calculator::CalculatorForm form(DecimalSeparator(U','), platform);
    form.Model().Run([&form] { form.FormCreate(); });
    state.ResumeTiming();
    int typed = 0;
    if (kind == LongEntry::kFraction) {
      TypeIntoForm(form, U'1');
      TypeIntoForm(form, U',');
      typed = 2;
    }
    for (; typed < kKeys; ++typed) {
      TypeIntoForm(form, U'0' + static_cast<char32_t>(typed % 10));
    }
    if (form.Calculator().EntryText().size() != kKeys) state.SkipWithError("keys lost");
    const bool error = form.Text("LabelInput") == "ERROR";
    if (error != (kind == LongEntry::kDigits)) state.SkipWithError("unexpected display");
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kKeys);
}
BENCHMARK_CAPTURE(BM_Type100000DigitsIntoForm, digits, LongEntry::kDigits)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_Type100000DigitsIntoForm, fraction, LongEntry::kFraction)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// 100 000 keys of ordinary expressions (numbers of a few digits, operators,
// Enter): the entry stays short, the tape grows to 100 000 characters.
void BM_Type100000ExpressionKeys(benchmark::State& state) {
  constexpr int kKeys = 100'000;
  constexpr std::u32string_view kPattern = U"12,5*4k7+3/2\r";
  for (auto _ : state) {
    CalculatorState calculator(DecimalSeparator(U','));
    for (int i = 0; i < kKeys; ++i)
      calculator.TypeKey(kPattern[static_cast<std::size_t>(i) % kPattern.size()]);
    benchmark::DoNotOptimize(calculator.CurrentValue());
    if (calculator.TapeText().size() < kKeys) state.SkipWithError("keys lost");
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kKeys);
}
BENCHMARK(BM_Type100000ExpressionKeys)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The same 100 000 keys through the window's core, which writes every line
// the window shows after each key: the difference to BM_Type100000ExpressionKeys
// is what the window's core adds per key.
void BM_Type100000ExpressionKeysIntoForm(benchmark::State& state) {
  constexpr int kKeys = 100'000;
  constexpr std::u32string_view kPattern = U"12,5*4k7+3/2\r";
  ClipboardWithText platform("");
  for (auto _ : state) {
    state.PauseTiming();
    calculator::CalculatorForm form(DecimalSeparator(U','), platform);
    form.Model().Run([&form] { form.FormCreate(); });
    state.ResumeTiming();
    for (int i = 0; i < kKeys; ++i) {
      TypeIntoForm(form, kPattern[static_cast<std::size_t>(i) % kPattern.size()]);
    }
    if (form.Calculator().TapeText().size() < kKeys) state.SkipWithError("keys lost");
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kKeys);
}
BENCHMARK(BM_Type100000ExpressionKeysIntoForm)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// What the memory holds while keys are typed: nothing, or in each of the
// nine slots the 10 MB number of a paste.
enum class Memory { kEmpty, kNineFullSlots };

// A key down and its character through the window's core, as TypeIntoForm
// types them, for a key with modifiers.
void PressIntoForm(calculator::CalculatorForm& form, formmodel::KeyDown down) {
  calculator::CalculatorModel& model = form.Model();
  model.FormKeyDown(down);
  model.TakeChanges([](formmodel::ControlId, std::uint16_t) {});
  benchmark::DoNotOptimize(model.TakeAnnouncement());
}

// One key of ordinary expressions (as BM_Type100000ExpressionKeysIntoForm
// types them) through the window's core, with the memory empty or full: the
// slots must not slow down every key, as the memory list shows only the
// start of each line.
void BM_ExpressionKeyIntoForm(benchmark::State& state, Memory memory) {
  constexpr std::u32string_view kPattern = U"12,5*4k7+3/2\r";
  ClipboardWithText platform(TextOf(PasteText::kDigitsWithSeparator));
  calculator::CalculatorForm form(DecimalSeparator(U','), platform);
  form.Model().Run([&form] { form.FormCreate(); });
  if (memory == Memory::kNineFullSlots) {
    for (int slot = 0; slot < calculator::kMemorySlots; ++slot) {
      PressIntoForm(form, {.key = calculator::kVkV, .ctrl = true});
      PressIntoForm(form,
                    {.key = static_cast<std::uint16_t>(calculator::kVkF1 + slot), .shift = true});
    }
    TypeIntoForm(form, U'\x1b');
  }
  std::size_t typed = 0;
  for (auto _ : state) {
    TypeIntoForm(form, kPattern[typed % kPattern.size()]);
    ++typed;
  }
  const std::size_t slots = memory == Memory::kNineFullSlots ? calculator::kMemorySlots : 0;
  if (form.Calculator().MemoryList().size() != slots) state.SkipWithError("memory not as set");
  if (slots > 0 && form.Calculator().MemoryList().back().size() < kPasteBytes) {
    state.SkipWithError("a slot holds less than the paste");
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK_CAPTURE(BM_ExpressionKeyIntoForm, empty_memory, Memory::kEmpty)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_ExpressionKeyIntoForm, nine_full_slots, Memory::kNineFullSlots)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
