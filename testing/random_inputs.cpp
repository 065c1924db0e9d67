#include "testing/random_inputs.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>

namespace testing_support {

std::int64_t IntegerFromEnvironment(const char* name, std::int64_t fallback) {
  const char* text = std::getenv(name);
  if (text == nullptr) return fallback;
  const std::string_view view(text);
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), value);
  return error == std::errc() && end == view.data() + view.size() ? value : fallback;
}

double RandomInputs::LogUniform(double lo, double hi) {
  return std::exp(std::log(lo) + Unit() * (std::log(hi) - std::log(lo)));
}

double RandomInputs::Typed(int min_exponent) {
  return (1 + Pick(99999)) * std::pow(10.0, min_exponent + Pick(9));
}

double RandomInputs::Nudge(double x) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const int steps = Pick(7) - 3;
  for (int s = 0; s < std::abs(steps); ++s) x = std::nextafter(x, steps > 0 ? kInf : -kInf);
  return x;
}

}  // namespace testing_support
