#include "notation/errors.h"

#include <algorithm>
#include <mutex>

namespace notation {

namespace {

constexpr std::string_view kConversionSuffix = "' ist kein gültiger Gleitkommawert";
constexpr std::string_view kReplacementCharacter = "\uFFFD";

}  // namespace

// The message with the text's bytes as they came, and the same with every NUL
// byte as U+FFFD, made when it is first asked for: what() ends at the first
// NUL, and a text that the key guard drops never needs it.
struct ConversionError::Message {
  std::string quoted;
  std::once_flag shown_made;
  std::string shown;  // empty while quoted holds no NUL
};

ConversionError::ConversionError(std::string_view text)
    : Error(""), message_(std::make_shared<Message>()) {
  std::string& quoted = message_->quoted;
  quoted.reserve(text.size() + 1 + kConversionSuffix.size());
  quoted += '\'';
  quoted += text;
  quoted += kConversionSuffix;
}

const char* ConversionError::what() const noexcept {
  Message& message = *message_;
  std::call_once(message.shown_made, [&message]() noexcept {
    const std::string_view quoted = message.quoted;
    const std::size_t nuls =
        static_cast<std::size_t>(std::count(quoted.begin(), quoted.end(), '\0'));
    if (nuls == 0) return;
    try {
      std::string& shown = message.shown;
      shown.resize(quoted.size() + nuls * (kReplacementCharacter.size() - 1));
      char* out = shown.data();
      for (const char c : quoted) {
        if (c == '\0') {
          out = std::copy(kReplacementCharacter.begin(), kReplacementCharacter.end(), out);
        } else {
          *out++ = c;
        }
      }
    } catch (...) {
      // Out of memory: the message up to the first NUL.
      message.shown.clear();
    }
  });
  return message.shown.empty() ? message.quoted.c_str() : message.shown.c_str();
}

ZeroDivideError::ZeroDivideError() : MathError("Gleitkommadivision durch Null") {}

InvalidOperationError::InvalidOperationError() : MathError("Ungültige Gleitkommaoperation") {}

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
