#include "divider/divider_form.h"

#include "divider/divider_form_design.h"
#include "divider/key_filters.h"
#include "notation/standard_series.h"

namespace divider {

DividerForm::DividerForm(notation::DecimalSeparator separator)
    : model_(DoruvovovavorarDesign(), separator),
      separator_(separator),
      solver_(model_, separator),
      EditR1_(model_.Id("EditR1")),
      EditR2_(model_.Id("EditR2")),
      EditStromMax_(model_.Id("EditStromMax")),
      EditStromMin_(model_.Id("EditStromMin")),
      EditToleranz_(model_.Id("EditToleranz")),
      RadioGroupE_(model_.Id("RadioGroupE")) {
  formmodel::FormModel& m = model_;
  for (const char* button :
       {"RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4", "RadioButton5"}) {
    m.OnClick(m.Id(button), [this] { RadioButtonClick(); });
  }
  for (const char* edit : {"EditU1", "EditU2", "EditR1", "EditR2"}) {
    m.OnChange(m.Id(edit), [this] { RadioButtonClick(); });
  }
  m.OnChange(EditStromMax_, [this] { EditStromMinMaxChange(); });
  m.OnChange(EditStromMin_, [this] { EditStromMinMaxChange(); });
  m.OnChange(EditToleranz_, [this] { EditToleranzChange(); });
  m.OnClick(RadioGroupE_, [this] { RadioGroupEClick(); });

  m.OnKeyPress(m.Id("EditU1"), [this](char32_t& key) { EditU1KeyPress(key); });
  m.OnKeyPress(m.Id("EditU2"), [this](char32_t& key) { EditU2KeyPress(key); });
  m.OnKeyPress(EditStromMax_, [this](char32_t& key) { EditStromMaxKeyPress(key); });
  m.OnKeyPress(EditStromMin_, [this](char32_t& key) { EditStromMinKeyPress(key); });
  m.OnKeyPress(EditToleranz_, [this](char32_t& key) { EditToleranzKeyPress(key); });
  m.OnKeyPress(EditR1_, [this](char32_t& key) { EditR1KeyPress(key); });
  m.OnKeyPress(EditR2_, [this](char32_t& key) { EditR2KeyPress(key); });

  const formmodel::ControlId spin_r1 = m.Id("SpinButtonR1");
  m.OnUpClick(spin_r1, [this] { SpinButtonR1UpClick(); });
  m.OnDownClick(spin_r1, [this] { SpinButtonR1DownClick(); });
  const formmodel::ControlId spin_r2 = m.Id("SpinButtonR2");
  m.OnUpClick(spin_r2, [this] { SpinButtonR2UpClick(); });
  m.OnDownClick(spin_r2, [this] { SpinButtonR2DownClick(); });
  const formmodel::ControlId spin_current = m.Id("SpinButtonStrom");
  m.OnUpClick(spin_current, [this] { SpinButtonStromUpClick(); });
  m.OnDownClick(spin_current, [this] { SpinButtonStromDownClick(); });
}

const std::string& DividerForm::Text(std::string_view control) const {
  return model_.Text(model_.Id(control));
}

void DividerForm::Restore(const Snapshot& snapshot) {
  model_.Restore(snapshot.model);
  solver_.Restore(snapshot.solver);
}

void DividerForm::FormCreate() { solver_.StartUp(); }

void DividerForm::RadioButtonClick() { solver_.Recalculate(); }

void DividerForm::EditStromMinMaxChange() {
  solver_.SetCurrentLimits(model_.Text(EditStromMax_), model_.Text(EditStromMin_));
}

void DividerForm::EditToleranzChange() { solver_.SetTolerance(model_.Text(EditToleranz_)); }

void DividerForm::RadioGroupEClick() { solver_.UseSeries(model_.ItemIndex(RadioGroupE_)); }

void DividerForm::NumericKeyPress(char32_t& key) const {
  key = NumericKeyFilter(key, separator_).value_or(0);
}

void DividerForm::EditU1KeyPress(char32_t& key) { NumericKeyPress(key); }
void DividerForm::EditU2KeyPress(char32_t& key) { NumericKeyPress(key); }
void DividerForm::EditStromMaxKeyPress(char32_t& key) { NumericKeyPress(key); }
void DividerForm::EditStromMinKeyPress(char32_t& key) { NumericKeyPress(key); }
void DividerForm::EditToleranzKeyPress(char32_t& key) { NumericKeyPress(key); }
void DividerForm::EditR1KeyPress(char32_t& key) { key = ResistorKeyFilter(key).value_or(0); }
void DividerForm::EditR2KeyPress(char32_t& key) { key = ResistorKeyFilter(key).value_or(0); }

void DividerForm::SpinButtonR1UpClick() { StepResistor(EditR1_, true); }
void DividerForm::SpinButtonR1DownClick() { StepResistor(EditR1_, false); }
void DividerForm::SpinButtonR2UpClick() { StepResistor(EditR2_, true); }
void DividerForm::SpinButtonR2DownClick() { StepResistor(EditR2_, false); }
void DividerForm::SpinButtonStromUpClick() { solver_.StepCurrentUp(); }
void DividerForm::SpinButtonStromDownClick() { solver_.StepCurrentDown(); }

void DividerForm::StepResistor(formmodel::ControlId edit, bool up) {
  const std::string& text = model_.Text(edit);
  const notation::StandardValueTable& table = solver_.StandardValues();
  model_.SetText(edit, up ? notation::NextStandardValueUp(table, text, separator_)
                          : notation::NextStandardValueDown(table, text, separator_));
}

}  // namespace divider
