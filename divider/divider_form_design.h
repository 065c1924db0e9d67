#pragma once

#include <array>
#include <span>
#include <string_view>

#include "formmodel/design.h"

namespace divider {

// The window of the voltage divider: the circuit drawn from filled shapes,
// an edit or a red result at each quantity (U1 left, R2 and R1 on the
// resistors, U2 right, the current above), the choice of mode and series and
// the list of standard values to the right, the tolerance group below. A
// fixed single border, centred on the screen.
inline constexpr int kClientWidth = 795;
inline constexpr int kClientHeight = 388;

// The hint of LabelDeltaProzent.
inline constexpr std::string_view kDeltaProzentHint =
    "Prozentuale Abweichung von der Ausgangsspannung, die sich bei idealen Widerständen ergeben "
    "würde";

// Every control of the window in creation order, which is the stacking order
// within each parent: the circuit, the labels, then the inputs and groups
// above them. The numbers of the design texts carry the decimal separator
// (5,0 is "5.0" with a full stop).
//   DoruvovovavorarDesign().caption == "Doruvovovavorar"
const formmodel::FormDesign& DoruvovovavorarDesign();

// One row of the mode layout: a control and whether it shows in modes 1 to 5.
struct ModeLayoutRow {
  std::string_view control;
  std::array<bool, 5> visible;
};

// What the window shows and hides before every recalculation: for each mode,
// an edit where a quantity is given and a red label where it is sought; the
// current range and its spin button only in mode 2. Controls not listed keep
// their visibility.
std::span<const ModeLayoutRow> ModeLayoutTable();

// Top of LabelU2ist in a mode (1 to 5): 240 in modes 1 and 5, where it stands
// in place of the U2 edit, 264 below the edit in modes 2 to 4.
// Throws notation::ContractError for another mode.
//   LabelU2istTop(1) == 240   LabelU2istTop(3) == 264
int LabelU2istTop(int mode);

}  // namespace divider
