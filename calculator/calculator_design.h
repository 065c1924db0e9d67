#pragma once

#include <string_view>

#include "formmodel/design.h"

namespace calculator {

// The application title of the calculator: the task bar and the error boxes.
inline constexpr std::string_view kApplicationTitle = "Wemblor";

// The layout counts the outer height of the window, title bar and frame of a
// classic single-border window included; this is their share, taken off to
// get the height of the client area. 29 = a title bar of 23 plus 3 pixels of
// frame above and below.
inline constexpr int kFrameHeight = 29;
inline constexpr int kClientWidth = 471;

// The key legend below the text lines, a picture of its own size.
inline constexpr int kHelpLegendWidth = 453;
inline constexpr int kHelpLegendHeight = 578;

// The calculator's window FormRechner: the tape (LabelAlles) above the entry
// (LabelInput, on yellow), "? für Hilfe" in the corner, the memory panel with
// its list below them and the key legend below that, each shown only when
// asked for (see CalculatorForm::ArrangeHelp); no buttons, the mouse does
// nothing. The design shows the legend as the help does without the memory
// panel: 720 high outside.
const formmodel::FormDesign& WemblorDesign();

}  // namespace calculator
