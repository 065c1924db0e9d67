#pragma once

// The window of the high-voltage divider. It only moves texts: every change of
// a number field (and every readable load text, series switch or spin step of
// the load) runs RecalculateHv, which hands the field texts to the
// HvDividerForm and writes the label texts it returns; the labels it returns
// nothing for keep what they show.

#include <QWidget>

#include "forms/edit.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/list_box.h"
#include "forms/radio.h"
#include "forms/spin_button.h"
#include "hvdivider/hv_form_logic.h"
#include "notation/number_text.h"

namespace hvdivider {

class TFormVeRaridi : public forms::Form {
 public:
  // The window's outer size and the classic sizeable frame around its client
  // area: a 4 pixel border on every side and a 19 pixel title bar. The client
  // area is 549 x 430, just enough for the web address at the bottom (its
  // lowest pixel row is 429).
  static constexpr int kOuterWidth = 557;
  static constexpr int kOuterHeight = 457;
  static constexpr int kFrameBorder = 4;
  static constexpr int kTitleBarHeight = 19;
  static constexpr int kClientWidth = kOuterWidth - 2 * kFrameBorder;
  static constexpr int kClientHeight = kOuterHeight - kTitleBarHeight - 2 * kFrameBorder;
  static constexpr int kLeft = 374;
  static constexpr int kTop = 209;

  // Builds the window with its design texts, binds the handlers, runs
  // FormCreate (first computation, E12 list) and gives EditUmax the focus.
  // Numbers are read and written with `separator`; the program passes the
  // locale's. Does not throw; a failing FormCreate would end in the error box.
  //   TFormVeRaridi window(forms::LocaleDecimalSeparator());
  //   window.LabelR2->text() == "68K(10 Stück)"
  explicit TFormVeRaridi(notation::DecimalSeparator separator);

  // The handlers as the controls bind them. Each runs through forms::Guard
  // when a control raises it; called directly, they throw what they meet.
  void FormCreate();
  // Any of EditU1, EditU2, EditUmax, EditPmax changed.
  void EditUmaxChange();
  // A readable load text replaces the load and recomputes; an unreadable one
  // is ignored.
  void EditRlastChange();
  void RadioGroupEClick();
  // Step the load text to the next standard value; an unreadable load text
  // throws notation::ConversionError ("'ABC' ist kein gültiger
  // Gleitkommawert") and the field keeps its text.
  void SpinButtonR2UpClick();
  void SpinButtonR2DownClick();

  // Reads the four number fields, solves, and writes the result labels:
  // all of them when solved, "-?-" (and "I=-?-") in R1, R2, current, output
  // voltage and deviation when a field is unreadable or the design fails,
  // nothing when no pair qualifies. Does not throw.
  void RecalculateHv();

  const HvDividerForm& Logic() const { return form_; }

  // The controls, owned by the window (Qt parent), created in tab order.
  forms::Edit* EditUmax;
  forms::Edit* EditU2;
  forms::Edit* EditU1;
  forms::SpinButton* SpinButtonR2;
  forms::Edit* EditPmax;
  forms::Edit* EditRlast;
  forms::RadioGroup* RadioGroupE;
  forms::ListBox* ListBoxR1;

  forms::Label* LabelStrom;
  forms::Label* LabelR2V;
  forms::Label* LabelR2Watt;
  forms::Label* LabelR2;
  forms::Label* LabelR1Watt;
  forms::Label* LabelR1;
  forms::Label* LabelU2ist;
  forms::Label* LabelAbweichung;
  // Never written by anything, so it would show a stale number next to the
  // real input: kept, but hidden.
  forms::Label* LabelU1ist;

 private:
  void ShowList(const notation::StandardValueList& list);

  HvDividerForm form_;
};

}  // namespace hvdivider
