#include "notation/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

#include <locale.h>

#include "notation/decimal_expansion.h"
#include "notation/errors.h"
#include "notation/utf8.h"

namespace notation {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The C library converts with correct rounding, but only under a fixed "C"
// locale: the process locale follows the user's environment.
locale_t CLocale() {
  static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", locale_t{});
  return c_locale;
}

}  // namespace

namespace detail {

DecimalExpansion ExpandByLibrary(Extended value) {
  DecimalExpansion e;
  // Zero and subnormal values have no digits and a positive sign.
  if (value == 0 || std::fabs(value) < std::numeric_limits<Extended>::min()) return e;
  e.negative = std::signbit(value);
  char buffer[64];
  // d.ddddddddddddddddde+XXXX: exactly rounded from the binary value.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                    std::chars_format::scientific, kExpansionDigits - 1);
  const char* p = buffer;
  e.digits[0] = *p++;
  ++p;  // the point
  for (int i = 1; i < kExpansionDigits; ++i) e.digits[i] = *p++;
  ++p;  // 'e'
  int exponent10 = 0;
  std::from_chars(*p == '+' ? p + 1 : p, result.ptr, exponent10);
  e.exponent = exponent10 + 1;
  e.count = kExpansionDigits;
  while (e.count > 0 && e.digits[e.count - 1] == '0') --e.count;
  return e;
}

namespace {

__extension__ typedef unsigned __int128 Uint128;

constexpr std::uint64_t kLowest18Digits = 100'000'000'000'000'000;    // 10^17
constexpr std::uint64_t kBeyond18Digits = 1'000'000'000'000'000'000;  // 10^18

// 5^n for n from 0 to 27, the largest power of five below 2^64.
constexpr std::array<std::uint64_t, 28> kPowersOfFive = [] {
  std::array<std::uint64_t, 28> powers{};
  powers[0] = 1;
  for (std::size_t n = 1; n < powers.size(); ++n) powers[n] = powers[n - 1] * 5;
  return powers;
}();

// The whole part of m·2^q·10^s and how the rest compares with one half
// (-1 below, 0 equal, +1 above), for the m, q and s that ExpandInIntegers
// meets: every intermediate fits 128 bits there (false where it would not).
bool ScaledWholePart(std::uint64_t m, int q, int s, std::uint64_t& whole, int& rest_vs_half) {
  if (s >= static_cast<int>(kPowersOfFive.size()) || -s >= static_cast<int>(kPowersOfFive.size())) {
    return false;
  }
  const int shift = q + s;
  if (s >= 0) {
    // m·5^s·2^shift: a product below 2^64·5^27 < 2^127, then a shift.
    const Uint128 product = static_cast<Uint128>(m) * kPowersOfFive[static_cast<std::size_t>(s)];
    if (shift >= 0) {
      if (shift >= 64 || (product >> (64 - shift)) != 0) return false;
      whole = static_cast<std::uint64_t>(product << shift);
      rest_vs_half = -1;  // no rest
      return true;
    }
    if (-shift >= 127) return false;
    const int cut = -shift;
    const Uint128 quotient = product >> cut;
    if ((quotient >> 64) != 0) return false;
    whole = static_cast<std::uint64_t>(quotient);
    const Uint128 rest = product & ((Uint128{1} << cut) - 1);
    const Uint128 half = Uint128{1} << (cut - 1);
    rest_vs_half = rest < half ? -1 : (rest == half ? 0 : 1);
    return true;
  }
  // m·2^shift/5^-s, the shift on whichever side keeps it whole.
  Uint128 numerator = m;
  Uint128 denominator = kPowersOfFive[static_cast<std::size_t>(-s)];
  if (shift > 0) {
    if (shift > 63) return false;  // m·2^63 < 2^127
    numerator <<= shift;
  } else if (shift < 0) {
    if (-shift > 63) return false;  // 5^27·2^63 < 2^127
    denominator <<= -shift;
  }
  const Uint128 quotient = numerator / denominator;
  if ((quotient >> 64) != 0) return false;
  whole = static_cast<std::uint64_t>(quotient);
  // The rest against half the denominator, exactly: twice the rest stays
  // below 2^128.
  const Uint128 twice = (numerator - quotient * denominator) << 1;
  rest_vs_half = twice < denominator ? -1 : (twice == denominator ? 0 : 1);
  return true;
}

// The expansion of a normal magnitude in integer arithmetic, as the library
// writes it (18 digits, rounded half to even), in a small fraction of its
// time. Covers 10^-10 to 10^40, where every value the tools compute for
// people lies; false elsewhere.
bool ExpandInIntegers(Extended magnitude, DecimalExpansion& e) {
  if (!(magnitude >= 1e-10L && magnitude < 1e40L)) return false;
  // The x87 format: a 64-bit mantissa with its leading bit, then the sign
  // and 15 bits of exponent biased by 16383; magnitude = m·2^q.
  std::uint64_t m = 0;
  std::uint16_t sign_and_exponent = 0;
  std::memcpy(&m, &magnitude, sizeof m);
  std::memcpy(&sign_and_exponent, reinterpret_cast<const char*>(&magnitude) + sizeof m,
              sizeof sign_and_exponent);
  const int q = (sign_and_exponent & 0x7FFF) - 16383 - 63;
  // k = floor(log10(magnitude)) or one less, as magnitude lies in
  // [2^(q+63), 2^(q+64)): floor((q + 63)·log10 2), log10 2 ≈ 78913/2^18.
  int k = ((q + 63) * 78913) >> 18;
  std::uint64_t whole = 0;
  int rest_vs_half = 0;
  for (int attempt = 0;; ++attempt) {
    if (attempt == 3 || !ScaledWholePart(m, q, 17 - k, whole, rest_vs_half)) return false;
    if (whole >= kBeyond18Digits) {
      ++k;
    } else if (whole < kLowest18Digits) {
      --k;
    } else {
      break;
    }
  }
  if (rest_vs_half > 0 || (rest_vs_half == 0 && (whole & 1U) != 0)) ++whole;
  if (whole == kBeyond18Digits) {  // 9,99...95 and up: 1 in the next decade
    whole = kLowest18Digits;
    ++k;
  }
  std::to_chars(e.digits, e.digits + kExpansionDigits, whole);  // exactly 18 digits
  e.exponent = k + 1;
  e.count = kExpansionDigits;
  while (e.count > 0 && e.digits[e.count - 1] == '0') --e.count;
  return true;
}

}  // namespace

DecimalExpansion Expand(Extended value) {
  DecimalExpansion e;
  if (ExpandInIntegers(std::fabs(value), e)) {
    e.negative = std::signbit(value);
    return e;
  }
  return ExpandByLibrary(value);
}

}  // namespace detail

namespace {

using detail::DecimalExpansion;
using detail::Expand;
using detail::kExpansionDigits;

// Keeps `keep` digits, rounding half up on the next digit of the expansion.
void RoundTo(DecimalExpansion& e, int keep) {
  if (keep < 0) {
    e = DecimalExpansion{};
    return;
  }
  if (keep < e.count) {
    const bool round_up = e.digits[keep] >= '5';
    e.count = keep;
    if (round_up) {
      int i = keep - 1;
      while (i >= 0 && e.digits[i] == '9') --i;
      if (i < 0) {
        e.digits[0] = '1';
        e.count = 1;
        ++e.exponent;
      } else {
        ++e.digits[i];
        e.count = i + 1;
      }
    }
  }
  while (e.count > 0 && e.digits[e.count - 1] == '0') --e.count;
  if (e.count == 0) e = DecimalExpansion{};
}

// The decimal exponent E of the largest extended value, 0.118973... x 10^4933.
constexpr int kTopExponent = std::numeric_limits<Extended>::max_exponent10 + 1;

// Whether the kept digits, read as a number, lie beyond the extended range.
bool BeyondRange(const DecimalExpansion& e) {
  char text[40] = "0.";
  std::copy(e.digits, e.digits + e.count, text + 2);
  char* p = text + 2 + e.count;
  *p++ = 'e';
  std::to_chars(p, text + sizeof text - 1, e.exponent);
  return std::isinf(strtold_l(text, nullptr, CLocale()));
}

// One unit less in the last of `keep` digits, trailing zeros dropped again.
void StepDown(DecimalExpansion& e, int keep) {
  keep = std::min(keep, kExpansionDigits);
  std::fill(e.digits + e.count, e.digits + keep, '0');
  int i = keep - 1;
  while (e.digits[i] == '0') e.digits[i--] = '9';
  --e.digits[i];
  e.count = keep;
  while (e.count > 0 && e.digits[e.count - 1] == '0') --e.count;
}

// RoundTo, except that rounding up next to the largest value, which would
// step beyond the range into a text that no reading accepts, cuts instead:
// every text written from the digits reads again.
void RoundWithinRange(DecimalExpansion& e, int keep) {
  RoundTo(e, keep);
  if (e.exponent >= kTopExponent && BeyondRange(e)) StepDown(e, keep);
}

void AppendDigits(std::string& text, const DecimalExpansion& e, int from, int to) {
  for (int i = from; i < to; ++i) text += i < e.count ? e.digits[i] : '0';
}

void LayoutGeneral(std::string& text, const DecimalExpansion& e, int precision,
                   const DecimalSeparator& separator) {
  if (e.negative) text += '-';
  if (e.exponent > precision || e.exponent < -3) {
    text += e.digits[0];
    if (e.count > 1) {
      text += separator.Text();
      AppendDigits(text, e, 1, e.count);
    }
    text += 'E';
    const int shown = e.exponent - 1;
    if (shown < 0) text += '-';
    char exponent_digits[8];
    const auto end = std::to_chars(exponent_digits, exponent_digits + sizeof exponent_digits,
                                   shown < 0 ? -shown : shown)
                         .ptr;
    text.append(exponent_digits, end);
  } else if (e.exponent <= 0) {
    text += '0';
    if (e.count > 0) {
      text += separator.Text();
      text.append(static_cast<std::size_t>(-e.exponent), '0');
      AppendDigits(text, e, 0, e.count);
    }
  } else {
    AppendDigits(text, e, 0, e.exponent);
    if (e.count > e.exponent) {
      text += separator.Text();
      AppendDigits(text, e, e.exponent, e.count);
    }
  }
}

void LayoutFixed(std::string& text, const DecimalExpansion& e, int decimals,
                 const DecimalSeparator& separator) {
  if (e.negative) text += '-';
  if (e.exponent <= 0) {
    text += '0';
  } else {
    AppendDigits(text, e, 0, e.exponent);
  }
  if (decimals > 0) {
    text += separator.Text();
    // Leading zeros of a value below 0,1, the remaining digits, zeros to fill
    // up; the rounding made sure all digits fit into `decimals` places.
    const int leading_zeros = std::min(std::max(-e.exponent, 0), decimals);
    text.append(static_cast<std::size_t>(leading_zeros), '0');
    int written = leading_zeros;
    for (int i = std::max(e.exponent, 0); i < e.count && written < decimals; ++i, ++written) {
      text += e.digits[i];
    }
    text.append(static_cast<std::size_t>(decimals - written), '0');
  }
}

// More significant digits than a correct rounding to extended ever needs:
// the exact midpoint of two neighbouring extended values, where rounding is
// hardest to decide, has at most about 11 520 (those between the smallest
// subnormals). A text with more digits is read from this many; the rest only
// count as zero or not.
constexpr std::size_t kSignificantDigits = 11'600;

// The value 0.<integer digits><fraction digits> x 10^(integer digit count +
// exponent), from the first kSignificantDigits significant digits and a
// final 1 in place of any non-zero digit after them: the same rounding as
// from all digits, in time linear in the text, however long it is.
Extended ReadLongMantissa(std::string_view integer_digits, std::string_view fraction_digits,
                          long exponent) {
  std::string_view first_part;  // the significant digits: first_part, then second_part
  std::string_view second_part;
  long long decimal_exponent = exponent;
  if (const std::size_t lead = integer_digits.find_first_not_of('0');
      lead != std::string_view::npos) {
    first_part = integer_digits.substr(lead);
    second_part = fraction_digits;
    decimal_exponent += static_cast<long long>(first_part.size());
  } else if (const std::size_t fraction_lead = fraction_digits.find_first_not_of('0');
             fraction_lead != std::string_view::npos) {
    second_part = fraction_digits.substr(fraction_lead);
    decimal_exponent -= static_cast<long long>(fraction_lead);
  } else {
    return 0;
  }
  const std::size_t from_first = std::min(first_part.size(), kSignificantDigits);
  const std::size_t from_second = std::min(second_part.size(), kSignificantDigits - from_first);
  const bool cut_non_zero =
      first_part.find_first_not_of('0', from_first) != std::string_view::npos ||
      second_part.find_first_not_of('0', from_second) != std::string_view::npos;

  std::string text = "0.";
  text.reserve(kSignificantDigits + 32);
  text.append(first_part.substr(0, from_first));
  text.append(second_part.substr(0, from_second));
  if (cut_non_zero) text += '1';
  text += 'e';
  char exponent_text[24];
  text.append(
      exponent_text,
      std::to_chars(exponent_text, exponent_text + sizeof exponent_text, decimal_exponent).ptr);
  return strtold_l(text.c_str(), nullptr, CLocale());
}

}  // namespace

DecimalSeparator::DecimalSeparator(char32_t code_point) : code_point_(code_point) {
  std::string text;
  AppendUtf8(text, code_point);
  std::copy(text.begin(), text.end(), utf8_);
  size_ = static_cast<unsigned char>(text.size());
}

namespace {

// The pieces of a text in number form: blanks, a sign, digits with at most
// one separator, an exponent, blanks. The exponent is read as TextToReal
// reads it, up to the digit that brings it to 500 or more; `exponent_cut`
// tells that more digits follow, which TextToReal refuses.
struct NumberForm {
  bool negative = false;
  std::string_view integer_digits;
  std::string_view fraction_digits;
  int exponent = 0;  // without its sign
  bool exponent_negative = false;
  bool exponent_cut = false;
};

// The number of digits that text starts with. A long entry is read again on
// every key, so the digits are taken eight at a time where they can be.
std::size_t DigitRun(std::string_view text) {
  // Eight bytes are all digits when each has the high nibble 3 and adding 6
  // does not carry out of its low nibble (0x39 + 6 = 0x3F, 0x3A + 6 = 0x40).
  constexpr std::uint64_t kHighNibbles = 0xF0F0F0F0F0F0F0F0;
  constexpr std::uint64_t kSixes = 0x0606060606060606;
  constexpr std::uint64_t kAllDigits = 0x3333333333333333;
  std::size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    std::uint64_t bytes;
    std::memcpy(&bytes, text.data() + i, 8);
    if (((bytes & kHighNibbles) | (((bytes + kSixes) & kHighNibbles) >> 4)) != kAllDigits) break;
  }
  while (i < text.size() && IsDigit(text[i])) ++i;
  return i;
}

std::optional<NumberForm> ScanNumberForm(std::string_view text, DecimalSeparator separator) {
  NumberForm form;
  const std::size_t n = text.size();
  std::size_t i = 0;
  while (i < n && text[i] == ' ') ++i;
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    form.negative = text[i] == '-';
    ++i;
  }
  form.integer_digits = text.substr(i, DigitRun(text.substr(i)));
  i += form.integer_digits.size();
  bool has_separator = false;
  if (text.substr(i).starts_with(separator.Text())) {
    has_separator = true;
    i += separator.Text().size();
    form.fraction_digits = text.substr(i, DigitRun(text.substr(i)));
    i += form.fraction_digits.size();
  }
  if (form.integer_digits.empty() && !has_separator) return std::nullopt;

  if (i < n && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
      form.exponent_negative = text[i] == '-';
      ++i;
    }
    while (i < n && IsDigit(text[i])) {
      if (form.exponent < 500) {
        form.exponent = form.exponent * 10 + (text[i] - '0');
      } else {
        form.exponent_cut = true;
      }
      ++i;
    }
  }
  while (i < n && text[i] == ' ') ++i;
  if (i != n) return std::nullopt;
  return form;
}

// The value of a text in number form; nullopt beyond the extended range.
std::optional<Extended> ValueOf(const NumberForm& form) {
  // Exponent digits after the one that brought it to 500 or more are left
  // over, like any other character after the number.
  if (form.exponent_cut) return std::nullopt;
  const bool negative = form.negative;
  const std::string_view integer_digits = form.integer_digits;
  const std::string_view fraction_digits = form.fraction_digits;
  const int exponent = form.exponent;
  const bool exponent_negative = form.exponent_negative;

  // With the value written 0.d1d2... x 10^E, an E above that of the largest
  // extended value is beyond the range whatever the digits: a long entry of
  // digits is not converted again on every key to find that out.
  if (const std::size_t lead = integer_digits.find_first_not_of('0');
      lead != std::string_view::npos) {
    const long long decimal_exponent = static_cast<long long>(integer_digits.size() - lead) +
                                       (exponent_negative ? -exponent : exponent);
    if (decimal_exponent > kTopExponent) return std::nullopt;
  }

  if (integer_digits.size() + fraction_digits.size() > kSignificantDigits) {
    const Extended value =
        ReadLongMantissa(integer_digits, fraction_digits, exponent_negative ? -exponent : exponent);
    if (std::isinf(value)) return std::nullopt;
    return negative ? -value : value;
  }

  // Hand the digits and the exponent to the correctly rounding conversion:
  // "0<integer>.<fraction>e<exponent>", on the stack for the usual short texts.
  const std::size_t length = integer_digits.size() + fraction_digits.size() + 9;
  char local[64];
  std::string heap;
  char* buffer = local;
  if (length > sizeof local) {
    heap.resize(length);
    buffer = heap.data();
  }
  char* p = buffer;
  *p++ = '0';
  p = std::copy(integer_digits.begin(), integer_digits.end(), p);
  *p++ = '.';
  p = std::copy(fraction_digits.begin(), fraction_digits.end(), p);
  *p++ = 'e';
  if (exponent_negative) *p++ = '-';
  p = std::to_chars(p, buffer + length, exponent).ptr;
  *p = '\0';

  const Extended value = strtold_l(buffer, nullptr, CLocale());
  if (std::isinf(value)) return std::nullopt;  // beyond the extended range
  return negative ? -value : value;
}

}  // namespace

RealReading ReadReal(std::string_view text, DecimalSeparator separator) {
  const std::optional<NumberForm> form = ScanNumberForm(text, separator);
  if (!form) return {};
  return {ValueOf(*form), true};
}

std::optional<Extended> TryTextToReal(std::string_view text, DecimalSeparator separator) {
  return ReadReal(text, separator).value;
}

Extended TextToReal(std::string_view text, DecimalSeparator separator) {
  const std::optional<Extended> value = TryTextToReal(text, separator);
  if (!value) throw ConversionError(text);
  return *value;
}

void RealToText(std::string& text, Extended value, FloatStyle style, int precision, int decimals,
                DecimalSeparator separator) {
  text.clear();
  if (std::isnan(value)) {
    text = "NAN";
    return;
  }
  if (std::isinf(value)) {
    text = value < 0 ? "-INF" : "INF";
    return;
  }
  precision = std::clamp(precision, 2, 18);

  DecimalExpansion e = Expand(value);
  const int keep =
      style == FloatStyle::kGeneral ? precision : std::min(precision, e.exponent + decimals);
  RoundWithinRange(e, keep);
  if (style == FloatStyle::kFixed && e.exponent > precision) {
    RealToText(text, value, FloatStyle::kGeneral, precision, decimals, separator);
  } else if (style == FloatStyle::kGeneral) {
    LayoutGeneral(text, e, precision, separator);
  } else {
    LayoutFixed(text, e, decimals, separator);
  }
}

DecimalExpansion RoundedDigits(Extended value, int precision) {
  if (!std::isfinite(value)) throw ContractError("RoundedDigits of infinity or NaN");
  DecimalExpansion e = Expand(value);
  RoundWithinRange(e, std::clamp(precision, 2, 18));
  return e;
}

std::string RealToText(Extended value, FloatStyle style, int precision, int decimals,
                       DecimalSeparator separator) {
  std::string text;
  RealToText(text, value, style, precision, decimals, separator);
  return text;
}

}  // namespace notation
