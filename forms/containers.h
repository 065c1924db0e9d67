#pragma once

#include <QColor>
#include <QFrame>
#include <QGroupBox>
#include <QString>

namespace forms {

// A framed box with a caption at its top left. Its children are placed in
// its own coordinates, counted from its outer top left corner (the caption
// row included).
class GroupBox : public QGroupBox {
 public:
  GroupBox(QWidget* parent, const QString& caption) : QGroupBox(caption, parent) {}
};

// A plain rectangle that holds other controls: no bevel, filled with its
// colour (the button face colour unless set).
class Panel : public QFrame {
 public:
  explicit Panel(QWidget* parent);

  void SetColor(const QColor& color);
};

}  // namespace forms
