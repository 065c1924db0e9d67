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

// The floors the classic designs' own colours need: their red on white
// (4.0 : 1), their red on the desktop's face colour (3.5 : 1 on a light
// desktop, 3.2 : 1 on a dark one), their silver marks (the maker's address,
// the version), which stand back on purpose (1.6 : 1 on a light face colour).
constexpr LowerFloor RedOnWhite(std::string_view name) {
  return {name, 3.9, "the design's red on white"};
}
constexpr LowerFloor RedOnFace(std::string_view name) {
  return {name, 3.0, "the design's red on the desktop's face colour"};
}
constexpr LowerFloor SilverMark(std::string_view name) {
  return {name, 1.5, "the design's silver mark, standing back on purpose"};
}

// The contrasts of a window in the states a test brings it to.
class ContrastTable {
 public:
  // Adds the rows of `window` as it is now (Contrasts), under `state`.
  void Measure(const QWidget& window, std::string_view state);
  const std::vector<Contrast>& Rows() const { return rows_; }

  // The rows below their floor: 4.5, 3 for a drawing, or that of `lower`
  // for the controls it names. One line each: "LabelInput (Start): 1.06 < 4.5".
  std::vector<std::string> BelowTheirFloor(std::span<const LowerFloor> lower) const;

  // One row a line: name, state, colours, ratio.
  std::string Text() const;

 private:
  std::vector<Contrast> rows_;
};

// Expects every row of `table` at its floor (BelowTheirFloor empty; a failure
// shows the whole table) and records the table as the test's property
// "contrasts", which the XML report (--gtest_output=xml) holds.
void ExpectFloorsMet(const ContrastTable& table, std::span<const LowerFloor> lower);

}  // namespace testing_support
