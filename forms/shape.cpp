/*
 * Paints a rectangle or a centred circle filling the widget, each as an outline band pen width
 * pixels wide around a fill. Every setter stores its value and calls update(), so the next
 * paintEvent redraws from the stored kind, colours and width.
 */
#include "forms/shape.h"

#include <algorithm>

#include <QPainter>

namespace forms {

Shape::Shape(QWidget* parent, Kind kind) : QWidget(parent), kind_(kind) {
  // Mouse events pass through to whatever lies beneath.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::SetKind(Kind kind) {
  kind_ = kind;
  update();
}

void Shape::SetBrushColor(const QColor& color) {
  brush_ = color;
  update();
}

void Shape::SetPenColor(const QColor& color) {
  pen_ = color;
  update();
}

void Shape::SetPenWidth(int width) {
  // A negative width is clamped to 0, which draws no outline.
  pen_width_ = std::max(width, 0);
  update();
}

void Shape::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  QRect outer = rect();
  if (kind_ == Kind::kCircle) {
    const int diameter = std::min(width(), height());
    // A 40 x 20 widget gives diameter 20 and the square (10, 0, 20, 20).
    outer = QRect((width() - diameter) / 2, (height() - diameter) / 2, diameter, diameter);
  }
  const QRect inner = outer.adjusted(pen_width_, pen_width_, -pen_width_, -pen_width_);
  if (kind_ == Kind::kRectangle) {
    // Whole pixels: the outline is a band, the fill what it encloses.
    if (pen_width_ > 0) painter.fillRect(outer, pen_);
    if (inner.isValid()) painter.fillRect(inner, brush_);
    return;
  }
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  // The outline disc is painted first and the fill disc over it, which leaves a ring pen width
  // wide.
  if (pen_width_ > 0) {
    painter.setBrush(pen_);
    painter.drawEllipse(outer);
  }
  if (inner.isValid()) {
    painter.setBrush(brush_);
    painter.drawEllipse(inner);
  }
}

}  // namespace forms
