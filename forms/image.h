#pragma once

#include <functional>

#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace forms {

// A picture: a pixmap drawn at the top left corner, or, without one, whatever
// a paint callback draws (clipped to the bounds). The size is set by the
// window (SetPixmapAndSize takes the picture's).
class Image : public QWidget {
 public:
  using Painter = std::function<void(QPainter& painter)>;

  explicit Image(QWidget* parent);

  void SetPixmap(const QPixmap& pixmap);
  // Sets the pixmap and resizes to it, keeping the top left corner.
  void SetPixmapAndSize(const QPixmap& pixmap);
  const QPixmap& Pixmap() const { return pixmap_; }

  // Drawing must not throw; if it does, the error box shows after the paint.
  //   image->OnPaint([](QPainter& p) { p.drawText(10, 20, "E"); });
  void OnPaint(Painter painter);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap pixmap_;
  Painter paint_;
};

}  // namespace forms
