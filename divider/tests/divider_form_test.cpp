#include "divider/divider_form.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include <string>
#include <vector>

#include "divider/tests/divider_harness.h"
#include "notation/errors.h"
#include "notation/utf8.h"
#include "testing/model_state.h"

namespace divider {
namespace {

using test::Divider;

std::string Utf8(std::u32string_view text) {
  std::string out;
  for (const char32_t c : text) notation::AppendUtf8(out, c);
  return out;
}

// Keys pass the filters of their edits; each change recalculates.
TEST(DividerForm, TypingPassesTheKeyFilters) {
  const struct {
    int mode;
    const char* edit;
    std::u32string_view typed;
    const char* expected;
  } cases[] = {
      {1, "EditU1", U"\b\b\b1.5", "1,5"},        {1, "EditU1", U"\b\b\b-2e3 x\r", "23"},
      {3, "EditU2", U"\b\b\b2,,5", "2,,5"},      {1, "EditR1", U"\b\b\b4k7", "4K7"},
      {1, "EditR2", U"\b\b\b-1m.5r x", "1M.5R"}, {2, "EditStromMax", U"\b-7.5", "7,5"},
      {2, "EditStromMin", U"\b\b\b0.2+", "0,2"}, {1, "EditToleranz", U"\b-5%", "5"},
      {1, "EditR1", U"\b\b\b12\b\b3", "3"},      {1, "EditU1", U"µ٫", "5,0"},
  };
  for (const auto& c : cases) {
    Divider divider;
    divider.ClickMode(c.mode);
    divider.Type(c.edit, c.typed);
    EXPECT_EQ(divider.Text(c.edit), c.expected) << c.edit << " typed " << Utf8(c.typed);
  }
}

TEST(DividerForm, KeyPressHandlersByName) {
  Divider divider;
  DividerForm& form = divider.Form();
  const struct {
    void (DividerForm::*handler)(char32_t&);
    char32_t key;
    char32_t passed;
  } cases[] = {
      {&DividerForm::EditU1KeyPress, U'.', U','},
      {&DividerForm::EditU2KeyPress, U'-', 0},
      {&DividerForm::EditStromMaxKeyPress, U'7', U'7'},
      {&DividerForm::EditStromMinKeyPress, U'e', 0},
      {&DividerForm::EditToleranzKeyPress, U'\b', U'\b'},
      {&DividerForm::EditR1KeyPress, U'k', U'K'},
      {&DividerForm::EditR2KeyPress, U'x', 0},
      {&DividerForm::EditR2KeyPress, U'.', U'.'},
  };
  for (const auto& c : cases) {
    char32_t key = c.key;
    (form.*c.handler)(key);
    EXPECT_EQ(key, c.passed) << static_cast<int>(c.key);
  }
}

TEST(DividerForm, TypingRecalculatesAtEveryKey) {
  Divider divider;
  divider.Type("EditU1", U"\b\b\b");
  EXPECT_EQ(divider.Text("LabelU2ist"), "-?-");
  divider.Type("EditU1", U"1");
  EXPECT_EQ(divider.Text("LabelU2ist"), "500mV");
  divider.Type("EditU1", U".5");
  EXPECT_EQ(divider.Text("EditU1"), "1,5");
  EXPECT_EQ(divider.Text("LabelU2ist"), "750mV");
  EXPECT_EQ(divider.Text("EditU2"), "0,75");
  // A dropped key changes no text and recalculates nothing.
  divider.StartLayoutLog("LabelDeltaProzent");
  divider.TakeChanged();
  divider.Type("EditU1", U"x");
  EXPECT_TRUE(divider.TakeChanged().empty());
  EXPECT_TRUE(divider.LayoutLog().empty());
}

TEST(DividerForm, StartUpFillsTheListAndTheLimits) {
  const Divider divider;
  ASSERT_EQ(divider.List().size(), 120u);
  EXPECT_EQ(divider.List().front(), "0R01");
  EXPECT_EQ(divider.List().back(), "82M");
  EXPECT_EQ(divider.List().at(static_cast<std::size_t>(divider.ListIndex())), "100R");
  EXPECT_TRUE(divider.Model().Checked(divider.Id("RadioButton1")));
  EXPECT_EQ(divider.Model().ItemIndex(divider.Id("RadioGroupE")), 1);
  EXPECT_EQ(divider.Text("EditToleranz"), "1");
  EXPECT_TRUE(divider.Errors().empty());
}

// Nothing is computed before FormCreate: the design texts stand.
TEST(DividerForm, NothingIsComputedBeforeFormCreate) {
  const Divider divider(test::kComma, Divider::Start::kNotCreated);
  EXPECT_EQ(divider.Text("LabelStrom"), "I=1,666666mA");
  EXPECT_EQ(divider.Text("EditU2"), "2,0");
  EXPECT_TRUE(divider.List().empty());
}

// A handler's failure ends its event in one error box; the next event starts
// afresh at the outermost depth, however deep the failure was raised.
TEST(DividerForm, AFailedEventLeavesNoNestingBehind) {
  Divider divider;
  divider.Set("EditR1", "R01");
  divider.Set("EditR2", "R01");
  divider.Set("EditU1", "1e300");  // EditU2 becomes 5E299
  ASSERT_TRUE(divider.Errors().empty());
  // The same U1 in other words: the run inside the write solves, with powers
  // beyond the double range, and its error leaves through the user's write.
  divider.Set("EditU1", "1E300");
  ASSERT_EQ(divider.Errors(), std::vector<std::string>{"Gleitkommaüberlauf."});
  // The next event nests its runs as any: the one nested in the write of
  // EditU2 solves with the new U1 too.
  divider.StartLayoutLog("LabelDeltaProzent");
  divider.Set("EditU1", "5");
  EXPECT_EQ(divider.LayoutLog().size(), 2u);
  EXPECT_EQ(divider.Text("LabelU2ist"), "2,5V");
  EXPECT_EQ(divider.Errors().size(), 1u);
}

// Before any mode writes them, the sought resistors and the deviation show
// the failure mark, never their names: mode 2 entered with U1 = 0 finds no
// pair (every pair carries 0 mA) and writes nothing.
TEST(DividerForm, NoPlaceholderBeforeAModeWritesItsLabels) {
  Divider divider;
  for (const char* label : {"LabelR1", "LabelR2", "LabelAbweichung"}) {
    EXPECT_EQ(divider.Text(label), "-?-") << label;
  }
  divider.Set("EditU1", "0");
  divider.ClickMode(2);
  EXPECT_TRUE(divider.Visible("LabelR1"));
  for (const char* label : {"LabelR1", "LabelR2", "LabelAbweichung"}) {
    EXPECT_EQ(divider.Text(label), "-?-") << label;
  }
  // No pair is no failure: the powers come from the state, 0 A.
  EXPECT_EQ(divider.Text("LabelR1Watt"), "0fW");
  EXPECT_TRUE(divider.Errors().empty());
}

// The R1 and R2 arrows write the edit, whose change handler recalculates; an
// unreadable text throws out of the handler (the window's guard shows it).
TEST(DividerForm, ResistorArrowsByName) {
  Divider divider;
  divider.Form().SpinButtonR1UpClick();
  EXPECT_EQ(divider.Text("EditR1"), "1K8");
  divider.Form().SpinButtonR2DownClick();
  EXPECT_EQ(divider.Text("EditR2"), "1K2");
  EXPECT_EQ(divider.Text("LabelU2ist"), "3V");
  divider.Form().SpinButtonR1DownClick();
  divider.Form().SpinButtonR2UpClick();
  EXPECT_EQ(divider.Text("LabelU2ist"), "2,5V");
  divider.Set("EditR2", "abc");
  EXPECT_THROW(divider.Form().SpinButtonR2UpClick(), notation::ConversionError);
  EXPECT_EQ(divider.Text("EditR2"), "abc");
}

// A form started once and returned to that start is a fresh form: the same
// controls, and the same solver state for the events that follow.
// What a listener hears after each action: what reads otherwise than they
// last heard it, the fields the program set first, the tolerance range in
// brief after the results, a failure as "keine Lösung"; a mode says every
// result it seeks.
TEST(DividerForm, EachActionAnnouncesTheResultsItChanged) {
  Divider divider;
  struct Case {
    const char* what;
    std::function<void()> action;
    const char* said;
  };
  const Case cases[] = {
      {"mode U1, U2", [&] { divider.ClickMode(2); },
       "now: U2 2,5, Strom 113,6364µA, U2 erreicht 2,5V, R2 gewählt 22K, R1 gewählt 22K, "
       "Abweichung 0,00%"},
      {"U2 typed", [&] { divider.Type("EditU2", U"\b\b\b2"); },
       "after a pause: Strom 111,1111µA, U2 erreicht 2V, R2 gewählt 27K, R1 gewählt 18K, "
       "U2 von 1,976048 bis 2,024048 Volt"},
      {"current up", [&] { divider.ClickUp("SpinButtonStrom"); },
       "now: Strom 166,6667µA, R2 gewählt 18K, R1 gewählt 12K"},  // the same ratio: the same range
      {"E96", [&] { divider.ClickSeries(4); },
       "now: Strom 112,3596µA, R2 gewählt 26K7, R1 gewählt 17K8"},
      {"mode U1, R1, R2", [&] { divider.ClickMode(1); },
       "now: R2 26K7, R1 17K8, Strom 112,3596µA, U2 erreicht 2V"},
      {"R1 up", [&] { divider.ClickUp("SpinButtonR1"); },
       "now: R1 18K2, Strom 111,3586µA, U2 erreicht 2,026726V, U2 von 2,002668 bis 2,050876 Volt"},
      {"tolerance 5", [&] { divider.Type("EditToleranz", U"\b5"); },
       "after a pause: U2 von 1,907336 bis 2,148398 Volt"},
      {"tolerance 150", [&] { divider.Type("EditToleranz", U"\b150"); },
       "after a pause: Bereich keine Lösung"},
      {"U1 emptied", [&] { divider.Set("EditU1", ""); }, "after a pause: keine Lösung"},
  };
  for (const Case& c : cases) {
    c.action();
    EXPECT_EQ(testing_support::TakenAnnouncement(divider.Model()), c.said) << c.what;
  }
}

}  // namespace
}  // namespace divider
