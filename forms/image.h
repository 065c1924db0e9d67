#pragma once

#include <functional>

#include <QPainter>
#include <QWidget>

namespace forms {

// A picture that a callback draws, clipped to the control's bounds. The
// window sets the size. A screen reader meets a graphic named by its
// accessible name and described by its accessible description, which the
// window sets (setAccessibleName("Tastenbelegung"), setAccessibleDescription
// with what the picture says); see forms/accessible.h.
class Image : public QWidget {
 public:
  // Draws from constant data; it must not throw.
  using Painter = std::function<void(QPainter& painter)>;

  explicit Image(QWidget* parent);

  //   image->OnPaint([](QPainter& p) { p.drawText(10, 20, "E"); });
  void OnPaint(Painter painter);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Painter paint_;
};

}  // namespace forms
