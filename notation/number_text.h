#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "notation/checked_math.h"

namespace notation {

// The one character that separates the integer part from the fraction, as the
// user's locale gives it at program start. Any single character works; texts
// hold it in UTF-8.
class DecimalSeparator {
 public:
  explicit DecimalSeparator(char32_t code_point);

  char32_t CodePoint() const { return code_point_; }
  // The UTF-8 form, one to four bytes.
  std::string_view Text() const { return {utf8_, size_}; }

  friend bool operator==(const DecimalSeparator& a, const DecimalSeparator& b) {
    return a.code_point_ == b.code_point_;
  }

 private:
  char32_t code_point_;
  char utf8_[4] = {};
  unsigned char size_ = 0;
};

// Reads a number: blanks (spaces only), an optional sign, digits with at most
// one separator (a lone separator reads as 0), an optional exponent after E or
// e with an optional sign and digits (read until it reaches 500 or more; no
// digits mean 0), trailing blanks. The value is the digit string scaled by its
// power of ten, rounded once to the nearest extended value; an underflow gives
// 0 or a tiny value.
// Throws ConversionError carrying the whole text when the text is not such a
// number or the value is beyond the extended range.
//   TextToReal(" 12,5 ", ',') == 12.5      TextToReal(",", ',') == 0
//   TextToReal("2e", ',') == 2             TextToReal("12.5", ',') throws
Extended TextToReal(std::string_view text, DecimalSeparator separator);

// The same reading without an exception: nullopt where TextToReal throws. For
// callers that treat an unreadable text as an ordinary case.
std::optional<Extended> TryTextToReal(std::string_view text, DecimalSeparator separator);

// What TextToReal makes of a text, without an exception.
struct RealReading {
  std::optional<Extended> value;  // empty where TextToReal throws
  // The text has the form of a number (TextToReal's, with an exponent of any
  // number of digits), also where TextToReal refuses it because the number
  // lies beyond the extended range or its exponent beyond what it reads.
  bool number_form = false;
};

// TextToReal without an exception, telling a number out of range from a text
// that is none:
//   ReadReal("2,5", ',')    -> value 2,5, number form
//   ReadReal("1e5000", ',') -> no value, number form
//   ReadReal("1.5", ',')    -> no value, no number form (nor "1 234", "-", "")
RealReading ReadReal(std::string_view text, DecimalSeparator separator);

enum class FloatStyle {
  kGeneral,  // shortest of plain or exponent notation with `precision` digits
  kFixed,    // `decimals` digits after the separator
};

// Writes a number with `precision` significant digits (clamped to 2..18),
// rounded to nearest from its 18-digit decimal expansion; trailing zeros are
// dropped in general style. Exponent notation ("1,2345E-5") is used when the
// decimal exponent leaves the plain range; fixed style falls back to general
// style when the integer part has more digits than `precision`. Infinity and
// NaN give "INF", "-INF", "NAN"; zero is never written with a minus sign.
// Every text written reads again with TextToReal: next to the largest
// extended value, where rounding up would step beyond the range, the digits
// are cut instead (1,189731495357231E4932 for the largest value at 16 digits).
//   RealToText(0.00001, kGeneral, 15, 0, ',') == "1E-5"
//   RealToText(-0.006, kFixed, 7, 2, ',')     == "-0,01"
//   RealToText(12345, kFixed, 4, 2, ',')      == "1,235E4"
std::string RealToText(Extended value, FloatStyle style, int precision, int decimals,
                       DecimalSeparator separator);

// The same, written into `text` (its old content replaced, its capacity kept),
// for callers that must not allocate per call.
void RealToText(std::string& text, Extended value, FloatStyle style, int precision, int decimals,
                DecimalSeparator separator);

}  // namespace notation
