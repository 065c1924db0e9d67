#pragma once

#include <string_view>

#include "formmodel/form_model.h"
#include "notation/number_text.h"

namespace divider {

// The tolerance group of the divider window: the worst-case range of the
// output voltage (or, in mode 5, of the input voltage) that resistors within
// the tolerance allow, written into its labels and laid out as one line of
// lower end, dots and upper end, with the difference centred under the gap
// and the percentage under the difference.
//
// Arithmetic as in the solver: expressions in extended precision, every
// named value rounded to double; division by zero, invalid operations and
// overflow raise. The range operations have no guard of their own: a failure
// leaves the labels written before it with their new texts, the later ones
// and the layout as they were, and reaches the calling mode.
class ToleranceAnalysis {
 public:
  // Works on the labels of `model`, a model of DoruvovovavorarDesign.
  ToleranceAnalysis(formmodel::FormModel& model, notation::DecimalSeparator separator);

  // Range of the output voltage, both resistors at opposite ends of
  // `tolerance` (a fraction): LabelUtoleranz "U2", LabelU2min, LabelU2max,
  // LabelU2Delta, LabelDeltaProzent "(p%)", then LayoutToleranceLabels. U2 is
  // the output with the nominal resistors. Throws MathError.
  //   0.01, U1 5, U2 2.5, R1 = R2 = 1500: "2,475V", "2,525V", "50mV", "(2,00%)"
  void ToleranceRangeU2(double tolerance, double u1, double u2, double r1, double r2);

  // Range of the input voltage that U2 may need; as ToleranceRangeU2 with
  // "U1" and " (p%)" (a blank before the bracket). U1 is the input computed
  // with the nominal resistors. Throws MathError (a tolerance of 100 %
  // divides by R1 low = 0).
  //   0.01, U1 4, U2 2, R1 = R2 = 1500: "3,960396V", "4,040404V", "80,008mV", " (2,00%)"
  void ToleranceRangeU1(double tolerance, double u1, double u2, double r1, double r2);

  // With the widths of the labels' present texts: LabelU2Delta starts where
  // LabelU2min ends, LabelU2max where LabelU2Delta ends, Label3Punkte and
  // LabelDeltaProzent are centred on LabelU2Delta (halves cut toward zero:
  // a difference of -3 moves by -1). Only left edges change.
  void LayoutToleranceLabels();

 private:
  void ShowRange(std::string_view quantity, double low, double high, double nominal,
                 std::string_view percent_opening);

  formmodel::FormModel& model_;
  notation::DecimalSeparator separator_;
  formmodel::ControlId LabelUtoleranz_, LabelU2min_, LabelU2max_, LabelU2Delta_, LabelDeltaProzent_,
      Label3Punkte_;
};

}  // namespace divider
