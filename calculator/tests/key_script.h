#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calculator/calculator_state.h"
#include "calculator/special_keys.h"

namespace calculator::test_support {

// A clipboard held in memory and a counter of close requests.
class FakePlatform : public CalculatorPlatform {
 public:
  std::optional<std::string> clipboard;  // nullopt: no text (a picture, or nothing)
  bool locked = false;                   // another program holds the clipboard
  int close_requests = 0;

  bool ClipboardHasText() override;
  std::string ClipboardText() override;
  void SetClipboardText(std::string_view text) override;
  void RequestClose() override { ++close_requests; }
};

// Types each character of keys (Enter "\r", Backspace "\b", Escape "\x1b").
void TypeKeys(CalculatorState& state, std::u32string_view keys);

// Plays space-separated key events on the state and returns the texts of the
// error boxes they raised, joined by " ## ":
//   a single character     typed as it is (UTF-8)
//   SP CR BS ESC BSL       space, Enter, Backspace, Escape, backslash
//   VK220                  the power key (key-down only)
//   Fn S-Fn C-Fn A-Fn      F1..F9 key-down, with Shift, Ctrl or Alt
//   C-c C-v                key-down C or V with Ctrl, then the control character
//   CLIP=text              puts text on the clipboard (\s blank, \\ \t \n \r)
//   NOCLIP                 the clipboard holds no text
std::string PlayKeys(CalculatorState& state, FakePlatform& platform, std::string_view script);

// The text of a CLIP= event with its escapes resolved: \s blank, \\ \t \n \r.
//   UnescapeClipboard("\\s2,2u\\s") == " 2,2u "
std::string UnescapeClipboard(std::string_view text);

// The pending entries from the bottom up: "(2 + 1)(3 * 2)".
std::string StackText(const CalculatorState& state);

// Typed keys and what they must leave; a null expectation is not checked.
struct KeyCase {
  std::u32string_view keys;     // typed characters, "\r" Enter, "\b" Backspace
  const char* display;          // DisplayText
  const char* stack = nullptr;  // StackText
  const char* value = nullptr;  // CurrentValue as NumberToText writes it
  const char* entry = nullptr;  // EntryText
  const char* tape = nullptr;   // TapeText
};

// Types the keys of each case on a fresh state with separator and checks the
// expectations, naming the keys on failure.
void ExpectKeyCases(std::initializer_list<KeyCase> cases, char32_t separator = U',');

// The keys readable in a failure message: control characters escaped.
std::string Printable(std::u32string_view keys);

}  // namespace calculator::test_support
