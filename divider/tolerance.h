#pragma once

#include <string_view>

#include "divider/divider_model.h"
#include "formmodel/spoken.h"
#include "notation/number_text.h"

namespace divider {

// What a listener is told of the tolerance range the window shows: the
// voltage it is of and its ends with their units as words, the unit once
// where both ends share it; "Bereich keine Lösung", failed, where it shows
// the failure mark.
//   "U2", "2,475V", "2,525V" -> "U2 von 2,475 bis 2,525 Volt"
//   "U1", "990mV", "1,01V" -> "U1 von 990 Millivolt bis 1,01 Volt"
formmodel::Heard SpokenToleranceRange(const DividerModel& model);

// The tolerance group of the divider window: the worst-case range of the
// output voltage (or, in mode 5, of the input voltage) that resistors within
// the tolerance allow, written into its labels and laid out as one line of
// lower end, dots and upper end, with the difference centred under the gap
// and the percentage under the difference.
//
// Arithmetic as in the solver: expressions in extended precision, every
// named value rounded to double; division by zero, invalid operations and
// overflow raise. The range operations have no guard of their own: a failure
// reaches the calling mode, which then shows no range (ShowNoRange), since a
// range stays on screen only beside the values it belongs to.
class ToleranceAnalysis {
 public:
  // Works on the labels of `model`, which must outlive it.
  ToleranceAnalysis(DividerModel& model, notation::DecimalSeparator separator);

  // Whether resistors of `tolerance` (a fraction) have a range at all:
  // 0 <= tolerance < 1. At 100 % a resistor may be 0 Ω, beyond it negative.
  static bool IsRealTolerance(double tolerance);

  // Range of the output voltage, both resistors at opposite ends of
  // `tolerance` (a fraction): LabelUtoleranz "U2", LabelU2min, LabelU2max,
  // LabelU2Delta, LabelDeltaProzent "(p%)", then LayoutToleranceLabels. U2 is
  // the output with the nominal resistors. A tolerance that is no real one
  // (IsRealTolerance) shows "U2" and no range. Throws MathError.
  //   0.01, U1 5, U2 2.5, R1 = R2 = 1500: "2,475V", "2,525V", "50mV", "(2,00%)"
  //   1.5: "U2", "-?-", "-?-", "-?-", "-?-"
  void ToleranceRangeU2(double tolerance, double u1, double u2, double r1, double r2);

  // Range of the input voltage that U2 may need; as ToleranceRangeU2 with
  // "U1" and " (p%)" (a blank before the bracket). U1 is the input computed
  // with the nominal resistors. Throws MathError.
  //   0.01, U1 4, U2 2, R1 = R2 = 1500: "3,960396V", "4,040404V", "80,008mV", " (2,00%)"
  void ToleranceRangeU1(double tolerance, double u1, double u2, double r1, double r2);

  // No range: "-?-" in LabelU2min, LabelU2max, LabelU2Delta and
  // LabelDeltaProzent, laid out as a range; LabelUtoleranz keeps its text.
  void ShowNoRange();

  // With the widths of the labels' present texts, as one line of lower end,
  // dots and upper end: the gap between the ends is as wide as LabelU2Delta,
  // but never narrower than the dots with kDotsClearance on either side;
  // LabelU2Delta, Label3Punkte and LabelDeltaProzent are centred on the gap
  // (halves cut toward zero: a difference of -3 moves by -1). Only left
  // edges change.
  void LayoutToleranceLabels();

  // Pixels between the dots and each end of the range.
  static constexpr int kDotsClearance = 3;

 private:
  void ShowRange(std::string_view quantity, double low, double high, double nominal,
                 std::string_view percent_opening);
  void ShowNoRange(std::string_view quantity);

  DividerModel& model_;
  notation::DecimalSeparator separator_;
};

}  // namespace divider
