#include "notation/standard_series.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <span>

#include "notation/checked_math.h"
#include "notation/errors.h"
#include "notation/iec60063.h"
#include "notation/resistor_notation.h"

namespace notation {

namespace {

struct Series {
  std::span<const int> mantissas;  // one decade
  int digits;                      // significant digits of the mantissas
};

constexpr Series kSeries[] = {{iec60063::kE6, 2},  {iec60063::kE12, 2}, {iec60063::kE24, 2},
                              {iec60063::kE48, 3}, {iec60063::kE96, 3}, {iec60063::kE192, 3}};
static_assert(std::size(kSeries) == kStandardSeriesCount);

constexpr int kLastExponent = 6;
// The three-digit entries are mantissa × 10^(e-1) within NearestDouble's range.
static_assert(kLowestThreeDigitExponent - 1 >= -22 && kLastExponent - 1 <= 22);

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

// The double nearest to mantissa × 10^exponent for |exponent| ≤ 22, where
// 10^|exponent| is an exact double, so that one correctly rounded product or
// quotient of exact operands gives it: NearestDouble(102, -3) == 0.102,
// whereas 102 × PowerOfTen(-3) is 0.10200000000000001.
double NearestDouble(int mantissa, int exponent) {
  double power = 1;
  for (int i = 0; i < std::abs(exponent); ++i) power *= 10;
  return exponent >= 0 ? mantissa * power : mantissa / power;
}

}  // namespace

double StandardValueTable::Entry(int i) const {
  if (i < 1 || i > count) throw RangeCheckError();
  return values[static_cast<std::size_t>(i - 1)];
}

StandardValueList BuildStandardValueTable(StandardValueTable& table, int series_index,
                                          int first_exponent) {
  StandardValueList list;
  if (series_index < 0 || series_index >= kStandardSeriesCount) {
    table = StandardValueTable{};
    return list;
  }
  const Series& series = kSeries[series_index];
  const int first =
      series.digits == 3 ? std::max(first_exponent, kLowestThreeDigitExponent) : first_exponent;
  const std::int64_t decades = std::max<std::int64_t>(0, std::int64_t{kLastExponent} + 1 - first);
  const auto per_decade = static_cast<std::int64_t>(series.mantissas.size());
  if (decades * per_decade > StandardValueTable::kCapacity) throw RangeCheckError();

  table = StandardValueTable{};
  list.texts.reserve(static_cast<std::size_t>(decades * per_decade));
  for (int e = first; e <= kLastExponent; ++e) {
    const double power_of_ten = PowerOfTen(e);
    for (const int mantissa : series.mantissas) {
      // Two digits: the product, as the tools have always built it; three:
      // the value itself, so that 0R102 and the like read back exactly.
      const double entry =
          series.digits == 2 ? mantissa * power_of_ten : NearestDouble(mantissa, e - 1);
      table.values[static_cast<std::size_t>(table.count)] = entry;
      ++table.count;
      list.texts.push_back(ResistanceToText(entry));
    }
  }
  // The first entry of decade first_exponent + 4, when the table has it; the
  // comparison in 64 bits, since first_exponent may be any int.
  const std::int64_t preselected_decade = std::int64_t{first_exponent} + 4;
  if (preselected_decade >= first && preselected_decade <= kLastExponent) {
    list.selected_index = static_cast<int>((preselected_decade - first) * per_decade);
  }
  return list;
}

StandardValueList BuildValueTable(StandardValueTable& table, std::span<const double> values) {
  for (const double value : values) {
    if (!(value > 0) || !std::isfinite(value)) {
      throw ContractError("a table value must be finite and positive");
    }
  }
  std::vector<double> sorted(values.begin(), values.end());
  std::sort(sorted.begin(), sorted.end());
  sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
  if (sorted.size() > static_cast<std::size_t>(StandardValueTable::kCapacity)) {
    throw RangeCheckError();
  }
  table = StandardValueTable{};
  StandardValueList list;
  list.texts.reserve(sorted.size());
  for (const double value : sorted) {
    table.values[static_cast<std::size_t>(table.count)] = value;
    ++table.count;
    list.texts.push_back(ResistanceToText(value));
  }
  return list;
}

StandardValueList StandardValueTables::Build(StandardValueTable& table, int series_index) {
  if (series_index < 0 || series_index >= kStandardSeriesCount) {
    return BuildStandardValueTable(table, series_index, first_exponent_);
  }
  std::shared_ptr<const Built>& built = built_[static_cast<std::size_t>(series_index)];
  if (!built) {
    auto fresh = std::make_shared<Built>();
    fresh->list = BuildStandardValueTable(fresh->table, series_index, first_exponent_);
    built = std::move(fresh);
  }
  table = built->table;
  return built->list;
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
