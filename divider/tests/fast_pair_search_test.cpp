#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <typeinfo>
#include <utility>

#include "divider/fast_pair_search.h"
#include "divider/pair_search.h"
#include "divider/pair_search_detail.h"
#include "notation/errors.h"
#include "notation/parts_list.h"
#include "notation/resistor_notation.h"
#include "notation/standard_series.h"
#include "testing/golden_tsv.h"
#include "testing/random_inputs.h"

namespace divider {
namespace {

using Arithmetic = detail::PlainPairArithmetic;
using notation::StandardValueTable;
using testing_support::Hex;
using testing_support::IntegerFromEnvironment;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

StandardValueTable Table(int series_index, int first_exponent = -3) {
  StandardValueTable table;
  notation::BuildStandardValueTable(table, series_index, first_exponent);
  return table;
}

// What a search gives: the pair's indices, "none", or the type of its error.
template <class Search>
std::string Outcome(Search search) {
  try {
    const std::optional<ResistorPair> pair = search();
    if (!pair) return "none";
    return std::to_string(pair->r1_index) + "/" + std::to_string(pair->r2_index);
  } catch (const notation::Error& error) {
    return typeid(error).name();
  }
}

struct Case {
  StandardValueTable table;
  double u1 = 0;
  double u2 = 0;
  CurrentWindow window;
  bool ascending = true;

  std::string Describe() const {
    std::ostringstream text;
    text << "U1=" << Hex(u1) << " U2=" << Hex(u2) << " window " << Hex(window.min_milliamps) << ".."
         << Hex(window.max_milliamps) << (ascending ? " ascending" : " descending") << ", table of "
         << table.count << ":";
    for (int i = 0; i < table.count; ++i) text << " " << Hex(table.values[std::size_t(i)]);
    return text.str();
  }
};

// Random inputs aimed at the places where a search could slip: targets that
// are exactly a pair's output voltage or a few ulps beside it, or half-way
// between two outputs; window bounds exactly on a pair's current or next to
// it; empty, degenerate, unbounded and NaN windows; the six series over both
// spans, slices of them and odd tables (near-equal and equal neighbours, huge
// and tiny entries, a few that are not ascending or not positive); tiny and
// huge magnitudes up to where the plain arithmetic is given up.
// With only_series from 0 to 5 every table is that whole series, from 10 mΩ
// (0,1 Ω) or from 10 Ω.
class CaseMaker : testing_support::RandomInputs {
 public:
  CaseMaker(std::uint64_t seed, int only_series)
      : RandomInputs(seed),
        only_series_(only_series >= 0 && only_series < notation::kStandardSeriesCount ? only_series
                                                                                      : -1) {
    for (int i = 0; i < notation::kStandardSeriesCount; ++i) {
      series_[i] = Table(i);
      series_[notation::kStandardSeriesCount + i] = Table(i, 0);
    }
  }

  Case Next() {
    Case c;
    MakeTable(c.table);
    return For(c.table);
  }

  // Inputs for a given table.
  Case For(const StandardValueTable& table) {
    Case c;
    c.table = table;
    c.u1 = MakeU1();
    c.u2 = MakeU2(c);
    c.window = MakeWindow(c);
    c.ascending = Chance(0.5);
    // Near the edge of the range the reference is the checked walk; a short
    // table keeps that cheap.
    if (c.table.count > 30 && NearTheRangeEdge(c)) c.table.count = 1 + Pick(30);
    return c;
  }

  // Where the plain arithmetic is not obviously safe: magnitudes within a
  // few powers of ten of the range's edge, or a table that is not finite and
  // positive. There the searches are held against the checked walk, which
  // shows that the plain one is used exactly where it cannot fail.
  static bool NearTheRangeEdge(const Case& c) {
    constexpr double kSafe = 1e300;
    double smallest = kInf;
    for (int i = 0; i < c.table.count; ++i) {
      const double entry = c.table.values[std::size_t(i)];
      if (!(entry > 0) || !std::isfinite(entry)) return true;
      smallest = std::min(smallest, entry);
    }
    return !(std::fabs(c.u1) <= kSafe && std::fabs(c.u2) <= kSafe &&
             std::fabs(c.u1) / smallest <= kSafe);
  }

 private:
  double Entry(const StandardValueTable& table) {
    return table.values[static_cast<std::size_t>(Pick(table.count))];
  }

  // A whole series from either span.
  const StandardValueTable& Whole(int series_index) {
    return series_[series_index + (Chance(0.5) ? 0 : notation::kStandardSeriesCount)];
  }

  void MakeTable(StandardValueTable& table) {
    if (only_series_ >= 0) {
      table = Whole(only_series_);
      return;
    }
    // The full walk over a whole series costs count² pairs: 57 600 for E24,
    // up to three million for E192 (milliseconds), hence the smaller shares
    // of the larger series.
    const double kind = Unit();
    if (kind < 0.03) {
      table = Whole(2);
    } else if (kind < 0.12) {
      table = Whole(1);
    } else if (kind < 0.25) {
      table = Whole(0);
    } else if (kind < 0.27) {
      table = Whole(3);
    } else if (kind < 0.285) {
      table = Whole(4);
    } else if (kind < 0.295) {
      table = Whole(5);
    } else if (kind < 0.65) {  // a run of entries of one series
      const StandardValueTable& whole = series_[Pick(2 * notation::kStandardSeriesCount)];
      const int length = 1 + Pick(std::min(whole.count, 80));
      const int start = Pick(whole.count - length + 1);
      table.count = length;
      for (int i = 0; i < length; ++i) {
        table.values[std::size_t(i)] = whole.values[std::size_t(start + i)];
      }
    } else {
      MakeOddTable(table);
    }
  }

  void MakeOddTable(StandardValueTable& table) {
    table.count = 1 + Pick(Chance(0.9) ? 30 : kLongOddTable);
    const bool wide = Chance(0.2);
    const double low = wide ? LogUniform(1e-300, 1e300) : LogUniform(1e-3, 1e6);
    const double high = low * (wide ? LogUniform(1, 1e8) : LogUniform(1, 1e4));
    for (int i = 0; i < table.count; ++i) {
      double& v = table.values[std::size_t(i)];
      if (i > 0 && Chance(0.15)) {
        v = Chance(0.5) ? table.values[std::size_t(i - 1)]
                        : Nudge(table.values[std::size_t(i - 1)]);
      } else {
        v = Chance(0.5) ? LogUniform(low, high) : std::round(LogUniform(low, high));
      }
      if (!(v > 0)) v = low;
    }
    std::sort(table.values.begin(), table.values.begin() + table.count);
    if (Chance(0.03)) {  // tables the fast search must hand to the full walk
      const double spoilers[] = {0.0, -1.0, kInf, kNaN, DBL_MAX};
      table.values[std::size_t(Pick(table.count))] = spoilers[Pick(5)];
    }
    if (Chance(0.02) && table.count > 1) std::swap(table.values[0], table.values[1]);
  }

  double MakeU1() {
    const double kind = Unit();
    if (kind < 0.65) return Typed(-6);
    if (kind < 0.75) return LogUniform(1e-3, 1e6);
    if (kind < 0.82) return LogUniform(1e-300, 1e300);
    if (kind < 0.85) return LogUniform(1e300, DBL_MAX / 4);         // currents near the edge
    if (kind < 0.88) return DBL_MAX / 4 * (1 - Pick(4) * 0x1p-53);  // at the plain limit
    if (kind < 0.90) return Chance(0.5) ? DBL_MAX / 2 : DBL_MAX;    // beyond it
    if (kind < 0.92) return std::numeric_limits<double>::denorm_min() * (1 + Pick(1000));
    if (kind < 0.97) return -Typed(-6);
    return Chance(0.5) ? 0.0 : (Chance(0.5) ? kInf : kNaN);
  }

  double MakeU2(const Case& c) {
    const double kind = Unit();
    if (kind < 0.40 && c.table.count > 0) {  // a pair's own output voltage, or next to it
      const double u = Arithmetic::Output(c.u1, Entry(c.table), Entry(c.table));
      return Chance(0.5) ? u : Nudge(u);
    }
    if (kind < 0.48 && c.table.count > 0) {  // half-way between two outputs of a row
      const double a = Entry(c.table);
      const double u = static_cast<double>(
          (static_cast<long double>(Arithmetic::Output(c.u1, a, Entry(c.table))) +
           Arithmetic::Output(c.u1, a, Entry(c.table))) /
          2);
      return Chance(0.7) ? u : Nudge(u);
    }
    if (kind < 0.70) return c.u1 * Pick(101) / 100;
    if (kind < 0.92) return Typed(-6);
    if (kind < 0.96) return Chance(0.5) ? -Typed(-6) : -LogUniform(1, 1e300);
    const double wild[] = {DBL_MAX / 4, DBL_MAX, 1e8, -1e8, kInf, kNaN};
    return wild[Pick(6)];
  }

  double PairCurrent(const Case& c) {
    return Arithmetic::Milliamps(c.u1, Entry(c.table), Entry(c.table));
  }

  CurrentWindow MakeWindow(const Case& c) {
    const double kind = Unit();
    if (c.table.count > 0) {
      if (kind < 0.35) {  // bounds on pair currents
        double low = PairCurrent(c);
        double high = PairCurrent(c);
        if (low > high) std::swap(low, high);
        return {Chance(0.7) ? low : Nudge(low), Chance(0.7) ? high : Nudge(high)};
      }
      if (kind < 0.45) {  // a single current, or next to one
        const double at = PairCurrent(c);
        return {Chance(0.6) ? at : Nudge(at), Chance(0.6) ? at : Nudge(at)};
      }
      if (kind < 0.55) {  // upper bound below the lower one
        double low = PairCurrent(c);
        double high = PairCurrent(c);
        if (low < high) std::swap(low, high);
        return {low, Chance(0.5) ? high : std::nextafter(low, -kInf)};
      }
    }
    if (kind < 0.75) return {0.1, 5};
    if (kind < 0.85) {
      const double low = Typed(-6) / 1000;
      return {low, low * LogUniform(1, 1e4)};
    }
    const CurrentWindow wide[] = {{0, kInf},   {-kInf, kInf}, {-1, DBL_MAX}, {kNaN, 5},
                                  {0.1, kNaN}, {kNaN, kNaN},  {kInf, -kInf}, {0, 0}};
    return wide[Pick(8)];
  }

  // As long as E24 over ten decades; longer odd tables would only add walk time.
  static constexpr int kLongOddTable = 240;

  int only_series_;
  // Each series from 10 mΩ (the three-digit ones from 0,1 Ω), then from 10 Ω.
  StandardValueTable series_[2 * notation::kStandardSeriesCount];
};

// The fast search against the exhaustive walk, input by input: the same pair,
// "none" or error. FAST_SEARCH_INPUTS and FAST_SEARCH_SEED set the count and
// the seed of a long run by hand, FAST_SEARCH_SERIES (0 to 5) one whole series
// for every input.
TEST(FindBestPairFast, SameOutcomeAsTheFullWalk) {
  const std::int64_t inputs = IntegerFromEnvironment("FAST_SEARCH_INPUTS", 100'000);
  CaseMaker maker(static_cast<std::uint64_t>(IntegerFromEnvironment("FAST_SEARCH_SEED", 20240611)),
                  static_cast<int>(IntegerFromEnvironment("FAST_SEARCH_SERIES", -1)));
  std::int64_t found = 0;
  std::int64_t exact = 0;
  std::int64_t mismatches = 0;
  std::int64_t near_edge = 0;
  for (std::int64_t n = 0; n < inputs; ++n) {
    const Case c = maker.Next();
    const std::string full =
        Outcome([&] { return FindBestPair(c.table, c.u1, c.u2, c.window, c.ascending); });
    if (CaseMaker::NearTheRangeEdge(c)) {
      const std::string checked =
          Outcome([&] { return FindBestPairChecked(c.table, c.u1, c.u2, c.window, c.ascending); });
      if (checked != full) {
        ADD_FAILURE() << "input " << n << ": walk " << full << ", checked walk " << checked << "\n"
                      << c.Describe();
        if (++mismatches == 10) break;
        continue;
      }
      ++near_edge;
    }
    const std::string fast =
        Outcome([&] { return FindBestPairFast(c.table, c.u1, c.u2, c.window, c.ascending); });
    if (fast != full) {
      ADD_FAILURE() << "input " << n << ": fast " << fast << ", full " << full << "\n"
                    << c.Describe();
      if (++mismatches == 10) break;
      continue;
    }
    const std::size_t slash = full.find('/');
    if (slash == std::string::npos) continue;
    ++found;
    const int i = std::stoi(full.substr(0, slash));
    const int j = std::stoi(full.substr(slash + 1));
    const double u = Arithmetic::Output(c.u1, c.table.Entry(i), c.table.Entry(j));
    exact += u == c.u2 ? 1 : 0;
  }
  std::printf(
      "%lld inputs, %lld with a pair, %lld of them exact, %lld near the range's edge, %lld "
      "mismatches\n",
      static_cast<long long>(inputs), static_cast<long long>(found), static_cast<long long>(exact),
      static_cast<long long>(near_edge), static_cast<long long>(mismatches));
  // The inputs must mostly reach a pair, and often one that hits U2 exactly,
  // where ties between pairs of the same ratio decide.
  EXPECT_GT(found, inputs * 2 / 5);
  EXPECT_GT(exact, inputs / 20);
}

// The same on the user's own values (--werte): random parts lists of every
// size from 1 to 500, read as the command line reads them, each searched with
// inputs of the kinds above.
TEST(FindBestPairFast, SameOutcomeAsTheFullWalkOnTheUsersValues) {
  testing_support::RandomInputs lists(500);
  CaseMaker maker(20240612, -1);
  std::int64_t found = 0;
  int mismatches = 0;
  for (int size = 1; size <= 500 && mismatches < 10; ++size) {
    StandardValueTable table;
    notation::BuildValueTable(
        table, notation::ReadPartsList(lists.PartsList(size), notation::DecimalSeparator(U',')));
    ASSERT_EQ(table.count, size);
    for (int n = 0; n < 3; ++n) {
      const Case c = maker.For(table);
      const std::string full =
          Outcome([&] { return FindBestPair(c.table, c.u1, c.u2, c.window, c.ascending); });
      const std::string fast =
          Outcome([&] { return FindBestPairFast(c.table, c.u1, c.u2, c.window, c.ascending); });
      if (fast != full) {
        ADD_FAILURE() << "size " << size << ": fast " << fast << ", full " << full << "\n"
                      << c.Describe();
        ++mismatches;
      }
      found += full.find('/') != std::string::npos ? 1 : 0;
    }
  }
  // Most inputs reach a pair.
  EXPECT_GT(found, 500 * 3 * 2 / 5);
}

// Absurd magnitudes as a user may type them: a target of 10^308 with a
// usual U1 is still searched (the checked walk's pair), and a U1 whose
// smallest pair's current overflows raises OverflowError, as the walk does.
TEST(FindBestPairFast, MagnitudesAtTheRangeEdge) {
  const struct {
    int series;
    double u1;
    double u2;
  } kCases[] = {
      {1, 5, 1e308},
      {1, 5, -DBL_MAX},
      {1, -5, DBL_MAX},
      {1, 1e300, -1e300},
      {1, 1e303, 1e303},
      {1, 1e308, 2},
      {1, -1e306, 2},
      {1, DBL_MAX, DBL_MAX},
      {5, 5, 1e308},
      {5, 1e308, 2},
      {5, 3.5e304, 1e303},
      {5, 3.6e304, 1e303},
      {1, DBL_MAX / 2, -DBL_MAX / 2},
      {1, 1e303, -DBL_MAX},
      {1, 3.5e303, 1e300},
  };
  for (const auto& c : kCases) {
    // The checked walk over a whole E192 table takes seconds under the
    // sanitizers: its cases compare with the walk only where it fails at once.
    StandardValueTable table = Table(c.series);
    if (c.series == 5 && detail::WalkArithmeticFor(detail::SmallestEntry(table), c.u1, c.u2) !=
                             detail::WalkArithmetic::kOverflows) {
      table.count = 200;
    }
    for (const CurrentWindow window : {CurrentWindow{0.1, 5}, CurrentWindow{-kInf, kInf}}) {
      const std::string checked =
          Outcome([&] { return FindBestPairChecked(table, c.u1, c.u2, window, true); });
      EXPECT_EQ(Outcome([&] { return FindBestPairFast(table, c.u1, c.u2, window, true); }), checked)
          << "E" << c.series << " U1 " << c.u1 << " U2 " << c.u2;
      EXPECT_EQ(Outcome([&] { return FindBestPair(table, c.u1, c.u2, window, true); }), checked)
          << "E" << c.series << " U1 " << c.u1 << " U2 " << c.u2;
    }
  }
  EXPECT_THROW(FindBestPairFast(Table(5), 1e308, 2, {0.1, 5}, false), notation::OverflowError);
}

// A negative U1 is searched on the mirror image, and U1 = 0 (every pair at
// 0 V and 0 mA) directly: the pairs of the full walk, ties and empty windows
// included.
TEST(FindBestPairFast, NegativeAndZeroInputVoltages) {
  const StandardValueTable table = Table(2);
  const double u1s[] = {-5, -1e-300, -0.0, 0.0, -DBL_MAX / 1e6};
  const double u2s[] = {-2, 2, 0, -0.0, -5, 1e8, -1e8};
  const CurrentWindow windows[] = {{0.1, 5},  {-5, -0.1},  {-kInf, kInf}, {0, 0},
                                   {kNaN, 5}, {-0.0, 0.0}, {5, 0.1}};
  for (const double u1 : u1s) {
    for (const double u2 : u2s) {
      for (const CurrentWindow window : windows) {
        for (const bool ascending : {true, false}) {
          const std::string full =
              Outcome([&] { return FindBestPair(table, u1, u2, window, ascending); });
          const std::string fast =
              Outcome([&] { return FindBestPairFast(table, u1, u2, window, ascending); });
          EXPECT_EQ(fast, full) << "U1 " << Hex(u1) << " U2 " << Hex(u2) << " window "
                                << Hex(window.min_milliamps) << ".." << Hex(window.max_milliamps)
                                << (ascending ? " ascending" : " descending");
        }
      }
    }
  }
  const StandardValueTable e12 = Table(1);
  const std::optional<ResistorPair> mirrored = FindBestPairFast(e12, -5, -2, {-5, -0.1}, true);
  ASSERT_TRUE(mirrored);
  EXPECT_EQ(notation::ResistanceToText(e12.Entry(mirrored->r1_index)), "18K");
  EXPECT_EQ(notation::ResistanceToText(e12.Entry(mirrored->r2_index)), "27K");
}

}  // namespace
}  // namespace divider
