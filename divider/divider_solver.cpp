/*
 * Solves the voltage divider for whichever of the five modes is checked, reading the edits of the
 * form model and writing results into its labels and edits. StartUp, UseSeries, UseValues,
 * SetCurrentLimits, the two current steps and SetTolerance each update memory_ and then end in
 * Recalculate. Recalculate applies the mode layout, runs one Solve method, records the outcome and
 * sets or marks the power figures. memory_ holds the standard-value table, the values last read or
 * computed, the current window of the pair search and a cached search result. tolerance_ writes
 * the tolerance group into the same model.
 */
#include "divider/divider_solver.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

#include "divider/divider_form_design.h"
#include "divider/fast_pair_search.h"
#include "notation/checked_math.h"
#include "notation/engineering_units.h"
#include "notation/errors.h"
#include "notation/resistor_notation.h"

namespace divider {

namespace {

using notation::Checked;
using notation::Extended;

constexpr int kFirstDecadeExponent = -3;  // from 10 mΩ (E48 to E192 from 0,1 Ω)
constexpr int kStartSeries = 1;           // E12
constexpr double kStartCurrentMax = 5;    // mA
constexpr double kStartCurrentMin = 0.1;  // mA
// A fraction, not percent: SetTolerance divides the typed percent by 100, so 1 % is stored as
// 0.01.
constexpr double kStartTolerance = 0.01;

// The current steps of the spin button, in mA. Upwards the window opens
// clearly above the present current; downwards a tenth of that suffices,
// since the walk runs descending then.
constexpr Extended kStepUpMilliamps = 0.0001L;
constexpr Extended kStepDownMilliamps = 0.00001L;

constexpr std::string_view kFailed = notation::kFailureMark;

}  // namespace

DividerSolver::DividerSolver(DividerModel& model, notation::DecimalSeparator separator)
    : model_(model),
      separator_(separator),
      tolerance_(model, separator),
      tables_(kFirstDecadeExponent) {}

// The user limits and the search window start equal, so the first pair search covers the whole 0,1
// to 5 mA range, ascending; Recalculate comes last, once every value it reads is set.
void DividerSolver::StartUp() {
  ShowStandardValues(tables_.Build(memory_.table, kStartSeries));
  memory_.state.SearchAscending = true;
  memory_.state.CurrentMaxLimit = kStartCurrentMax;
  memory_.state.SearchCurrentMax = kStartCurrentMax;
  model_.SetText(controls::kEditStromMax, Plain(kStartCurrentMax));
  memory_.state.CurrentMinLimit = kStartCurrentMin;
  memory_.state.SearchCurrentMin = kStartCurrentMin;
  model_.SetText(controls::kEditStromMin, Plain(kStartCurrentMin));
  memory_.state.Tolerance = kStartTolerance;
  Recalculate();
}

void DividerSolver::UseSeries(int series_index) {
  ShowStandardValues(tables_.Build(memory_.table, series_index));
  Recalculate();
}

void DividerSolver::UseValues(std::span<const double> ohms) {
  ShowStandardValues(notation::BuildValueTable(memory_.table, ohms));
  Recalculate();
}

// The cache is dropped because its pair holds indices into the old table, and SameInputs compares
// no table; keeping it would return indices into a different series.
void DividerSolver::ShowStandardValues(notation::StandardValueList list) {
  memory_.last_search.reset();
  model_.SetItems(controls::kListBoxR1, std::move(list.texts), list.selected_index);
}

// Maps the checked button to its position plus one; with none checked, mode 1 is used.
int DividerSolver::SelectedMode() const {
  const std::optional<controls::RadioButton> checked =
      model_.CheckedInSet(controls::kRadioButtons[0]);
  for (std::size_t i = 0; i < controls::kRadioButtons.size(); ++i) {
    if (controls::kRadioButtons[i] == checked) return static_cast<int>(i) + 1;
  }
  return 1;
}

// Mode 3, for instance, shows EditR1, hides EditR2 and shows the red LabelR2 in its place;
// LabelU2ist keeps its left and moves to top 264.
void DividerSolver::ApplyModeLayout() {
  const int mode = SelectedMode();
  for (const ModeLayoutRow& row : ModeLayoutTable()) {
    model_.SetVisible(row.control, row.visible[static_cast<std::size_t>(mode - 1)]);
  }
  model_.Move(controls::kLabelU2ist, model_.Left(controls::kLabelU2ist), LabelU2istTop(mode));
}

void DividerSolver::Recalculate() {
  ApplyModeLayout();
  bool solved = true;
  switch (SelectedMode()) {
    case 1:
      solved = SolveU2();
      break;
    case 2:
      solved = FindResistorPair();
      break;
    case 3:
      solved = SolveR2();
      break;
    case 4:
      solved = SolveR1();
      break;
    case 5:
      solved = SolveU1();
      break;
    default:
      break;
  }
  // Set before the powers, which may throw: the mode's outcome stands.
  memory_.last_outcome = !solved ? Outcome::kFailed
                         : SelectedMode() == 2 && memory_.last_search && !memory_.last_search->pair
                             ? Outcome::kNoPair
                             : Outcome::kSolved;
  if (solved) {
    UpdatePowerFigures();
    return;
  }
  // A failed mode leaves a mix of new and old values that no circuit on screen
  // carries: no powers from it.
  model_.SetText(controls::kLabelR1Watt, kFailed);
  model_.SetText(controls::kLabelR2Watt, kFailed);
}

// The modes store each value the moment it is read or computed, so that a
// failure leaves the state as far as the mode got. Their writes into edits run
// nested recalculations, which read the same inputs and store the same values;
// the steps after a write therefore read the state again.

bool DividerSolver::SolveU2() {
  // U2 = U1·R1/(R1+R2): U1 5, R1 1K5 and R2 1K5 give 2,5 V and a current of 5/3000 A. A failing
  // read or checked step throws notation::Error, which the catch turns into the mode's failure
  // marks.
  try {
    memory_.state.U1 = ReadReal(controls::kEditU1);
    memory_.state.R1 = ReadResistance(controls::kEditR1);
    memory_.state.R2 = ReadResistance(controls::kEditR2);
    memory_.state.U2 = (Checked(memory_.state.R1) / (Checked(memory_.state.R1) + memory_.state.R2) *
                        memory_.state.U1)
                           .ToDouble();
    // The edit gets a plain number with the window's separator and no unit, which ReadReal can
    // parse again; the label gets the formatted voltage.
    model_.SetText(controls::kEditU2, Plain(memory_.state.U2));
    model_.SetText(controls::kLabelU2ist, notation::VoltageToText(memory_.state.U2, separator_));
    memory_.state.Current =
        (Checked(memory_.state.U1) / (Checked(memory_.state.R1) + memory_.state.R2)).ToDouble();
    model_.SetText(controls::kLabelStrom,
                   notation::CurrentToText(memory_.state.Current, separator_));
    tolerance_.ToleranceRangeU2(memory_.state.Tolerance, memory_.state.U1, memory_.state.U2,
                                memory_.state.R1, memory_.state.R2);
  } catch (const notation::Error&) {
    return ShowModeFailure(1);
  }
  return true;
}

bool DividerSolver::FindResistorPair() {
  try {
    memory_.state.U1 = ReadReal(controls::kEditU1);
    memory_.state.U2 = ReadReal(controls::kEditU2);
    const std::optional<ResistorPair> pair = BestPair();
    if (!pair) return true;  // nothing in the window: the previous results stay
    // The pair holds table indices, valid because ShowStandardValues drops the cache whenever the
    // table is rebuilt.
    memory_.state.R1 = memory_.table.Entry(pair->r1_index);
    memory_.state.R2 = memory_.table.Entry(pair->r2_index);
    // A nested recalculation started by these writes reads the same U1, U2 and window, so BestPair
    // answers it from the cache instead of searching again.
    model_.SetText(controls::kEditR1, notation::ResistanceToText(memory_.state.R1));
    model_.SetText(controls::kEditR2, notation::ResistanceToText(memory_.state.R2));
    model_.SetText(controls::kLabelR1, notation::ResistanceToText(memory_.state.R1));
    model_.SetText(controls::kLabelR2, notation::ResistanceToText(memory_.state.R2));
    memory_.state.Current =
        (Checked(memory_.state.U1) / (Checked(memory_.state.R1) + memory_.state.R2)).ToDouble();
    model_.SetText(controls::kLabelStrom,
                   notation::CurrentToText(memory_.state.Current, separator_));
    // u is the voltage the chosen standard values really give; the deviation and the tolerance
    // range use it, not the requested U2.
    const double u = (Checked(memory_.state.U1) * memory_.state.R1 /
                      (Checked(memory_.state.R1) + memory_.state.R2))
                         .ToDouble();
    model_.SetText(controls::kLabelU2ist, notation::VoltageToText(u, separator_));
    ShowDeviation(u, memory_.state.U2);
    tolerance_.ToleranceRangeU2(memory_.state.Tolerance, memory_.state.U1, u, memory_.state.R1,
                                memory_.state.R2);
  } catch (const notation::Error&) {
    return ShowModeFailure(2);
  }
  return true;
}

namespace {

// Comparing bit patterns also lets a NaN input match the same NaN, which == never does, so such
// inputs still hit the cache.
bool SameBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Every input the search reads, compared bit for bit: -0 is not 0 here.
bool SameInputs(const DividerSolver::PairSearchInputs& a,
                const DividerSolver::PairSearchInputs& b) {
  return SameBits(a.u1, b.u1) && SameBits(a.u2, b.u2) &&
         SameBits(a.window.min_milliamps, b.window.min_milliamps) &&
         SameBits(a.window.max_milliamps, b.window.max_milliamps) && a.ascending == b.ascending;
}

}  // namespace

// Reuses the last result, including a found-nothing result, when all five inputs match; the table
// is not part of the key.
std::optional<ResistorPair> DividerSolver::BestPair() {
  const PairSearchInputs inputs{memory_.state.U1,
                                memory_.state.U2,
                                {memory_.state.SearchCurrentMin, memory_.state.SearchCurrentMax},
                                memory_.state.SearchAscending};
  if (memory_.last_search && SameInputs(memory_.last_search->inputs, inputs))
    return memory_.last_search->pair;
  // A search that throws leaves nothing to reuse, not even the one before.
  memory_.last_search.reset();
  const std::optional<ResistorPair> pair =
      FindBestPairFast(memory_.table, inputs.u1, inputs.u2, inputs.window, inputs.ascending);
  memory_.last_search = RememberedPairSearch{inputs, pair};
  return pair;
}

bool DividerSolver::SolveR2() {
  try {
    memory_.state.U1 = ReadReal(controls::kEditU1);
    memory_.state.U2 = ReadReal(controls::kEditU2);
    memory_.state.R1 = ReadResistance(controls::kEditR1);
    // R2 = (U1−U2)·R1/U2: U1 5, U2 2 and R1 1K5 give 2250 Ω, which E12 rounds to 2200 Ω.
    const double ideal =
        ((Checked(memory_.state.U1) - memory_.state.U2) * memory_.state.R1 / memory_.state.U2)
            .ToDouble();
    memory_.state.R2 = NearestStandardValue(ideal);
    model_.SetText(controls::kEditR2, notation::ResistanceToText(memory_.state.R2));
    // The label copies the edit's text, so both show the same string.
    model_.SetText(controls::kLabelR2, model_.Text(controls::kEditR2));
    ShowChosenResistorResults();
  } catch (const notation::Error&) {
    return ShowModeFailure(3);
  }
  return true;
}

bool DividerSolver::SolveR1() {
  try {
    memory_.state.U1 = ReadReal(controls::kEditU1);
    memory_.state.U2 = ReadReal(controls::kEditU2);
    memory_.state.R2 = ReadResistance(controls::kEditR2);
    // R1 = U2·R2/(U1−U2): U1 5, U2 2 and R2 1K5 give 1000 Ω, itself an E12 value.
    const double ideal = (Checked(memory_.state.U2) * memory_.state.R2 /
                          (Checked(memory_.state.U1) - memory_.state.U2))
                             .ToDouble();
    memory_.state.R1 = NearestStandardValue(ideal);
    model_.SetText(controls::kEditR1, notation::ResistanceToText(memory_.state.R1));
    model_.SetText(controls::kLabelR1, model_.Text(controls::kEditR1));
    ShowChosenResistorResults();
  } catch (const notation::Error&) {
    return ShowModeFailure(4);
  }
  return true;
}

// Shared tail of modes 3 and 4, run after the nearest value is stored: current and reached voltage
// come from memory_ as it stands, so they use the chosen standard value, not the ideal one.
void DividerSolver::ShowChosenResistorResults() {
  memory_.state.Current =
      (Checked(memory_.state.U1) / (Checked(memory_.state.R1) + memory_.state.R2)).ToDouble();
  const double u = (Checked(memory_.state.U1) * memory_.state.R1 /
                    (Checked(memory_.state.R1) + memory_.state.R2))
                       .ToDouble();
  model_.SetText(controls::kLabelStrom, notation::CurrentToText(memory_.state.Current, separator_));
  model_.SetText(controls::kLabelU2ist, notation::VoltageToText(u, separator_));
  ShowDeviation(u, memory_.state.U2);
  tolerance_.ToleranceRangeU2(memory_.state.Tolerance, memory_.state.U1, u, memory_.state.R1,
                              memory_.state.R2);
}

bool DividerSolver::SolveU1() {
  try {
    memory_.state.U2 = ReadReal(controls::kEditU2);
    memory_.state.R1 = ReadResistance(controls::kEditR1);
    memory_.state.R2 = ReadResistance(controls::kEditR2);
    // U1 = (R1+R2)·U2/R1: U2 2, R1 1K5 and R2 1K5 give 4 V.
    memory_.state.U1 =
        ((Checked(memory_.state.R1) + memory_.state.R2) * memory_.state.U2 / memory_.state.R1)
            .ToDouble();
    model_.SetText(controls::kEditU1, Plain(memory_.state.U1));
    model_.SetText(controls::kLabelU1ist, notation::VoltageToText(memory_.state.U1, separator_));
    memory_.state.Current =
        (Checked(memory_.state.U1) / (Checked(memory_.state.R1) + memory_.state.R2)).ToDouble();
    model_.SetText(controls::kLabelStrom,
                   notation::CurrentToText(memory_.state.Current, separator_));
    // Mode 5 shows the range of U1; the other modes show that of U2.
    tolerance_.ToleranceRangeU1(memory_.state.Tolerance, memory_.state.U1, memory_.state.U2,
                                memory_.state.R1, memory_.state.R2);
  } catch (const notation::Error&) {
    return ShowModeFailure(5);
  }
  return true;
}

double DividerSolver::NearestStandardValue(double ideal) const {
  // Walks up from index 1 while entries lie below ideal, stopping at count at most, then steps
  // back only when the lower neighbour is strictly nearer, so a tie keeps the upper value. For
  // 2250 Ω in E12, 2200 is 50 away and 2700 is 450, so 2200. An ideal below index 1 returns index
  // 1.
  int i = 1;
  while (i < memory_.table.count && memory_.table.Entry(i) < ideal) ++i;
  // Differences of finite doubles cannot fail in extended precision.
  if (i > 1 &&
      Extended{ideal} - memory_.table.Entry(i - 1) < Extended{memory_.table.Entry(i)} - ideal)
    --i;
  return memory_.table.Entry(i);
}

// P = I²·R with the current in ampere: 5/3000 A through 1K5 gives about 4,17 mW per resistor.
void DividerSolver::UpdatePowerFigures() {
  const double current = memory_.state.Current;
  model_.SetText(controls::kLabelR1Watt,
                 notation::PowerToText((Checked(current) * current * memory_.state.R1).ToDouble(),
                                       separator_));
  model_.SetText(controls::kLabelR2Watt,
                 notation::PowerToText((Checked(current) * current * memory_.state.R2).ToDouble(),
                                       separator_));
}

// A typed limit resets the search window to the full user range, discarding earlier spin steps.
// Max is stored before min is parsed, so an unreadable min leaves the new max in place without
// recalculating.
void DividerSolver::SetCurrentLimits(std::string_view max_text, std::string_view min_text) {
  try {
    memory_.state.CurrentMaxLimit = Checked(notation::TextToReal(max_text, separator_)).ToDouble();
    memory_.state.SearchCurrentMax = memory_.state.CurrentMaxLimit;
    memory_.state.CurrentMinLimit = Checked(notation::TextToReal(min_text, separator_)).ToDouble();
    memory_.state.SearchCurrentMin = memory_.state.CurrentMinLimit;
    Recalculate();
  } catch (const notation::Error&) {
    // An unreadable limit keeps the previous one; nothing to report.
  }
}

// Current is in ampere and the window in mA, hence the factor 1000. At 1,66667 mA the window
// becomes about 1,66677 mA to Imax, searched ascending, so the search looks above the present
// current. The limits stay as they are for later steps.
void DividerSolver::StepCurrentUp() {
  try {
    const double new_max = memory_.state.CurrentMaxLimit;
    double new_min = (Checked(memory_.state.Current) * 1000 + kStepUpMilliamps).ToDouble();
    if (new_min < memory_.state.CurrentMinLimit) new_min = memory_.state.CurrentMinLimit;
    // An empty window would find nothing from now on; keep the present one.
    if (!(new_max > new_min)) return;
    memory_.state.SearchCurrentMax = new_max;
    memory_.state.SearchCurrentMin = new_min;
    memory_.state.SearchAscending = true;
    Recalculate();
  } catch (const notation::Error&) {
    // The step simply does not happen.
  }
}

// Mirror of the up step: the window runs from Imin to the present current minus 0,00001 mA, capped
// at Imax, searched descending.
void DividerSolver::StepCurrentDown() {
  try {
    const double new_min = memory_.state.CurrentMinLimit;
    double new_max = (Checked(memory_.state.Current) * 1000 - kStepDownMilliamps).ToDouble();
    if (new_max > memory_.state.CurrentMaxLimit) new_max = memory_.state.CurrentMaxLimit;
    if (!(new_max > new_min)) return;
    memory_.state.SearchCurrentMax = new_max;
    memory_.state.SearchCurrentMin = new_min;
    memory_.state.SearchAscending = false;
    Recalculate();
  } catch (const notation::Error&) {
    // The step simply does not happen.
  }
}

void DividerSolver::SetTolerance(std::string_view text) {
  try {
    // The text is in percent and stored as a fraction: "1" becomes 0.01.
    memory_.state.Tolerance = (Checked(notation::TextToReal(text, separator_)) / 100).ToDouble();
    Recalculate();
  } catch (const notation::Error&) {
    // An unreadable tolerance keeps the previous one; nothing to report.
  }
}

// Percent of the wanted U2: U1 5, R1 1K5 and R2 2200 Ω reach about 2,027 V, which against 2 V is
// about 1,35 %.
void DividerSolver::ShowDeviation(double u, double u2) {
  const double deviation = ((Checked(u) - u2) / u2 * 100).ToDouble();
  model_.SetText(controls::kLabelAbweichung, notation::DeviationToText(deviation, separator_));
}

// Marks only what the failed mode would have shown: U2ist in mode 1, U1ist in mode 5, and for
// modes 2 to 4 the reached voltage, the deviation and both chosen resistors. The current and the
// tolerance range are marked in every case. Returns false so that each caller can return its
// result directly.
bool DividerSolver::ShowModeFailure(int mode) {
  switch (mode) {
    case 1:
      model_.SetText(controls::kLabelU2ist, kFailed);
      break;
    case 5:
      model_.SetText(controls::kLabelU1ist, kFailed);
      break;
    default:
      model_.SetText(controls::kLabelU2ist, kFailed);
      model_.SetText(controls::kLabelAbweichung, kFailed);
      model_.SetText(controls::kLabelR1, kFailed);
      model_.SetText(controls::kLabelR2, kFailed);
      break;
  }
  model_.SetText(controls::kLabelStrom, notation::CurrentFailureText());
  // The range belonged to the values no longer shown.
  tolerance_.ShowNoRange();
  return false;
}

double DividerSolver::ReadReal(controls::Edit edit) const {
  return Checked(notation::TextToReal(model_.Text(edit), separator_)).ToDouble();
}

// Parses resistor notation such as "1K5"; a text such as "1K5K" throws, and the catch of the
// calling mode handles it.
double DividerSolver::ReadResistance(controls::Edit edit) const {
  return notation::TextToResistance(model_.Text(edit), separator_);
}

// 15 significant digits in general format, with the window's decimal separator.
std::string DividerSolver::Plain(double value) const {
  return notation::RealToText(value, notation::FloatStyle::kGeneral, 15, 0, separator_);
}

}  // namespace divider
