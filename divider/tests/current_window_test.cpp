#include <gtest/gtest.h>

#include <string>

#include "divider/tests/divider_harness.h"

namespace divider {
namespace {

using test::Divider;

std::string Pair(const Divider& divider) {
  return divider.Text("LabelR1") + "/" + divider.Text("LabelR2");
}

TEST(CurrentSteps, StepUpAndDownFromTheStartUpPair) {
  Divider divider;
  divider.ClickMode(2);  // U1 5,0 and the U2 2,5 of mode 1
  EXPECT_EQ(Pair(divider), "22K/22K");
  divider.ClickUp("SpinButtonStrom");
  EXPECT_EQ(Pair(divider), "18K/18K");
  EXPECT_TRUE(divider.State().SearchAscending);
  divider.ClickDown("SpinButtonStrom");
  EXPECT_EQ(Pair(divider), "22K/22K");
  EXPECT_FALSE(divider.State().SearchAscending);
}

// Pairs of the same ratio 2:3: up from 18K/27K takes, of those above the
// present current, the one with the smallest current.
TEST(CurrentSteps, StepUpTakesTheNextLargerCurrent) {
  Divider divider;
  divider.ClickMode(2);  // U1 5,0 and the U2 2,5 of mode 1
  divider.Set("EditU2", "2");
  EXPECT_EQ(Pair(divider), "18K/27K");
  EXPECT_EQ(divider.Text("LabelStrom"), "I=111,1111µA");
  divider.ClickUp("SpinButtonStrom");
  EXPECT_EQ(Pair(divider), "12K/18K");
  EXPECT_EQ(divider.Text("LabelStrom"), "I=166,6667µA");
  EXPECT_EQ(divider.State().SearchCurrentMax, 5);
  EXPECT_GT(divider.State().SearchCurrentMin, 0.1111);
  EXPECT_LT(divider.State().SearchCurrentMin, 0.1113);
}

// From a current above the upper limit, a step down opens the whole window
// and walks it descending: among the pairs of ratio 2:3 the one with the
// largest current wins.
TEST(CurrentSteps, StepDownFromAboveTheLimitWalksTheWholeWindowDescending) {
  Divider divider;
  divider.Set("EditR1", "100R");
  divider.Set("EditR2", "100R");  // 25 mA
  divider.ClickDown("SpinButtonStrom");
  EXPECT_EQ(divider.State().SearchCurrentMax, 5);
  EXPECT_EQ(divider.State().SearchCurrentMin, 0.1);
  EXPECT_FALSE(divider.State().SearchAscending);
  divider.ClickMode(2);
  divider.Set("EditU2", "2");
  EXPECT_EQ(Pair(divider), "1K/1K5");
  EXPECT_EQ(divider.Text("LabelAbweichung"), "Abweichung: 0,00%");
}

// Imin above Imax leaves every pair outside: nothing changes, nothing reports.
TEST(CurrentSteps, CrossedLimitsFindNothing) {
  Divider divider;
  divider.ClickMode(2);  // U1 5,0 and the U2 2,5 of mode 1
  divider.Set("EditStromMin", "10");
  EXPECT_EQ(divider.State().CurrentMinLimit, 10);
  EXPECT_EQ(divider.State().SearchCurrentMin, 10);
  divider.Set("EditU2", "2");
  EXPECT_EQ(Pair(divider), "22K/22K");
  EXPECT_EQ(divider.Text("LabelU2ist"), "2,5V");
  EXPECT_TRUE(divider.Errors().empty());
  divider.Set("EditStromMin", "0,1");
  EXPECT_EQ(Pair(divider), "18K/27K");
}

// A step whose window would be empty keeps the bounds and the walk order and
// recalculates nothing.
TEST(CurrentSteps, EmptyStepChangesNothing) {
  const struct {
    const char* name;
    const char* actions;  // after mode 2 is chosen
    const char* pair;
    bool step_up;
  } cases[] = {
      // 22K/22K carries 0,1136364 mA: within 0,0001 mA of the upper limit.
      {"up at the upper limit", "imax=0,11364", "22K/22K", true},
      {"down at the lower limit", "imin=0,11363", "22K/22K", false},
      // 4K7/4K7 at 1,06383 mA, then a window of the one current 1,23 mA that
      // holds no pair: up would open no window either. Had it walked
      // ascending from there, Imax 5 would give 3K9/3K9 instead of 1K/1K.
      {"up into a window of one current", "U1=10;U2=5;down;imax=1,23;imin=1,23", "4K7/4K7", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Divider divider;
    divider.ClickMode(2);
    test::RunActions(divider, c.actions);
    ASSERT_EQ(Pair(divider), c.pair);
    const DividerState before = divider.State();
    divider.TakeChanged();
    if (c.step_up) {
      divider.ClickUp("SpinButtonStrom");
    } else {
      divider.ClickDown("SpinButtonStrom");
    }
    EXPECT_TRUE(divider.TakeChanged().empty());
    EXPECT_EQ(divider.State().SearchCurrentMin, before.SearchCurrentMin);
    EXPECT_EQ(divider.State().SearchCurrentMax, before.SearchCurrentMax);
    EXPECT_EQ(divider.State().SearchAscending, before.SearchAscending);
  }
}

// The walk order survives an empty step in the other direction.
TEST(CurrentSteps, EmptyStepUpKeepsTheDescendingWalk) {
  Divider divider;
  divider.Set("EditR1", "100R");
  divider.Set("EditR2", "100R");
  divider.ClickDown("SpinButtonStrom");  // whole window, descending
  divider.ClickMode(2);
  divider.Set("EditU2", "2,5");
  EXPECT_EQ(Pair(divider), "560R/560R");  // 4,464286 mA, the largest below 5 mA
  divider.Set("EditStromMax", "4,46435");
  EXPECT_EQ(Pair(divider), "560R/560R");
  const DividerState before = divider.State();
  divider.TakeChanged();
  divider.ClickUp("SpinButtonStrom");
  EXPECT_TRUE(divider.TakeChanged().empty());
  EXPECT_EQ(divider.State(), before);
  EXPECT_FALSE(divider.State().SearchAscending);
  EXPECT_EQ(divider.State().SearchCurrentMax, 4.46435);
}

// A limit that cannot be read ends SetCurrentLimits where it fails: the upper
// limit read before stays in force, nothing is recalculated.
TEST(CurrentSteps, UnreadableLimitKeepsTheStepsDone) {
  Divider divider;
  divider.ClickMode(2);  // U1 5,0 and the U2 2,5 of mode 1
  divider.Set("EditStromMin", "");
  divider.StartLayoutLog("LabelDeltaProzent");
  divider.Set("EditStromMax", "7");
  EXPECT_TRUE(divider.LayoutLog().empty());
  EXPECT_EQ(divider.State().CurrentMaxLimit, 7);
  EXPECT_EQ(divider.State().SearchCurrentMax, 7);
  EXPECT_EQ(divider.State().CurrentMinLimit, 0.1);
  EXPECT_TRUE(divider.Errors().empty());
}

// A current whose mA are beyond the double range cannot be stepped from: the
// step down fails silently, where it would otherwise open the whole window.
TEST(CurrentSteps, FailedStepIsSilent) {
  Divider divider;
  divider.Set("EditR1", "R01");
  divider.Set("EditR2", "R01");
  divider.Set("EditU1", "1e304");             // 5E305 A; the powers overflow too
  ASSERT_GT(divider.State().Current, 1e305);  // a step would overflow
  const std::size_t boxes = divider.Errors().size();
  const DividerState before = divider.State();
  divider.TakeChanged();
  divider.ClickDown("SpinButtonStrom");
  EXPECT_EQ(divider.Errors().size(), boxes);
  EXPECT_TRUE(divider.TakeChanged().empty());
  EXPECT_EQ(divider.State(), before);
  EXPECT_TRUE(divider.State().SearchAscending);
}

}  // namespace
}  // namespace divider
