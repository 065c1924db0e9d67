#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "divider/tests/divider_harness.h"

namespace divider {
namespace {

using test::Harness;

struct RangeTexts {
  std::string quantity;
  std::string low;
  std::string high;
  std::string delta;
  std::string percent;

  friend bool operator==(const RangeTexts&, const RangeTexts&) = default;
  friend std::ostream& operator<<(std::ostream& out, const RangeTexts& r) {
    return out << r.quantity << " | " << r.low << " . . . " << r.high << " | " << r.delta << " | '"
               << r.percent << "'";
  }
};

RangeTexts Range(const Harness& divider) {
  return {divider.Text(Control::LabelUtoleranz), divider.Text(Control::LabelU2min),
          divider.Text(Control::LabelU2max), divider.Text(Control::LabelU2Delta),
          divider.Text(Control::LabelDeltaProzent)};
}

TEST(ToleranceRange, WorkedValues) {
  Harness divider = Harness::Started();
  EXPECT_EQ(Range(divider), (RangeTexts{"U2", "2,475V", "2,525V", "50mV", "(2,00%)"}));

  // Mode 5: U1 = 4 V; the percentage of the input range has a blank before it.
  divider.model.ClickRadioButton(5);
  divider.Set(Control::EditU2, "2");
  EXPECT_EQ(Range(divider), (RangeTexts{"U1", "3,960396V", "4,040404V", "80,008mV", " (2,00%)"}));

  // Back in mode 1 the quantity is U2 again and the blank goes.
  divider.model.ClickRadioButton(1);
  EXPECT_EQ(Range(divider), (RangeTexts{"U2", "1,98V", "2,02V", "40mV", "(2,00%)"}));
}

TEST(ToleranceRange, FollowsTheToleranceEdit) {
  const struct {
    const char* text;
    RangeTexts range;
  } cases[] = {
      {"0", {"U2", "2,5V", "2,5V", "0nV", "(0,00%)"}},
      {"5", {"U2", "2,375V", "2,625V", "250mV", "(10,00%)"}},
      {"0,5", {"U2", "2,4875V", "2,5125V", "25mV", "(1,00%)"}},
      // 100 %: the range runs from 0 to U1.
      {"100", {"U2", "0nV", "5V", "5V", "(200,00%)"}},
      // Beyond 100 % the formulas run on with negative resistances.
      {"150", {"U2", "-1,25E9nV", "6,25V", "7,5V", "(300,00%)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Harness divider = Harness::Started();
    divider.Set(Control::EditToleranz, c.text);
    EXPECT_EQ(Range(divider), c.range);
  }
}

// An unreadable tolerance changes nothing: the 5 % range stays.
TEST(ToleranceRange, ClearedToleranceKeepsTheRange) {
  Harness divider = Harness::Started();
  divider.Set(Control::EditToleranz, "5");
  EXPECT_EQ(divider.solver.State().Tolerance, 0.05);
  const int runs = divider.model.Recalculations();
  divider.Set(Control::EditToleranz, "");
  EXPECT_EQ(divider.model.Recalculations(), runs);
  EXPECT_EQ(divider.solver.State().Tolerance, 0.05);
  EXPECT_EQ(Range(divider), (RangeTexts{"U2", "2,375V", "2,625V", "250mV", "(10,00%)"}));
  EXPECT_TRUE(divider.model.ErrorBoxTexts().empty());
}

// The tolerance is the typed percentage divided by 100 in extended precision
// and rounded once: 0,7 % is the double nearest to 0.007.
TEST(ToleranceRange, ToleranceIsRoundedOnce) {
  Harness divider = Harness::Started();
  divider.Set(Control::EditToleranz, "0,7");
  EXPECT_EQ(divider.solver.State().Tolerance, 0.007);
}

// Failures propagate to the mode: labels written before keep their texts,
// the later ones and the layout stay as they were.
TEST(ToleranceRange, FailureStopsTheRangeWhereItHappens) {
  Harness divider = Harness::Started();
  const int delta_left = divider.model.Left(Control::LabelU2Delta);

  // Nominal output 0: the percentage divides 0 by 0.
  divider.Set(Control::EditU1, "0");
  EXPECT_EQ(Range(divider), (RangeTexts{"U2", "0nV", "0nV", "0nV", "(2,00%)"}));
  EXPECT_EQ(divider.Text(Control::LabelU2ist), "-?-");
  EXPECT_EQ(divider.model.Left(Control::LabelU2Delta), delta_left);

  // Mode 5 at 100 %: R1 low is 0, so the range fails before its first label.
  divider.Set(Control::EditU1, "5");
  divider.model.ClickRadioButton(5);
  const RangeTexts before = Range(divider);
  EXPECT_EQ(before.quantity, "U1");
  divider.Set(Control::EditToleranz, "100");
  EXPECT_EQ(Range(divider), before);
  EXPECT_EQ(divider.Text(Control::LabelU1ist), "-?-");
  EXPECT_EQ(divider.Text(Control::LabelStrom), "I=-?-");
}

// Left edges with 6 pixels per character, from the design lefts: LabelU2min
// stays at 48.
TEST(LayoutToleranceLabels, PlacesTheLabelsAfterTheirTexts) {
  Harness divider = Harness::Started();
  const int runs = divider.model.PendingEventRuns();
  divider.Set(Control::EditToleranz, "2");  // "2,45V" "2,55V" "100mV" "(4,00%)"
  EXPECT_EQ(divider.model.PendingEventRuns() - runs, 1);
  const int min_right = 48 + 6 * 5;
  EXPECT_EQ(divider.model.Left(Control::LabelU2min), 48);
  EXPECT_EQ(divider.model.Left(Control::LabelU2Delta), min_right);
  EXPECT_EQ(divider.model.Left(Control::LabelU2max), min_right + 6 * 5);
  EXPECT_EQ(divider.model.Left(Control::Label3Punkte), min_right + (30 - 30) / 2);
  EXPECT_EQ(divider.model.Left(Control::LabelDeltaProzent), min_right + (30 - 42) / 2);

  // A long lower end pushes everything else to the right.
  divider.model.ClickRadioButton(5);
  divider.Set(Control::EditU2, "2,000001");
  const std::string low = divider.Text(Control::LabelU2min);
  EXPECT_EQ(low.size(), 9u) << low;
  EXPECT_EQ(divider.model.Left(Control::LabelU2Delta), 48 + 6 * static_cast<int>(low.size()));
}

// The halves of odd negative differences are cut toward zero.
TEST(LayoutToleranceLabels, HalvesCutTowardZero) {
  const notation::DecimalSeparator comma(U',');
  DividerTextModel model(comma, [](Control control, std::string_view text) {
    if (control == Control::Label3Punkte) return 33;
    if (control == Control::LabelDeltaProzent) return 35;
    return 10 * static_cast<int>(text.size());
  });
  DividerSolver solver(model, comma);
  model.Bind(solver);
  model.Create();  // "2,475V" "2,525V" "50mV" "(2,00%)"
  const int delta_left = 48 + 60;
  EXPECT_EQ(model.Left(Control::LabelU2Delta), delta_left);
  EXPECT_EQ(model.Left(Control::LabelU2max), delta_left + 40);
  EXPECT_EQ(model.Left(Control::Label3Punkte), delta_left + 3);       // (40 − 33) / 2 = 3
  EXPECT_EQ(model.Left(Control::LabelDeltaProzent), delta_left + 2);  // (40 − 35) / 2 = 2
  model.SetText(Control::EditToleranz, "10");                         // "2,25V" "2,75V" "500mV"
  EXPECT_EQ(model.Left(Control::LabelU2Delta), 48 + 50);
  EXPECT_EQ(model.Left(Control::Label3Punkte), 48 + 50 + 8);  // (50 − 33) / 2 = 8
  model.SetText(Control::EditToleranz, "0");                  // "2,5V" "2,5V" "0nV"
  EXPECT_EQ(model.Left(Control::Label3Punkte), 48 + 40 - 1);  // (30 − 33) / 2 = −1, not −2
  EXPECT_EQ(model.Left(Control::LabelDeltaProzent), 48 + 40 - 2);  // (30 − 35) / 2 = −2
}

}  // namespace
}  // namespace divider
