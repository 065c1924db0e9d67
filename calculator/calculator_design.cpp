#include "calculator/calculator_design.h"

#include <algorithm>
#include <array>

namespace calculator {

namespace {

using formmodel::Align;
using formmodel::ControlDesign;
using formmodel::Font;
using formmodel::Kind;

using formmodel::kClassicFont;
constexpr formmodel::Color kTapeGrey = 0xF0F0F0;

// "Wemblor", 43 blanks, the maker's web address: the address stands towards
// the right end of the title bar.
constexpr std::size_t kCaptionBlanks = 43;
constexpr std::size_t kCaptionLength =
    kApplicationTitle.size() + kCaptionBlanks + formmodel::kMakerWebAddress.size();
constexpr std::array<char, kCaptionLength> kCaption = [] {
  std::array<char, kCaptionLength> caption{};
  auto at = std::copy(kApplicationTitle.begin(), kApplicationTitle.end(), caption.begin());
  at = std::fill_n(at, kCaptionBlanks, ' ');
  std::copy(formmodel::kMakerWebAddress.begin(), formmodel::kMakerWebAddress.end(), at);
  return caption;
}();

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
constexpr ControlDesign kControls[] = {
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
    {.name = "ImageLegende",
     .kind = Kind::kImage,
     .left = 8,
     .top = 92,
     .width = kHelpLegendWidth,
     .height = kHelpLegendHeight,
     .visible = false,
     // The window describes it with the keys it lists (KeyLegendDescription).
     .accessible_name = "Tastenübersicht"},
    {.name = "LabelHilfe", .left = 8, .top = 3, .height = 13, .text = "? für Hilfe"},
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

constexpr formmodel::FormDesign kDesign = {
    .name = "FormRechner",
    .caption = std::string_view(kCaption.data(), kCaption.size()),
    .client_width = kClientWidth,
    .client_height = 720 - kFrameHeight,
    .background = formmodel::kWhite,
    .font = Font{.family = kClassicFont, .pixels = 11},
    .controls = kControls,
};

}  // namespace

const formmodel::FormDesign& WemblorDesign() { return kDesign; }

}  // namespace calculator
