#pragma once

#include <optional>

#include "notation/number_text.h"

namespace divider {

// The character code of Backspace as the edits receive it.
inline constexpr char32_t kBackspace = 8;

// Filter of the number edits (EditU1, EditU2, EditStromMax, EditStromMin,
// EditToleranz), applied to each typed character before the edit sees it:
// Backspace and the digits pass, the full stop and the comma both type the
// decimal separator, everything else is dropped (nullopt), so neither signs
// nor exponents can be typed.
//   NumericKeyFilter(U'.', ',') == U','   NumericKeyFilter(U'-', ',') == nullopt
std::optional<char32_t> NumericKeyFilter(char32_t key, notation::DecimalSeparator separator);

// Filter of the resistor edits (EditR1, EditR2): a to z become upper case;
// Backspace, digits, comma, full stop, K, M and R pass (the comma and the full
// stop as typed), everything else is dropped.
//   ResistorKeyFilter(U'k') == U'K'   ResistorKeyFilter(U'.') == U'.'
//   ResistorKeyFilter(U'x') == nullopt
std::optional<char32_t> ResistorKeyFilter(char32_t key);

}  // namespace divider
