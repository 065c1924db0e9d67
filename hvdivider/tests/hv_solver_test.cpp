#include "hvdivider/hv_solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "hvdivider/tests/hv_reference_design.h"
#include "notation/checked_math.h"
#include "notation/errors.h"
#include "notation/standard_series.h"
#include "testing/golden_tsv.h"

namespace hvdivider {
namespace {

using notation::Checked;
using notation::Extended;
using notation::StandardValueTable;
using reference::ConsideredPair;
using reference::SameResult;
using reference::SolveLiterally;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

StandardValueTable Table(int series_index, int first_exponent = 0) {
  StandardValueTable table;
  notation::BuildStandardValueTable(table, series_index, first_exponent);
  return table;
}

StandardValueTable TableOf(const std::vector<double>& values) {
  StandardValueTable table;
  std::copy(values.begin(), values.end(), table.values.begin());
  table.count = static_cast<int>(values.size());
  return table;
}

const StandardValueTable kE6 = Table(0);
const StandardValueTable kE12 = Table(1);
const StandardValueTable kE24 = Table(2);

const char* StatusName(HvDividerStatus status) {
  switch (status) {
    case HvDividerStatus::Solved:
      return "Solved";
    case HvDividerStatus::NoCandidate:
      return "NoCandidate";
    case HvDividerStatus::Failed:
      return "Failed";
  }
  return "?";
}

using testing_support::Hex;

std::string Describe(const HvDividerResult& r) {
  return std::string(StatusName(r.status)) + " n=" + std::to_string(r.ChainCount) +
         " R1=" + Hex(r.R1) + " R2=" + Hex(r.R2) + " I=" + Hex(r.I) + " Uout=" + Hex(r.Uout) +
         " U(R2)=" + Hex(r.chain_resistor_voltage) + " dev=" + Hex(r.deviation) +
         " P(R1)=" + Hex(r.power_r1) + " P(R2)=" + Hex(r.power_chain_resistor);
}

// Rmin for a chain of n resistors, as the chain-length step computes it.
double MinimumChainResistor(double U1, std::int32_t n, double P) {
  const double u = (Checked(U1) / n).ToDouble();
  return (Checked(u) * u / P).ToDouble();
}

void ExpectNear(double actual, double expected, const std::string& what) {
  EXPECT_NEAR(actual, expected, std::fabs(expected) * 5e-7) << what;
}

TEST(SolveHvDivider, WorkedExamples) {
  const struct {
    const char* name;
    double U1, U2, Umax, Pmax, RL;
    std::int32_t n;
    double R1, R2, I, Uout, chain_voltage, deviation, power_r1, power_r2;
  } cases[] = {
      {"defaults", 1000, 2, 100, 200, 1500, 10, 15e3, 68e3, 1.467645e-3, 2.001334, 99.79987,
       0.06671111, 32.3097e-3, 146.4708e-3},
      {"long chain", 10000, 10, 1000, 10, 1e6, 32, 470e3, 10e6, 31.21881e-6, 9.981524, 312.1881,
       -0.1847600, 458.06e-6, 9.74614e-3},
  };
  for (const auto& c : cases) {
    const HvDividerResult r = SolveHvDivider(c.U1, c.U2, c.Umax, c.Pmax, c.RL, kE12);
    ASSERT_EQ(r.status, HvDividerStatus::Solved) << c.name;
    EXPECT_EQ(r.ChainCount, c.n) << c.name;
    EXPECT_EQ(r.R1, c.R1) << c.name;
    EXPECT_EQ(r.R2, c.R2) << c.name;
    ExpectNear(r.I, c.I, std::string(c.name) + " I");
    ExpectNear(r.Uout, c.Uout, std::string(c.name) + " Uout");
    ExpectNear(r.chain_resistor_voltage, c.chain_voltage, std::string(c.name) + " U(R2)");
    EXPECT_NEAR(r.deviation, c.deviation, 5e-6) << c.name;
    EXPECT_NEAR(r.power_r1, c.power_r1, c.power_r1 * 1e-4) << c.name;
    EXPECT_NEAR(r.power_chain_resistor, c.power_r2, c.power_r2 * 1e-4) << c.name;
  }
}

TEST(SolveHvDivider, DefaultsGiveTheSamePairWithEverySeries) {
  for (const StandardValueTable* table : {&kE6, &kE12, &kE24}) {
    const HvDividerResult r = SolveHvDivider(1000, 2, 100, 200, 1500, *table);
    EXPECT_EQ(r.status, HvDividerStatus::Solved) << table->count;
    EXPECT_EQ(r.R1, 15e3) << table->count;
    EXPECT_EQ(r.R2, 68e3) << table->count;
    EXPECT_EQ(r.ChainCount, 10) << table->count;
  }
}

TEST(SolveHvDivider, LowLoadLimitsTheOutputButStillSolves) {
  // Pmax 1 mW: Rmin at 10 resistors is 10 MΩ exactly, so the chain grows to 11.
  const HvDividerResult r = SolveHvDivider(1000, 2, 100, 1, 1500, kE12);
  ASSERT_EQ(r.status, HvDividerStatus::Solved);
  EXPECT_EQ(r.ChainCount, 11);
  EXPECT_EQ(r.R1, 82e6);
  EXPECT_EQ(r.R2, 10e6);
  EXPECT_NEAR(r.Uout, 0.0136, 0.00005);
  EXPECT_NEAR(r.deviation, -99.32, 0.005);
}

TEST(SolveHvDivider, WantedVoltageAboveTheInput) {
  // R1est < 0 lets the search start at the smallest lower resistor; the
  // highest output comes from the largest R1 over the smallest allowed R2.
  const HvDividerResult r = SolveHvDivider(100, 150, 100, 200, 1500, kE12);
  ASSERT_EQ(r.status, HvDividerStatus::Solved) << Describe(r);
  EXPECT_EQ(r.ChainCount, 1);
  EXPECT_EQ(r.R1, 82e6);
  EXPECT_EQ(r.R2, 56e3);  // first entry above Rmin = 100² / 0.2 = 50 kΩ
  EXPECT_LT(r.deviation, -95);
  // Farther than 10^8 V from every output: nothing counts as a candidate.
  EXPECT_EQ(SolveHvDivider(100, 2e8, 100, 200, 1500, kE12).status, HvDividerStatus::NoCandidate);
}

TEST(SolveHvDivider, EqualDeviationsGoToTheLastPair) {
  // With a load of 10^300 Ω, Rp equals R1 for these entries, and the outputs
  // 3 V × R1 / (R2 + R1) are exact: 1.5 V for (1, 1) and (3, 3), 2.25 V for
  // (3, 1). All three lie 0.375 V from 1.875 V; the last of them wins.
  const StandardValueTable table = TableOf({1, 3});
  std::vector<ConsideredPair> considered;
  ASSERT_TRUE(SolveLiterally(3, 1.875, 3, 1e6, 1e300, table, kChainResistorLimit, 10, &considered));
  int ties = 0;
  for (const ConsideredPair& p : considered) ties += p.deviation == 0.375 ? 1 : 0;
  EXPECT_EQ(ties, 3);

  const HvDividerResult r = SolveHvDivider(3, 1.875, 3, 1e6, 1e300, table);
  ASSERT_EQ(r.status, HvDividerStatus::Solved);
  EXPECT_EQ(r.R1, 3);
  EXPECT_EQ(r.R2, 3);
  EXPECT_EQ(r.Uout, 1.5);

  // The same rule across rows: R2 = 2 R1 gives exactly 1 V for five pairs of
  // powers of two; the largest R1 wins.
  const HvDividerResult chain = SolveHvDivider(3, 1, 3, 1e6, 1e300, TableOf({1, 2, 4, 8, 16, 32}));
  ASSERT_EQ(chain.status, HvDividerStatus::Solved);
  EXPECT_EQ(chain.R1, 16);
  EXPECT_EQ(chain.R2, 32);
  EXPECT_EQ(chain.deviation, 0);
}

TEST(SolveHvDivider, EmptyTableHasNoCandidate) {
  const StandardValueTable empty;
  EXPECT_EQ(SolveHvDivider(1000, 2, 100, 200, 1500, empty).status, HvDividerStatus::NoCandidate);
  // An unknown series index leaves the table empty as well.
  EXPECT_EQ(SolveHvDivider(1000, 2, 100, 200, 1500, Table(notation::kStandardSeriesCount)).status,
            HvDividerStatus::NoCandidate);
}

// A count outside the table's room is no input the user could give: the
// program ends with the broken contract instead of showing "-?-".
TEST(SolveHvDividerDeathTest, ATableBeyondItsBoundsEndsTheProgram) {
  for (const int count : {-1, StandardValueTable::kCapacity + 1}) {
    StandardValueTable broken;
    broken.count = count;
    EXPECT_DEATH(SolveHvDivider(1000, 2, 100, 200, 1500, broken),
                 "a standard value table of " + std::to_string(count) + " entries")
        << count;
  }
}

TEST(SolveHvDivider, Failures) {
  const struct {
    const char* name;
    double U1, U2, Umax, Pmax, RL;
    double limit = kChainResistorLimit;
  } cases[] = {
      {"Pmax 0", 1000, 2, 100, 0, 1500},
      {"Pmax negative", 1000, 2, 100, -200, 1500},
      {"Pmax below the double range after /1000", 1000, 2, 100, 1e-322, 1500},
      {"Umax 0", 1000, 2, 0, 200, 1500},
      {"Umax negative", 1000, 2, -100, 200, 1500},
      {"U1 0", 0, 2, 100, 200, 1500},
      {"U1 between -Umax and 0", -50, 2, 100, 200, 1500},
      {"U1 equal to U2", 2, 2, 100, 200, 1500},
      {"U2 0 with a pair found", 1000, 0, 100, 200, 1500},
      {"RL 0", 1000, 2, 100, 200, 0},
      {"Rp divides by zero (RL = -1 kΩ)", 78.38, 0.1198, 4475, 132, -1000},
      // Chain counts below 1 or beyond 32 bits.
      {"U1 -Umax", -100, 2, 100, 200, 1500},
      {"U1 far below -Umax", -1e6, 2, 100, 200, 1500},
      {"U1 / Umax beyond 32 bits", 1e10, 2, 1, 200, 1500},
      {"U1 / Umax beyond 64 bits", 1e30, 2, 1, 200, 1500},
      {"chain lengthened beyond 32 bits", 1e12, 2, 1000, 1e-6, 1500},
      {"a limit the chain never meets", 1000, 2, 100, 200, 1500, 0},
      {"negative limit", 1000, 2, 100, 200, 1500, -1},
      // Inputs no field produces.
      {"U1 infinite", kInf, 2, 100, 200, 1500},
      {"U1 NaN", kNaN, 2, 100, 200, 1500},
      {"U2 NaN", 1000, kNaN, 100, 200, 1500},
      {"Umax NaN", 1000, 2, kNaN, 200, 1500},
      {"Pmax NaN", 1000, 2, 100, kNaN, 1500},
      {"Pmax infinite", 1000, 2, 100, kInf, 1500},
      {"RL infinite", 1000, 2, 100, 200, kInf},
      {"Rmin beyond the double range", 1e300, 2, 1e300, 1e-300, 1500},
  };
  for (const auto& c : cases) {
    const HvDividerResult r = SolveHvDivider(c.U1, c.U2, c.Umax, c.Pmax, c.RL, kE12, c.limit);
    EXPECT_EQ(r.status, HvDividerStatus::Failed) << c.name << ": " << Describe(r);
    EXPECT_TRUE(SameResult(r, HvDividerResult{})) << c.name << ": " << Describe(r);
  }
}

TEST(SolveHvDivider, ChainJustBelowTheCountLimit) {
  // Rmin falls below 10 MΩ only after about 2·10^9 resistors: the count is the
  // first one that is long enough, found without two billion passes.
  const double U1 = 2e11;
  const double P = 0.001;
  const HvDividerResult r = SolveHvDivider(U1, 20, 1000, 1, 1e6, kE12);
  ASSERT_EQ(r.status, HvDividerStatus::Solved) << Describe(r);
  EXPECT_GT(r.ChainCount, 1'900'000'000);
  EXPECT_LT(MinimumChainResistor(U1, r.ChainCount, P), kChainResistorLimit);
  EXPECT_GE(MinimumChainResistor(U1, r.ChainCount - 1, P), kChainResistorLimit);
  EXPECT_EQ(r.R2, 10e6);

  // At exactly 2^31 − 1 resistors and one fewer.
  const std::int32_t max_count = std::numeric_limits<std::int32_t>::max();
  const double exact_u1 = 100.0 * max_count;  // Rmin = 10^7 exactly at max_count
  EXPECT_EQ(SolveHvDivider(exact_u1, 20, 1000, 1, 1e6, kE12).status, HvDividerStatus::Failed);
  const HvDividerResult last = SolveHvDivider(exact_u1 - 100, 20, 1000, 1, 1e6, kE12);
  EXPECT_EQ(last.status, HvDividerStatus::Solved) << Describe(last);
  EXPECT_EQ(last.ChainCount, max_count);
}

// Random inputs over the whole range the tool meets and beyond it (negative,
// zero, huge and tiny values, odd tables, limits other than 10 MΩ, counts at
// the edge where Rmin meets the limit), each solved by SolveHvDivider and by
// the step-by-step transcription: every figure must agree to the last bit.
TEST(SolveHvDivider, AgreesWithTheStepByStepDesignOnRandomInputs) {
  std::mt19937_64 rng(20240611);
  std::uniform_real_distribution<double> unit(0, 1);
  const auto log_uniform = [&](double lo, double hi) {
    return std::exp(std::log(lo) + unit(rng) * (std::log(hi) - std::log(lo)));
  };
  const auto chance = [&](double p) { return unit(rng) < p; };
  const auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };

  const StandardValueTable tables[] = {kE6, kE12, kE24, Table(2, -3), Table(1, -3)};
  int compared = 0;
  int solved = 0;
  int lengthened = 0;
  constexpr int kCases = 2000;
  for (int i = 0; i < kCases; ++i) {
    StandardValueTable table;
    if (chance(0.8)) {
      table = tables[pick(5)];
    } else {
      std::vector<double> values(static_cast<std::size_t>(pick(10)));
      for (double& v : values) {
        v = chance(0.9) ? log_uniform(1e-3, 1e9) : (chance(0.5) ? -log_uniform(1, 1e4) : 0.0);
        if (chance(0.05)) v = chance(0.5) ? 1e-310 : 1e305;
      }
      std::sort(values.begin(), values.end());
      table = TableOf(values);
    }
    double U1 = log_uniform(1e-2, 1e6);
    if (chance(0.05)) U1 = -U1;
    if (chance(0.02)) U1 = 0;
    double U2 = log_uniform(1e-4, std::fabs(U1) * 2 + 1e-3);
    if (chance(0.03)) U2 = U1;
    if (chance(0.03)) U2 = 0;
    if (chance(0.05)) U2 = -U2;
    if (chance(0.01)) U2 = 1e302;
    double Umax = log_uniform(0.1, 1e4);
    if (chance(0.02)) Umax = chance(0.5) ? 0 : -Umax;
    double Pmax = log_uniform(1e-3, 1e4);
    if (chance(0.02)) Pmax = chance(0.5) ? 0 : -Pmax;
    double RL = log_uniform(1, 1e9);
    if (chance(0.05)) RL = -RL;
    if (chance(0.02)) RL = 0;
    if (chance(0.03) && table.count > 0)
      RL = -table.values[static_cast<std::size_t>(pick(table.count))];
    double limit = chance(0.85) ? kChainResistorLimit : log_uniform(1e2, 1e9);
    if (chance(0.03)) {  // magnitudes where the unchecked pair loop is not proven safe
      U1 = chance(0.5) ? 1e301 : 1e-300;
      Umax = U1;
    }
    if (chance(0.25) && Pmax > 0 && limit > 0) {
      // Rmin meets the limit at a count near `edge`, within a few ulps.
      const double P = Pmax / 1000;
      const int edge = 1 + pick(2000);
      U1 = edge * std::sqrt(P * limit) * (1 + (pick(9) - 4) * 0x1p-52);
      Umax = U1 / (1 + pick(edge));
      U2 = U1 * log_uniform(1e-5, 0.9);
    }

    const std::optional<HvDividerResult> expected =
        SolveLiterally(U1, U2, Umax, Pmax, RL, table, limit, 3'000'000);
    if (!expected) continue;
    const HvDividerResult actual = SolveHvDivider(U1, U2, Umax, Pmax, RL, table, limit);
    ++compared;
    if (expected->status == HvDividerStatus::Solved) ++solved;
    if (expected->status == HvDividerStatus::Solved &&
        expected->ChainCount > static_cast<std::int32_t>(std::ceil(U1 / Umax))) {
      ++lengthened;
    }
    ASSERT_TRUE(SameResult(actual, *expected))
        << "case " << i << ": U1=" << Hex(U1) << " U2=" << Hex(U2) << " Umax=" << Hex(Umax)
        << " Pmax=" << Hex(Pmax) << " RL=" << Hex(RL) << " limit=" << Hex(limit) << " table count "
        << table.count << "\n  expected " << Describe(*expected) << "\n  actual   "
        << Describe(actual);
  }
  // The inputs must reach the interesting paths, not just fail early.
  EXPECT_GT(compared, kCases * 9 / 10);
  EXPECT_GT(solved, kCases / 2);
  EXPECT_GT(lengthened, kCases / 10);
}

}  // namespace
}  // namespace hvdivider
