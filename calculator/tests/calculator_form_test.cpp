#include "calculator/calculator_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calculator/calculator_design.h"
#include "calculator/key_legend.h"
#include "calculator/special_keys.h"
#include "calculator/tests/key_script.h"
#include "formmodel/design_checks.h"
#include "testing/golden_tsv.h"
#include "testing/model_state.h"

namespace calculator {
namespace {

using notation::DecimalSeparator;
using test_support::FakePlatform;
using testing_support::Joined;

const DecimalSeparator kComma(U',');
constexpr formmodel::Color kGrey = 0xA0A0A0;

// The core driven as the window drives it: every key goes down, then types
// its character, each an event of the form model; the clipboard is a fake.
class Window {
 public:
  explicit Window(DecimalSeparator separator = kComma) : form_(separator, platform_) {
    form_.Model().Run([this] { form_.FormCreate(); });
  }

  // Plays a key script (calculator/tests/key_script.h); returns the error
  // boxes it raised.
  std::string Keys(std::string_view script) {
    return test_support::PlayKeys(form_, platform_, script);
  }
  bool KeyDown(std::uint16_t key, KeyModifiers modifiers = {}) {
    formmodel::KeyDown down{
        .key = key, .shift = modifiers.shift, .alt = modifiers.alt, .ctrl = modifiers.ctrl};
    form_.Model().FormKeyDown(down);
    return down.consumed;
  }
  void Type(char32_t key) { form_.Model().FormKeyPress(key); }

  const std::string& Text(std::string_view control) const { return form_.Text(control); }
  std::string Memory() const { return Joined(Items("ListBoxMemory")); }
  const std::vector<std::string>& Items(std::string_view control) const {
    return Model().Items(Model().Id(control));
  }
  bool Visible(std::string_view control) const { return Model().Visible(Model().Id(control)); }
  int Top(std::string_view control) const { return Model().Top(Model().Id(control)); }
  formmodel::Color FontColor(std::string_view control) const {
    return Model().FontColor(Model().Id(control));
  }
  const CalculatorModel& Model() const { return form_.Model(); }
  const CalculatorForm& Form() const { return form_; }
  CalculatorForm& Form() { return form_; }
  FakePlatform& Platform() { return platform_; }

 private:
  FakePlatform platform_;
  CalculatorForm form_;
};

TEST(CalculatorForm, TheDesignIsSound) {
  EXPECT_EQ(formmodel::DesignProblems(WemblorDesign()), std::vector<std::string>{});
}

TEST(CalculatorForm, DesignOfTheWindow) {
  const formmodel::FormDesign& design = WemblorDesign();
  EXPECT_EQ(design.name, "FormRechner");
  EXPECT_EQ(design.caption,
            "Wemblor" + std::string(43, ' ') + std::string(formmodel::kMakerWebAddress));
  EXPECT_EQ(design.client_width, 471);
  EXPECT_FALSE(design.sizeable);
  // Creation order is stacking order: each control lies over the ones before.
  std::vector<std::string_view> names;
  for (const formmodel::ControlDesign& control : design.controls) names.push_back(control.name);
  EXPECT_EQ(names,
            (std::vector<std::string_view>{
                "LabelInput", "LabelAlles", "LabelTechnisch", "ImageLegende", "LabelHilfe",
                "LabelE1", "LabelE2", "LabelVersion", "PanelMemory", "Label2", "ListBoxMemory"}));
}

TEST(CalculatorForm, StartUp) {
  const Window window;
  EXPECT_EQ(window.Text("LabelInput"), "0");
  EXPECT_EQ(window.Text("LabelTechnisch"), "0");
  EXPECT_EQ(window.Text("LabelAlles"), "");
  EXPECT_EQ(window.Text("LabelHilfe"), "? für Hilfe");
  EXPECT_EQ(window.FontColor("LabelHilfe"), kGrey);
  // The design-time lines "1" to "9" are gone.
  EXPECT_EQ(window.Items("ListBoxMemory"), std::vector<std::string>{});
  for (const char* hidden : {"ImageLegende", "LabelE1", "LabelE2", "LabelVersion", "PanelMemory"}) {
    EXPECT_FALSE(window.Visible(hidden)) << hidden;
  }
  EXPECT_EQ(window.Form().OuterHeight(), 102);
  EXPECT_EQ(window.Model().ClientWidth(), kClientWidth);
  EXPECT_EQ(window.Model().ClientHeight(), 102 - kFrameHeight);
  EXPECT_EQ(window.Model().ErrorBoxTexts(), std::vector<std::string>{});
}

// The four layouts and the ways into them (test_support::LayoutCases).
TEST(CalculatorForm, FourLayouts) {
  for (const test_support::LayoutCase& c : test_support::LayoutCases()) {
    SCOPED_TRACE(std::string("keys \"") + c.keys + "\"");
    Window window;
    window.Keys(c.keys);
    const bool help = c.legend_top >= 0;
    EXPECT_EQ(window.Form().OuterHeight(), c.outer_height);
    EXPECT_EQ(window.Model().ClientWidth(), kClientWidth);
    EXPECT_EQ(window.Visible("ImageLegende"), help);
    if (help) {
      EXPECT_EQ(window.Top("ImageLegende"), c.legend_top);
    }
    for (const char* caption : {"LabelE1", "LabelE2", "LabelVersion"}) {
      EXPECT_EQ(window.Visible(caption), help) << caption;
    }
    EXPECT_EQ(window.Text("LabelHilfe"), help ? "? blendet Hilfe aus" : "? für Hilfe");
    EXPECT_EQ(window.FontColor("LabelHilfe"), help ? formmodel::kBlack : kGrey);
    EXPECT_EQ(window.Visible("PanelMemory"), c.panel);
    // The help keys leave the texts alone.
    const bool stored = std::string_view(c.keys).find('5') != std::string_view::npos;
    EXPECT_EQ(window.Text("LabelInput"), stored ? "5" : "0");
    EXPECT_EQ(window.Text("LabelAlles"), stored ? "5 =>F1 " : "");
  }
}

// Where the legend below would take the window past the room on its screen,
// it stands beside the text lines and the panel; the design's layout stays
// wherever it fits. 691 = 720 (1920 x 1080 at 1.5 times, or 2560 x 1440 at
// 2 times) without title bar and frame.
TEST(CalculatorForm, TheLegendStandsBesideWhereItWouldNotFitBelow) {
  const struct {
    ClientArea room;
    const char* keys;
    int legend_left;
    int legend_top;
    int client_width;
    int client_height;
  } cases[] = {
      {{}, "?", 8, 92, 471, 691},
      {{}, "5 S-F1 ?", 8, 253, 471, 852},
      {{1280, 691}, "?", 8, 92, 471, 691},  // fits exactly
      {{1280, 691}, "5 S-F1 ?", 465, 8, 926, 594},
      {{1280, 691}, "? 5 S-F1", 465, 8, 926, 594},
      {{1280, 690}, "?", 465, 8, 926, 594},
      {{1280, 691}, "? 5 S-F1 BSL", 8, 92, 471, 691},  // the memory cleared: below again
      {{1280, 691}, "5 S-F1 ? ?", -1, -1, 471, 283 - kFrameHeight},  // no help
      {{925, 691}, "5 S-F1 ?", 8, 253, 471, 852},                    // too narrow for it beside
      {{926, 500}, "5 S-F1 ?", 465, 8, 926, 594},                    // the best there is
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.keys) + " in " + std::to_string(c.room.width) + " x " +
                 std::to_string(c.room.height));
    Window window;
    window.Platform().room = c.room;
    window.Keys(c.keys);
    EXPECT_EQ(window.Visible("ImageLegende"), c.legend_left >= 0);
    if (c.legend_left >= 0) {
      EXPECT_EQ(window.Model().Left(window.Model().Id("ImageLegende")), c.legend_left);
      EXPECT_EQ(window.Top("ImageLegende"), c.legend_top);
    }
    EXPECT_EQ(window.Model().ClientWidth(), c.client_width);
    EXPECT_EQ(window.Model().ClientHeight(), c.client_height);
    EXPECT_EQ(window.Visible("PanelMemory"),
              std::string_view(c.keys).find("S-F1") != std::string_view::npos &&
                  std::string_view(c.keys).find("BSL") == std::string_view::npos);
  }
}

// Line ends and other control characters that a paste brings show as a mark
// on the one-line labels and in the list; the calculator computes as before.
TEST(CalculatorForm, PastedLineEndsShowAsMarks) {
  Window window;
  window.Platform().clipboard = "5\n";
  window.Keys("2 * C-v + 1 CR");
  EXPECT_EQ(window.Text("LabelInput"), "11");
  EXPECT_EQ(window.Form().Calculator().TapeText(), "2*5\n+1=");
  EXPECT_EQ(window.Text("LabelAlles"), "2*5\u00B6+1=");
  window.Keys("C-v S-F1");
  EXPECT_EQ(window.Text("LabelInput"), "5\u00B6");
  EXPECT_EQ(window.Memory(), "F1: 5\u00B6");
  EXPECT_EQ(window.Form().Calculator().MemoryList().at(0), "F1: 5\n");
}

TEST(OneLineText, MarksLineEndsAndControlCharacters) {
  // The text as typed or pasted, and as the one-line display shows it.
  const std::pair<std::string, std::string> cases[] = {
      {"4k7*2=", "4k7*2="},
      {"", ""},
      {"2*5\n+1=", "2*5\u00B6+1="},
      {"5\r\n", "5\u00B6"},  // CR LF is one line end
      {"5\n\r", "5\u00B6\u00B6"},
      {"a\rb\vc\fd", "a\u00B6b\u00B6c\u00B6d"},
      {"a\u0085b\u2028c\u2029d", "a\u00B6b\u00B6c\u00B6d"},
      {"1\t2", "1\u00B72"},
      {"\x1b[0m", "\u00B7[0m"},
      {"a\x7f\u0090b", "a\u00B7\u00B7b"},
      {"1\u202E23", "1\u00B723"},  // would show what follows reversed
      {"x\u200E\u2066y\u2069", "x\u00B7\u00B7y\u00B7"},
      {"1,5\u00B5 \u00DF", "1,5\u00B5 \u00DF"},
  };
  for (const auto& [text, shown] : cases) {
    EXPECT_EQ(OneLineText(text), shown) << text;
  }
  EXPECT_EQ(OneLineText(std::string_view("1\0"
                                         "2",
                                         3)),
            "1\u00B72");
}

TEST(CalculatorForm, KeysReachTheLabelsAndTheList) {
  Window window;
  window.Keys("4 k 7 * 2 CR");
  EXPECT_EQ(window.Text("LabelInput"), "9400");
  EXPECT_EQ(window.Text("LabelAlles"), "4k7*2=");
  window.Keys("S-F3 ESC 1 C-F1 ESC 2 S-F3");
  EXPECT_EQ(window.Memory(), "F1: 1 ## F3: 2");
  EXPECT_EQ(window.Text("LabelAlles"), "2 =>F3 ");
  window.Keys("ESC F1 + F3 CR");
  EXPECT_EQ(window.Text("LabelInput"), "3");
  window.Keys("BSL");
  EXPECT_EQ(window.Memory(), "");
  EXPECT_EQ(window.Text("LabelAlles"), "1+2=");
}

// What a listener hears: the value after Enter and each command at once, the
// entry while typing once the user pauses, each with its prefix as a word, or
// as it stands where it reads as no value; "Fehler" for ERROR, the memory line
// stored, the legend and the memory panel coming and going.
TEST(CalculatorForm, AnnouncesResultsAtOnceAndTypingAfterAPause) {
  Window window;
  struct Case {
    const char* keys;
    const char* said;  // the last announcement of the keys
  };
  const Case cases[] = {
      {"4", "after a pause: 4"},
      {"k 7 | 1 0 k", "after a pause: 10 Kilo"},
      {"CR", "now: 3,197278911564626 Kilo"},
      {"S-F1", "now: F1: 3197,278911564626"},
      {"ESC", "after a pause: 0"},
      {"F1", "now: 3,197278911564626 Kilo"},
      {"ESC 1 0 0 n * 2 , 5 CR", "now: 250 Nano"},
      {"C-S-c", "now: 250 Nano"},
      {"* 1 e 1 2 CR", "now: 250 Kilo"},
      {"* 1 e 1 2 CR", "now: 250 mal 10 hoch 15"},
      {"ESC 4 2 CR", "now: 42"},
      {"S-F2 / 0 CR", "now: Fehler"},
      {"1", ""},  // ERROR stays up: nothing new
      {"ESC F2", "now: 42"},
      {"CLIP=k5 C-v", "now: k5"},  // no value: the display itself
      {"/ 0 CR", "now: Fehler"},
      {"S-F4", "now: F4: Fehler"},  // the stored error in the word said for it
      {"?", "now: Tastenübersicht eingeblendet"},
      {"BSL", "now: Speicher gelöscht"},
      {"?", "now: Tastenübersicht ausgeblendet"},
  };
  for (const Case& c : cases) {
    window.Keys(c.keys);
    EXPECT_EQ(testing_support::TakenAnnouncement(window.Form().Model()), c.said) << c.keys;
  }
}

// The window itself taking the focus (at start, back from an error box, Tab
// out of the memory list): the value and where help is.
TEST(CalculatorForm, TheWindowTakingTheFocusSaysTheValueAndWhereHelpIs) {
  Window window;
  CalculatorModel& model = window.Form().Model();
  const auto activated = [&] {
    model.Activate();
    return testing_support::TakenAnnouncement(model);
  };
  EXPECT_EQ(activated(), "now: Aktueller Wert 0, Hilfe mit Fragezeichen");
  window.Keys("4 k 7 CR");
  testing_support::TakenAnnouncement(model);
  EXPECT_EQ(activated(), "now: Aktueller Wert 4,7 Kilo, Hilfe mit Fragezeichen");
  window.Keys("? / 0 CR");
  testing_support::TakenAnnouncement(model);
  EXPECT_EQ(activated(), "now: Aktueller Wert Fehler, Hilfe ausblenden mit Fragezeichen");
}

// LabelTechnisch shows the display's value with its letter after every key,
// nothing for ERROR; Ctrl+Shift+C copies it.
TEST(CalculatorForm, TheEngineeringLineFollowsTheDisplay) {
  Window window;
  for (const test_support::EngineeringLineCase& c : test_support::EngineeringLineCases()) {
    window.Keys(c.keys);
    EXPECT_EQ(window.Text("LabelInput"), c.input) << c.keys;
    EXPECT_EQ(window.Text("LabelTechnisch"), c.engineering) << c.keys;
  }
  window.Keys("ESC 1 0 0 n * 2 , 5 CR C-S-c");
  EXPECT_EQ(window.Platform().clipboard, "250n");
  EXPECT_EQ(window.Text("LabelAlles"), "100n*2,5=");
  window.Keys("C-c");
  EXPECT_EQ(window.Platform().clipboard, "2,5e-7");
}

TEST(CalculatorForm, OnlyTheKeyDownCommandsAreConsumed) {
  Window window;
  EXPECT_TRUE(window.KeyDown(kVkF1, {.shift = true}));
  EXPECT_TRUE(window.KeyDown(kVkF1));
  EXPECT_TRUE(window.KeyDown(kVkC, {.ctrl = true}));
  EXPECT_TRUE(window.KeyDown(kVkC, {.shift = true, .ctrl = true}));
  EXPECT_TRUE(window.KeyDown(kVkPower));
  EXPECT_FALSE(window.KeyDown(kVkC));
  EXPECT_FALSE(window.KeyDown(65, {.ctrl = true}));
  EXPECT_FALSE(window.KeyDown(0));
}

// Without dead keys the ^ key also types '^', which the power key has put on
// the tape already; any other character after it is typed.
TEST(CalculatorForm, PowerKeyTypesItsCaretOnce) {
  Window window;
  window.Keys("2");
  window.KeyDown(kVkPower);
  window.Type(U'^');
  window.Keys("1 0 CR");
  EXPECT_EQ(window.Text("LabelInput"), "1024");
  EXPECT_EQ(window.Text("LabelAlles"), "2^10=");
  // The shifted key types its degree sign; a '^' after another key is typed.
  window.Keys("ESC 2");
  window.KeyDown(kVkPower);
  window.Type(U'°');
  window.Keys("3 CR");
  EXPECT_EQ(window.Text("LabelAlles"), "2^°3=");
  EXPECT_EQ(window.Text("LabelInput"), "8");
  window.KeyDown(0);
  window.Type(U'^');
  EXPECT_EQ(window.Text("LabelAlles"), "2^°3=^");
  // Also when the power key failed, its caret is not typed.
  EXPECT_EQ(window.Keys("CLIP=1k5k C-v"), "'0,5k' ist kein gültiger Gleitkommawert.");
  EXPECT_FALSE(window.KeyDown(kVkPower));
  window.Type(U'^');
  EXPECT_EQ(window.Text("LabelAlles"), "2^°3=^1k5k");
  EXPECT_EQ(window.Model().ErrorBoxTexts(),
            std::vector<std::string>{"'0,5k' ist kein gültiger Gleitkommawert."});
}

TEST(CalculatorForm, FailingKeysStillShowTheirTexts) {
  Window window;
  EXPECT_EQ(window.Keys("1 / 0 CR S-F1 ESC"), "");
  EXPECT_EQ(window.Memory(), "F1: ERROR");
  EXPECT_EQ(window.Text("LabelInput"), "0");
  // The recall wrote its texts before reading the value failed.
  EXPECT_EQ(window.Keys("F1"), "'E' ist kein gültiger Gleitkommawert.");
  EXPECT_EQ(window.Text("LabelInput"), "ERROR");
  EXPECT_EQ(window.Text("LabelAlles"), "ERROR");
  // The recalled entry is open: a digit extends it.
  window.Keys("5");
  EXPECT_EQ(window.Form().Calculator().EntryText(), "ERROR5");

  // Backspace re-reads outside the guard: the box, and the texts as they were.
  window.Keys("ESC 1 CLIP=k55");
  EXPECT_EQ(window.Keys("C-v"), "'' ist kein gültiger Gleitkommawert.");
  EXPECT_EQ(window.Text("LabelInput"), "k55");
  EXPECT_EQ(window.Keys("BS"), "'' ist kein gültiger Gleitkommawert.");
  EXPECT_EQ(window.Form().Calculator().EntryText(), "k5");
  EXPECT_EQ(window.Text("LabelInput"), "k55");
  EXPECT_EQ(window.Text("LabelAlles"), "1k55");
}

TEST(CalculatorForm, ClipboardAndClosingGoThroughThePlatform) {
  Window window;
  window.Keys("1 2 , 5 * 2 CR C-c");
  EXPECT_EQ(window.Platform().clipboard, "25");
  window.Keys("ESC CLIP=3.5 C-v");
  EXPECT_EQ(window.Text("LabelInput"), "3,5");
  window.Platform().locked = true;
  EXPECT_EQ(window.Keys("C-v"), "Zwischenablage kann nicht geöffnet werden.");
  EXPECT_EQ(window.Text("LabelInput"), "3,5");
  window.Platform().locked = false;

  window.Keys("4 S-F4 ESC");
  EXPECT_EQ(window.Platform().close_requests, 0);
  window.Keys("A-F4");
  EXPECT_EQ(window.Platform().close_requests, 1);
  EXPECT_EQ(window.Text("LabelInput"), "4");
}

TEST(CalculatorForm, LabelsShowTheEndsAndTheListTheStarts) {
  Window window;
  std::string pasted;
  for (int i = 0; i < 100'000; ++i) pasted += static_cast<char>('0' + i % 10);
  pasted += "\u00B5";  // a character of two bytes at the very end
  window.Platform().clipboard = pasted;
  window.Keys("1 C-v");
  EXPECT_EQ(window.Form().Calculator().EntryText(), pasted);
  // The last 400 characters: 399 digits and the µ of two bytes.
  EXPECT_EQ(window.Text("LabelInput"), pasted.substr(pasted.size() - 401));
  EXPECT_EQ(window.Text("LabelAlles"), pasted.substr(pasted.size() - 401));
  window.Keys("S-F1");
  EXPECT_EQ(window.Form().Calculator().MemoryList().at(0), "F1: " + pasted);
  EXPECT_EQ(window.Memory(), "F1: " + pasted.substr(0, 396));
  window.Keys("ESC 2 + 2 CR");
  EXPECT_EQ(window.Text("LabelInput"), "4");
  EXPECT_EQ(window.Text("LabelAlles"), "2+2=");
}

// The reference cases on the core form, key by key as the window delivers
// them.
TEST(CalculatorFormReference, Replay) {
  const auto rows = testing_support::ReadGoldenTable(TEST_DATA_DIR "/calculator.tsv");
  ASSERT_FALSE(rows.empty());
  for (const auto& row : rows) {
    ASSERT_EQ(row["sep"].size(), 1U) << row.Describe();
    Window window(DecimalSeparator(static_cast<char32_t>(row["sep"][0])));
    const std::string errors = window.Keys(row["keys"]);
    SCOPED_TRACE(row.Describe());
    EXPECT_EQ(window.Form().Calculator().DisplayText(), row["DisplayText"]);
    EXPECT_EQ(window.Form().Calculator().TapeText(), row["TapeText"]);
    EXPECT_EQ(window.Text("LabelInput"), OneLineText(row["DisplayText"]));
    EXPECT_EQ(window.Text("LabelAlles"), OneLineText(row["TapeText"]));
    EXPECT_EQ(window.Form().Calculator().EntryText(), row["EntryText"]);
    EXPECT_EQ(window.Memory(), OneLineText(row["MemoryList"]));
    EXPECT_EQ(errors, row["errors"]);
  }
}

// The legend's text for screen readers names every key the legend shows,
// capitals as typed with Shift.
TEST(KeyLegend, DescriptionListsEveryRowWithItsKeys) {
  const std::string text = KeyLegendDescription();
  EXPECT_TRUE(
      text.starts_with("Mega: M (Umschalt); Kilo: k, K (Umschalt); Komma: r, R "
                       "(Umschalt), ,, .; "))
      << text;
  for (const char* part :
       {"*10 hoch x: e. Quadrat: q;", "e hoch x: E (Umschalt);", "Modulo (auch reelle Zahlen): %;",
        "(rechnet im Bogenmaß).", "Merken (Speicher): F1..F9 (Umschalt);",
        "Technisch kopieren: Strg-c (Umschalt);", "Hilfe ein/ausblenden: ? ß."}) {
    EXPECT_NE(text.find(part), std::string::npos) << part;
  }
  std::size_t rows = 0;
  for (const LegendBox& box : KeyLegend()) rows += box.rows.size();
  EXPECT_EQ(rows, 43u);
  EXPECT_EQ(static_cast<std::size_t>(std::count(text.begin(), text.end(), ':')), rows);
  // Line by line: every row, then a box's note.
  const std::vector<std::string> lines = KeyLegendLines();
  ASSERT_GE(lines.size(), rows);
  EXPECT_EQ(lines[0], "Mega: M (Umschalt)");
  EXPECT_EQ(lines[1], "Kilo: k, K (Umschalt)");
  EXPECT_EQ(lines.back(), "Hilfe ein/ausblenden: ? ß");
  EXPECT_NE(std::find(lines.begin(), lines.end(), "rechnet im Bogenmaß"), lines.end());
  std::size_t notes = 0;
  for (const LegendBox& box : KeyLegend()) notes += box.note.empty() ? 0u : 1u;
  EXPECT_EQ(lines.size(), rows + notes);
}

}  // namespace
}  // namespace calculator
