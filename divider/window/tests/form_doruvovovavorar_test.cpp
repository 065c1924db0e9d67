#include "divider/window/form_doruvovovavorar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QRadioButton>
#include <QTest>

#include "forms/application.h"
#include "forms/text.h"
#include "testing/error_box_recorder.h"

namespace divider {
namespace {

std::string Shown(const QLabel* label) { return forms::ToUtf8(label->text()); }
std::string Shown(const QLineEdit* edit) { return forms::ToUtf8(edit->text()); }

// Replaces the whole text of an edit by typing, key by key, through its filter.
// '\b' stands for Backspace.
void Type(QLineEdit* edit, const std::string& keys, bool replace = true) {
  edit->setFocus();
  if (replace) edit->selectAll();
  for (const char key : keys) {
    if (key == '\b') {
      QTest::keyClick(edit, Qt::Key_Backspace);
    } else {
      QTest::keyClick(edit, key);
    }
  }
}

void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

// The window as it opens, shown on the offscreen screen, with a comma as the
// decimal separator and the program's application title.
class DividerWindow : public ::testing::Test {
 protected:
  DividerWindow() {
    SetUpApplication();
    window_.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window_));
  }

  void ClickMode(int mode) {
    QWidget* buttons[] = {window_.RadioButton1, window_.RadioButton2, window_.RadioButton3,
                          window_.RadioButton4, window_.RadioButton5};
    Click(buttons[mode - 1]);
  }

  forms::DecimalSeparatorOverride comma_{notation::DecimalSeparator(U',')};
  TFormDoruvovovavorar window_;
};

TEST_F(DividerWindow, FrameAndTitle) {
  EXPECT_EQ(forms::ToUtf8(forms::ApplicationTitle()), "Doruvovovavorar");
  EXPECT_EQ(forms::ToUtf8(window_.windowTitle()), "Doruvovovavorar");
  EXPECT_EQ(window_.size(), QSize(795, 388));
  EXPECT_EQ(window_.minimumSize(), window_.maximumSize());  // the user cannot resize it
  EXPECT_FALSE(window_.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(window_.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
}

// Every control that is no auto-sized label sits where it was designed, in
// its parent.
TEST_F(DividerWindow, ControlsHaveTheirDesignedBounds) {
  TFormDoruvovovavorar& w = window_;
  const struct {
    const char* name;
    QWidget* control;
    QWidget* parent;
    QRect bounds;
  } cases[] = {
      {"Shape1", w.Shape1, &w, {136, 128, 25, 65}},
      {"Shape2", w.Shape2, &w, {136, 216, 25, 65}},
      {"Shape3", w.Shape3, &w, {147, 192, 3, 25}},
      {"Shape4", w.Shape4, &w, {147, 280, 3, 25}},
      {"Shape5", w.Shape5, &w, {147, 104, 3, 25}},
      {"Shape6", w.Shape6, &w, {150, 200, 163, 3}},
      {"Shape7", w.Shape7, &w, {48, 104, 100, 3}},
      {"Shape8", w.Shape8, &w, {48, 304, 265, 3}},
      {"Shape9", w.Shape9, &w, {143, 196, 12, 12}},
      {"Shape10", w.Shape10, &w, {143, 300, 12, 12}},
      {"EditR2", w.EditR2, &w, {168, 152, 49, 21}},
      {"EditR1", w.EditR1, &w, {168, 240, 49, 21}},
      {"EditU2", w.EditU2, &w, {272, 240, 57, 21}},
      {"EditU1", w.EditU1, &w, {40, 184, 41, 21}},
      {"SpinButtonR1", w.SpinButtonR1, &w, {216, 232, 20, 41}},
      {"SpinButtonR2", w.SpinButtonR2, &w, {216, 144, 20, 41}},
      {"SpinButtonStrom", w.SpinButtonStrom, &w, {72, 74, 20, 41}},
      {"RadioGroupE", w.RadioGroupE, &w, {592, 24, 65, 169}},
      {"ListBoxR1", w.ListBoxR1, &w, {664, 40, 65, 153}},
      {"GroupBox1", w.GroupBox1, &w, {360, 24, 193, 169}},
      {"RadioButton1", w.RadioButton1, w.GroupBox1, {16, 48, 113, 17}},
      {"RadioButton2", w.RadioButton2, w.GroupBox1, {16, 72, 113, 17}},
      {"RadioButton3", w.RadioButton3, w.GroupBox1, {16, 96, 89, 17}},
      {"RadioButton4", w.RadioButton4, w.GroupBox1, {16, 120, 89, 17}},
      {"RadioButton5", w.RadioButton5, w.GroupBox1, {16, 144, 89, 17}},
      {"PanelCurrentRange", w.PanelCurrentRange, &w, {80, 16, 129, 65}},
      {"EditStromMax", w.EditStromMax, w.PanelCurrentRange, {48, 8, 41, 21}},
      {"EditStromMin", w.EditStromMin, w.PanelCurrentRange, {48, 32, 41, 21}},
      {"GroupBoxToleranz", w.GroupBoxToleranz, &w, {416, 240, 321, 113}},
      {"EditToleranz", w.EditToleranz, w.GroupBoxToleranz, {78, 28, 33, 21}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.control->parentWidget(), c.parent) << c.name;
    EXPECT_EQ(c.control->geometry(), c.bounds) << c.name;
  }
}

// Labels keep their designed top left corner (LabelU2ist its top for mode 1,
// the tolerance labels their top), show their texts, and size to them.
TEST_F(DividerWindow, LabelsHaveTheirPlacesAndTexts) {
  TFormDoruvovovavorar& w = window_;
  const struct {
    QLabel* label;
    QWidget* parent;
    int left;
    int top;
    const char* text;
  } cases[] = {
      {w.LabelStrom, &w, 96, 88, "I=1,666667mA"},
      {w.LabelU2ist, &w, 272, 240, "2,5V"},
      {w.Label4, &w, 40, 168, "U1"},
      {w.Label5, &w, 272, 224, "U2"},
      {w.Label6, &w, 168, 224, "R1"},
      {w.Label7, &w, 168, 136, "R2"},
      {w.LabelR2, &w, 168, 152, "LabelR2"},
      {w.LabelR1, &w, 168, 240, "LabelR2"},
      {w.LabelU1V, &w, 85, 188, "V"},
      {w.LabelU2V, &w, 333, 244, "V"},
      {w.LabelAbweichung, &w, 272, 280, "Abweichung: 0%"},
      {w.LabelU1ist, &w, 40, 184, "2,5"},
      {w.Label13, &w, 664, 24, "Werte"},
      {w.Label18, &w, 48, 328, forms::kMakerWebAddress},
      {w.Label19, &w, 2, 8, "V1.4"},
      {w.Label14, w.GroupBox1, 33, 24, "Gegeben"},
      {w.Label15, w.GroupBox1, 128, 24, "Gesucht"},
      {w.Label16, w.GroupBox1, 128, 50, "U2"},
      {w.Label17, w.GroupBox1, 128, 74, "R1, R2"},
      {w.Label9, w.GroupBox1, 128, 98, "R2"},
      {w.Label10, w.GroupBox1, 128, 122, "R1"},
      {w.Label20, w.GroupBox1, 128, 146, "U1"},
      {w.Label11, w.PanelCurrentRange, 16, 12, "Imax"},
      {w.Label2, w.PanelCurrentRange, 96, 10, "mA"},
      {w.Label12, w.PanelCurrentRange, 16, 36, "Imin"},
      {w.Label3, w.PanelCurrentRange, 96, 34, "mA"},
      {w.Label22, w.GroupBoxToleranz, 12, 30, "Widerstände"},
      {w.Label21, w.GroupBoxToleranz, 113, 32, "%"},
      {w.LabelUtoleranz, w.GroupBoxToleranz, 11, 60, "U2"},
      {w.LabelU2min, w.GroupBoxToleranz, 48, 60, "2,475V"},
      {w.Label24, w.GroupBoxToleranz, 11, 76, "Delta"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.label->parentWidget(), c.parent) << c.text;
    EXPECT_EQ(c.label->pos(), QPoint(c.left, c.top)) << c.text;
    EXPECT_EQ(Shown(c.label), c.text);
    EXPECT_EQ(c.label->size(), c.label->sizeHint()) << c.text;
  }
  // The power figures keep their right edges.
  EXPECT_EQ(Shown(w.LabelR2Watt), "4,167mW");
  EXPECT_EQ(w.LabelR2Watt->geometry().right() + 1, 133);
  EXPECT_EQ(w.LabelR2Watt->y(), 136);
  EXPECT_EQ(w.LabelR1Watt->geometry().right() + 1, 133);
  EXPECT_EQ(w.LabelR1Watt->y(), 224);
  EXPECT_GT(w.LabelR1Watt->width(), 17);  // grown to the left
}

TEST_F(DividerWindow, FontsColoursAndHint) {
  TFormDoruvovovavorar& w = window_;
  EXPECT_EQ(w.font().pixelSize(), 11);
  EXPECT_EQ(w.EditU1->font().pixelSize(), 11);
  EXPECT_EQ(w.font().family(), forms::Font("MS Sans Serif", 11).family());
  EXPECT_EQ(w.Label3Punkte->font().pixelSize(), 16);
  EXPECT_TRUE(w.Label3Punkte->font().bold());
  EXPECT_EQ(w.Label18->font().pixelSize(), 29);
  EXPECT_TRUE(w.Label18->font().italic());
  EXPECT_TRUE(w.Label19->font().italic());
  for (QLabel* label : {w.Label18, w.Label19}) {
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(192, 192, 192));
  }
  for (QLabel* label :
       {w.LabelStrom, w.LabelU2ist, w.LabelU1ist, w.LabelU2min, w.LabelU2max, w.LabelU2Delta}) {
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::red)) << Shown(label);
    EXPECT_EQ(label->palette().color(QPalette::Window), QColor(Qt::white)) << Shown(label);
    EXPECT_TRUE(label->autoFillBackground()) << Shown(label);
  }
  for (QLabel* label : {w.LabelR1, w.LabelR2}) {
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_FALSE(label->autoFillBackground());
  }
  EXPECT_EQ(forms::ToUtf8(w.LabelDeltaProzent->toolTip()),
            "Prozentuale Abweichung von der Ausgangsspannung, die sich bei idealen Widerständen "
            "ergeben würde");
  EXPECT_EQ(forms::ToUtf8(w.RadioGroupE->title()), "Reihe");
  EXPECT_EQ(forms::ToUtf8(w.GroupBox1->title()), "Parameter");
  EXPECT_EQ(forms::ToUtf8(w.GroupBoxToleranz->title()), "Toleranz");
  EXPECT_EQ(forms::ToUtf8(w.RadioButton2->text()), "U1, U2");
}

// Later siblings lie above earlier ones.
TEST_F(DividerWindow, StackingPutsInputsAboveLabelsAndShapes) {
  TFormDoruvovovavorar& w = window_;
  const auto z = [](const QWidget* widget) {
    return widget->parentWidget()->children().indexOf(widget);
  };
  const QWidget* below[] = {w.Shape1,  w.Shape8,          w.Shape10,    w.LabelStrom,  w.LabelU2ist,
                            w.LabelR2, w.LabelR1,         w.LabelU1ist, w.LabelR2Watt, w.Label18,
                            w.Label19, w.LabelAbweichung, w.Label13};
  const QWidget* above[] = {w.EditR2,       w.EditR1,       w.EditU2,          w.EditU1,
                            w.RadioGroupE,  w.ListBoxR1,    w.GroupBox1,       w.PanelCurrentRange,
                            w.SpinButtonR1, w.SpinButtonR2, w.SpinButtonStrom, w.GroupBoxToleranz};
  for (const QWidget* upper : above) {
    for (const QWidget* lower : below) EXPECT_GT(z(upper), z(lower));
  }
  for (const QWidget* bar : {w.Shape3, w.Shape4, w.Shape5, w.Shape6, w.Shape7, w.Shape8}) {
    EXPECT_GT(z(w.Shape9), z(bar));
    EXPECT_GT(z(w.Shape10), z(bar));
  }
  for (const QWidget* label : {w.LabelU2min, w.LabelU2max, w.LabelU2Delta}) {
    EXPECT_LT(z(w.Label3Punkte), z(label));
  }
  // The current spin button shares a corner with the current range.
  EXPECT_GT(z(w.SpinButtonStrom), z(w.PanelCurrentRange));
  for (const QWidget* edit : {w.EditStromMax, w.EditStromMin}) {
    EXPECT_GT(z(edit), z(w.Label11));
  }
}

TEST_F(DividerWindow, EditsAndSpinButtonsHaveAccessibleNames) {
  TFormDoruvovovavorar& w = window_;
  const struct {
    QWidget* control;
    const char* name;
  } cases[] = {{w.EditU1, "U1"},
               {w.EditU2, "U2"},
               {w.EditR1, "R1"},
               {w.EditR2, "R2"},
               {w.EditStromMax, "Imax"},
               {w.EditStromMin, "Imin"},
               {w.EditToleranz, "Toleranz"},
               {w.SpinButtonR1, "R1"},
               {w.SpinButtonR2, "R2"},
               {w.SpinButtonStrom, "Strom"}};
  for (const auto& c : cases) EXPECT_EQ(forms::ToUtf8(c.control->accessibleName()), c.name);
}

// Tab visits the visible controls in the designed order, enters each set of
// radio buttons at its checked one, and starts over.
TEST_F(DividerWindow, TabOrderFollowsTheDesign) {
  TFormDoruvovovavorar& w = window_;
  QWidget* const design[] = {w.EditR2,
                             w.EditR1,
                             w.EditU2,
                             w.EditU1,
                             w.RadioGroupE->Item(0),
                             w.RadioGroupE->Item(1),
                             w.RadioGroupE->Item(2),
                             w.ListBoxR1,
                             w.RadioButton2,
                             w.RadioButton1,
                             w.RadioButton3,
                             w.RadioButton4,
                             w.RadioButton5,
                             w.EditStromMin,
                             w.EditStromMax,
                             w.SpinButtonR1,
                             w.SpinButtonR2,
                             w.SpinButtonStrom,
                             w.EditToleranz};
  const auto names = [&](const std::vector<QWidget*>& widgets) {
    std::string text;
    for (QWidget* widget : widgets) {
      const auto* at = std::find(std::begin(design), std::end(design), widget);
      text += at == std::end(design) ? std::string("?") + widget->metaObject()->className()
                                     : std::to_string(at - std::begin(design));
      text += ' ';
    }
    return text;
  };
  for (const int mode : {1, 2}) {
    ClickMode(mode);
    std::vector<QWidget*> expected;
    for (QWidget* control : design) {
      const auto* radio = qobject_cast<QRadioButton*>(control);
      if (control->isVisible() && (radio == nullptr || radio->isChecked())) {
        expected.push_back(control);
      }
    }
    expected.push_back(expected.front());
    std::vector<QWidget*> visited{expected.front()};
    expected.front()->setFocus(Qt::TabFocusReason);
    for (std::size_t i = 1; i < expected.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      visited.push_back(QApplication::focusWidget());
    }
    EXPECT_EQ(names(visited), names(expected)) << "mode " << mode;
  }
}

// Right after start: mode 1 with the design inputs, the U2 edit hidden but
// holding the computed 2,5, the red U2 at top 240.
TEST_F(DividerWindow, StartsInModeOneWithComputedResults) {
  TFormDoruvovovavorar& w = window_;
  EXPECT_TRUE(w.RadioButton1->isChecked());
  EXPECT_EQ(w.RadioGroupE->ItemIndex(), 1);
  EXPECT_EQ(Shown(w.EditU1), "5,0");
  EXPECT_EQ(Shown(w.EditR1), "1K5");
  EXPECT_EQ(Shown(w.EditR2), "1K5");
  EXPECT_EQ(Shown(w.EditU2), "2,5");
  EXPECT_FALSE(w.EditU2->isVisible());
  EXPECT_EQ(Shown(w.LabelU2ist), "2,5V");
  EXPECT_EQ(w.LabelU2ist->y(), 240);
  EXPECT_EQ(Shown(w.LabelStrom), "I=1,666667mA");
  EXPECT_EQ(Shown(w.LabelR1Watt), "4,167mW");
  EXPECT_EQ(Shown(w.LabelR2Watt), "4,167mW");
  EXPECT_EQ(Shown(w.EditStromMax), "5");
  EXPECT_EQ(Shown(w.EditStromMin), "0,1");
  EXPECT_EQ(Shown(w.EditToleranz), "1");
  for (const QWidget* hidden :
       {static_cast<QWidget*>(w.PanelCurrentRange), static_cast<QWidget*>(w.SpinButtonStrom),
        static_cast<QWidget*>(w.LabelU2V), static_cast<QWidget*>(w.LabelAbweichung)}) {
    EXPECT_FALSE(hidden->isVisible()) << forms::ToUtf8(hidden->objectName());
  }
  // The tolerance range of 1 %, laid out from the labels' real widths.
  EXPECT_EQ(Shown(w.LabelU2min), "2,475V");
  EXPECT_EQ(Shown(w.LabelU2max), "2,525V");
  EXPECT_EQ(Shown(w.LabelU2Delta), "50mV");
  EXPECT_EQ(Shown(w.LabelDeltaProzent), "(2,00%)");
  EXPECT_EQ(w.ListBoxR1->Count(), 120);
  EXPECT_EQ(w.ListBoxR1->ItemIndex(), 48);
  EXPECT_EQ(forms::ToUtf8(w.ListBoxR1->currentItem()->text()), "100R");
}

// The design's numbers are written with the locale's separator, so a system
// with a full stop starts with valid results too.
TEST(DividerWindowSeparator, StartsWithValidResultsWithAFullStop) {
  const forms::DecimalSeparatorOverride full_stop(notation::DecimalSeparator(U'.'));
  TFormDoruvovovavorar w;
  EXPECT_EQ(Shown(w.EditU1), "5.0");
  EXPECT_EQ(Shown(w.EditU2), "2.5");
  EXPECT_EQ(Shown(w.EditStromMin), "0.1");
  EXPECT_EQ(Shown(w.LabelU2ist), "2.5V");
  EXPECT_EQ(Shown(w.LabelStrom), "I=1.666667mA");
  EXPECT_EQ(Shown(w.LabelDeltaProzent), "(2.00%)");
  QTest::keyClick(w.EditU1, ',');  // both keys type the separator
  EXPECT_EQ(Shown(w.EditU1), "5.0.");
  EXPECT_EQ(Shown(w.LabelU2ist), "-?-");
  EXPECT_EQ(Shown(w.LabelStrom), "I=-?-");
}

// Each mode shows an edit for each given quantity and a red label for each
// sought one; the current range and its spin button only in mode 2.
TEST_F(DividerWindow, EachModeHasItsLayout) {
  for (const int mode : {2, 3, 4, 5, 1}) {
    ClickMode(mode);
    for (const ModeLayoutRow& row : ModeLayoutTable()) {
      EXPECT_EQ(window_.Widget(row.control)->isVisible(),
                row.visible[static_cast<std::size_t>(mode - 1)])
          << ControlName(row.control) << " in mode " << mode;
    }
    EXPECT_EQ(window_.LabelU2ist->y(), mode == 1 || mode == 5 ? 240 : 264) << "mode " << mode;
    EXPECT_EQ(window_.SelectedMode(), mode);
  }
}

TEST_F(DividerWindow, ModeTwoAfterStartFindsTwentyTwoKilohms) {
  TFormDoruvovovavorar& w = window_;
  ClickMode(2);
  EXPECT_TRUE(w.PanelCurrentRange->isVisible());
  EXPECT_TRUE(w.EditStromMax->isVisible());
  EXPECT_EQ(Shown(w.EditStromMax), "5");
  EXPECT_EQ(Shown(w.EditStromMin), "0,1");
  EXPECT_EQ(Shown(w.LabelR1), "22K");
  EXPECT_EQ(Shown(w.LabelR2), "22K");
  EXPECT_EQ(Shown(w.EditR1), "22K");  // hidden, but written
  EXPECT_EQ(w.LabelU2ist->y(), 264);
  EXPECT_EQ(Shown(w.LabelU2ist), "2,5V");
  EXPECT_EQ(Shown(w.LabelAbweichung), "Abweichung: 0,00%");
  EXPECT_TRUE(w.LabelAbweichung->isVisible());
}

TEST_F(DividerWindow, ModeThreeChoiceCarriesOverToModeOne) {
  TFormDoruvovovavorar& w = window_;
  ClickMode(3);
  Type(w.EditU2, "2");  // ideal R2 2250 ohms
  EXPECT_EQ(Shown(w.LabelR2), "2K2");
  EXPECT_EQ(Shown(w.LabelAbweichung), "Abweichung: 1,35%");
  ClickMode(1);
  EXPECT_TRUE(w.EditR2->isVisible());
  EXPECT_EQ(Shown(w.EditR2), "2K2");
}

// Keys pass the filters of their edits; each change recalculates.
TEST_F(DividerWindow, TypingPassesTheKeyFilters) {
  TFormDoruvovovavorar& w = window_;
  const struct {
    int mode;
    QLineEdit* edit;
    const char* typed;
    const char* expected;
  } cases[] = {
      {1, w.EditU1, "1.5", "1,5"},        {1, w.EditU1, "-2e3 x\r", "23"},
      {3, w.EditU2, "2,,5", "2,,5"},      {1, w.EditR1, "4k7", "4K7"},
      {1, w.EditR2, "-1m.5r x", "1M.5R"}, {2, w.EditStromMax, "-7.5", "7,5"},
      {2, w.EditStromMin, "0.2+", "0,2"}, {1, w.EditToleranz, "-5%", "5"},
      {1, w.EditR1, "12\b\b3", "3"},
  };
  for (const auto& c : cases) {
    ClickMode(c.mode);
    Type(c.edit, c.typed);
    EXPECT_EQ(Shown(c.edit), c.expected) << "typed " << c.typed;
  }
}

TEST_F(DividerWindow, TypingRecalculatesAtOnce) {
  TFormDoruvovovavorar& w = window_;
  Type(w.EditU1, "1.5");
  EXPECT_EQ(Shown(w.LabelU2ist), "750mV");
  EXPECT_EQ(Shown(w.EditU2), "0,75");
  Type(w.EditR1, "4k7");
  EXPECT_EQ(Shown(w.LabelStrom), "I=241,9355µA");
  Type(w.EditR1, "", false);  // nothing typed, nothing changes
  QTest::keyClick(w.EditR1, 'x');
  EXPECT_EQ(Shown(w.LabelStrom), "I=241,9355µA");
  Type(w.EditR1, "\b\b\b");  // selected, then cleared: unreadable
  EXPECT_EQ(Shown(w.LabelU2ist), "-?-");
  EXPECT_EQ(Shown(w.LabelStrom), "I=-?-");
}

TEST_F(DividerWindow, ResistorSpinButtonsStepAndRecalculate) {
  TFormDoruvovovavorar& w = window_;
  const struct {
    forms::SpinButton* spin;
    bool up;
    QLineEdit* edit;
    const char* stepped;
    const char* u2;
  } cases[] = {
      {w.SpinButtonR1, true, w.EditR1, "1K8", "2,727273V"},
      {w.SpinButtonR1, false, w.EditR1, "1K2", "2,222222V"},
      {w.SpinButtonR2, true, w.EditR2, "1K8", "2,272727V"},
      {w.SpinButtonR2, false, w.EditR2, "1K2", "2,777778V"},
  };
  for (const auto& c : cases) {
    c.edit->setText(QStringLiteral("1K5"));
    w.EditR1->setText(QStringLiteral("1K5"));
    w.EditR2->setText(QStringLiteral("1K5"));
    Click(c.up ? c.spin->UpArrow() : c.spin->DownArrow());
    EXPECT_EQ(Shown(c.edit), c.stepped) << c.stepped << (c.up ? " up" : " down");
    EXPECT_EQ(Shown(w.LabelU2ist), c.u2) << c.stepped << (c.up ? " up" : " down");
  }
}

TEST_F(DividerWindow, SeriesSwitchRebuildsTheListAndRecalculates) {
  TFormDoruvovovavorar& w = window_;
  ClickMode(2);
  Click(w.RadioGroupE->Item(2));  // E24
  EXPECT_EQ(w.ListBoxR1->Count(), 240);
  EXPECT_EQ(forms::ToUtf8(w.ListBoxR1->item(0)->text()), "0R01");
  EXPECT_EQ(forms::ToUtf8(w.ListBoxR1->item(239)->text()), "91M");
  EXPECT_EQ(w.ListBoxR1->ItemIndex(), 96);
  EXPECT_EQ(forms::ToUtf8(w.ListBoxR1->currentItem()->text()), "100R");
  EXPECT_EQ(Shown(w.LabelR1), "24K");  // the smallest current in the window
  EXPECT_EQ(Shown(w.LabelR2), "24K");
  Click(w.RadioGroupE->Item(0));  // E6
  EXPECT_EQ(w.ListBoxR1->Count(), 60);
  EXPECT_EQ(forms::ToUtf8(w.ListBoxR1->currentItem()->text()), "100R");
  EXPECT_EQ(Shown(w.LabelR1), "22K");
}

// In mode 2 the current spin button moves to the next solution with a larger
// or smaller current.
TEST_F(DividerWindow, CurrentStepInModeTwo) {
  TFormDoruvovovavorar& w = window_;
  ClickMode(2);
  EXPECT_TRUE(w.SpinButtonStrom->isVisible());
  Click(w.SpinButtonStrom->UpArrow());
  EXPECT_EQ(Shown(w.LabelR1), "18K");
  EXPECT_EQ(Shown(w.LabelR2), "18K");
  EXPECT_EQ(Shown(w.LabelStrom), "I=138,8889µA");
  Click(w.SpinButtonStrom->DownArrow());
  EXPECT_EQ(Shown(w.LabelR1), "22K");
  EXPECT_EQ(Shown(w.LabelR2), "22K");
  // A new limit applies at once; the walk order of the last step stays, so
  // the pair with the largest current in 0,2 to 5 mA wins.
  Type(w.EditStromMin, "0.2");
  EXPECT_EQ(Shown(w.LabelR1), "560R");
  EXPECT_EQ(Shown(w.LabelR2), "560R");
}

// The tolerance edit recalculates at once; an unreadable text keeps the last
// tolerance. The range reads as one line: lower end, dots, upper end, with the
// difference and the percentage centred below the gap.
TEST_F(DividerWindow, ToleranceEditAndLayout) {
  TFormDoruvovovavorar& w = window_;
  Type(w.EditToleranz, "5");
  EXPECT_EQ(Shown(w.LabelU2min), "2,375V");
  EXPECT_EQ(Shown(w.LabelU2max), "2,625V");
  EXPECT_EQ(Shown(w.LabelU2Delta), "250mV");
  EXPECT_EQ(Shown(w.LabelDeltaProzent), "(10,00%)");
  Type(w.EditToleranz, "\b");
  EXPECT_EQ(Shown(w.EditToleranz), "");
  EXPECT_EQ(Shown(w.LabelU2min), "2,375V");
  Type(w.EditU1, "4");  // recalculates with the 5 % still in force
  EXPECT_EQ(Shown(w.LabelU2min), "1,9V");

  ClickMode(5);  // U1 from U2 = 2 (written by mode 1), R1 = R2 = 1K5
  EXPECT_EQ(Shown(w.LabelUtoleranz), "U1");
  EXPECT_EQ(Shown(w.LabelDeltaProzent).front(), ' ');
  const QLabel* low = w.LabelU2min;
  const QLabel* delta = w.LabelU2Delta;
  EXPECT_EQ(delta->x(), low->x() + low->width());
  EXPECT_EQ(w.LabelU2max->x(), delta->x() + delta->width());
  EXPECT_EQ(w.Label3Punkte->x(), delta->x() + (delta->width() - w.Label3Punkte->width()) / 2);
  EXPECT_EQ(w.LabelDeltaProzent->x(),
            delta->x() + (delta->width() - w.LabelDeltaProzent->width()) / 2);
  for (const QLabel* label : {w.LabelU2min, w.LabelU2max, w.LabelU2Delta}) {
    EXPECT_EQ(label->size(), label->sizeHint()) << Shown(label);
  }
}

// An unreadable resistor under a spin button ends in the error box; the edit
// keeps its text and the window goes on.
TEST_F(DividerWindow, SpinButtonOnAnUnreadableResistorShowsTheErrorBox) {
  TFormDoruvovovavorar& w = window_;
  testing_support::ErrorBoxRecorder boxes;
  Type(w.EditR1, "1k5k");
  EXPECT_EQ(Shown(w.LabelU2ist), "-?-");
  Click(w.SpinButtonR1->UpArrow());
  EXPECT_EQ(Shown(w.EditR1), "1K5K");
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].title, "Doruvovovavorar");
  EXPECT_EQ(boxes.Boxes()[0].text, "'1,5K' ist kein gültiger Gleitkommawert.");
  Click(w.SpinButtonR2->UpArrow());  // the window goes on
  EXPECT_EQ(Shown(w.EditR2), "1K8");
  EXPECT_EQ(boxes.Boxes().size(), 1u);
}

// Powers beyond the double range leave the recalculation: one error box for
// the change, the results as far as they got.
TEST_F(DividerWindow, PowerOverflowShowsTheErrorBox) {
  TFormDoruvovovavorar& w = window_;
  testing_support::ErrorBoxRecorder boxes;
  Type(w.EditR1, "r01");
  Type(w.EditR2, "r01");
  ASSERT_TRUE(boxes.Boxes().empty());
  // Pasted text does not pass the key filter.
  w.EditU1->selectAll();
  w.EditU1->insert(QStringLiteral("1e300"));  // 5E301 A through 10 mΩ
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Gleitkommaüberlauf."});
  EXPECT_EQ(Shown(w.EditU2), "5E299");
  EXPECT_EQ(Shown(w.LabelStrom), "I=-?-");
  boxes.Clear();
  Type(w.EditU1, "5");
  EXPECT_TRUE(boxes.Boxes().empty());
  EXPECT_EQ(Shown(w.LabelU2ist), "2,5V");
}

}  // namespace
}  // namespace divider
