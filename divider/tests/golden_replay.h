#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "testing/golden_replay.h"
#include "testing/golden_tsv.h"

namespace divider::test {

// What a reference case drives: the in-memory window model or the real window,
// started already (FormCreate done).
class GoldenDriver {
 public:
  virtual ~GoldenDriver() = default;
  virtual void ClickSeries(int series_index) = 0;
  virtual void ClickMode(int mode) = 0;
  // Replaces an edit's text as the user would; an equal text raises nothing.
  virtual void SetEditText(std::string_view edit, const std::string& text) = 0;
  // SpinButtonR1, SpinButtonR2 or SpinButtonStrom, upper or lower half.
  virtual void ClickSpin(std::string_view spin_button, bool up) = 0;
  virtual std::string Text(std::string_view control) const = 0;
  // The error boxes shown so far, as the reference tables join them.
  virtual std::string ErrorBoxTexts() const = 0;
};

// The texts a reference case compares, by control.
inline constexpr std::string_view kGoldenOutputs[] = {
    "EditU1",         "EditU2",       "EditR1",          "EditR2",       "EditStromMax",
    "EditStromMin",   "EditToleranz", "LabelStrom",      "LabelU2ist",   "LabelU1ist",
    "LabelR1",        "LabelR2",      "LabelAbweichung", "LabelR1Watt",  "LabelR2Watt",
    "LabelUtoleranz", "LabelU2min",   "LabelU2max",      "LabelU2Delta", "LabelDeltaProzent",
};

// One action of a case: "up", "r1down", "mode=3", "series=2", "tol=5", "U1=4,5" ...
inline void RunGoldenAction(GoldenDriver& driver, const std::string& action) {
  const std::size_t equals = action.find('=');
  if (equals == std::string::npos) {
    const struct {
      const char* name;
      const char* spin_button;
      bool up;
    } spins[] = {{"up", "SpinButtonStrom", true}, {"down", "SpinButtonStrom", false},
                 {"r1up", "SpinButtonR1", true},  {"r1down", "SpinButtonR1", false},
                 {"r2up", "SpinButtonR2", true},  {"r2down", "SpinButtonR2", false}};
    for (const auto& spin : spins) {
      if (action == spin.name) return driver.ClickSpin(spin.spin_button, spin.up);
    }
  } else {
    const std::string name = action.substr(0, equals);
    const std::string value = action.substr(equals + 1);
    if (name == "mode") return driver.ClickMode(std::stoi(value));
    if (name == "series") return driver.ClickSeries(std::stoi(value));
    const struct {
      const char* name;
      const char* edit;
    } edits[] = {{"tol", "EditToleranz"}, {"imax", "EditStromMax"}, {"imin", "EditStromMin"},
                 {"U1", "EditU1"},        {"U2", "EditU2"},         {"R1", "EditR1"},
                 {"R2", "EditR2"}};
    for (const auto& edit : edits) {
      if (name == edit.name) return driver.SetEditText(edit.edit, value);
    }
  }
  ADD_FAILURE() << "unknown action " << action;
}

// Everything after start-up: the series, tolerance and current limits, the
// mode, the four inputs, then the actions. Returns whether every final text
// and the error boxes match, reporting each mismatch.
inline bool ReplayGoldenCase(GoldenDriver& driver, const testing_support::GoldenRow& row) {
  if (row["series"] != "1") driver.ClickSeries(std::stoi(row["series"]));
  driver.SetEditText("EditToleranz", row["tol"]);
  driver.SetEditText("EditStromMax", row["imax"]);
  driver.SetEditText("EditStromMin", row["imin"]);
  driver.ClickMode(std::stoi(row["mode"]));
  driver.SetEditText("EditU1", row["U1"]);
  driver.SetEditText("EditU2", row["U2"]);
  driver.SetEditText("EditR1", row["R1"]);
  driver.SetEditText("EditR2", row["R2"]);
  for (const std::string& action : testing_support::Split(row["actions"], ';')) {
    RunGoldenAction(driver, action);
  }

  return testing_support::ExpectGoldenTexts(
      row, kGoldenOutputs, [&driver](std::string_view control) { return driver.Text(control); },
      driver.ErrorBoxTexts());
}

}  // namespace divider::test
