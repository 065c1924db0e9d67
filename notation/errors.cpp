#include "notation/errors.h"

#include <algorithm>
#include <mutex>
#include <new>

namespace notation {

namespace {

constexpr std::string_view kConversionSuffix = "' ist kein gültiger Gleitkommawert";
constexpr std::string_view kReplacementCharacter = "\uFFFD";

}  // namespace

// The message with the text's bytes as they came, and, made when it is first
// asked for, the same with every NUL byte as U+FFFD (what() ends at the first
// NUL): making the error costs no more than the copy of the text.
struct ConversionError::Message {
  std::string quoted;
  std::once_flag shown_made;
  std::unique_ptr<char[]> shown;  // null while quoted holds no NUL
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
    const auto nuls = static_cast<std::size_t>(std::count(quoted.begin(), quoted.end(), '\0'));
    if (nuls == 0) return;
    // Out of memory, the message ends at the first NUL.
    char* out =
        new (std::nothrow) char[quoted.size() + nuls * (kReplacementCharacter.size() - 1) + 1];
    if (out == nullptr) return;
    message.shown.reset(out);
    for (const char c : quoted) {
      if (c == '\0') {
        out = std::copy(kReplacementCharacter.begin(), kReplacementCharacter.end(), out);
      } else {
        *out++ = c;
      }
    }
    *out = '\0';
  });
  return message.shown ? message.shown.get() : message.quoted.c_str();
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
