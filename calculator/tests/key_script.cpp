#include "calculator/tests/key_script.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>

#include "calculator/number_notation.h"
#include "notation/errors.h"
#include "notation/utf8.h"

namespace calculator::test_support {

namespace {

// The code point of a token that is one UTF-8 character, or 0.
char32_t SingleCharacter(std::string_view token) {
  const auto lead = static_cast<unsigned char>(token[0]);
  const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  if (token.size() != length) return 0;
  if (length == 1) return lead;
  char32_t code_point = lead & (0x3F >> (length - 1));
  for (std::size_t i = 1; i < length; ++i) {
    code_point = (code_point << 6) | (static_cast<unsigned char>(token[i]) & 0x3F);
  }
  return code_point;
}

// Runs one key event; an error it raises is recorded as the error box shows it.
template <typename Event>
void Guarded(std::string& errors, Event event) {
  try {
    event();
  } catch (const notation::Error& e) {
    if (!errors.empty()) errors += " ## ";
    errors += notation::ErrorBoxText(e.what());
  }
}

void PlayToken(CalculatorState& state, FakePlatform& platform, std::string_view token,
               std::string& errors) {
  const auto type = [&](char32_t ch) { Guarded(errors, [&] { state.TypeKey(ch); }); };
  const auto key_down = [&](std::uint16_t key, KeyModifiers modifiers) {
    Guarded(errors, [&] { FormKeyDown(state, key, modifiers, platform); });
  };
  if (token.starts_with("CLIP=")) {
    platform.clipboard = UnescapeClipboard(token.substr(5));
  } else if (token == "NOCLIP") {
    platform.clipboard.reset();
  } else if (token == "SP") {
    type(U' ');
  } else if (token == "CR") {
    type(13);
  } else if (token == "BS") {
    type(8);
  } else if (token == "ESC") {
    type(27);
  } else if (token == "BSL") {
    type(U'\\');
  } else if (token == "VK220") {
    key_down(kVkPower, {});
  } else if (token == "C-c") {
    // The control character follows its key-down, also when that failed.
    key_down(kVkC, {.ctrl = true});
    type(3);
  } else if (token == "C-v") {
    key_down(kVkV, {.ctrl = true});
    type(22);
  } else if (const char32_t ch = SingleCharacter(token); ch != 0) {
    type(ch);
  } else {
    std::string_view name = token;
    KeyModifiers modifiers;
    if (name.starts_with("S-")) modifiers.shift = true;
    if (name.starts_with("C-")) modifiers.ctrl = true;
    if (name.starts_with("A-")) modifiers.alt = true;
    if (name.size() > 2 && name[1] == '-') name.remove_prefix(2);
    if (name.size() != 2 || name[0] != 'F' || name[1] < '1' || name[1] > '9') {
      throw std::invalid_argument("unknown key event " + std::string(token));
    }
    key_down(static_cast<std::uint16_t>(kVkF1 + (name[1] - '1')), modifiers);
  }
}

}  // namespace

std::string UnescapeClipboard(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    switch (text[++i]) {
      case 's':
        out += ' ';
        break;
      case 't':
        out += '\t';
        break;
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      default:
        out += text[i];
        break;
    }
  }
  return out;
}

bool FakePlatform::ClipboardHasText() {
  if (locked) throw ClipboardError();
  return clipboard.has_value();
}

std::string FakePlatform::ClipboardText() {
  if (locked) throw ClipboardError();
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
  std::size_t start = 0;
  while (start < script.size()) {
    std::size_t end = script.find(' ', start);
    if (end == std::string_view::npos) end = script.size();
    if (end > start) PlayToken(state, platform, script.substr(start, end - start), errors);
    start = end + 1;
  }
  return errors;
}

std::string StackText(const CalculatorState& state) {
  std::string text;
  for (std::int32_t n = 1; n <= state.PendingCount && n <= kPendingSlots; ++n) {
    const PendingEntry& entry = state.PendingStack[static_cast<std::size_t>(n - 1)];
    text += '(';
    text += NumberToText(entry.Value, DecimalSeparator(U','));
    text += ' ';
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
        if (ch < 32) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned>(ch));
          text += escaped;
        } else {
          notation::AppendUtf8(text, ch);
        }
    }
  }
  return text;
}

void ExpectKeyCases(std::initializer_list<KeyCase> cases, char32_t separator) {
  for (const KeyCase& c : cases) {
    const DecimalSeparator sep(separator);
    CalculatorState state(sep);
    TypeKeys(state, c.keys);
    SCOPED_TRACE("keys \"" + Printable(c.keys) + "\"");
    EXPECT_EQ(state.DisplayText, c.display);
    if (c.stack) {
      EXPECT_EQ(StackText(state), c.stack);
    }
    if (c.value) {
      EXPECT_EQ(NumberToText(state.CurrentValue, sep), c.value);
    }
    if (c.entry) {
      EXPECT_EQ(state.EntryText, c.entry);
    }
    if (c.tape) {
      EXPECT_EQ(state.TapeText, c.tape);
    }
  }
}

}  // namespace calculator::test_support
