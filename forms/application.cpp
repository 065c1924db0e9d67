/*
 * Holds application-wide settings and helpers. It keeps the error-box title, reads a locale's
 * decimal separator, builds pixel-sized fonts from the classic family names, and reads the desktop
 * palette's colours. It also loads and installs Qt's translations for a locale.
 */
#include "forms/application.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QPalette>
#include <QStringView>

namespace forms {

namespace {

QString& StoredTitle() {
  // A function-local static is built on first use, so there is no initialisation order between
  // files.
  static QString title;
  return title;
}

}  // namespace

void SetApplicationTitle(const QString& title) { StoredTitle() = title; }

QString ApplicationTitle() {
  // An empty stored title falls back to the executable's file name.
  if (!StoredTitle().isEmpty()) return StoredTitle();
  return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

notation::DecimalSeparator DecimalSeparatorOf(const QLocale& locale) {
  const QString point = locale.decimalPoint();
  // A locale with no decimal point gets '.'.
  if (point.isEmpty()) return notation::DecimalSeparator(U'.');
  // A separator outside the basic plane arrives as a surrogate pair.
  return notation::DecimalSeparator(QStringView(point).toUcs4().front());
}

QFont Font(const QString& family, int pixel_size) {
  QString mapped = family;
  // The names are compared without regard to case, so "ms sans serif" maps too.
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

QColor WindowTextColor() { return QGuiApplication::palette().color(QPalette::WindowText); }

QTranslator* InstallQtTranslations(const QLocale& locale) {
  auto* translator = new QTranslator(QCoreApplication::instance());
  // qtbase holds the widgets' texts: menus, standard buttons, dialogs.
  if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !QCoreApplication::installTranslator(translator)) {
    // Failure at either step deletes the translator, so the caller gets nullptr and no
    // half-installed object.
    delete translator;
    return nullptr;
  }
  return translator;
}

}  // namespace forms
