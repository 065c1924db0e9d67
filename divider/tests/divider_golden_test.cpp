#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "divider/tests/divider_harness.h"
#include "divider/tests/golden_replay.h"
#include "testing/golden_tsv.h"

namespace divider {
namespace {

using testing_support::GoldenRow;

// The core form: events as the window raises them in its model.
class ModelDriver final : public test::GoldenDriver {
 public:
  explicit ModelDriver(test::Divider& divider) : divider_(divider) {}

  void ClickSeries(int series_index) override { divider_.ClickSeries(series_index); }
  void ClickMode(int mode) override { divider_.ClickMode(mode); }
  void SetEditText(std::string_view edit, const std::string& text) override {
    divider_.Set(edit, text);
  }
  void ClickSpin(std::string_view spin_button, bool up) override {
    up ? divider_.ClickUp(spin_button) : divider_.ClickDown(spin_button);
  }
  std::string Text(std::string_view control) const override { return divider_.Text(control); }
  std::string ErrorBoxTexts() const override {
    std::string errors;
    for (const std::string& text : divider_.Errors()) {
      errors += (errors.empty() ? "" : " ## ") + text;
    }
    return errors;
  }

 private:
  test::Divider& divider_;
};

// Each case starts the window with its design texts, chooses the series,
// types tolerance and current limits, clicks the mode, types the four inputs,
// then runs the actions; the final texts and error boxes must match.
void ReplayEveryCase(const std::string& file) {
  const std::vector<GoldenRow> rows = testing_support::ReadGoldenTable(TEST_DATA_DIR "/" + file);
  ASSERT_FALSE(rows.empty());
  int mismatches = 0;
  for (const GoldenRow& row : rows) {
    SCOPED_TRACE(row.Describe());
    test::Divider divider{notation::DecimalSeparator(test::GoldenSeparator(row))};
    ModelDriver driver(divider);
    if (!test::ReplayGoldenCase(driver, row)) ++mismatches;
  }
  EXPECT_EQ(mismatches, 0) << "of " << rows.size() << " cases";
}

TEST(DividerGolden, ReplaysEveryCase) { ReplayEveryCase("divider.tsv"); }

// The same with E48, E96 and E192 (series 3, 4, 5).
TEST(DividerGolden, ReplaysEveryPrecisionSeriesCase) { ReplayEveryCase("divider_precision.tsv"); }

}  // namespace
}  // namespace divider
