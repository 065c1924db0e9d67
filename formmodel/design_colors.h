#pragma once

#include "formmodel/design.h"

namespace formmodel {

// The colours a window draws a control's text with where the design names the
// desktop's rather than one of its own. A design made on a light desktop puts
// the "system text colour" on light backgrounds of its own (white, yellow,
// light grey); a dark desktop theme's text colour is light, and would vanish
// there.

// What lies behind the control's text: its own opaque background (a label's),
// else that of the panel it lies in, else the form's. kButtonFace where that is
// the desktop's colour (a panel or form that names none; a group box has no
// colour of its own and shows its parent's).
//   wemblor: LabelInput -> kYellow, LabelHilfe -> kWhite (the form's),
//            Label2 in PanelMemory -> kButtonFace
// Throws notation::ContractError for an id outside the form's controls.
Color BackgroundBehind(const FormDesign& form, ControlId control);

// The colour of a text with the font colour `font_color` (the design's, or
// one a handler set) on `background` (BackgroundBehind): the font colour where
// one is set. The desktop's text colour (kDefaultColor) stays the desktop's on
// the desktop's own colour, but is the classic black on a background the
// design fixes, whatever the desktop's theme.
//   (kDefaultColor, kYellow) -> kBlack       (kRed, kWhite) -> kRed
//   (kDefaultColor, kButtonFace) -> kDefaultColor
Color TextColorOn(Color font_color, Color background);

}  // namespace formmodel
