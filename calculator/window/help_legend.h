#pragma once

#include <QPainter>

#include "calculator/calculator_design.h"

namespace calculator {

// Draws the key legend with its top left corner at the painter's origin, on
// white, kHelpLegendWidth x kHelpLegendHeight (453 x 578) pixels, the size of
// ImageLegende: five framed boxes (units and separator; powers and roots;
// logarithms, modulo and parallel; trigonometry; editing, memory and
// clipboard) with the names in a fixed-pitch font on the left and the keys in
// blue on the right, capitals underlined, and the footer that says so.
// Never throws.
//   A widget's paint event: QPainter p(this); PaintHelpLegend(p);
void PaintHelpLegend(QPainter& painter);

}  // namespace calculator
