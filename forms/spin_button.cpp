#include "forms/spin_button.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPolygon>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>

#include "forms/accessible.h"

namespace forms {

namespace detail {

namespace {
// The triangle, row by row from its apex: 9 x 6 pixels, drawn pixel by pixel
// so that no style smooths it.
constexpr int kGlyphWidth = 9;
constexpr int kGlyphHeight = 6;
constexpr int kRowWidths[kGlyphHeight] = {1, 3, 5, 5, 7, 9};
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
  // over it, so that a style that tints the framed area leaves it black.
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

  const int shift = isDown() ? 1 : 0;
  const int left = (width() - kGlyphWidth) / 2 + shift;
  const int top = (height() - kGlyphHeight) / 2 + shift;
  for (int row = 0; row < kGlyphHeight; ++row) {
    const int row_width = kRowWidths[points_up_ ? row : kGlyphHeight - 1 - row];
    painter.fillRect(left + (kGlyphWidth - row_width) / 2, top + row, row_width, 1,
                     isEnabled() ? Qt::black : Qt::gray);
  }
}

}  // namespace detail

SpinButton::SpinButton(QWidget* parent)
    : QWidget(parent),
      up_arrow_(new detail::SpinArrow(this, true)),
      down_arrow_(new detail::SpinArrow(this, false)) {
  detail::InstallAccessibleInterfaces();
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
