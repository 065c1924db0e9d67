#pragma once

#include <array>
#include <span>
#include <string_view>

#include "formmodel/design.h"
#include "formmodel/schematic.h"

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

// The table of VeraridiDesign stands here rather than in its source file so
// that the core finds its controls in it while compiling (hvdivider::controls).
namespace design_detail {

using formmodel::Align;
using formmodel::ControlDesign;
using formmodel::Font;
using formmodel::Kind;
using formmodel::kRed;
using formmodel::kSilver;
using formmodel::kWhite;

using formmodel::kClassicFont;
using formmodel::schematic::Junction;
using formmodel::schematic::Resistor;
using formmodel::schematic::Wire;

// A field named for screen readers by the quantity it holds and its unit,
// which its captions only show: "Pmax in Milliwatt".
constexpr ControlDesign Edit(std::string_view name, std::string_view accessible_name,
                             std::string_view unit, int left, int top, int width,
                             std::string_view text, int tab_order, bool localized = false,
                             bool announced = false) {
  return {.name = name,
          .kind = Kind::kEdit,
          .left = left,
          .top = top,
          .width = width,
          .height = 21,
          .text = text,
          .localized = localized,
          .tab_order = tab_order,
          .accessible_name = accessible_name,
          .unit = unit,
          .announce_changes = announced};
}

// A fixed text beside the control it names (its caption or its unit), which
// a screen reader reads with that control ("" for none: a field's name says
// its caption and unit).
constexpr ControlDesign Caption(std::string_view name, int left, int top, std::string_view text,
                                std::string_view label_for = {}) {
  return {.name = name, .left = left, .top = top, .text = text, .label_for = label_for};
}

// The right-aligned results keep their right edge at 137, just left of the
// resistor symbols, and grow to the left. A screen reader calls them by what
// they show, their text is the value; the limits they check are read, not
// announced with every change, which stays brief.
constexpr ControlDesign RightResult(std::string_view name, std::string_view accessible_name,
                                    int left, int top) {
  return {.name = name,
          .left = left,
          .top = top,
          .width = 137 - left,
          .text = name,
          .accessible_name = accessible_name,
          .align = Align::kRight};
}

// A resistor's value in red beside its symbol; until computed it shows the
// resistor's name.
constexpr ControlDesign ResistorResult(std::string_view name, int left, int top,
                                       std::string_view text, std::string_view accessible_name) {
  return {.name = name,
          .left = left,
          .top = top,
          .text = text,
          .accessible_name = accessible_name,
          .announce_changes = true,
          .font_color = kRed};
}

// In stacking order: the schematic (wires, then the resistor symbols over
// their ends, the junction dots on top), the inputs, then the labels.
inline constexpr ControlDesign kControls[] = {
    Wire("Shape7", 56, 32, 100, 3),    // top wire from the input
    Wire("Shape5", 155, 32, 3, 25),    // down to the first chain resistor
    Wire("Shape14", 155, 120, 3, 19),  // below it
    Wire("Shape21", 155, 150, 3, 9),   // the three dashes: the rest of the chain
    Wire("Shape11", 155, 161, 3, 9),
    Wire("Shape15", 155, 173, 3, 9),
    Wire("Shape12", 155, 192, 3, 19),   // above the last chain resistor
    Wire("Shape3", 155, 272, 3, 25),    // from the chain to R1
    Wire("Shape6", 158, 280, 163, 3),   // output wire to the load
    Wire("Shape17", 283, 279, 3, 18),   // down to the load
    Wire("Shape19", 286, 280, 163, 3),  // on to the U2 terminal
    Wire("Shape4", 155, 360, 3, 25),    // R1 down to the common wire
    Wire("Shape18", 283, 360, 3, 25),   // RL down to the common wire
    Wire("Shape8", 56, 384, 393, 3),    // common wire
    Resistor("Shape13", 144, 56),       // first chain resistor
    Resistor("Shape1", 144, 208),       // last chain resistor
    Resistor("Shape2", 144, 296),       // R1
    Resistor("Shape16", 272, 296),      // RL
    Junction("Shape9", 151, 276),       // output node
    Junction("Shape20", 279, 276),      // at the load
    Junction("Shape10", 151, 380),      // below R1
    Junction("Shape22", 279, 380),      // below RL

    Edit("EditUmax", "Umax", "Volt", 208, 64, 49, "100", 1),
    Edit("EditU2", "U2", "Volt", 432, 320, 57, "2,0", 2, true),
    Edit("EditU1", "U1", "Volt", 8, 168, 73, "1000", 3),
    {.name = "SpinButtonR2",
     .kind = Kind::kSpinButton,
     .left = 352,
     .top = 312,
     .width = 20,
     .height = 41,
     .tab_order = 4,
     // It steps the load: named apart from the load's field.
     .accessible_name = "RL Schritt"},
    Edit("EditPmax", "Pmax", "Milliwatt", 208, 112, 49, "200", 5),
    // The spin button steps it: announced like a result.
    Edit("EditRlast", "RL", "Ohm", 304, 320, 49, "1K5", 6, false, true),
    {.name = "RadioGroupE",
     .kind = Kind::kRadioGroup,
     .left = 360,
     .top = 40,
     .width = 65,
     .height = 169,
     .text = "Reihe",
     .items = "E6\nE12\nE24\nE48\nE96\nE192",
     .item_index = 1,
     .tab_order = 7},
    {.name = "ListBoxR1",
     .kind = Kind::kListBox,
     .left = 432,
     .top = 56,
     .width = 65,
     .height = 153,
     .tab_order = 8,
     .accessible_name = "Werte"},

    // The design texts of the first four results give way to FormCreate's
    // computation; the other three show their names only if it fails.
    {.name = "LabelStrom",
     .left = 104,
     .top = 16,
     .text = "I=1,666666mA",
     .localized = true,
     .accessible_name = "Strom",
     .announce_changes = true,
     .font_color = kRed,
     .background = kWhite},
    RightResult("LabelR2V", "Spannung je Kettenwiderstand", 90, 64),
    RightResult("LabelR2Watt", "Leistung je Kettenwiderstand", 74, 112),
    ResistorResult("LabelR2", 176, 232, "R2", "R2 (Kette)"),
    RightResult("LabelR1Watt", "Leistung R1", 74, 312),
    ResistorResult("LabelR1", 176, 320, "R1", "R1"),
    {.name = "LabelU2ist",
     .left = 432,
     .top = 344,
     .text = "2,5",
     .localized = true,
     .accessible_name = "U2 erreicht",
     .announce_changes = true,
     .font_color = kRed,
     .background = kWhite},
    {.name = "LabelAbweichung",
     .left = 432,
     .top = 360,
     .text = "Abweichung: 0%",
     .accessible_name = "Abweichung",
     .announce_changes = true},
    // Nothing ever writes it: a fixed "2,5" below U1 would read as a result.
    {.name = "LabelU1ist",
     .left = 8,
     .top = 192,
     .text = "2,5",
     .localized = true,
     .visible = false,
     .font_color = kRed,
     .background = kWhite},
    Caption("Label4", 8, 152, "U1"),
    Caption("LabelU1V", 85, 172, "V"),
    Caption("Label7", 208, 48, "Umax"),
    Caption("Label10", 264, 68, "V"),
    Caption("Label9", 208, 96, "Pmax"),
    Caption("Label13", 264, 116, "mW"),
    Caption("Label6", 176, 304, "R1", "LabelR1"),
    Caption("Label14", 304, 304, "RL"),
    Caption("Label5", 432, 304, "U2"),
    Caption("Label1", 432, 40, "Werte", "ListBoxR1"),
    {.name = "Label19",
     .left = 2,
     .top = 8,
     .text = "V1.5",
     .font = Font{.family = kClassicFont, .pixels = 11, .italic = true},
     .font_color = kSilver},
    // 32 pixels, not the classic 35: the descenders of p and g in Liberation
    // Sans reach 0.21 of the height below the baseline, which at 35 (and
    // still at 33) falls on or below the client area's last row, cut off
    // there when the desktop scales by 1.5. At 32 they end on row 427.
    {.name = "Label2",
     .left = 104,
     .top = 392,
     .text = formmodel::kMakerWebAddress,
     .font = Font{.family = kClassicFont, .pixels = 32, .italic = true},
     .font_color = kSilver},
};

}  // namespace design_detail

// Every control of the window: VeraridiDesign().controls.
inline constexpr std::span<const formmodel::ControlDesign> kVeraridiControls =
    design_detail::kControls;

// The window's design table as a type: the ids of its controls are of this
// table alone (formmodel::AnyControl), and its model takes no other's
// (formmodel::FormModelOf).
struct VeraridiTable {
  static constexpr std::span<const formmodel::ControlDesign> kControls = kVeraridiControls;
};

// The controls HvDividerForm reads, writes and binds, by their design names.
// Ids of a model built from VeraridiDesign.
namespace controls {

using formmodel::ControlIn;
using Edit = formmodel::Edit<VeraridiTable>;
using Label = formmodel::Label<VeraridiTable>;
using ListBox = formmodel::ListBox<VeraridiTable>;
using RadioGroup = formmodel::RadioGroup<VeraridiTable>;
using SpinButton = formmodel::SpinButton<VeraridiTable>;

inline constexpr Edit kEditU1 = ControlIn(kVeraridiControls, "EditU1");
inline constexpr Edit kEditU2 = ControlIn(kVeraridiControls, "EditU2");
inline constexpr Edit kEditUmax = ControlIn(kVeraridiControls, "EditUmax");
inline constexpr Edit kEditPmax = ControlIn(kVeraridiControls, "EditPmax");
inline constexpr Edit kEditRlast = ControlIn(kVeraridiControls, "EditRlast");
// The number fields in the order they are read: U1, U2, Umax, Pmax.
inline constexpr std::array<Edit, 4> kNumberEdits = {kEditU1, kEditU2, kEditUmax, kEditPmax};
inline constexpr RadioGroup kRadioGroupE = ControlIn(kVeraridiControls, "RadioGroupE");
inline constexpr ListBox kListBoxR1 = ControlIn(kVeraridiControls, "ListBoxR1");
inline constexpr SpinButton kSpinButtonR2 = ControlIn(kVeraridiControls, "SpinButtonR2");
inline constexpr Label kLabelR1 = ControlIn(kVeraridiControls, "LabelR1");
inline constexpr Label kLabelR2 = ControlIn(kVeraridiControls, "LabelR2");
inline constexpr Label kLabelStrom = ControlIn(kVeraridiControls, "LabelStrom");
inline constexpr Label kLabelU2ist = ControlIn(kVeraridiControls, "LabelU2ist");
inline constexpr Label kLabelR2V = ControlIn(kVeraridiControls, "LabelR2V");
inline constexpr Label kLabelAbweichung = ControlIn(kVeraridiControls, "LabelAbweichung");
inline constexpr Label kLabelR1Watt = ControlIn(kVeraridiControls, "LabelR1Watt");
inline constexpr Label kLabelR2Watt = ControlIn(kVeraridiControls, "LabelR2Watt");

}  // namespace controls

}  // namespace hvdivider
