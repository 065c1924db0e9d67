/*
 * Checks the application-wide helpers against fixed tables of cases: the decimal separator a
 * locale uses, the mapping of classic font family names to Liberation fonts at exact pixel sizes,
 * installing Qt's own translations for a locale, and conversion between UTF-8, single code points
 * and QString. Failures carry the case's locale name or family. The translation test removes and
 * deletes each translator it installs, so no case's texts carry over into the next case or into
 * the final check of untranslated texts.
 */
#include "forms/application.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontInfo>
#include <QTranslator>

#include "forms/text.h"

namespace forms {
namespace {

TEST(DecimalSeparator, IsTheFirstCharacterOfTheLocalesDecimalPoint) {
  struct Case {
    QLocale locale;
    char32_t expected;
  };
  for (const Case& c :
       {Case{QLocale(QLocale::German, QLocale::Germany), U','},
        Case{QLocale(QLocale::English, QLocale::UnitedStates), U'.'},
        Case{QLocale(QLocale::Arabic, QLocale::Egypt), U'\u066B'}, Case{QLocale::c(), U'.'}}) {
    // CodePoint yields a char32_t, so a separator outside ASCII, as in the Egyptian Arabic case,
    // compares as one whole character.
    EXPECT_EQ(DecimalSeparatorOf(c.locale).CodePoint(), c.expected)
        << c.locale.name().toStdString();
  }
}

TEST(Font, ClassicNamesMapToTheLiberationFontsInPixels) {
  struct Case {
    const char* family;
    int pixels;
    const char* resolved;
  };
  for (const Case& c :
       {Case{"MS Sans Serif", 11, "Liberation Sans"}, Case{"MS Sans Serif", 16, "Liberation Sans"},
        Case{"Courier New", 11, "Liberation Mono"},
        Case{"Liberation Serif", 29, "Liberation Serif"}}) {
    // QFontInfo reports the font actually matched, not the family that was asked for.
    const QFontInfo info(Font(c.family, c.pixels));
    EXPECT_EQ(info.family().toStdString(), c.resolved) << c.family;
    // Font takes a size in pixels, and the resolved font must keep it exactly: 11 in, 11 out.
    EXPECT_EQ(info.pixelSize(), c.pixels) << c.family;
  }
}

TEST(QtTranslations, QtsOwnTextsSpeakTheLocalesLanguage) {
  struct Case {
    QLocale locale;
    const char* paste;
    const char* cancel;
  };
  for (const Case& c : {Case{QLocale(QLocale::German, QLocale::Germany), "Einf&ügen", "Abbrechen"},
                        Case{QLocale(QLocale::French, QLocale::France), "Co&ller", "Annuler"}}) {
    QTranslator* translator = InstallQtTranslations(c.locale);
    ASSERT_NE(translator, nullptr) << c.locale.name().toStdString();
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Paste").toStdString(), c.paste);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(), c.cancel);
    // Removing the translator before deleting it keeps the next locale from being translated
    // through this one.
    QCoreApplication::removeTranslator(translator);
    delete translator;
  }
  // Every translator is gone after the loop, so the source text comes back unchanged.
  EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Paste"), "&Paste");
  // No translation at all: Qt's texts stay as they are.
  EXPECT_EQ(InstallQtTranslations(QLocale::c()), nullptr);
}

TEST(Text, RoundTripsBetweenUtf8AndQString) {
  // Mixes characters of two, three and four UTF-8 bytes; 𝜋 lies outside the Basic Multilingual
  // Plane, so QString holds it as a surrogate pair.
  const std::string text = "1,5µΩ 'ß' ≈ 𝜋";
  const QString converted = ToQString(text);
  EXPECT_EQ(converted, QString::fromUtf8("1,5µΩ 'ß' ≈ 𝜋"));
  EXPECT_EQ(ToUtf8(converted), text);
  EXPECT_EQ(ToQString(U'Ω'), QString::fromUtf8("Ω"));
  EXPECT_EQ(ToUtf8(ToQString(U'𝜋')), "𝜋");
}

}  // namespace
}  // namespace forms
