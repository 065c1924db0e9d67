#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "notation/number_text.h"

namespace notation {

// The standard resistor values of one series over a span of decades, strictly
// ascending, in ohms. Entries are numbered from 1 to count.
struct StandardValueTable {
  static constexpr int kCapacity = 240;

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

// Rebuilds `table` with the series E6, E12 or E24 (series_index 0, 1, 2) over
// the decades 10^first_exponent up to 10^6: each entry is the mantissa (10..91)
// times 10^e, where 10^e is the nearest double and the product is rounded to
// double, so entries below 10 Ω are not always the doubles nearest to their
// written value (12 × 0,1 gives 1.2000000000000002). Returns the entries as
// resistor texts and preselects the first value of the fifth decade (index 24,
// 48 or 96), or -1 when the list is shorter. Another series index leaves the
// table and the list empty.
// Throws RangeCheckError, leaving the table as it was, when the span needs more
// than kCapacity entries (a first exponent below -3 with E24).
//   E24 from -3: 240 entries "0R01", "0R011" ... "91M", selected 96 ("100R")
//   E12 from 0: 84 entries "10R" ... "82M", selected 48 ("100K")
StandardValueList BuildStandardValueTable(StandardValueTable& table, int series_index,
                                          int first_exponent);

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
