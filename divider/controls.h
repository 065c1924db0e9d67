#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "notation/number_text.h"

namespace divider {

// The controls of the divider window that the solver reads, writes, measures,
// moves or shows and hides, by their names in the window.
enum class Control {
  // Edits: their texts are inputs; writing a different text raises their change event.
  EditU1,
  EditU2,
  EditR1,
  EditR2,
  EditStromMax,
  EditStromMin,
  EditToleranz,
  // Labels written by the solver.
  LabelStrom,
  LabelU2ist,
  LabelU1ist,
  LabelR1,
  LabelR2,
  LabelAbweichung,
  LabelR1Watt,
  LabelR2Watt,
  LabelUtoleranz,
  LabelU2min,
  LabelU2max,
  LabelU2Delta,
  LabelDeltaProzent,
  Label3Punkte,
  // Shown or hidden by the mode layout only; they hold no text of interest.
  PanelCurrentRange,
  SpinButtonStrom,
  SpinButtonR1,
  SpinButtonR2,
  LabelU1V,
  LabelU2V,
};

inline constexpr int kControlCount = static_cast<int>(Control::LabelU2V) + 1;

// True for the seven edits (EditU1 ... EditToleranz).
constexpr bool IsEdit(Control control) { return control <= Control::EditToleranz; }

// The control's name as the window knows it: ControlName(Control::EditU1) == "EditU1".
std::string_view ControlName(Control control);

// The text the control holds when the window is created, with the decimal
// separator in place of the comma of the numbers, so that the first
// calculation can read them: DesignText(Control::EditU1, '.') == "5.0",
// DesignText(Control::LabelR1, ',') == "LabelR2" (the design text is the other
// label's name). Controls without a text give "".
std::string DesignText(Control control, notation::DecimalSeparator separator);

// Whether the control is visible when the window is created.
bool DesignVisible(Control control);

// Left edges of the tolerance group's labels when the window is created, in
// the group's coordinates; 0 for the other controls.
//   DesignLeft(Control::LabelU2min) == 48   DesignLeft(Control::Label3Punkte) == 66
int DesignLeft(Control control);

// Top of LabelU2ist when the window is created.
inline constexpr int kLabelU2istDesignTop = 264;

// One row of the mode layout: the control and whether it shows in modes 1 to 5.
struct ModeLayoutRow {
  Control control;
  std::array<bool, 5> visible;
};

// What the window shows and hides before every recalculation: for each mode,
// an edit where a quantity is given and a red label where it is sought; the
// current range and its spin button only in mode 2.
std::span<const ModeLayoutRow> ModeLayoutTable();

// Top of LabelU2ist in a mode (1 to 5): 240 in modes 1 and 5, where it stands
// in place of the U2 edit, 264 below the edit in modes 2 to 4.
// Throws RangeCheckError for another mode.
int LabelU2istTop(int mode);

}  // namespace divider
