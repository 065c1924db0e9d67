#include "formmodel/design_colors.h"

#include <cstddef>
#include <string_view>

#include "notation/errors.h"

namespace formmodel {

namespace {

// The parent of the control at `index`, which the table puts before it; -1 for
// the form (and for a parent that breaks that order, which DesignProblems
// reports).
int ParentOf(const FormDesign& form, std::size_t index) {
  const std::string_view parent = form.controls[index].parent;
  if (parent.empty()) return -1;
  for (std::size_t i = 0; i < index; ++i) {
    if (form.controls[i].name == parent) return static_cast<int>(i);
  }
  return -1;
}

// Whether the control paints its own background; a label without one is
// transparent, and so is a group box.
bool Fills(const ControlDesign& control) {
  return control.kind == Kind::kPanel ||
         (control.kind == Kind::kLabel && control.background != kDefaultColor);
}

// A panel or form that names no colour takes the desktop's.
Color Filled(Color color) { return color == kDefaultColor ? kButtonFace : color; }

}  // namespace

Color BackgroundBehind(const FormDesign& form, ControlId control) {
  if (control < 0 || static_cast<std::size_t>(control) >= form.controls.size()) {
    throw notation::ContractError("no control with this id in the form");
  }
  for (int at = control; at >= 0; at = ParentOf(form, static_cast<std::size_t>(at))) {
    const ControlDesign& design = form.controls[static_cast<std::size_t>(at)];
    if (Fills(design)) return Filled(design.background);
  }
  return Filled(form.background);
}

Color TextColorOn(Color font_color, Color background) {
  if (font_color != kDefaultColor || background == kButtonFace) return font_color;
  return kBlack;
}

}  // namespace formmodel
