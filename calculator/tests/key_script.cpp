/*
 * Turns space-separated key scripts into ScriptEvent values and plays them on a calculator in one
 * of two ways. On a CalculatorState, each key's errors are caught here. On a CalculatorForm's
 * model, the model collects its own error-box texts. Clipboard tokens never reach the calculator:
 * they only change the FakePlatform, whose clipboard methods throw ClipboardError while it is
 * locked. Both players send a key's key-down before the character it types, and the remaining
 * helpers format expectations, failure messages and the shared case tables.
 */
#include "calculator/tests/key_script.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>

#include "calculator/number_notation.h"
#include "notation/errors.h"
#include "notation/utf8.h"
#include "testing/golden_tsv.h"

namespace calculator::test_support {

namespace {

// The code point of a token that is one UTF-8 character, or 0.
char32_t SingleCharacter(std::string_view token) {
  // Counting code points keeps a multi-byte character such as ß a single token while rejecting
  // multi-character names like "SP" or "F1".
  if (token.empty() || notation::CodePointCount(token) != 1) return 0;
  std::size_t at = 0;
  return notation::NextCodePoint(token, at);
}

// Tries the token forms in a fixed order: clipboard tokens, named characters, the power key, the
// Ctrl chords, a single character, and last F1..F9 with at most one modifier prefix; anything else
// throws std::invalid_argument naming the token.
ScriptEvent ParseToken(std::string_view token) {
  ScriptEvent event;
  if (token.starts_with("CLIP=")) {
    event.kind = ScriptEvent::Kind::kClipboardText;
    // Skips the five bytes of "CLIP=", so "CLIP=\\s4k7" stores the unescaped text " 4k7".
    event.clipboard = testing_support::Unescape(token.substr(5));
    return event;
  }
  if (token == "NOCLIP") {
    event.kind = ScriptEvent::Kind::kClipboardWithoutText;
    return event;
  }
  struct Named {
    std::string_view name;
    char32_t typed;
  };
  // Named keys only type a character; their key_down stays 0.
  constexpr Named kNamed[] = {{"SP", U' '}, {"CR", 13}, {"BS", 8}, {"ESC", 27}, {"BSL", U'\\'}};
  for (const Named& named : kNamed) {
    if (token == named.name) {
      event.typed = named.typed;
      return event;
    }
  }
  if (token == "VK220") {
    event.key_down = kVkPower;
    return event;
  }
  // Matched before the prefix parsing below, which accepts only F1..F9 after a prefix.
  if (token == "C-c" || token == "C-v" || token == "C-S-c") {
    // The control character follows its key-down.
    event.key_down = token == "C-v" ? kVkV : kVkC;
    event.modifiers.ctrl = true;
    event.modifiers.shift = token == "C-S-c";
    // 22 and 3 are the ASCII control characters of Ctrl+V and Ctrl+C; Ctrl+Shift+C types the same
    // 3 as Ctrl+C.
    event.typed = token == "C-v" ? 22 : 3;
    return event;
  }
  // A single character gets the key-down its key sends, so "4" gives key-down 52, then types '4'.
  if (const char32_t ch = SingleCharacter(token); ch != 0) {
    event.key_down = VirtualKeyOfCharacter(ch);
    event.typed = ch;
    return event;
  }
  std::string_view name = token;
  if (name.starts_with("S-")) event.modifiers.shift = true;
  if (name.starts_with("C-")) event.modifiers.ctrl = true;
  if (name.starts_with("A-")) event.modifiers.alt = true;
  // Only one prefix is stripped: "S-F3" leaves "F3", but "S-C-F3" leaves "C-F3" and is rejected
  // below.
  if (name.size() > 2 && name[1] == '-') name.remove_prefix(2);
  if (name.size() != 2 || name[0] != 'F' || name[1] < '1' || name[1] > '9') {
    throw std::invalid_argument("unknown key event " + std::string(token));
  }
  // F1..F9 are consecutive codes, so "F3" gives kVkF1 + 2, which is 114 with F1 at 112.
  event.key_down = static_cast<std::uint16_t>(kVkF1 + (name[1] - '1'));
  return event;
}

// Runs one key event; an error it raises is recorded as the error box shows it.
template <typename Event>
void Guarded(std::string& errors, Event event) {
  // Only notation::Error is caught; any other exception ends the whole script.
  try {
    event();
  } catch (const notation::Error& e) {
    // Several failures in one script are joined with " ## ", so a failing paste followed by a
    // failing power key yields two texts.
    if (!errors.empty()) errors += " ## ";
    errors += notation::ErrorBoxText(e.what());
  }
}

// Applies a clipboard event to the fake platform; false for a key.
bool ChangeClipboard(const ScriptEvent& event, FakePlatform& platform) {
  switch (event.kind) {
    case ScriptEvent::Kind::kClipboardText:
      platform.clipboard = event.clipboard;
      return true;
    case ScriptEvent::Kind::kClipboardWithoutText:
      platform.clipboard.reset();
      return true;
    case ScriptEvent::Kind::kKey:
      break;
  }
  return false;
}

}  // namespace

// Splits on single spaces; the end > start test drops the empty tokens that doubled, leading or
// trailing spaces produce, so "4  C-v " yields two events. A literal space cannot be a token,
// hence SP.
std::vector<ScriptEvent> ParseKeyScript(std::string_view script) {
  std::vector<ScriptEvent> events;
  std::size_t start = 0;
  while (start < script.size()) {
    std::size_t end = script.find(' ', start);
    if (end == std::string_view::npos) end = script.size();
    if (end > start) events.push_back(ParseToken(script.substr(start, end - start)));
    start = end + 1;
  }
  return events;
}

bool FakePlatform::ClipboardHasText() {
  // A locked clipboard throws before reading or writing, so the held text stays as it was.
  if (locked) throw ClipboardError();
  return clipboard.has_value();
}

std::string FakePlatform::ClipboardText() {
  if (locked) throw ClipboardError();
  // No text (nullopt) reads as an empty string.
  return clipboard.value_or("");
}

void FakePlatform::SetClipboardText(std::string_view text) {
  if (locked) throw ClipboardError();
  clipboard = std::string(text);
}

void TypeKeys(CalculatorState& state, std::u32string_view keys) {
  for (const char32_t ch : keys) state.TypeKey(ch);
}

std::string PlayKeys(CalculatorState& state, FakePlatform& platform, std::string_view script) {
  std::string errors;
  for (const ScriptEvent& event : ParseKeyScript(script)) {
    if (ChangeClipboard(event, platform)) continue;
    if (event.key_down != 0) {
      // The character follows its key-down, also when that failed.
      Guarded(errors, [&] {
        // KeyDown takes the code by reference and may clear it when it consumes the key, so it
        // gets a copy of the const event's field.
        std::uint16_t key = event.key_down;
        state.KeyDown(key, event.modifiers, platform);
      });
    }
    // Guarded apart from the key-down, so a failed key-down still types its character.
    if (event.typed != 0) Guarded(errors, [&] { state.TypeKey(event.typed); });
  }
  return errors;
}

// No try here: the model records error-box texts itself and TakeErrorBoxTexts hands them over.
// Unlike the state player, FormKeyDown runs for every key event, including key 0 for named keys
// such as SP or CR.
std::string PlayKeys(CalculatorForm& form, FakePlatform& platform, std::string_view script) {
  CalculatorModel& model = form.Model();
  for (const ScriptEvent& event : ParseKeyScript(script)) {
    if (ChangeClipboard(event, platform)) continue;
    formmodel::KeyDown down{.key = event.key_down,
                            .shift = event.modifiers.shift,
                            .alt = event.modifiers.alt,
                            .ctrl = event.modifiers.ctrl};
    model.FormKeyDown(down);
    char32_t typed = event.typed;
    if (typed != 0) model.FormKeyPress(typed);
  }
  return testing_support::Joined(model.TakeErrorBoxTexts());
}

std::string StackText(const CalculatorState& state) {
  std::string text;
  for (const PendingEntry& entry : state.Pending().Entries()) {
    text += '(';
    // The comma is fixed, so stack expectations read the same whatever separator a case uses.
    text += NumberToText(entry.Value, DecimalSeparator(U','));
    text += ' ';
    // An entry without an operator shows '0'; the priority follows in decimal, so 3 with * at
    // priority 2 reads "(3 * 2)".
    text += entry.Operator == 0 ? '0' : entry.Operator;
    text += ' ';
    text += std::to_string(entry.Priority);
    text += ')';
  }
  return text;
}

std::string Printable(std::u32string_view keys) {
  std::string text;
  for (const char32_t ch : keys) {
    switch (ch) {
      case 8:
        text += "\\b";
        break;
      case 13:
        text += "\\r";
        break;
      case 27:
        text += "\\e";
        break;
      default:
        // Other control characters become \xNN, so 22 (Ctrl+V) becomes "\x16"; these four
        // characters plus the terminating NUL fit the 8-byte buffer.
        if (ch < 32) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned>(ch));
          text += escaped;
        } else {
          // Everything from 32 up is written as UTF-8, so non-ASCII keys stay readable in
          // messages.
          notation::AppendUtf8(text, ch);
        }
    }
  }
  return text;
}

std::span<const LayoutCase> LayoutCases() {
  // Rows whose keys store 5 with S-F1 expect the memory panel; with a trailing BSL, which frees
  // the slots, the row expects it hidden again.
  static constexpr LayoutCase kCases[] = {
      {"", 102, -1, false},           {"?", 720, 92, false},
      {"? ?", 102, -1, false},        {"? ß", 102, -1, false},
      {"5 S-F1", 283, -1, true},      {"5 S-F1 ?", 881, 253, true},
      {"? 5 S-F1", 881, 253, true},   {"? 5 S-F1 BSL", 720, 92, false},
      {"5 S-F1 BSL", 102, -1, false},
  };
  return kCases;
}

std::span<const EngineeringLineCase> EngineeringLineCases() {
  // Rows run in order on one window, so each row starts from what the previous one left: "_"
  // starts from the 1e6 of the row before it.
  static constexpr EngineeringLineCase kCases[] = {
      {"1 0 0 n * 2 , 5 CR", "2,5e-7", "250n"},
      {"ESC 4 k 7 | 1 0 k CR", "3197,278911564626", "3,197278911564626k"},
      {"ESC 1 / ( 2 * # * 5 0 * 1 0 0 n ) CR", "31830,98861837907", "31,83098861837907k"},
      {"ESC 4 k 7", "4k7", "4,7k"},
      {"ESC 1 e 6", "1e6", "1M"},
      {"_", "-1000000", "-1M"},
      {"/ 0 CR", "ERROR", ""},
      {"ESC 1 BS", "", ""},
  };
  return kCases;
}

void ExpectKeyCases(std::initializer_list<KeyCase> cases, char32_t separator) {
  for (const KeyCase& c : cases) {
    // Each case gets a new state, so no case sees the keys of an earlier one.
    const DecimalSeparator sep(separator);
    CalculatorState state(sep);
    TypeKeys(state, c.keys);
    // Set after typing but before the checks, so every failing expectation names the keys, escaped
    // by Printable.
    SCOPED_TRACE("keys \"" + Printable(c.keys) + "\"");
    EXPECT_EQ(state.DisplayText(), c.display);
    if (c.stack) {
      EXPECT_EQ(StackText(state), c.stack);
    }
    if (c.value) {
      EXPECT_EQ(NumberToText(state.CurrentValue(), sep), c.value);
    }
    if (c.entry) {
      EXPECT_EQ(state.EntryText(), c.entry);
    }
    if (c.tape) {
      EXPECT_EQ(state.TapeText(), c.tape);
    }
  }
}

}  // namespace calculator::test_support
