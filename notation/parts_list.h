#pragma once

#include <string_view>
#include <vector>

#include "notation/number_text.h"

namespace notation {

// Reads a parts list, the user's own resistor values (a drawer's stock, the
// values of a bill of materials): one resistance a line in resistor notation
// (TextToResistance: 4k7, 1M5, 220R, 0R1), where a comma and a full stop both
// stand for `separator`, so that a list reads alike in every locale. A '#'
// starts a comment up to the line's end; blank lines and blanks around a
// value are allowed. Lines end in LF or CR LF.
// Returns the values ascending, each once (4k7 and 4700 are one value).
// Throws PartsListError naming the first line that holds no resistance, or
// one of 0 Ω or less, or beyond the double range; when no line holds a value;
// and when there are more than StandardValueTable::kCapacity values.
//   ReadPartsList("# drawer 3\n4k7\n1K\n4700  # again\n", ',') == {1000, 4700}
//   ReadPartsList("2.2k\n0,47R\n", ',') == {0.47, 2200}
//   ReadPartsList("1K\nabc\n", ',') throws "Zeile 2: 'ABC' ist kein gültiger Gleitkommawert"
std::vector<double> ReadPartsList(std::string_view text, DecimalSeparator separator);

}  // namespace notation
