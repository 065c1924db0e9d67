#pragma once

// The divider's window: the controls of its design, mirrored from the
// DividerForm that holds them. A keystroke in an edit passes the edit's key
// filter in the core, then goes to the form model as the edit's new text,
// whose change handler recalculates; the window then shows what the core
// wrote (texts, the mode's controls, the tolerance layout).

#include <QWidget>

#include "divider/divider_form.h"
#include "forms/model_form.h"
#include "notation/number_text.h"

namespace divider {

// The application title of the divider tool: task bar and error boxes.
inline constexpr char kApplicationTitle[] = "Doruvovovavorar";

// Program start, once the QApplication exists: the application title
// "Doruvovovavorar" for the error boxes. Qt's application display name stays
// unset, or Qt would append it to the caption.
void SetUpApplication();

class TFormDoruvovovavorar : public forms::ModelForm {
 public:
  // Builds the window and runs FormCreate (E12 list, current limits, mode 1
  // with the design inputs). Numbers are read and written with `separator`;
  // the program passes the locale's.
  //   TFormDoruvovovavorar window(notation::DecimalSeparator(U','));
  //   window.Core().Text("LabelU2ist") == "2,5V"
  explicit TFormDoruvovovavorar(notation::DecimalSeparator separator);

  DividerForm& Core() { return core_; }
  const DividerForm& Core() const { return core_; }

 private:
  DividerForm core_;
};

}  // namespace divider
