#pragma once

#include <array>
#include <span>
#include <string_view>

#include "formmodel/design.h"
#include "formmodel/schematic.h"
#include "notation/engineering_units.h"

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

struct DoruvovovavorarTable;

// One row of the mode layout: a control and whether it shows in modes 1 to 5.
struct ModeLayoutRow {
  formmodel::AnyControl<DoruvovovavorarTable> control;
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

// The table of DoruvovovavorarDesign stands here rather than in its source
// file so that the cores find their controls in it while compiling
// (divider::controls).
namespace design_detail {

using formmodel::Align;
using formmodel::ControlDesign;
using formmodel::Font;
using formmodel::Kind;

using formmodel::kClassicFont;
using formmodel::schematic::Junction;
using formmodel::schematic::Resistor;
using formmodel::schematic::Wire;

inline constexpr std::string_view kNoResult = notation::kFailureMark;

// A label that sizes itself to its text; `localized` for numbers.
constexpr ControlDesign Text(std::string_view parent, std::string_view name, int left, int top,
                             std::string_view text, bool localized = false) {
  return {.name = name,
          .parent = parent,
          .left = left,
          .top = top,
          .text = text,
          .localized = localized};
}

// A fixed text beside the control it names (its caption), which a screen
// reader reads with that control.
constexpr ControlDesign Caption(std::string_view parent, std::string_view name, int left, int top,
                                std::string_view text, std::string_view label_for) {
  ControlDesign label = Text(parent, name, left, top, text);
  label.label_for = label_for;
  return label;
}

// Red text on white: a computed result, which a screen reader calls by what
// it shows; its text is the value.
constexpr ControlDesign Result(std::string_view parent, std::string_view name, int left, int top,
                               std::string_view accessible_name) {
  ControlDesign label = Text(parent, name, left, top, "2,5", true);
  label.accessible_name = accessible_name;
  label.font_color = formmodel::kRed;
  label.background = formmodel::kWhite;
  // The tolerance range is there to be read, not announced on every change.
  label.announce_changes = parent.empty();
  return label;
}

// A one-line input, named for screen readers by the quantity it holds and
// its unit, which its captions only show: "U1 in Volt".
constexpr ControlDesign Input(std::string_view parent, std::string_view name, int left, int top,
                              int width, std::string_view text, int tab_order,
                              std::string_view accessible_name, std::string_view unit) {
  return {.name = name,
          .kind = Kind::kEdit,
          .parent = parent,
          .left = left,
          .top = top,
          .width = width,
          .height = 21,
          .text = text,
          .localized = text.find(',') != std::string_view::npos,
          .tab_order = tab_order,
          .accessible_name = accessible_name,
          .unit = unit,
          // The program sets it on a spin step, a mode change, a current step.
          .announce_changes = true};
}

// Two stacked arrows, 20 x 41.
constexpr ControlDesign Spin(std::string_view name, int left, int top, int tab_order,
                             std::string_view accessible_name) {
  return {.name = name,
          .kind = Kind::kSpinButton,
          .left = left,
          .top = top,
          .width = 20,
          .height = 41,
          .tab_order = tab_order,
          .accessible_name = accessible_name};
}

// A mode of GroupBox1: the radio button with what is given, which a screen
// reader calls by what is given and what is sought.
constexpr ControlDesign Mode(std::string_view name, int top, int width, std::string_view given,
                             std::string_view accessible_name, int tab_order,
                             bool checked = false) {
  return {.name = name,
          .kind = Kind::kRadioButton,
          .parent = "GroupBox1",
          .left = 16,
          .top = top,
          .width = width,
          .height = 17,
          .text = given,
          .checked = checked,
          .tab_order = tab_order,
          .accessible_name = accessible_name};
}

// The power figures grow to the left, away from the resistors: their right
// edges stay at 133. Read, not announced: an announcement stays brief.
constexpr ControlDesign Power(std::string_view name, int top, std::string_view accessible_name) {
  return {.name = name,
          .left = 116,
          .top = top,
          .width = 17,
          .height = 13,
          .text = "1W",
          .accessible_name = accessible_name,
          .align = Align::kRight};
}

inline constexpr std::string_view kWindow = "";
inline constexpr std::string_view kModes = "GroupBox1";
inline constexpr std::string_view kCurrentRange = "PanelCurrentRange";
inline constexpr std::string_view kTolerance = "GroupBoxToleranz";

// The Tab chain: the four quantities, the series, the list, the modes (the
// second one first), the current range (Imin first), the spin buttons, and
// the tolerance.
inline constexpr ControlDesign kControls[] = {
    // The circuit: resistors and bars, then the node dots above the bars.
    Resistor("Shape1", 136, 128),      // R2
    Resistor("Shape2", 136, 216),      // R1
    Wire("Shape3", 147, 192, 3, 25),   // R2 to R1
    Wire("Shape4", 147, 280, 3, 25),   // R1 to ground
    Wire("Shape5", 147, 104, 3, 25),   // input to R2
    Wire("Shape6", 150, 200, 163, 3),  // output wire
    Wire("Shape7", 48, 104, 100, 3),   // input wire
    Wire("Shape8", 48, 304, 265, 3),   // ground wire
    Junction("Shape9", 143, 196),      // output node
    Junction("Shape10", 143, 300),     // ground node

    // Labels on the window, below every input.
    {.name = "LabelStrom",
     .left = 96,
     .top = 88,
     .text = "I=1,666666mA",
     .localized = true,
     .accessible_name = "Strom",
     .announce_changes = true,
     .font_color = formmodel::kRed,
     .background = formmodel::kWhite},
    Result(kWindow, "LabelU2ist", 272, 264, "U2 erreicht"),
    // The fields' captions and units: the fields' names say them.
    Text(kWindow, "Label4", 40, 168, "U1"),
    Text(kWindow, "Label5", 272, 224, "U2"),
    Text(kWindow, "Label6", 168, 224, "R1"),
    Text(kWindow, "Label7", 168, 136, "R2"),
    // The sought resistors, over their edits: red on the window's colour.
    // Like the deviation, they show the failure mark until a mode writes
    // them, so that no placeholder is ever read as a result.
    {.name = "LabelR2",
     .left = 168,
     .top = 152,
     .text = kNoResult,
     .visible = false,
     .accessible_name = "R2 gewählt",
     .announce_changes = true,
     .font_color = formmodel::kRed},
    {.name = "LabelR1",
     .left = 168,
     .top = 240,
     .text = kNoResult,
     .visible = false,
     .accessible_name = "R1 gewählt",
     .announce_changes = true,
     .font_color = formmodel::kRed},
    Text(kWindow, "LabelU1V", 85, 188, "V"),
    {.name = "LabelU2V", .left = 333, .top = 244, .text = "V", .visible = false},
    {.name = "LabelAbweichung",
     .left = 272,
     .top = 280,
     .text = kNoResult,
     .accessible_name = "Abweichung",
     .announce_changes = true},
    Result(kWindow, "LabelU1ist", 40, 184, "U1 nötig"),
    Power("LabelR2Watt", 136, "Leistung R2"),
    Power("LabelR1Watt", 224, "Leistung R1"),
    Caption(kWindow, "Label13", 664, 24, "Werte", "ListBoxR1"),
    {.name = "Label18",
     .left = 48,
     .top = 328,
     .text = formmodel::kMakerWebAddress,
     .font = Font{.family = kClassicFont, .pixels = 29, .italic = true},
     .font_color = formmodel::kSilver},
    {.name = "Label19",
     .left = 2,
     .top = 8,
     .text = "V1.4",
     .font = Font{.family = kClassicFont, .pixels = 11, .italic = true},
     .font_color = formmodel::kSilver},

    // Inputs and groups, above all labels and shapes.
    Input(kWindow, "EditR2", 168, 152, 49, "1K5", 1, "R2", "Ohm"),
    Input(kWindow, "EditR1", 168, 240, 49, "1K5", 2, "R1", "Ohm"),
    Input(kWindow, "EditU2", 272, 240, 57, "2,0", 3, "U2", "Volt"),
    Input(kWindow, "EditU1", 40, 184, 41, "5,0", 4, "U1", "Volt"),
    {.name = "RadioGroupE",
     .kind = Kind::kRadioGroup,
     .left = 592,
     .top = 24,
     .width = 65,
     .height = 169,
     .text = "Reihe",
     .items = "E6\nE12\nE24\nE48\nE96\nE192",
     .item_index = 1,
     .tab_order = 5},
    // Filled by FormCreate with the standard values.
    {.name = "ListBoxR1",
     .kind = Kind::kListBox,
     .left = 664,
     .top = 40,
     .width = 65,
     .height = 153,
     .tab_order = 6,
     .accessible_name = "Werte"},

    {.name = "GroupBox1",
     .kind = Kind::kGroupBox,
     .left = 360,
     .top = 24,
     .width = 193,
     .height = 169,
     .text = "Parameter"},
    Text(kModes, "Label14", 33, 24, "Gegeben"),
    Text(kModes, "Label15", 128, 24, "Gesucht"),
    // What each mode seeks, on the row of its button: a 13 pixel label
    // centred on a 17 pixel button. The button's name says it.
    Text(kModes, "Label16", 128, 50, "U2"),
    Text(kModes, "Label17", 128, 74, "R1, R2"),
    Text(kModes, "Label9", 128, 98, "R2"),
    Text(kModes, "Label10", 128, 122, "R1"),
    Text(kModes, "Label20", 128, 146, "U1"),
    Mode("RadioButton1", 48, 113, "U1, R1, R2", "Gegeben U1, R1, R2, gesucht U2", 8, true),
    Mode("RadioButton2", 72, 113, "U1, U2", "Gegeben U1, U2, gesucht R1, R2", 7),
    Mode("RadioButton3", 96, 89, "U1, U2, R1", "Gegeben U1, U2, R1, gesucht R2", 9),
    Mode("RadioButton4", 120, 89, "U1, U2, R2", "Gegeben U1, U2, R2, gesucht R1", 10),
    Mode("RadioButton5", 144, 89, "U2, R1, R2", "Gegeben U2, R1, R2, gesucht U1", 11),

    {.name = "PanelCurrentRange",
     .kind = Kind::kPanel,
     .left = 80,
     .top = 16,
     .width = 129,
     .height = 65,
     .visible = false,
     .accessible_name = "Strombereich"},
    Text(kCurrentRange, "Label11", 16, 12, "Imax"),
    Text(kCurrentRange, "Label2", 96, 10, "mA"),
    Text(kCurrentRange, "Label12", 16, 36, "Imin"),
    Text(kCurrentRange, "Label3", 96, 34, "mA"),
    Input(kCurrentRange, "EditStromMax", 48, 8, 41, "5", 13, "Imax", "Milliampere"),
    Input(kCurrentRange, "EditStromMin", 48, 32, 41, "0,1", 12, "Imin", "Milliampere"),

    // Above the current range, whose blank corner SpinButtonStrom shares.
    // Named for what they step, apart from the fields and the current label.
    Spin("SpinButtonR1", 216, 232, 14, "R1 Schritt"),
    Spin("SpinButtonR2", 216, 144, 15, "R2 Schritt"),
    Spin("SpinButtonStrom", 72, 74, 16, "Strom Schritt"),

    {.name = "GroupBoxToleranz",
     .kind = Kind::kGroupBox,
     .left = 416,
     .top = 240,
     .width = 321,
     .height = 113,
     .text = "Toleranz"},
    Text(kTolerance, "Label22", 12, 30, "Widerstände"),
    Text(kTolerance, "Label21", 113, 32, "%"),
    // Which voltage the range is of: read before it.
    Text(kTolerance, "LabelUtoleranz", 11, 60, "U2"),
    Caption(kTolerance, "Label24", 11, 76, "Delta", "LabelU2Delta"),
    // The dots go below the ends and the difference, which may reach into
    // them. The lefts of these five are where the tolerance layout starts.
    {.name = "Label3Punkte",
     .parent = kTolerance,
     .left = 66,
     .top = 52,
     .text = ". . .",
     .font = Font{.family = kClassicFont, .pixels = 16, .bold = true}},
    // The range of U2, or of U1 in mode 5 (LabelUtoleranz says which).
    Result(kTolerance, "LabelU2min", 48, 60, "Minimum"),
    Result(kTolerance, "LabelU2max", 80, 60, "Maximum"),
    Result(kTolerance, "LabelU2Delta", 64, 76, "Delta"),
    // Read after the difference it is the share of: below it, it would be
    // read on the line of the maker's address.
    {.name = "LabelDeltaProzent",
     .parent = kTolerance,
     .left = 65,
     .top = 90,
     .text = "%",
     .read_with = "LabelU2Delta",
     .hint = kDeltaProzentHint},
    Input(kTolerance, "EditToleranz", 78, 28, 33, "1", 17, "Toleranz", "Prozent"),
};

}  // namespace design_detail

// Every control of the window: DoruvovovavorarDesign().controls.
inline constexpr std::span<const formmodel::ControlDesign> kDoruvovovavorarControls =
    design_detail::kControls;

// The window's design table as a type: the ids of its controls are of this
// table alone (formmodel::AnyControl), and its model takes no other's
// (formmodel::FormModelOf).
struct DoruvovovavorarTable {
  static constexpr std::span<const formmodel::ControlDesign> kControls = kDoruvovovavorarControls;
};

// The controls the cores (DividerForm, DividerSolver, ToleranceAnalysis) read,
// write and bind, by their design names. Ids of a model built from
// DoruvovovavorarDesign.
namespace controls {

using formmodel::ControlIn;
using Edit = formmodel::Edit<DoruvovovavorarTable>;
using Label = formmodel::Label<DoruvovovavorarTable>;
using ListBox = formmodel::ListBox<DoruvovovavorarTable>;
using Panel = formmodel::Panel<DoruvovovavorarTable>;
using RadioButton = formmodel::RadioButton<DoruvovovavorarTable>;
using RadioGroup = formmodel::RadioGroup<DoruvovovavorarTable>;
using SpinButton = formmodel::SpinButton<DoruvovovavorarTable>;

inline constexpr Edit kEditU1 = ControlIn(kDoruvovovavorarControls, "EditU1");
inline constexpr Edit kEditU2 = ControlIn(kDoruvovovavorarControls, "EditU2");
inline constexpr Edit kEditR1 = ControlIn(kDoruvovovavorarControls, "EditR1");
inline constexpr Edit kEditR2 = ControlIn(kDoruvovovavorarControls, "EditR2");
inline constexpr Edit kEditStromMax = ControlIn(kDoruvovovavorarControls, "EditStromMax");
inline constexpr Edit kEditStromMin = ControlIn(kDoruvovovavorarControls, "EditStromMin");
inline constexpr Edit kEditToleranz = ControlIn(kDoruvovovavorarControls, "EditToleranz");
inline constexpr RadioGroup kRadioGroupE = ControlIn(kDoruvovovavorarControls, "RadioGroupE");
inline constexpr ListBox kListBoxR1 = ControlIn(kDoruvovovavorarControls, "ListBoxR1");
// RadioButton1 to RadioButton5: the modes 1 to 5.
inline constexpr std::array<RadioButton, 5> kRadioButtons = {
    ControlIn(kDoruvovovavorarControls, "RadioButton1"),
    ControlIn(kDoruvovovavorarControls, "RadioButton2"),
    ControlIn(kDoruvovovavorarControls, "RadioButton3"),
    ControlIn(kDoruvovovavorarControls, "RadioButton4"),
    ControlIn(kDoruvovovavorarControls, "RadioButton5")};
inline constexpr SpinButton kSpinButtonR1 = ControlIn(kDoruvovovavorarControls, "SpinButtonR1");
inline constexpr SpinButton kSpinButtonR2 = ControlIn(kDoruvovovavorarControls, "SpinButtonR2");
inline constexpr SpinButton kSpinButtonStrom =
    ControlIn(kDoruvovovavorarControls, "SpinButtonStrom");

inline constexpr Label kLabelStrom = ControlIn(kDoruvovovavorarControls, "LabelStrom");
inline constexpr Label kLabelU2ist = ControlIn(kDoruvovovavorarControls, "LabelU2ist");
inline constexpr Label kLabelU1ist = ControlIn(kDoruvovovavorarControls, "LabelU1ist");
inline constexpr Label kLabelR1 = ControlIn(kDoruvovovavorarControls, "LabelR1");
inline constexpr Label kLabelR2 = ControlIn(kDoruvovovavorarControls, "LabelR2");
inline constexpr Label kLabelAbweichung = ControlIn(kDoruvovovavorarControls, "LabelAbweichung");
inline constexpr Label kLabelR1Watt = ControlIn(kDoruvovovavorarControls, "LabelR1Watt");
inline constexpr Label kLabelR2Watt = ControlIn(kDoruvovovavorarControls, "LabelR2Watt");

// Shown and hidden only by the mode layout.
inline constexpr Panel kPanelCurrentRange =
    ControlIn(kDoruvovovavorarControls, "PanelCurrentRange");
inline constexpr Label kLabelU1V = ControlIn(kDoruvovovavorarControls, "LabelU1V");
inline constexpr Label kLabelU2V = ControlIn(kDoruvovovavorarControls, "LabelU2V");

// The tolerance group.
inline constexpr Label kLabelUtoleranz = ControlIn(kDoruvovovavorarControls, "LabelUtoleranz");
inline constexpr Label kLabelU2min = ControlIn(kDoruvovovavorarControls, "LabelU2min");
inline constexpr Label kLabelU2max = ControlIn(kDoruvovovavorarControls, "LabelU2max");
inline constexpr Label kLabelU2Delta = ControlIn(kDoruvovovavorarControls, "LabelU2Delta");
inline constexpr Label kLabelDeltaProzent =
    ControlIn(kDoruvovovavorarControls, "LabelDeltaProzent");
inline constexpr Label kLabel3Punkte = ControlIn(kDoruvovovavorarControls, "Label3Punkte");

}  // namespace controls

}  // namespace divider
