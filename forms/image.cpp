#include "forms/image.h"

#include <exception>
#include <optional>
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
  std::optional<std::string> failure;
  try {
    paint_(painter);
  } catch (const std::exception& error) {
    failure = error.what();
  } catch (...) {
    failure = std::string(detail::kUnknownErrorMessage);
  }
  // A modal box cannot open inside a paint event: show it right after.
  if (failure) {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [message = *failure] { ShowErrorBox(message); },
        Qt::QueuedConnection);
  }
}

}  // namespace forms
