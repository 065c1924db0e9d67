#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "divider/tests/divider_harness.h"
#include "testing/golden_tsv.h"

namespace divider {
namespace {

using testing_support::GoldenRow;

constexpr Control kOutputs[] = {
    Control::EditU1,          Control::EditU2,
    Control::EditR1,          Control::EditR2,
    Control::EditStromMax,    Control::EditStromMin,
    Control::EditToleranz,    Control::LabelStrom,
    Control::LabelU2ist,      Control::LabelU1ist,
    Control::LabelR1,         Control::LabelR2,
    Control::LabelAbweichung, Control::LabelR1Watt,
    Control::LabelR2Watt,     Control::LabelUtoleranz,
    Control::LabelU2min,      Control::LabelU2max,
    Control::LabelU2Delta,    Control::LabelDeltaProzent,
};

std::vector<std::string> Split(std::string_view text, char delimiter) {
  std::vector<std::string> parts;
  if (text.empty()) return parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(delimiter, start);
    parts.emplace_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

void RunAction(test::Harness& divider, const std::string& action) {
  const std::size_t equals = action.find('=');
  if (equals == std::string::npos) {
    if (action == "up") return divider.model.ClickSpinUp(Control::SpinButtonStrom);
    if (action == "down") return divider.model.ClickSpinDown(Control::SpinButtonStrom);
    if (action == "r1up") return divider.model.ClickSpinUp(Control::SpinButtonR1);
    if (action == "r1down") return divider.model.ClickSpinDown(Control::SpinButtonR1);
    if (action == "r2up") return divider.model.ClickSpinUp(Control::SpinButtonR2);
    if (action == "r2down") return divider.model.ClickSpinDown(Control::SpinButtonR2);
  } else {
    const std::string name = action.substr(0, equals);
    const std::string value = action.substr(equals + 1);
    if (name == "mode") return divider.model.ClickRadioButton(std::stoi(value));
    if (name == "series") return divider.model.ClickSeries(std::stoi(value));
    const struct {
      const char* name;
      Control edit;
    } edits[] = {{"tol", Control::EditToleranz},  {"imax", Control::EditStromMax},
                 {"imin", Control::EditStromMin}, {"U1", Control::EditU1},
                 {"U2", Control::EditU2},         {"R1", Control::EditR1},
                 {"R2", Control::EditR2}};
    for (const auto& edit : edits) {
      if (name == edit.name) return divider.Set(edit.edit, value);
    }
  }
  ADD_FAILURE() << "unknown action " << action;
}

char32_t Separator(const GoldenRow& row) {
  const std::string& text = row["sep"];
  if (text.size() != 1) ADD_FAILURE() << "separator must be one ASCII character";
  return static_cast<unsigned char>(text.at(0));
}

// Each case starts the window with its design texts, chooses the series,
// types tolerance and current limits, clicks the mode, types the four inputs,
// then runs the actions; the final texts and error boxes must match.
TEST(DividerGolden, ReplaysEveryCase) {
  const std::vector<GoldenRow> rows =
      testing_support::ReadGoldenTable(TEST_DATA_DIR "/divider.tsv");
  ASSERT_FALSE(rows.empty());
  int mismatches = 0;
  for (const GoldenRow& row : rows) {
    SCOPED_TRACE(row.Describe());
    test::Harness divider{notation::DecimalSeparator(Separator(row))};
    divider.model.Create();
    if (row["series"] != "1") divider.model.ClickSeries(std::stoi(row["series"]));
    divider.Set(Control::EditToleranz, row["tol"]);
    divider.Set(Control::EditStromMax, row["imax"]);
    divider.Set(Control::EditStromMin, row["imin"]);
    divider.model.ClickRadioButton(std::stoi(row["mode"]));
    divider.Set(Control::EditU1, row["U1"]);
    divider.Set(Control::EditU2, row["U2"]);
    divider.Set(Control::EditR1, row["R1"]);
    divider.Set(Control::EditR2, row["R2"]);
    for (const std::string& action : Split(row["actions"], ';')) RunAction(divider, action);

    bool row_matches = true;
    for (const Control control : kOutputs) {
      const std::string name(ControlName(control));
      EXPECT_EQ(divider.Text(control), row[name])
          << name << (row["fragile"] == "1" ? " (fragile)" : "");
      row_matches = row_matches && divider.Text(control) == row[name];
    }
    std::string errors;
    for (const std::string& text : divider.model.ErrorBoxTexts()) {
      errors += (errors.empty() ? "" : " ## ") + text;
    }
    EXPECT_EQ(errors, row["errors"]);
    if (!row_matches || errors != row["errors"]) ++mismatches;
  }
  EXPECT_EQ(mismatches, 0) << "of " << rows.size() << " cases";
}

}  // namespace
}  // namespace divider
