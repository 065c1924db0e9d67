#include "divider/tolerance.h"

#include <algorithm>
#include <string>

#include "notation/checked_math.h"
#include "notation/engineering_units.h"

namespace divider {

namespace {

using notation::Checked;

constexpr std::string_view kNoValue = notation::kFailureMark;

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

ToleranceAnalysis::ToleranceAnalysis(formmodel::FormModel& model,
                                     notation::DecimalSeparator separator)
    : model_(model),
      separator_(separator),
      LabelUtoleranz_(model.Id("LabelUtoleranz")),
      LabelU2min_(model.Id("LabelU2min")),
      LabelU2max_(model.Id("LabelU2max")),
      LabelU2Delta_(model.Id("LabelU2Delta")),
      LabelDeltaProzent_(model.Id("LabelDeltaProzent")),
      Label3Punkte_(model.Id("Label3Punkte")) {}

bool ToleranceAnalysis::IsRealTolerance(double tolerance) {
  return tolerance >= 0 && tolerance < 1;
}

void ToleranceAnalysis::ToleranceRangeU2(double tolerance, double u1, double u2, double r1,
                                         double r2) {
  if (!IsRealTolerance(tolerance)) return ShowNoRange("U2");
  const ToleranceEnds r = Ends(tolerance, r1, r2);
  // Lowest output with the lower resistor low and the upper one high.
  const double u2_min = (Checked(r.r1_low) / (Checked(r.r1_low) + r.r2_high) * u1).ToDouble();
  const double u2_max = (Checked(r.r1_high) / (Checked(r.r1_high) + r.r2_low) * u1).ToDouble();
  ShowRange("U2", u2_min, u2_max, u2, "(");
}

void ToleranceAnalysis::ToleranceRangeU1(double tolerance, double u1, double u2, double r1,
                                         double r2) {
  if (!IsRealTolerance(tolerance)) return ShowNoRange("U1");
  const ToleranceEnds r = Ends(tolerance, r1, r2);
  // The input needed for U2 is largest with R1 low and R2 high.
  const double u1_max = ((Checked(r.r1_low) + r.r2_high) * u2 / r.r1_low).ToDouble();
  const double u1_min = ((Checked(r.r1_high) + r.r2_low) * u2 / r.r1_high).ToDouble();
  ShowRange("U1", u1_min, u1_max, u1, " (");
}

void ToleranceAnalysis::ShowRange(std::string_view quantity, double low, double high,
                                  double nominal, std::string_view percent_opening) {
  model_.SetText(LabelUtoleranz_, quantity);
  model_.SetText(LabelU2min_, notation::VoltageToText(low, separator_));
  model_.SetText(LabelU2max_, notation::VoltageToText(high, separator_));
  model_.SetText(LabelU2Delta_,
                 notation::VoltageToText((Checked(high) - low).ToDouble(), separator_));
  // The percentage is no named value: it reaches the text unrounded.
  const Checked percent = (Checked(high) - low) / nominal * 100;
  std::string text(percent_opening);
  text += notation::RealToText(percent.Value(), notation::FloatStyle::kFixed, 4, 2, separator_);
  text += "%)";
  model_.SetText(LabelDeltaProzent_, text);
  LayoutToleranceLabels();
}

void ToleranceAnalysis::ShowNoRange(std::string_view quantity) {
  model_.SetText(LabelUtoleranz_, quantity);
  ShowNoRange();
}

void ToleranceAnalysis::ShowNoRange() {
  for (const formmodel::ControlId label :
       {LabelU2min_, LabelU2max_, LabelU2Delta_, LabelDeltaProzent_}) {
    model_.SetText(label, kNoValue);
  }
  LayoutToleranceLabels();
}

void ToleranceAnalysis::LayoutToleranceLabels() {
  // The model measures each label with its present text, so no waiting
  // events need handling first.
  const auto move_to = [this](formmodel::ControlId label, int left) {
    model_.Move(label, left, model_.Top(label));
  };
  const int gap_left = model_.Left(LabelU2min_) + model_.Width(LabelU2min_);
  const int dots_width = model_.Width(Label3Punkte_);
  // A short difference ("0nV", "-?-") would let the dots run into the ends.
  const int gap = std::max(model_.Width(LabelU2Delta_), dots_width + 2 * kDotsClearance);
  // Integer halves cut toward zero, as C++ division does.
  const auto centred = [&](formmodel::ControlId label) {
    move_to(label, gap_left + (gap - model_.Width(label)) / 2);
  };
  centred(LabelU2Delta_);
  move_to(LabelU2max_, gap_left + gap);
  centred(Label3Punkte_);
  centred(LabelDeltaProzent_);
}

}  // namespace divider
