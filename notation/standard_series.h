#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "notation/number_text.h"

namespace notation {

// The standard resistor values of one series over a span of decades, strictly
// ascending, in ohms. Entries are numbered from 1 to count.
struct StandardValueTable {
  // Room for E192 over nine decades, the largest table a tool builds.
  static constexpr int kCapacity = 1728;

  std::array<double, kCapacity> values{};
  int count = 0;

  // Entry i, 1-based. Throws RangeCheckError outside 1..count.
  double Entry(int i) const;
};

// What the window's list box shows: the entries in resistor notation and the
// item to preselect (-1: none).
struct StandardValueList {
  std::vector<std::string> texts;
  int selected_index = -1;
};

// The series a table can hold, by index: E6, E12, E24, E48, E96, E192.
inline constexpr int kStandardSeriesCount = 6;

// The lowest decade of the three-digit series E48, E96 and E192: their tables
// never start below 0,1 Ω. The resistor notation resolves 1 mΩ, too coarse for
// three digits below that (0,0102 Ω and 0,0105 Ω would both be "0R01").
inline constexpr int kLowestThreeDigitExponent = -2;

// Rebuilds `table` with one series (series_index 0 to 5: E6, E12, E24, E48,
// E96, E192) over the decades e from first_exponent up to 6, in which the
// two-digit mantissas run from 10 × 10^e to 91 × 10^e and the three-digit
// ones from 100 × 10^(e-1) to 988 × 10^(e-1); the three-digit series start
// at kLowestThreeDigitExponent when first_exponent is lower.
//  - E6, E12, E24: each entry is the mantissa times the double nearest to
//    10^e, rounded to double, so entries below 10 Ω are not always the doubles
//    nearest to their written value (12 × 0,1 gives 1.2000000000000002).
//  - E48, E96, E192: each entry is the double nearest to its decimal value
//    (0,102 Ω is the double nearest to 0.102), so it reads back exactly from
//    its resistor text.
// Returns the entries as resistor texts and preselects the entry
// 10^(first_exponent + 5) Ω, the first of the fifth decade from first_exponent
// ("100R" from -3, "100K" from 0), or -1 when the table does not hold it.
// Another series index leaves the table and the list empty.
// Throws RangeCheckError, leaving the table as it was, when the span needs more
// than kCapacity entries (a first exponent below -65 with E24).
//   E24 from -3: 240 entries "0R01", "0R011" ... "91M", selected 96 ("100R")
//   E96 from -3: 864 entries "0R1", "0R102" ... "97M6", selected 288 ("100R")
//   E12 from 0: 84 entries "10R" ... "82M", selected 48 ("100K")
StandardValueList BuildStandardValueTable(StandardValueTable& table, int series_index,
                                          int first_exponent);

// Rebuilds `table` with the user's own values in place of a series (a parts
// list, notation/parts_list.h): the values ascending and each once, as a
// table must hold them; the list gives their resistor texts and preselects
// none. The tools search it exactly as they search a series.
// Throws RangeCheckError, leaving the table as it was, for more than
// kCapacity different values, and notation::ContractError for a value that
// is not finite and positive, which no resistor is.
//   {4700, 1000, 4700} -> 2 entries: 1000, 4700; texts "1K", "4K7"; selected -1
StandardValueList BuildValueTable(StandardValueTable& table, std::span<const double> values);

// The tables of one span of decades, each series built by
// BuildStandardValueTable the first time it is asked for: switching series
// then costs a copy, not the text of every entry again.
class StandardValueTables {
 public:
  explicit StandardValueTables(int first_exponent) : first_exponent_(first_exponent) {}

  // What BuildStandardValueTable(table, series_index, first_exponent) does and
  // returns.
  StandardValueList Build(StandardValueTable& table, int series_index);

 private:
  struct Built {
    StandardValueTable table;
    StandardValueList list;
  };

  int first_exponent_;
  std::array<std::shared_ptr<const Built>, kStandardSeriesCount> built_;
};

// Reads a resistance with TextToResistance and writes the next larger table
// entry. A value within 10^-6 Ω of an entry counts as that entry, so stepping
// from an entry's own text moves on; the largest entry stays where it is and a
// value below the table gives the smallest entry. With an empty table the text
// comes back unchanged. Throws what TextToResistance throws.
//   E12 from -3: "1K5" -> "1K8", "1K6" -> "1K8", "4k7" -> "5K6", "82M" -> "82M"
std::string NextStandardValueUp(const StandardValueTable& table, std::string_view text,
                                DecimalSeparator separator);

// As NextStandardValueUp, towards the next smaller entry; the smallest entry
// stays where it is and a value above the table gives the largest entry.
//   E12 from -3: "1K5" -> "1K2", "1K6" -> "1K5", "100M" -> "82M"
//   E12 from 0: "1R" -> "10R"
std::string NextStandardValueDown(const StandardValueTable& table, std::string_view text,
                                  DecimalSeparator separator);

}  // namespace notation
