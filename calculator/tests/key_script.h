#pragma once

// Key scripts for the calculator's tests: typed characters and key-down
// commands as data, played on the calculator, on its core form or (in the
// window tests) on the real window.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calculator/calculator_form.h"
#include "calculator/calculator_state.h"
#include "calculator/special_keys.h"

namespace calculator::test_support {

// A clipboard held in memory, a counter of close requests and a screen of a
// given size.
class FakePlatform : public CalculatorPlatform {
 public:
  std::optional<std::string> clipboard;  // nullopt: no text (a picture, or nothing)
  bool locked = false;                   // another program holds the clipboard
  int close_requests = 0;
  ClientArea room;  // unlimited unless a test sets it

  ClientArea AvailableClientArea() override { return room; }

  bool ClipboardHasText() override;
  std::string ClipboardText() override;
  void SetClipboardText(std::string_view text) override;
  void RequestClose() override { ++close_requests; }
};

// One event of a key script: a key (its key-down, then the character it
// types), or a change of the clipboard.
struct ScriptEvent {
  enum class Kind { kKey, kClipboardText, kClipboardWithoutText };
  Kind kind = Kind::kKey;
  // The virtual-key code as the keyboard sends it: F1..F9 112..120, the power
  // key 220, letters their capitals, digits 48..57; 0 for other keys.
  std::uint16_t key_down = 0;
  KeyModifiers modifiers;
  char32_t typed = 0;     // the character the key types; 0 for none
  std::string clipboard;  // kClipboardText: the new text
};

// The events of a script of space-separated tokens:
//   a single character     typed as it is (UTF-8)
//   SP CR BS ESC BSL       space, Enter, Backspace, Escape, backslash
//   VK220                  the power key (key-down only, a dead key)
//   Fn S-Fn C-Fn A-Fn      F1..F9 key-down, with Shift, Ctrl or Alt
//   C-c C-v                key-down C or V with Ctrl, then the control character
//   C-S-c                  the same for C with Ctrl and Shift
//   CLIP=text              puts text on the clipboard (\s blank, \\ \t \n \r)
//   NOCLIP                 the clipboard holds no text
// Throws std::invalid_argument for another token.
//   ParseKeyScript("4 C-v") == {{key_down 52, typed '4'},
//                               {key_down 86, ctrl, typed 22}}
std::vector<ScriptEvent> ParseKeyScript(std::string_view script);

// Types each character of keys (Enter "\r", Backspace "\b", Escape "\x1b").
void TypeKeys(CalculatorState& state, std::u32string_view keys);

// Plays a script on the calculator (each key's key-down, then its character)
// and returns the texts of the error boxes its keys raised, joined by " ## ".
std::string PlayKeys(CalculatorState& state, FakePlatform& platform, std::string_view script);

// Plays a script on the core form as the window delivers keys: every key goes
// down (FormKeyDown), then types its character (FormKeyPress), each an event
// of the form model. Returns the texts of the error boxes the model raised,
// joined by " ## ". The form's platform must be `platform`.
std::string PlayKeys(CalculatorForm& form, FakePlatform& platform, std::string_view script);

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

// The four layouts of the window and the keys into them: the outer height
// with title bar and frame, the legend's top (-1: hidden) and whether the
// memory panel shows. The texts show "5" and "5 =>F1 " where the keys store
// 5, else "0" and nothing.
struct LayoutCase {
  const char* keys;
  int outer_height;
  int legend_top;
  bool panel;
};
std::span<const LayoutCase> LayoutCases();

// Keys played one case after the other on one window, and what LabelInput
// and the engineering line LabelTechnisch show after each.
struct EngineeringLineCase {
  const char* keys;
  const char* input;
  const char* engineering;
};
std::span<const EngineeringLineCase> EngineeringLineCases();

}  // namespace calculator::test_support
