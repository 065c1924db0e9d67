#pragma once

#include <cstdint>
#include <random>
#include <string>

// Helpers of the randomised tests that compare a fast computation with a
// reference one: reproducible random inputs, and an input count that a long
// run by hand can raise.

namespace testing_support {

// A whole number from the environment variable `name`, or `fallback` when it
// is unset or not a whole number. Lets a long run by hand raise a test's
// input count: FAST_SEARCH_INPUTS=10000000.
std::int64_t IntegerFromEnvironment(const char* name, std::int64_t fallback);

// Random values of the kinds such tests need, from a fixed seed.
class RandomInputs {
 public:
  explicit RandomInputs(std::uint64_t seed) : rng_(seed) {}

  double Unit() { return std::uniform_real_distribution<double>(0, 1)(rng_); }  // [0, 1)
  bool Chance(double p) { return Unit() < p; }
  int Pick(int n) { return static_cast<int>(rng_() % static_cast<std::uint64_t>(n)); }  // 0..n-1
  // Uniform in the logarithm between lo and hi (both positive).
  double LogUniform(double lo, double hi);
  // A number as a user types it: 1 to 99999 times a power of ten from
  // 10^min_exponent to 10^(min_exponent + 8), such as 0,0415 or 4908.
  double Typed(int min_exponent);
  // x moved by up to three ulps either way, or left as it is.
  double Nudge(double x);
  // A parts list as a user keeps one (notation::ReadPartsList), with `count`
  // different resistances: three significant digits times a power of ten,
  // over one to nine decades from 0,01 Ω, in resistor notation or as plain
  // ohms with either separator, some lines twice, with comments and blank
  // lines between them.
  std::string PartsList(int count);

 private:
  std::mt19937_64 rng_;
};

}  // namespace testing_support
