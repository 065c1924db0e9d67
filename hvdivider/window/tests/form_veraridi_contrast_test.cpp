// How readable the high-voltage divider window is under a light and a dark
// desktop: every label against what lies behind it, and the circuit against
// the window.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "hvdivider/window/form_veraridi.h"
#include "testing/contrast.h"

namespace hvdivider {
namespace {

class VeRaridiContrast : public testing::TestWithParam<testing_support::Desktop> {};

// The window follows the desktop: its texts take the desktop's colour on the
// desktop's face colour, the wires too; the results keep the design's red,
// on its white or on the face colour. No handler changes a colour: the
// failure marks read as the results do.
TEST_P(VeRaridiContrast, EveryLabelAndTheCircuitReadAgainstWhatLiesBehindThem) {
  const testing_support::DesktopPalette desktop(GetParam());
  TFormVeRaridi window(notation::DecimalSeparator(U','));
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  testing_support::ContrastTable table;
  table.Measure(window, "Start");
  QTest::keyClicks(window.WidgetAs<QLineEdit>("EditU1"), "x");  // 1000x: no design
  EXPECT_EQ(window.WidgetAs<QLabel>("LabelStrom")->text(), "I=-?-");
  table.Measure(window, "Fehler");

  using testing_support::RedOnWhite;
  const testing_support::LowerFloor lower[] = {RedOnWhite("LabelStrom"),
                                               RedOnWhite("LabelU2ist"),
                                               RedOnWhite("LabelU1ist"),
                                               testing_support::RedOnFace("LabelR1"),
                                               testing_support::RedOnFace("LabelR2"),
                                               testing_support::SilverMark("Label2"),
                                               testing_support::SilverMark("Label19")};
  testing_support::ExpectFloorsMet(table, lower);
}

INSTANTIATE_TEST_SUITE_P(Desktops, VeRaridiContrast, testing::ValuesIn(testing_support::kDesktops),
                         testing_support::DesktopName);

}  // namespace
}  // namespace hvdivider
