#pragma once

#include <QColor>
#include <QFont>
#include <QLocale>
#include <QString>
#include <QTranslator>

#include "notation/number_text.h"

namespace forms {

// The application title: the title of every error box. Set it once at start,
// after creating the QApplication. It is kept apart from Qt's application
// display name on purpose: Qt appends that name to every window title.
void SetApplicationTitle(const QString& title);

// The title set by SetApplicationTitle, or, when none was set, the program
// file's name without its folder ("veraridi").
QString ApplicationTitle();

// The decimal separator of `locale`: the first character of its decimal
// point. DecimalSeparatorOf(QLocale(QLocale::German)) == ','; '.' for a locale
// without one. A program reads it once at start, from QLocale::system(), and
// hands it to its window.
notation::DecimalSeparator DecimalSeparatorOf(const QLocale& locale);

// A font of the classic window designs with its height in pixels (the test
// display reports 100 dpi, so point sizes would come out wrong). The classic
// names map onto fonts that every machine here has: "MS Sans Serif" to
// Liberation Sans, "Courier New" to Liberation Mono; other names stay.
//   Font("MS Sans Serif", 11)  -> Liberation Sans, 11 px
//   Font("Courier New", 11)    -> Liberation Mono, 11 px
QFont Font(const QString& family, int pixel_size);

// The desktop's colour of button faces, the background of dialogs and panels.
QColor ButtonFaceColor();
// The desktop's colour of text on button faces: black on a light desktop.
QColor WindowTextColor();

// Shows Qt's own texts (an edit's context menu, the buttons of the error box)
// in the language of `locale`: loads Qt's translations from the Qt
// installation (on Debian the package qt6-translations-l10n) and installs
// them in the application. The tools' own texts are not translated. A
// program calls it once at start, after creating the QApplication, with
// QLocale::system(). Returns the installed translator, owned by the
// application, or nullptr when there is no translation for the locale (its
// texts stay English).
//   InstallQtTranslations(QLocale(QLocale::German)): the menu's "&Paste"
//   reads "Einf&ügen"
QTranslator* InstallQtTranslations(const QLocale& locale);

}  // namespace forms
