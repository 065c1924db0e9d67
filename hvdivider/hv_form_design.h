#pragma once

#include "formmodel/design.h"

namespace hvdivider {

// The window of the high-voltage divider: the schematic from filled shapes,
// each input beside its part of the circuit, the results in labels beside
// theirs, the series and the list of standard values to the right. Sizeable,
// but nothing moves with the frame.
//
// Its outer size is 557 x 457 at 374, 209 on the screen; the classic sizeable
// frame around the client area has a 4 pixel border on every side and a 19
// pixel title bar, which leaves 549 x 430, enough for the web address at the
// bottom (its label's lowest row is 427, its ink ends two rows above the edge).
inline constexpr int kOuterWidth = 557;
inline constexpr int kOuterHeight = 457;
inline constexpr int kFrameBorder = 4;
inline constexpr int kTitleBarHeight = 19;
inline constexpr int kClientWidth = kOuterWidth - 2 * kFrameBorder;
inline constexpr int kClientHeight = kOuterHeight - kTitleBarHeight - 2 * kFrameBorder;

const formmodel::FormDesign& VeraridiDesign();

}  // namespace hvdivider
