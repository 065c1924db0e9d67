#include "forms/image.h"

#include <exception>
#include <string>

#include <QCoreApplication>

#include "forms/error_box.h"

namespace forms {

Image::Image(QWidget* parent) : QWidget(parent) {}

void Image::SetPixmap(const QPixmap& pixmap) {
  pixmap_ = pixmap;
  update();
}

void Image::SetPixmapAndSize(const QPixmap& pixmap) {
  SetPixmap(pixmap);
  resize(pixmap.deviceIndependentSize().toSize());
}

void Image::OnPaint(Painter painter) {
  paint_ = std::move(painter);
  update();
}

void Image::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  if (!pixmap_.isNull()) {
    painter.drawPixmap(0, 0, pixmap_);
    return;
  }
  if (!paint_) return;
  std::string failure;
  try {
    paint_(painter);
  } catch (const std::exception& error) {
    failure = error.what();
  } catch (...) {
    failure = detail::kUnknownErrorMessage;
  }
  // A modal box cannot open inside a paint event: show it right after.
  if (!failure.empty()) {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [failure] { ShowErrorBox(failure); }, Qt::QueuedConnection);
  }
}

}  // namespace forms
