#pragma once

// Helpers shared by the fuzz targets: reading typed values off the fuzzer's
// bytes, and checks that stop the program with a readable report. Every
// target defines LLVMFuzzerTestOneInput; libFuzzer calls it with generated
// inputs, the replay main (replay_main.cpp) with the files of a corpus.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "notation/checked_math.h"
#include "notation/number_text.h"
#include "notation/standard_series.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fuzz {

// Reads values from the front of an input. An exhausted input yields zeros
// and empty texts, so that every byte string is a valid input.
class FuzzInput {
 public:
  FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  bool Empty() const { return position_ >= size_; }

  std::uint8_t Byte();
  bool Bool() { return (Byte() & 1U) != 0; }
  std::uint16_t Uint16();
  std::uint32_t Uint32();
  std::uint64_t Uint64();

  // A value in low..high (both included), from as many bytes as the span
  // needs. IntInRange(1, 5) reads one byte.
  int IntInRange(int low, int high);

  // Up to max_length raw bytes: a length byte (two when max_length > 255),
  // then that many bytes, fewer at the end of the input.
  std::string Text(std::size_t max_length);

  // All bytes not read yet.
  std::string Rest();

  // A finite double: one selector byte picks either a value the tools meet at
  // their edges (0, -0, 1, ±the smallest and largest doubles, values close
  // to integers) or eight raw bytes, with infinities and NaNs turned into
  // finite values.
  double FiniteDouble();

  // A finite extended value of any magnitude, subnormals included: a
  // 64-bit significand and a binary exponent, both from the input.
  notation::Extended FiniteExtended();

  // One of the decimal separators that the conversions must all handle:
  // ',', '.', and two that take more than one byte in UTF-8.
  notation::DecimalSeparator Separator();

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t position_ = 0;
};

// The table of a series (0 to 5: E6 to E192) from the decade
// 10^first_exponent Ω (-3 to 0), as BuildStandardValueTable builds it: built
// the first time, since building its texts costs more than most inputs.
const notation::StandardValueTable& SeriesTable(int series, int first_exponent);

// True when `error` is one of our exception types (notation::Error and the
// types derived from it) and carries that type's message; a conversion error
// carries "'<text>' ist kein gültiger Gleitkommawert".
bool IsOwnErrorWithItsMessage(const std::exception& error);

// The type and message of an exception, for reports.
std::string DescribeError(const std::exception& error);

// The message of a ConversionError for `text`: "'<text>' ist kein gültiger
// Gleitkommawert", NUL bytes shown as U+FFFD.
std::string ConversionMessage(std::string_view text);

// The text that TextToResistance hands to the number reader, which its
// conversion error quotes: trimmed of characters up to the blank, a to z
// raised, the first M, K and R (in that order) made the separator.
//   PreparedResistanceText(" 1m5k ", ',') == "1,5,"
std::string PreparedResistanceText(std::string_view text, notation::DecimalSeparator separator);

// The text in double quotes with bytes outside printable ASCII as \xNN, for
// reports: Quoted("a\n") == "\"a\\x0a\"".
std::string Quoted(std::string_view text);

// The exact value of an extended number, for reports: "0xc.8p+3 (100)".
std::string Describe(notation::Extended value);

// Prints "fuzz check failed at <file>:<line>: <condition>" with the context
// and aborts, which libFuzzer and the replay main both report as a failure.
[[noreturn]] void Fail(const char* file, int line, const char* condition,
                       const std::string& context);

}  // namespace fuzz

// Checks a property of the code under test; `context` (any expression giving
// a std::string) is only evaluated when the check fails.
#define FUZZ_CHECK(condition, context)                                         \
  do {                                                                         \
    if (!(condition)) ::fuzz::Fail(__FILE__, __LINE__, #condition, (context)); \
  } while (false)
