#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace notation {

// A broken contract: code called a function against what its comment
// requires, or a state that should be impossible arose. A programming error,
// never the user's: it derives from std::logic_error, which the event guard
// of formmodel::FormModel lets pass instead of showing an error box, so that
// the program ends with its message (where a noexcept function meets it, at
// once) and a test can expect it.
//   throw ContractError("no control named EditU3 in FormVeRaridi");
class ContractError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// Base of every error the tools raise on purpose. The message is the German
// text the user sees, without a trailing full stop.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A text that is not a number: "'abc' ist kein gültiger Gleitkommawert". A
// NUL byte in the text is shown as U+FFFD, so that what() holds the whole
// message. The message is written once and shared by the copies of the
// error: a pasted text of megabytes is copied once, not twice.
class ConversionError : public Error {
 public:
  explicit ConversionError(std::string_view text);

  const char* what() const noexcept override { return message_->c_str(); }

 private:
  std::shared_ptr<const std::string> message_;
};

// Floating-point failures: division by zero, invalid operation, overflow.
class MathError : public Error {
 public:
  using Error::Error;
};

class ZeroDivideError : public MathError {
 public:
  ZeroDivideError();  // "Gleitkommadivision durch Null"
};

class InvalidOperationError : public MathError {
 public:
  InvalidOperationError();  // "Ungültige Gleitkommaoperation"
};

class OverflowError : public MathError {
 public:
  OverflowError();  // "Gleitkommaüberlauf"
};

// Integer arithmetic and bounds.
class IntegerOverflowError : public Error {
 public:
  IntegerOverflowError();  // "Integerüberlauf"
};

class RangeCheckError : public Error {
 public:
  RangeCheckError();  // "Fehler bei Bereichsprüfung"
};

class DivisionByZeroError : public Error {
 public:
  DivisionByZeroError();  // "Division durch Null"
};

// A parts list (the user's own values in place of a series) that cannot
// serve: a line that holds no resistance, no value at all, too many values.
// Each message names its line where it has one:
//   "Zeile 3: '4X7' ist kein gültiger Gleitkommawert"
//   "Zeile 5: '0R' ist kein Widerstand über 0 Ω"
//   "Die Werteliste enthält keinen Wert"
class PartsListError : public Error {
 public:
  // The message of `cause` (a conversion or math error) on line `line`.
  PartsListError(int line, const Error& cause);
  // A resistance of 0 Ω or less, typed as `text`.
  static PartsListError NotPositive(int line, std::string_view text);
  // No line holds a value.
  static PartsListError Empty();
  // More than `capacity` different values.
  static PartsListError TooMany(int capacity);

 private:
  explicit PartsListError(const std::string& message) : Error(message) {}
};

// The text of the error box for a message: a full stop is appended when the
// message's last character sorts after ".".
//   ErrorBoxText("Integerüberlauf")      -> "Integerüberlauf."
//   ErrorBoxText("'x' ist kein gültiger Gleitkommawert")
//                                        -> "'x' ist kein gültiger Gleitkommawert."
//   ErrorBoxText("Fertig.")              -> "Fertig."
std::string ErrorBoxText(std::string_view message);

}  // namespace notation
