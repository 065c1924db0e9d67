#pragma once

#include <string>
#include <string_view>

#include "divider/controls.h"
#include "notation/standard_series.h"

namespace divider {

// The window as the solver sees it: texts of edits and labels, the selected
// mode, the list of standard values, and the label geometry of the tolerance
// group. The real window implements it over its controls; DividerTextModel
// implements it in memory for tests and benchmarks.
class DividerView {
 public:
  virtual ~DividerView() = default;

  // The text an edit or label holds now.
  virtual std::string Text(Control control) const = 0;

  // Puts a text into an edit or label. For an edit whose text differs from the
  // new one, the edit's change event runs before this returns (nested inside
  // whatever is running), exactly as when the user types; an unchanged text
  // raises nothing. A label just takes the text.
  virtual void SetText(Control control, std::string_view text) = 0;

  // The mode of the checked radio button, 1 to 5.
  virtual int SelectedMode() const = 0;

  // Called at the start of every recalculation: the window shows and hides its
  // controls by ModeLayoutTable() for SelectedMode() and moves LabelU2ist to
  // LabelU2istTop(SelectedMode()).
  virtual void BeforeRecalculate() = 0;

  // Refills the list box of standard values after the table was rebuilt.
  virtual void ShowStandardValues(const notation::StandardValueList& list) = 0;

  // Lets the window handle its waiting events so that labels take the sizes
  // of their new texts before they are measured.
  virtual void ProcessPendingEvents() = 0;

  // Width and left edge of a label of the tolerance group, in pixels.
  virtual int Width(Control control) const = 0;
  virtual int Left(Control control) const = 0;
  virtual void SetLeft(Control control, int left) = 0;
};

}  // namespace divider
