// The fast pair searches of both divider tools against their full walks, on
// inputs read off the fuzzer's bytes: FindBestPairFast must give what
// FindBestPair gives (the same pair, "none" or error type), SearchPairsFast
// what SearchPairs gives (the same best pair to the last bit of its deviation,
// or the same error), and the divider's plain walk what its checked walk gives
// (FindBestPair and FindBestPairChecked).
//
// Input layout (an exhausted input reads as zeros, so every byte string is an
// input): one byte picks the tool (bit 0), the walk order (bit 1) and whether
// the divider's walks are compared as well (bit 2); then the table: a kind
// byte modulo 14 (0 to 11: E6 to E192 as the tools build them from 10 mΩ,
// then from 10 Ω, with a start and a length byte cutting a run of up to 24
// entries out of it, the start two bytes for tables of more than 256 entries;
// 12 and 13: up to 24 entries, each the previous one times 1 + byte/32, or a
// value of its own for byte 255);
// then the inputs of the tool, each a Value or, for the target, the window
// bounds and the power limit, derived from a pair of the table (its output,
// current or power, moved by up to three ulps) so that exact ties are common.
// A Value is a selector byte and then: a decimal (16-bit mantissa and a power
// of ten), one of the edge values (0, ±1, DBL_MAX, DBL_MAX/4, the smallest
// subnormal, ±∞, NaN, 10^8), or eight raw bytes.
// The runs are short because the full walks try every pair: a table of 24
// entries has 576. Long tables change nothing in the searches' logic, only
// how far they gallop.
//
// Build: links project::divider and project::hvdivider; LLVMFuzzerTestOneInput
// aborts with a report on the first input where two searches disagree.

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <typeinfo>

#include "divider/fast_pair_search.h"
#include "divider/pair_search.h"
#include "divider/pair_search_detail.h"
#include "fuzz/fuzz_support.h"
#include "hvdivider/hv_solver_detail.h"
#include "notation/errors.h"
#include "notation/standard_series.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// The longest table of an input.
constexpr int kMaxEntries = 24;

class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  std::uint8_t Byte() { return position_ < size_ ? data_[position_++] : 0; }
  std::uint64_t Uint64() {
    std::uint64_t value = 0;
    for (int i = 0; i < 8; ++i) value = value << 8 | Byte();
    return value;
  }
  int Uint16() {
    const int high = Byte();
    return high << 8 | Byte();
  }
  // An index from 1 to count (count ≥ 1).
  int Index(int count) { return 1 + Uint16() % count; }

  double Value() {
    const std::uint8_t selector = Byte();
    if (selector < 96) {
      const int mantissa = Uint16();
      return mantissa * std::pow(10.0, Byte() % 40 - 20) * (selector % 2 == 0 ? 1 : -1);
    }
    if (selector < 192) {
      const double edges[] = {0.0,     1.0,         -1.0,
                              DBL_MAX, DBL_MAX / 4, std::numeric_limits<double>::denorm_min(),
                              kInf,    -kInf,       std::numeric_limits<double>::quiet_NaN(),
                              1e8,     0.1,         5.0};
      return edges[selector % 12];
    }
    const std::uint64_t bits = Uint64();
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
  }

  // x moved by up to three ulps either way.
  double Nudge(double x) {
    const int steps = Byte() % 7 - 3;
    for (int s = 0; s < std::abs(steps); ++s) x = std::nextafter(x, steps > 0 ? kInf : -kInf);
    return x;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t position_ = 0;
};

std::string Hex(double v) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%a", v);
  return buffer;
}

notation::StandardValueTable ReadTable(Bytes& in) {
  notation::StandardValueTable table;
  constexpr int kSeries = notation::kStandardSeriesCount;
  const int kind = in.Byte() % (2 * kSeries + 2);
  if (kind < 2 * kSeries) {
    table = fuzz::SeriesTable(kind % kSeries, kind < kSeries ? -3 : 0);
    const int start = (table.count > 256 ? in.Uint16() : in.Byte()) % table.count;
    const int length = 1 + in.Byte() % std::min(kMaxEntries, table.count - start);
    for (int i = 0; i < length; ++i) {
      table.values[std::size_t(i)] = table.values[std::size_t(start + i)];
    }
    table.count = length;
    return table;
  }
  table.count = 1 + in.Byte() % kMaxEntries;
  double previous = in.Value();
  for (int i = 0; i < table.count; ++i) {
    const std::uint8_t step = in.Byte();
    const double entry = i == 0        ? previous
                         : step == 255 ? in.Value()
                                       : previous * (1 + step / 32.0);
    table.values[std::size_t(i)] = entry;
    previous = entry;
  }
  return table;
}

using DividerSearch = std::optional<divider::ResistorPair> (*)(const notation::StandardValueTable&,
                                                               double, double,
                                                               divider::CurrentWindow, bool);

std::string DividerOutcome(const notation::StandardValueTable& table, double u1, double u2,
                           divider::CurrentWindow window, bool ascending, DividerSearch search) {
  try {
    const std::optional<divider::ResistorPair> pair = search(table, u1, u2, window, ascending);
    if (!pair) return "none";
    return std::to_string(pair->r1_index) + "/" + std::to_string(pair->r2_index);
  } catch (const notation::Error& error) {
    return typeid(error).name();
  }
}

bool DividerMatches(Bytes& in, bool ascending, bool checked_too, std::string* report) {
  using Arithmetic = divider::detail::PlainPairArithmetic;
  const notation::StandardValueTable table = ReadTable(in);
  const auto entry = [&] { return table.Entry(in.Index(table.count)); };
  const double u1 = in.Value();
  double u2 = 0;
  switch (in.Byte() % 3) {
    case 0:
      u2 = in.Nudge(Arithmetic::Output(u1, entry(), entry()));
      break;
    case 1: {
      const double a = entry();
      u2 = static_cast<double>((static_cast<long double>(Arithmetic::Output(u1, a, entry())) +
                                Arithmetic::Output(u1, a, entry())) /
                               2);
      break;
    }
    default:
      u2 = in.Value();
  }
  divider::CurrentWindow window;
  window.min_milliamps =
      in.Byte() % 2 == 0 ? in.Nudge(Arithmetic::Milliamps(u1, entry(), entry())) : in.Value();
  window.max_milliamps =
      in.Byte() % 2 == 0 ? in.Nudge(Arithmetic::Milliamps(u1, entry(), entry())) : in.Value();

  const std::string fast =
      DividerOutcome(table, u1, u2, window, ascending, divider::FindBestPairFast);
  const std::string full = DividerOutcome(table, u1, u2, window, ascending, divider::FindBestPair);
  const std::string checked =
      checked_too ? DividerOutcome(table, u1, u2, window, ascending, divider::FindBestPairChecked)
                  : full;
  if (fast == full && checked == full) return true;
  if (report != nullptr) {
    std::ostringstream text;
    text << "divider: fast " << fast << ", full " << full << ", checked " << checked << "; U1 "
         << Hex(u1) << " U2 " << Hex(u2) << " window " << Hex(window.min_milliamps) << ".."
         << Hex(window.max_milliamps) << (ascending ? " ascending" : " descending") << ", table:";
    for (int i = 1; i <= table.count; ++i) text << " " << Hex(table.Entry(i));
    *report = text.str();
  }
  return false;
}

std::string HvOutcome(const hvdivider::detail::PairSearch& search, bool fast) {
  try {
    const hvdivider::detail::BestPair best =
        fast ? hvdivider::detail::SearchPairsFast(search) : hvdivider::detail::SearchPairs(search);
    return Hex(best.deviation) + " j=" + std::to_string(best.j) + " k=" + std::to_string(best.k);
  } catch (const notation::Error& error) {
    return std::string("throws ") + error.what();
  }
}

bool HvMatches(Bytes& in, std::string* report) {
  using hvdivider::detail::PlainRow;
  const notation::StandardValueTable table = ReadTable(in);
  hvdivider::detail::PairSearch s{};
  s.t = table.values.data();
  s.count = table.count;
  s.j_start = in.Index(s.count);
  s.k_start = in.Index(s.count);
  const std::uint8_t count_kind = in.Byte();
  s.n = count_kind < 200 ? 1 + count_kind
                         : static_cast<std::int32_t>(static_cast<std::uint32_t>(in.Uint64()));
  s.U1 = in.Value();
  s.RL = in.Byte() % 4 == 0 ? table.Entry(in.Index(s.count)) : in.Value();
  // The pair (j, k) that U2 and P aim at.
  const int j = in.Index(s.count);
  const int k = in.Index(s.count);
  double uout = 0;
  double power = 0;
  try {
    const PlainRow row(s.U1, hvdivider::detail::ParallelWithLoad(table.Entry(j), s.RL), s.n);
    const double tk = table.Entry(k);
    uout = row.Uout(row.ChainResistance(tk));
    const double current = row.Current(row.ChainResistance(tk));
    power = static_cast<double>(static_cast<long double>(current) * current * tk);
  } catch (const notation::Error&) {
  }
  s.U2 = in.Byte() % 2 == 0 ? in.Nudge(uout) : in.Value();
  s.P = in.Byte() % 2 == 0 ? in.Nudge(power) : in.Value();

  const std::string fast = HvOutcome(s, true);
  const std::string full = HvOutcome(s, false);
  if (fast == full) return true;
  if (report != nullptr) {
    std::ostringstream text;
    text << "high voltage: fast " << fast << ", full " << full << "; U1 " << Hex(s.U1) << " U2 "
         << Hex(s.U2) << " n " << s.n << " P " << Hex(s.P) << " RL " << Hex(s.RL) << " j_start "
         << s.j_start << " k_start " << s.k_start << ", table:";
    for (int i = 1; i <= table.count; ++i) text << " " << Hex(table.Entry(i));
    *report = text.str();
  }
  return false;
}

}  // namespace

// True when the fast search of the tool chosen by the input gives exactly what
// its full walk gives; otherwise false, with a description in `report`.
bool FastMatchesFull(const std::uint8_t* data, std::size_t size, std::string* report = nullptr) {
  Bytes in(data, size);
  const std::uint8_t flags = in.Byte();
  return (flags & 1U) == 0 ? DividerMatches(in, (flags & 2U) != 0, (flags & 4U) != 0, report)
                           : HvMatches(in, report);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string report;
  if (!FastMatchesFull(data, size, &report)) {
    std::fprintf(stderr, "fast search differs from the full walk: %s\n", report.c_str());
    std::abort();
  }
  return 0;
}
