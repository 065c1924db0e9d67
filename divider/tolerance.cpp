#include <string>

#include "divider/divider_solver.h"
#include "notation/checked_math.h"
#include "notation/engineering_units.h"
#include "notation/errors.h"

namespace divider {

namespace {

using notation::Checked;

struct ToleranceEnds {
  double r1_high;
  double r2_high;
  double r1_low;
  double r2_low;
};

ToleranceEnds Ends(double tolerance, double r1, double r2) {
  return {((Checked(1) + tolerance) * r1).ToDouble(), ((Checked(1) + tolerance) * r2).ToDouble(),
          ((Checked(1) - tolerance) * r1).ToDouble(), ((Checked(1) - tolerance) * r2).ToDouble()};
}

}  // namespace

void DividerSolver::ToleranceRangeU2(double u1, double u2, double r1, double r2) {
  const ToleranceEnds r = Ends(state_.Tolerance, r1, r2);
  // Lowest output with the lower resistor low and the upper one high.
  const double u2_min = (Checked(r.r1_low) / (Checked(r.r1_low) + r.r2_high) * u1).ToDouble();
  const double u2_max = (Checked(r.r1_high) / (Checked(r.r1_high) + r.r2_low) * u1).ToDouble();
  ShowToleranceRange("U2", u2_min, u2_max, u2, "(");
}

void DividerSolver::ToleranceRangeU1(double u1, double u2, double r1, double r2) {
  const ToleranceEnds r = Ends(state_.Tolerance, r1, r2);
  // The input needed for U2 is largest with R1 low and R2 high.
  const double u1_max = ((Checked(r.r1_low) + r.r2_high) * u2 / r.r1_low).ToDouble();
  const double u1_min = ((Checked(r.r1_high) + r.r2_low) * u2 / r.r1_high).ToDouble();
  ShowToleranceRange("U1", u1_min, u1_max, u1, " (");
}

void DividerSolver::ShowToleranceRange(std::string_view quantity, double low, double high,
                                       double nominal, std::string_view percent_opening) {
  view_.SetText(Control::LabelUtoleranz, quantity);
  view_.SetText(Control::LabelU2min, notation::VoltageToText(low, separator_));
  view_.SetText(Control::LabelU2max, notation::VoltageToText(high, separator_));
  view_.SetText(Control::LabelU2Delta,
                notation::VoltageToText((Checked(high) - low).ToDouble(), separator_));
  // The percentage is no named value: it reaches the text unrounded.
  const Checked percent = (Checked(high) - low) / nominal * 100;
  std::string text(percent_opening);
  text += notation::RealToText(percent.Value(), notation::FloatStyle::kFixed, 4, 2, separator_);
  text += "%)";
  view_.SetText(Control::LabelDeltaProzent, text);
  LayoutToleranceLabels();
}

void DividerSolver::LayoutToleranceLabels() {
  view_.ProcessPendingEvents();
  view_.SetLeft(Control::LabelU2Delta,
                view_.Left(Control::LabelU2min) + view_.Width(Control::LabelU2min));
  const int delta_left = view_.Left(Control::LabelU2Delta);
  const int delta_width = view_.Width(Control::LabelU2Delta);
  view_.SetLeft(Control::LabelU2max, delta_left + delta_width);
  // Integer halves cut toward zero, as C++ division does.
  view_.SetLeft(Control::Label3Punkte,
                delta_left + (delta_width - view_.Width(Control::Label3Punkte)) / 2);
  view_.SetLeft(Control::LabelDeltaProzent,
                delta_left + (delta_width - view_.Width(Control::LabelDeltaProzent)) / 2);
}

void DividerSolver::SetTolerance(std::string_view text) {
  try {
    state_.Tolerance = (Checked(notation::TextToReal(text, separator_)) / 100).ToDouble();
    Recalculate();
  } catch (const notation::Error&) {
    // An unreadable tolerance keeps the previous one; nothing to report.
  }
}

}  // namespace divider
