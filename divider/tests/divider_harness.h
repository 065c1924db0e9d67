#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "divider/divider_form.h"
#include "divider/divider_form_design.h"
#include "divider/tests/golden_replay.h"
#include "formmodel/form_model.h"
#include "notation/number_text.h"
#include "notation/utf8.h"

namespace divider::test {

inline const notation::DecimalSeparator kComma(U',');

// The divider core driven as the window drives it: a user's edit of a field
// is FormModel::UserEdit (a change event only for a changed text), clicks and
// arrows go to the model's events, each under its error guard. Labels measure
// 6 pixels per character.
class Divider {
 public:
  enum class Start { kCreated, kNotCreated };

  explicit Divider(notation::DecimalSeparator separator = kComma, Start start = Start::kCreated)
      : form_(separator) {
    if (start == Start::kCreated) Create();
  }

  // FormCreate, as the window runs it.
  void Create() {
    Model().Run([this] { form_.FormCreate(); });
  }

  // The user replaces the edit's text (a paste: no key filter).
  void Set(std::string_view edit, std::string_view text) { Model().UserEdit(Id(edit), text); }
  // The user types `keys` at the end of the edit's text, each through the
  // edit's key filter; '\b' is Backspace.
  void Type(std::string_view edit, std::u32string_view keys) {
    for (char32_t key : keys) {
      if (!Model().FilterKey(Id(edit), key)) continue;
      std::string text = Model().Text(Id(edit));
      if (key == U'\b') {
        notation::RemoveLastCharacter(text);
      } else {
        notation::AppendUtf8(text, key);
      }
      Model().UserEdit(Id(edit), text);
    }
  }
  // RadioButton<mode> clicked.
  void ClickMode(int mode) { Model().Click(Id("RadioButton" + std::to_string(mode))); }
  // An item of RadioGroupE chosen: 0 E6, 1 E12, 2 E24.
  void ClickSeries(int series_index) { Model().ChooseItem(Id("RadioGroupE"), series_index); }
  // The upper or lower arrow of SpinButtonR1, SpinButtonR2 or SpinButtonStrom.
  void ClickUp(std::string_view spin_button) { Model().ClickUp(Id(spin_button)); }
  void ClickDown(std::string_view spin_button) { Model().ClickDown(Id(spin_button)); }

  const std::string& Text(std::string_view control) const { return form_.Text(control); }
  bool Visible(std::string_view control) const { return Model().Visible(Id(control)); }
  int Left(std::string_view control) const { return Model().Left(Id(control)); }
  int Top(std::string_view control) const { return Model().Top(Id(control)); }
  int Width(std::string_view control) const { return Model().Width(Id(control)); }
  const std::vector<std::string>& List() const { return Model().Items(Id("ListBoxR1")); }
  int ListIndex() const { return Model().ItemIndex(Id("ListBoxR1")); }
  const std::vector<std::string>& Errors() const { return Model().ErrorBoxTexts(); }
  const DividerState& State() const { return form_.Solver().State(); }

  // The controls changed since the last call, as the window learns of them:
  // each once, in the order of its first change, with the new texts of those
  // whose text changed: "LabelR1 18K", "LabelR1Watt".
  std::vector<std::string> TakeChanged() {
    std::vector<std::string> changed;
    Model().TakeChanges([&](formmodel::ControlId control, std::uint16_t aspects) {
      if (control < 0) return;
      std::string name(Model().DesignOf(control).name);
      if (aspects & formmodel::kTextAspect) name += " " + Model().Text(control);
      changed.push_back(std::move(name));
    });
    return changed;
  }

  // From now on, every text of `label` that the tolerance layout measures,
  // in order: each range the solver lays out, also in a run nested in a
  // write. Labels measure 6 pixels per character as before.
  void StartLayoutLog(std::string_view label) {
    const formmodel::ControlId logged = Id(label);
    Model().SetTextWidth([this, logged](formmodel::ControlId control, std::string_view text) {
      if (control == logged) measured_.emplace_back(text);
      return formmodel::FormModel::FixedPitch(6)(control, text);
    });
  }
  const std::vector<std::string>& LayoutLog() const { return measured_; }

  formmodel::ControlId Id(std::string_view control) const { return Model().Id(control); }
  DividerModel& Model() { return form_.Model(); }
  const DividerModel& Model() const { return form_.Model(); }
  DividerForm& Form() { return form_; }
  const DividerSolver& Solver() const { return form_.Solver(); }

 private:
  DividerForm form_;
  std::vector<std::string> measured_;
};

// Runs actions as the reference cases write them, one after the other:
//   RunActions(divider, "mode=2;U1=10;down;imax=1,23")
inline void RunActions(Divider& divider, std::string_view actions) {
  testing_support::ModelGoldenDriver driver(divider.Model(), controls::kRadioGroupE);
  testing_support::RunGoldenActions(driver, kGoldenTool, actions);
}

}  // namespace divider::test
