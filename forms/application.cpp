#include "forms/application.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPalette>
#include <QStringView>

namespace forms {

namespace {

QString& StoredTitle() {
  static QString title;
  return title;
}

const notation::DecimalSeparator* active_override = nullptr;

}  // namespace

void SetApplicationTitle(const QString& title) { StoredTitle() = title; }

QString ApplicationTitle() {
  if (!StoredTitle().isEmpty()) return StoredTitle();
  return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

notation::DecimalSeparator DecimalSeparatorOf(const QLocale& locale) {
  const QString point = locale.decimalPoint();
  if (point.isEmpty()) return notation::DecimalSeparator(U'.');
  // A separator outside the basic plane arrives as a surrogate pair.
  return notation::DecimalSeparator(QStringView(point).toUcs4().front());
}

notation::DecimalSeparator LocaleDecimalSeparator() {
  static const notation::DecimalSeparator from_locale = DecimalSeparatorOf(QLocale::system());
  return active_override != nullptr ? *active_override : from_locale;
}

DecimalSeparatorOverride::DecimalSeparatorOverride(notation::DecimalSeparator separator)
    : separator_(separator), previous_(active_override) {
  active_override = &separator_;
}

DecimalSeparatorOverride::~DecimalSeparatorOverride() { active_override = previous_; }

QFont Font(const QString& family, int pixel_size) {
  QString mapped = family;
  if (family.compare(u"MS Sans Serif", Qt::CaseInsensitive) == 0) {
    mapped = QStringLiteral("Liberation Sans");
  } else if (family.compare(u"Courier New", Qt::CaseInsensitive) == 0) {
    mapped = QStringLiteral("Liberation Mono");
  }
  QFont font(mapped);
  font.setPixelSize(pixel_size);
  return font;
}

QColor ButtonFaceColor() { return QGuiApplication::palette().color(QPalette::Button); }

}  // namespace forms
