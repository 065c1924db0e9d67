/*
 * Implements the byte reader and the report helpers that the fuzz targets share. FuzzInput takes
 * the fuzzer's bytes from the front, and every wider reader is built from Byte, so an exhausted
 * input keeps giving zeros. The number readers use one selector byte to choose between the fixed
 * edge tables and values built from raw bits. SeriesTable keeps each table it builds in a
 * function-static cache for the rest of the process. The error helpers rebuild the messages that
 * the notation exceptions carry, and Quoted, Describe and DescribeError format the context that
 * Fail prints before it aborts.
 */
#include "fuzz/fuzz_support.h"

#include <array>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <typeinfo>

#include "notation/errors.h"

namespace fuzz {

namespace {

// Values at the edges of the double range and the limits the tools test.
constexpr std::array<double, 16> kEdgeDoubles = {
    0.0,     -0.0,     1.0,    -1.0,  DBL_MIN, -DBL_MIN,     DBL_TRUE_MIN,
    DBL_MAX, -DBL_MAX, 1e-300, 1e300, 0.5,     2147483648.0, 9223372036854775808.0,
    1e8,     1e-8};

// Extended values whose decimal forms sit at the edges of what the
// conversions write and read.
constexpr std::array<notation::Extended, 12> kEdgeExtendeds = {
    0.0L,
    LDBL_MAX,
    LDBL_MIN,
    LDBL_TRUE_MIN,
    1.1897314953572315e4932L,  // rounds to a 16-digit text above the range
    999999999999999.95L,
    9999999999999999.5L,
    0.000099999999999999995L,
    0.99999999999999999L,
    1e-4931L,
    DBL_MAX,
    2.5L,
};

}  // namespace

// Once the input is used up this returns 0 and leaves position_ at size_, so position_ never
// passes the end.
std::uint8_t FuzzInput::Byte() { return Empty() ? 0 : data_[position_++]; }

std::uint16_t FuzzInput::Uint16() {
  // The low byte is read in its own statement so that it is taken first: the bytes 0x34 0x12 give
  // 0x1234.
  const auto low = Byte();
  return static_cast<std::uint16_t>(low | (Byte() << 8));
}

std::uint32_t FuzzInput::Uint32() {
  const std::uint32_t low = Uint16();
  return low | (static_cast<std::uint32_t>(Uint16()) << 16);
}

std::uint64_t FuzzInput::Uint64() {
  const std::uint64_t low = Uint32();
  return low | (static_cast<std::uint64_t>(Uint32()) << 32);
}

int FuzzInput::IntInRange(int low, int high) {
  // The difference is taken in 64 bits so that a span such as INT_MIN..INT_MAX cannot overflow
  // int. IntInRange(-15, 15) has span 30 and reads one byte; the byte 40 gives 40 % 31 = 9, so the
  // result is -6.
  const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(high) - low);
  std::uint32_t raw;
  if (span < 0xFF) {
    raw = Byte();
  } else if (span < 0xFFFF) {
    raw = Uint16();
  } else {
    raw = Uint32();
  }
  // When the span is 0xFFFFFFFF, span + 1 would wrap to 0 and the modulo would divide by zero, so
  // the raw value is used as it is.
  const std::uint32_t offset = span == 0xFFFFFFFF ? raw : raw % (span + 1);
  return static_cast<int>(static_cast<std::int64_t>(low) + offset);
}

std::string FuzzInput::Text(std::size_t max_length) {
  std::size_t length = max_length > 0xFF ? Uint16() : Byte();
  // A length above the limit is folded back into range: with max_length 24 the length byte 30
  // becomes 30 % 25 = 5.
  if (length > max_length) length %= max_length + 1;
  // The length is clamped to the bytes that remain, so a short input gives a shorter text instead
  // of reading past data_.
  length = std::min(length, size_ - std::min(position_, size_));
  std::string text(reinterpret_cast<const char*>(data_) + position_, length);
  position_ += length;
  return text;
}

std::string FuzzInput::Rest() {
  if (Empty()) return {};
  std::string text(reinterpret_cast<const char*>(data_) + position_, size_ - position_);
  position_ = size_;
  return text;
}

double FuzzInput::FiniteDouble() {
  const std::uint8_t selector = Byte();
  // Selectors 0 to 15 pick edge values, 16 to 127 a short decimal, and 128 to 255 eight raw bytes.
  if (selector < kEdgeDoubles.size()) return kEdgeDoubles[selector];
  if (selector < 128) {
    // A short decimal number such as the fields usually hold: 200, 1.5e-3.
    const auto mantissa = static_cast<std::int16_t>(Uint16());
    const int exponent = IntInRange(-15, 15);
    // For example, mantissa 15 with exponent -1 gives 1.5, and -2000 with -6 gives -0.002.
    return static_cast<double>(mantissa) * std::pow(10.0, exponent);
  }
  std::uint64_t bits = Uint64();
  double value;
  std::memcpy(&value, &bits, sizeof value);
  if (!std::isfinite(value)) {
    // This turns the all-ones exponent 0x7FF into 0x3FF, so the bits of +infinity, 0x7FF0...,
    // become 1.0.
    bits &= ~(std::uint64_t{1} << 62);  // the top exponent bit: now finite
    std::memcpy(&value, &bits, sizeof value);
  }
  return value;
}

notation::Extended FuzzInput::FiniteExtended() {
  const std::uint8_t selector = Byte();
  // The top bit of the selector gives the sign and the low seven bits choose the kind of value, so
  // each kind appears with both signs.
  const bool negative = (selector & 0x80U) != 0;
  notation::Extended value;
  if ((selector & 0x7FU) < kEdgeExtendeds.size()) {
    value = kEdgeExtendeds[selector & 0x7FU];
  } else if ((selector & 0x7FU) < 64) {
    // Near a power of ten: where decimal rounding carries.
    const int exponent = IntInRange(-4940, 4931);
    const auto nudge = static_cast<std::int8_t>(Byte());
    // A negative nudge moves one step toward zero and any other nudge one step toward LDBL_MAX, so
    // the value sits just below or just above the power.
    value = std::nextafter(std::pow(10.0L, static_cast<notation::Extended>(exponent)),
                           nudge < 0 ? 0.0L : LDBL_MAX);
  } else {
    const std::uint64_t significand = Uint64();
    // 2^-16509 is below the smallest subnormal, 2^(16320 + 64) the top.
    const int exponent = IntInRange(-16509, 16320);
    value = std::ldexp(static_cast<notation::Extended>(significand), exponent);
  }
  return negative ? -value : value;
}

notation::DecimalSeparator FuzzInput::Separator() {
  constexpr char32_t kSeparators[] = {U',', U'.', U'\u066B', U'\u00B7'};
  // The byte modulo 4 picks the separator, so every byte value gives a valid one.
  return notation::DecimalSeparator(kSeparators[Byte() % 4]);
}

const notation::StandardValueTable& SeriesTable(int series, int first_exponent) {
  constexpr int kExponents = 4;
  static std::array<std::optional<notation::StandardValueTable>,
                    notation::kStandardSeriesCount * kExponents>
      tables;
  std::optional<notation::StandardValueTable>& table =
      tables.at(static_cast<std::size_t>(series * kExponents - first_exponent));
  if (!table) {
    // The optional lives in a static array, so the reference returned below stays valid for all
    // later inputs.
    table.emplace();
    notation::BuildStandardValueTable(*table, series, first_exponent);
  }
  return *table;
}

bool IsOwnErrorWithItsMessage(const std::exception& error) {
  const std::string_view message = error.what();
  if (dynamic_cast<const notation::ConversionError*>(&error) != nullptr) {
    return message.size() >= 2 && message.front() == '\'' &&
           message.ends_with("' ist kein gültiger Gleitkommawert");
  }
  if (dynamic_cast<const notation::ZeroDivideError*>(&error) != nullptr) {
    // The type's message is compared with that of a default-constructed instance, so a different
    // text in the same type fails the check.
    return message == notation::ZeroDivideError().what();
  }
  if (dynamic_cast<const notation::InvalidOperationError*>(&error) != nullptr) {
    return message == notation::InvalidOperationError().what();
  }
  if (dynamic_cast<const notation::OverflowError*>(&error) != nullptr) {
    return message == notation::OverflowError().what();
  }
  if (dynamic_cast<const notation::IntegerOverflowError*>(&error) != nullptr) {
    return message == notation::IntegerOverflowError().what();
  }
  if (dynamic_cast<const notation::RangeCheckError*>(&error) != nullptr) {
    return message == notation::RangeCheckError().what();
  }
  if (dynamic_cast<const notation::DivisionByZeroError*>(&error) != nullptr) {
    return message == notation::DivisionByZeroError().what();
  }
  // Other types derived from notation::Error (the clipboard's) carry a
  // fixed message of their own.
  return dynamic_cast<const notation::Error*>(&error) != nullptr && !message.empty();
}

std::string ConversionMessage(std::string_view text) {
  std::string message = "'";
  for (const char c : text) {
    if (c == '\0') {
      // A NUL byte is replaced by U+FFFD, so every NUL in the text appears as that character in
      // the message.
      message += "\uFFFD";
    } else {
      message += c;
    }
  }
  return message + "' ist kein gültiger Gleitkommawert";
}

std::string PreparedResistanceText(std::string_view text, notation::DecimalSeparator separator) {
  while (!text.empty() && static_cast<unsigned char>(text.front()) <= 32) text.remove_prefix(1);
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= 32) text.remove_suffix(1);
  std::string prepared(text);
  for (char& c : prepared) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  // Each letter is searched for after the earlier replacements, so only its first occurrence
  // changes: "4k7r" with ',' becomes "4,7,".
  for (const char letter : {'M', 'K', 'R'}) {
    const std::size_t at = prepared.find(letter);
    if (at != std::string::npos) prepared.replace(at, 1, separator.Text());
  }
  return prepared;
}

std::string DescribeError(const std::exception& error) {
  // typeid gives the dynamic type of the exception, in the implementation's own naming form.
  return std::string(typeid(error).name()) + ": " + Quoted(error.what());
}

std::string Quoted(std::string_view text) {
  constexpr std::size_t kShown = 200;
  std::string quoted = "\"";
  // At most 200 bytes are shown. A byte outside ASCII is escaped on its own, so a two-byte UTF-8
  // character appears as two \xNN.
  for (std::size_t i = 0; i < text.size() && i < kShown; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c >= 0x7F || c == '"' || c == '\\') {
      char escape[8];
      // "\xNN" plus the terminating NUL takes five bytes, which fits in the eight available.
      std::snprintf(escape, sizeof escape, "\\x%02x", c);
      quoted += escape;
    } else {
      quoted += static_cast<char>(c);
    }
  }
  quoted += '"';
  if (text.size() > kShown) quoted += " (" + std::to_string(text.size()) + " bytes)";
  return quoted;
}

std::string Describe(notation::Extended value) {
  char buffer[96];
  // %La writes the value exactly in hexadecimal, and %.21Lg writes a decimal form precise enough
  // to tell neighbouring extended values apart.
  std::snprintf(buffer, sizeof buffer, "%La (%.21Lg)", value, value);
  return buffer;
}

void Fail(const char* file, int line, const char* condition, const std::string& context) {
  std::fprintf(stderr, "fuzz check failed at %s:%d: %s\n  %s\n", file, line, condition,
               context.c_str());
  // The flush makes sure the report reaches stderr before abort ends the process.
  std::fflush(stderr);
  std::abort();
}

}  // namespace fuzz
