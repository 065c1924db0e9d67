/*
 * Works out how far U2, or U1 in mode 5, can drift when both resistors deviate by the tolerance.
 * It writes the quantity, both ends, their difference and the percentage into the window's labels,
 * then moves those labels to fit their new texts. All arithmetic goes through notation's Checked
 * type. A tolerance outside 0 to below 100 % gets the failure mark in place of a range.
 * SpokenToleranceRange reads the finished labels back as one spoken sentence.
 */
#include "divider/tolerance.h"

#include <algorithm>
#include <string>

#include "divider/divider_form_design.h"
#include "formmodel/spoken.h"
#include "notation/checked_math.h"
#include "notation/engineering_units.h"

namespace divider {

namespace {

using notation::Checked;

// Written into all four range labels when there is no range. SpokenToleranceRange looks for this
// mark to tell that case apart.
constexpr std::string_view kNoValue = notation::kFailureMark;

struct ToleranceEnds {
  double r1_high;
  double r2_high;
  double r1_low;
  double r2_low;
};

// Scales each resistor by 1 ± tolerance. For example, 1 % on 1500 Ω gives 1515 Ω high and 1485 Ω
// low.
ToleranceEnds Ends(double tolerance, double r1, double r2) {
  return {((Checked(1) + tolerance) * r1).ToDouble(), ((Checked(1) + tolerance) * r2).ToDouble(),
          ((Checked(1) - tolerance) * r1).ToDouble(), ((Checked(1) - tolerance) * r2).ToDouble()};
}

}  // namespace

ToleranceAnalysis::ToleranceAnalysis(DividerModel& model, notation::DecimalSeparator separator)
    : model_(model), separator_(separator) {}

bool ToleranceAnalysis::IsRealTolerance(double tolerance) {
  // At 100 % the low resistor would be 0 Ω, and above 100 % it would be negative, so only [0, 1)
  // counts.
  return tolerance >= 0 && tolerance < 1;
}

void ToleranceAnalysis::ToleranceRangeU2(double tolerance, double u1, double u2, double r1,
                                         double r2) {
  // The quantity label is still set, so the group names U2 even when no range is shown.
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
  // The U1 percentage opens with a blank, unlike the U2 percentage.
  ShowRange("U1", u1_min, u1_max, u1, " (");
}

void ToleranceAnalysis::ShowRange(std::string_view quantity, double low, double high,
                                  double nominal, std::string_view percent_opening) {
  model_.SetText(controls::kLabelUtoleranz, quantity);
  model_.SetText(controls::kLabelU2min, notation::VoltageToText(low, separator_));
  model_.SetText(controls::kLabelU2max, notation::VoltageToText(high, separator_));
  model_.SetText(controls::kLabelU2Delta,
                 notation::VoltageToText((Checked(high) - low).ToDouble(), separator_));
  // The percentage is no named value: it reaches the text unrounded.
  const Checked percent = (Checked(high) - low) / nominal * 100;
  std::string text(percent_opening);
  text += notation::RealToText(percent.Value(), notation::FloatStyle::kFixed, 4, 2, separator_);
  text += "%)";
  model_.SetText(controls::kLabelDeltaProzent, text);
  // The layout must come after the texts are set, because it places each label by the width of its
  // present text.
  LayoutToleranceLabels();
}

void ToleranceAnalysis::ShowNoRange(std::string_view quantity) {
  model_.SetText(controls::kLabelUtoleranz, quantity);
  ShowNoRange();
}

// Leaves LabelUtoleranz untouched, so a failed mode keeps the quantity it last showed.
void ToleranceAnalysis::ShowNoRange() {
  for (const controls::Label label : {controls::kLabelU2min, controls::kLabelU2max,
                                      controls::kLabelU2Delta, controls::kLabelDeltaProzent}) {
    model_.SetText(label, kNoValue);
  }
  LayoutToleranceLabels();
}

formmodel::Heard SpokenToleranceRange(const DividerModel& model) {
  const std::string& low = model.Text(controls::kLabelU2min);
  const std::string& high = model.Text(controls::kLabelU2max);
  // The mark in either end means there is no range to speak.
  if (low.find(kNoValue) != std::string::npos || high.find(kNoValue) != std::string::npos) {
    return {.visible = true,
            .failed = true,
            .spoken = "Bereich " + std::string(notation::kFailureSpoken)};
  }
  std::string from = formmodel::SpokenQuantity(low);
  const std::string to = formmodel::SpokenQuantity(high);
  // "2,475 Volt" and "2,525 Volt": the unit is said once, at the end.
  const std::size_t from_unit = from.rfind(' ');
  const std::size_t to_unit = to.rfind(' ');
  if (from_unit != std::string::npos && to_unit != std::string::npos &&
      std::string_view(from).substr(from_unit) == std::string_view(to).substr(to_unit)) {
    from.resize(from_unit);
  }
  return {.visible = true,
          .failed = false,
          .spoken = model.Text(controls::kLabelUtoleranz) + " von " + from + " bis " + to};
}

void ToleranceAnalysis::LayoutToleranceLabels() {
  // The model measures each label with its present text, so no waiting
  // events need handling first.
  const auto move_to = [this](controls::Label label, int left) {
    model_.Move(label, left, model_.Top(label));
  };
  // The gap starts at the right edge of the lower end, so a longer low text pushes every other
  // label to the right.
  const int gap_left = model_.Left(controls::kLabelU2min) + model_.Width(controls::kLabelU2min);
  const int dots_width = model_.Width(controls::kLabel3Punkte);
  // A short difference ("0nV", "-?-") would let the dots run into the ends.
  const int gap = std::max(model_.Width(controls::kLabelU2Delta), dots_width + 2 * kDotsClearance);
  // Integer halves cut toward zero, as C++ division does.
  const auto centred = [&](controls::Label label) {
    // A label wider than the gap gets a negative offset and starts left of the gap: (40 − 44) / 2
    // = −2.
    move_to(label, gap_left + (gap - model_.Width(label)) / 2);
  };
  centred(controls::kLabelU2Delta);
  // The upper end follows the gap. The dots and the percentage are centred in the same gap as the
  // difference.
  move_to(controls::kLabelU2max, gap_left + gap);
  centred(controls::kLabel3Punkte);
  centred(controls::kLabelDeltaProzent);
}

}  // namespace divider
