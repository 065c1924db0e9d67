#pragma once

#include <span>
#include <string_view>

#include "formmodel/design.h"

namespace calculator {

// The application title of the calculator: the task bar and the error boxes.
inline constexpr std::string_view kApplicationTitle = "Wemblor";

// LabelHilfe in the corner: how to show the help (the design's text) and,
// while it shows, how to hide it again.
inline constexpr std::string_view kHelpHiddenText = "? für Hilfe";
inline constexpr std::string_view kHelpShownText = "? blendet Hilfe aus";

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

// The table of WemblorDesign stands here rather than in its source file so
// that the core finds its controls in it while compiling (calculator::controls).
namespace design_detail {

using formmodel::Align;
using formmodel::ControlDesign;
using formmodel::Font;
using formmodel::Kind;

using formmodel::kClassicFont;
inline constexpr formmodel::Color kTapeGrey = 0xF0F0F0;
// The engineering line starts right of the memory panel (16 + 273), which
// reaches up to its band.
inline constexpr int kEngineeringLineLeft = 296;

// A caption of the window font in blue on white, shown with the help, that
// names the line beside it (`label_for`).
constexpr ControlDesign HelpCaption(std::string_view name, int left, int top, int width,
                                    std::string_view text, std::string_view label_for) {
  return {.name = name,
          .left = left,
          .top = top,
          .width = width,
          .height = 13,
          .text = text,
          .visible = false,
          .label_for = label_for,
          .font_color = formmodel::kBlue,
          .background = formmodel::kWhite};
}

// In stacking order: each control lies over the ones before it.
inline constexpr ControlDesign kControls[] = {
    // The two text lines keep their size and are right-aligned: a long text
    // shows its end, cut off at the left. FormCreate writes their texts.
    {.name = "LabelInput",
     .left = 136,
     .top = 40,
     .width = 318,
     .height = 20,
     .text = "LabelInput",
     // CalculatorForm announces its changes itself, at the pace of the keys.
     .accessible_name = "Aktueller Wert",
     .accessible_description = "die Zahl, die gerade eingegeben wird, oder das Ergebnis",
     .hint = "Mit der Maus kann man hier nix machen!",
     .font = Font{.family = kClassicFont, .pixels = 16},
     .background = formmodel::kYellow,
     .align = Align::kRight,
     .auto_size = false},
    {.name = "LabelAlles",
     .left = 8,
     .top = 16,
     .width = 449,
     .height = 13,
     .text = "LabelAlles",
     .accessible_name = "Gesamteingabe",
     .font = Font{.family = "Courier New", .pixels = 11},
     .background = kTapeGrey,
     .align = Align::kRight,
     .auto_size = false},
    // The value of LabelInput in engineering notation (250n under 2,5e-7):
    // right-aligned under it, right of the memory panel, in the band that the
    // window shows of its top even without the panel. CalculatorForm writes
    // it with the display.
    {.name = "LabelTechnisch",
     .left = kEngineeringLineLeft,
     .top = 60,
     .width = 136 + 318 - kEngineeringLineLeft,  // to LabelInput's right edge
     .height = 13,
     .text = "LabelTechnisch",
     .accessible_name = "Technisch",
     .accessible_description = "der aktuelle Wert mit Vorsatz (p, n, u, m, k, M, G, T); "
                               "Strg+Umschalt+C kopiert ihn",
     // Black on the window's white, whatever the desktop's text colour.
     .font_color = formmodel::kBlack,
     .align = Align::kRight,
     .auto_size = false},
    {.name = "ImageLegende",
     .kind = Kind::kImage,
     .left = 8,
     .top = 92,
     .width = kHelpLegendWidth,
     .height = kHelpLegendHeight,
     .visible = false,
     // The window describes it with the keys it lists (KeyLegendDescription).
     .accessible_name = "Tastenübersicht"},
    {.name = "LabelHilfe", .left = 8, .top = 3, .height = 13, .text = kHelpHiddenText},
    // LabelE1 lies over the left part of the tape.
    HelpCaption("LabelE1", 56, 16, 74, "Gesamteingabe", "LabelAlles"),
    HelpCaption("LabelE2", 56, 43, 67, "Aktueller Wert", "LabelInput"),
    HelpCaption("LabelVersion", 400, 0, 53, "Version 1.5", {}),
    {.name = "PanelMemory",
     .kind = Kind::kPanel,
     .left = 16,
     .top = 72,
     .width = 273,
     .height = 161,
     .visible = false,
     .background = formmodel::kButtonFace},
    {.name = "Label2",
     .parent = "PanelMemory",
     .left = 8,
     .top = 8,
     .width = 42,
     .height = 13,
     .text = "Speicher",
     .label_for = "ListBoxMemory"},
    // Rows of 13 pixels: all nine slot lines fit. FormCreate empties it.
    {.name = "ListBoxMemory",
     .kind = Kind::kListBox,
     .parent = "PanelMemory",
     .left = 8,
     .top = 24,
     .width = 257,
     .height = 129,
     .items = "1\n2\n3\n4\n5\n6\n7\n8\n9",
     .tab_order = 1,
     .accessible_name = "Speicher",
     .border = false,
     .sorted = true},
};

}  // namespace design_detail

// Every control of the window: WemblorDesign().controls.
inline constexpr std::span<const formmodel::ControlDesign> kWemblorControls =
    design_detail::kControls;

// The window's design table as a type: the ids of its controls are of this
// table alone (formmodel::AnyControl), and its model takes no other's
// (formmodel::FormModelOf).
struct WemblorTable {
  static constexpr std::span<const formmodel::ControlDesign> kControls = kWemblorControls;
};

// The controls CalculatorForm writes, by their design names. Ids of a model
// built from WemblorDesign.
namespace controls {

using formmodel::ControlIn;
using Image = formmodel::Image<WemblorTable>;
using Label = formmodel::Label<WemblorTable>;
using ListBox = formmodel::ListBox<WemblorTable>;
using Panel = formmodel::Panel<WemblorTable>;

inline constexpr Label kLabelInput = ControlIn(kWemblorControls, "LabelInput");
inline constexpr Label kLabelAlles = ControlIn(kWemblorControls, "LabelAlles");
inline constexpr Label kLabelTechnisch = ControlIn(kWemblorControls, "LabelTechnisch");
inline constexpr Image kImageLegende = ControlIn(kWemblorControls, "ImageLegende");
inline constexpr Label kLabelHilfe = ControlIn(kWemblorControls, "LabelHilfe");
inline constexpr Label kLabelE1 = ControlIn(kWemblorControls, "LabelE1");
inline constexpr Label kLabelE2 = ControlIn(kWemblorControls, "LabelE2");
inline constexpr Label kLabelVersion = ControlIn(kWemblorControls, "LabelVersion");
inline constexpr Panel kPanelMemory = ControlIn(kWemblorControls, "PanelMemory");
inline constexpr ListBox kListBoxMemory = ControlIn(kWemblorControls, "ListBoxMemory");

}  // namespace controls

}  // namespace calculator
