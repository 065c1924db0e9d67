#include "notation/errors.h"

namespace notation {

namespace {

std::string QuotedConversionMessage(std::string_view text) {
  std::string message;
  message.reserve(text.size() + 40);
  message += '\'';
  // what() ends at the first NUL byte: a NUL in the text (a pasted one) would
  // cut the message short, so it is shown as U+FFFD.
  std::size_t run = 0;
  for (std::size_t nul = text.find('\0'); nul != std::string_view::npos;
       nul = text.find('\0', run)) {
    message += text.substr(run, nul - run);
    message += "\uFFFD";
    run = nul + 1;
  }
  message += text.substr(run);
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
