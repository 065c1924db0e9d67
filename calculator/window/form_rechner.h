#pragma once

// The calculator's window: the controls of its design, mirrored from the
// CalculatorForm that holds them. Every key of the window and of its memory
// list goes to the form model as a key-down, then as the character it types;
// the calculator behind the core changes the texts and the layout, which the
// window then shows. The window adds what is its own: the drawn key legend,
// the system's clipboard and closing itself.

#include <string>
#include <string_view>

#include <QPointer>
#include <QScreen>

#include "calculator/calculator_form.h"
#include "calculator/special_keys.h"
#include "forms/model_form.h"
#include "notation/number_text.h"

namespace calculator {

// Program start, once the QApplication exists: the application title
// "Wemblor" for the error boxes. Qt's application display name stays unset,
// or Qt would append it to the caption.
void SetUpApplication();

class TFormRechner : public forms::ModelForm, private CalculatorPlatform {
 public:
  // Builds the window, lets ListBoxMemory's keys act as the window's and runs
  // FormCreate: 102 high outside, "0" on yellow. Numbers are read and written
  // with `separator`; the program passes the locale's.
  //   TFormRechner window(notation::DecimalSeparator(U','));
  //   window.Core().Text("LabelInput") == "0"
  explicit TFormRechner(notation::DecimalSeparator separator);

  CalculatorForm& Core() { return core_; }
  const CalculatorForm& Core() const { return core_; }

 private:
  // CalculatorPlatform: the system's text clipboard, closing the window and
  // the room on its screen.
  bool ClipboardHasText() override;
  std::string ClipboardText() override;
  void SetClipboardText(std::string_view text) override;
  void RequestClose() override;
  ClientArea AvailableClientArea() override;

  // Moved onto another screen, the help may need another layout.
  void moveEvent(QMoveEvent* event) override;
  QPointer<QScreen> laid_out_on_;

  CalculatorForm core_;
};

}  // namespace calculator
