/*
 * Wires the window's events to DividerSolver. The constructor builds the model from the design
 * with the chosen separator, then registers handlers. A mode click or any change of U1, U2, R1 or
 * R2 recalculates, and limit and tolerance changes pass the edits' texts to the solver. The series
 * group switches the standard series, key presses go through the numeric or resistor filters, and
 * spin buttons step a resistor or the current.
 */
#include "divider/divider_form.h"

#include "divider/divider_form_design.h"
#include "divider/key_filters.h"
#include "divider/tolerance.h"
#include "notation/standard_series.h"

namespace divider {

// solver_ is handed model_, so model_ must already be built; members are initialised in
// declaration order, not in the order written here.
DividerForm::DividerForm(notation::DecimalSeparator separator)
    : model_(DoruvovovavorarDesign(), separator),
      separator_(separator),
      solver_(model_, separator) {
  DividerModel& m = model_;
  // Every handler captures this, so copying or moving the form would leave the model's handlers
  // pointing at the original object.
  for (const controls::RadioButton button : controls::kRadioButtons) {
    m.OnClick(button, [this] { RadioButtonClick(); });
  }
  // A changed quantity recalculates exactly as a mode click does, in whichever mode is currently
  // checked.
  for (const controls::Edit edit :
       {controls::kEditU1, controls::kEditU2, controls::kEditR1, controls::kEditR2}) {
    m.OnChange(edit, [this] { RadioButtonClick(); });
  }
  // Either limit passes both texts, so the solver gets the pair as it now stands.
  m.OnChange(controls::kEditStromMax, [this] { EditStromMinMaxChange(); });
  m.OnChange(controls::kEditStromMin, [this] { EditStromMinMaxChange(); });
  m.OnChange(controls::kEditToleranz, [this] { EditToleranzChange(); });
  m.OnClick(controls::kRadioGroupE, [this] { RadioGroupEClick(); });

  m.OnKeyPress(controls::kEditU1, [this](char32_t& key) { EditU1KeyPress(key); });
  m.OnKeyPress(controls::kEditU2, [this](char32_t& key) { EditU2KeyPress(key); });
  m.OnKeyPress(controls::kEditStromMax, [this](char32_t& key) { EditStromMaxKeyPress(key); });
  m.OnKeyPress(controls::kEditStromMin, [this](char32_t& key) { EditStromMinKeyPress(key); });
  m.OnKeyPress(controls::kEditToleranz, [this](char32_t& key) { EditToleranzKeyPress(key); });
  m.OnKeyPress(controls::kEditR1, [this](char32_t& key) { EditR1KeyPress(key); });
  m.OnKeyPress(controls::kEditR2, [this](char32_t& key) { EditR2KeyPress(key); });

  m.OnUpClick(controls::kSpinButtonR1, [this] { SpinButtonR1UpClick(); });
  m.OnDownClick(controls::kSpinButtonR1, [this] { SpinButtonR1DownClick(); });
  m.OnUpClick(controls::kSpinButtonR2, [this] { SpinButtonR2UpClick(); });
  m.OnDownClick(controls::kSpinButtonR2, [this] { SpinButtonR2DownClick(); });
  m.OnUpClick(controls::kSpinButtonStrom, [this] { SpinButtonStromUpClick(); });
  m.OnDownClick(controls::kSpinButtonStrom, [this] { SpinButtonStromDownClick(); });
  // The range is read in its labels; a change of it is told in brief.
  m.AddSpokenSummary([this] { return SpokenToleranceRange(model_); });
}

const std::string& DividerForm::Text(std::string_view control) const {
  return model_.Text(model_.Id(control));
}

void DividerForm::FormCreate() { solver_.StartUp(); }

void DividerForm::RadioButtonClick() { solver_.Recalculate(); }

void DividerForm::EditStromMinMaxChange() {
  solver_.SetCurrentLimits(model_.Text(controls::kEditStromMax),
                           model_.Text(controls::kEditStromMin));
}

void DividerForm::EditToleranzChange() {
  solver_.SetTolerance(model_.Text(controls::kEditToleranz));
}

void DividerForm::RadioGroupEClick() {
  solver_.UseSeries(model_.ItemIndex(controls::kRadioGroupE));
}

// The filter's result replaces the typed key; a key it refuses becomes 0.
void DividerForm::NumericKeyPress(char32_t& key) const {
  key = NumericKeyFilter(key, separator_).value_or(0);
}

void DividerForm::EditU1KeyPress(char32_t& key) { NumericKeyPress(key); }
void DividerForm::EditU2KeyPress(char32_t& key) { NumericKeyPress(key); }
void DividerForm::EditStromMaxKeyPress(char32_t& key) { NumericKeyPress(key); }
void DividerForm::EditStromMinKeyPress(char32_t& key) { NumericKeyPress(key); }
void DividerForm::EditToleranzKeyPress(char32_t& key) { NumericKeyPress(key); }
// R1 and R2 use the resistor filter, which takes no separator.
void DividerForm::EditR1KeyPress(char32_t& key) { key = ResistorKeyFilter(key).value_or(0); }
void DividerForm::EditR2KeyPress(char32_t& key) { key = ResistorKeyFilter(key).value_or(0); }

void DividerForm::SpinButtonR1UpClick() { StepResistor(controls::kEditR1, true); }
void DividerForm::SpinButtonR1DownClick() { StepResistor(controls::kEditR1, false); }
void DividerForm::SpinButtonR2UpClick() { StepResistor(controls::kEditR2, true); }
void DividerForm::SpinButtonR2DownClick() { StepResistor(controls::kEditR2, false); }
void DividerForm::SpinButtonStromUpClick() { solver_.StepCurrentUp(); }
void DividerForm::SpinButtonStromDownClick() { solver_.StepCurrentDown(); }

// Steps through the standard table the solver currently holds, reading and writing the edit's text
// with this form's separator.
void DividerForm::StepResistor(controls::Edit edit, bool up) {
  const std::string& text = model_.Text(edit);
  const notation::StandardValueTable& table = solver_.StandardValues();
  model_.SetText(edit, up ? notation::NextStandardValueUp(table, text, separator_)
                          : notation::NextStandardValueDown(table, text, separator_));
}

}  // namespace divider
