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

// Each case starts the window with its design texts, chooses the series,
// types tolerance and current limits, clicks the mode, types the four inputs,
// then runs the actions; the final texts and error boxes must match.
void ReplayEveryCase(const std::string& file) {
  const std::vector<GoldenRow> rows = testing_support::ReadGoldenTable(TEST_DATA_DIR "/" + file);
  ASSERT_FALSE(rows.empty());
  int mismatches = 0;
  for (const GoldenRow& row : rows) {
    SCOPED_TRACE(row.Describe());
    test::Divider divider{notation::DecimalSeparator(testing_support::GoldenSeparator(row))};
    testing_support::ModelGoldenDriver driver(divider.Model(), controls::kRadioGroupE);
    if (!testing_support::ReplayGoldenCase(driver, test::kGoldenTool, row)) ++mismatches;
  }
  EXPECT_EQ(mismatches, 0) << "of " << rows.size() << " cases";
}

TEST(DividerGolden, ReplaysEveryCase) { ReplayEveryCase("divider.tsv"); }

// The same with E48, E96 and E192 (series 3, 4, 5).
TEST(DividerGolden, ReplaysEveryPrecisionSeriesCase) { ReplayEveryCase("divider_precision.tsv"); }

}  // namespace
}  // namespace divider
