#include "forms/form.h"

#include <algorithm>

#include <QKeyEvent>
#include <QPalette>
#include <QScreen>
#include <QStyle>

namespace forms {

Form::Form(QWidget* parent) : QWidget(parent, Qt::Window) {}

Form::~Form() {
  // QWidget deletes the children only after this class's members are gone:
  // their destroyed signals must not reach routed_ any more.
  for (QWidget* control : routed_) disconnect(control, nullptr, this, nullptr);
}

void Form::SetClientSize(int width, int height) {
  if (border_ == Border::kSingle) {
    setFixedSize(width, height);
  } else {
    resize(width, height);
  }
  KeepOnScreen();
}

void Form::KeepOnScreen() {
  if (!isVisible() || screen() == nullptr) return;
  const QRect area = screen()->availableGeometry();
  const QRect frame = frameGeometry();
  const auto shift = [](int start, int end, int area_start, int area_end) {
    const int past_end = std::max(end - area_end, 0);
    return -std::min(past_end, std::max(start - area_start, 0));
  };
  const QPoint by(shift(frame.left(), frame.right(), area.left(), area.right()),
                  shift(frame.top(), frame.bottom(), area.top(), area.bottom()));
  if (!by.isNull()) move(pos() + by);
}

void Form::SetBorder(Border border) {
  const QSize client = size();
  border_ = border;
  if (border == Border::kSingle) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(client);
  } else {
    setWindowFlags(Qt::Window);
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  }
}

void Form::SetBackgroundColor(const QColor& color) {
  QPalette colors = palette();
  colors.setColor(QPalette::Window, color);
  setPalette(colors);
  setAutoFillBackground(true);
}

void Form::RouteKeysFrom(QWidget* control) {
  if (std::find(routed_.begin(), routed_.end(), control) != routed_.end()) return;
  routed_.push_back(control);
  control->installEventFilter(this);
  connect(control, &QObject::destroyed, this, [this, control] {
    routed_.erase(std::remove(routed_.begin(), routed_.end(), control), routed_.end());
  });
}

bool Form::DispatchKey(const QKeyEvent& event) {
  if (IsModifierKey(event.key())) return false;
  KeyDown down = KeyDownOf(event);
  if (key_down_) key_down_(down);
  // The character follows even when the key-down handler failed or consumed
  // the key, as it would from a separate character message.
  const char32_t typed = TypedCharacter(event);
  char32_t key = typed;
  if (typed != 0 && key_press_) key_press_(key);
  return down.consumed || (typed != 0 && key == 0);
}

void Form::keyPressEvent(QKeyEvent* event) {
  // Keys that a child let through are no business of the window: it has no
  // key preview. Routed children were dispatched in the event filter already.
  const QWidget* focus = focusWidget();
  if (focus != nullptr && focus != this) {
    QWidget::keyPressEvent(event);
    return;
  }
  if (DispatchKey(*event)) {
    event->accept();
  } else {
    QWidget::keyPressEvent(event);
  }
}

bool Form::focusNextPrevChild(bool next) {
  QWidget* from = focusWidget();
  const bool moved = QWidget::focusNextPrevChild(next);
  // Not for a control being hidden, which Qt asks to pass the focus on too:
  // ModelForm gives the window the focus then, without a Tab.
  if (from == nullptr || from == this || !from->isVisible() || focusWidget() != from) return moved;
  setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

bool Form::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress &&
      std::find(routed_.begin(), routed_.end(), watched) != routed_.end()) {
    return DispatchKey(*static_cast<QKeyEvent*>(event));
  }
  return QWidget::eventFilter(watched, event);
}

void Form::showEvent(QShowEvent* event) {
  if (placement_ == Placement::kScreenCenter && !event->spontaneous() && screen() != nullptr) {
    const QRect target = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter,
                                             frameGeometry().size(), screen()->availableGeometry());
    move(target.topLeft());
  }
  QWidget::showEvent(event);
}

}  // namespace forms
