#include "divider/divider_form_design.h"

#include <string>

#include "formmodel/schematic.h"
#include "notation/engineering_units.h"
#include "notation/errors.h"

namespace divider {

namespace {

using formmodel::Align;
using formmodel::ControlDesign;
using formmodel::Font;
using formmodel::Kind;

using formmodel::kClassicFont;
using formmodel::schematic::Junction;
using formmodel::schematic::Resistor;
using formmodel::schematic::Wire;

constexpr std::string_view kNoResult = notation::kFailureMark;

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

// A fixed text beside the control it names (its caption or its unit), which
// a screen reader reads with that control.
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

// A one-line input, named for screen readers by the quantity it holds.
constexpr ControlDesign Input(std::string_view parent, std::string_view name, int left, int top,
                              int width, std::string_view text, int tab_order,
                              std::string_view accessible_name) {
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

// A mode of GroupBox1: the radio button with what is given.
constexpr ControlDesign Mode(std::string_view name, int top, int width, std::string_view given,
                             int tab_order, bool checked = false) {
  return {.name = name,
          .kind = Kind::kRadioButton,
          .parent = "GroupBox1",
          .left = 16,
          .top = top,
          .width = width,
          .height = 17,
          .text = given,
          .checked = checked,
          .tab_order = tab_order};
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

constexpr std::string_view kWindow = "";
constexpr std::string_view kModes = "GroupBox1";
constexpr std::string_view kCurrentRange = "PanelCurrentRange";
constexpr std::string_view kTolerance = "GroupBoxToleranz";

// The Tab chain: the four quantities, the series, the list, the modes (the
// second one first), the current range (Imin first), the spin buttons, and
// the tolerance.
constexpr ControlDesign kControls[] = {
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
    Caption(kWindow, "Label4", 40, 168, "U1", "EditU1"),
    Caption(kWindow, "Label5", 272, 224, "U2", "EditU2"),
    Caption(kWindow, "Label6", 168, 224, "R1", "EditR1"),
    Caption(kWindow, "Label7", 168, 136, "R2", "EditR2"),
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
    Caption(kWindow, "LabelU1V", 85, 188, "V", "EditU1"),
    {.name = "LabelU2V",
     .left = 333,
     .top = 244,
     .text = "V",
     .visible = false,
     .label_for = "EditU2"},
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
    Input(kWindow, "EditR2", 168, 152, 49, "1K5", 1, "R2"),
    Input(kWindow, "EditR1", 168, 240, 49, "1K5", 2, "R1"),
    Input(kWindow, "EditU2", 272, 240, 57, "2,0", 3, "U2"),
    Input(kWindow, "EditU1", 40, 184, 41, "5,0", 4, "U1"),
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
    // centred on a 17 pixel button.
    Caption(kModes, "Label16", 128, 50, "U2", "RadioButton1"),
    Caption(kModes, "Label17", 128, 74, "R1, R2", "RadioButton2"),
    Caption(kModes, "Label9", 128, 98, "R2", "RadioButton3"),
    Caption(kModes, "Label10", 128, 122, "R1", "RadioButton4"),
    Caption(kModes, "Label20", 128, 146, "U1", "RadioButton5"),
    Mode("RadioButton1", 48, 113, "U1, R1, R2", 8, true),
    Mode("RadioButton2", 72, 113, "U1, U2", 7),
    Mode("RadioButton3", 96, 89, "U1, U2, R1", 9),
    Mode("RadioButton4", 120, 89, "U1, U2, R2", 10),
    Mode("RadioButton5", 144, 89, "U2, R1, R2", 11),

    {.name = "PanelCurrentRange",
     .kind = Kind::kPanel,
     .left = 80,
     .top = 16,
     .width = 129,
     .height = 65,
     .visible = false,
     .accessible_name = "Strombereich"},
    Caption(kCurrentRange, "Label11", 16, 12, "Imax", "EditStromMax"),
    Caption(kCurrentRange, "Label2", 96, 10, "mA", "EditStromMax"),
    Caption(kCurrentRange, "Label12", 16, 36, "Imin", "EditStromMin"),
    Caption(kCurrentRange, "Label3", 96, 34, "mA", "EditStromMin"),
    Input(kCurrentRange, "EditStromMax", 48, 8, 41, "5", 13, "Imax"),
    Input(kCurrentRange, "EditStromMin", 48, 32, 41, "0,1", 12, "Imin"),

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
    Caption(kTolerance, "Label22", 12, 30, "Widerstände", "EditToleranz"),
    Caption(kTolerance, "Label21", 113, 32, "%", "EditToleranz"),
    Caption(kTolerance, "LabelUtoleranz", 11, 60, "U2", "LabelU2min"),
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
    {.name = "LabelDeltaProzent",
     .parent = kTolerance,
     .left = 65,
     .top = 90,
     .text = "%",
     .accessible_name = "Delta in Prozent",
     .hint = kDeltaProzentHint},
    Input(kTolerance, "EditToleranz", 78, 28, 33, "1", 17, "Toleranz"),
};

constexpr formmodel::FormDesign kDesign = {
    .name = "FormDoruvovovavorar",
    .caption = "Doruvovovavorar",
    .client_width = kClientWidth,
    .client_height = kClientHeight,
    .centred = true,
    .font = Font{.family = kClassicFont, .pixels = 11},
    .controls = kControls,
};

constexpr bool o = false;
constexpr bool X = true;

// Modes:                                  1  2  3  4  5
constexpr ModeLayoutRow kModeLayout[] = {
    {"PanelCurrentRange", /*            */ {o, X, o, o, o}},
    {"EditU1", /*                       */ {X, X, X, X, o}},
    {"EditU2", /*                       */ {o, X, X, X, X}},
    {"EditR1", /*                       */ {X, o, X, o, X}},
    {"EditR2", /*                       */ {X, o, o, X, X}},
    {"LabelU1ist", /*                   */ {o, o, o, o, X}},
    {"LabelU2ist", /*                   */ {X, X, X, X, o}},
    {"LabelR1", /*                      */ {o, X, o, X, o}},
    {"LabelR2", /*                      */ {o, X, X, o, o}},
    {"SpinButtonStrom", /*              */ {o, X, o, o, o}},
    {"SpinButtonR1", /*                 */ {X, o, X, o, X}},
    {"SpinButtonR2", /*                 */ {X, o, o, X, X}},
    {"LabelU1V", /*                     */ {X, X, X, X, o}},
    {"LabelU2V", /*                     */ {o, X, X, X, X}},
    {"LabelAbweichung", /*              */ {o, X, X, X, o}},
};

constexpr int kLabelU2istTops[] = {240, 264, 264, 264, 240};

}  // namespace

const formmodel::FormDesign& DoruvovovavorarDesign() { return kDesign; }

std::span<const ModeLayoutRow> ModeLayoutTable() { return kModeLayout; }

int LabelU2istTop(int mode) {
  if (mode < 1 || mode > 5) {
    throw notation::ContractError("no mode " + std::to_string(mode) + " (1 to 5)");
  }
  return kLabelU2istTops[mode - 1];
}

}  // namespace divider
