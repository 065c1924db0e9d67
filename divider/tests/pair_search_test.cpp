#include "divider/pair_search.h"

#include <gtest/gtest.h>

#include <array>
#include <cfloat>
#include <cmath>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <typeinfo>

#include "divider/fast_pair_search.h"
#include "notation/errors.h"
#include "notation/resistor_notation.h"

namespace divider {
namespace {

notation::StandardValueTable Table(int series_index, int first_exponent = -3) {
  notation::StandardValueTable table;
  notation::BuildStandardValueTable(table, series_index, first_exponent);
  return table;
}

std::string PairText(const notation::StandardValueTable& table,
                     const std::optional<ResistorPair>& pair) {
  if (!pair) return "none";
  return notation::ResistanceToText(table.Entry(pair->r1_index)) + "/" +
         notation::ResistanceToText(table.Entry(pair->r2_index));
}

// The current of a pair in mA, as the walk computes it.
double Milliamps(double u1, double a, double b) {
  return static_cast<double>(static_cast<long double>(u1) / (static_cast<long double>(a) + b) *
                             1000);
}

// The exhaustive walk and the fast search the window uses, which must find
// the same pairs.
const struct {
  const char* name;
  std::optional<ResistorPair> (*find)(const notation::StandardValueTable&, double, double,
                                      CurrentWindow, bool);
} kSearches[] = {{"FindBestPair", FindBestPair}, {"FindBestPairFast", FindBestPairFast}};

TEST(FindBestPair, FindsTheWorkedPairs) {
  const notation::StandardValueTable e12 = Table(1);
  const struct {
    double u1;
    double u2;
    CurrentWindow window;
    bool ascending;
    const char* expected;
  } cases[] = {
      {5, 2.5, {0.1, 5}, true, "22K/22K"},
      {5, 2, {0.1, 5}, true, "18K/27K"},  // equal errors: the smallest current
      {5, 2, {0.1, 5}, false, "1K/1K5"},  // equal errors: the largest current
      {5, 2, {0.1666, 5}, true, "12K/18K"},
      {5, 2.5, {0.1137, 5}, true, "18K/18K"},
      {5, 2, {10, 5}, true, "none"},          // an empty window
      {0, 2, {0.1, 5}, true, "none"},         // every pair carries 0 mA
      {5, 2e8, {0.1, 5}, true, "none"},       // every error is 10^8 V or more
      {-5, -2, {-5, -0.1}, true, "18K/27K"},  // negative currents: the fast search hands over
  };
  for (const auto& search : kSearches) {
    for (const auto& c : cases) {
      EXPECT_EQ(PairText(e12, search.find(e12, c.u1, c.u2, c.window, c.ascending)), c.expected)
          << search.name << ": U1 " << c.u1 << ", U2 " << c.u2 << ", " << c.window.min_milliamps
          << ".." << c.window.max_milliamps << " mA, "
          << (c.ascending ? "ascending" : "descending");
    }
  }
}

TEST(FindBestPair, BothBoundsBelongToTheWindow) {
  const notation::StandardValueTable e12 = Table(1);
  const double exact = Milliamps(5, 18000, 27000);
  for (const auto& search : kSearches) {
    EXPECT_EQ(PairText(e12, search.find(e12, 5, 2, {exact, exact}, true)), "18K/27K")
        << search.name;
    EXPECT_EQ(PairText(e12, search.find(e12, 5, 2, {exact, std::nextafter(exact, 0.0)}, true)),
              "none")
        << search.name;
  }
}

TEST(FindBestPair, AbsurdVoltagesOverflow) {
  const notation::StandardValueTable e12 = Table(1);
  for (const auto& search : kSearches) {
    EXPECT_THROW(search.find(e12, 1e308, 2, {0.1, 5}, true), notation::OverflowError)
        << search.name;
    // The current stays finite, but the error |u − U2| does not.
    EXPECT_THROW(search.find(e12, 1e303, -DBL_MAX, {0, DBL_MAX}, true), notation::OverflowError)
        << search.name;
    // Outside the window the error is never formed.
    EXPECT_EQ(search.find(e12, 1e303, -DBL_MAX, {0.1, 5}, true), std::nullopt) << search.name;
  }
}

// The outcome of a walk: the pair, or the type of the error it raised.
template <class Walk>
std::string Outcome(const notation::StandardValueTable& table, Walk walk) {
  try {
    const std::optional<ResistorPair> pair = walk();
    if (!pair) return "none";
    return std::to_string(pair->r1_index) + "/" + std::to_string(pair->r2_index) + " " +
           PairText(table, pair);
  } catch (const notation::Error& error) {
    return typeid(error).name();
  }
}

// The walk on plain extended arithmetic must pick exactly the pair of the
// fully checked walk. Inputs are typed-looking decimals, output voltages of
// real pairs (exact ties between pairs of the same ratio), windows whose ends
// are currents of real pairs, and magnitudes around the limit where the plain
// arithmetic is given up.
TEST(FindBestPair, AgreesWithTheCheckedWalk) {
  const notation::StandardValueTable tables[] = {Table(0), Table(1), Table(2), Table(1, 0)};
  std::mt19937_64 random(20240611);
  const auto uniform = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  const auto typed = [&] {  // such as 0,0415 or 4908
    return uniform(0, 99999) * std::pow(10.0, uniform(-6, 2));
  };
  const auto huge = [&] {
    return std::ldexp(1.0 + uniform(0, 1000) / 1000.0, uniform(1000, 1023));
  };

  int found = 0;
  for (int round = 0; round < 600; ++round) {
    // A fully checked E24 walk takes milliseconds: E24 in every tenth round.
    const notation::StandardValueTable& table =
        tables[round % 10 == 0
                   ? 2
                   : std::array<std::size_t, 3>{0, 1, 3}[static_cast<std::size_t>(uniform(0, 2))]];
    const auto entry = [&] { return table.Entry(uniform(1, table.count)); };

    double u1 = uniform(0, 9) == 0 ? huge() : typed();
    if (uniform(0, 7) == 0) u1 = -u1;
    if (uniform(0, 20) == 0) u1 = 0;
    double u2 = typed();
    switch (uniform(0, 3)) {
      case 0: {  // exactly the output of some pair
        const double a = entry();
        const double b = entry();
        u2 = static_cast<double>(static_cast<long double>(u1) * a /
                                 (static_cast<long double>(a) + b));
        break;
      }
      case 1:
        u2 = uniform(0, 4) == 0 ? -huge() : u1 * uniform(0, 100) / 100;
        break;
      default:
        break;
    }
    CurrentWindow window{0.1, 5};
    if (uniform(0, 1) == 0) {
      const double first = Milliamps(u1, entry(), entry());
      const double second = Milliamps(u1, entry(), entry());
      window = {std::fmin(first, second), std::fmax(first, second)};
      if (uniform(0, 9) == 0) std::swap(window.min_milliamps, window.max_milliamps);
    }
    const bool ascending = uniform(0, 1) == 0;

    std::ostringstream input;
    input.precision(17);
    input << "count " << table.count << ", U1 " << u1 << ", U2 " << u2 << ", window "
          << window.min_milliamps << ".." << window.max_milliamps << ", "
          << (ascending ? "ascending" : "descending");
    const std::string plain =
        Outcome(table, [&] { return FindBestPair(table, u1, u2, window, ascending); });
    const std::string checked =
        Outcome(table, [&] { return FindBestPairChecked(table, u1, u2, window, ascending); });
    ASSERT_EQ(plain, checked) << input.str();
    if (plain.find('/') != std::string::npos) ++found;
  }
  EXPECT_GT(found, 200);  // most rounds must find a pair to compare
}

}  // namespace
}  // namespace divider
