/*
 * Measures, by the WCAG 2 formula, the contrast of a Qt window's labels and drawn rectangles
 * against what lies behind them, and checks it against floors. Contrasts takes a label's text
 * colour, or the stronger of a rectangle's fill and outline, and pairs it with BackgroundBehind.
 * ContrastTable gathers these rows over several Measure calls, one per window state, for
 * ExpectFloorsMet to check. DesktopPalette swaps in the light or dark palette while a window is
 * built.
 */
#include "testing/contrast.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include <QApplication>
#include <QLabel>
#include <QStyle>

#include "forms/shape.h"

namespace testing_support {

namespace {

// sRGB channel to linear light.
double Linear(double channel) {
  // Channels at or under 0.04045 are scaled linearly and the rest follow the power curve: 0.04
  // gives about 0.0031, and 1.0 gives 1.
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(const QColor& color) {
  return 0.2126 * Linear(color.redF()) + 0.7152 * Linear(color.greenF()) +
         0.0722 * Linear(color.blueF());
}

// A disabled widget reads the Disabled group whether or not its window is active.
QPalette::ColorGroup GroupOf(const QWidget& widget) {
  if (!widget.isEnabled()) return QPalette::Disabled;
  return widget.isActiveWindow() ? QPalette::Active : QPalette::Inactive;
}

std::string Name(const QWidget& widget) { return widget.objectName().toStdString(); }

Contrast Row(const QWidget& control, std::string_view state, const QColor& front, bool drawing) {
  const QColor behind = BackgroundBehind(control);
  return {Name(control), std::string(state), front, behind, ContrastRatio(front, behind), drawing};
}

}  // namespace

QPalette LightDesktopPalette() { return QApplication::style()->standardPalette(); }

QPalette DarkDesktopPalette() {
  // Active and inactive alike, and the disabled group where it differs.
  struct Role {
    QPalette::ColorRole role;
    QRgb normal;
    QRgb disabled;
  };
  constexpr Role kRoles[] = {
      {QPalette::WindowText, 0xf0f0f0, 0x828282},
      {QPalette::Button, 0x323232, 0x323232},
      {QPalette::Light, 0x4b4b4b, 0x4b4b4b},
      {QPalette::Midlight, 0x2a2a2a, 0x2a2a2a},
      {QPalette::Dark, 0x212121, 0xbebebe},
      {QPalette::Mid, 0x262626, 0x262626},
      {QPalette::Text, 0xf0f0f0, 0x828282},
      {QPalette::BrightText, 0x4b4b4b, 0x4b4b4b},
      {QPalette::ButtonText, 0xf0f0f0, 0x828282},
      {QPalette::Base, 0x242424, 0x323232},
      {QPalette::Window, 0x323232, 0x323232},
      {QPalette::Shadow, 0x191919, 0x252525},
      {QPalette::Highlight, 0x308cc6, 0x919191},
      {QPalette::HighlightedText, 0xf0f0f0, 0xf0f0f0},
      {QPalette::Link, 0x308cc6, 0x308cc6},
      {QPalette::LinkVisited, 0xff00ff, 0xff00ff},
      {QPalette::AlternateBase, 0x2b2b2b, 0x2b2b2b},
      {QPalette::ToolTipBase, 0xffffdc, 0xffffdc},
      {QPalette::ToolTipText, 0x000000, 0x000000},
      {QPalette::PlaceholderText, 0xf0f0f0, 0xf0f0f0},
  };
  QPalette palette;
  // Each listed role gets its normal colour in both the Active and Inactive groups and its
  // disabled colour in the Disabled group. Roles not listed keep the default palette's colours.
  for (const Role& role : kRoles) {
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
      palette.setColor(group, role.role, QColor::fromRgb(role.normal));
    }
    palette.setColor(QPalette::Disabled, role.role, QColor::fromRgb(role.disabled));
  }
  return palette;
}

QPalette PaletteOf(Desktop desktop) {
  return desktop == Desktop::kDark ? DarkDesktopPalette() : LightDesktopPalette();
}

std::string DesktopName(const testing::TestParamInfo<Desktop>& desktop) {
  return desktop.param == Desktop::kDark ? "Dark" : "Light";
}

// The palette in force is saved before the new one is set, so the destructor puts back exactly
// what was there, even one set by an enclosing DesktopPalette.
DesktopPalette::DesktopPalette(const QPalette& palette) : before_(QApplication::palette()) {
  QApplication::setPalette(palette);
}

DesktopPalette::~DesktopPalette() { QApplication::setPalette(before_); }

double ContrastRatio(const QColor& first, const QColor& second) {
  const double a = RelativeLuminance(first);
  const double b = RelativeLuminance(second);
  // Black on white: luminances 0 and 1 give 1.05 / 0.05 = 21. Pure red on white: 0.2126 and 1 give
  // 1.05 / 0.2626 ≈ 4.0.
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor BackgroundBehind(const QWidget& widget) {
  // The walk stops at the first widget that fills its own background, or at the window, so
  // `widget` must sit in a chain of parents that ends at a window.
  const QWidget* at = &widget;
  while (!at->autoFillBackground() && !at->isWindow()) at = at->parentWidget();
  return at->palette().color(GroupOf(*at), at->backgroundRole());
}

std::vector<Contrast> Contrasts(const QWidget& window, std::string_view state) {
  std::vector<Contrast> table;
  // findChildren searches all descendants, hidden ones included, and controls without an object
  // name are left out of the table.
  for (const QWidget* control : window.findChildren<QWidget*>()) {
    if (control->objectName().isEmpty()) continue;
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
      table.push_back(Row(*label, state,
                          label->palette().color(GroupOf(*label), label->foregroundRole()), false));
    } else if (const auto* shape = dynamic_cast<const forms::Shape*>(control)) {
      // A junction dot lies on the wires it joins, which mark it.
      if (shape->ShapeKind() != forms::Shape::Kind::kRectangle) continue;
      // A resistor stands out by its black outline on a light window, by its
      // white body on a dark one: by what stands out more.
      Contrast fill = Row(*shape, state, shape->BrushColor(), true);
      // The outline competes only when a pen is drawn, and it replaces the fill only when strictly
      // stronger; on a tie the fill's row is kept.
      if (shape->PenWidth() > 0) {
        Contrast outline = Row(*shape, state, shape->PenColor(), true);
        if (outline.ratio > fill.ratio) fill = std::move(outline);
      }
      table.push_back(std::move(fill));
    }
  }
  return table;
}

void ContrastTable::Measure(const QWidget& window, std::string_view state) {
  std::vector<Contrast> rows = Contrasts(window, state);
  // Rows accumulate across calls, so one window can be measured in several states and then checked
  // once.
  rows_.insert(rows_.end(), rows.begin(), rows.end());
}

std::vector<std::string> ContrastTable::BelowTheirFloor(std::span<const LowerFloor> lower) const {
  std::vector<std::string> below;
  for (const Contrast& row : rows_) {
    double floor = row.drawing ? 3.0 : 4.5;
    // Every entry of `lower` is checked, so when a name appears twice, the later floor wins.
    for (const LowerFloor& named : lower) {
      if (named.name == row.name) floor = named.floor;
    }
    if (row.ratio < floor) {
      // snprintf cuts lines longer than the buffer. A drawing at 2.80 prints as "Name (state):
      // 2.80 < 3.0".
      char line[160];
      std::snprintf(line, sizeof line, "%s (%s): %.2f < %.1f", row.name.c_str(), row.state.c_str(),
                    row.ratio, floor);
      below.emplace_back(line);
    }
  }
  return below;
}

std::string ContrastTable::Text() const {
  std::string text;
  for (const Contrast& row : rows_) {
    char line[200];
    std::snprintf(line, sizeof line, "%-18s %-14s %s on %s  %5.2f\n", row.name.c_str(),
                  row.state.c_str(), row.front.name().toStdString().c_str(),
                  row.behind.name().toStdString().c_str(), row.ratio);
    text += line;
  }
  return text;
}

void ExpectFloorsMet(const ContrastTable& table, std::span<const LowerFloor> lower) {
  EXPECT_EQ(table.BelowTheirFloor(lower), std::vector<std::string>{}) << table.Text();
  // The table is recorded whether or not the expectation passed.
  testing::Test::RecordProperty("contrasts", table.Text());
}

}  // namespace testing_support
