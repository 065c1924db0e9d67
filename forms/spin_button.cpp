#include "forms/spin_button.h"

#include <algorithm>
#include <cmath>

#include <QColor>
#include <QKeyEvent>
#include <QPainter>
#include <QPalette>
#include <QPolygon>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>

namespace forms {

namespace detail {

namespace {
// The triangle: 9 x 6 pixels at 1 times, rows 1, 3, 5, 5, 7 and 9 pixels
// wide from its apex. At another scale it is laid out anew in the screen's
// own pixels, row by row, so that its edges stay sharp (a scaled bitmap
// would step unevenly or blur).
constexpr int kGlyphWidth = 9;
constexpr int kGlyphHeight = 6;
// The focus frame's distance from the spin button's edge: inside the bevel,
// clear of the triangles.
constexpr int kFocusFrameInset = 2;
}  // namespace

SpinArrow::SpinArrow(QWidget* parent, bool points_up)
    : QAbstractButton(parent), points_up_(points_up) {
  setFocusPolicy(Qt::NoFocus);
}

void SpinArrow::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  QStyleOptionButton face;
  face.initFrom(this);
  face.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
  style()->drawControl(QStyle::CE_PushButtonBevel, &face, &painter, this);

  // The focus frame runs around both halves, inside their bevels: each half
  // draws its part of the one frame, clipped to itself. The triangle goes
  // over it, so that a style that tints the framed area leaves it whole.
  const QWidget* spin = parentWidget();
  if (spin != nullptr && spin->hasFocus()) {
    QStyleOptionFocusRect frame;
    frame.initFrom(spin);
    frame.rect =
        spin->rect()
            .adjusted(kFocusFrameInset, kFocusFrameInset, -kFocusFrameInset, -kFocusFrameInset)
            .translated(-pos());
    frame.backgroundColor = palette().color(QPalette::Button);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, spin);
  }

  // In device pixels from here on: the scale of the device painted on (the
  // screen's, or that of a picture the button is rendered into).
  const qreal device_scale = painter.deviceTransform().m11();
  const qreal scale = device_scale > 0 ? device_scale : 1;
  painter.resetTransform();
  painter.scale(1 / scale, 1 / scale);
  painter.setRenderHint(QPainter::Antialiasing, false);
  const SpinGlyph glyph = SpinGlyphFor(scale);
  // Black on a light desktop; a dark theme's button faces need its light text.
  const QColor color = isEnabled() ? palette().color(QPalette::ButtonText) : QColor(Qt::gray);
  const int rows = static_cast<int>(glyph.row_widths.size());
  const int shift = isDown() ? std::max(1, static_cast<int>(std::lround(scale))) : 0;
  const int device_width = static_cast<int>(std::lround(width() * scale));
  const int device_height = static_cast<int>(std::lround(height() * scale));
  const int left = (device_width - glyph.width) / 2 + shift;
  const int top = (device_height - rows) / 2 + shift;
  for (int row = 0; row < rows; ++row) {
    const int row_width =
        glyph.row_widths[static_cast<std::size_t>(points_up_ ? row : rows - 1 - row)];
    painter.fillRect(left + (glyph.width - row_width) / 2, top + row, row_width, 1, color);
  }
}

SpinGlyph SpinGlyphFor(qreal scale) {
  SpinGlyph glyph;
  const int rows = std::max(2, static_cast<int>(std::lround(kGlyphHeight * scale)));
  // An odd width, so that the apex is one pixel in the middle.
  glyph.width = std::max(3, static_cast<int>(std::lround(kGlyphWidth * scale)) | 1);
  const int half = (glyph.width - 1) / 2;
  for (int row = 0; row < rows; ++row) {
    // Rows widen evenly from the apex to the base: 1 + 2 * round(half * row / (rows - 1)).
    const int grown = static_cast<int>(std::lround(static_cast<double>(half) * row / (rows - 1)));
    glyph.row_widths.push_back(1 + 2 * grown);
  }
  return glyph;
}

}  // namespace detail

SpinButton::SpinButton(QWidget* parent)
    : QWidget(parent),
      up_arrow_(new detail::SpinArrow(this, true)),
      down_arrow_(new detail::SpinArrow(this, false)) {
  setFocusPolicy(Qt::StrongFocus);
  up_arrow_->setAccessibleName(QString::fromUtf8(kUpArrowName));
  down_arrow_->setAccessibleName(QString::fromUtf8(kDownArrowName));
  // Exact delays; a coarse timer may fire up to 5 % early.
  repeat_timer_.setTimerType(Qt::PreciseTimer);
  repeat_timer_.setSingleShot(true);
  connect(&repeat_timer_, &QTimer::timeout, this, [this] { Repeat(); });
  for (detail::SpinArrow* arrow : {up_arrow_, down_arrow_}) {
    connect(arrow, &QAbstractButton::pressed, this, [this, arrow] { Press(arrow); });
    connect(arrow, &QAbstractButton::released, this, [this] { StopRepeat(); });
  }
}

void SpinButton::Press(detail::SpinArrow* arrow) {
  if (focusPolicy() & Qt::ClickFocus) setFocus(Qt::MouseFocusReason);
  held_ = arrow;
  if (Fire(arrow)) {
    if (held_ == arrow && arrow->isDown()) repeat_timer_.start(kRepeatDelayMs);
  } else {
    StopRepeat();
  }
}

void SpinButton::Repeat() {
  if (held_ == nullptr || !held_->isDown()) return;
  if (Fire(held_)) {
    if (held_ != nullptr) repeat_timer_.start(kRepeatIntervalMs);
  } else {
    StopRepeat();
  }
}

void SpinButton::StopRepeat() {
  repeat_timer_.stop();
  if (held_ != nullptr) held_->setDown(false);
  held_ = nullptr;
}

bool SpinButton::Fire(const QAbstractButton* arrow) {
  // An error box opened by the handler runs its own event loop, in which the
  // repeat timer would fire again and stack box upon box.
  if (firing_) return true;
  const ClickHandler& handler = arrow == up_arrow_ ? up_ : down_;
  if (!handler) return true;
  firing_ = true;
  const bool completed = handler();
  firing_ = false;
  return completed;
}

void SpinButton::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Up) {
    Fire(up_arrow_);
  } else if (event->key() == Qt::Key_Down) {
    Fire(down_arrow_);
  } else {
    QWidget::keyPressEvent(event);
  }
}

void SpinButton::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  up_arrow_->update();
  down_arrow_->update();
}

void SpinButton::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  up_arrow_->update();
  down_arrow_->update();
}

void SpinButton::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const int upper = height() / 2;
  up_arrow_->setGeometry(0, 0, width(), upper);
  down_arrow_->setGeometry(0, upper, width(), height() - upper);
}

}  // namespace forms
