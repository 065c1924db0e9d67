#pragma once

#include <QPainter>

namespace calculator {

// The size of the key legend that the calculator window shows below its text
// lines.
inline constexpr int kHelpLegendWidth = 453;
inline constexpr int kHelpLegendHeight = 578;

// Draws the key legend with its top left corner at the painter's origin, on
// white, 453 x 578 pixels: five framed boxes (units and separator; powers and
// roots; logarithms, modulo and parallel; trigonometry; editing, memory and
// clipboard) with the names in a fixed-pitch font on the left and the keys in
// blue on the right, capitals underlined, and the footer that says so.
// Never throws.
//   A widget's paint event: QPainter p(this); PaintHelpLegend(p);
void PaintHelpLegend(QPainter& painter);

}  // namespace calculator
