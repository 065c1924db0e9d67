#pragma once

// The reference case replays of the divider tools: a case sets its series and
// its fields, runs its actions ("up", "mode=3", "U2=2,5", ...), and names the
// texts the controls must show after it, and the error boxes. One replay runs
// on a tool's form model (ModelGoldenDriver) and on its real window
// (testing/window_golden_driver.h); what a case's names mean is the tool's
// GoldenTool (divider/tests/golden_replay.h, hvdivider/tests/golden_replay.h).

#include <span>
#include <string>
#include <string_view>

#include "formmodel/form_model.h"
#include "testing/golden_tsv.h"

namespace testing_support {

// What a reference case drives: a tool's form model or its real window,
// started already (FormCreate done). Controls by name.
class GoldenDriver {
 public:
  virtual ~GoldenDriver() = default;
  // An item of RadioGroupE.
  virtual void ClickSeries(int series_index) = 0;
  // A radio button.
  virtual void Click(std::string_view radio_button) = 0;
  // Replaces an edit's text as the user would; an equal text raises nothing.
  virtual void SetEditText(std::string_view edit, const std::string& text) = 0;
  // The upper or lower half of a spin button.
  virtual void ClickSpin(std::string_view spin_button, bool up) = 0;
  virtual std::string Text(std::string_view control) const = 0;
  // The error boxes shown so far, joined as the reference tables write them.
  virtual std::string ErrorBoxTexts() const = 0;
};

// The form model's events, as the window raises them; `series` is the tool's
// RadioGroupE.
class ModelGoldenDriver final : public GoldenDriver {
 public:
  ModelGoldenDriver(formmodel::FormModel& model, formmodel::ControlId series)
      : model_(model), series_(series) {}
  template <class Table>
  ModelGoldenDriver(formmodel::FormModelOf<Table>& model, formmodel::RadioGroup<Table> series)
      : ModelGoldenDriver(model, series.Index()) {}

  void ClickSeries(int series_index) override;
  void Click(std::string_view radio_button) override;
  void SetEditText(std::string_view edit, const std::string& text) override;
  void ClickSpin(std::string_view spin_button, bool up) override;
  std::string Text(std::string_view control) const override;
  std::string ErrorBoxTexts() const override;

 private:
  formmodel::FormModel& model_;
  formmodel::ControlId series_;
};

// An action "<name>=<text>" that types the text into an edit.
struct GoldenEdit {
  std::string_view name;
  std::string_view edit;
};

// An action "<name>" that clicks a half of a spin button.
struct GoldenSpin {
  std::string_view name;
  std::string_view spin_button;
  bool up;
};

// What the names of a tool's reference cases mean. Besides its edits and
// spins every tool has "series=<index>"; "mode=<n>" clicks the radio button
// `mode_buttons` followed by n, where the tool has such buttons.
struct GoldenTool {
  std::span<const GoldenEdit> edits;
  std::span<const GoldenSpin> spins;
  std::string_view mode_buttons;
  // The columns a case starts with, in order, each run as the action
  // "<column>=<its text>", after the series.
  std::span<const std::string_view> setup;
  // The controls whose texts a case compares, each in the column of its name.
  std::span<const std::string_view> outputs;
};

// Runs one action; an unknown one fails the test.
void RunGoldenAction(GoldenDriver& driver, const GoldenTool& tool, const std::string& action);

// Runs `actions`, separated by ';': "mode=2;U1=10;down".
void RunGoldenActions(GoldenDriver& driver, const GoldenTool& tool, std::string_view actions);

// One case on a started form: the series (column "series", 1 at the start),
// the setup columns, then the actions (column "actions"). Expects each output
// control to show its column's text and the error boxes to be those of the
// column "errors", reporting every mismatch; returns whether all matched.
bool ReplayGoldenCase(GoldenDriver& driver, const GoldenTool& tool, const GoldenRow& row);

// The decimal separator of a case, the column "sep" (one ASCII character).
char32_t GoldenSeparator(const GoldenRow& row);

}  // namespace testing_support
