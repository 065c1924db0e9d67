#pragma once

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace testing_support {

// How readable a window is: the contrast of what it draws against what lies
// behind it, as WCAG 2 measures it, under a light and a dark desktop.

// The colours of a light desktop: the style's own. Those of a dark one, as
// Qt's GTK 3 platform theme sets them under GTK's dark Adwaita
// (QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark), measured on Debian 12.
QPalette LightDesktopPalette();
QPalette DarkDesktopPalette();

// The two desktops a window test runs under, as the parameter of its cases:
//   INSTANTIATE_TEST_SUITE_P(Desktops, FormContrast, testing::ValuesIn(kDesktops),
//                            DesktopName);
enum class Desktop { kLight, kDark };
inline constexpr Desktop kDesktops[] = {Desktop::kLight, Desktop::kDark};
QPalette PaletteOf(Desktop desktop);
// "Light", "Dark": the case's name.
std::string DesktopName(const testing::TestParamInfo<Desktop>& desktop);

// Gives the application `palette` while it lives, as a desktop theme does,
// and then the one before again. Build the window inside it: the desktop's
// colours are read as the controls are built.
//   DesktopPalette dark(DarkDesktopPalette());  TFormVeRaridi window(kComma);
class DesktopPalette {
 public:
  explicit DesktopPalette(const QPalette& palette);
  explicit DesktopPalette(Desktop desktop) : DesktopPalette(PaletteOf(desktop)) {}
  ~DesktopPalette();
  DesktopPalette(const DesktopPalette&) = delete;
  DesktopPalette& operator=(const DesktopPalette&) = delete;

 private:
  QPalette before_;
};

// The contrast ratio of two colours by their relative luminance,
// (lighter + 0.05) / (darker + 0.05), from 1 (alike) to 21 (black on white);
// the order of the two does not matter.
//   ContrastRatio(Qt::black, Qt::white) == 21   red on white: 4.0
double ContrastRatio(const QColor& first, const QColor& second);

// The colour `widget` shows behind its content: its background where it fills
// it, else that of the nearest parent that does, else the window's; in the
// colour group it paints with.
QColor BackgroundBehind(const QWidget& widget);

// One row of a window's contrast table.
struct Contrast {
  std::string name;   // the control's object name
  std::string state;  // the window's state it was measured in
  QColor front;       // a label's text colour, a shape's fill or outline
  QColor behind;      // BackgroundBehind the control
  double ratio = 0;   // ContrastRatio(front, behind)
  // A part of a drawing, not a text: 3 : 1 suffices (WCAG's floor for
  // graphics).
  bool drawing = false;
};

// The contrasts of every label of `window`, shown or hidden, its text colour
// as it paints it against what lies behind it, and of every rectangle of its
// drawings (wires and resistors) against what lies behind it, by its fill or
// its outline, whichever stands out more. The labels lie on no shape; the
// layout tests keep it so.
std::vector<Contrast> Contrasts(const QWidget& window, std::string_view state);

// A control allowed less than 4.5 : 1 (WCAG AA for text), and why.
struct LowerFloor {
  std::string_view name;
  double floor;
  std::string_view reason;
};

// The rows of `table` below their floor: 4.5, 3 for a drawing, or that of
// `lower` for the controls it names. One line each:
// "LabelInput (Start): 1.07 < 4.5".
std::vector<std::string> ContrastsBelowTheirFloor(const std::vector<Contrast>& table,
                                                  std::span<const LowerFloor> lower);

// The table as text, one row a line: name, state, colours, ratio.
std::string ContrastTable(const std::vector<Contrast>& table);

}  // namespace testing_support
