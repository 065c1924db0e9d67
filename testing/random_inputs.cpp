/*
 * Reads input counts from the environment and draws random test inputs from RandomInputs' one
 * seeded mt19937_64. It draws log-uniform magnitudes, numbers as users type them, ulp nudges and
 * whole parts-list texts. Every draw advances the same generator, so the same seed and the same
 * order of calls give the same inputs.
 */
#include "testing/random_inputs.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <set>
#include <string_view>

#include "notation/number_text.h"
#include "notation/resistor_notation.h"

namespace testing_support {

std::int64_t IntegerFromEnvironment(const char* name, std::int64_t fallback) {
  const char* text = std::getenv(name);
  if (text == nullptr) return fallback;
  const std::string_view view(text);
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), value);
  // Only a text parsed to its end counts: "12x", "" and out-of-range numbers give the fallback; a
  // leading '-' is accepted.
  return error == std::errc() && end == view.data() + view.size() ? value : fallback;
}

double RandomInputs::LogUniform(double lo, double hi) {
  // Interpolates the logarithms: Unit() = 0.5 between 1 and 100 gives exp(ln 100 / 2) = 10.
  return std::exp(std::log(lo) + Unit() * (std::log(hi) - std::log(lo)));
}

double RandomInputs::Typed(int min_exponent) {
  // Pick(99999) is 0..99998, so the factor is 1..99999; Pick(9) adds 0..8 to the exponent. With
  // min_exponent -6, picks 414 and 2 give 415 * 10^-4 = 0,0415.
  return (1 + Pick(99999)) * std::pow(10.0, min_exponent + Pick(9));
}

double RandomInputs::Nudge(double x) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  // steps is -3..3; 0 returns x unchanged.
  const int steps = Pick(7) - 3;
  for (int s = 0; s < std::abs(steps); ++s) x = std::nextafter(x, steps > 0 ? kInf : -kInf);
  return x;
}

std::string RandomInputs::PartsList(int count) {
  // From 0,1 Ω up: the resistor notation resolves 1 mΩ, too coarse for three
  // digits below that.
  const int first_exponent = -1 + Pick(8);
  // decades is 1..7-first_exponent. Together with the -2 below, the exponent runs from
  // first_exponent-2 up to at most 4, so values stay below 10^7 Ω.
  const int decades = 1 + Pick(7 - first_exponent);
  const notation::DecimalSeparator comma(U',');
  std::set<double> values;
  std::string text = "# " + std::to_string(count) + " Werte\n";
  while (static_cast<int>(values.size()) < count) {
    // 100 to 999 times 10^(e - 2): three digits in the decade of 10^e.
    std::string digits = std::to_string(100 + Pick(900));
    // The value is the three digits times 10^exponent, with the exponent at least -3 here.
    const int exponent = first_exponent + Pick(decades) - 2;
    if (exponent >= 0) {
      digits += std::string(static_cast<std::size_t>(exponent), '0');
    } else {
      // For exponent -1..-3 the comma goes 3+exponent digits in: "415" with -1 gives "41,5", and
      // with -3 the point is 0 and it gives "0,415".
      const std::size_t point = digits.size() - static_cast<std::size_t>(-exponent);
      digits.insert(point == 0 ? 0 : point, point == 0 ? "0," : ",");
    }
    // Parsed back so the set counts distinct values, not texts; a value drawn again does not raise
    // the count and the loop draws on.
    const double ohms = notation::TextToResistance(digits, comma);
    values.insert(ohms);
    if (Chance(0.6)) {
      text += notation::ResistanceToText(ohms);
    } else {
      // Half of the plain-ohm lines use '.' as the separator.
      if (Chance(0.5)) std::replace(digits.begin(), digits.end(), ',', '.');
      text += digits;
    }
    text += Chance(0.1) ? "  # Fach " + std::to_string(Pick(40)) + "\n" : "\n";
    if (Chance(0.05)) text += "\n";
    // Repeats a value already counted, so the list can hold more value lines than `count`.
    if (Chance(0.05)) text += notation::ResistanceToText(ohms) + "\n";  // twice
  }
  return text;
}

}  // namespace testing_support
