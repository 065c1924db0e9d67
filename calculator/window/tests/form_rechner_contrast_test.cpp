// How readable the calculator is under a light and a dark desktop: every label
// against what lies behind it.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include <QColor>
#include <QTest>
#include <QWindow>

#include "calculator/window/form_rechner.h"
#include "testing/contrast.h"

namespace calculator {
namespace {

// Measures a fresh window after typing `keys`, then, where asked, Enter,
// Shift+F2 and '?': a value stored, the memory panel and the help shown.
void MeasureAfter(testing_support::ContrastTable& table, std::string_view state,
                  std::string_view keys, bool reveal) {
  TFormRechner window(notation::DecimalSeparator(U','));
  window.show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  QWindow* keyboard = window.windowHandle();
  for (const char key : keys) QTest::keyClick(keyboard, key);
  if (reveal) {
    QTest::keyClick(keyboard, Qt::Key_Return);
    QTest::keyClick(keyboard, Qt::Key_F2, Qt::ShiftModifier);
    QTest::keyClick(keyboard, '?');
    EXPECT_TRUE(window.Widget("PanelMemory")->isVisible());
    EXPECT_TRUE(window.Widget("LabelVersion")->isVisible());
  }
  table.Measure(window, state);
}

QColor FrontOf(const testing_support::ContrastTable& table, std::string_view name) {
  for (const testing_support::Contrast& row : table.Rows()) {
    if (row.name == name) return row.front;
  }
  ADD_FAILURE() << "no row for " << name;
  return {};
}

// The measure itself, on WCAG's own figures.
TEST(ContrastRatio, IsWcagsMeasure) {
  using testing_support::ContrastRatio;
  EXPECT_DOUBLE_EQ(ContrastRatio(Qt::black, Qt::white), 21.0);
  EXPECT_DOUBLE_EQ(ContrastRatio(Qt::white, Qt::black), 21.0);
  EXPECT_DOUBLE_EQ(ContrastRatio(Qt::yellow, Qt::yellow), 1.0);
  EXPECT_NEAR(ContrastRatio(Qt::red, Qt::white), 4.0, 0.005);
  // The grey that just meets AA for text on white.
  EXPECT_NEAR(ContrastRatio(QColor(0x76, 0x76, 0x76), Qt::white), 4.54, 0.005);
}

class FormRechnerContrast : public testing::TestWithParam<testing_support::Desktop> {};

// The design fixes the colours behind every text but the memory panel's
// (white, yellow, light grey): its "system text colour" there is black on any
// desktop; the panel's caption follows the desktop, as the panel does.
TEST_P(FormRechnerContrast, EveryLabelReadsAgainstWhatLiesBehindIt) {
  const testing_support::DesktopPalette desktop(GetParam());
  testing_support::ContrastTable table;
  MeasureAfter(table, "Start", "", false);
  MeasureAfter(table, "Hilfe+Speicher", "100n*2,5", true);
  // The design's grey hint "? für Hilfe" (A0A0A0) on white, 2.6 : 1, while
  // the help is hidden; black when it is shown.
  constexpr testing_support::LowerFloor kLower[] = {{"LabelHilfe", 2.5, "the design's grey hint"}};
  testing_support::ExpectFloorsMet(table, kLower);
  EXPECT_EQ(FrontOf(table, "LabelInput"), QColor(Qt::black));
  EXPECT_EQ(FrontOf(table, "LabelAlles"), QColor(Qt::black));
}

INSTANTIATE_TEST_SUITE_P(Desktops, FormRechnerContrast,
                         testing::ValuesIn(testing_support::kDesktops),
                         testing_support::DesktopName);

}  // namespace
}  // namespace calculator
