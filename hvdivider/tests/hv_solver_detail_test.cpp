#include "hvdivider/hv_solver_detail.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "hvdivider/hv_solver.h"
#include "notation/errors.h"
#include "notation/standard_series.h"
#include "testing/golden_tsv.h"

namespace hvdivider::detail {
namespace {

using testing_support::Hex;

bool SameBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

class Random {
 public:
  explicit Random(std::uint64_t seed) : rng_(seed) {}
  double Unit() { return unit_(rng_); }
  double LogUniform(double lo, double hi) {
    return std::exp(std::log(lo) + Unit() * (std::log(hi) - std::log(lo)));
  }
  bool Chance(double p) { return Unit() < p; }
  int Pick(int n) { return static_cast<int>(rng_() % static_cast<std::uint64_t>(n)); }

 private:
  std::mt19937_64 rng_;
  std::uniform_real_distribution<double> unit_{0, 1};
};

// One resistor per pass, as the chain is lengthened by hand.
Chain LengthenStepByStep(double U1, double P, double limit, std::int32_t n) {
  while (true) {
    const double r_min = MinimumChainResistor(U1, n, P);
    if (!(r_min >= limit)) return {n, r_min};
    ++n;
  }
}

TEST(FindChainLength, Examples) {
  const struct {
    double U1, P, limit;
    std::int32_t n, count;
    double r_min;
  } cases[] = {
      {1000, 0.2, 1e7, 10, 10, 50000},
      {10000, 0.01, 1e7, 10, 32, 9765625},
      {1000, 0.001, 1e7, 10, 11, 1e7 / 1.21},  // Rmin is exactly 10 MΩ at 10
      {1000, 0.2, std::numeric_limits<double>::quiet_NaN(), 3, 3, 1000.0 * 1000 / 9 / 0.2},
  };
  for (const auto& c : cases) {
    const Chain chain = FindChainLength(c.U1, c.P, c.limit, c.n);
    EXPECT_EQ(chain.count, c.count) << c.U1 << " " << c.P;
    EXPECT_NEAR(chain.r_min, c.r_min, c.r_min * 1e-15) << c.U1 << " " << c.P;
  }
  EXPECT_THROW(FindChainLength(1e12, 1e-9, 1e7, 1000), notation::IntegerOverflowError);
  EXPECT_THROW(FindChainLength(1e300, 1e-300, 1e7, 1), notation::OverflowError);
}

// The bisection against one-by-one lengthening, on chains of up to about a
// million resistors, many of them ending where Rmin meets the limit within a
// few ulps.
TEST(FindChainLength, SameCountAsLengtheningStepByStep) {
  Random random(7);
  int lengthened = 0;
  for (int i = 0; i < 3000; ++i) {
    const double P = random.LogUniform(1e-9, 1e3);
    const double limit = random.Chance(0.8) ? kChainResistorLimit : random.LogUniform(1e-3, 1e12);
    double U1 = 0;
    std::int32_t n = 1;
    if (random.Chance(0.5)) {
      const int edge = 1 + random.Pick(random.Chance(0.03) ? 300000 : 3000);
      U1 = edge * std::sqrt(P * limit) * (1 + (random.Pick(9) - 4) * 0x1p-52);
      n = 1 + random.Pick(edge);
    } else {
      U1 = random.LogUniform(1e-6, 1e9);
      n = 1 + random.Pick(1000);
      if (U1 / std::sqrt(P * limit) > 1e5) continue;  // too long to step through
    }
    const Chain expected = LengthenStepByStep(U1, P, limit, n);
    const Chain actual = FindChainLength(U1, P, limit, n);
    lengthened += expected.count > n ? 1 : 0;
    ASSERT_EQ(actual.count, expected.count)
        << "U1=" << Hex(U1) << " P=" << Hex(P) << " limit=" << Hex(limit) << " n=" << n;
    ASSERT_TRUE(SameBits(actual.r_min, expected.r_min)) << "U1=" << Hex(U1) << " P=" << Hex(P);
  }
  EXPECT_GT(lengthened, 1000);
}

// What a row search leaves: the best pair, or the error it throws.
template <typename Search>
std::string Outcome(Search search, const PairRow& row, BestPair best) {
  try {
    search(row, best);
  } catch (const notation::Error& e) {
    return std::string("throws ") + e.what();
  }
  return Hex(best.deviation) + " j=" + std::to_string(best.j) + " k=" + std::to_string(best.k);
}

double AnyValue(Random& random) {
  constexpr double kSpecial[] = {0.0,
                                 -0.0,
                                 std::numeric_limits<double>::infinity(),
                                 -std::numeric_limits<double>::infinity(),
                                 std::numeric_limits<double>::quiet_NaN(),
                                 std::numeric_limits<double>::max(),
                                 std::numeric_limits<double>::denorm_min()};
  if (random.Chance(0.03)) return kSpecial[random.Pick(7)];
  const double magnitude =
      random.Chance(0.7) ? random.LogUniform(1e-3, 1e9) : random.LogUniform(1e-320, 1.7e308);
  return random.Chance(0.1) ? -magnitude : magnitude;
}

// Rows of every kind, tame and wild (negative, zero, huge, infinite and NaN
// values, chains of 2^31 − 1): every single pair and every whole row ends the
// same without per-operation checks as with them, down to the last bit of the
// deviation and the error that is thrown.
TEST(SearchRow, SameAsChecked) {
  Random random(11);
  notation::StandardValueTable e24;
  notation::BuildStandardValueTable(e24, 2, -3);
  int pairs = 0;
  int passed = 0;
  int thrown = 0;
  for (int i = 0; i < 4000; ++i) {
    std::vector<double> t;
    if (random.Chance(0.5)) {
      t.assign(e24.values.begin(), e24.values.begin() + e24.count);
    } else {
      t.resize(static_cast<std::size_t>(1 + random.Pick(30)));
      for (double& v : t) v = AnyValue(random);
      std::sort(t.begin(), t.end());  // NaN entries leave it unsorted; that is fine here
    }
    const int count = static_cast<int>(t.size());
    const double U1 = AnyValue(random);
    PairRow row{
        t.data(),
        1 + random.Pick(count),
        count,
        1 + random.Pick(count),
        random.Chance(0.1) ? -t[static_cast<std::size_t>(random.Pick(count))] : AnyValue(random),
        random.Chance(0.8) ? 1 + random.Pick(1000)
                           : std::numeric_limits<std::int32_t>::max() - random.Pick(10),
        U1,
        random.Chance(0.5) ? U1 * random.LogUniform(1e-6, 2) : AnyValue(random),
        AnyValue(random)};
    const std::string context = "U1=" + Hex(row.U1) + " U2=" + Hex(row.U2) + " rp=" + Hex(row.rp) +
                                " n=" + std::to_string(row.n) + " P=" + Hex(row.P);
    const BestPair start{random.Chance(0.5) ? kNoDeviation : AnyValue(random), 0, 0};

    for (int k = row.k_start; k <= count; ++k) {
      PairRow single = row;
      single.k_start = k;
      single.count = k;
      const std::string checked = Outcome(SearchRowChecked, single, start);
      ASSERT_EQ(Outcome(SearchRow, single, start), checked)
          << context << " tk=" << Hex(t[static_cast<std::size_t>(k - 1)]);
      ++pairs;
      passed += checked.ends_with(" k=" + std::to_string(k)) ? 1 : 0;
      thrown += checked.starts_with("throws") ? 1 : 0;
    }
    ASSERT_EQ(Outcome(SearchRow, row, start), Outcome(SearchRowChecked, row, start)) << context;
  }
  // Enough of each kind: pairs taken, pairs that fail.
  EXPECT_GT(passed, pairs / 4);
  EXPECT_GT(thrown, 1000);
}

}  // namespace
}  // namespace hvdivider::detail
