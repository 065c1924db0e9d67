#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "divider/tests/golden_replay.h"
#include "divider/window/form_doruvovovavorar.h"
#include "forms/radio.h"
#include "forms/spin_button.h"
#include "forms/text.h"
#include "testing/error_box_recorder.h"
#include "testing/golden_tsv.h"

namespace divider {
namespace {

using testing_support::GoldenRow;

// The real window, driven by mouse clicks on its controls; texts are replaced
// as a paste would replace them (no key filter, a change event only for a
// different text). The texts compared are those the widgets show.
class WindowDriver final : public test::GoldenDriver {
 public:
  explicit WindowDriver(TFormDoruvovovavorar& window) : window_(window) {}

  void ClickSeries(int series_index) override {
    QTest::mouseClick(window_.WidgetAs<forms::RadioGroup>("RadioGroupE")->Item(series_index),
                      Qt::LeftButton);
  }
  void ClickMode(int mode) override {
    QTest::mouseClick(window_.Widget("RadioButton" + std::to_string(mode)), Qt::LeftButton);
  }
  void SetEditText(std::string_view edit, const std::string& text) override {
    auto* line = window_.WidgetAs<QLineEdit>(edit);
    line->selectAll();
    line->insert(forms::ToQString(text));
  }
  void ClickSpin(std::string_view spin_button, bool up) override {
    const auto* spin = window_.WidgetAs<forms::SpinButton>(spin_button);
    QTest::mouseClick(up ? spin->UpArrow() : spin->DownArrow(), Qt::LeftButton);
  }
  std::string Text(std::string_view control) const override {
    if (const auto* edit = window_.WidgetAs<QLineEdit>(control)) return forms::ToUtf8(edit->text());
    return forms::ToUtf8(window_.WidgetAs<QLabel>(control)->text());
  }
  std::string ErrorBoxTexts() const override { return boxes_.JoinedTexts(); }

 private:
  TFormDoruvovovavorar& window_;
  testing_support::ErrorBoxRecorder boxes_;
};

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
    WindowDriver driver(window);
    if (!test::ReplayGoldenCase(driver, row)) ++mismatches;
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
