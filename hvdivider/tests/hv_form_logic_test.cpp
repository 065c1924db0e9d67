/*
 * Drives HvDividerForm through WindowModel, which feeds it plain strings the way the window binds
 * its handlers, and checks the labels, status, resistor list and error box texts that result.
 * WindowModel seeds its edits from InitialTexts, builds the list and recalculates once, so every
 * test starts from the default design. After that, an edit recalculates only when its text really
 * changes. A label is overwritten only when the form returns a text for it, which is why failures
 * and NoCandidate leave earlier figures visible. The golden replays read TSV rows, apply the
 * series, the fields and the actions in a fixed order, and compare one joined line per row.
 */
#include "hvdivider/hv_form_logic.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "notation/errors.h"
#include "testing/golden_tsv.h"

namespace hvdivider {
namespace {

using notation::DecimalSeparator;

const DecimalSeparator kComma(U',');

// Gives the name used for the status column of the golden rows; "?" comes back only for a value
// outside the four listed enumerators.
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

// The texts shown before any recalculation; RecalculateHv replaces only the labels for which the
// form returns a text, so the others keep these or earlier values.
struct Labels {
  std::string LabelR1 = "R1";
  std::string LabelR2 = "R2";
  std::string LabelStrom = "I=1,666666mA";
  std::string LabelU2ist = "2,5";
  std::string LabelR2V = "LabelR2V";
  std::string LabelAbweichung = "Abweichung: 0%";
  std::string LabelR1Watt = "LabelR1Watt";
  std::string LabelR2Watt = "LabelR2Watt";
};

// The window's handlers bound as the window binds them, on plain texts: an edit
// raises its change event only when its text changes, the spin buttons write
// into EditRlast, and errors that reach the error box are recorded.
class WindowModel {
 public:
  // The edits are filled before the first RecalculateHv because RecalculateHv reads them, and the
  // list comes from FormCreate.
  explicit WindowModel(DecimalSeparator separator) : form_(separator) {
    const HvInitialTexts initial = form_.InitialTexts();
    EditU1 = initial.EditU1;
    EditU2 = initial.EditU2;
    EditUmax = initial.EditUmax;
    EditPmax = initial.EditPmax;
    EditRlast = initial.EditRlast;
    list = form_.FormCreate();
    RecalculateHv();
  }

  // Recalculates even when the same series is clicked again, since no text comparison guards this
  // handler.
  void RadioGroupEClick(int series_index) {
    list = form_.RadioGroupEClick(series_index);
    RecalculateHv();
  }

  // Equal text returns before any computation, like a change event that fires only on a real
  // change, so computations counts only actual edits. The edit must be one of the four number
  // fields, because those four are the only ones RecalculateHv reads.
  void SetNumberField(std::string& edit, std::string_view text) {
    if (edit == text) return;
    edit = text;
    RecalculateHv();  // EditUmaxChange
  }

  // Recalculates only when EditRlastChange accepts the text; in LoadFieldAndItsSpinButton, texts
  // such as "abc" or "1,5K" are rejected, and LoadResistance keeps its last value.
  void SetEditRlast(std::string_view text) {
    if (EditRlast == text) return;
    EditRlast = text;
    if (form_.EditRlastChange(EditRlast)) RecalculateHv();
  }

  // The next load text is derived from the current EditRlast; if that throws notation::Error,
  // EditRlast stays as it was and the error box text is recorded.
  void SpinButtonR2Click(bool up) {
    try {
      SetEditRlast(up ? form_.SpinButtonR2UpClick(EditRlast)
                      : form_.SpinButtonR2DownClick(EditRlast));
    } catch (const notation::Error& e) {
      errors.push_back(notation::ErrorBoxText(e.what()));
    }
  }

  const HvDividerForm& Form() const { return form_; }

  std::string EditU1, EditU2, EditUmax, EditPmax, EditRlast;
  Labels labels;
  notation::StandardValueList list;
  // Overwritten by the constructor's recalculation, so no test sees this initial value.
  HvRecalculation last_status = HvRecalculation::Unreadable;
  // Includes the constructor's recalculation; tests compare differences, not absolute counts.
  int computations = 0;
  std::vector<std::string> errors;

 private:
  // Only the four number texts go in; the load reaches the form through EditRlastChange instead. A
  // label whose optional is empty keeps its previous text.
  void RecalculateHv() {
    const HvDisplay display = form_.RecalculateHv({EditU1, EditU2, EditUmax, EditPmax});
    last_status = display.status;
    ++computations;
    const HvLabelTexts& t = display.labels;
    if (t.LabelR1) labels.LabelR1 = *t.LabelR1;
    if (t.LabelR2) labels.LabelR2 = *t.LabelR2;
    if (t.LabelStrom) labels.LabelStrom = *t.LabelStrom;
    if (t.LabelU2ist) labels.LabelU2ist = *t.LabelU2ist;
    if (t.LabelR2V) labels.LabelR2V = *t.LabelR2V;
    if (t.LabelAbweichung) labels.LabelAbweichung = *t.LabelAbweichung;
    if (t.LabelR1Watt) labels.LabelR1Watt = *t.LabelR1Watt;
    if (t.LabelR2Watt) labels.LabelR2Watt = *t.LabelR2Watt;
  }

  HvDividerForm form_;
};

// Joins the eight labels with " | " in the order that kStartUp and kFailureAfterStartUp are
// written in.
std::string Shown(const Labels& l) {
  return l.LabelR1 + " | " + l.LabelR2 + " | " + l.LabelStrom + " | " + l.LabelU2ist + " | " +
         l.LabelR2V + " | " + l.LabelAbweichung + " | " + l.LabelR1Watt + " | " + l.LabelR2Watt;
}

const char kStartUp[] =
    "15K | 68K(10 Stück) | I=1,467645mA | 2,001334V | 99,79987V | Abweichung: 0,07% | "
    "32,31mW | 146,5mW";
// After a failure, every label turns into "-?-" or "I=-?-" except LabelR2V and the two power
// labels, which keep their start-up figures.
const char kFailureAfterStartUp[] = "-?- | -?- | I=-?- | -?- | 99,79987V | -?- | 32,31mW | 146,5mW";

// The default series gives 84 list texts (series index 1, as in SeriesSwitchKeepsTheDefaultPair),
// with "100K" selected, a load of 1500 and a chain limit of 10'000'000.
TEST(HvDividerForm, StartUpShowsTheDefaultDesign) {
  const WindowModel window(kComma);
  EXPECT_EQ(window.EditU2, "2,0");
  EXPECT_EQ(Shown(window.labels), kStartUp);
  EXPECT_EQ(window.last_status, HvRecalculation::Solved);
  ASSERT_EQ(window.list.texts.size(), 84u);
  EXPECT_EQ(window.list.texts.front(), "10R");
  EXPECT_EQ(window.list.texts.back(), "82M");
  EXPECT_EQ(window.list.texts[static_cast<std::size_t>(window.list.selected_index)], "100K");
  EXPECT_EQ(window.Form().LoadResistance(), 1500);
  EXPECT_EQ(window.Form().ChainResistorLimit(), 10'000'000);
}

// Only the decimal sign changes between separators; the figures stay the same.
TEST(HvDividerForm, OtherSeparator) {
  const DecimalSeparator dot(U'.');
  const WindowModel window(dot);
  EXPECT_EQ(window.EditU2, "2.0");
  EXPECT_EQ(window.labels.LabelStrom, "I=1.467645mA");
  EXPECT_EQ(window.labels.LabelAbweichung, "Abweichung: 0.07%");
}

// "2.0" in U2 is Unreadable under the comma separator, while readable but impossible values such
// as Pmax "0" or U1 "1e400" are Failed; both lead to the same display.
TEST(HvDividerForm, FailureDisplayKeepsVoltageAndPowers) {
  const struct {
    const char* field;
    const char* text;
    HvRecalculation status;
  } cases[] = {
      {"U1", "", HvRecalculation::Unreadable},      {"U2", "2.0", HvRecalculation::Unreadable},
      {"Umax", "abc", HvRecalculation::Unreadable}, {"Pmax", "0", HvRecalculation::Failed},
      {"Umax", "-1", HvRecalculation::Failed},      {"U2", "1000", HvRecalculation::Failed},
      {"U2", "0", HvRecalculation::Failed},         {"U1", "1e400", HvRecalculation::Failed},
  };
  // A fresh window per case, so one failure cannot carry into the next case.
  for (const auto& c : cases) {
    WindowModel window(kComma);
    std::string& edit = std::string_view(c.field) == "U1"     ? window.EditU1
                        : std::string_view(c.field) == "U2"   ? window.EditU2
                        : std::string_view(c.field) == "Umax" ? window.EditUmax
                                                              : window.EditPmax;
    window.SetNumberField(edit, c.text);
    EXPECT_EQ(Shown(window.labels), kFailureAfterStartUp) << c.field << " = " << c.text;
    EXPECT_EQ(window.last_status, c.status) << c.field << " = " << c.text;
  }
}

// Each keystroke, including the intermediate "1", "10" and "100", is a real text change and
// solves; ending at "1000" restores exactly the start-up labels.
TEST(HvDividerForm, RetypingU1RecomputesAtEveryKeystroke) {
  WindowModel window(kComma);
  window.SetNumberField(window.EditU1, "");
  EXPECT_EQ(Shown(window.labels), kFailureAfterStartUp);
  for (const char* text : {"1", "10", "100", "1000"}) {
    const int before = window.computations;
    window.SetNumberField(window.EditU1, text);
    EXPECT_EQ(window.computations, before + 1) << text;
    EXPECT_EQ(window.last_status, HvRecalculation::Solved) << text;
  }
  EXPECT_EQ(Shown(window.labels), kStartUp);
}

// With Pmax "1", the chain grows to eleven 10M resistors and R1 moves to 82M, the top of the list.
TEST(HvDividerForm, SmallPmaxLengthensTheChain) {
  WindowModel window(kComma);
  window.SetNumberField(window.EditPmax, "1");
  EXPECT_EQ(window.labels.LabelR2, "10M(11 Stück)");
  EXPECT_EQ(window.labels.LabelR1, "82M");
  EXPECT_EQ(window.labels.LabelAbweichung, "Abweichung: -99,32%");
}

// NoCandidate leaves the window untouched; the direct call below shows that all eight optional
// texts come back empty.
TEST(HvDividerForm, NoCandidateChangesNoLabel) {
  WindowModel window(kComma);
  window.SetNumberField(window.EditU2, "2e8");
  EXPECT_EQ(window.last_status, HvRecalculation::NoCandidate);
  EXPECT_EQ(Shown(window.labels), kStartUp);

  const HvDisplay display = window.Form().RecalculateHv({"1000", "2e8", "100", "200"});
  EXPECT_FALSE(display.labels.LabelR1 || display.labels.LabelR2 || display.labels.LabelStrom ||
               display.labels.LabelU2ist || display.labels.LabelR2V ||
               display.labels.LabelAbweichung || display.labels.LabelR1Watt ||
               display.labels.LabelR2Watt);
}

// Starting from the load 1K5, one step up gives 1K8 and two steps down give 1K2.
TEST(HvDividerForm, LoadFieldAndItsSpinButton) {
  WindowModel window(kComma);
  window.SpinButtonR2Click(true);
  EXPECT_EQ(window.EditRlast, "1K8");
  EXPECT_EQ(window.Form().LoadResistance(), 1800);
  window.SpinButtonR2Click(false);
  window.SpinButtonR2Click(false);
  EXPECT_EQ(window.EditRlast, "1K2");
  EXPECT_EQ(window.Form().LoadResistance(), 1200);
  EXPECT_TRUE(window.errors.empty());

  // An unreadable load is ignored: no computation, the last load stays.
  for (const char* text : {"abc", "", "1,5K", "1e400"}) {
    const int before = window.computations;
    window.SetEditRlast(text);
    EXPECT_EQ(window.computations, before) << text;
    EXPECT_EQ(window.Form().LoadResistance(), 1200) << text;
  }
  // With "abc" in the field, the spin step throws: the error is recorded once and the text stays
  // "abc".
  window.SetEditRlast("abc");
  window.SpinButtonR2Click(true);
  EXPECT_EQ(window.EditRlast, "abc");
  ASSERT_EQ(window.errors.size(), 1u);
  EXPECT_EQ(window.errors[0], "'ABC' ist kein gültiger Gleitkommawert.");

  // A readable load is accepted again and brings back the default design.
  window.SetEditRlast("1K5");
  EXPECT_EQ(Shown(window.labels), kStartUp);
}

// Series indexes 0, 1 and 2 give 42, 84 and 168 list texts; in each, "100K" stays selected and
// R1/R2 keep the default pair.
TEST(HvDividerForm, SeriesSwitchKeepsTheDefaultPair) {
  const struct {
    int series_index;
    std::size_t count;
  } cases[] = {{2, 168}, {0, 42}, {1, 84}};
  for (const auto& c : cases) {
    WindowModel window(kComma);
    window.RadioGroupEClick(c.series_index);
    EXPECT_EQ(window.list.texts.size(), c.count) << c.series_index;
    EXPECT_EQ(window.list.texts[static_cast<std::size_t>(window.list.selected_index)], "100K")
        << c.series_index;
    EXPECT_EQ(window.labels.LabelR1, "15K") << c.series_index;
    EXPECT_EQ(window.labels.LabelR2, "68K(10 Stück)") << c.series_index;
  }
}

// Empty text gives no parts, not one empty part. Otherwise n separators give n+1 parts, including
// empty ones: "rup;;rdown" gives "rup", "", "rdown", and the empty action would reach FAIL.
std::vector<std::string> Split(const std::string& text, std::string_view separator) {
  std::vector<std::string> parts;
  if (text.empty()) return parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find(separator, start);
    // When no separator is found, a count of npos makes substr take the rest of the text.
    parts.push_back(text.substr(start, at == std::string::npos ? at : at - start));
    if (at == std::string::npos) break;
    start = at + separator.size();
  }
  return parts;
}

// Joins the parts with " ## "; an empty vector gives an empty string, which matches an empty
// errors cell.
std::string Joined(const std::vector<std::string>& parts) {
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : " ## ") + part;
  return text;
}

// Start-up, the series, the five fields, then the actions; the final labels,
// load text, status and error boxes must match.
void ReplayReferenceCases(const std::string& file, std::size_t at_least) {
  // ASSERT_GE keeps a short or empty table from passing without checking anything.
  const auto rows = testing_support::ReadGoldenTable(TEST_DATA_DIR "/" + file);
  ASSERT_GE(rows.size(), at_least);
  for (const auto& row : rows) {
    const std::string& sep = row["sep"];
    ASSERT_EQ(sep.size(), 1u) << row.Describe();  // the cases use ASCII separators
    WindowModel window{DecimalSeparator(static_cast<char32_t>(sep[0]))};
    // Series 1 is the window's default, so a click there would only add an extra computation.
    if (row["series"] != "1") window.RadioGroupEClick(std::stoi(row["series"]));
    // Fields are set in a fixed order and each one recalculates if changed; the load is set last.
    window.SetNumberField(window.EditU1, row["U1"]);
    window.SetNumberField(window.EditU2, row["U2"]);
    window.SetNumberField(window.EditUmax, row["Umax"]);
    window.SetNumberField(window.EditPmax, row["Pmax"]);
    window.SetEditRlast(row["RL"]);
    for (const std::string& action : Split(row["actions"], ";")) {
      if (action == "rup" || action == "rdown") {
        window.SpinButtonR2Click(action == "rup");
      } else if (action.starts_with("U2=")) {
        window.SetNumberField(window.EditU2, action.substr(3));
      } else if (action.starts_with("RL=")) {
        window.SetEditRlast(action.substr(3));
      } else if (action.starts_with("series=")) {
        window.RadioGroupEClick(std::stoi(action.substr(7)));
      } else {
        FAIL() << "unknown action " << action << " in " << row.Describe();
      }
    }
    const Labels& l = window.labels;
    // Status, the eight labels, the load text and the joined errors, in the same order as actual
    // below.
    const std::string expected = row["status"] + " | " + row["LabelR1"] + " | " + row["LabelR2"] +
                                 " | " + row["LabelStrom"] + " | " + row["LabelU2ist"] + " | " +
                                 row["LabelR2V"] + " | " + row["LabelAbweichung"] + " | " +
                                 row["LabelR1Watt"] + " | " + row["LabelR2Watt"] + " | " +
                                 row["EditRlast"] + " | " + row["errors"];
    const std::string actual = std::string(StatusName(window.last_status)) + " | " + Shown(l) +
                               " | " + window.EditRlast + " | " + Joined(window.errors);
    EXPECT_EQ(actual, expected) << row.Describe();
  }
}

// The table must hold at least 100 rows.
TEST(HvDividerForm, ReferenceCases) { ReplayReferenceCases("hvdivider.tsv", 100); }

// The same with E48, E96 and E192 (series 3, 4, 5), switching series between
// steps of the load.
TEST(HvDividerForm, PrecisionSeriesReferenceCases) {
  ReplayReferenceCases("hvdivider_precision.tsv", 25);
}

}  // namespace
}  // namespace hvdivider
