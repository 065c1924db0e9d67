#include "fuzz/calculator_session.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calculator/calculator_design.h"
#include "calculator/calculator_form.h"
#include "calculator/calculator_state.h"
#include "calculator/engineering_text.h"
#include "calculator/number_notation.h"
#include "calculator/special_keys.h"
#include "formmodel/form_model.h"
#include "fuzz/form_fuzzing.h"
#include "fuzz/fuzz_support.h"
#include "notation/errors.h"

namespace fuzz {

namespace {

using calculator::CalculatorForm;
using calculator::CalculatorState;
namespace controls = calculator::controls;

// Every key that does something, and a few that only reach the tape.
constexpr std::u32string_view kKeys =
    U"0123456789,.KMRkmnpruTGe-+*/%|yY=\r()_ qwWElLZzsScCtTbB<>#\x1b\\?\u00DF\b^xj";

// What the window shows of its texts.
constexpr std::size_t kShownCharacters = 400;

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

// The first and the last `count` characters of a text, counted as the
// labels count them, by code points.
std::string_view FirstCharacters(std::string_view text, std::size_t count) {
  std::size_t end = 0;
  for (std::size_t seen = 0; end < text.size(); ++end) {
    if ((static_cast<unsigned char>(text[end]) & 0xC0) != 0x80 && seen++ == count) break;
  }
  return text.substr(0, end);
}

std::string_view LastCharacters(std::string_view text, std::size_t count) {
  std::size_t begin = text.size();
  for (std::size_t seen = 0; begin > 0 && seen < count;) {
    --begin;
    if ((static_cast<unsigned char>(text[begin]) & 0xC0) != 0x80) ++seen;
  }
  return text.substr(begin);
}

class Session {
 public:
  Session(FuzzInput& input, CalculatorForm& form, FuzzPlatform& platform,
          const CalculatorBounds& bounds)
      : input_(input),
        form_(form),
        model_(form.Model()),
        state_(form.Calculator()),
        platform_(platform),
        bounds_(bounds) {}

  void Run() {
    for (int event = 0;
         event < bounds_.max_events && !input_.Empty() && typed_ < bounds_.max_typed_keys;
         ++event) {
      switch (input_.Byte() % 8) {
        case 0:
        case 1:
        case 2: {
          const char32_t key = kKeys[input_.Byte() % kKeys.size()];
          Key(calculator::VirtualKeyOfCharacter(key), {}, key);
          break;
        }
        case 3: {
          // Any code point, also beyond Unicode; no capital N.
          char32_t key = input_.Uint32() & 0x1FFFFF;
          if (key == U'N') key = U'n';
          Key(calculator::VirtualKeyOfCharacter(key), {}, key);
          break;
        }
        case 4:
          CommandKey();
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
          for (int i = input_.IntInRange(1, 128); i > 0 && typed_ < bounds_.max_typed_keys; --i) {
            for (const char32_t key : keys) Key(calculator::VirtualKeyOfCharacter(key), {}, key);
          }
          break;
        }
        default:
          // Ctrl+V: the paste command, then its control character.
          Key(calculator::kVkV, {.ctrl = true}, 22);
          break;
      }
    }
  }

 private:
  // The event, for reports: a key (its key-down code, modifiers and what it
  // types, 0 for nothing) or a clipboard change. Written out only when a
  // check fails.
  struct Event {
    bool clipboard = false;
    std::uint16_t virtual_key = 0;
    calculator::KeyModifiers modifiers;
    char32_t typed = 0;

    std::string Describe() const {
      if (clipboard) return "clipboard change";
      std::string text = "key down " + std::to_string(virtual_key) + " modifiers " +
                         std::to_string(modifiers.shift) + std::to_string(modifiers.alt) +
                         std::to_string(modifiers.ctrl);
      if (typed != 0) text += ", typed " + std::to_string(typed);
      return text;
    }
  };

  std::string Context() const {
    return "after " + event_.Describe() + ": EntryText " + Quoted(state_.EntryText()) +
           " DisplayText " + Quoted(state_.DisplayText()) + " CurrentValue " +
           Describe(state_.CurrentValue()) + " PendingCount " +
           std::to_string(state_.Pending().Count());
  }

  // A key-down command (the power key, F1..F9, Ctrl+C, Ctrl+V, Alt+F4, or any
  // code) with any modifiers, and what the key types: Ctrl with a letter its
  // control character, the power key a caret or, as a dead key, nothing.
  void CommandKey() {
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
    const std::uint16_t key =
        selector < 224 ? kCodes[selector % std::size(kCodes)] : input_.Uint16();
    const std::uint8_t held = input_.Byte();
    const calculator::KeyModifiers modifiers{(held & 1U) != 0, (held & 2U) != 0, (held & 4U) != 0};
    char32_t typed = 0;
    if (key == calculator::kVkPower) {
      typed = (held & 8U) != 0 ? U'^' : 0;
    } else if (modifiers.ctrl && !modifiers.alt && key >= 'A' && key <= 'Z') {
      typed = static_cast<char32_t>(key - 'A' + 1);
    }
    Key(key, modifiers, typed);
  }

  // A key as the window delivers it: the key-down, then, when the key types
  // one, the character (also after a failed or consumed key-down).
  void Key(std::uint16_t virtual_key, calculator::KeyModifiers modifiers, char32_t typed) {
    event_ = Event{};
    event_.virtual_key = virtual_key;
    event_.modifiers = modifiers;
    int previous_count = state_.Pending().Count();
    formmodel::KeyDown down{
        .key = virtual_key, .shift = modifiers.shift, .alt = modifiers.alt, .ctrl = modifiers.ctrl};
    model_.FormKeyDown(down);
    FUZZ_CHECK(Boxes().size() <= 1, Context() + ": more than one error box");
    if (down.consumed && virtual_key == calculator::kVkC && modifiers.ctrl && modifiers.shift) {
      FUZZ_CHECK(platform_.clipboard == model_.Text(controls::kLabelTechnisch),
                 Context() + ": Ctrl+Shift+C copied " + Quoted(platform_.clipboard.value_or("")));
    }
    ObserveError();  // the power key's reduction can fail
    CheckState(previous_count);
    if (typed == 0) return;

    ++typed_;
    event_.typed = typed;
    // The power key's own caret was put on the tape by its key-down.
    const bool swallowed = virtual_key == calculator::kVkPower && typed == U'^';
    previous_count = state_.Pending().Count();
    // While "ERROR" is up the display must not change but to "ERROR".
    const ErrorUp error_before = error_up_;
    const std::string display_before = state_.DisplayText();
    char32_t key = typed;
    model_.FormKeyPress(key);
    const std::vector<std::string>& boxes = Boxes();
    if (!boxes.empty()) {
      // Only Backspace re-reads the entry outside the key's guard; its error
      // (a conversion error, or an overflow of the scaled value) goes to the
      // error box.
      FUZZ_CHECK(boxes.size() == 1 && typed == 8 && !swallowed,
                 Context() + " error box " + Quoted(boxes.front()));
    } else {
      const std::string& display = state_.DisplayText();
      if (swallowed || typed == U'?' || typed == U'\u00DF') {
        FUZZ_CHECK(display == display_before, Context());
      } else if (typed == 27) {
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
    }
    CheckState(previous_count);
  }

  // The error boxes of the event, after the checks of every window.
  const std::vector<std::string>& Boxes() {
    static const std::string clipboard_message = calculator::ClipboardError().what();
    const std::string_view other[] = {clipboard_message};
    TakeChanges(model_, changes_);
    boxes_ = CheckEvent(
        model_, changes_, [this] { return event_.Describe(); }, other);
    return boxes_;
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

  void SetClipboard() {
    event_ = Event{};
    event_.clipboard = true;
    switch (input_.Byte() % 5) {
      case 0:
        platform_.clipboard.reset();  // a picture
        break;
      case 1:
        platform_.locked = !platform_.locked;
        break;
      case 2: {
        // A long text: a piece repeated up to the bound.
        const std::string piece = WithoutCapitalN(input_.Text(16));
        std::string text;
        for (int i = input_.Uint16(); i >= 0 && text.size() + piece.size() <= bounds_.max_clipboard;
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
      FUZZ_CHECK(!HasInfinityOrNan(*text), Context());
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
                 Context() + " memory line " + Quoted(line));
      FUZZ_CHECK(i == 0 || memory[i - 1][1] < line[1], Context() + " memory line " + Quoted(line));
    }
    CheckWindow(memory);
  }

  // What the window shows of the calculator, and its layout. Each line shows
  // on one line: no control character is left in it.
  void CheckWindow(const std::vector<std::string>& memory) {
    const auto one_line = [](std::string_view text) {
      return std::none_of(text.begin(), text.end(), [](char byte) {
        const auto b = static_cast<unsigned char>(byte);
        return b < 0x20 || b == 0x7F;
      });
    };
    const std::string& input = model_.Text(controls::kLabelInput);
    FUZZ_CHECK(
        input == calculator::OneLineText(LastCharacters(state_.DisplayText(), kShownCharacters)) &&
            one_line(input),
        Context() + " LabelInput " + Quoted(input));
    const std::string& alles = model_.Text(controls::kLabelAlles);
    FUZZ_CHECK(
        alles == calculator::OneLineText(LastCharacters(state_.TapeText(), kShownCharacters)) &&
            one_line(alles),
        Context() + " LabelAlles " + Quoted(alles));
    const std::vector<std::string>& items = model_.Items(controls::kListBoxMemory);
    FUZZ_CHECK(items.size() == memory.size(), Context() + " memory list and ListBoxMemory");
    for (std::size_t i = 0; i < items.size(); ++i) {
      FUZZ_CHECK(
          items[i] == calculator::OneLineText(FirstCharacters(memory[i], kShownCharacters)) &&
              one_line(items[i]),
          Context() + " ListBoxMemory line " + Quoted(items[i]));
    }
    CheckEngineeringLine();
    const bool help = state_.HelpShown();
    const bool panel = state_.MemoryPanelShown();
    FUZZ_CHECK(model_.Visible(controls::kImageLegende) == help &&
                   model_.Visible(controls::kPanelMemory) == panel,
               Context() + " legend or memory panel");
    const int height = form_.OuterHeight();
    FUZZ_CHECK(height == (help ? (panel ? 881 : 720) : (panel ? 283 : 102)),
               Context() + " outer height " + std::to_string(height));
    const std::string& hint = model_.Text(controls::kLabelHilfe);
    FUZZ_CHECK(hint == (help ? "? blendet Hilfe aus" : "? für Hilfe"),
               Context() + " LabelHilfe " + Quoted(hint));
  }

  // LabelTechnisch against the display's text read anew, whatever the
  // calculator kept of it; only when the two changed since the last look.
  void CheckEngineeringLine() {
    const std::string& display = state_.DisplayText();
    const std::string& engineering = model_.Text(controls::kLabelTechnisch);
    if (display == checked_display_ && engineering == checked_engineering_) return;
    checked_display_ = display;
    checked_engineering_ = engineering;
    const notation::DecimalSeparator separator = model_.Separator();
    const std::optional<calculator::Extended> shown = ReadOrNothing(display, separator);
    std::string expected;
    if (shown) calculator::WriteEngineeringText(expected, display, shown, separator);
    FUZZ_CHECK(engineering == expected, Context() + " LabelTechnisch " + Quoted(engineering));
    FUZZ_CHECK(engineering.empty() == (display.empty() || !shown),
               Context() + " LabelTechnisch " + Quoted(engineering));
    if (engineering.empty()) return;
    const std::optional<calculator::Extended> read = ReadOrNothing(engineering, separator);
    FUZZ_CHECK(read && (*read == *shown || calculator::NumberToText(*read, separator) ==
                                               calculator::NumberToText(*shown, separator)),
               Context() + " LabelTechnisch " + Quoted(engineering) + " reads back as " +
                   (read ? Describe(*read) : std::string("nothing")));
  }

  // TextToNumber's value, nothing where it fails.
  static std::optional<calculator::Extended> ReadOrNothing(std::string_view text,
                                                           notation::DecimalSeparator separator) {
    try {
      return calculator::TryTextToNumber(text, separator);
    } catch (const notation::OverflowError&) {
      return std::nullopt;
    }
  }

  FuzzInput& input_;
  CalculatorForm& form_;
  calculator::CalculatorModel& model_;
  const CalculatorState& state_;
  FuzzPlatform& platform_;
  const CalculatorBounds& bounds_;
  // Whether "ERROR" is up, as far as the texts tell (ObserveError).
  enum class ErrorUp { kNo, kYes, kMaybe };
  ErrorUp error_up_ = ErrorUp::kNo;
  int typed_ = 0;
  Event event_;
  // The display and the engineering line CheckEngineeringLine saw last.
  std::string checked_display_ = "\n";
  std::string checked_engineering_;
  std::vector<Change> changes_;
  std::vector<std::string> boxes_;
};

}  // namespace

void RunCalculatorSession(const std::uint8_t* data, std::size_t size,
                          const CalculatorBounds& bounds) {
  static FuzzPlatform platform;
  static StartedForms<CalculatorForm> forms;
  platform = FuzzPlatform();
  FuzzInput input(data, size);
  CalculatorForm& form = forms.Fresh(input.Separator(), [](notation::DecimalSeparator separator) {
    auto started = std::make_unique<CalculatorForm>(separator, platform);
    started->Model().Run([&started] { started->FormCreate(); });
    FUZZ_CHECK(started->Model().ErrorBoxTexts().empty(), "FormCreate raised an error box");
    return started;
  });
  Session session(input, form, platform, bounds);
  session.Run();
}

}  // namespace fuzz
