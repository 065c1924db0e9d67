// How readable the divider window is under a light and a dark desktop: every
// label against what lies behind it, and the circuit against the window.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "divider/window/form_doruvovovavorar.h"
#include "testing/contrast.h"

namespace divider {
namespace {

class DividerContrast : public testing::TestWithParam<testing_support::Desktop> {};

// The window follows the desktop: its texts take the desktop's colour on the
// desktop's face colour, the wires too; the results keep the design's red,
// on its white or on the face colour. No handler changes a colour: the
// results of a mode, the failure marks and the current range read alike.
TEST_P(DividerContrast, EveryLabelAndTheCircuitReadAgainstWhatLiesBehindThem) {
  const testing_support::DesktopPalette desktop(GetParam());
  TFormDoruvovovavorar window(notation::DecimalSeparator(U','));
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  testing_support::ContrastTable table;
  table.Measure(window, "Start");
  QTest::mouseClick(window.WidgetAs<QRadioButton>("RadioButton2"), Qt::LeftButton);
  table.Measure(window, "U1, U2");
  auto* u1 = window.WidgetAs<QLineEdit>("EditU1");
  u1->selectAll();
  QTest::keyClick(u1, Qt::Key_Backspace);
  EXPECT_EQ(window.WidgetAs<QLabel>("LabelStrom")->text(), "I=-?-");
  table.Measure(window, "Fehler");

  using testing_support::RedOnFace;
  using testing_support::RedOnWhite;
  const testing_support::LowerFloor lower[] = {RedOnWhite("LabelStrom"),
                                               RedOnWhite("LabelU2ist"),
                                               RedOnWhite("LabelU1ist"),
                                               RedOnWhite("LabelU2min"),
                                               RedOnWhite("LabelU2max"),
                                               RedOnWhite("LabelU2Delta"),
                                               RedOnFace("LabelR1"),
                                               RedOnFace("LabelR2"),
                                               testing_support::SilverMark("Label18"),
                                               testing_support::SilverMark("Label19")};
  testing_support::ExpectFloorsMet(table, lower);
}

INSTANTIATE_TEST_SUITE_P(Desktops, DividerContrast, testing::ValuesIn(testing_support::kDesktops),
                         testing_support::DesktopName);

}  // namespace
}  // namespace divider
