/*
 * Drives the HvDividerForm core the way the window does, through the Window wrapper, and checks
 * what the user sees and hears: the eight result labels, the screen reader announcements, the
 * status of the last recalculation, the list of lower resistors, the load field with its spin
 * button, and series switching. Every test starts from a fresh Window, so FormCreate has already
 * computed the default design. The last two tests replay the reference tables and require every
 * label, error box and status to match.
 */
#include "hvdivider/hv_divider_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formmodel/design_checks.h"
#include "hvdivider/hv_form_design.h"
#include "hvdivider/tests/golden_replay.h"
#include "testing/golden_replay.h"
#include "testing/golden_tsv.h"
#include "testing/model_state.h"

namespace hvdivider {
namespace {

using notation::DecimalSeparator;

const DecimalSeparator kComma(U',');

// Gives each status the name that the reference tables use in their "status" column; "?" covers a
// value outside the enumeration.
const char* StatusName(HvRecalculation status) {
  switch (status) {
    case HvRecalculation::Solved:
      return "Solved";
    case HvRecalculation::NoCandidate:
      return "NoCandidate";
    case HvRecalculation::Failed:
      return "Failed";
    case HvRecalculation::Unreadable:
      return "Unreadable";
  }
  return "?";
}

// The core driven as the window drives it: a field's new text is the user's
// edit (a change event only for a changed text), clicks go to the model.
class Window {
 public:
  // The constructor runs FormCreate inside Model().Run, as the window's start-up does, so every
  // test begins with the default design already computed.
  explicit Window(DecimalSeparator separator) : form_(separator) {
    form_.Model().Run([this] { form_.FormCreate(); });
  }

  void Type(std::string_view field, std::string_view text) {
    // Controls are addressed by name and resolved to model ids, so a renamed control fails the
    // lookup rather than the comparison.
    Model().UserEdit(Model().Id(field), text);
  }
  void RadioGroupEClick(int series_index) {
    Model().ChooseItem(Model().Id("RadioGroupE"), series_index);
  }
  void SpinButtonR2Click(bool up) {
    const formmodel::ControlId spin = Model().Id("SpinButtonR2");
    up ? Model().ClickUp(spin) : Model().ClickDown(spin);
  }

  const std::string& Text(std::string_view control) const { return form_.Text(control); }
  const std::vector<std::string>& List() const {
    return form_.Model().Items(form_.Model().Id("ListBoxR1"));
  }
  std::string SelectedValue() const {
    const formmodel::ControlId list = form_.Model().Id("ListBoxR1");
    // ItemIndex is cast to size_t before at(), so an index of -1 or one past the list throws
    // out_of_range instead of reading outside the list.
    return List().at(static_cast<std::size_t>(form_.Model().ItemIndex(list)));
  }
  const std::vector<std::string>& Errors() const { return form_.Model().ErrorBoxTexts(); }
  HvDividerModel& Model() { return form_.Model(); }
  const HvDividerForm& Form() const { return form_; }
  HvDividerForm& Form() { return form_; }

 private:
  HvDividerForm form_;
};

// The eight result labels in the order of writing.
std::string Shown(const Window& w) {
  std::string shown;
  for (const char* label : {"LabelR1", "LabelR2", "LabelStrom", "LabelU2ist", "LabelR2V",
                            "LabelAbweichung", "LabelR1Watt", "LabelR2Watt"}) {
    if (!shown.empty()) shown += " | ";
    shown += w.Text(label);
  }
  return shown;
}

// The default design of 1000 V over 10 chain resistors, in E12 with a comma separator.
const char kStartUp[] =
    "15K | 68K(10 Stück) | I=1,467645mA | 2,001334V | 99,79987V | Abweichung: 0,07% | "
    "32,31mW | 146,5mW";
// No figure of an earlier design stays beside fields that do not give it.
const char kFailure[] = "-?- | -?- | I=-?- | -?- | -?- | -?- | -?- | -?-";

// What a listener hears after each action: the design's results that changed,
// the load first when the spin button set it, a failure as "keine Lösung".
TEST(HvDividerForm, EachActionAnnouncesTheResultsItChanged) {
  Window window(DecimalSeparator(U','));
  struct Case {
    const char* what;
    std::function<void()> action;
    const char* said;
  };
  const Case cases[] = {
      {"U1", [&] { window.Type("EditU1", "10000"); },
       "after a pause: Strom 1,470293mA, R2 (Kette) 68K(100 Stück), U2 erreicht 2,004946V, "
       "Abweichung 0,25%"},
      {"U2", [&] { window.Type("EditU2", "10"); },
       "after a pause: Strom 1,785236mA, R2 (Kette) 56K(100 Stück), R1 82M, U2 erreicht 2,677805V, "
       "Abweichung "
       "-73,22%"},
      {"Umax", [&] { window.Type("EditUmax", "200"); },
       "after a pause: Strom 908,967µA, R2 (Kette) 220K(50 Stück), U2 erreicht 1,363426V, "
       "Abweichung -86,37%"},
      {"Pmax", [&] { window.Type("EditPmax", "250"); },
       "after a pause: Strom 1,110926mA, R2 (Kette) 180K(50 Stück), U2 erreicht 1,666358V, "
       "Abweichung -83,34%"},
      {"RL", [&] { window.Type("EditRlast", "1M"); },
       "after a pause: Strom 16,65002µA, R2 (Kette) 12M(50 Stück), R1 1M5, U2 erreicht 9,99001V, "
       "Abweichung "
       "-0,10%"},
      {"RL up", [&] { window.SpinButtonR2Click(true); }, "now: RL 1M2, R1 1M2"},
      {"E96", [&] { window.RadioGroupEClick(4); },
       "now: Strom 473,4597µA, R2 (Kette) 422K(50 Stück), R1 21K5, U2 erreicht 10,00021V, "
       "Abweichung "
       "0,00%"},
      {"U1 emptied", [&] { window.Type("EditU1", ""); }, "after a pause: keine Lösung"},
      // After a failure every result is new to the listener again.
      {"U1 again", [&] { window.Type("EditU1", "10000"); },
       "after a pause: Strom 473,4597µA, R2 (Kette) 422K(50 Stück), R1 21K5, "
       "U2 erreicht 10,00021V, Abweichung 0,00%"},
  };
  for (const Case& c : cases) {
    // Each action is followed by taking its announcement, so every announcement is compared with
    // the design of the action just before it.
    c.action();
    EXPECT_EQ(testing_support::TakenAnnouncement(window.Model()), c.said) << c.what;
  }
}

// The load typed over at a person's pace: each key's announcement replaces
// the one before it unspoken, and the last one still tells everything since
// the listener heard "keine Lösung".
TEST(HvDividerForm, AnAnnouncementTellsEverythingSinceTheLastOneSpoken) {
  // Four fields first, then an unreadable load, which gives the failure announcement that the loop
  // is measured against.
  Window window(DecimalSeparator(U','));
  for (const auto& [edit, text] :
       {std::pair{"EditU1", "10000"}, {"EditU2", "10"}, {"EditUmax", "200"}, {"EditPmax", "250"}}) {
    window.Type(edit, text);
  }
  window.Type("EditRlast", "abc");
  EXPECT_EQ(testing_support::TakenAnnouncement(window.Model()), "after a pause: keine Lösung");
  std::string typed;
  std::optional<formmodel::FormModel::Announcement> last;
  // The keys arrive one at a time: "1", then "1k", then "1k5", and each text recomputes the
  // design. Only the last announcement is checked, and it must list every result as changed
  // relative to the failure rather than relative to the "1k" design.
  for (const char key : std::string("1k5")) {
    typed += key;
    window.Type("EditRlast", typed);
    last = window.Model().TakeAnnouncement();
  }
  ASSERT_TRUE(last.has_value());
  EXPECT_EQ(last->text,
            "Strom 1,110926mA, R2 (Kette) 180K(50 Stück), R1 82M, U2 erreicht 1,666358V, "
            "Abweichung -83,34%");
}

TEST(HvDividerForm, StartUpShowsTheDefaultDesign) {
  const Window window(kComma);
  EXPECT_EQ(window.Text("EditU2"), "2,0");
  EXPECT_EQ(Shown(window), kStartUp);
  EXPECT_EQ(window.Form().LastStatus(), HvRecalculation::Solved);
  // E12 from 10R to 82M covers seven decades, and 7 × 12 gives the 84 entries.
  ASSERT_EQ(window.List().size(), 84u);
  EXPECT_EQ(window.List().front(), "10R");
  EXPECT_EQ(window.List().back(), "82M");
  EXPECT_EQ(window.SelectedValue(), "100K");
  EXPECT_EQ(window.Form().LoadResistance(), 1500);
  EXPECT_EQ(window.Form().ChainResistorLimit(), 10'000'000);
}

TEST(HvDividerForm, OtherSeparator) {
  // The separator governs both the field's own text and every number in the result labels.
  const Window window(DecimalSeparator(U'.'));
  EXPECT_EQ(window.Text("EditU2"), "2.0");
  EXPECT_EQ(window.Text("LabelStrom"), "I=1.467645mA");
  EXPECT_EQ(window.Text("LabelAbweichung"), "Abweichung: 0.07%");
}

TEST(HvDividerForm, TheDesignIsSound) {
  EXPECT_EQ(formmodel::DesignProblems(VeraridiDesign()), std::vector<std::string>{});
}

// An unreadable field, the load included, or a failed design shows "-?-" in
// every result label.
TEST(HvDividerForm, FailureDisplayShowsNoFigure) {
  // Each case runs on a fresh Window, so only its own field differs from start-up. With the comma
  // separator, "2.0" and "10.000" do not parse, and neither does "1K5K". "1e400" parses but lies
  // beyond the double range, so it counts as Failed rather than Unreadable. The field name gets an
  // "Edit" prefix, so "Rlast" becomes EditRlast.
  const struct {
    const char* field;
    const char* text;
    HvRecalculation status;
  } cases[] = {
      {"U1", "", HvRecalculation::Unreadable},       {"U2", "2.0", HvRecalculation::Unreadable},
      {"U1", "10.000", HvRecalculation::Unreadable}, {"Umax", "abc", HvRecalculation::Unreadable},
      {"Pmax", "0", HvRecalculation::Failed},        {"Umax", "-1", HvRecalculation::Failed},
      {"U2", "1000", HvRecalculation::Failed},       {"U2", "0", HvRecalculation::Failed},
      {"U1", "1e400", HvRecalculation::Failed},      {"Rlast", "1K5K", HvRecalculation::Unreadable},
      {"Rlast", "", HvRecalculation::Unreadable},    {"Rlast", "abc", HvRecalculation::Unreadable},
      {"Rlast", "1e400", HvRecalculation::Failed},   {"Rlast", "0", HvRecalculation::Failed},
  };
  for (const auto& c : cases) {
    Window window(kComma);
    window.Type(std::string("Edit") + c.field, c.text);
    EXPECT_EQ(Shown(window), kFailure) << c.field << " = " << c.text;
    EXPECT_EQ(window.Form().LastStatus(), c.status) << c.field << " = " << c.text;
  }
}

TEST(HvDividerForm, RetypingU1RecomputesAtEveryKeystroke) {
  Window window(kComma);
  // An empty U1 gives the failure display, so that each keystroke that follows starts from
  // nothing.
  window.Type("EditU1", "");
  EXPECT_EQ(Shown(window), kFailure);
  // Each keystroke's U1 shows its own design.
  std::vector<std::string> currents;
  for (const char* text : {"1", "10", "100", "1000"}) {
    window.Type("EditU1", text);
    EXPECT_EQ(window.Form().LastStatus(), HvRecalculation::Solved) << text;
    // Every keystroke's current must differ from all the ones before it, which proves a
    // recalculation happened at each key.
    EXPECT_TRUE(std::find(currents.begin(), currents.end(), window.Text("LabelStrom")) ==
                currents.end())
        << text;
    currents.push_back(window.Text("LabelStrom"));
  }
  // The last text, "1000", brings back the start-up display.
  EXPECT_EQ(Shown(window), kStartUp);
}

TEST(HvDividerForm, SmallPmaxLengthensTheChain) {
  Window window(kComma);
  // Pmax is given in milliwatts. A chain of 10 has 100 V per resistor, and 100² / 0.001 = 1e7,
  // which is not below the 1e7 limit. A chain of 11 has (1000/11)² / 0.001 ≈ 8.26e6, so 11 is the
  // first length that is long enough.
  window.Type("EditPmax", "1");
  EXPECT_EQ(window.Text("LabelR2"), "10M(11 Stück)");
  EXPECT_EQ(window.Text("LabelR1"), "82M");
  EXPECT_EQ(window.Text("LabelAbweichung"), "Abweichung: -99,32%");
}

// No pair for these fields: the design of earlier ones goes too.
TEST(HvDividerForm, NoCandidateShowsTheFailureDisplay) {
  Window window(kComma);
  // 2e8 V is a target that no pair can produce, which gives NoCandidate rather than Failed.
  window.Type("EditU2", "2e8");
  EXPECT_EQ(window.Form().LastStatus(), HvRecalculation::NoCandidate);
  EXPECT_EQ(Shown(window), kFailure);
  window.Type("EditU2", "2,0");
  EXPECT_EQ(Shown(window), kStartUp);
}

TEST(HvDividerForm, LoadFieldAndItsSpinButton) {
  Window window(kComma);
  // The spin button steps through E12: up from 1K5 to 1K8, then down twice to 1K2.
  window.SpinButtonR2Click(true);
  EXPECT_EQ(window.Text("EditRlast"), "1K8");
  EXPECT_EQ(window.Form().LoadResistance(), 1800);
  window.SpinButtonR2Click(false);
  window.SpinButtonR2Click(false);
  EXPECT_EQ(window.Text("EditRlast"), "1K2");
  EXPECT_EQ(window.Form().LoadResistance(), 1200);
  EXPECT_TRUE(window.Errors().empty());

  // An unreadable load is a failure like an unreadable U1: no design for the
  // last readable load, also when another field changes meanwhile.
  for (const char* text : {"abc", "", "1,5K", "1e400"}) {
    window.Type("EditRlast", text);
    EXPECT_EQ(Shown(window), kFailure) << text;
    EXPECT_EQ(window.Form().LoadResistance(), 1200) << text;
  }
  // A change to another field does not bring back the design of the last readable load.
  window.Type("EditU2", "3");
  EXPECT_EQ(Shown(window), kFailure);
  window.Type("EditU2", "2,0");
  window.Type("EditRlast", "abc");
  // A spin click on an unreadable load leaves its text alone and raises an error box that quotes
  // the text in upper case.
  window.SpinButtonR2Click(true);
  EXPECT_EQ(window.Text("EditRlast"), "abc");
  EXPECT_EQ(window.Errors(), std::vector<std::string>{"'ABC' ist kein gültiger Gleitkommawert."});

  window.Type("EditRlast", "1K5");
  EXPECT_EQ(Shown(window), kStartUp);
}

TEST(HvDividerForm, SeriesSwitchKeepsTheDefaultPair) {
  const struct {
    int series_index;
    std::size_t count;
  } cases[] = {{2, 168}, {0, 42}, {1, 84}};
  for (const auto& c : cases) {
    Window window(kComma);
    window.RadioGroupEClick(c.series_index);
    EXPECT_EQ(window.List().size(), c.count) << c.series_index;
    EXPECT_EQ(window.SelectedValue(), "100K") << c.series_index;
    EXPECT_EQ(window.Text("LabelR1"), "15K") << c.series_index;
    EXPECT_EQ(window.Text("LabelR2"), "68K(10 Stück)") << c.series_index;
  }
}

// Start-up, the series, the five fields, then the actions; the final labels,
// load text, error boxes and status must match.
void ReplayReferenceCases(const std::string& file, std::size_t at_least) {
  // at_least guards against a table that has been truncated or emptied, which would otherwise pass
  // with no rows.
  const auto rows = testing_support::ReadGoldenTable(TEST_DATA_DIR "/" + file);
  ASSERT_GE(rows.size(), at_least);
  int mismatches = 0;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Describe());
    // Each row brings its own decimal separator, so the replay parses the row's fields as they
    // were typed.
    Window window{DecimalSeparator(testing_support::GoldenSeparator(row))};
    testing_support::ModelGoldenDriver driver(window.Model(), controls::kRadioGroupE);
    const bool matches = testing_support::ReplayGoldenCase(driver, test::kGoldenTool, row);
    const std::string status = StatusName(window.Form().LastStatus());
    EXPECT_EQ(status, row["status"]);
    // A replay mismatch and a status mismatch each count once per row, so the final expectation
    // reports how many rows went wrong.
    if (!matches || status != row["status"]) ++mismatches;
  }
  EXPECT_EQ(mismatches, 0) << "of " << rows.size() << " cases";
}

TEST(HvDividerForm, ReferenceCases) { ReplayReferenceCases("hvdivider.tsv", 100); }

// The same with E48, E96 and E192 (series 3, 4, 5), switching series between
// steps of the load.
TEST(HvDividerForm, PrecisionSeriesReferenceCases) {
  ReplayReferenceCases("hvdivider_precision.tsv", 25);
}

}  // namespace
}  // namespace hvdivider
