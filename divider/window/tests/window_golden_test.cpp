#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include <QTest>

#include "divider/tests/golden_replay.h"
#include "divider/window/form_doruvovovavorar.h"
#include "testing/golden_replay.h"
#include "testing/golden_tsv.h"
#include "testing/window_golden_driver.h"

namespace divider {
namespace {

using testing_support::GoldenRow;

// The reference cases of `file`, each on a new window shown on the offscreen
// screen.
void ReplayEveryCase(const std::string& file) {
  const std::vector<GoldenRow> rows =
      testing_support::ReadGoldenTable(std::string(DIVIDER_GOLDEN_DATA) + "/" + file);
  ASSERT_FALSE(rows.empty());
  int mismatches = 0;
  for (const GoldenRow& row : rows) {
    SCOPED_TRACE(row.Describe());
    TFormDoruvovovavorar window{notation::DecimalSeparator(testing_support::GoldenSeparator(row))};
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    testing_support::WindowGoldenDriver driver(window);
    if (!testing_support::ReplayGoldenCase(driver, test::kGoldenTool, row)) ++mismatches;
  }
  EXPECT_EQ(mismatches, 0) << "of " << rows.size() << " cases";
}

TEST(DividerWindowGolden, ReplaysEveryCase) { ReplayEveryCase("divider.tsv"); }

// The same with E48, E96 and E192 (series 3, 4, 5).
TEST(DividerWindowGolden, ReplaysEveryPrecisionSeriesCase) {
  ReplayEveryCase("divider_precision.tsv");
}

}  // namespace
}  // namespace divider
