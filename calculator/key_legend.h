#pragma once

// What the help legend lists: the keys of the calculator in five boxes. The
// window draws it (calculator/window/help_legend.h); a screen reader reads
// KeyLegendDescription. Both come from these tables.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace calculator {

// One key of a row; an underlined key is a capital, typed with Shift.
struct LegendKey {
  std::string_view text;
  bool underlined = false;
};

// One row: the name, optionally followed by a raised exponent or by a remark
// in small type, and up to four keys.
struct LegendRow {
  std::string_view name;
  std::array<LegendKey, 4> keys{};
  std::string_view raised{};
  std::string_view remark{};
};

// One framed box of rows; `note` stands beside its rows.
struct LegendBox {
  std::span<const LegendRow> rows;
  std::string_view note{};
};

// The five boxes in reading order: units and separator; powers and roots;
// logarithms, modulo and parallel; trigonometry (with its note); editing,
// memory and clipboard.
std::span<const LegendBox> KeyLegend();

// The legend as one text, box by box, row by row: the name, a colon and the
// keys, a capital marked "(Umschalt)".
//   "Mega: M (Umschalt); Kilo: k, K (Umschalt); Komma: r, R (Umschalt), ,, .; ..."
std::string KeyLegendDescription();

// The legend line by line, as a screen reader reads it in order: each row as
// in KeyLegendDescription, then the box's note, if any.
//   {"Mega: M (Umschalt)", "Kilo: k, K (Umschalt)", ...}
std::vector<std::string> KeyLegendLines();

}  // namespace calculator
