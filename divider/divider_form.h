#pragma once

// Everything of the divider window that needs no window: its controls (a
// formmodel::FormModel built from DoruvovovavorarDesign), the DividerSolver
// that reads and writes them, and the handlers bound to the controls. Every
// click and every change of an input applies the mode layout and
// recalculates; the results go into the labels and into the edits of the
// sought quantities, whose change handlers recalculate once more, nested.

#include <string>
#include <string_view>

#include "divider/divider_model.h"
#include "divider/divider_solver.h"
#include "notation/number_text.h"

namespace divider {

class DividerForm {
 public:
  // The controls with their design texts (numbers with `separator`), the
  // handlers bound. Nothing is computed before FormCreate.
  explicit DividerForm(notation::DecimalSeparator separator);

  DividerForm(const DividerForm&) = delete;
  DividerForm& operator=(const DividerForm&) = delete;

  DividerModel& Model() { return model_; }
  const DividerModel& Model() const { return model_; }
  DividerSolver& Solver() { return solver_; }
  const DividerSolver& Solver() const { return solver_; }
  // The text of a control by name: after FormCreate Text("LabelU2ist") == "2,5V".
  const std::string& Text(std::string_view control) const;

  // --- Handlers ----------------------------------------------------------------

  // The window was created: E12 table and list, current limits 5 and 0,1 mA,
  // tolerance 1 %, then mode 1 with the design texts.
  void FormCreate();
  // RadioButton1 to RadioButton5 clicked, or the text of EditU1, EditU2,
  // EditR1 or EditR2 changed: mode layout, then the selected mode.
  void RadioButtonClick();
  // The text of EditStromMax or EditStromMin changed: both limits are read,
  // then the divider is recalculated; an unreadable limit ends it silently.
  void EditStromMinMaxChange();
  // The text of EditToleranz changed: the tolerance in percent, then
  // recalculation; an unreadable text changes nothing.
  void EditToleranzChange();
  // Another item of RadioGroupE: the table and the list of that series (E6 to
  // E192; 100R selected), then recalculation.
  void RadioGroupEClick();

  // A character typed into the edit: `key` is replaced or set to 0 (dropped).
  // The number edits let digits pass and turn the full stop and the comma
  // into the decimal separator; the resistor edits raise a to z and let
  // digits, comma, full stop, K, M and R pass.
  //   EditU1KeyPress('.') with ',' as separator gives ','; '-' gives 0.
  //   EditR1KeyPress('k') gives 'K'; 'x' gives 0.
  void EditU1KeyPress(char32_t& key);
  void EditU2KeyPress(char32_t& key);
  void EditStromMaxKeyPress(char32_t& key);
  void EditStromMinKeyPress(char32_t& key);
  void EditToleranzKeyPress(char32_t& key);
  void EditR1KeyPress(char32_t& key);
  void EditR2KeyPress(char32_t& key);

  // The arrows of SpinButtonR1 (SpinButtonR2): EditR1 (EditR2) becomes the
  // next larger (smaller) standard value of the series, which raises its
  // change handler; at the end of the table the text stays. Throws
  // ConversionError for a text that is no resistance, which the edit keeps
  // (the error box shows it).
  //   E12, "1K5": up "1K8", down "1K2"; "1K5K": "'1,5K' ist kein gültiger Gleitkommawert"
  void SpinButtonR1UpClick();
  void SpinButtonR1DownClick();
  void SpinButtonR2UpClick();
  void SpinButtonR2DownClick();
  // The arrows of SpinButtonStrom: the next pair with a larger (smaller)
  // current.
  void SpinButtonStromUpClick();
  void SpinButtonStromDownClick();

 private:
  void StepResistor(controls::Edit edit, bool up);
  void NumericKeyPress(char32_t& key) const;

  DividerModel model_;
  notation::DecimalSeparator separator_;
  DividerSolver solver_;
};

}  // namespace divider
