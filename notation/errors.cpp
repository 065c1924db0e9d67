/*
 * Builds the German messages of the error types. These include a quoted conversion message with
 * its NUL bytes replaced, messages prefixed with a parts-list line number, and the sentence-ending
 * form used for error boxes.
 */
#include "notation/errors.h"

#include <algorithm>
#include <string>

namespace notation {

namespace {

constexpr std::string_view kConversionSuffix = "' ist kein gültiger Gleitkommawert";
constexpr std::string_view kReplacementCharacter = "\uFFFD";

// The message of a conversion error, every NUL byte of the text as U+FFFD.
std::string ConversionMessage(std::string_view text) {
  // Each NUL becomes the three UTF-8 bytes of U+FFFD, two more than the byte it replaces, so the
  // size is known up front: for "a\0b" it is 1 + 3 + 2 + the suffix length.
  const auto nuls = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\0'));
  // Filling with apostrophes puts the opening quote at index 0; the suffix brings the closing one.
  std::string message(
      1 + text.size() + nuls * (kReplacementCharacter.size() - 1) + kConversionSuffix.size(), '\'');
  char* out = message.data() + 1;
  if (nuls == 0) {
    out = std::copy(text.begin(), text.end(), out);
  } else {
    for (const char c : text) {
      if (c == '\0') {
        out = std::copy(kReplacementCharacter.begin(), kReplacementCharacter.end(), out);
      } else {
        *out++ = c;
      }
    }
  }
  std::copy(kConversionSuffix.begin(), kConversionSuffix.end(), out);
  return message;
}

}  // namespace

// The base gets an empty message; the formatted text is held in message_ through a shared pointer
// to a const string.
ConversionError::ConversionError(std::string_view text)
    : Error(""), message_(std::make_shared<const std::string>(ConversionMessage(text))) {}

ZeroDivideError::ZeroDivideError() : MathError("Gleitkommadivision durch Null") {}

InvalidOperationError::InvalidOperationError() : MathError("Ungültige Gleitkommaoperation") {}

OverflowError::OverflowError() : MathError("Gleitkommaüberlauf") {}

IntegerOverflowError::IntegerOverflowError() : Error("Integerüberlauf") {}

RangeCheckError::RangeCheckError() : Error("Fehler bei Bereichsprüfung") {}

DivisionByZeroError::DivisionByZeroError() : Error("Division durch Null") {}

namespace {

// Built by appending: g++ 12 warns falsely (-Wrestrict) of "x" + std::string.
std::string OnLine(int line, std::string_view message) {
  std::string text = "Zeile ";
  text += std::to_string(line);
  text += ": ";
  text += message;
  return text;
}

}  // namespace

PartsListError::PartsListError(int line, const Error& cause) : Error(OnLine(line, cause.what())) {}

PartsListError PartsListError::NotPositive(int line, std::string_view text) {
  std::string message = "'";
  message += text;
  message += "' ist kein Widerstand über 0 Ω";
  return PartsListError(OnLine(line, message));
}

PartsListError PartsListError::Empty() {
  return PartsListError(std::string("Die Werteliste enthält keinen Wert"));
}

PartsListError PartsListError::TooMany(int capacity) {
  return PartsListError("Die Werteliste enthält mehr als " + std::to_string(capacity) +
                        " verschiedene Werte");
}

std::string ErrorBoxText(std::string_view message) {
  std::string text(message);
  // Bytes of a multi-byte UTF-8 character are all above '.', so comparing the
  // last byte gives the same answer as comparing the last character.
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') {
    text += '.';
  }
  return text;
}

}  // namespace notation
