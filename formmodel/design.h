#pragma once

// The design of a window as data: every control with its kind, place, texts
// and looks, in one table per tool. The tool's core builds its FormModel from
// the table; the Qt layer (forms/) builds the widgets from the same table.
// Nothing here needs a toolkit.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace formmodel {

// A control's place in the design table.
using ControlId = int;

// The maker's web address: in the calculator's caption and in the corner of
// the divider windows. One value for all three tools.
inline constexpr std::string_view kMakerWebAddress = "www.example.org";

// A colour as 0xRRGGBB, or one of the three markers below.
using Color = std::uint32_t;
// The toolkit's own colour for the control (the desktop's text colour, no
// background, ...). A text in it on a background the design fixes is drawn
// black (formmodel/design_colors.h).
inline constexpr Color kDefaultColor = 0xFF000000u;
// The desktop's colour of button faces: the background of dialogs and panels.
inline constexpr Color kButtonFace = 0xFE000000u;
// The desktop's colour of text on its button faces (black on a light desktop):
// for lines drawn on the desktop's colour, which a dark theme would hide if
// they stayed black.
inline constexpr Color kWindowText = 0xFD000000u;

// The classic named colours of the window designs.
inline constexpr Color kBlack = 0x000000;
inline constexpr Color kWhite = 0xFFFFFF;
inline constexpr Color kRed = 0xFF0000;
inline constexpr Color kBlue = 0x0000FF;
inline constexpr Color kYellow = 0xFFFF00;
inline constexpr Color kMaroon = 0x800000;
inline constexpr Color kSilver = 0xC0C0C0;

enum class Kind : std::uint8_t {
  kLabel,        // a text; with auto-size it takes the size of its text
  kEdit,         // a one-line edit field
  kSpinButton,   // two stacked arrows, up and down
  kRadioButton,  // one of a set: the radio buttons with the same parent
  kRadioGroup,   // a framed set of items, one of them selected
  kListBox,      // a list of lines, one selected at most
  kGroupBox,     // a frame with a caption around other controls
  kPanel,        // a plain rectangle around other controls
  kRectangle,    // a filled figure
  kCircle,       // a filled circle in the middle of its bounds
  kImage,        // a picture the window draws
};

enum class Align : std::uint8_t { kLeft, kRight };

// The text a window shows where no result follows from its inputs ("-?-"),
// and the word a listener hears for it ("keine Lösung").
struct FailureText {
  std::string_view mark{};
  std::string_view spoken{};
};

// The font family of the classic window designs (forms/ maps it onto one
// that every machine here has).
inline constexpr std::string_view kClassicFont = "MS Sans Serif";

// A font by the family of the classic design and its height in pixels.
// An empty family is the form's font.
struct Font {
  std::string_view family{};
  int pixels = 0;
  bool bold = false;
  bool italic = false;
};

// One control. Fields that do not apply to its kind are left as they are.
struct ControlDesign {
  std::string_view name{};
  Kind kind = Kind::kLabel;
  // The control it lies in; "" for the form itself. A parent comes before its
  // children in the table.
  std::string_view parent{};
  // In the parent's client coordinates. An auto-size label takes the size of
  // its text (a right-aligned one keeps its right edge, left + width).
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  // The caption or the text the control starts with.
  std::string_view text{};
  // Radio groups and list boxes: the lines they start with, one per line.
  std::string_view items{};
  // The commas of the text are decimal separators: the locale's separator
  // stands in their place.
  bool localized = false;
  bool visible = true;
  bool checked = false;  // radio button
  int item_index = -1;   // radio group: the item selected at start
  // The place in the Tab chain, counted from 1; 0 for no place of its own.
  int tab_order = 0;
  // What a screen reader calls the control; "" for its text. A result label
  // names what it shows ("Strom"), so that its text reads as that one's value.
  std::string_view accessible_name{};
  // What a screen reader says about the control beyond its name; "" for the
  // hint. Set it where the hint helps only the mouse user.
  std::string_view accessible_description{};
  // Number fields: the unit of what is typed, as a word ("Volt"); a screen
  // reader names the field "<accessible name> in <unit>" (FieldName).
  std::string_view unit{};
  // Labels: the control whose caption this label is (a field, a list, a
  // result); a screen reader reads the two together: a caption of a named
  // result is not read on its own, as the result's name says it. "" for none.
  std::string_view label_for{};
  // Labels: the named result label whose reading this one's text ends (a
  // percentage after the difference it belongs to); it is not read on its
  // own. "" for none.
  std::string_view read_with{};
  // A result a listener wants to hear: when the user's edit, click or spin
  // step changes its text or shows it, the screen reader is told
  // "<accessible name> <spoken value>" (FormModel::TakeAnnouncement). An edit
  // is not announced for the user's own typing in it.
  bool announce_changes = false;
  std::string_view hint{};  // shown when the mouse rests on it
  Font font{};
  Color font_color = kDefaultColor;
  // Labels: an opaque background; shapes: the fill; panels: the colour.
  Color background = kDefaultColor;
  Color pen_color = kDefaultColor;  // the outline of a shape
  int pen_width = 1;                // the outline's width; 0 draws none
  Align align = Align::kLeft;
  bool auto_size = true;  // labels
  bool border = true;     // list boxes
  bool sorted = false;    // list boxes: the model keeps the lines in ascending order
};

// The window around the controls.
struct FormDesign {
  std::string_view name{};
  std::string_view caption{};
  int client_width = 0;
  int client_height = 0;
  bool sizeable = false;  // otherwise a single border the user cannot drag
  bool centred = false;   // centred on the screen whenever it is shown
  // The outer top left corner on the screen; negative: where the system puts it.
  int left = -1;
  int top = -1;
  Color background = kButtonFace;
  Font font{};
  // The control that has the focus at start; "" for the first of the Tab chain.
  std::string_view focused{};
  // What a screen reader calls the window; "" for its caption.
  std::string_view accessible_name{};
  // What the window's results show where they have none, and how it is said.
  FailureText failure{};
  std::span<const ControlDesign> controls{};
};

// What ControlIn finds: a control of a design table, by its place there.
struct FoundControl {
  std::span<const ControlDesign> table;
  ControlId index = -1;

  constexpr const ControlDesign& Design() const { return table[static_cast<std::size_t>(index)]; }
};

// The control `name` of `controls`, found while compiling: a core names the
// controls it uses as typed constants of this (`Edit<VeraridiTable> kEditU1 =
// ControlIn(kVeraridiControls, "EditU1")`), so that a misspelt name stops
// the build instead of the program's start.
consteval FoundControl ControlIn(std::span<const ControlDesign> controls, std::string_view name) {
  for (std::size_t i = 0; i < controls.size(); ++i) {
    if (controls[i].name == name) return {controls, static_cast<ControlId>(i)};
  }
  // Reached only for an unknown name: a throw is no constant expression, so
  // the compiler reports the call that named it.
  throw "no control of that name";
}

// The ids of a core: a control of one design table, named by a type `Table`
// that holds the table (`static constexpr std::span<const ControlDesign>
// kControls`), so that an id of one tool's table does not compile where
// another's model expects its own (FormModelOf). AnyControl is a control of
// any kind; Control<Table, K> one of kind K, which the model's functions for
// that kind alone take (OnChange an Edit, OnClick a RadioButton or a
// RadioGroup, ...). Both come only from ControlIn while compiling, which
// checks the table and the kind, or from the model of that table.
template <class Table>
class AnyControl {
 public:
  // Throws (no constant expression: the build stops) for a control of
  // another table.
  consteval AnyControl(FoundControl found) : index_(found.index) {
    if (found.table.data() != Table::kControls.data() ||
        found.table.size() != Table::kControls.size()) {
      throw "a control of another design table";
    }
  }

  // The control's place in its table: the untyped id of the window layer.
  constexpr ControlId Index() const { return index_; }

  friend constexpr bool operator==(AnyControl a, AnyControl b) { return a.index_ == b.index_; }

 protected:
  // An id the model of the table makes at run time.
  constexpr explicit AnyControl(ControlId index) : index_(index) {}

 private:
  ControlId index_;
};

template <class Table>
class FormModelOf;

template <class Table, Kind K>
class Control : public AnyControl<Table> {
 public:
  static constexpr Kind kKind = K;

  // Throws (no constant expression: the build stops) for a control of
  // another table or of another kind.
  consteval Control(FoundControl found) : AnyControl<Table>(found) {
    if (found.Design().kind != K) throw "a control of another kind";
  }

 private:
  friend class FormModelOf<Table>;
  constexpr explicit Control(ControlId index) : AnyControl<Table>(index) {}
};

template <class Table>
using Label = Control<Table, Kind::kLabel>;
template <class Table>
using Edit = Control<Table, Kind::kEdit>;
template <class Table>
using SpinButton = Control<Table, Kind::kSpinButton>;
template <class Table>
using RadioButton = Control<Table, Kind::kRadioButton>;
template <class Table>
using RadioGroup = Control<Table, Kind::kRadioGroup>;
template <class Table>
using ListBox = Control<Table, Kind::kListBox>;
template <class Table>
using GroupBox = Control<Table, Kind::kGroupBox>;
template <class Table>
using Panel = Control<Table, Kind::kPanel>;
template <class Table>
using Image = Control<Table, Kind::kImage>;

}  // namespace formmodel
