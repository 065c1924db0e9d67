#include "divider/divider_solver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "divider/tests/divider_harness.h"
#include "notation/errors.h"

namespace divider {
namespace {

using test::Divider;

// The texts of the inputs; nullptr leaves the edit as it is.
struct Inputs {
  const char* u1 = nullptr;
  const char* u2 = nullptr;
  const char* r1 = nullptr;
  const char* r2 = nullptr;
};

void Type(Divider& divider, const Inputs& inputs) {
  const std::pair<const char*, const char*> fields[] = {
      {"EditU1", inputs.u1}, {"EditU2", inputs.u2}, {"EditR1", inputs.r1}, {"EditR2", inputs.r2}};
  for (const auto& [edit, text] : fields) {
    if (text != nullptr) divider.Set(edit, text);
  }
}

std::string Describe(int mode, const Inputs& inputs) {
  std::string text = "mode " + std::to_string(mode);
  const std::pair<const char*, const char*> fields[] = {
      {"U1", inputs.u1}, {"U2", inputs.u2}, {"R1", inputs.r1}, {"R2", inputs.r2}};
  for (const auto& [name, value] : fields) {
    if (value != nullptr) text += std::string(", ") + name + " '" + value + "'";
  }
  return text;
}

TEST(DividerSolver, StartsInModeOneWithTheDesignTexts) {
  const Divider divider;
  EXPECT_EQ(divider.Text("EditU2"), "2,5");
  EXPECT_EQ(divider.Text("LabelU2ist"), "2,5V");
  EXPECT_EQ(divider.Text("LabelStrom"), "I=1,666667mA");
  EXPECT_EQ(divider.Text("LabelR1Watt"), "4,167mW");
  EXPECT_EQ(divider.Text("LabelR2Watt"), "4,167mW");
  EXPECT_EQ(divider.Text("EditStromMax"), "5");
  EXPECT_EQ(divider.Text("EditStromMin"), "0,1");

  const DividerState& state = divider.State();
  EXPECT_EQ(state.CurrentMaxLimit, 5);
  EXPECT_EQ(state.CurrentMinLimit, 0.1);
  EXPECT_EQ(state.SearchCurrentMax, 5);
  EXPECT_EQ(state.SearchCurrentMin, 0.1);
  EXPECT_TRUE(state.SearchAscending);
  EXPECT_EQ(state.Tolerance, 0.01);
  EXPECT_EQ(divider.Solver().StandardValues().count, 120);
  EXPECT_EQ(divider.List().size(), 120u);
  EXPECT_EQ(divider.ListIndex(), 48);

  EXPECT_EQ(divider.Top("LabelU2ist"), 240);
  for (const char* hidden : {"PanelCurrentRange", "SpinButtonStrom", "LabelU2V", "LabelAbweichung",
                             "LabelR1", "LabelR2", "LabelU1ist", "EditU2"}) {
    EXPECT_FALSE(divider.Visible(hidden)) << hidden;
  }
  for (const char* shown :
       {"EditU1", "EditR1", "EditR2", "LabelU2ist", "SpinButtonR1", "SpinButtonR2"}) {
    EXPECT_TRUE(divider.Visible(shown)) << shown;
  }
}

TEST(DividerSolver, ModeTwoAfterStartShowsTheCurrentRangeAndThePair) {
  Divider divider;
  divider.ClickMode(2);
  EXPECT_EQ(divider.Text("LabelR1"), "22K");
  EXPECT_EQ(divider.Text("LabelR2"), "22K");
  EXPECT_EQ(divider.Text("EditR1"), "22K");
  EXPECT_EQ(divider.Text("EditR2"), "22K");
  EXPECT_EQ(divider.Text("LabelStrom"), "I=113,6364µA");
  EXPECT_EQ(divider.Text("LabelAbweichung"), "Abweichung: 0,00%");
  EXPECT_EQ(divider.Top("LabelU2ist"), 264);
  for (const char* shown : {"PanelCurrentRange", "SpinButtonStrom", "LabelR1", "LabelR2",
                            "LabelU2ist", "LabelAbweichung", "EditU2"}) {
    EXPECT_TRUE(divider.Visible(shown)) << shown;
  }
  EXPECT_FALSE(divider.Visible("EditR1"));
  EXPECT_FALSE(divider.Visible("SpinButtonR1"));
}

// A locale with the full stop: the design texts carry it, so the first
// calculation reads them.
TEST(DividerSolver, StartsWithTheLocalesSeparator) {
  const Divider divider(notation::DecimalSeparator(U'.'));
  EXPECT_EQ(divider.Text("EditU1"), "5.0");
  EXPECT_EQ(divider.Text("EditStromMin"), "0.1");
  EXPECT_EQ(divider.Text("LabelU2ist"), "2.5V");
  EXPECT_EQ(divider.Text("LabelStrom"), "I=1.666667mA");
  EXPECT_TRUE(divider.Errors().empty());
}

// A limit text that differs from the one FormCreate writes runs
// SetCurrentLimits at once, still with tolerance 0; the final recalculation
// then uses 1 %.
TEST(DividerSolver, FormCreateWritingAChangedLimitRecalculatesEarly) {
  Divider divider(test::kComma, Divider::Start::kNotCreated);
  divider.Set("EditStromMax", "7");
  divider.StartLayoutLog("LabelDeltaProzent");
  divider.Create();
  // The range laid out by the early run, then by the final one.
  EXPECT_EQ(divider.LayoutLog(), (std::vector<std::string>{"(0,00%)", "(2,00%)"}));
  EXPECT_EQ(divider.State().CurrentMaxLimit, 5);
  EXPECT_EQ(divider.Text("EditStromMax"), "5");
  EXPECT_TRUE(divider.Errors().empty());
}

struct ModeCase {
  int mode;
  Inputs inputs;
  // Expected texts; nullptr: not checked.
  const char* edit_r1;
  const char* edit_r2;
  const char* label_u2ist;
  const char* label_abweichung;
  const char* label_strom;
};

// The worked values of the five modes with E12 and the start-up window.
TEST(DividerSolver, SolvesEachMode) {
  const ModeCase cases[] = {
      {1, {"5,0", nullptr, "1K5", "1K5"}, "1K5", "1K5", "2,5V", nullptr, "I=1,666667mA"},
      {2, {"5", "2,5"}, "22K", "22K", "2,5V", "Abweichung: 0,00%", "I=113,6364µA"},
      {2, {"5", "2"}, "18K", "27K", "2V", "Abweichung: 0,00%", "I=111,1111µA"},
      // Ideal 2250 Ω.
      {3, {"5", "2", "1K5"}, "1K5", "2K2", "2,027027V", "Abweichung: 1,35%", "I=1,351351mA"},
      // Ideal 1100 Ω lies half-way between 1K and 1K2: the larger is taken.
      {3, {"2", "1", "1K1"}, "1K1", "1K2", "956,5217mV", "Abweichung: -4,35%", nullptr},
      // U2 > U1: a negative ideal value takes the smallest entry.
      {3, {"5", "7", "1K"}, "1K", "0R01", nullptr, nullptr, nullptr},
      // Ideal 10 GΩ, far above the table: 82M, and a deviation of five
      // integer digits, which keeps two decimals of its seven.
      {3, {"10", "0,000001", "1K"}, "1K", "82M", nullptr, "Abweichung: 12094,97%", nullptr},
      // Ideal 1000 Ω exactly.
      {4, {"5", "2", nullptr, "1K5"}, "1K", "1K5", "2V", "Abweichung: 0,00%", "I=2mA"},
      {5, {nullptr, "2", "1K5", "1K5"}, "1K5", "1K5", nullptr, nullptr, "I=1,333333mA"},
  };
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(Describe(c.mode, c.inputs));
    Divider divider;
    divider.ClickMode(c.mode);
    Type(divider, c.inputs);
    const std::pair<const char*, const char*> expected[] = {{"EditR1", c.edit_r1},
                                                            {"EditR2", c.edit_r2},
                                                            {"LabelU2ist", c.label_u2ist},
                                                            {"LabelAbweichung", c.label_abweichung},
                                                            {"LabelStrom", c.label_strom}};
    for (const auto& [control, text] : expected) {
      if (text != nullptr) {
        EXPECT_EQ(divider.Text(control), text) << control;
      }
    }
  }
}

TEST(DividerSolver, ModesThreeAndFourShowTheChosenValueInTheirLabel) {
  Divider divider;
  divider.ClickMode(3);
  Type(divider, {"5", "2", "1K5"});
  EXPECT_EQ(divider.Text("LabelR2"), "2K2");
  EXPECT_EQ(divider.State().R2, 2200);

  divider.ClickMode(4);
  Type(divider, {"5", "2", nullptr, "1K5"});
  EXPECT_EQ(divider.Text("LabelR1"), "1K");
  EXPECT_EQ(divider.State().R1, 1000);
}

TEST(DividerSolver, ModeFiveComputesTheInputVoltage) {
  Divider divider;
  divider.ClickMode(5);
  Type(divider, {nullptr, "2", "1K5", "1K5"});
  EXPECT_EQ(divider.Text("EditU1"), "4");
  EXPECT_EQ(divider.Text("LabelU1ist"), "4V");
  EXPECT_EQ(divider.State().U1, 4);
  EXPECT_FALSE(divider.Visible("LabelU2ist"));
  EXPECT_TRUE(divider.Visible("LabelU1ist"));
}

// A result written into an edit is what the next mode reads.
TEST(DividerSolver, ResultsCarryOverToTheNextMode) {
  Divider divider;
  divider.ClickMode(3);
  Type(divider, {"5", "2", "1K5"});
  divider.ClickMode(1);
  EXPECT_EQ(divider.Text("EditR2"), "2K2");
  EXPECT_EQ(divider.Text("LabelU2ist"), "2,027027V");
}

struct FailureCase {
  int mode;
  Inputs inputs;
};

// Every failure shows the marks of its mode and nothing else escapes.
TEST(DividerSolver, FailedModesShowTheirMarks) {
  const FailureCase cases[] = {
      {1, {"", nullptr, "1K5", "1K5"}},  // empty text
      {1, {"5", nullptr, "1K5K", "1K5"}},
      {1, {"5", nullptr, "0", "0"}},        // 0/0
      {1, {"0", nullptr, "1K5", "1K5"}},    // the tolerance percentage divides 0 by 0
      {1, {"1e400", nullptr, "1K", "1K"}},  // beyond the double range
      {2, {"5", "0"}},                      // the deviation divides by U2 = 0
      {2, {"5", "abc"}},
      {3, {"5", "0", "1K"}},
      {3, {"5", "2", "x"}},
      {4, {"5", "5", nullptr, "1K"}},  // U1 = U2
      {4, {"5", "0", nullptr, "1K"}},  // the deviation divides by U2 = 0
      {4, {"5", "2", nullptr, "1K5K"}},
      {5, {nullptr, "2", "0", "1K"}},  // R1 = 0
      {5, {nullptr, "2", "0", "0"}},
      {5, {nullptr, "2,5,", "1K", "1K"}},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(Describe(c.mode, c.inputs));
    Divider divider;
    divider.ClickMode(c.mode);
    Type(divider, c.inputs);
    EXPECT_EQ(divider.Text("LabelStrom"), "I=-?-");
    switch (c.mode) {
      case 1:
        EXPECT_EQ(divider.Text("LabelU2ist"), "-?-");
        break;
      case 5:
        EXPECT_EQ(divider.Text("LabelU1ist"), "-?-");
        break;
      default:
        for (const char* label : {"LabelU2ist", "LabelAbweichung", "LabelR1", "LabelR2"}) {
          EXPECT_EQ(divider.Text(label), "-?-") << label;
        }
    }
    // No powers from what a failed mode left behind.
    EXPECT_EQ(divider.Text("LabelR1Watt"), "-?-");
    EXPECT_EQ(divider.Text("LabelR2Watt"), "-?-");
    EXPECT_TRUE(divider.Errors().empty());
  }
}

// Mode 1 with U1 = 0 gets as far as the tolerance percentage: the U2 edit
// keeps its new text; the range, which belongs to the results, shows none.
TEST(DividerSolver, FailureKeepsWhatWasWrittenBefore) {
  Divider divider;
  divider.Set("EditU1", "0");
  EXPECT_EQ(divider.Text("EditU2"), "0");
  EXPECT_EQ(divider.Text("LabelU2ist"), "-?-");
  EXPECT_EQ(divider.Text("LabelStrom"), "I=-?-");
  for (const char* label : {"LabelU2min", "LabelU2max", "LabelU2Delta", "LabelDeltaProzent"}) {
    EXPECT_EQ(divider.Text(label), "-?-") << label;
  }
  EXPECT_EQ(divider.Text("LabelUtoleranz"), "U2");
  EXPECT_EQ(divider.State().U2, 0);
  EXPECT_EQ(divider.State().Current, 0);
  EXPECT_EQ(divider.Text("LabelR1Watt"), "-?-");
}

// The labels one run writes, in order: results, tolerance range, marks (with
// no range), powers. Each label shows another text first, so that every
// write shows as a change; the window learns of each at its first.
TEST(DividerSolver, WritesInTheOrderOfTheSteps) {
  const struct {
    int mode;
    Inputs inputs;
    std::vector<std::string> labels;
  } cases[] = {
      {2,
       {"5", "2"},
       {"LabelR1", "LabelR2", "LabelStrom", "LabelU2ist", "LabelAbweichung", "LabelUtoleranz",
        "LabelU2min", "LabelU2max", "LabelU2Delta", "LabelDeltaProzent", "LabelR1Watt",
        "LabelR2Watt"}},
      {3,
       {"5", "2", "1K5"},
       {"LabelR2", "LabelStrom", "LabelU2ist", "LabelAbweichung", "LabelUtoleranz", "LabelU2min",
        "LabelU2max", "LabelU2Delta", "LabelDeltaProzent", "LabelR1Watt", "LabelR2Watt"}},
      // The range written as far as the percentage, then the marks.
      {1,
       {"0", nullptr, "1K5", "1K5"},
       {"LabelU2ist -?-", "LabelStrom I=-?-", "LabelUtoleranz", "LabelU2min -?-", "LabelU2max -?-",
        "LabelU2Delta -?-", "LabelDeltaProzent -?-", "LabelR1Watt -?-", "LabelR2Watt -?-"}},
      {4,
       {"5", "5", nullptr, "1K"},
       {"LabelU2ist", "LabelAbweichung", "LabelR1", "LabelR2", "LabelStrom", "LabelU2min",
        "LabelU2max", "LabelU2Delta", "LabelDeltaProzent", "LabelR1Watt", "LabelR2Watt"}},
      {5,
       {nullptr, "2", "1K5", "1K5"},
       {"LabelU1ist", "LabelStrom", "LabelUtoleranz", "LabelU2min", "LabelU2max", "LabelU2Delta",
        "LabelDeltaProzent", "LabelR1Watt", "LabelR2Watt"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Describe(c.mode, c.inputs));
    Divider divider;
    divider.ClickMode(c.mode);
    Type(divider, c.inputs);
    for (formmodel::ControlId control = 0; control < divider.Model().Count(); ++control) {
      if (divider.Model().DesignOf(control).kind == formmodel::Kind::kLabel) {
        divider.Model().SetText(control, "");
      }
    }
    divider.TakeChanged();
    divider.ClickMode(c.mode);
    // The labels whose text changed, by name, and with the text where the
    // case gives one.
    std::vector<std::string> labels;
    for (const std::string& change : divider.TakeChanged()) {
      const std::size_t blank = change.find(' ');
      if (!change.starts_with("Label") || blank == std::string::npos) continue;
      labels.push_back(change.substr(0, blank));
      const std::size_t at = labels.size() - 1;
      if (at < c.labels.size() && c.labels[at].find(' ') != std::string::npos) labels[at] = change;
    }
    EXPECT_EQ(labels, c.labels);
  }
}

// A failed mode leaves the state as far as it got: after an unreadable R2
// and a new R1, the state holds the new R1, the previous R2 and the previous
// current, a circuit that is not on screen. The powers show the failure mark
// instead, until a mode solves again.
TEST(DividerSolver, PowersOfAFailedModeShowTheFailureMark) {
  Divider divider;                // R1 = R2 = 1K5, 1/600 A
  divider.Set("EditR2", "1K5K");  // fails: the previous run's R2 and current stay
  divider.Set("EditR1", "6K");    // R1 is stored before R2 fails again
  EXPECT_EQ(divider.Text("LabelU2ist"), "-?-");
  EXPECT_EQ(divider.State().R1, 6000);
  EXPECT_EQ(divider.State().R2, 1500);
  EXPECT_EQ(divider.Text("LabelR1Watt"), "-?-");
  EXPECT_EQ(divider.Text("LabelR2Watt"), "-?-");
  divider.Set("EditR2", "1K5");  // 5 V through 7,5 kΩ
  EXPECT_EQ(divider.Text("LabelStrom"), "I=666,6667µA");
  EXPECT_EQ(divider.Text("LabelR1Watt"), "2,667mW");
  EXPECT_EQ(divider.Text("LabelR2Watt"), "666,7µW");
}

// Mode 2 without a pair in its window writes nothing, but the powers are
// written again from the state.
TEST(DividerSolver, PairSearchWithoutPairKeepsTheResults) {
  Divider divider;
  divider.ClickMode(2);
  divider.Set("EditStromMin", "10");  // above the upper limit 5: an empty window
  divider.Model().SetText(divider.Id("LabelR1Watt"), "");
  divider.TakeChanged();
  divider.Set("EditU2", "2");
  EXPECT_EQ(divider.Text("LabelR1"), "22K");
  EXPECT_EQ(divider.Text("EditR2"), "22K");
  EXPECT_EQ(divider.Text("LabelU2ist"), "2,5V");
  EXPECT_EQ(divider.State().U2, 2);
  // Only the power written again shows, from the state as it was.
  EXPECT_EQ(divider.TakeChanged(), (std::vector<std::string>{"EditU2 2", "LabelR1Watt 284,1µW"}));
}

// Powers beyond the double range after a solved mode leave Recalculate and
// end in one error box. A run nested in a write fails that write's mode like
// any failure: marks, no powers, no box.
TEST(DividerSolver, PowerOverflowReachesTheErrorBoxOnlyAfterASolvedMode) {
  Divider divider;
  divider.Set("EditR1", "R01");
  divider.Set("EditR2", "R01");
  ASSERT_TRUE(divider.Errors().empty());
  // 5E301 A through 10 mΩ. The run raised by the new U2 text solves and its
  // powers overflow; the run that wrote the text fails with it.
  divider.Set("EditU1", "1e300");
  EXPECT_EQ(divider.Text("EditU2"), "5E299");
  EXPECT_EQ(divider.Text("LabelU2ist"), "-?-");
  EXPECT_EQ(divider.Text("LabelStrom"), "I=-?-");
  EXPECT_EQ(divider.Text("LabelR1Watt"), "-?-");
  EXPECT_TRUE(divider.Errors().empty());
  // Now the U2 text stands: the mode solves, and its powers overflow.
  divider.ClickMode(1);
  EXPECT_EQ(divider.Text("LabelU2ist"), "5E296KV");
  EXPECT_EQ(divider.Text("LabelR1Watt"), "-?-");  // as the failure left it
  EXPECT_EQ(divider.Errors(), (std::vector<std::string>{"Gleitkommaüberlauf."}));
}

// An absurd U1 no longer traps the user in error boxes: once the input fails,
// the stale current of the absurd one computes nothing.
TEST(DividerSolver, ClearingAnAbsurdU1RaisesNoBox) {
  Divider divider;
  divider.Set("EditU1", "1e157");  // 3,3E153 A through 3 kΩ
  divider.ClickMode(1);            // solved, with powers beyond the double range
  ASSERT_EQ(divider.Errors().size(), 1u);
  for (const char* text : {"", "5", ""}) {
    divider.Set("EditU1", text);
  }
  EXPECT_EQ(divider.Errors().size(), 1u);
  EXPECT_EQ(divider.Text("LabelU2ist"), "-?-");
  EXPECT_EQ(divider.Text("LabelR1Watt"), "-?-");
  EXPECT_EQ(divider.Text("LabelR2Watt"), "-?-");
  divider.Set("EditU1", "5");
  EXPECT_EQ(divider.Text("LabelR1Watt"), "4,167mW");
  EXPECT_EQ(divider.Errors().size(), 1u);
}

// Writing a different text into an edit runs a nested recalculation; the same
// text raises nothing, and labels never do.
TEST(DividerSolver, NestedRecalculations) {
  Divider divider;
  divider.ClickMode(2);  // 22K / 22K
  // Every run that solves lays out its range: the log counts the runs.
  divider.StartLayoutLog("LabelDeltaProzent");
  auto runs = [&divider, counted = std::size_t{0}]() mutable {
    const std::size_t now = divider.LayoutLog().size();
    return static_cast<int>(now - std::exchange(counted, now));
  };

  // New U2: the outer run writes R1 (nested run 1), which writes R2 (nested run 2).
  divider.Set("EditU2", "2");
  EXPECT_EQ(runs(), 3);
  EXPECT_EQ(divider.Text("LabelR1"), "18K");
  EXPECT_EQ(divider.Text("LabelR2"), "27K");

  // The nested runs search with the inputs of the outer one, which mode 2
  // remembers.
  divider.Set("EditU2", "2,5");
  EXPECT_EQ(runs(), 3);
  ASSERT_TRUE(divider.Solver().CurrentMemory().last_search);
  EXPECT_EQ(divider.Solver().CurrentMemory().last_search->inputs.u2, 2.5);
  EXPECT_EQ(divider.Text("LabelR1"), "22K");
  divider.Set("EditU2", "2");
  EXPECT_EQ(runs(), 3);
  EXPECT_EQ(divider.Text("LabelR1"), "18K");

  // Same text: no event, nothing changes.
  divider.TakeChanged();
  divider.Set("EditU2", "2");
  EXPECT_EQ(runs(), 0);
  EXPECT_TRUE(divider.TakeChanged().empty());

  // A recalculation whose results are on display already runs once.
  divider.ClickMode(2);
  EXPECT_EQ(runs(), 1);

  // Mode 1: a new R1 changes the hidden U2 edit, which recalculates once more.
  divider.ClickMode(1);
  runs();
  divider.Set("EditR1", "27K");
  EXPECT_EQ(runs(), 2);
  EXPECT_EQ(divider.Text("EditU2"), "2,5");
}

// Mode 2 reuses its last search only for the very same inputs: a change of
// any one of them searches again, and so does the return to the inputs of a
// search that was followed by one that threw.
TEST(DividerSolver, PairSearchRunsAgainForAnyChangedInput) {
  // After mode 2 found 22K/22K: actions that change one input, and the pair
  // the last of them finds, R1 and R2 in ohms.
  const struct {
    const char* actions;
    double r1;
    double r2;
  } cases[] = {
      {"U1=6", 3300, 4700},
      {"U2=2", 18e3, 27e3},
      {"imax=0,11", 27e3, 22e3},
      {"imin=0,12", 18e3, 18e3},
      // The same window, walked descending now.
      {"mode=1;R1=100R;R2=100R;down;mode=2", 560, 560},
      // The table.
      {"series=2", 24e3, 24e3},
      // 1e305 V overflows the search; 5 V is the first search's U1 again.
      {"U1=1e305;U1=5", 22e3, 22e3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.actions);
    Divider divider;
    divider.ClickMode(2);
    ASSERT_EQ(divider.Text("LabelR1") + "/" + divider.Text("LabelR2"), "22K/22K");
    const std::string_view actions = c.actions;
    const std::size_t last = actions.rfind(';');
    if (last != std::string_view::npos) test::RunActions(divider, actions.substr(0, last));
    test::RunActions(divider, last == std::string_view::npos ? actions : actions.substr(last + 1));
    EXPECT_EQ(divider.State().R1, c.r1);
    EXPECT_EQ(divider.State().R2, c.r2);
    // Remembered for the inputs as they stand now, and the pair shown.
    const DividerSolver::Memory& memory = divider.Solver().CurrentMemory();
    ASSERT_TRUE(memory.last_search);
    const DividerState& state = divider.State();
    const DividerSolver::PairSearchInputs& inputs = memory.last_search->inputs;
    EXPECT_EQ(inputs.u1, state.U1);
    EXPECT_EQ(inputs.u2, state.U2);
    EXPECT_EQ(inputs.window.min_milliamps, state.SearchCurrentMin);
    EXPECT_EQ(inputs.window.max_milliamps, state.SearchCurrentMax);
    EXPECT_EQ(inputs.ascending, state.SearchAscending);
    ASSERT_TRUE(memory.last_search->pair);
    EXPECT_EQ(memory.table.Entry(memory.last_search->pair->r1_index), c.r1);
    EXPECT_EQ(memory.table.Entry(memory.last_search->pair->r2_index), c.r2);
  }
  // A search that throws leaves nothing to reuse, not even the one before.
  Divider divider;
  divider.ClickMode(2);
  test::RunActions(divider, "U1=1e305");
  EXPECT_FALSE(divider.Solver().CurrentMemory().last_search);
}

TEST(DividerSolver, SeriesChoiceRebuildsTheListAndRecalculates) {
  Divider divider;
  divider.Set("EditR1", "1K6");  // no E6 or E12 value; the edit keeps it
  divider.ClickSeries(2);
  EXPECT_EQ(divider.Text("EditR1"), "1K6");
  EXPECT_EQ(divider.Solver().StandardValues().count, 240);
  EXPECT_EQ(divider.List().front(), "0R01");
  EXPECT_EQ(divider.List().back(), "91M");
  EXPECT_EQ(divider.ListIndex(), 96);
  divider.ClickMode(3);
  Type(divider, {"5", "2", "1K5"});
  EXPECT_EQ(divider.Text("EditR2"), "2K2");
  divider.Set("EditU2", "2,2");  // ideal 1909 Ω: 2K with E24
  EXPECT_EQ(divider.Text("EditR2"), "2K");
  divider.ClickSeries(0);  // E6: 2K2
  EXPECT_EQ(divider.List().size(), 60u);
  EXPECT_EQ(divider.Text("EditR2"), "2K2");
  EXPECT_EQ(divider.Text("EditR1"), "1K5");
}

TEST(DividerSolver, ResistorSpinButtonsStepThroughTheSeries) {
  Divider divider;
  divider.ClickUp("SpinButtonR1");
  EXPECT_EQ(divider.Text("EditR1"), "1K8");
  EXPECT_EQ(divider.Text("LabelU2ist"), "2,727273V");  // recalculated
  divider.ClickDown("SpinButtonR2");
  EXPECT_EQ(divider.Text("EditR2"), "1K2");

  // At the top of the table the text stays and nothing is recalculated.
  divider.Set("EditR2", "82M");
  divider.StartLayoutLog("LabelDeltaProzent");
  divider.TakeChanged();
  divider.ClickUp("SpinButtonR2");
  EXPECT_EQ(divider.Text("EditR2"), "82M");
  EXPECT_TRUE(divider.LayoutLog().empty());
  EXPECT_TRUE(divider.TakeChanged().empty());
  EXPECT_TRUE(divider.Errors().empty());

  // An unreadable text reaches the error box and stays.
  divider.Set("EditR1", "1K5K");
  divider.ClickUp("SpinButtonR1");
  EXPECT_EQ(divider.Text("EditR1"), "1K5K");
  EXPECT_EQ(divider.Errors(),
            (std::vector<std::string>{"'1,5K' ist kein gültiger Gleitkommawert."}));
  EXPECT_THROW(divider.Form().SpinButtonR1DownClick(), notation::ConversionError);
}

TEST(NearestStandardValue, TakesTheNearestEntryByDifference) {
  const Divider divider;  // E12 from 10 mΩ to 82 MΩ
  const struct {
    double ideal;
    double expected;
  } cases[] = {
      {2250, 2200},     {1100, 1200},  // a tie takes the larger
      {1099.999, 1000}, {1000, 1000}, {-5, 0.01},   {0, 0.01},    {0.005, 0.01},
      {1e12, 82e6},     {82e6, 82e6}, {75e6, 82e6}, {74e6, 68e6},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(divider.Solver().NearestStandardValue(c.ideal), c.expected) << c.ideal;
  }
}

}  // namespace
}  // namespace divider
