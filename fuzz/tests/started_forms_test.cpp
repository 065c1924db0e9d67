// The start every input of a window's fuzz target comes from: a form taken
// back by StartedForms is a fresh form, for its controls, its own state and
// its listener, in the events that follow.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "calculator/calculator_form.h"
#include "calculator/command_line.h"
#include "calculator/special_keys.h"
#include "divider/divider_form.h"
#include "divider/divider_form_design.h"
#include "fuzz/divider_memory.h"
#include "fuzz/form_fuzzing.h"
#include "hvdivider/hv_divider_form.h"
#include "hvdivider/hv_form_design.h"
#include "testing/model_state.h"

namespace fuzz {
namespace {

const notation::DecimalSeparator kComma(U',');

// A form built and started as a fuzz target starts it.
template <class Form, class... Arguments>
std::unique_ptr<Form> Started(notation::DecimalSeparator separator, Arguments&... arguments) {
  auto form = std::make_unique<Form>(separator, arguments...);
  // FormCreate is called through Model().Run, not directly, so the form starts the way a fuzz
  // target starts it; the lambda holds form by reference, and Run returns before form is moved
  // out.
  form->Model().Run([&form] { form->FormCreate(); });
  return form;
}

// The events a listener has been told of and the window has spoken.
template <class Model>
std::string Heard(Model& model) {
  // The announcement is taken before the model is told it was spoken; tests call Heard after each
  // batch of events, so every batch is heard on its own.
  std::string heard = testing_support::TakenAnnouncement(model);
  model.AnnouncementSpoken();
  return heard;
}

// Expects `used` and `fresh` to show the same and to say the same of the
// same events.
template <class Form, class Events>
void ExpectTheSame(Form& used, Form& fresh, const Events& events) {
  // The form that was taken back must already show the same as a fresh one, before any further
  // event.
  EXPECT_EQ(testing_support::DescribeModel(used.Model()),
            testing_support::DescribeModel(fresh.Model()));
  // Pending control changes and error box texts are drained on both forms, so the events below
  // start from the same empty queues.
  for (Form* form : {&used, &fresh}) {
    form->Model().TakeChanges([](formmodel::ControlId, std::uint16_t) {});
    form->Model().TakeErrorBoxTexts();
  }
  const std::string said = events(used);
  EXPECT_EQ(said, events(fresh));
  // A non-empty announcement keeps two silent forms from passing trivially.
  EXPECT_FALSE(said.empty());
  EXPECT_EQ(testing_support::DescribeModel(used.Model()),
            testing_support::DescribeModel(fresh.Model()));
}

TEST(StartedForms, ADividerTakenBackIsAFreshOne) {
  namespace controls = divider::controls;
  StartedForms<divider::DividerForm, SolverMemory> forms;
  const auto make = [](notation::DecimalSeparator separator) {
    return Started<divider::DividerForm>(separator);
  };
  // Fresh builds the first form with make; the edits below then leave it with an unreadable edit,
  // moved spin buttons, another radio item and heard announcements.
  divider::DividerForm& used = forms.Fresh(kComma, make);
  divider::DividerModel& model = used.Model();
  model.UserEdit(controls::kEditR1, "x");
  model.ClickUp(controls::kSpinButtonR1);
  model.ChooseItem(controls::kRadioGroupE, 4);
  model.Click(controls::kRadioButtons[1]);
  model.UserEdit(controls::kEditU2, "3");
  Heard(model);
  model.ClickUp(controls::kSpinButtonStrom);
  model.UserEdit(controls::kEditToleranz, "5");
  Heard(model);
  // A second Fresh returns the same object rather than building another, so everything after this
  // line checks that its state was reset.
  ASSERT_EQ(&forms.Fresh(kComma, make), &used);

  const std::unique_ptr<divider::DividerForm> fresh = make(kComma);
  EXPECT_EQ(used.Solver().State(), fresh->Solver().State());
  // The solver memory's last_search is false again, although the used form searched before it was
  // taken back.
  EXPECT_FALSE(used.Solver().CurrentMemory().last_search);
  ExpectTheSame(used, *fresh, [](divider::DividerForm& form) {
    form.Model().Click(controls::kRadioButtons[1]);
    std::string said = Heard(form.Model());
    form.Model().ClickDown(controls::kSpinButtonStrom);
    form.Model().ClickUp(controls::kSpinButtonR2);
    return said + " | " + Heard(form.Model());
  });
  EXPECT_EQ(used.Solver().State(), fresh->Solver().State());
}

TEST(StartedForms, AHvDividerTakenBackIsAFreshOne) {
  namespace controls = hvdivider::controls;
  StartedForms<hvdivider::HvDividerForm> forms;
  const auto make = [](notation::DecimalSeparator separator) {
    return Started<hvdivider::HvDividerForm>(separator);
  };
  hvdivider::HvDividerForm& used = forms.Fresh(kComma, make);
  hvdivider::HvDividerModel& model = used.Model();
  // The radio item, spin clicks and the unreadable U1 and load texts are state that a fresh form
  // must not carry.
  model.ChooseItem(controls::kRadioGroupE, 5);
  model.ClickUp(controls::kSpinButtonR2);
  model.UserEdit(controls::kEditPmax, "1");
  Heard(model);
  model.UserEdit(controls::kEditU1, "x");
  model.UserEdit(controls::kEditRlast, "abc");
  model.ClickDown(controls::kSpinButtonR2);
  Heard(model);
  ASSERT_EQ(&forms.Fresh(kComma, make), &used);

  const std::unique_ptr<hvdivider::HvDividerForm> fresh = make(kComma);
  EXPECT_EQ(used.LastStatus(), fresh->LastStatus());
  EXPECT_EQ(used.LoadResistance(), fresh->LoadResistance());
  ExpectTheSame(used, *fresh, [](hvdivider::HvDividerForm& form) {
    form.Model().ClickDown(controls::kSpinButtonR2);
    std::string said = Heard(form.Model());
    form.Model().UserEdit(controls::kEditU2, "3");
    return said + " | " + Heard(form.Model());
  });
  // These values are pinned because ExpectTheSame only compares the two forms, and two forms
  // started wrongly in the same way would still match.
  EXPECT_EQ(used.LoadResistance(), 1200);
  EXPECT_EQ(used.Table().count, 84);
}

// No clipboard and nowhere to close to.
class NoPlatform final : public calculator::CalculatorPlatform {
 public:
  bool ClipboardHasText() override { return false; }
  std::string ClipboardText() override { return {}; }
  void SetClipboardText(std::string_view /*text*/) override {}
  void RequestClose() override {}
};

void KeyDown(calculator::CalculatorForm& form, std::uint16_t key, bool shift = false) {
  // Fields not named in the initializer take their defaults, so only the key and shift state are
  // set.
  formmodel::KeyDown down{.key = key, .shift = shift};
  form.Model().FormKeyDown(down);
}

TEST(StartedForms, ACalculatorTakenBackIsAFreshOne) {
  NoPlatform platform;
  StartedForms<calculator::CalculatorForm> forms;
  const auto make = [&platform](notation::DecimalSeparator separator) {
    return Started<calculator::CalculatorForm>(separator, platform);
  };
  calculator::CalculatorForm& used = forms.Fresh(kComma, make);
  // An unclosed expression, shifted F-key presses, a help key and a power key leave a tape, a
  // memory list and an announcement behind.
  calculator::TypeExpression(used, "1+2*(3");
  KeyDown(used, calculator::kVkF1, true);
  KeyDown(used, calculator::kVkF1 + 4, true);
  char32_t help = U'?';
  used.Model().FormKeyPress(help);
  KeyDown(used, calculator::kVkPower);
  Heard(used.Model());
  ASSERT_EQ(&forms.Fresh(kComma, make), &used);

  const std::unique_ptr<calculator::CalculatorForm> fresh = make(kComma);
  EXPECT_EQ(used.Calculator().TapeText(), fresh->Calculator().TapeText());
  // The memory list is empty even though shifted F-keys were pressed before the form was taken
  // back.
  EXPECT_TRUE(used.Calculator().MemoryList().empty());
  ExpectTheSame(used, *fresh, [](calculator::CalculatorForm& form) {
    calculator::TypeExpression(form, "2^4-2");
    std::string said = Heard(form.Model());
    KeyDown(form, calculator::kVkF1 + 1, true);
    return said + " | " + Heard(form.Model());
  });
  // 2^4-2 is 14, and shift with kVkF1 + 1 stores it as "F2: 14"; it is the only entry, so nothing
  // from before the take-back remains.
  EXPECT_EQ(used.Calculator().MemoryList(), std::vector<std::string>{"F2: 14"});
}

}  // namespace
}  // namespace fuzz
