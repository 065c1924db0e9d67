#pragma once

// The user's own values for the benchmarks of --werte: 500 different
// resistances as a drawer's stock might hold them, values of E192 from 10 Ω
// to 9M88 taken at random (a fixed seed), as notation::BuildValueTable keeps
// them.

#include <algorithm>
#include <random>
#include <vector>

#include "notation/standard_series.h"

namespace bench {

inline notation::StandardValueTable FiveHundredOwnValues() {
  notation::StandardValueTable e192;
  notation::BuildStandardValueTable(e192, 5, 0);
  std::vector<double> values(e192.values.begin(), e192.values.begin() + e192.count);
  std::shuffle(values.begin(), values.end(), std::mt19937_64(500));
  values.resize(500);
  notation::StandardValueTable table;
  notation::BuildValueTable(table, values);
  return table;
}

}  // namespace bench
