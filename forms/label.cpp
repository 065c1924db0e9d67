#include "forms/label.h"

#include <algorithm>
#include <cmath>

#include <QEvent>
#include <QFontMetricsF>
#include <QMargins>
#include <QPalette>

namespace forms {

Label::Label(QWidget* parent, const QString& text) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QLabel::setText(text);
  KeepInkInside();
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

void Label::SetText(const QString& text, const QString& spoken) {
  spoken_ = spoken;
  if (text == this->text()) return;
  // Tells assistive technology of the new name when the text is the name.
  QLabel::setText(text);
  KeepInkInside();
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

void Label::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    ink_.clear();
    KeepInkInside();
    FitToText();
  }
}

void Label::KeepInkInside() {
  const QMargins margins = InkMarginsOf(text());
  if (contentsMargins() != margins) setContentsMargins(margins);
}

QMargins Label::InkMarginsOf(const QString& shown) {
  QMargins margins;
  if (!shown.isEmpty()) {
    // Only the first and the last glyph can reach out: a long text costs
    // nothing more.
    const QString first = shown.left(shown.front().isHighSurrogate() ? 2 : 1);
    const QString last = shown.right(shown.back().isLowSurrogate() ? 2 : 1);
    margins.setLeft(InkOf(first).lead);
    margins.setRight(InkOf(last).trail);
  }
  return margins;
}

int Label::WidthFor(const QString& text) {
  if (!auto_size_ || text == this->text()) return width();
  // What QLabel's size hint measures for a plain text without indent or
  // margin, plus the ink margins SetText would give it.
  int flags = static_cast<int>(alignment() & ~(Qt::AlignVCenter | Qt::AlignHCenter));
  if (buddy() != nullptr && text.contains(u'&')) flags |= Qt::TextShowMnemonic;
  const QMargins ink = InkMarginsOf(text);
  constexpr int kRoom = 2000;
  const QRect bounds =
      fontMetrics().boundingRect(0, 0, kRoom - ink.left() - ink.right(), kRoom, flags, text);
  return std::max(minimumWidth(), bounds.width() + ink.left() + ink.right());
}

namespace {

constexpr std::size_t kInkMemory = 64;

}  // namespace

Label::Ink Label::InkOf(const QString& glyph) {
  // A label shows few distinct characters; measuring one shapes text, which
  // would cost more than the rest of a text change.
  for (const auto& [known, ink] : ink_) {
    if (known == glyph) return ink;
  }
  const QFontMetricsF metrics(font());
  const qreal lead = -metrics.tightBoundingRect(glyph).left();
  const qreal trail = metrics.tightBoundingRect(glyph).right() - metrics.horizontalAdvance(glyph);
  const Ink ink{std::max(0, static_cast<int>(std::ceil(lead))),
                std::max(0, static_cast<int>(std::ceil(trail)))};
  // Pasted texts may end in any character: the list stays short.
  if (ink_.size() == kInkMemory) ink_.clear();
  ink_.emplace_back(glyph, ink);
  return ink;
}

void Label::FitToText() {
  if (!auto_size_) return;
  const QSize size = sizeHint();
  const int left = alignment_ == Alignment::kRight ? x() + width() - size.width() : x();
  setGeometry(left, y(), size.width(), size.height());
}

}  // namespace forms
