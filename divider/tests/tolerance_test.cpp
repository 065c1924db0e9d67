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
  formmodel::FormModel model(DoruvovovavorarDesign(), test::kComma);
  ToleranceAnalysis analysis(model, test::kComma);
  const auto text = [&](std::string_view name) { return model.Text(model.Id(name)); };
  const auto range = [&] {
    return RangeTexts{text("LabelUtoleranz"), text("LabelU2min"), text("LabelU2max"),
                      text("LabelU2Delta"), text("LabelDeltaProzent")};
  };
  analysis.ToleranceRangeU2(0.01, 5, 2.5, 1500, 1500);
  EXPECT_EQ(range(), (RangeTexts{"U2", "2,475V", "2,525V", "50mV", "(2,00%)"}));
  EXPECT_EQ(model.Left(model.Id("LabelU2Delta")), 48 + 6 * 6);
  analysis.ToleranceRangeU1(0.01, 4, 2, 1500, 1500);
  EXPECT_EQ(range(), (RangeTexts{"U1", "3,960396V", "4,040404V", "80,008mV", " (2,00%)"}));
  // 100 %: R1 low is 0; nothing is written.
  EXPECT_THROW(analysis.ToleranceRangeU1(1, 4, 2, 1500, 1500), notation::ZeroDivideError);
  EXPECT_EQ(range(), (RangeTexts{"U1", "3,960396V", "4,040404V", "80,008mV", " (2,00%)"}));
  // A nominal value of 0: the ends and the difference are written, then the
  // percentage fails.
  EXPECT_THROW(analysis.ToleranceRangeU2(0.01, 0, 0, 1500, 1500), notation::MathError);
  EXPECT_EQ(range(), (RangeTexts{"U2", "0nV", "0nV", "0nV", " (2,00%)"}));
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
      // 100 %: the range runs from 0 to U1.
      {"100", {"U2", "0nV", "5V", "5V", "(200,00%)"}},
      // Beyond 100 % the formulas run on with negative resistances.
      {"150", {"U2", "-1,25E9nV", "6,25V", "7,5V", "(300,00%)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Divider divider;
    divider.Set("EditToleranz", c.text);
    EXPECT_EQ(Range(divider), c.range);
  }
}

// An unreadable tolerance changes nothing: the 5 % range stays.
TEST(ToleranceRange, ClearedToleranceKeepsTheRange) {
  Divider divider;
  divider.Set("EditToleranz", "5");
  EXPECT_EQ(divider.State().Tolerance, 0.05);
  const int runs = divider.Recalculations();
  divider.Set("EditToleranz", "");
  EXPECT_EQ(divider.Recalculations(), runs);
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

// Failures propagate to the mode: labels written before keep their texts,
// the later ones and the layout stay as they were.
TEST(ToleranceRange, FailureStopsTheRangeWhereItHappens) {
  Divider divider;
  const int delta_left = divider.Left("LabelU2Delta");

  // Nominal output 0: the percentage divides 0 by 0.
  divider.Set("EditU1", "0");
  EXPECT_EQ(Range(divider), (RangeTexts{"U2", "0nV", "0nV", "0nV", "(2,00%)"}));
  EXPECT_EQ(divider.Text("LabelU2ist"), "-?-");
  EXPECT_EQ(divider.Left("LabelU2Delta"), delta_left);

  // Mode 5 at 100 %: R1 low is 0, so the range fails before its first label.
  divider.Set("EditU1", "5");
  divider.ClickMode(5);
  const RangeTexts before = Range(divider);
  EXPECT_EQ(before.quantity, "U1");
  divider.Set("EditToleranz", "100");
  EXPECT_EQ(Range(divider), before);
  EXPECT_EQ(divider.Text("LabelU1ist"), "-?-");
  EXPECT_EQ(divider.Text("LabelStrom"), "I=-?-");
}

// Left edges with 6 pixels per character, from the design lefts: LabelU2min
// stays at 48.
TEST(LayoutToleranceLabels, PlacesTheLabelsAfterTheirTexts) {
  Divider divider;
  divider.Set("EditToleranz", "2");  // "2,45V" "2,55V" "100mV" "(4,00%)"
  const int min_right = 48 + 6 * 5;
  EXPECT_EQ(divider.Left("LabelU2min"), 48);
  EXPECT_EQ(divider.Left("LabelU2Delta"), min_right);
  EXPECT_EQ(divider.Left("LabelU2max"), min_right + 6 * 5);
  EXPECT_EQ(divider.Left("Label3Punkte"), min_right + (30 - 30) / 2);
  EXPECT_EQ(divider.Left("LabelDeltaProzent"), min_right + (30 - 42) / 2);

  // A long lower end pushes everything else to the right.
  divider.ClickMode(5);
  divider.Set("EditU2", "2,000001");
  const std::string low = divider.Text("LabelU2min");
  EXPECT_EQ(low.size(), 9u) << low;
  EXPECT_EQ(divider.Left("LabelU2Delta"), 48 + 6 * static_cast<int>(low.size()));
}

// The halves of odd negative differences are cut toward zero.
TEST(LayoutToleranceLabels, HalvesCutTowardZero) {
  Divider divider(test::kComma, Divider::Start::kNotCreated);
  const formmodel::ControlId dots = divider.Id("Label3Punkte");
  const formmodel::ControlId percent = divider.Id("LabelDeltaProzent");
  divider.Model().SetTextWidth(
      [dots, percent](formmodel::ControlId control, std::string_view text) {
        if (control == dots) return 33;
        if (control == percent) return 35;
        return 10 * static_cast<int>(text.size());
      });
  divider.Create();  // "2,475V" "2,525V" "50mV" "(2,00%)"
  const int delta_left = 48 + 60;
  EXPECT_EQ(divider.Left("LabelU2Delta"), delta_left);
  EXPECT_EQ(divider.Left("LabelU2max"), delta_left + 40);
  EXPECT_EQ(divider.Left("Label3Punkte"), delta_left + 3);       // (40 − 33) / 2 = 3
  EXPECT_EQ(divider.Left("LabelDeltaProzent"), delta_left + 2);  // (40 − 35) / 2 = 2
  divider.Set("EditToleranz", "10");                             // "2,25V" "2,75V" "500mV"
  EXPECT_EQ(divider.Left("LabelU2Delta"), 48 + 50);
  EXPECT_EQ(divider.Left("Label3Punkte"), 48 + 50 + 8);       // (50 − 33) / 2 = 8
  divider.Set("EditToleranz", "0");                           // "2,5V" "2,5V" "0nV"
  EXPECT_EQ(divider.Left("Label3Punkte"), 48 + 40 - 1);       // (30 − 33) / 2 = −1, not −2
  EXPECT_EQ(divider.Left("LabelDeltaProzent"), 48 + 40 - 2);  // (30 − 35) / 2 = −2
  // Only left edges move.
  EXPECT_EQ(divider.Top("Label3Punkte"), 52);
  EXPECT_EQ(divider.Top("LabelDeltaProzent"), 90);
}

}  // namespace
}  // namespace divider
