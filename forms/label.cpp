#include "forms/label.h"

#include <QEvent>
#include <QPalette>

namespace forms {

Label::Label(QWidget* parent, const QString& text) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QLabel::setText(text);
  FitToText();
}

void Label::SetBounds(int left, int top, int width, int height) {
  setGeometry(left, top, width, height);
  FitToText();
}

void Label::SetAutoSize(bool auto_size) {
  auto_size_ = auto_size;
  FitToText();
}

void Label::SetAlignment(Alignment alignment) {
  alignment_ = alignment;
  setAlignment((alignment == Alignment::kRight ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
}

void Label::SetText(const QString& text) {
  QLabel::setText(text);
  FitToText();
}

void Label::SetFontColor(const QColor& color) {
  QPalette colors = palette();
  colors.setColor(QPalette::WindowText, color);
  setPalette(colors);
}

void Label::SetBackgroundColor(const QColor& color) {
  QPalette colors = palette();
  colors.setColor(QPalette::Window, color);
  setPalette(colors);
  setAutoFillBackground(true);
}

void Label::SetTransparent() { setAutoFillBackground(false); }

void Label::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) FitToText();
}

void Label::FitToText() {
  if (!auto_size_) return;
  const QSize size = sizeHint();
  const int left = alignment_ == Alignment::kRight ? x() + width() - size.width() : x();
  setGeometry(left, y(), size.width(), size.height());
}

}  // namespace forms
