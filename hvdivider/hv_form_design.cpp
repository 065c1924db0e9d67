/*
 * Combines the window's screen position, client size, font, focused field, failure texts and the
 * control table from the header into one constant FormDesign, which VeraridiDesign returns by
 * reference.
 */
#include "hvdivider/hv_form_design.h"

#include "notation/engineering_units.h"

namespace hvdivider {

namespace {

using formmodel::Font;
using formmodel::kClassicFont;

constexpr formmodel::FormDesign kDesign = {
    .name = "FormVeRaridi",
    .caption = "Doruvovovavorar HV",
    .client_width = kClientWidth,
    .client_height = kClientHeight,
    .sizeable = true,
    .left = 374,
    .top = 209,
    .font = Font{.family = kClassicFont, .pixels = 11},
    .focused = "EditUmax",
    .failure = {notation::kFailureMark, notation::kFailureSpoken},
    .controls = kVeraridiControls,
};

}  // namespace

const formmodel::FormDesign& VeraridiDesign() { return kDesign; }

}  // namespace hvdivider
