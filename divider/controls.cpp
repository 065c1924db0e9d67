/*
 * Keeps each control's design-time state in one constexpr table indexed by the Control enum, plus
 * the mode layout grid and LabelU2ist's top per mode. Every public function here is a lookup into
 * one of these tables. DesignText also rewrites the comma, and LabelU2istTop checks the mode
 * before indexing.
 */
#include "divider/controls.h"

#include "notation/errors.h"

namespace divider {

namespace {

struct DesignEntry {
  std::string_view name;
  std::string_view text;  // numbers written with a comma
  bool visible;
  int left;  // only where the tolerance layout moves the label
};

// Indexed by Control.
constexpr std::array<DesignEntry, kControlCount> kDesign = {{
    {"EditU1", "5,0", true, 0},
    {"EditU2", "2,0", true, 0},
    {"EditR1", "1K5", true, 0},
    {"EditR2", "1K5", true, 0},
    {"EditStromMax", "5", true, 0},
    {"EditStromMin", "0,1", true, 0},
    {"EditToleranz", "1", true, 0},
    {"LabelStrom", "I=1,666666mA", true, 0},
    {"LabelU2ist", "2,5", true, 0},
    {"LabelU1ist", "2,5", true, 0},
    {"LabelR1", "LabelR2", false, 0},
    {"LabelR2", "LabelR2", false, 0},
    {"LabelAbweichung", "Abweichung: 0%", true, 0},
    {"LabelR1Watt", "1W", true, 0},
    {"LabelR2Watt", "1W", true, 0},
    {"LabelUtoleranz", "U2", true, 0},
    {"LabelU2min", "2,5", true, 48},
    {"LabelU2max", "2,5", true, 80},
    {"LabelU2Delta", "2,5", true, 64},
    {"LabelDeltaProzent", "%", true, 65},
    {"Label3Punkte", ". . .", true, 66},
    {"PanelCurrentRange", "", false, 0},
    {"SpinButtonStrom", "", true, 0},
    {"SpinButtonR1", "", true, 0},
    {"SpinButtonR2", "", true, 0},
    {"LabelU1V", "V", true, 0},
    {"LabelU2V", "V", false, 0},
}};

// Casts the enum to an index, so kDesign's rows must follow the enum's order. A row too many would
// not compile, while too few would leave empty entries at the end.
const DesignEntry& Design(Control control) { return kDesign[static_cast<std::size_t>(control)]; }

// Single-letter names let the mode layout read as a grid of o and X.
constexpr bool o = false;
constexpr bool X = true;

// Modes:                                 1  2  3  4  5
constexpr ModeLayoutRow kModeLayout[] = {
    {Control::PanelCurrentRange, /*    */ {o, X, o, o, o}},
    {Control::EditU1, /*               */ {X, X, X, X, o}},
    {Control::EditU2, /*               */ {o, X, X, X, X}},
    {Control::EditR1, /*               */ {X, o, X, o, X}},
    {Control::EditR2, /*               */ {X, o, o, X, X}},
    {Control::LabelU1ist, /*           */ {o, o, o, o, X}},
    {Control::LabelU2ist, /*           */ {X, X, X, X, o}},
    {Control::LabelR1, /*              */ {o, X, o, X, o}},
    {Control::LabelR2, /*              */ {o, X, X, o, o}},
    {Control::SpinButtonStrom, /*      */ {o, X, o, o, o}},
    {Control::SpinButtonR1, /*         */ {X, o, X, o, X}},
    {Control::SpinButtonR2, /*         */ {X, o, o, X, X}},
    {Control::LabelU1V, /*             */ {X, X, X, X, o}},
    {Control::LabelU2V, /*             */ {o, X, X, X, X}},
    {Control::LabelAbweichung, /*      */ {o, X, X, X, o}},
};

// Indexed by mode - 1, and read only by LabelU2istTop after its range check.
constexpr int kLabelU2istTops[] = {240, 264, 264, 264, 240};

}  // namespace

std::string_view ControlName(Control control) { return Design(control).name; }

// Copies the design text, replacing each comma with the separator's text, so "0,1" with '.'
// becomes "0.1". "1K5" and the empty texts come back unchanged.
std::string DesignText(Control control, notation::DecimalSeparator separator) {
  std::string text;
  for (const char c : Design(control).text) {
    if (c == ',') {
      text += separator.Text();
    } else {
      text += c;
    }
  }
  return text;
}

bool DesignVisible(Control control) { return Design(control).visible; }

int DesignLeft(Control control) { return Design(control).left; }

// Lists only controls the layout toggles; each row is read by mode - 1. For example, mode 5 hides
// EditU1 and shows LabelU1ist in its place.
std::span<const ModeLayoutRow> ModeLayoutTable() { return kModeLayout; }

int LabelU2istTop(int mode) {
  // Modes outside 1 to 5 throw before indexing, so kLabelU2istTops is never read out of range.
  if (mode < 1 || mode > 5) throw notation::RangeCheckError();
  return kLabelU2istTops[mode - 1];
}

}  // namespace divider
