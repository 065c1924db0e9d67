#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "testing/golden_replay.h"
#include "testing/golden_tsv.h"

namespace hvdivider::test {

// What a reference case drives: the in-memory window model or the real window,
// started already (FormCreate done).
class GoldenDriver {
 public:
  virtual ~GoldenDriver() = default;
  virtual void ClickSeries(int series_index) = 0;
  // Replaces a field's text as the user would; an equal text raises nothing.
  virtual void SetEditText(std::string_view edit, const std::string& text) = 0;
  // The upper or lower arrow of SpinButtonR2.
  virtual void ClickSpin(bool up) = 0;
  virtual std::string Text(std::string_view control) const = 0;
  // The error boxes shown so far, as the reference tables join them.
  virtual std::string ErrorBoxTexts() const = 0;
};

// The texts a reference case compares, by control: the result labels in the
// order of writing, and the load's field.
inline constexpr std::string_view kGoldenOutputs[] = {
    "LabelR1",         "LabelR2",     "LabelStrom",  "LabelU2ist", "LabelR2V",
    "LabelAbweichung", "LabelR1Watt", "LabelR2Watt", "EditRlast",
};

// One action of a case: "rup", "rdown", "series=4", "U2=3,3", "RL=1K5".
inline void RunGoldenAction(GoldenDriver& driver, const std::string& action) {
  if (action == "rup" || action == "rdown") return driver.ClickSpin(action == "rup");
  const std::size_t equals = action.find('=');
  if (equals != std::string::npos) {
    const std::string name = action.substr(0, equals);
    const std::string value = action.substr(equals + 1);
    if (name == "series") return driver.ClickSeries(std::stoi(value));
    if (name == "U2") return driver.SetEditText("EditU2", value);
    if (name == "RL") return driver.SetEditText("EditRlast", value);
  }
  ADD_FAILURE() << "unknown action " << action;
}

// Everything after start-up: the series, the five fields, then the actions.
// Returns whether every final text and the error boxes match, reporting each
// mismatch.
inline bool ReplayGoldenCase(GoldenDriver& driver, const testing_support::GoldenRow& row) {
  if (row["series"] != "1") driver.ClickSeries(std::stoi(row["series"]));
  driver.SetEditText("EditU1", row["U1"]);
  driver.SetEditText("EditU2", row["U2"]);
  driver.SetEditText("EditUmax", row["Umax"]);
  driver.SetEditText("EditPmax", row["Pmax"]);
  driver.SetEditText("EditRlast", row["RL"]);
  for (const std::string& action : testing_support::Split(row["actions"], ';')) {
    RunGoldenAction(driver, action);
  }

  return testing_support::ExpectGoldenTexts(
      row, kGoldenOutputs, [&driver](std::string_view control) { return driver.Text(control); },
      driver.ErrorBoxTexts());
}

}  // namespace hvdivider::test
