#pragma once

#include <functional>

#include <QPainter>
#include <QStringList>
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

  // The lines of text the picture shows, top to bottom, for a screen reader
  // to read line by line: its text, each line in a strip of the picture's
  // height. None at construction: the picture has no text then.
  void SetTextLines(const QStringList& lines) { lines_ = lines; }
  const QStringList& TextLines() const { return lines_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Painter paint_;
  QStringList lines_;
};

}  // namespace forms
