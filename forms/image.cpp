/*
 * Keeps the drawing callback and runs it with a painter on each repaint.
 */
#include "forms/image.h"

namespace forms {

Image::Image(QWidget* parent) : QWidget(parent) {}

void Image::OnPaint(Painter painter) {
  paint_ = std::move(painter);
  // Schedules a repaint, so the new callback draws.
  update();
}

void Image::paintEvent(QPaintEvent* /*event*/) {
  if (!paint_) return;
  QPainter painter(this);
  paint_(painter);
}

}  // namespace forms
