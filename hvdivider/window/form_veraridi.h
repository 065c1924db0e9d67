#pragma once

// The window of the high-voltage divider: the controls of its design, mirrored
// from the HvDividerForm that holds them. A keystroke in a field goes to the
// form model as the field's new text, whose change handler recomputes the
// divider; the window then shows the labels the core wrote.

#include <QWidget>

#include "forms/model_form.h"
#include "hvdivider/hv_divider_form.h"
#include "notation/number_text.h"

namespace hvdivider {

class TFormVeRaridi : public forms::ModelForm {
 public:
  // Builds the window, runs FormCreate (first computation, E12 list) and
  // gives EditUmax the focus. Numbers are read and written with `separator`;
  // the program passes the locale's.
  //   TFormVeRaridi window(notation::DecimalSeparator(U','));
  //   window.Core().Text("LabelR2") == "68K(10 Stück)"
  explicit TFormVeRaridi(notation::DecimalSeparator separator);

  HvDividerForm& Core() { return core_; }
  const HvDividerForm& Core() const { return core_; }

 private:
  HvDividerForm core_;
};

}  // namespace hvdivider
