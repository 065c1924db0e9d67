#include "forms/spin_button.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPolygon>
#include <QStyleOptionButton>

namespace forms {

namespace detail {

namespace {
// The triangle, row by row from its apex: 9 x 6 pixels, drawn pixel by pixel
// so that no style smooths it.
constexpr int kGlyphWidth = 9;
constexpr int kGlyphHeight = 6;
constexpr int kRowWidths[kGlyphHeight] = {1, 3, 5, 5, 7, 9};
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
  setFocusPolicy(Qt::StrongFocus);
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

void SpinButton::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const int upper = height() / 2;
  up_arrow_->setGeometry(0, 0, width(), upper);
  down_arrow_->setGeometry(0, upper, width(), height() - upper);
}

}  // namespace forms
