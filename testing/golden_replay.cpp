/*
 * Replays reference cases against a GoldenDriver. ReplayGoldenCase sets the series, runs the setup
 * columns and the case's actions through RunGoldenAction, and compares the named controls' texts
 * and the error boxes with the row. RunGoldenAction resolves each action name through the tool's
 * GoldenTool. ModelGoldenDriver maps each driver call to the form model by control name.
 */
#include "testing/golden_replay.h"

#include <gtest/gtest.h>

namespace testing_support {

void ModelGoldenDriver::ClickSeries(int series_index) { model_.ChooseItem(series_, series_index); }

void ModelGoldenDriver::Click(std::string_view radio_button) {
  model_.Click(model_.Id(radio_button));
}

void ModelGoldenDriver::SetEditText(std::string_view edit, const std::string& text) {
  model_.UserEdit(model_.Id(edit), text);
}

void ModelGoldenDriver::ClickSpin(std::string_view spin_button, bool up) {
  const formmodel::ControlId spin = model_.Id(spin_button);
  up ? model_.ClickUp(spin) : model_.ClickDown(spin);
}

std::string ModelGoldenDriver::Text(std::string_view control) const {
  return model_.Text(model_.Id(control));
}

std::string ModelGoldenDriver::ErrorBoxTexts() const { return Joined(model_.ErrorBoxTexts()); }

void RunGoldenAction(GoldenDriver& driver, const GoldenTool& tool, const std::string& action) {
  // Only the first '=' splits, so "U2=a=b" types "a=b" into the edit named for U2. An action with
  // no '=' must name a spin.
  const std::size_t equals = action.find('=');
  if (equals == std::string::npos) {
    for (const GoldenSpin& spin : tool.spins) {
      if (action == spin.name) return driver.ClickSpin(spin.spin_button, spin.up);
    }
  } else {
    const std::string_view name = std::string_view(action).substr(0, equals);
    const std::string value = action.substr(equals + 1);
    if (name == "series") return driver.ClickSeries(std::stoi(value));
    if (name == "mode" && !tool.mode_buttons.empty()) {
      // With mode_buttons "RadioButton", "mode=3" clicks "RadioButton3".
      return driver.Click(std::string(tool.mode_buttons) + value);
    }
    for (const GoldenEdit& edit : tool.edits) {
      if (name == edit.name) return driver.SetEditText(edit.edit, value);
    }
  }
  ADD_FAILURE() << "unknown action " << action;
}

void RunGoldenActions(GoldenDriver& driver, const GoldenTool& tool, std::string_view actions) {
  for (const std::string& action : Split(actions, ';')) RunGoldenAction(driver, tool, action);
}

bool ReplayGoldenCase(GoldenDriver& driver, const GoldenTool& tool, const GoldenRow& row) {
  // A form starts on series 1, so only another series is clicked.
  if (row["series"] != "1") driver.ClickSeries(std::stoi(row["series"]));
  for (const std::string_view column : tool.setup) {
    RunGoldenAction(driver, tool, std::string(column) + "=" + row[column]);
  }
  RunGoldenActions(driver, tool, row["actions"]);

  bool matches = true;
  for (const std::string_view control : tool.outputs) {
    const std::string text = driver.Text(control);
    EXPECT_EQ(text, row[control]) << control << (row["fragile"] == "1" ? " (fragile)" : "");
    // The loop goes on after a mismatch, so every differing control is reported, not just the
    // first.
    matches = matches && text == row[control];
  }
  const std::string errors = driver.ErrorBoxTexts();
  EXPECT_EQ(errors, row["errors"]);
  return matches && errors == row["errors"];
}

char32_t GoldenSeparator(const GoldenRow& row) {
  const std::string& text = row["sep"];
  // A text of another length fails the test, but its first byte is still returned.
  if (text.size() != 1) ADD_FAILURE() << "separator must be one ASCII character";
  return static_cast<unsigned char>(text.at(0));
}

}  // namespace testing_support
