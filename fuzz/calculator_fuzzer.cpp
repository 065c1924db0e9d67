// The calculator fed a stream of typed characters and key-down commands,
// with a clipboard that holds random texts (some of them long), no text, or
// is held by another program. After every event: no infinity or NaN in the
// values or in EntryText and DisplayText, the display following the entry
// unless "ERROR" is up, at most 99 entries on the stack, the memory list in
// slot order with one line per slot, and only our own errors leaving a key.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calculator/calculator_state.h"
#include "calculator/special_keys.h"
#include "fuzz/fuzz_support.h"
#include "notation/errors.h"

namespace {

using calculator::CalculatorState;

// Bounds that keep one input well below a second.
constexpr int kMaxEvents = 256;
constexpr int kMaxTypedKeys = 4096;
constexpr std::size_t kMaxLongClipboard = 1 << 17;

// Every key that does something, and a few that only reach the tape.
constexpr std::u32string_view kKeys =
    U"0123456789,.KMRkmnpruTGe-+*/%|yY=\r()_ qwWElLZzsScCtTbB<>#\x1b\\?\u00DF\b^xN";

class FuzzPlatform : public calculator::CalculatorPlatform {
 public:
  std::optional<std::string> clipboard = std::string();
  bool locked = false;

  bool ClipboardHasText() override {
    if (locked) throw calculator::ClipboardError();
    return clipboard.has_value();
  }
  std::string ClipboardText() override {
    if (locked) throw calculator::ClipboardError();
    return clipboard.value_or("");
  }
  void SetClipboardText(std::string_view text) override {
    if (locked) throw calculator::ClipboardError();
    clipboard = std::string(text);
  }
  void RequestClose() override {}
};

// A clipboard text may hold anything but the letter N, so that neither "INF"
// nor "NAN" can arrive by pasting; those that the tests look for can then
// only come from a computation.
std::string WithoutCapitalN(std::string text) {
  std::replace(text.begin(), text.end(), 'N', 'n');
  return text;
}

class Session {
 public:
  explicit Session(fuzz::FuzzInput& input) : input_(input), state_(input.Separator()) {}

  void Run() {
    for (int event = 0; event < kMaxEvents && !input_.Empty() && typed_ < kMaxTypedKeys; ++event) {
      description_.clear();
      switch (input_.Byte() % 8) {
        case 0:
        case 1:
        case 2:
          Type(kKeys[input_.Byte() % kKeys.size()]);
          break;
        case 3:
          // Any code point, also beyond Unicode.
          Type(input_.Uint32() & 0x1FFFFF);
          break;
        case 4:
          KeyDown();
          break;
        case 5:
          SetClipboard();
          break;
        case 6: {
          // A short sequence of keys again and again: deep brackets, a full
          // stack, long entries.
          std::u32string keys;
          for (int i = input_.IntInRange(1, 8); i > 0; --i) {
            keys += kKeys[input_.Byte() % kKeys.size()];
          }
          for (int i = input_.IntInRange(1, 128); i > 0 && typed_ < kMaxTypedKeys; --i) {
            for (const char32_t key : keys) Type(key);
          }
          break;
        }
        default:
          Paste();
          break;
      }
    }
  }

 private:
  std::string Context() const {
    return "after " + description_ + ": EntryText " + fuzz::Quoted(state_.EntryText()) +
           " DisplayText " + fuzz::Quoted(state_.DisplayText()) + " CurrentValue " +
           fuzz::Describe(state_.CurrentValue()) + " PendingCount " +
           std::to_string(state_.Pending().Count());
  }

  void Type(char32_t key) {
    const int previous_count = state_.Pending().Count();
    ++typed_;
    description_ = "typed key " + std::to_string(key);
    // While "ERROR" is up the display must not change but to "ERROR".
    const ErrorUp error_before = error_up_;
    const std::string display_before = state_.DisplayText();
    try {
      state_.TypeKey(key);
      const std::string& display = state_.DisplayText();
      if (key == U'?' || key == U'\u00DF') {
        FUZZ_CHECK(display == display_before, Context());
      } else if (key == 27) {
        error_up_ = ErrorUp::kNo;
        FUZZ_CHECK(display == state_.EntryText(), Context());
      } else {
        ObserveError();
        // The display follows the entry, except while "ERROR" is up: then it
        // keeps what it showed (a pasted or recalled text stays).
        if (display != state_.EntryText()) {
          FUZZ_CHECK(
              display == "ERROR" || (error_before != ErrorUp::kNo && display == display_before),
              Context());
          error_up_ = ErrorUp::kYes;
        }
      }
    } catch (const notation::Error& error) {
      // Only Backspace re-reads the entry outside the key's guard; its error
      // (a conversion error, or an overflow of the scaled value) goes to the
      // error box.
      FUZZ_CHECK(key == 8, Context() + " threw " + fuzz::DescribeError(error));
      FUZZ_CHECK(fuzz::IsOwnErrorWithItsMessage(error), Context() + fuzz::DescribeError(error));
    } catch (const std::exception& error) {
      FUZZ_CHECK(false, Context() + " threw " + fuzz::DescribeError(error));
    }
    CheckState(previous_count);
  }

  // "ERROR" goes up when a failure writes it into the display. Every other
  // display of "ERROR" shows the entry itself, a recalled or pasted "ERROR",
  // over which the texts cannot tell whether a failure came as well.
  void ObserveError() {
    if (state_.DisplayText() != "ERROR") return;
    if (state_.EntryText() != "ERROR") {
      error_up_ = ErrorUp::kYes;
    } else if (error_up_ == ErrorUp::kNo) {
      error_up_ = ErrorUp::kMaybe;
    }
  }

  void KeyDown() {
    constexpr std::uint16_t kCodes[] = {calculator::kVkPower,
                                        calculator::kVkC,
                                        calculator::kVkV,
                                        calculator::kVkF4,
                                        112,
                                        113,
                                        114,
                                        116,
                                        117,
                                        118,
                                        119,
                                        calculator::kVkF9};
    const std::uint8_t selector = input_.Byte();
    std::uint16_t key = selector < 224 ? kCodes[selector % std::size(kCodes)] : input_.Uint16();
    const std::uint8_t held = input_.Byte();
    const calculator::KeyModifiers modifiers{(held & 1U) != 0, (held & 2U) != 0, (held & 4U) != 0};
    description_ = "key down " + std::to_string(key) + " modifiers " + std::to_string(held & 7U);
    const int previous_count = state_.Pending().Count();
    try {
      state_.KeyDown(key, modifiers, platform_);
    } catch (const std::exception& error) {
      FUZZ_CHECK(fuzz::IsOwnErrorWithItsMessage(error),
                 Context() + " threw " + fuzz::DescribeError(error));
    }
    ObserveError();  // the power key's reduction can fail
    CheckState(previous_count);
  }

  void Paste() {
    description_ = "paste";
    const int previous_count = state_.Pending().Count();
    try {
      std::uint16_t key = calculator::kVkV;
      state_.KeyDown(key, {.ctrl = true}, platform_);
    } catch (const std::exception& error) {
      FUZZ_CHECK(fuzz::IsOwnErrorWithItsMessage(error),
                 Context() + " threw " + fuzz::DescribeError(error));
    }
    CheckState(previous_count);
  }

  void SetClipboard() {
    description_ = "clipboard change";
    switch (input_.Byte() % 5) {
      case 0:
        platform_.clipboard.reset();  // a picture
        break;
      case 1:
        platform_.locked = !platform_.locked;
        break;
      case 2: {
        // A long text: a piece repeated up to the size of a big paste.
        const std::string piece = WithoutCapitalN(input_.Text(16));
        std::string text;
        for (int i = input_.Uint16(); i >= 0 && text.size() + piece.size() <= kMaxLongClipboard;
             --i) {
          text += piece;
        }
        platform_.clipboard = text;
        break;
      }
      default:
        platform_.clipboard = WithoutCapitalN(input_.Text(64));
        break;
    }
  }

  void CheckState(int previous_count) {
    FUZZ_CHECK(std::isfinite(state_.CurrentValue()), Context());
    for (const std::string* text : {&state_.EntryText(), &state_.DisplayText()}) {
      FUZZ_CHECK(text->find("INF") == std::string::npos && text->find("NAN") == std::string::npos,
                 Context());
    }
    // A refused push raises the count past the 99 slots and stores nothing;
    // the count grows beyond 99 only from a full stack.
    const calculator::PendingStack& pending = state_.Pending();
    FUZZ_CHECK(pending.Count() >= 0, Context());
    FUZZ_CHECK(
        pending.Count() <= calculator::kPendingSlots || previous_count >= calculator::kPendingSlots,
        Context() + " from " + std::to_string(previous_count));
    std::size_t slot = 0;
    for (const calculator::PendingEntry& entry : pending.Entries()) {
      ++slot;
      FUZZ_CHECK(std::isfinite(entry.Value), Context() + " slot " + std::to_string(slot));
    }
    FUZZ_CHECK(pending.BracketDepth() >= 0, Context());
    const std::vector<std::string>& memory = state_.MemoryList();
    FUZZ_CHECK(memory.size() <= calculator::kMemorySlots, Context());
    FUZZ_CHECK(state_.MemoryPanelShown() || memory.empty(), Context());
    for (std::size_t i = 0; i < memory.size(); ++i) {
      const std::string& line = memory[i];
      FUZZ_CHECK(line.size() >= 4 && line[0] == 'F' && line[1] >= '1' && line[1] <= '9' &&
                     line.compare(2, 2, ": ") == 0,
                 Context() + " memory line " + fuzz::Quoted(line));
      FUZZ_CHECK(i == 0 || memory[i - 1][1] < line[1],
                 Context() + " memory line " + fuzz::Quoted(line));
    }
  }

  fuzz::FuzzInput& input_;
  CalculatorState state_;
  FuzzPlatform platform_;
  // Whether "ERROR" is up, as far as the texts tell (ObserveError).
  enum class ErrorUp { kNo, kYes, kMaybe };
  ErrorUp error_up_ = ErrorUp::kNo;
  int typed_ = 0;
  std::string description_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzInput input(data, size);
  Session session(input);
  session.Run();
  return 0;
}
