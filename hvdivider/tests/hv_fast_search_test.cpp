#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "hvdivider/hv_solver.h"
#include "hvdivider/hv_solver_detail.h"
#include "notation/errors.h"
#include "notation/parts_list.h"
#include "notation/standard_series.h"
#include "testing/golden_tsv.h"
#include "testing/random_inputs.h"

namespace hvdivider::detail {
namespace {

using notation::StandardValueTable;
using testing_support::Hex;
using testing_support::IntegerFromEnvironment;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

StandardValueTable Table(int series_index, int first_exponent) {
  StandardValueTable table;
  notation::BuildStandardValueTable(table, series_index, first_exponent);
  return table;
}

// What a search gives: the best pair, or the error it throws.
struct Outcome {
  BestPair best;
  std::string error;  // empty when the search returned

  template <class Search>
  Outcome(Search search, const PairSearch& s) {
    try {
      best = search(s);
    } catch (const notation::Error& e) {
      error = e.what();
    }
  }

  // Down to the last bit of the deviation.
  std::string Text() const {
    if (!error.empty()) return "throws " + error;
    return Hex(best.deviation) + " j=" + std::to_string(best.j) + " k=" + std::to_string(best.k);
  }
};

// The index of the first entry ≥ bound among the first count − 1, or count,
// as the solver starts its loops.
int FirstEntryAtLeast(const std::vector<double>& t, double bound) {
  int i = 1;
  const int count = static_cast<int>(t.size());
  while (i < count && t[std::size_t(i - 1)] < bound) ++i;
  return i;
}

struct Case {
  std::vector<double> t;
  PairSearch search{};

  std::string Describe() const {
    std::ostringstream text;
    text << "U1=" << Hex(search.U1) << " U2=" << Hex(search.U2) << " n=" << search.n
         << " P=" << Hex(search.P) << " RL=" << Hex(search.RL) << " j_start=" << search.j_start
         << " k_start=" << search.k_start << ", table of " << t.size() << ":";
    for (double v : t) text << " " << Hex(v);
    return text.str();
  }
};

// Random pair searches aimed at the places where the fast search could slip:
// targets that are exactly a pair's output or a few ulps beside it, or half-way
// between two outputs of a row; power limits at the edge of the first chain
// resistor, exactly on a pair's power, or so low that many pairs fail (the
// test is not monotone, so rows are walked); the six series over both spans,
// slices and odd tables; chains up to 2^31 − 1; tiny and huge magnitudes,
// zero, negative, infinite and NaN inputs, where the full walk must take over.
// With only_series from 0 to 5 every table is that whole series, mostly from
// 10 Ω as in the tool.
class CaseMaker : testing_support::RandomInputs {
 public:
  CaseMaker(std::uint64_t seed, int only_series)
      : RandomInputs(seed),
        only_series_(only_series >= 0 && only_series < notation::kStandardSeriesCount ? only_series
                                                                                      : -1) {
    for (int i = 0; i < notation::kStandardSeriesCount; ++i) {
      series_[i] = Table(i, 0);
      series_[notation::kStandardSeriesCount + i] = Table(i, -3);
    }
  }

  Case Next() {
    Case c;
    MakeTable(c.t);
    PairSearch& s = c.search;
    s.count = static_cast<int>(c.t.size());
    s.n = MakeCount();
    s.U1 = MakeU1();
    s.RL = MakeLoad(c.t);
    s.j_start = 1 + Pick(s.count);
    const bool solver_like = Chance(0.45) && s.n > 0;
    if (solver_like) {
      s.P = SolverLikePower(c);  // sets k_start as well
    } else {
      s.k_start = 1 + Pick(s.count);
    }
    // One pair to aim at: U2 at or next to its output, P at or next to the
    // power of a chain resistor a little further along its row.
    const int j = s.j_start + Pick(s.count - s.j_start + 1);
    const int k = s.k_start + Pick(s.count - s.k_start + 1);
    s.U2 = MakeU2(c, j, k);
    if (!solver_like) s.P = MakePower(c, j, std::min(s.count, k + Pick(4)));
    // Where the fast search hands over to the full walk, both sides run the
    // same walk; a short table keeps that cheap.
    if (!PlausiblyFast(c) && c.t.size() > 30) {
      c.t.resize(std::size_t(1 + Pick(30)));
      s.count = static_cast<int>(c.t.size());
      s.j_start = std::min(s.j_start, s.count);
      s.k_start = std::min(s.k_start, s.count);
    }
    s.t = c.t.data();
    return c;
  }

 private:
  double Entry(const std::vector<double>& t) { return t[std::size_t(Pick(int(t.size())))]; }

  static bool PlausiblyFast(const Case& c) {
    return c.search.U1 > 0 && c.search.U1 < 1e300 && c.search.RL > 0 && c.search.n > 0;
  }

  // A whole series, from 10 Ω or, less often, from 10 mΩ (0,1 Ω).
  const StandardValueTable* Whole(int series_index) {
    return &series_[series_index + (Chance(0.7) ? 0 : notation::kStandardSeriesCount)];
  }

  void MakeTable(std::vector<double>& t) {
    // The full walk costs up to count² pairs: 28 224 for E24 from 10 Ω, nearly
    // two million for E192 (milliseconds), hence the smaller shares of the
    // larger series.
    const double kind = Unit();
    const StandardValueTable* whole = nullptr;
    if (only_series_ >= 0) {
      whole = Whole(only_series_);
    } else if (kind < 0.04) {
      whole = Whole(2);
    } else if (kind < 0.12) {
      whole = Whole(1);
    } else if (kind < 0.20) {
      whole = &series_[0];
    } else if (kind < 0.22) {
      whole = Whole(3);
    } else if (kind < 0.235) {
      whole = Whole(4);
    } else if (kind < 0.245) {
      whole = Whole(5);
    }
    if (whole != nullptr) {
      t.assign(whole->values.begin(), whole->values.begin() + whole->count);
      return;
    }
    if (kind < 0.65) {  // a run of entries of one series
      const StandardValueTable& from = series_[Pick(2 * notation::kStandardSeriesCount)];
      const int length = 1 + Pick(std::min(from.count, 60));
      const int start = Pick(from.count - length + 1);
      t.assign(from.values.begin() + start, from.values.begin() + start + length);
      return;
    }
    t.resize(std::size_t(1 + Pick(Chance(0.9) ? 30 : kLongOddTable)));
    // Clusters far apart make rows where the output saturates: many chain
    // resistors with the very same Uout and a power that grows along them.
    const int clusters = Chance(0.3) ? 2 + Pick(2) : 1;
    double low = 0;
    double high = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
      if (i * std::size_t(clusters) % t.size() < std::size_t(clusters)) {
        const bool wide = clusters > 1 || Chance(0.2);
        low = wide ? LogUniform(1e-300, 1e300) : LogUniform(1e-3, 1e6);
        high = low * (wide ? LogUniform(1, 1e8) : LogUniform(1, 1e4));
      }
      if (i > 0 && Chance(0.15)) {
        t[i] = Chance(0.5) ? t[i - 1] : std::fabs(Nudge(t[i - 1]));
      } else {
        t[i] = Chance(0.5) ? LogUniform(low, high) : std::round(LogUniform(low, high));
      }
      if (!(t[i] > 0)) t[i] = low;
    }
    std::sort(t.begin(), t.end());
    if (Chance(0.03)) {
      const double spoilers[] = {0.0, -1.0, kInf, kNaN, DBL_MAX};
      t[std::size_t(Pick(int(t.size())))] = spoilers[Pick(5)];
    }
    if (Chance(0.02) && t.size() > 1) std::swap(t[0], t[1]);
  }

  std::int32_t MakeCount() {
    const double kind = Unit();
    if (kind < 0.8) return 1 + Pick(Chance(0.8) ? 40 : 5000);
    if (kind < 0.95) return std::numeric_limits<std::int32_t>::max() - Pick(1000);
    return -Pick(3);
  }

  double MakeU1() {
    const double kind = Unit();
    if (kind < 0.75) return Typed(-4);
    if (kind < 0.83) return LogUniform(1e-300, 1e300);
    if (kind < 0.85) return LogUniform(1e300, DBL_MAX);  // currents near the edge
    if (kind < 0.88) return DBL_MAX / 4 * (1 - Pick(4) * 0x1p-53);
    if (kind < 0.90) return std::numeric_limits<double>::denorm_min() * (1 + Pick(1000));
    if (kind < 0.96) return -Typed(-4);
    const double wild[] = {0.0, DBL_MAX, kInf, kNaN};
    return wild[Pick(4)];
  }

  double MakeLoad(const std::vector<double>& t) {
    const double kind = Unit();
    if (kind < 0.7) return LogUniform(1, 1e9);
    if (kind < 0.8) return Entry(t);
    if (kind < 0.9) return LogUniform(1e-300, 1e300);
    if (kind < 0.95) return -LogUniform(1, 1e9);
    const double wild[] = {0.0, std::numeric_limits<double>::denorm_min(), DBL_MAX, kInf, kNaN};
    return wild[Pick(5)];
  }

  // A power limit whose Rmin lies at or next to an entry, and k_start as the
  // solver derives it from that Rmin.
  double SolverLikePower(Case& c) {
    PairSearch& s = c.search;
    const double share = static_cast<double>(static_cast<long double>(s.U1) / s.n);
    const double P =
        Nudge(static_cast<double>(static_cast<long double>(share) * share / Entry(c.t)));
    const double r_min = static_cast<double>(static_cast<long double>(share) * share / P);
    s.k_start = FirstEntryAtLeast(c.t, r_min);
    return P;
  }

  // Mostly the power of the pair (j, k) or beside it, else anything.
  double MakePower(const Case& c, int j, int k) {
    const PairSearch& s = c.search;
    const double kind = Unit();
    if (kind < 0.6) {
      try {
        const PlainRow row(s.U1, ParallelWithLoad(c.t[std::size_t(j - 1)], s.RL), s.n);
        const double tk = c.t[std::size_t(k - 1)];
        const double current = row.Current(row.ChainResistance(tk));
        return Nudge(static_cast<double>(static_cast<long double>(current) * current * tk));
      } catch (const notation::Error&) {
        return 1;
      }
    }
    if (kind < 0.95) return LogUniform(1e-12, 1e6);
    const double wild[] = {0.0, -1.0, kInf, kNaN, DBL_MAX};
    return wild[Pick(5)];
  }

  // Uout of the pair (j, k) as the searches compute it; throws for a load or
  // entry that the checked arithmetic rejects.
  static double Uout(const Case& c, int j, int k) {
    const PlainRow row(c.search.U1, ParallelWithLoad(c.t[std::size_t(j - 1)], c.search.RL),
                       c.search.n);
    return row.Uout(row.ChainResistance(c.t[std::size_t(k - 1)]));
  }

  double MakeU2(const Case& c, int j, int k) {
    const PairSearch& s = c.search;
    const double kind = Unit();
    try {
      if (kind < 0.40) {  // a pair's own output voltage, or next to it
        const double u = Uout(c, j, k);
        return Chance(0.5) ? u : Nudge(u);
      }
      if (kind < 0.50) {  // half-way between two outputs of a row
        const int other = s.k_start + Pick(s.count - s.k_start + 1);
        const double u =
            static_cast<double>((static_cast<long double>(Uout(c, j, k)) + Uout(c, j, other)) / 2);
        return Chance(0.7) ? u : Nudge(u);
      }
    } catch (const notation::Error&) {
      return Typed(-4);
    }
    if (kind < 0.70) return s.U1 * Pick(101) / 100 / s.n;
    if (kind < 0.92) return Typed(-4);
    if (kind < 0.96) return -Typed(-4);
    const double wild[] = {DBL_MAX / 4, DBL_MAX, -DBL_MAX, 1e308, 1e8, kInf, kNaN};
    return wild[Pick(7)];
  }

  // As long as E24 over ten decades; longer odd tables would only add walk time.
  static constexpr int kLongOddTable = 240;

  int only_series_;
  // Each series from 10 Ω, then from 10 mΩ (the three-digit ones from 0,1 Ω).
  StandardValueTable series_[2 * notation::kStandardSeriesCount];
};

// The fast search against the walk over every pair, input by input: the same
// best pair to the last bit of its deviation, or the same error.
// FAST_SEARCH_INPUTS and FAST_SEARCH_SEED set the count and the seed of a
// long run by hand, FAST_SEARCH_SERIES (0 to 5) one whole series for every
// input.
TEST(SearchPairsFast, SameOutcomeAsTheFullWalk) {
  const std::int64_t inputs = IntegerFromEnvironment("FAST_SEARCH_INPUTS", 100'000);
  CaseMaker maker(static_cast<std::uint64_t>(IntegerFromEnvironment("FAST_SEARCH_SEED", 20240611)),
                  static_cast<int>(IntegerFromEnvironment("FAST_SEARCH_SERIES", -1)));
  std::int64_t found = 0;
  std::int64_t exact = 0;
  std::int64_t mismatches = 0;
  for (std::int64_t n = 0; n < inputs; ++n) {
    const Case c = maker.Next();
    const Outcome full(SearchPairs, c.search);
    const Outcome fast(SearchPairsFast, c.search);
    if (fast.Text() != full.Text()) {
      ADD_FAILURE() << "input " << n << ":\n  fast " << fast.Text() << "\n  full " << full.Text()
                    << "\n"
                    << c.Describe();
      if (++mismatches == 10) break;
      continue;
    }
    if (!full.error.empty() || !(full.best.deviation < kNoDeviation)) continue;
    ++found;
    exact += full.best.deviation == 0 ? 1 : 0;
  }
  std::printf("%lld inputs, %lld with a pair, %lld of them exact, %lld mismatches\n",
              static_cast<long long>(inputs), static_cast<long long>(found),
              static_cast<long long>(exact), static_cast<long long>(mismatches));
  // The inputs must mostly reach a pair, and often one that hits U2 exactly,
  // where ties between pairs decide.
  EXPECT_GT(found, inputs / 2);
  EXPECT_GT(exact, inputs / 20);
}

// Absurd magnitudes as a user may type them: a target of 10^308 is still
// searched (the walk's pair), and a current beyond the range raises
// OverflowError at once, as the walk does after its first row.
TEST(SearchPairsFast, MagnitudesAtTheRangeEdge) {
  const StandardValueTable from_10_ohms = Table(1, 0);
  const StandardValueTable from_10_milliohms = Table(1, -3);
  const struct {
    const StandardValueTable* table;
    double U1;
    double U2;
    int n;
  } kCases[] = {
      {&from_10_ohms, 1000, 1e308, 10},     {&from_10_ohms, 1000, -DBL_MAX, 10},
      {&from_10_ohms, 1e307, DBL_MAX, 10},  {&from_10_ohms, DBL_MAX, 2, 1},
      {&from_10_ohms, DBL_MAX, DBL_MAX, 1}, {&from_10_milliohms, DBL_MAX, 2, 1},
      {&from_10_milliohms, 1e306, 2, 1},    {&from_10_milliohms, 1e305, -1e305, 3},
  };
  for (const auto& c : kCases) {
    const PairSearch search{
        c.table->values.data(), c.table->count, 1, 1, 1500, c.n, c.U1, c.U2, 0.2};
    EXPECT_EQ(Outcome(SearchPairsFast, search).Text(), Outcome(SearchPairs, search).Text())
        << "U1 " << c.U1 << " U2 " << c.U2;
  }
  const PairSearch absurd{
      from_10_milliohms.values.data(), from_10_milliohms.count, 1, 1, 1500, 1, DBL_MAX, 2, 0.2};
  EXPECT_THROW(SearchPairsFast(absurd), notation::OverflowError);
}

// Designs with `table` for random inputs as the window passes them, with the
// fast search and with the full walk: the same design, or a failure that
// names the inputs. Returns whether it was solved.
bool SolvedAlikeOnRandomInputs(testing_support::RandomInputs& random,
                               const StandardValueTable& table) {
  const double U1 = random.LogUniform(1, 1e6);
  const double U2 = random.Chance(0.1) ? U1 * 2 : U1 * random.LogUniform(1e-6, 1);
  const double Umax = random.LogUniform(1, 1e4);
  const double Pmax = random.LogUniform(1e-2, 1e4);
  const double RL = random.Chance(0.1) ? -1 : random.LogUniform(1, 1e9);
  const HvDividerResult fast = SolveHvDivider(U1, U2, Umax, Pmax, RL, table);
  const HvDividerResult full = SolveHvDividerFullWalk(U1, U2, Umax, Pmax, RL, table);
  EXPECT_TRUE(fast.status == full.status && fast.ChainCount == full.ChainCount &&
              std::bit_cast<std::uint64_t>(fast.R1) == std::bit_cast<std::uint64_t>(full.R1) &&
              std::bit_cast<std::uint64_t>(fast.R2) == std::bit_cast<std::uint64_t>(full.R2))
      << "U1=" << Hex(U1) << " U2=" << Hex(U2) << " Umax=" << Hex(Umax) << " Pmax=" << Hex(Pmax)
      << " RL=" << Hex(RL) << " table " << table.count << ": fast R1 " << fast.R1 << " R2 "
      << fast.R2 << ", full R1 " << full.R1 << " R2 " << full.R2;
  return fast.status == HvDividerStatus::Solved;
}

// The whole solver with the fast search against the solver with the full
// walk, on inputs as the window passes them: a thousand for each of E6 to E24
// and, as a full walk over E192 costs milliseconds, 300 for each of E48 to
// E192.
TEST(SearchPairsFast, SolverSameAsWithTheFullWalk) {
  testing_support::RandomInputs random(7);
  constexpr int kCasesPerSeries[notation::kStandardSeriesCount] = {1000, 1000, 1000, 300, 300, 300};
  StandardValueTable tables[notation::kStandardSeriesCount];
  std::vector<int> order;
  for (int i = 0; i < notation::kStandardSeriesCount; ++i) {
    tables[i] = Table(i, 0);
    order.insert(order.end(), std::size_t(kCasesPerSeries[i]), i);
  }
  std::shuffle(order.begin(), order.end(), std::mt19937_64(7));
  int solved = 0;
  const int kCases = static_cast<int>(order.size());
  for (int i = 0; i < kCases && !HasFailure(); ++i) {
    solved += SolvedAlikeOnRandomInputs(random, tables[order[std::size_t(i)]]) ? 1 : 0;
  }
  EXPECT_GT(solved, kCases * 9 / 10);
}

// The same on the user's own values (--werte): random parts lists of every
// size from 1 to 500, read as the command line reads them, each designed for
// three times.
TEST(SearchPairsFast, SolverSameAsWithTheFullWalkOnTheUsersValues) {
  testing_support::RandomInputs random(501);
  int solved = 0;
  for (int size = 1; size <= 500 && !HasFailure(); ++size) {
    StandardValueTable table;
    notation::BuildValueTable(
        table, notation::ReadPartsList(random.PartsList(size), notation::DecimalSeparator(U',')));
    ASSERT_EQ(table.count, size);
    for (int n = 0; n < 3; ++n) solved += SolvedAlikeOnRandomInputs(random, table) ? 1 : 0;
  }
  // Lists of a decade or two often hold no chain resistor above Rmin.
  EXPECT_GT(solved, 500 * 3 / 4);
}

}  // namespace
}  // namespace hvdivider::detail
