/*
 * Holds the window's fixed design as constant tables and hands them out: the form description, the
 * visibility of each listed control in each of the five modes, and the top of LabelU2ist per mode.
 * DividerSolver::ApplyModeLayout reads the rows and the top before every recalculation. Nothing
 * here changes at run time.
 */
#include "divider/divider_form_design.h"

#include <string>

#include "notation/errors.h"

namespace divider {

namespace {

using formmodel::Font;
using formmodel::kClassicFont;

constexpr formmodel::FormDesign kDesign = {
    .name = "FormDoruvovovavorar",
    .caption = "Doruvovovavorar",
    .client_width = kClientWidth,
    .client_height = kClientHeight,
    .centred = true,
    .font = Font{.family = kClassicFont, .pixels = 11},
    .failure = {notation::kFailureMark, notation::kFailureSpoken},
    .controls = kDoruvovovavorarControls,
};

// o and X keep the grid below readable, one column per mode; X means shown and o hidden.
constexpr bool o = false;
constexpr bool X = true;

// Modes:                                  1  2  3  4  5
constexpr ModeLayoutRow kModeLayout[] = {
    {controls::kPanelCurrentRange, /*  */ {o, X, o, o, o}},
    {controls::kEditU1, /*             */ {X, X, X, X, o}},
    {controls::kEditU2, /*             */ {o, X, X, X, X}},
    {controls::kEditR1, /*             */ {X, o, X, o, X}},
    {controls::kEditR2, /*             */ {X, o, o, X, X}},
    {controls::kLabelU1ist, /*         */ {o, o, o, o, X}},
    {controls::kLabelU2ist, /*         */ {X, X, X, X, o}},
    {controls::kLabelR1, /*            */ {o, X, o, X, o}},
    {controls::kLabelR2, /*            */ {o, X, X, o, o}},
    {controls::kSpinButtonStrom, /*    */ {o, X, o, o, o}},
    {controls::kSpinButtonR1, /*       */ {X, o, X, o, X}},
    {controls::kSpinButtonR2, /*       */ {X, o, o, X, X}},
    {controls::kLabelU1V, /*           */ {X, X, X, X, o}},
    {controls::kLabelU2V, /*           */ {o, X, X, X, X}},
    {controls::kLabelAbweichung, /*    */ {o, X, X, X, o}},
};

// Indexed by mode minus one, so it needs five entries in step with the five columns of
// kModeLayout.
constexpr int kLabelU2istTops[] = {240, 264, 264, 264, 240};

}  // namespace

const formmodel::FormDesign& DoruvovovavorarDesign() { return kDesign; }

std::span<const ModeLayoutRow> ModeLayoutTable() { return kModeLayout; }

int LabelU2istTop(int mode) {
  // Checked before indexing: mode 0 or 6 would read outside the five entries. LabelU2istTop(5)
  // reads index 4, which is 240.
  if (mode < 1 || mode > 5) {
    throw notation::ContractError("no mode " + std::to_string(mode) + " (1 to 5)");
  }
  return kLabelU2istTops[mode - 1];
}

}  // namespace divider
