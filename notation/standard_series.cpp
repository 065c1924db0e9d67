#include "notation/standard_series.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <span>

#include "notation/checked_math.h"
#include "notation/errors.h"
#include "notation/resistor_notation.h"

namespace notation {

namespace {

// Ten times the mantissas of the series (IEC 60063).
constexpr int kE6[] = {10, 15, 22, 33, 47, 68};
constexpr int kE12[] = {10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
constexpr int kE24[] = {10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                        33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};
constexpr std::span<const int> kSeries[] = {kE6, kE12, kE24};
// The first value of the fifth decade, in list items counted from 0.
constexpr int kPreselected[] = {24, 48, 96};

constexpr int kLastExponent = 6;

// A value within this distance of an entry counts as the entry: reading an
// entry's own text may land an ulp away from the stored product.
constexpr Extended kStepTolerance = 1e-6L;

// The double nearest to 10^exponent.
double PowerOfTen(int exponent) {
  char text[16] = "1e";
  const auto end = std::to_chars(text + 2, text + sizeof text, exponent).ptr;
  double value = 0;
  std::from_chars(text, end, value);
  return value;
}

}  // namespace

double StandardValueTable::Entry(int i) const {
  if (i < 1 || i > count) throw RangeCheckError();
  return values[static_cast<std::size_t>(i - 1)];
}

StandardValueList BuildStandardValueTable(StandardValueTable& table, int series_index,
                                          int first_exponent) {
  StandardValueList list;
  if (series_index < 0 || series_index >= static_cast<int>(std::size(kSeries))) {
    table = StandardValueTable{};
    return list;
  }
  const std::span<const int> mantissas = kSeries[series_index];
  const std::int64_t decades =
      std::max<std::int64_t>(0, std::int64_t{kLastExponent} + 1 - first_exponent);
  if (decades * static_cast<std::int64_t>(mantissas.size()) > StandardValueTable::kCapacity) {
    throw RangeCheckError();
  }

  table = StandardValueTable{};
  list.texts.reserve(static_cast<std::size_t>(decades) * mantissas.size());
  for (int e = first_exponent; e <= kLastExponent; ++e) {
    const double decade = PowerOfTen(e);
    for (const int mantissa : mantissas) {
      const double entry = mantissa * decade;
      table.values[static_cast<std::size_t>(table.count)] = entry;
      ++table.count;
      list.texts.push_back(ResistanceToText(entry));
    }
  }
  if (kPreselected[series_index] < table.count) list.selected_index = kPreselected[series_index];
  return list;
}

std::string NextStandardValueUp(const StandardValueTable& table, std::string_view text,
                                DecimalSeparator separator) {
  const double ohms = TextToResistance(text, separator);
  if (table.count == 0) return std::string(text);
  int i = 1;
  while (i < table.count && ohms + kStepTolerance >= table.Entry(i)) ++i;
  return ResistanceToText(table.Entry(i));
}

std::string NextStandardValueDown(const StandardValueTable& table, std::string_view text,
                                  DecimalSeparator separator) {
  const double ohms = TextToResistance(text, separator);
  if (table.count == 0) return std::string(text);
  int i = 1;
  while (i <= table.count && ohms - kStepTolerance > table.Entry(i)) ++i;
  return ResistanceToText(table.Entry(i > 1 ? i - 1 : 1));
}

}  // namespace notation
