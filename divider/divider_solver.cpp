#include "divider/divider_solver.h"

#include <optional>

#include "divider/pair_search.h"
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
constexpr double kStartTolerance = 0.01;

// The current steps of the spin button, in mA. Upwards the window opens
// clearly above the present current; downwards a tenth of that suffices,
// since the walk runs descending then.
constexpr Extended kStepUpMilliamps = 0.0001L;
constexpr Extended kStepDownMilliamps = 0.00001L;

constexpr std::string_view kFailed = "-?-";
constexpr std::string_view kCurrentFailed = "I=-?-";

}  // namespace

DividerSolver::DividerSolver(DividerView& view, notation::DecimalSeparator separator)
    : view_(view), separator_(separator) {}

void DividerSolver::FormCreate() {
  view_.ShowStandardValues(
      notation::BuildStandardValueTable(table_, kStartSeries, kFirstDecadeExponent));
  state_.SearchAscending = true;
  state_.CurrentMaxLimit = kStartCurrentMax;
  state_.SearchCurrentMax = kStartCurrentMax;
  view_.SetText(Control::EditStromMax, Plain(kStartCurrentMax));
  state_.CurrentMinLimit = kStartCurrentMin;
  state_.SearchCurrentMin = kStartCurrentMin;
  view_.SetText(Control::EditStromMin, Plain(kStartCurrentMin));
  state_.Tolerance = kStartTolerance;
  Recalculate();
}

void DividerSolver::RadioButtonClick() { Recalculate(); }

void DividerSolver::EditChanged(Control edit) {
  switch (edit) {
    case Control::EditU1:
    case Control::EditU2:
    case Control::EditR1:
    case Control::EditR2:
      RadioButtonClick();
      break;
    case Control::EditStromMax:
    case Control::EditStromMin:
      SetCurrentLimits(view_.Text(Control::EditStromMax), view_.Text(Control::EditStromMin));
      break;
    case Control::EditToleranz:
      SetTolerance(view_.Text(Control::EditToleranz));
      break;
    default:
      break;
  }
}

void DividerSolver::RadioGroupEClick(int series_index) {
  view_.ShowStandardValues(
      notation::BuildStandardValueTable(table_, series_index, kFirstDecadeExponent));
  Recalculate();
}

void DividerSolver::SpinButtonR1UpClick() { ReplaceWithNextStandardValue(Control::EditR1, true); }
void DividerSolver::SpinButtonR1DownClick() {
  ReplaceWithNextStandardValue(Control::EditR1, false);
}
void DividerSolver::SpinButtonR2UpClick() { ReplaceWithNextStandardValue(Control::EditR2, true); }
void DividerSolver::SpinButtonR2DownClick() {
  ReplaceWithNextStandardValue(Control::EditR2, false);
}

void DividerSolver::ReplaceWithNextStandardValue(Control edit, bool up) {
  const std::string text = view_.Text(edit);
  view_.SetText(edit, up ? notation::NextStandardValueUp(table_, text, separator_)
                         : notation::NextStandardValueDown(table_, text, separator_));
}

void DividerSolver::Recalculate() {
  view_.BeforeRecalculate();
  switch (view_.SelectedMode()) {
    case 1:
      SolveU2();
      break;
    case 2:
      FindResistorPair();
      break;
    case 3:
      SolveR2();
      break;
    case 4:
      SolveR1();
      break;
    case 5:
      SolveU1();
      break;
    default:
      break;
  }
  UpdatePowerFigures();
}

// The modes store each value the moment it is read or computed, so that a
// failure leaves the state as far as the mode got. Their writes into edits run
// nested recalculations, which read the same inputs and store the same values;
// the steps after a write therefore read the state again.

void DividerSolver::SolveU2() {
  try {
    state_.U1 = ReadReal(Control::EditU1);
    state_.R1 = ReadResistance(Control::EditR1);
    state_.R2 = ReadResistance(Control::EditR2);
    state_.U2 = (Checked(state_.R1) / (Checked(state_.R1) + state_.R2) * state_.U1).ToDouble();
    view_.SetText(Control::EditU2, Plain(state_.U2));
    view_.SetText(Control::LabelU2ist, notation::VoltageToText(state_.U2, separator_));
    state_.Current = (Checked(state_.U1) / (Checked(state_.R1) + state_.R2)).ToDouble();
    view_.SetText(Control::LabelStrom, notation::CurrentToText(state_.Current, separator_));
    ToleranceRangeU2(state_.U1, state_.U2, state_.R1, state_.R2);
  } catch (const notation::Error&) {
    ShowModeFailure(1);
  }
}

void DividerSolver::FindResistorPair() {
  try {
    state_.U1 = ReadReal(Control::EditU1);
    state_.U2 = ReadReal(Control::EditU2);
    const std::optional<ResistorPair> pair = FindBestPairFast(
        table_, state_.U1, state_.U2, {state_.SearchCurrentMin, state_.SearchCurrentMax},
        state_.SearchAscending);
    if (!pair) return;  // nothing in the window: the previous results stay
    state_.R1 = table_.Entry(pair->r1_index);
    state_.R2 = table_.Entry(pair->r2_index);
    view_.SetText(Control::EditR1, notation::ResistanceToText(state_.R1));
    view_.SetText(Control::EditR2, notation::ResistanceToText(state_.R2));
    view_.SetText(Control::LabelR1, notation::ResistanceToText(state_.R1));
    view_.SetText(Control::LabelR2, notation::ResistanceToText(state_.R2));
    state_.Current = (Checked(state_.U1) / (Checked(state_.R1) + state_.R2)).ToDouble();
    view_.SetText(Control::LabelStrom, notation::CurrentToText(state_.Current, separator_));
    const double u = (Checked(state_.U1) * state_.R1 / (Checked(state_.R1) + state_.R2)).ToDouble();
    view_.SetText(Control::LabelU2ist, notation::VoltageToText(u, separator_));
    ShowDeviation(u, state_.U2);
    ToleranceRangeU2(state_.U1, u, state_.R1, state_.R2);
  } catch (const notation::Error&) {
    ShowModeFailure(2);
  }
}

void DividerSolver::SolveR2() {
  try {
    state_.U1 = ReadReal(Control::EditU1);
    state_.U2 = ReadReal(Control::EditU2);
    state_.R1 = ReadResistance(Control::EditR1);
    const double ideal = ((Checked(state_.U1) - state_.U2) * state_.R1 / state_.U2).ToDouble();
    state_.R2 = NearestStandardValue(ideal);
    view_.SetText(Control::EditR2, notation::ResistanceToText(state_.R2));
    view_.SetText(Control::LabelR2, view_.Text(Control::EditR2));
    ShowChosenResistorResults();
  } catch (const notation::Error&) {
    ShowModeFailure(3);
  }
}

void DividerSolver::SolveR1() {
  try {
    state_.U1 = ReadReal(Control::EditU1);
    state_.U2 = ReadReal(Control::EditU2);
    state_.R2 = ReadResistance(Control::EditR2);
    const double ideal =
        (Checked(state_.U2) * state_.R2 / (Checked(state_.U1) - state_.U2)).ToDouble();
    state_.R1 = NearestStandardValue(ideal);
    view_.SetText(Control::EditR1, notation::ResistanceToText(state_.R1));
    view_.SetText(Control::LabelR1, view_.Text(Control::EditR1));
    ShowChosenResistorResults();
  } catch (const notation::Error&) {
    ShowModeFailure(4);
  }
}

void DividerSolver::ShowChosenResistorResults() {
  state_.Current = (Checked(state_.U1) / (Checked(state_.R1) + state_.R2)).ToDouble();
  const double u = (Checked(state_.U1) * state_.R1 / (Checked(state_.R1) + state_.R2)).ToDouble();
  view_.SetText(Control::LabelStrom, notation::CurrentToText(state_.Current, separator_));
  view_.SetText(Control::LabelU2ist, notation::VoltageToText(u, separator_));
  ShowDeviation(u, state_.U2);
  ToleranceRangeU2(state_.U1, u, state_.R1, state_.R2);
}

void DividerSolver::SolveU1() {
  try {
    state_.U2 = ReadReal(Control::EditU2);
    state_.R1 = ReadResistance(Control::EditR1);
    state_.R2 = ReadResistance(Control::EditR2);
    state_.U1 = ((Checked(state_.R1) + state_.R2) * state_.U2 / state_.R1).ToDouble();
    view_.SetText(Control::EditU1, Plain(state_.U1));
    view_.SetText(Control::LabelU1ist, notation::VoltageToText(state_.U1, separator_));
    state_.Current = (Checked(state_.U1) / (Checked(state_.R1) + state_.R2)).ToDouble();
    view_.SetText(Control::LabelStrom, notation::CurrentToText(state_.Current, separator_));
    ToleranceRangeU1(state_.U1, state_.U2, state_.R1, state_.R2);
  } catch (const notation::Error&) {
    ShowModeFailure(5);
  }
}

double DividerSolver::NearestStandardValue(double ideal) const {
  int i = 1;
  while (i < table_.count && table_.Entry(i) < ideal) ++i;
  // Differences of finite doubles cannot fail in extended precision.
  if (i > 1 && Extended{ideal} - table_.Entry(i - 1) < Extended{table_.Entry(i)} - ideal) --i;
  return table_.Entry(i);
}

void DividerSolver::UpdatePowerFigures() {
  const double current = state_.Current;
  view_.SetText(
      Control::LabelR1Watt,
      notation::PowerToText((Checked(current) * current * state_.R1).ToDouble(), separator_));
  view_.SetText(
      Control::LabelR2Watt,
      notation::PowerToText((Checked(current) * current * state_.R2).ToDouble(), separator_));
}

void DividerSolver::SetCurrentLimits(std::string_view max_text, std::string_view min_text) {
  try {
    state_.CurrentMaxLimit = Checked(notation::TextToReal(max_text, separator_)).ToDouble();
    state_.SearchCurrentMax = state_.CurrentMaxLimit;
    state_.CurrentMinLimit = Checked(notation::TextToReal(min_text, separator_)).ToDouble();
    state_.SearchCurrentMin = state_.CurrentMinLimit;
    Recalculate();
  } catch (const notation::Error&) {
    // An unreadable limit keeps the previous one; nothing to report.
  }
}

void DividerSolver::StepCurrentUp() {
  try {
    const double new_max = state_.CurrentMaxLimit;
    double new_min = (Checked(state_.Current) * 1000 + kStepUpMilliamps).ToDouble();
    if (new_min < state_.CurrentMinLimit) new_min = state_.CurrentMinLimit;
    // An empty window would find nothing from now on; keep the present one.
    if (!(new_max > new_min)) return;
    state_.SearchCurrentMax = new_max;
    state_.SearchCurrentMin = new_min;
    state_.SearchAscending = true;
    Recalculate();
  } catch (const notation::Error&) {
    // The step simply does not happen.
  }
}

void DividerSolver::StepCurrentDown() {
  try {
    const double new_min = state_.CurrentMinLimit;
    double new_max = (Checked(state_.Current) * 1000 - kStepDownMilliamps).ToDouble();
    if (new_max > state_.CurrentMaxLimit) new_max = state_.CurrentMaxLimit;
    if (!(new_max > new_min)) return;
    state_.SearchCurrentMax = new_max;
    state_.SearchCurrentMin = new_min;
    state_.SearchAscending = false;
    Recalculate();
  } catch (const notation::Error&) {
    // The step simply does not happen.
  }
}

void DividerSolver::ShowDeviation(double u, double u2) {
  const double deviation = ((Checked(u) - u2) / u2 * 100).ToDouble();
  std::string text = "Abweichung: ";
  text += notation::RealToText(deviation, notation::FloatStyle::kFixed, 7, 2, separator_);
  text += '%';
  view_.SetText(Control::LabelAbweichung, text);
}

void DividerSolver::ShowModeFailure(int mode) {
  switch (mode) {
    case 1:
      view_.SetText(Control::LabelU2ist, kFailed);
      break;
    case 5:
      view_.SetText(Control::LabelU1ist, kFailed);
      break;
    default:
      view_.SetText(Control::LabelU2ist, kFailed);
      view_.SetText(Control::LabelAbweichung, kFailed);
      view_.SetText(Control::LabelR1, kFailed);
      view_.SetText(Control::LabelR2, kFailed);
      break;
  }
  view_.SetText(Control::LabelStrom, kCurrentFailed);
}

double DividerSolver::ReadReal(Control edit) const {
  return Checked(notation::TextToReal(view_.Text(edit), separator_)).ToDouble();
}

double DividerSolver::ReadResistance(Control edit) const {
  return notation::TextToResistance(view_.Text(edit), separator_);
}

std::string DividerSolver::Plain(double value) const {
  return notation::RealToText(value, notation::FloatStyle::kGeneral, 15, 0, separator_);
}

}  // namespace divider
