/*
 * Panel is a frameless QFrame that fills its background with a colour, the desktop's button face
 * unless SetColor sets another.
 */
#include "forms/containers.h"

#include <QPalette>

#include "forms/application.h"

namespace forms {

Panel::Panel(QWidget* parent) : QFrame(parent) {
  setFrameShape(QFrame::NoFrame);
  SetColor(ButtonFaceColor());
}

void Panel::SetColor(const QColor& color) {
  QPalette colors = palette();
  colors.setColor(QPalette::Window, color);
  setPalette(colors);
  // Without autoFillBackground the Window colour set in the palette would not be painted.
  setAutoFillBackground(true);
}

}  // namespace forms
