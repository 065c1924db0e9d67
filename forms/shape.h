#pragma once

#include <QColor>
#include <QWidget>

namespace forms {

// A filled figure drawn over its whole bounds: a rectangle, or a circle of
// the smaller side's diameter centred in them. The outline lies inside the
// bounds, `pen width` pixels wide; width 0 draws no outline. Defaults: white
// fill, black outline 1 pixel wide. Shapes take no mouse input.
//   A black bar 3 x 25: SetBrushColor(Qt::black) with the default outline.
class Shape : public QWidget {
 public:
  enum class Kind { kRectangle, kCircle };

  explicit Shape(QWidget* parent, Kind kind = Kind::kRectangle);

  void SetKind(Kind kind);
  void SetBrushColor(const QColor& color);
  void SetPenColor(const QColor& color);
  void SetPenWidth(int width);

  Kind ShapeKind() const { return kind_; }
  QColor BrushColor() const { return brush_; }
  QColor PenColor() const { return pen_; }
  int PenWidth() const { return pen_width_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Kind kind_;
  QColor brush_ = Qt::white;
  QColor pen_ = Qt::black;
  int pen_width_ = 1;
};

}  // namespace forms
