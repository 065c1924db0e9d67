#include "notation/errors.h"

namespace notation {

namespace {

std::string QuotedConversionMessage(std::string_view text) {
  std::string message;
  message.reserve(text.size() + 40);
  message += '\'';
  message += text;
  message += "' ist kein gültiger Gleitkommawert";
  return message;
}

}  // namespace

ConversionError::ConversionError(std::string_view text)
    : Error(QuotedConversionMessage(text)) {}

ZeroDivideError::ZeroDivideError() : MathError("Gleitkommadivision durch Null") {}

InvalidOperationError::InvalidOperationError()
    : MathError("Ungültige Gleitkommaoperation") {}

OverflowError::OverflowError() : MathError("Gleitkommaüberlauf") {}

IntegerOverflowError::IntegerOverflowError() : Error("Integerüberlauf") {}

RangeCheckError::RangeCheckError() : Error("Fehler bei Bereichsprüfung") {}

DivisionByZeroError::DivisionByZeroError() : Error("Division durch Null") {}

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
