#pragma once

#include <functional>
#include <vector>

#include <QAbstractButton>
#include <QTimer>
#include <QWidget>

namespace forms {

namespace detail {

// The triangle of a spin arrow in the screen's pixels at `scale` (device
// pixels per pixel), pointing up: its width, and the width of each row from
// the apex down, each odd and centred. 9 x 6 at 1 times (rows 1, 3, 5, 5, 7,
// 9), 15 x 9 at 1.5 times, 19 x 12 at 2 times.
struct SpinGlyph {
  int width = 0;
  std::vector<int> row_widths;
};
SpinGlyph SpinGlyphFor(qreal scale);

// One half of a spin button: a push button face with a triangle of 9 x 6
// pixels pointing up or down in the desktop's button text colour (black on a
// light desktop), drawn in the screen's own pixels at every scale
// (SpinGlyphFor).
class SpinArrow : public QAbstractButton {
 public:
  SpinArrow(QWidget* parent, bool points_up);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool points_up_;
};

}  // namespace detail

// Two stacked arrow buttons, up above down. Pressing an arrow raises its event
// at once, again after 400 ms and then every 100 ms while the mouse button is
// held. While the spin button has the focus (Tab, or a click on it), the Up
// and Down keys raise the events too, and the style's focus frame
// (QStyle::PE_FrameFocusRect) runs around both arrows, 2 pixels inside the
// edge; the arrows keep their places. A handler returns whether it ran to its
// end; when it failed (its error box is up) the repeat stops, since the mouse
// button is no longer watched while the box is up.
// A screen reader meets a spin box with the accessible name the window gives
// it (setAccessibleName: say what it steps, "RL Schritt") and the actions
// increase and decrease; its halves are buttons named kUpArrowName and
// kDownArrowName (see forms/accessible.h).
class SpinButton : public QWidget {
 public:
  using ClickHandler = std::function<bool()>;

  static constexpr int kRepeatDelayMs = 400;
  static constexpr int kRepeatIntervalMs = 100;
  // The accessible names of the upper and the lower arrow (UTF-8).
  static constexpr const char* kUpArrowName = "nächster Wert";
  static constexpr const char* kDownArrowName = "vorheriger Wert";

  explicit SpinButton(QWidget* parent);

  //   spin->OnUpClick([this] { return model.ClickUp(id); });
  void OnUpClick(ClickHandler handler) { up_ = std::move(handler); }
  void OnDownClick(ClickHandler handler) { down_ = std::move(handler); }

  QAbstractButton* UpArrow() const { return up_arrow_; }
  // The timer of a held arrow: 400 ms to the first repeat, then 100 ms.
  const QTimer& RepeatTimer() const { return repeat_timer_; }
  QAbstractButton* DownArrow() const { return down_arrow_; }
  // What the timer does when it runs out: the held arrow raises its event
  // again and the timer starts for the next repeat; nothing once the arrow is
  // released or its handler failed. Tests step the repeat here instead of
  // waiting on the clock.
  void Repeat();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Press(detail::SpinArrow* arrow);
  void StopRepeat();
  // Raises the event of `arrow`; false when its handler ended in an error.
  bool Fire(const QAbstractButton* arrow);

  detail::SpinArrow* up_arrow_;
  detail::SpinArrow* down_arrow_;
  detail::SpinArrow* held_ = nullptr;
  QTimer repeat_timer_;
  bool firing_ = false;
  ClickHandler up_;
  ClickHandler down_;
};

}  // namespace forms
