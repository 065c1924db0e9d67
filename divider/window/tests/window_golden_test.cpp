#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QLineEdit>
#include <QTest>

#include "divider/tests/golden_replay.h"
#include "divider/window/form_doruvovovavorar.h"
#include "forms/application.h"
#include "testing/error_box_recorder.h"
#include "testing/golden_tsv.h"

namespace divider {
namespace {

using testing_support::GoldenRow;

// The real window, driven by mouse clicks on its controls; texts are replaced
// as a paste would replace them (no key filter, a change event only for a
// different text).
class WindowDriver final : public test::GoldenDriver {
 public:
  explicit WindowDriver(TFormDoruvovovavorar& window) : window_(window) {}

  void ClickSeries(int series_index) override {
    QTest::mouseClick(window_.RadioGroupE->Item(series_index), Qt::LeftButton);
  }
  void ClickMode(int mode) override {
    QWidget* const buttons[] = {window_.RadioButton1, window_.RadioButton2, window_.RadioButton3,
                                window_.RadioButton4, window_.RadioButton5};
    QTest::mouseClick(buttons[mode - 1], Qt::LeftButton);
  }
  void SetEditText(Control edit, const std::string& text) override {
    static_cast<QLineEdit*>(window_.Widget(edit))->setText(QString::fromStdString(text));
  }
  void ClickSpin(Control spin_button, bool up) override {
    const auto* spin = static_cast<forms::SpinButton*>(window_.Widget(spin_button));
    QTest::mouseClick(up ? spin->UpArrow() : spin->DownArrow(), Qt::LeftButton);
  }
  std::string Text(Control control) const override { return window_.Text(control); }
  std::string ErrorBoxTexts() const override { return boxes_.JoinedTexts(); }

 private:
  TFormDoruvovovavorar& window_;
  testing_support::ErrorBoxRecorder boxes_;
};

// The reference cases, each on a new window shown on the offscreen screen.
TEST(DividerWindowGolden, ReplaysEveryCase) {
  const std::vector<GoldenRow> rows = testing_support::ReadGoldenTable(DIVIDER_GOLDEN_TABLE);
  ASSERT_FALSE(rows.empty());
  int mismatches = 0;
  for (const GoldenRow& row : rows) {
    SCOPED_TRACE(row.Describe());
    const forms::DecimalSeparatorOverride separator(
        notation::DecimalSeparator(test::GoldenSeparator(row)));
    TFormDoruvovovavorar window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    WindowDriver driver(window);
    if (!test::ReplayGoldenCase(driver, row)) ++mismatches;
  }
  EXPECT_EQ(mismatches, 0) << "of " << rows.size() << " cases";
}

}  // namespace
}  // namespace divider
