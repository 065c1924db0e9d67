/*
 * Tests the German messages of the error classes and the full stop that ErrorBoxText adds for a
 * message box. ConversionError quotes its input and shows each NUL byte as U+FFFD, so that what(),
 * a C string, is not cut short at the first NUL. A long message has to survive copying, throwing
 * and catching through the base class Error.
 */
#include "notation/errors.h"

#include <gtest/gtest.h>

#include <string>

namespace notation {
namespace {

TEST(Errors, CarryTheGermanMessages) {
  // The offending text is quoted between single quotes before the fixed wording.
  EXPECT_STREQ(ConversionError("abc").what(), "'abc' ist kein gültiger Gleitkommawert");
  EXPECT_STREQ(ZeroDivideError().what(), "Gleitkommadivision durch Null");
  EXPECT_STREQ(InvalidOperationError().what(), "Ungültige Gleitkommaoperation");
  EXPECT_STREQ(OverflowError().what(), "Gleitkommaüberlauf");
  EXPECT_STREQ(IntegerOverflowError().what(), "Integerüberlauf");
  EXPECT_STREQ(RangeCheckError().what(), "Fehler bei Bereichsprüfung");
  EXPECT_STREQ(DivisionByZeroError().what(), "Division durch Null");
}

TEST(Errors, ConversionMessageKeepsATextWithNulBytesWhole) {
  const std::string text{'3', '\0', '\0', '3', 'T'};
  // Each NUL becomes the replacement character U+FFFD; the other bytes stay as they are.
  EXPECT_STREQ(ConversionError(text).what(), "'3\uFFFD\uFFFD3T' ist kein gültiger Gleitkommawert");
  EXPECT_STREQ(ConversionError(std::string(1, '\0')).what(),
               "'\uFFFD' ist kein gültiger Gleitkommawert");
  EXPECT_STREQ(ConversionError("").what(), "'' ist kein gültiger Gleitkommawert");
}

TEST(Errors, ConversionMessageOfALongTextIsWholeInEveryCopy) {
  std::string text;
  std::string shown;
  // 100,000 characters with a NUL at every third place, so the message holds 33,334 replacement
  // characters.
  for (int i = 0; i < 100'000; ++i) {
    text += i % 3 == 0 ? '\0' : static_cast<char>('0' + i % 10);
    shown += i % 3 == 0 ? "\uFFFD" : std::string(1, static_cast<char>('0' + i % 10));
  }
  const std::string expected = "'" + shown + "' ist kein gültiger Gleitkommawert";
  const ConversionError error(text);
  const ConversionError copy = error;
  EXPECT_EQ(copy.what(), expected);
  EXPECT_EQ(error.what(), expected);
  // Both arguments are char pointers, so gtest compares their addresses: the copy must use the
  // very same buffer.
  EXPECT_EQ(error.what(), copy.what());  // made once, shared
  try {
    // Throwing copies the error; it is caught through a reference to the base class Error.
    throw error;
  } catch (const Error& caught) {
    EXPECT_EQ(caught.what(), expected);
    EXPECT_EQ(ErrorBoxText(caught.what()), expected + ".");
  }
}

// The cases show: a text ending in '.', '!' or '-' stays as it is, while one ending in a letter, a
// digit, '?' or a non-ASCII letter such as 'ß' gains one '.'. An empty text stays empty.
TEST(Errors, ErrorBoxAddsAFullStopAfterLettersAndDigits) {
  EXPECT_EQ(ErrorBoxText("'abc' ist kein gültiger Gleitkommawert"),
            "'abc' ist kein gültiger Gleitkommawert.");
  EXPECT_EQ(ErrorBoxText("Fehler 7"), "Fehler 7.");
  EXPECT_EQ(ErrorBoxText("Fertig."), "Fertig.");
  EXPECT_EQ(ErrorBoxText("Wirklich?"), "Wirklich?.");  // "?" sorts after "."
  EXPECT_EQ(ErrorBoxText("Ende!"), "Ende!");
  EXPECT_EQ(ErrorBoxText("Wert -"), "Wert -");
  EXPECT_EQ(ErrorBoxText("Größe ß"), "Größe ß.");
  EXPECT_EQ(ErrorBoxText(""), "");
}

}  // namespace
}  // namespace notation
