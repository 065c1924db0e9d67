#pragma once

// The divider's window. Every control event goes to the DividerSolver, which
// reads the edit texts through this window (a DividerView), computes, and
// writes the results back: into the labels, and into the edits of sought
// quantities, whose change events then recalculate once more, nested. The
// window itself only copies texts, shows and hides controls for the mode, and
// moves labels where the solver says.

#include <array>
#include <string>
#include <string_view>

#include <QString>
#include <QWidget>

#include "divider/controls.h"
#include "divider/divider_solver.h"
#include "divider/divider_view.h"
#include "forms/containers.h"
#include "forms/edit.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/list_box.h"
#include "forms/radio.h"
#include "forms/shape.h"
#include "forms/spin_button.h"
#include "notation/number_text.h"
#include "notation/standard_series.h"

namespace divider {

// The application title of the divider tool: task bar and error boxes.
inline constexpr char kApplicationTitle[] = "Doruvovovavorar";

// The hint of LabelDeltaProzent.
inline constexpr char kDeltaProzentHint[] =
    "Prozentuale Abweichung von der Ausgangsspannung, die sich bei idealen Widerständen ergeben "
    "würde";

inline constexpr int kClientWidth = 795;
inline constexpr int kClientHeight = 388;

// Program start, once the QApplication exists: the application title
// "Doruvovovavorar" for the error boxes. Qt's application display name stays
// unset, or Qt would append it to the caption.
void SetUpApplication();

class TFormDoruvovovavorar final : public forms::Form, public DividerView {
 public:
  // Builds the window with its controls as designed, binds the handlers and
  // runs FormCreate (through forms::Guard: an error shows the error box). The
  // decimal separator is forms::LocaleDecimalSeparator() at this moment; the
  // number edits start with it in place of the design's comma ("5,0" or
  // "5.0"), so that the first calculation can read them.
  explicit TFormDoruvovovavorar(QWidget* parent = nullptr);

  // --- Controls, owned by the window; declared in stacking order (later ones
  // on top) within each parent. ------------------------------------------------

  // The circuit: resistors, bars, then the node dots above the bars.
  forms::Shape* Shape1;  // R2
  forms::Shape* Shape2;  // R1
  forms::Shape* Shape3;
  forms::Shape* Shape4;
  forms::Shape* Shape5;
  forms::Shape* Shape6;
  forms::Shape* Shape7;
  forms::Shape* Shape8;
  forms::Shape* Shape9;
  forms::Shape* Shape10;

  // Labels on the window.
  forms::Label* LabelStrom;
  forms::Label* LabelU2ist;
  forms::Label* Label4;
  forms::Label* Label5;
  forms::Label* Label6;
  forms::Label* Label7;
  forms::Label* LabelR2;
  forms::Label* LabelR1;
  forms::Label* LabelU1V;
  forms::Label* LabelU2V;
  forms::Label* LabelAbweichung;
  forms::Label* LabelU1ist;
  forms::Label* LabelR2Watt;
  forms::Label* LabelR1Watt;
  forms::Label* Label13;
  forms::Label* Label18;
  forms::Label* Label19;

  // Inputs and containers on the window, above all labels and shapes.
  forms::Edit* EditR2;
  forms::Edit* EditR1;
  forms::Edit* EditU2;
  forms::Edit* EditU1;
  forms::RadioGroup* RadioGroupE;
  forms::ListBox* ListBoxR1;
  forms::GroupBox* GroupBox1;
  forms::Panel* PanelCurrentRange;
  forms::SpinButton* SpinButtonR1;
  forms::SpinButton* SpinButtonR2;
  forms::SpinButton* SpinButtonStrom;
  forms::GroupBox* GroupBoxToleranz;

  // In GroupBox1.
  forms::Label* Label14;
  forms::Label* Label15;
  forms::Label* Label16;
  forms::Label* Label17;
  forms::Label* Label9;
  forms::Label* Label10;
  forms::Label* Label20;
  forms::RadioButton* RadioButton1;
  forms::RadioButton* RadioButton2;
  forms::RadioButton* RadioButton3;
  forms::RadioButton* RadioButton4;
  forms::RadioButton* RadioButton5;

  // In PanelCurrentRange.
  forms::Label* Label11;
  forms::Label* Label2;
  forms::Label* Label12;
  forms::Label* Label3;
  forms::Edit* EditStromMax;
  forms::Edit* EditStromMin;

  // In GroupBoxToleranz; the dots lie below the three labels around them.
  forms::Label* Label22;
  forms::Label* Label21;
  forms::Label* LabelUtoleranz;
  forms::Label* Label3Punkte;
  forms::Label* LabelU2min;
  forms::Label* LabelU2max;
  forms::Label* Label24;
  forms::Label* LabelU2Delta;
  forms::Label* LabelDeltaProzent;
  forms::Edit* EditToleranz;

  // --- Handlers, as bound to the controls --------------------------------
  // Each runs through forms::Guard when a control raises it; errors that the
  // solver lets through (an unreadable resistor under a spin button, an
  // overflow of the power figures) end in the error box.

  // Start-up: E12 table and list, current limits 5 and 0,1 mA, 1 %, mode 1.
  void FormCreate();
  // RadioButton1..5 clicked, or EditU1, EditU2, EditR1, EditR2 changed:
  // mode layout, then recalculation.
  void RadioButtonClick();
  // EditStromMax or EditStromMin changed: both limits are read, then the
  // divider is recalculated; an unreadable limit ends it silently.
  void EditStromMinMaxChange();
  // EditToleranz changed: the tolerance in percent, then recalculation; an
  // unreadable text changes nothing.
  void EditToleranzChange();
  // RadioGroupE clicked: rebuilds the table and the list for the selected
  // series (100R preselected), then recalculates.
  void RadioGroupEClick();

  // Key filters: `key` is replaced or set to 0 (dropped).
  //   EditU1KeyPress('.') with ',' as separator gives ','; '-' gives 0.
  //   EditR1KeyPress('k') gives 'K'; 'x' gives 0.
  void EditU1KeyPress(char32_t& key);
  void EditU2KeyPress(char32_t& key);
  void EditStromMaxKeyPress(char32_t& key);
  void EditStromMinKeyPress(char32_t& key);
  void EditToleranzKeyPress(char32_t& key);
  void EditR1KeyPress(char32_t& key);
  void EditR2KeyPress(char32_t& key);

  // Resistor spin buttons: the edit's text becomes the neighbouring standard
  // value, whose change event recalculates. Throw ConversionError when the
  // edit's text is no resistance (the edit keeps it).
  void SpinButtonR1UpClick();
  void SpinButtonR1DownClick();
  void SpinButtonR2UpClick();
  void SpinButtonR2DownClick();
  // The current spin button: the next pair with a larger or smaller current.
  void SpinButtonStromUpClick();
  void SpinButtonStromDownClick();

  const DividerSolver& Solver() const { return solver_; }

  // --- DividerView --------------------------------------------------------
  std::string Text(Control control) const override;
  // An edit takes the text through forms::Edit::SetText: a changed text runs
  // the edit's change handler before this returns, and its error comes back
  // out of here. A label sizes itself to the new text at once.
  void SetText(Control control, std::string_view text) override;
  int SelectedMode() const override;
  void BeforeRecalculate() override;
  void ShowStandardValues(const notation::StandardValueList& list) override;
  // Nothing to do: the labels take the size of a new text at once, and
  // handling queued user events here would run unrelated handlers nested.
  void ProcessPendingEvents() override {}
  int Width(Control control) const override;
  int Left(Control control) const override;
  void SetLeft(Control control, int left) override;

  // The widget that stands for a control of the solver.
  QWidget* Widget(Control control) const { return widgets_[Index(control)]; }

 private:
  static std::size_t Index(Control control) { return static_cast<std::size_t>(control); }

  void BuildCircuit();
  void BuildWindowLabels();
  void BuildInputs();
  void BuildModeGroup();
  void BuildCurrentRange();
  void BuildToleranceGroup();
  void SetTabOrder();
  void BindHandlers();

  // A label with the control's design text, registered for the solver.
  forms::Label* SolverLabel(QWidget* parent, Control control, int left, int top);
  // An edit with the control's design text, registered for the solver.
  forms::Edit* SolverEdit(QWidget* parent, Control control, int left, int top, int width,
                          const QString& accessible_name);
  void Register(Control control, QWidget* widget);

  void NumericKeyPress(char32_t& key) const;

  notation::DecimalSeparator separator_;
  DividerSolver solver_;
  std::array<QWidget*, kControlCount> widgets_{};
  std::array<forms::Edit*, kControlCount> edits_{};
  std::array<forms::Label*, kControlCount> labels_{};
  std::array<forms::RadioButton*, 5> mode_buttons_{};
};

}  // namespace divider
