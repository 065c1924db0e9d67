#include "calculator/special_keys.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "calculator/calculator_state.h"
#include "calculator/engineering_text.h"
#include "calculator/number_notation.h"
#include "calculator/tests/key_script.h"
#include "testing/golden_tsv.h"

namespace calculator {
namespace {

using test_support::FakePlatform;
using test_support::PlayKeys;
using test_support::StackText;
using testing_support::Joined;

const DecimalSeparator kComma(U',');

// A script of key events (see PlayKeys) and what it must leave; a null
// expectation is not checked.
struct ScriptCase {
  const char* script;
  const char* display;
  const char* errors = "";
  const char* entry = nullptr;
  const char* tape = nullptr;
  const char* memory = nullptr;  // MemoryList joined by " ## "
  const char* value = nullptr;   // CurrentValue as NumberToText writes it
  const char* stack = nullptr;
  const char* clipboard = nullptr;
  const char* engineering = nullptr;  // EngineeringDisplayText
  char32_t separator = U',';
};

void ExpectScripts(std::initializer_list<ScriptCase> cases) {
  for (const ScriptCase& c : cases) {
    const DecimalSeparator separator(c.separator);
    CalculatorState state(separator);
    FakePlatform platform;
    const std::string errors = PlayKeys(state, platform, c.script);
    SCOPED_TRACE(std::string("keys ") + c.script);
    EXPECT_EQ(state.DisplayText(), c.display);
    EXPECT_EQ(errors, c.errors);
    if (c.entry) {
      EXPECT_EQ(state.EntryText(), c.entry);
    }
    if (c.tape) {
      EXPECT_EQ(state.TapeText(), c.tape);
    }
    if (c.memory) {
      EXPECT_EQ(Joined(state.MemoryList()), c.memory);
    }
    if (c.value) {
      EXPECT_EQ(NumberToText(state.CurrentValue(), separator), c.value);
    }
    if (c.stack) {
      EXPECT_EQ(StackText(state), c.stack);
    }
    if (c.clipboard) {
      EXPECT_EQ(platform.clipboard.value_or("(no text)"), c.clipboard);
    }
    if (c.engineering) {
      EXPECT_EQ(state.EngineeringDisplayText(), c.engineering);
    }
    // What the display reads as, whether the calculator read it itself or not.
    EXPECT_EQ(state.EngineeringDisplayText(), EngineeringText(state.DisplayText(), separator));
  }
}

TEST(Memory, StoreRecallAndListOrder) {
  ExpectScripts({
      // One line per slot, in slot order; a second store replaces in place.
      {.script = "1 S-F3 2 S-F1 3 S-F3", .display = "3", .memory = "F1: 2 ## F3: 3"},
      {.script = "4 7 0 0 S-F2 ESC F2",
       .display = "4700",
       .entry = "4700",
       .tape = "4700",
       .memory = "F2: 4700",
       .value = "4700"},
      {.script = "4 7 0 0 C-F2 ESC A-F2", .display = "4700", .memory = "F2: 4700"},
      // Store finishes the entry and marks the tape; recall appends the bare text.
      {.script = "2 + S-F3", .display = "2", .tape = "2+ =>F3 "},
      {.script = "5 S-F3 2 + F3", .display = "5", .tape = "5 =>F3 2+5"},
      {.script = "5 S-F1 1", .display = "1", .entry = "1"},
      // A recalled text is unfinished: digits extend it.
      {.script = "4 k S-F1 ESC F1 7", .display = "4k7", .value = "4700"},
      // A free slot: nothing happens.
      {.script = "1 2 F5", .display = "12", .tape = "12"},
      // Storing an empty display frees nothing but lists the slot.
      {.script = "1 BS S-F5 3 F5", .display = "3", .tape = " =>F5 3", .memory = "F5: "},
      // The error state stores "ERROR", whose recall cannot be read.
      {.script = "5 / 0 CR S-F1 ESC F1",
       .display = "ERROR",
       .errors = "'E' ist kein gültiger Gleitkommawert.",
       .entry = "ERROR",
       .tape = "ERROR",
       .memory = "F1: ERROR",
       .value = "0"},
      // Recall shows its text even in the error state; typed keys then do not.
      {.script = "1 S-F1 / 0 CR F1 2", .display = "1", .entry = "12"},
      // \ frees every slot, hides the panel and leaves the tape as it was.
      {.script = "1 S-F1 2 S-F2 BSL F1 F2", .display = "2", .tape = "1 =>F1 2 =>F2 ", .memory = ""},
  });
}

TEST(Memory, ModifiersDecideStoreOrRecall) {
  struct Case {
    KeyModifiers modifiers;
    bool stores;
  };
  for (const Case& c :
       {Case{{.shift = true}, true}, Case{{.ctrl = true}, true},
        Case{{.shift = true, .ctrl = true}, true}, Case{{.shift = true, .alt = true}, true},
        Case{{}, false}, Case{{.alt = true}, false}}) {
    CalculatorState state(kComma);
    FakePlatform platform;
    PlayKeys(state, platform, "1 7 S-F2 ESC 5");
    std::uint16_t key = kVkF1 + 1;
    EXPECT_TRUE(state.KeyDown(key, c.modifiers, platform));
    EXPECT_EQ(key, 0);
    EXPECT_EQ(state.MemoryList(), std::vector<std::string>{c.stores ? "F2: 5" : "F2: 17"});
    EXPECT_EQ(state.DisplayText(), c.stores ? "5" : "17");
  }
}

TEST(Memory, PanelAndLayoutNotification) {
  CalculatorState state(kComma);
  FakePlatform platform;
  int calls = 0;
  state.OnArrangeHelp([&] { ++calls; });
  PlayKeys(state, platform, "1 S-F1");
  EXPECT_TRUE(state.MemoryPanelShown());
  EXPECT_EQ(calls, 1);
  PlayKeys(state, platform, "BSL");
  EXPECT_FALSE(state.MemoryPanelShown());
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(state.MemoryList(), std::vector<std::string>{});
  // Every slot is free: F1 to F9 recall nothing.
  PlayKeys(state, platform, "2 F1 F2 F3 F4 F5 F6 F7 F8 F9");
  EXPECT_EQ(state.EntryText(), "2");
  EXPECT_EQ(state.TapeText(), "1 =>F1 2");
}

TEST(PowerKey, PushesTheEntryValue) {
  ExpectScripts({
      {.script = "4 k 7 VK220 2 CR", .display = "22090000", .tape = "4k7^2="},
      // An empty entry reads as 0: 0 ^ 0 = 1.
      {.script = "1 BS VK220 0 CR", .display = "1"},
      // The key reduces but does not refresh the display; the next key does.
      {.script = "2 y 3 VK220", .display = "3", .entry = "8", .stack = "(8 ^ 3)"},
      {.script = "2 y 3 VK220 G", .display = "8", .tape = "2y3^G"},
      {.script = "2 y 3 VK220 2 CR", .display = "64"},
      // An unreadable entry pushes nothing and leaves entry and tape.
      {.script = "CLIP=1k5k C-v VK220",
       .display = "1k5k",
       .errors = "'0,5k' ist kein gültiger Gleitkommawert. ## "
                 "'0,5k' ist kein gültiger Gleitkommawert.",
       .tape = "1k5k",
       .stack = ""},
  });
}

TEST(PowerKey, FullStackGoesToTheErrorBox) {
  CalculatorState state(kComma);
  FakePlatform platform;
  std::u32string keys;
  for (int i = 0; i < 98; ++i) keys += U"2+(";
  keys += U"2+3";
  test_support::TypeKeys(state, keys);
  const std::string tape = state.TapeText();
  EXPECT_EQ(PlayKeys(state, platform, "VK220"), "Fehler bei Bereichsprüfung.");
  EXPECT_EQ(state.TapeText(), tape);
  EXPECT_EQ(state.DisplayText(), "3");
  // The entry is still open: a digit extends it.
  EXPECT_EQ(PlayKeys(state, platform, "5"), "");
  EXPECT_EQ(state.EntryText(), "35");
}

TEST(Clipboard, CopyAndPaste) {
  ExpectScripts({
      {.script = "1 e 2 0 CR C-c", .display = "1e20", .clipboard = "1e20"},
      // The entry, not "ERROR", and an empty entry too.
      {.script = "5 / 0 CR C-c", .display = "ERROR", .clipboard = "0"},
      {.script = "1 BS C-c", .display = "", .clipboard = ""},
      {.script = "CLIP=3.5 C-v", .display = "3,5", .entry = "3,5", .tape = "3,5", .value = "3,5"},
      {.script = "CLIP=1.234,5 C-v", .display = "1,234,5", .value = "0"},
      // Any character is the separator, also one of two or three bytes in
      // UTF-8: each '.' and ',' of the text becomes it.
      {.script = "CLIP=3.5 C-v",
       .display = "3\u066B5",
       .value = "3\u066B5",
       .separator = U'\u066B'},
      {.script = "CLIP=1.234,5 C-v",
       .display = "1\u066B234\u066B5",
       .value = "0",
       .separator = U'\u066B'},
      {.script = "CLIP=2,5k C-v", .display = "2\u23965k", .value = "2500", .separator = U'\u2396'},
      {.script = "CLIP=\\s4k7\\r\\n C-v", .display = " 4k7\r\n", .value = "4700"},
      {.script = "NOCLIP 1 2 C-v", .display = "12", .tape = "12"},
      // Paste keeps EntryDone: in the middle of typing digits extend the text,
      // after an operator they start a new number.
      {.script = "1 CLIP=2 C-v 3", .display = "23"},
      {.script = "1 + CLIP=2 C-v 3", .display = "3", .tape = "1+23"},
      // An unreadable text: shown and on the tape, the value stays.
      {.script = "7 CLIP=k5 C-v",
       .display = "k5",
       .errors = "'' ist kein gültiger Gleitkommawert.",
       .tape = "7k5",
       .value = "7"},
      // In the error state the pasted text is shown, and stays until Escape.
      {.script = "5 / 0 CR CLIP=4 C-v + 1 CR", .display = "4", .entry = "5"},
  });
}

// Ctrl+Shift+C: the display's value with its letter, nothing on the tape,
// the entry open as before; nothing for "ERROR" or an empty entry.
TEST(Clipboard, CopiesTheEngineeringText) {
  ExpectScripts({
      {.script = "1 0 0 n * 2 , 5 CR C-S-c",
       .display = "2,5e-7",
       .tape = "100n*2,5=",
       .clipboard = "250n",
       .engineering = "250n"},
      {.script = "4 k 7 | 1 0 k CR C-S-c",
       .display = "3197,278911564626",
       .clipboard = "3,197278911564626k"},
      {.script = "4 k 7 C-S-c 1", .display = "4k71", .clipboard = "4,7k", .engineering = "4,71k"},
      {.script = "5 / 0 CR C-S-c", .display = "ERROR", .clipboard = "", .engineering = ""},
      {.script = "1 BS C-S-c", .display = "", .clipboard = "", .engineering = ""},
      {.script = "CLIP=1e6 C-v C-S-c", .display = "1e6", .clipboard = "1M"},
      // Ctrl+C still copies the entry.
      {.script = "1 0 0 n * 2 , 5 CR C-c", .display = "2,5e-7", .clipboard = "2,5e-7"},
  });
  CalculatorState state(DecimalSeparator(U'.'));
  FakePlatform platform;
  EXPECT_EQ(PlayKeys(state, platform, "4 . 7 m C-S-c"), "");
  EXPECT_EQ(platform.clipboard, "4.7m");
  platform.locked = true;
  EXPECT_EQ(PlayKeys(state, platform, "C-S-c"), "Zwischenablage kann nicht geöffnet werden.");
  EXPECT_EQ(state.DisplayText(), "4.7m");
}

// The engineering text follows the display however it was written: typed,
// a result, an exponent typed on, Backspace, recall and paste (read or not),
// the power key (which leaves the display as it was), Escape.
TEST(EngineeringDisplayText, FollowsTheDisplay) {
  ExpectScripts({
      {.script = "4 k 7", .display = "4k7", .engineering = "4,7k"},
      {.script = "2 * 3 CR", .display = "6", .engineering = "6"},
      {.script = "2 , 5 CR e", .display = "2,5e", .engineering = "2,5"},
      {.script = "1 e 5 e", .display = "1e5e", .engineering = "0"},
      {.script = "1 e -", .display = "1e-", .engineering = "1"},
      {.script = "1 e - 6", .display = "1e-6", .engineering = "1u"},
      {.script = "4 k 7 BS", .display = "4k", .engineering = "4k"},
      // The shortened entry fails to read: the display stays as it was.
      {.script = "1 CLIP=k55 C-v BS",
       .display = "k55",
       .errors = "'' ist kein gültiger Gleitkommawert. ## '' ist kein gültiger "
                 "Gleitkommawert.",
       .engineering = ""},
      {.script = "1 CLIP=4k55 C-v BS", .display = "4k5", .engineering = "4,5k"},
      {.script = "3 3 n S-F1 ESC F1", .display = "33n", .engineering = "33n"},
      {.script = "5 / 0 CR S-F1 ESC F1",
       .display = "ERROR",
       .errors = "'E' ist kein gültiger Gleitkommawert.",
       .engineering = ""},
      {.script = "5 / 0 CR CLIP=2k2 C-v", .display = "2k2", .engineering = "2,2k"},
      {.script = "2 VK220", .display = "2", .engineering = "2"},
      {.script = "2 VK220 3 CR", .display = "8", .engineering = "8"},
      {.script = "1 0 0 n * 2 ESC", .display = "0", .engineering = "0"},
  });
}

TEST(Clipboard, PasteUsesTheLocaleSeparator) {
  CalculatorState state(DecimalSeparator(U'.'));
  FakePlatform platform;
  EXPECT_EQ(PlayKeys(state, platform, "CLIP=1,5k C-v"), "");
  EXPECT_EQ(state.EntryText(), "1.5k");
  EXPECT_EQ(state.CurrentValue(), 1500);
}

TEST(Clipboard, UnavailableClipboardChangesNothing) {
  CalculatorState state(kComma);
  FakePlatform platform;
  platform.clipboard = "5";
  PlayKeys(state, platform, "1 2");
  platform.locked = true;
  const std::string box = "Zwischenablage kann nicht geöffnet werden.";
  EXPECT_EQ(PlayKeys(state, platform, "C-v"), box);
  EXPECT_EQ(PlayKeys(state, platform, "C-c"), box);
  EXPECT_EQ(state.EntryText(), "12");
  EXPECT_EQ(state.DisplayText(), "12");
  EXPECT_EQ(state.TapeText(), "12");
  EXPECT_EQ(*platform.clipboard, "5");
}

TEST(KeyDown, ConsumesOnlyItsKeys) {
  struct Case {
    std::uint16_t key;
    KeyModifiers modifiers;
    KeyDownAction action;
  };
  for (const Case& c :
       {Case{kVkC, {.ctrl = true}, KeyDownAction::kCopy},
        Case{kVkC, {.alt = true, .ctrl = true}, KeyDownAction::kCopy},
        Case{kVkC, {.shift = true, .ctrl = true}, KeyDownAction::kCopyEngineering},
        Case{kVkC, {.shift = true, .alt = true, .ctrl = true}, KeyDownAction::kCopyEngineering},
        Case{kVkV, {.ctrl = true}, KeyDownAction::kPaste},
        Case{kVkPower, {}, KeyDownAction::kPower},
        Case{kVkPower, {.ctrl = true}, KeyDownAction::kPower},
        Case{kVkF9, {}, KeyDownAction::kRecall}, Case{kVkF1, {.ctrl = true}, KeyDownAction::kStore},
        Case{kVkC, {}, KeyDownAction::kNone}, Case{kVkV, {.alt = true}, KeyDownAction::kNone},
        Case{65, {.ctrl = true}, KeyDownAction::kNone}, Case{121, {}, KeyDownAction::kNone},  // F10
        Case{111, {.shift = true}, KeyDownAction::kNone}, Case{0, {}, KeyDownAction::kNone}}) {
    EXPECT_EQ(KeyDownCommandOf(c.key, c.modifiers).action, c.action) << c.key;
    EXPECT_FALSE(KeyDownCommandOf(c.key, c.modifiers).close) << c.key;
    CalculatorState state(kComma);
    FakePlatform platform;
    const bool consumed = c.action != KeyDownAction::kNone;
    std::uint16_t key = c.key;
    EXPECT_EQ(state.KeyDown(key, c.modifiers, platform), consumed) << c.key;
    EXPECT_EQ(key, consumed ? 0 : c.key) << c.key;
  }
  EXPECT_EQ(KeyDownCommandOf(kVkF1 + 6, {.shift = true}).slot, 7);
  EXPECT_EQ(KeyDownCommandOf(kVkF1, {}).slot, 1);
}

TEST(KeyDown, AltF4AsksToCloseAndGoesOnAsF4) {
  const KeyDownCommand command = KeyDownCommandOf(kVkF4, {.alt = true});
  EXPECT_TRUE(command.close);
  EXPECT_EQ(command.action, KeyDownAction::kRecall);
  EXPECT_EQ(command.slot, 4);

  CalculatorState state(kComma);
  FakePlatform platform;
  PlayKeys(state, platform, "4 4 S-F4 ESC");
  std::uint16_t key = kVkF4;
  EXPECT_TRUE(state.KeyDown(key, {.alt = true}, platform));
  EXPECT_EQ(platform.close_requests, 1);
  // Alt is not looked at by the memory keys: the F4 recall runs as well.
  EXPECT_EQ(state.EntryText(), "44");
  key = kVkF4;
  state.KeyDown(key, {.ctrl = true}, platform);
  EXPECT_EQ(platform.close_requests, 1);
}

}  // namespace
}  // namespace calculator
