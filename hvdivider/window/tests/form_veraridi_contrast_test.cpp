// How readable the high-voltage divider window is under a light and a dark
// desktop: every label against what lies behind it, and the circuit against
// the window.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QLineEdit>
#include <QTest>

#include "hvdivider/window/form_veraridi.h"
#include "testing/contrast.h"

namespace hvdivider {
namespace {

using testing_support::Contrast;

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
  std::vector<Contrast> table = testing_support::Contrasts(window, "Start");
  auto* u1 = window.WidgetAs<QLineEdit>("EditU1");
  u1->selectAll();
  QTest::keyClick(u1, Qt::Key_Backspace);
  const std::vector<Contrast> failed = testing_support::Contrasts(window, "Fehler");
  table.insert(table.end(), failed.begin(), failed.end());

  constexpr std::string_view kRedOnWhite = "the design's red on white: 4.0 : 1";
  constexpr std::string_view kRedOnFace =
      "the design's red on the face colour: 3.5 : 1 on a light desktop, 3.2 : 1 on a dark one";
  constexpr std::string_view kSilver =
      "the maker's address and the version mark, silver on purpose: 1.6 : 1 on a light "
      "desktop's face colour, 7.0 : 1 on a dark one";
  constexpr testing_support::LowerFloor kLower[] = {
      {"LabelStrom", 3.9, kRedOnWhite}, {"LabelU2ist", 3.9, kRedOnWhite},
      {"LabelU1ist", 3.9, kRedOnWhite}, {"LabelR1", 3.0, kRedOnFace},
      {"LabelR2", 3.0, kRedOnFace},     {"Label2", 1.5, kSilver},
      {"Label19", 1.5, kSilver},
  };
  EXPECT_EQ(testing_support::ContrastsBelowTheirFloor(table, kLower), std::vector<std::string>{})
      << testing_support::ContrastTable(table);
  RecordProperty("contrasts", testing_support::ContrastTable(table));
}

INSTANTIATE_TEST_SUITE_P(Desktops, VeRaridiContrast, testing::ValuesIn(testing_support::kDesktops),
                         testing_support::DesktopName);

}  // namespace
}  // namespace hvdivider
