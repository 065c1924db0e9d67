#include <gtest/gtest.h>

#include <string>

#include "divider/tests/divider_harness.h"

namespace divider {
namespace {

using test::Harness;

std::string Pair(const Harness& divider) {
  return divider.Text(Control::LabelR1) + "/" + divider.Text(Control::LabelR2);
}

TEST(CurrentSteps, StepUpAndDownFromTheStartUpPair) {
  Harness divider = Harness::Started();
  divider.model.ClickRadioButton(2);  // U1 5,0 and the U2 2,5 of mode 1
  EXPECT_EQ(Pair(divider), "22K/22K");
  divider.model.ClickSpinUp(Control::SpinButtonStrom);
  EXPECT_EQ(Pair(divider), "18K/18K");
  EXPECT_TRUE(divider.solver.State().SearchAscending);
  divider.model.ClickSpinDown(Control::SpinButtonStrom);
  EXPECT_EQ(Pair(divider), "22K/22K");
  EXPECT_FALSE(divider.solver.State().SearchAscending);
}

// Pairs of the same ratio 2:3: up from 18K/27K takes, of those above the
// present current, the one with the smallest current.
TEST(CurrentSteps, StepUpTakesTheNextLargerCurrent) {
  Harness divider = Harness::Started();
  divider.model.ClickRadioButton(2);  // U1 5,0 and the U2 2,5 of mode 1
  divider.Set(Control::EditU2, "2");
  EXPECT_EQ(Pair(divider), "18K/27K");
  EXPECT_EQ(divider.Text(Control::LabelStrom), "I=111,1111µA");
  divider.model.ClickSpinUp(Control::SpinButtonStrom);
  EXPECT_EQ(Pair(divider), "12K/18K");
  EXPECT_EQ(divider.Text(Control::LabelStrom), "I=166,6667µA");
  EXPECT_EQ(divider.solver.State().SearchCurrentMax, 5);
  EXPECT_GT(divider.solver.State().SearchCurrentMin, 0.1111);
  EXPECT_LT(divider.solver.State().SearchCurrentMin, 0.1113);
}

// From a current above the upper limit, a step down opens the whole window
// and walks it descending: among the pairs of ratio 2:3 the one with the
// largest current wins.
TEST(CurrentSteps, StepDownFromAboveTheLimitWalksTheWholeWindowDescending) {
  Harness divider = Harness::Started();
  divider.Set(Control::EditR1, "100R");
  divider.Set(Control::EditR2, "100R");  // 25 mA
  divider.model.ClickSpinDown(Control::SpinButtonStrom);
  EXPECT_EQ(divider.solver.State().SearchCurrentMax, 5);
  EXPECT_EQ(divider.solver.State().SearchCurrentMin, 0.1);
  EXPECT_FALSE(divider.solver.State().SearchAscending);
  divider.model.ClickRadioButton(2);
  divider.Set(Control::EditU2, "2");
  EXPECT_EQ(Pair(divider), "1K/1K5");
  EXPECT_EQ(divider.Text(Control::LabelAbweichung), "Abweichung: 0,00%");
}

// Imin above Imax leaves every pair outside: nothing changes, nothing reports.
TEST(CurrentSteps, CrossedLimitsFindNothing) {
  Harness divider = Harness::Started();
  divider.model.ClickRadioButton(2);  // U1 5,0 and the U2 2,5 of mode 1
  divider.Set(Control::EditStromMin, "10");
  EXPECT_EQ(divider.solver.State().CurrentMinLimit, 10);
  EXPECT_EQ(divider.solver.State().SearchCurrentMin, 10);
  divider.Set(Control::EditU2, "2");
  EXPECT_EQ(Pair(divider), "22K/22K");
  EXPECT_EQ(divider.Text(Control::LabelU2ist), "2,5V");
  EXPECT_TRUE(divider.model.ErrorBoxTexts().empty());
  divider.Set(Control::EditStromMin, "0,1");
  EXPECT_EQ(Pair(divider), "18K/27K");
}

// A step whose window would be empty keeps the bounds and the walk order and
// recalculates nothing.
TEST(CurrentSteps, EmptyStepChangesNothing) {
  const struct {
    const char* name;
    const char* limit_edit_text;
    Control limit_edit;
    bool step_up;
  } cases[] = {
      // 22K/22K carries 0,1136364 mA: within 0,0001 mA of the upper limit.
      {"up at the upper limit", "0,11364", Control::EditStromMax, true},
      {"down at the lower limit", "0,11363", Control::EditStromMin, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Harness divider = Harness::Started();
    divider.model.ClickRadioButton(2);
    divider.Set(c.limit_edit, c.limit_edit_text);
    ASSERT_EQ(Pair(divider), "22K/22K");
    const DividerState before = divider.solver.State();
    const int runs = divider.model.Recalculations();
    if (c.step_up) {
      divider.model.ClickSpinUp(Control::SpinButtonStrom);
    } else {
      divider.model.ClickSpinDown(Control::SpinButtonStrom);
    }
    EXPECT_EQ(divider.model.Recalculations(), runs);
    EXPECT_EQ(divider.solver.State().SearchCurrentMin, before.SearchCurrentMin);
    EXPECT_EQ(divider.solver.State().SearchCurrentMax, before.SearchCurrentMax);
    EXPECT_EQ(divider.solver.State().SearchAscending, before.SearchAscending);
  }
}

// The walk order survives an empty step in the other direction.
TEST(CurrentSteps, EmptyStepUpKeepsTheDescendingWalk) {
  Harness divider = Harness::Started();
  divider.Set(Control::EditR1, "100R");
  divider.Set(Control::EditR2, "100R");
  divider.model.ClickSpinDown(Control::SpinButtonStrom);  // whole window, descending
  divider.model.ClickRadioButton(2);
  divider.Set(Control::EditU2, "2,5");
  EXPECT_EQ(Pair(divider), "560R/560R");  // 4,464286 mA, the largest below 5 mA
  divider.Set(Control::EditStromMax, "4,46435");
  EXPECT_EQ(Pair(divider), "560R/560R");
  const int runs = divider.model.Recalculations();
  divider.model.ClickSpinUp(Control::SpinButtonStrom);
  EXPECT_EQ(divider.model.Recalculations(), runs);
  EXPECT_FALSE(divider.solver.State().SearchAscending);
  EXPECT_EQ(divider.solver.State().SearchCurrentMax, 4.46435);
}

// A limit that cannot be read ends SetCurrentLimits where it fails: the upper
// limit read before stays in force, nothing is recalculated.
TEST(CurrentSteps, UnreadableLimitKeepsTheStepsDone) {
  Harness divider = Harness::Started();
  divider.model.ClickRadioButton(2);  // U1 5,0 and the U2 2,5 of mode 1
  divider.Set(Control::EditStromMin, "");
  const int runs = divider.model.Recalculations();
  divider.Set(Control::EditStromMax, "7");
  EXPECT_EQ(divider.model.Recalculations(), runs);
  EXPECT_EQ(divider.solver.State().CurrentMaxLimit, 7);
  EXPECT_EQ(divider.solver.State().SearchCurrentMax, 7);
  EXPECT_EQ(divider.solver.State().CurrentMinLimit, 0.1);
  EXPECT_TRUE(divider.model.ErrorBoxTexts().empty());
}

// A current whose mA are beyond the double range cannot be stepped from: the
// step down fails silently, where it would otherwise open the whole window.
TEST(CurrentSteps, FailedStepIsSilent) {
  Harness divider = Harness::Started();
  divider.Set(Control::EditR1, "R01");
  divider.Set(Control::EditR2, "R01");
  divider.Set(Control::EditU1, "1e304");  // 5E305 A; the powers overflow too
  ASSERT_GT(divider.solver.State().Current, 1e305);  // a step would overflow
  const std::size_t boxes = divider.model.ErrorBoxTexts().size();
  const int runs = divider.model.Recalculations();
  divider.model.ClickSpinDown(Control::SpinButtonStrom);
  EXPECT_EQ(divider.model.ErrorBoxTexts().size(), boxes);
  EXPECT_EQ(divider.model.Recalculations(), runs);
  EXPECT_TRUE(divider.solver.State().SearchAscending);
}

}  // namespace
}  // namespace divider
