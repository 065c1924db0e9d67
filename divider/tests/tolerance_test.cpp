#include "divider/tolerance.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "divider/divider_form_design.h"
#include "divider/tests/divider_harness.h"
#include "formmodel/form_model.h"
#include "notation/errors.h"

namespace divider {
namespace {

using test::Divider;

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

RangeTexts Range(const Divider& divider) {
  return {divider.Text("LabelUtoleranz"), divider.Text("LabelU2min"), divider.Text("LabelU2max"),
          divider.Text("LabelU2Delta"), divider.Text("LabelDeltaProzent")};
}

// The range operations on a bare model of the window, without a solver.
TEST(ToleranceAnalysis, WritesTheGroupOfABareModel) {
  DividerModel model(DoruvovovavorarDesign(), test::kComma);
  ToleranceAnalysis analysis(model, test::kComma);
  const auto text = [&](std::string_view name) { return model.Text(model.Id(name)); };
  const auto range = [&] {
    return RangeTexts{text("LabelUtoleranz"), text("LabelU2min"), text("LabelU2max"),
                      text("LabelU2Delta"), text("LabelDeltaProzent")};
  };
  analysis.ToleranceRangeU2(0.01, 5, 2.5, 1500, 1500);
  EXPECT_EQ(range(), (RangeTexts{"U2", "2,475V", "2,525V", "50mV", "(2,00%)"}));
  // "50mV" is narrower than the dots with their clearance: centred in that gap.
  const int gap = 6 * 5 + 2 * ToleranceAnalysis::kDotsClearance;
  EXPECT_EQ(model.Left(model.Id("LabelU2Delta")), 48 + 6 * 6 + (gap - 6 * 4) / 2);
  analysis.ToleranceRangeU1(0.01, 4, 2, 1500, 1500);
  EXPECT_EQ(range(), (RangeTexts{"U1", "3,960396V", "4,040404V", "80,008mV", " (2,00%)"}));
  // 100 %: a resistor may be 0 Ω; no range, and nothing to divide by zero.
  analysis.ToleranceRangeU2(1, 4, 2, 1500, 1500);
  EXPECT_EQ(range(), (RangeTexts{"U2", "-?-", "-?-", "-?-", "-?-"}));
  analysis.ToleranceRangeU1(1, 4, 2, 1500, 1500);
  EXPECT_EQ(range(), (RangeTexts{"U1", "-?-", "-?-", "-?-", "-?-"}));
  // A nominal value of 0: the percentage fails; the mode shows no range then.
  EXPECT_THROW(analysis.ToleranceRangeU2(0.01, 0, 0, 1500, 1500), notation::MathError);
  analysis.ShowNoRange();
  EXPECT_EQ(range(), (RangeTexts{"U2", "-?-", "-?-", "-?-", "-?-"}));
}

TEST(ToleranceAnalysis, ARealToleranceLiesFromZeroUpToBelowOneHundredPercent) {
  for (const double tolerance : {0.0, 0.01, 0.5, 0.999999}) {
    EXPECT_TRUE(ToleranceAnalysis::IsRealTolerance(tolerance)) << tolerance;
  }
  for (const double tolerance : {1.0, 1.5, 1e300, -0.01}) {
    EXPECT_FALSE(ToleranceAnalysis::IsRealTolerance(tolerance)) << tolerance;
  }
}

TEST(ToleranceRange, WorkedValues) {
  Divider divider;
  EXPECT_EQ(Range(divider), (RangeTexts{"U2", "2,475V", "2,525V", "50mV", "(2,00%)"}));

  // Mode 5: U1 = 4 V; the percentage of the input range has a blank before it.
  divider.ClickMode(5);
  divider.Set("EditU2", "2");
  EXPECT_EQ(Range(divider), (RangeTexts{"U1", "3,960396V", "4,040404V", "80,008mV", " (2,00%)"}));

  // Back in mode 1 the quantity is U2 again and the blank goes.
  divider.ClickMode(1);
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
      {"99,9", {"U2", "2,5mV", "4,9975V", "4,995V", "(199,80%)"}},
      // From 100 % on, resistors may be 0 Ω or negative: no range, rather
      // than negative or absurd voltages; the rest is computed as usual.
      {"100", {"U2", "-?-", "-?-", "-?-", "-?-"}},
      {"150", {"U2", "-?-", "-?-", "-?-", "-?-"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Divider divider;
    divider.Set("EditToleranz", c.text);
    EXPECT_EQ(Range(divider), c.range);
    EXPECT_EQ(divider.Text("LabelU2ist"), "2,5V");
    EXPECT_EQ(divider.Text("LabelStrom"), "I=1,666667mA");
    EXPECT_EQ(divider.Text("LabelR1Watt"), "4,167mW");
  }
}

// An unreadable tolerance changes nothing: the 5 % range stays.
TEST(ToleranceRange, ClearedToleranceKeepsTheRange) {
  Divider divider;
  divider.Set("EditToleranz", "5");
  EXPECT_EQ(divider.State().Tolerance, 0.05);
  divider.StartLayoutLog("LabelDeltaProzent");
  divider.Set("EditToleranz", "");
  EXPECT_TRUE(divider.LayoutLog().empty());
  EXPECT_EQ(divider.State().Tolerance, 0.05);
  EXPECT_EQ(Range(divider), (RangeTexts{"U2", "2,375V", "2,625V", "250mV", "(10,00%)"}));
  EXPECT_TRUE(divider.Errors().empty());
}

// The tolerance is the typed percentage divided by 100 in extended precision
// and rounded once: 0,7 % is the double nearest to 0.007.
TEST(ToleranceRange, ToleranceIsRoundedOnce) {
  Divider divider;
  divider.Set("EditToleranz", "0,7");
  EXPECT_EQ(divider.State().Tolerance, 0.007);
}

// A failed mode shows no range: the one on screen belonged to values no
// longer shown. LabelUtoleranz keeps its quantity.
TEST(ToleranceRange, AFailedModeShowsNoRange) {
  const struct {
    int mode;
    const char* edit;
    const char* text;
  } cases[] = {
      {1, "EditU1", ""},     {1, "EditU1", "12,5,3"},
      {1, "EditR1", "1K5K"}, {1, "EditU1", "0"},  // nominal output 0: the percentage divides 0 by 0
      {2, "EditU2", "0"},    {3, "EditR1", "x"},
      {4, "EditU2", "5"},    {5, "EditR1", "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.mode) + ": " + c.edit + " = " + c.text);
    Divider divider;
    divider.ClickMode(c.mode);
    const std::string quantity = divider.Text("LabelUtoleranz");
    divider.Set(c.edit, c.text);
    EXPECT_EQ(divider.Text("LabelStrom"), "I=-?-");
    EXPECT_EQ(Range(divider), (RangeTexts{quantity, "-?-", "-?-", "-?-", "-?-"}));
  }
}

// Mode 5 at 100 %: R1 low would be 0; the mode solves, and shows no range.
TEST(ToleranceRange, ModeFiveAtOneHundredPercentSolvesWithoutRange) {
  Divider divider;
  divider.ClickMode(5);
  divider.Set("EditToleranz", "100");
  EXPECT_EQ(divider.Text("LabelU1ist"), "5V");
  EXPECT_EQ(divider.Text("LabelStrom"), "I=1,666667mA");
  EXPECT_EQ(Range(divider), (RangeTexts{"U1", "-?-", "-?-", "-?-", "-?-"}));
  divider.Set("EditToleranz", "1");
  EXPECT_EQ(Range(divider), (RangeTexts{"U1", "4,950495V", "5,050505V", "100,01mV", " (2,00%)"}));
}

// Left edges with 6 pixels per character, from the design lefts: LabelU2min
// stays at 48. The gap between the ends is the difference's width, or the
// dots' (30) with 3 pixels on either side where that is wider.
TEST(LayoutToleranceLabels, PlacesTheLabelsAfterTheirTexts) {
  Divider divider;
  divider.Set("EditToleranz", "20");  // "2V" "3V" "1V" "(40,00%)"
  const int min_right = 48 + 6 * 2;
  const int gap = 30 + 2 * ToleranceAnalysis::kDotsClearance;
  EXPECT_EQ(divider.Left("LabelU2min"), 48);
  EXPECT_EQ(divider.Left("LabelU2Delta"), min_right + (gap - 12) / 2);
  EXPECT_EQ(divider.Left("LabelU2max"), min_right + gap);
  EXPECT_EQ(divider.Left("Label3Punkte"), min_right + ToleranceAnalysis::kDotsClearance);
  EXPECT_EQ(divider.Left("LabelDeltaProzent"), min_right + (gap - 48) / 2);

  // A difference wider than the dots is the gap.
  divider.Set("EditToleranz", "1");
  divider.Set("EditU1", "5,000001");
  EXPECT_EQ(divider.Text("LabelU2Delta"), "50,00001mV");
  const int wide_min_right = 48 + divider.Width("LabelU2min");
  EXPECT_EQ(divider.Left("LabelU2Delta"), wide_min_right);
  EXPECT_EQ(divider.Left("LabelU2max"), wide_min_right + 6 * 10);
  EXPECT_EQ(divider.Left("Label3Punkte"), wide_min_right + (60 - 30) / 2);

  // A long lower end pushes everything else to the right.
  divider.ClickMode(5);
  divider.Set("EditU2", "2,000001");
  const std::string low = divider.Text("LabelU2min");
  EXPECT_EQ(low.size(), 9u) << low;
  EXPECT_GE(divider.Left("LabelU2Delta"), 48 + 6 * static_cast<int>(low.size()));
}

// The ends never touch the dots: at 0 % ("0nV"), without a range ("-?-") and
// at any tolerance in between, the dots keep their clearance from both ends.
TEST(LayoutToleranceLabels, TheDotsNeverTouchTheEnds) {
  for (const char* tolerance : {"0", "0,001", "1", "10", "50", "99", "100", "150"}) {
    for (const int mode : {1, 5}) {
      SCOPED_TRACE(std::string(tolerance) + " % in mode " + std::to_string(mode));
      Divider divider;
      divider.ClickMode(mode);
      divider.Set("EditToleranz", tolerance);
      const int min_right = divider.Left("LabelU2min") + divider.Width("LabelU2min");
      EXPECT_GE(divider.Left("Label3Punkte"), min_right + ToleranceAnalysis::kDotsClearance);
      EXPECT_LE(divider.Left("Label3Punkte") + divider.Width("Label3Punkte") +
                    ToleranceAnalysis::kDotsClearance,
                divider.Left("LabelU2max"));
      EXPECT_GE(divider.Left("LabelU2Delta"), min_right);
      EXPECT_LE(divider.Left("LabelU2Delta") + divider.Width("LabelU2Delta"),
                divider.Left("LabelU2max"));
    }
  }
}

// The halves of odd negative differences are cut toward zero.
TEST(LayoutToleranceLabels, HalvesCutTowardZero) {
  Divider divider(test::kComma, Divider::Start::kNotCreated);
  const formmodel::ControlId dots = divider.Id("Label3Punkte");
  const formmodel::ControlId percent = divider.Id("LabelDeltaProzent");
  divider.Model().SetTextWidth(
      [dots, percent](formmodel::ControlId control, std::string_view text) {
        if (control == dots) return 33;
        if (control == percent) return 44;
        return 10 * static_cast<int>(text.size());
      });
  divider.Create();  // "2,475V" "2,525V" "50mV" "(2,00%)"
  const int gap_left = 48 + 60;
  EXPECT_EQ(divider.Left("LabelU2Delta"), gap_left);
  EXPECT_EQ(divider.Left("LabelU2max"), gap_left + 40);
  EXPECT_EQ(divider.Left("Label3Punkte"), gap_left + 3);       // (40 − 33) / 2 = 3
  EXPECT_EQ(divider.Left("LabelDeltaProzent"), gap_left - 2);  // (40 − 44) / 2 = −2
  divider.Set("EditToleranz", "10");                           // "2,25V" "2,75V" "500mV"
  EXPECT_EQ(divider.Left("LabelU2Delta"), 48 + 50);
  EXPECT_EQ(divider.Left("Label3Punkte"), 48 + 50 + 8);        // (50 − 33) / 2 = 8
  divider.Set("EditToleranz", "0");                            // "2,5V" "2,5V" "0nV"
  const int gap = 33 + 2 * ToleranceAnalysis::kDotsClearance;  // 39, wider than "0nV"
  EXPECT_EQ(divider.Left("LabelU2Delta"), 48 + 40 + (gap - 30) / 2);
  EXPECT_EQ(divider.Left("LabelU2max"), 48 + 40 + gap);
  EXPECT_EQ(divider.Left("LabelDeltaProzent"), 48 + 40 - 2);  // (39 − 44) / 2 = −2, not −3
  // Only left edges move.
  EXPECT_EQ(divider.Top("Label3Punkte"), 52);
  EXPECT_EQ(divider.Top("LabelDeltaProzent"), 90);
}

}  // namespace
}  // namespace divider
