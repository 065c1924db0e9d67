// Resistor notation. Any text: TextToResistance returns a finite double or
// throws the conversion error quoting the prepared text (trimmed, upper
// case, the first M, K and R turned into the separator) or the overflow
// error. Any finite double: ResistanceToText writes digits, one letter and
// the fraction without trailing zeros, and the text reads back to the value
// within its resolution (1 mΩ for "R", 1 Ω for "K" and "M").

#include <cmath>
#include <string>

#include "fuzz/fuzz_support.h"
#include "notation/errors.h"
#include "notation/resistor_notation.h"

namespace {

void ReadAnyText(const std::string& text, notation::DecimalSeparator separator) {
  const auto context = [&] {
    return "text " + fuzz::Quoted(text) + " separator " + fuzz::Quoted(separator.Text());
  };
  try {
    const double value = notation::TextToResistance(text, separator);
    FUZZ_CHECK(std::isfinite(value), context() + " read " + fuzz::Describe(value));
  } catch (const notation::ConversionError& error) {
    FUZZ_CHECK(
        error.what() == fuzz::ConversionMessage(fuzz::PreparedResistanceText(text, separator)),
        context() + " threw " + fuzz::DescribeError(error));
  } catch (const notation::OverflowError&) {
    // A value beyond the double range.
  } catch (const std::exception& error) {
    FUZZ_CHECK(false, context() + " threw " + fuzz::DescribeError(error));
  }
}

void WriteAndReadBack(double ohms, notation::DecimalSeparator separator) {
  const std::string text = notation::ResistanceToText(ohms);
  const auto context = [&] { return fuzz::Describe(ohms) + " written " + fuzz::Quoted(text); };
  const std::size_t letter = text.find_first_of("RKM");
  FUZZ_CHECK(letter != std::string::npos, context());
  const std::size_t digits_begin = text[0] == '-' ? 1 : 0;
  FUZZ_CHECK(letter > digits_begin, context());
  FUZZ_CHECK(text.find_first_not_of("0123456789", digits_begin) == letter, context());
  FUZZ_CHECK(text.find_first_not_of("0123456789", letter + 1) == std::string::npos, context());
  FUZZ_CHECK(letter + 1 == text.size() || text.back() != '0', context() + ": trailing zero");
  FUZZ_CHECK(ohms >= 0 || text[letter] == 'R', context() + ": negative values take the R form");

  double read = 0;
  try {
    read = notation::TextToResistance(text, separator);
  } catch (const std::exception& error) {
    FUZZ_CHECK(false, context() + " threw " + fuzz::DescribeError(error));
  }
  const double resolution = text[letter] == 'R' ? 0.001 : 1;
  // Half the resolution for the rounding of the text, and the roundings of
  // the reading (to extended, then to double after the factor).
  const double bound = resolution / 2 + std::fabs(ohms) * 0x1p-51;
  FUZZ_CHECK(std::fabs(read - ohms) <= bound, context() + " reads back as " + fuzz::Describe(read));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzInput input(data, size);
  const notation::DecimalSeparator separator = input.Separator();
  if (input.Bool()) {
    WriteAndReadBack(input.FiniteDouble(), separator);
  } else {
    ReadAnyText(input.Rest(), separator);
  }
  return 0;
}
