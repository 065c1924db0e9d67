#include "divider/window/form_doruvovovavorar.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QAccessible>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTest>

#include "divider/divider_form_design.h"
#include "divider/tolerance.h"
#include "formmodel/design.h"
#include "forms/application.h"
#include "forms/containers.h"
#include "forms/edit.h"
#include "forms/label.h"
#include "forms/list_box.h"
#include "forms/radio.h"
#include "forms/shape.h"
#include "forms/spin_button.h"
#include "forms/text.h"
#include "testing/accessible_names.h"
#include "testing/error_box_recorder.h"
#include "testing/window_layout.h"

namespace divider {
namespace {

const notation::DecimalSeparator kComma(U',');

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

  QLabel* Label(std::string_view name) const { return window_.WidgetAs<QLabel>(name); }
  forms::Edit* Edit(std::string_view name) const { return window_.WidgetAs<forms::Edit>(name); }
  forms::SpinButton* Spin(std::string_view name) const {
    return window_.WidgetAs<forms::SpinButton>(name);
  }
  forms::RadioGroup* Series() const { return window_.WidgetAs<forms::RadioGroup>("RadioGroupE"); }
  forms::ListBox* List() const { return window_.WidgetAs<forms::ListBox>("ListBoxR1"); }
  QWidget* Widget(std::string_view name) const { return window_.Widget(name); }

  void ClickMode(int mode) { Click(Widget("RadioButton" + std::to_string(mode))); }

  TFormDoruvovovavorar window_{kComma};
};

TEST_F(DividerWindow, FrameAndTitle) {
  EXPECT_EQ(forms::ToUtf8(forms::ApplicationTitle()), "Doruvovovavorar");
  EXPECT_EQ(forms::ToUtf8(window_.windowTitle()), "Doruvovovavorar");
  EXPECT_EQ(window_.size(), QSize(795, 388));
  EXPECT_EQ(window_.minimumSize(), window_.maximumSize());  // the user cannot resize it
  EXPECT_FALSE(window_.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(window_.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
}

// Every control of the design is built once, in its parent, at its place.
TEST_F(DividerWindow, EveryControlOfTheDesignIsBuiltInItsParent) {
  for (const formmodel::ControlDesign& control : DoruvovovavorarDesign().controls) {
    const std::string name(control.name);
    QWidget* widget = Widget(control.name);
    ASSERT_NE(widget, nullptr) << name;
    EXPECT_EQ(forms::ToUtf8(widget->objectName()), name);
    QWidget* parent = control.parent.empty() ? &window_ : Widget(control.parent);
    EXPECT_EQ(widget->parentWidget(), parent) << name;
    if (control.kind != formmodel::Kind::kLabel) {
      EXPECT_EQ(widget->geometry(), QRect(control.left, control.top, control.width, control.height))
          << name;
    }
  }
}

// The controls of each mode lie inside their parents, and overlap only where
// the design lets them.
TEST_F(DividerWindow, EveryControlLiesInsideItsParentAndNothingOverlapsByChance) {
  const std::set<std::pair<std::string, std::string>> intended = {
      // Each resistor's arrows cover the right edge of its edit by a pixel.
      {"EditR1", "SpinButtonR1"},
      {"EditR2", "SpinButtonR2"},
      // The two wide mode buttons reach a pixel under the label of what
      // they seek; their captions end long before.
      {"Label16", "RadioButton1"},
      {"Label17", "RadioButton2"},
      // The current arrows stand on the input wire, in the corner of the
      // current range they belong to.
      {"Shape7", "SpinButtonStrom"},
      {"PanelCurrentRange", "SpinButtonStrom"},
  };
  for (const int mode : {1, 2, 3, 4, 5}) {
    ClickMode(mode);
    EXPECT_EQ(testing_support::ControlsOutsideTheirParent(window_), std::vector<std::string>{})
        << "mode " << mode;
    EXPECT_EQ(testing_support::OverlappingControls(window_, intended),
              (std::vector<std::pair<std::string, std::string>>{}))
        << "mode " << mode;
  }
}

// Tab visits the shown controls in the designed order, each set of radio
// buttons once.
TEST_F(DividerWindow, TabOrderIsTheDesigns) {
  const std::vector<std::string> design = testing_support::DesignTabChain(DoruvovovavorarDesign());
  EXPECT_EQ(design, (std::vector<std::string>{"EditR2", "EditR1", "EditU2", "EditU1", "RadioGroupE",
                                              "ListBoxR1", "GroupBox1", "EditStromMin",
                                              "EditStromMax", "SpinButtonR1", "SpinButtonR2",
                                              "SpinButtonStrom", "EditToleranz"}));
  for (const int mode : {1, 2, 3, 4, 5}) {
    ClickMode(mode);
    std::vector<std::string> shown;
    for (const std::string& name : design) {
      if (Widget(name)->isVisibleTo(&window_)) shown.push_back(name);
    }
    EXPECT_EQ(testing_support::TabChain(window_), shown) << "mode " << mode;
  }
  // The set of modes is entered at its checked button, the second one first.
  ClickMode(1);
  Widget("ListBoxR1")->setFocus(Qt::TabFocusReason);
  QTest::keyClick(Widget("ListBoxR1"), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), Widget("RadioButton1"));
}

// Auto-size labels take the size of their texts; the power figures keep their
// right edges and grow to the left.
TEST_F(DividerWindow, LabelsSizeToTheirTexts) {
  for (QLabel* label : window_.findChildren<QLabel*>()) {
    if (label->objectName().isEmpty()) continue;
    EXPECT_EQ(label->size(), label->sizeHint()) << forms::ToUtf8(label->objectName());
  }
  for (const char* name : {"LabelR2Watt", "LabelR1Watt"}) {
    EXPECT_EQ(Shown(Label(name)), "4,167mW");
    EXPECT_EQ(Label(name)->geometry().right() + 1, 133) << name;
    EXPECT_GT(Label(name)->width(), 17) << name;  // grown to the left
  }
  EXPECT_EQ(Label("LabelR2Watt")->y(), 136);
  EXPECT_EQ(Label("LabelR1Watt")->y(), 224);
}

TEST_F(DividerWindow, FixedCaptions) {
  const std::pair<const char*, std::string> captions[] = {
      {"Label4", "U1"},
      {"Label5", "U2"},
      {"Label6", "R1"},
      {"Label7", "R2"},
      {"LabelU1V", "V"},
      {"Label13", "Werte"},
      {"Label19", "V1.4"},
      {"Label14", "Gegeben"},
      {"Label15", "Gesucht"},
      {"Label16", "U2"},
      {"Label17", "R1, R2"},
      {"Label9", "R2"},
      {"Label10", "R1"},
      {"Label20", "U1"},
      {"Label11", "Imax"},
      {"Label2", "mA"},
      {"Label12", "Imin"},
      {"Label3", "mA"},
      {"Label22", "Widerstände"},
      {"Label21", "%"},
      {"Label24", "Delta"},
      {"Label3Punkte", ". . ."},
      {"Label18", std::string(formmodel::kMakerWebAddress)},
  };
  for (const auto& [name, caption] : captions) EXPECT_EQ(Shown(Label(name)), caption) << name;
  EXPECT_EQ(forms::ToUtf8(Series()->title()), "Reihe");
  EXPECT_EQ(forms::ToUtf8(window_.WidgetAs<QGroupBox>("GroupBox1")->title()), "Parameter");
  EXPECT_EQ(forms::ToUtf8(window_.WidgetAs<QGroupBox>("GroupBoxToleranz")->title()), "Toleranz");
  const char* const modes[] = {"U1, R1, R2", "U1, U2", "U1, U2, R1", "U1, U2, R2", "U2, R1, R2"};
  for (int mode = 1; mode <= 5; ++mode) {
    const auto* button = window_.WidgetAs<QRadioButton>("RadioButton" + std::to_string(mode));
    EXPECT_EQ(forms::ToUtf8(button->text()), modes[mode - 1]);
  }
}

TEST_F(DividerWindow, FontsColoursAndHint) {
  EXPECT_EQ(window_.font().pixelSize(), 11);
  EXPECT_EQ(Edit("EditU1")->font().pixelSize(), 11);
  EXPECT_EQ(window_.font().family(), forms::Font("MS Sans Serif", 11).family());
  EXPECT_EQ(Label("Label3Punkte")->font().pixelSize(), 16);
  EXPECT_TRUE(Label("Label3Punkte")->font().bold());
  EXPECT_EQ(Label("Label18")->font().pixelSize(), 29);
  EXPECT_TRUE(Label("Label18")->font().italic());
  EXPECT_TRUE(Label("Label19")->font().italic());
  for (const char* name : {"Label18", "Label19"}) {
    EXPECT_EQ(Label(name)->palette().color(QPalette::WindowText), QColor(192, 192, 192)) << name;
  }
  for (const char* name :
       {"LabelStrom", "LabelU2ist", "LabelU1ist", "LabelU2min", "LabelU2max", "LabelU2Delta"}) {
    EXPECT_EQ(Label(name)->palette().color(QPalette::WindowText), QColor(Qt::red)) << name;
    EXPECT_EQ(Label(name)->palette().color(QPalette::Window), QColor(Qt::white)) << name;
    EXPECT_TRUE(Label(name)->autoFillBackground()) << name;
  }
  for (const char* name : {"LabelR1", "LabelR2"}) {
    EXPECT_EQ(Label(name)->palette().color(QPalette::WindowText), QColor(Qt::red)) << name;
    EXPECT_FALSE(Label(name)->autoFillBackground()) << name;
  }
  EXPECT_EQ(forms::ToUtf8(Label("LabelDeltaProzent")->toolTip()),
            "Prozentuale Abweichung von der Ausgangsspannung, die sich bei idealen Widerständen "
            "ergeben würde");
}

// Later siblings lie above earlier ones.
TEST_F(DividerWindow, StackingPutsInputsAboveLabelsAndShapes) {
  const auto z = [this](const char* name) {
    const QWidget* widget = Widget(name);
    return widget->parentWidget()->children().indexOf(widget);
  };
  const char* const below[] = {
      "Shape1",     "Shape8",      "Shape10", "LabelStrom", "LabelU2ist",      "LabelR2", "LabelR1",
      "LabelU1ist", "LabelR2Watt", "Label18", "Label19",    "LabelAbweichung", "Label13"};
  const char* const above[] = {
      "EditR2",       "EditR1",       "EditU2",          "EditU1",
      "RadioGroupE",  "ListBoxR1",    "GroupBox1",       "PanelCurrentRange",
      "SpinButtonR1", "SpinButtonR2", "SpinButtonStrom", "GroupBoxToleranz"};
  for (const char* upper : above) {
    for (const char* lower : below) EXPECT_GT(z(upper), z(lower)) << upper << " over " << lower;
  }
  for (const char* bar : {"Shape3", "Shape4", "Shape5", "Shape6", "Shape7", "Shape8"}) {
    EXPECT_GT(z("Shape9"), z(bar)) << bar;
    EXPECT_GT(z("Shape10"), z(bar)) << bar;
  }
  for (const char* label : {"LabelU2min", "LabelU2max", "LabelU2Delta"}) {
    EXPECT_LT(z("Label3Punkte"), z(label)) << label;
  }
  // The current spin button shares a corner with the current range.
  EXPECT_GT(z("SpinButtonStrom"), z("PanelCurrentRange"));
  for (const char* edit : {"EditStromMax", "EditStromMin"}) EXPECT_GT(z(edit), z("Label11"));
}

// What a screen reader reads for a control: its role, its name, and the text
// it shows (nullptr: not checked).
TEST_F(DividerWindow, EveryControlReadsAsWhatItHoldsOrShows) {
  QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(&window_);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->role(), QAccessible::Window);
  EXPECT_EQ(frame->text(QAccessible::Name), "Doruvovovavorar");
  // U1 and U2 given (mode 1 computed U2 = 2,5 V): the pair 22K and 22K.
  QTest::mouseClick(window_.WidgetAs<QRadioButton>("RadioButton2"), Qt::LeftButton);
  const testing_support::AccessibleReading readings[] = {
      // A field's name says its unit, which its captions only show.
      {"EditU1", QAccessible::EditableText, "U1 in Volt", "5,0"},
      {"EditU2", QAccessible::EditableText, "U2 in Volt", "2,5"},
      {"EditR1", QAccessible::EditableText, "R1 in Ohm", nullptr},
      {"EditR2", QAccessible::EditableText, "R2 in Ohm", nullptr},
      {"EditStromMax", QAccessible::EditableText, "Imax in Milliampere", "5"},
      {"EditStromMin", QAccessible::EditableText, "Imin in Milliampere", "0,1"},
      {"EditToleranz", QAccessible::EditableText, "Toleranz in Prozent", "1"},
      // A mode reads as what is given and what is sought.
      {"RadioButton2", QAccessible::RadioButton, "Gegeben U1, U2, gesucht R1, R2", nullptr},
      {"RadioButton5", QAccessible::RadioButton, "Gegeben U2, R1, R2, gesucht U1", nullptr},
      {"SpinButtonR1", QAccessible::SpinBox, "R1 Schritt", nullptr},
      {"SpinButtonR2", QAccessible::SpinBox, "R2 Schritt", nullptr},
      {"SpinButtonStrom", QAccessible::SpinBox, "Strom Schritt", nullptr},
      {"ListBoxR1", QAccessible::List, "Werte", nullptr},
      {"PanelCurrentRange", QAccessible::Pane, "Strombereich", nullptr},
      {"LabelStrom", QAccessible::StaticText, "Strom", "Strom 113,6364µA"},
      {"LabelU2ist", QAccessible::StaticText, "U2 erreicht", "U2 erreicht 2,5V"},
      {"LabelR1", QAccessible::StaticText, "R1 gewählt", "R1 gewählt 22K"},
      {"LabelR2", QAccessible::StaticText, "R2 gewählt", "R2 gewählt 22K"},
      {"LabelAbweichung", QAccessible::StaticText, "Abweichung", "Abweichung 0,00%"},
      {"LabelR1Watt", QAccessible::StaticText, "Leistung R1", "Leistung R1 284,1µW"},
      {"LabelR2Watt", QAccessible::StaticText, "Leistung R2", "Leistung R2 284,1µW"},
      {"LabelU2min", QAccessible::StaticText, "Minimum", "Minimum 2,475V"},
      {"LabelU2max", QAccessible::StaticText, "Maximum", "Maximum 2,525V"},
      // The percentage below it is read with it, in reading order.
      {"LabelU2Delta", QAccessible::StaticText, "Delta", "Delta 50mV (2,00%)"},
  };
  EXPECT_EQ(testing_support::ReadingMismatches(window_, readings), std::vector<std::string>{});
  // Read with what they belong to, not on their own.
  for (const char* elsewhere : {"LabelDeltaProzent", "Label24"}) {
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(Widget(elsewhere))->state().invisible)
        << elsewhere;
  }
  EXPECT_FALSE(QAccessible::queryAccessibleInterface(Widget("LabelUtoleranz"))->state().invisible);
}

TEST_F(DividerWindow, NoTwoControlsShareANameUnlessOneIsTheOthersCaption) {
  EXPECT_EQ(testing_support::SharedAccessibleNames(window_), std::vector<std::string>{});
}

// Right after start: mode 1 with the design inputs, the U2 edit hidden (the
// model holds the computed 2,5, which the field takes when it is shown), the
// red U2 at top 240.
TEST_F(DividerWindow, StartsInModeOneWithComputedResults) {
  EXPECT_TRUE(window_.WidgetAs<QRadioButton>("RadioButton1")->isChecked());
  EXPECT_EQ(Series()->ItemIndex(), 1);
  EXPECT_EQ(Shown(Edit("EditU1")), "5,0");
  EXPECT_EQ(Shown(Edit("EditR1")), "1K5");
  EXPECT_EQ(Shown(Edit("EditR2")), "1K5");
  EXPECT_EQ(window_.Core().Text("EditU2"), "2,5");
  EXPECT_FALSE(Edit("EditU2")->isVisible());
  EXPECT_EQ(Shown(Label("LabelU2ist")), "2,5V");
  EXPECT_EQ(Label("LabelU2ist")->y(), 240);
  EXPECT_EQ(Shown(Label("LabelStrom")), "I=1,666667mA");
  EXPECT_EQ(Shown(Label("LabelR1Watt")), "4,167mW");
  EXPECT_EQ(Shown(Label("LabelR2Watt")), "4,167mW");
  EXPECT_EQ(Shown(Edit("EditStromMax")), "5");
  EXPECT_EQ(Shown(Edit("EditStromMin")), "0,1");
  EXPECT_EQ(Shown(Edit("EditToleranz")), "1");
  for (const char* hidden : {"PanelCurrentRange", "SpinButtonStrom", "LabelU2V", "LabelAbweichung",
                             "LabelR1", "LabelR2", "LabelU1ist"}) {
    EXPECT_FALSE(Widget(hidden)->isVisible()) << hidden;
  }
  // The tolerance range of 1 %, laid out from the labels' real widths.
  EXPECT_EQ(Shown(Label("LabelUtoleranz")), "U2");
  EXPECT_EQ(Shown(Label("LabelU2min")), "2,475V");
  EXPECT_EQ(Shown(Label("LabelU2max")), "2,525V");
  EXPECT_EQ(Shown(Label("LabelU2Delta")), "50mV");
  EXPECT_EQ(Shown(Label("LabelDeltaProzent")), "(2,00%)");
  EXPECT_EQ(List()->Count(), 120);
  EXPECT_EQ(List()->ItemIndex(), 48);
  EXPECT_EQ(forms::ToUtf8(List()->currentItem()->text()), "100R");
}

// The design's numbers are written with the locale's separator, so a system
// with a full stop starts with valid results too.
TEST(DividerWindowSeparator, StartsWithValidResultsWithAFullStop) {
  TFormDoruvovovavorar window(notation::DecimalSeparator(U'.'));
  const auto label = [&](const char* name) { return Shown(window.WidgetAs<QLabel>(name)); };
  auto* u1 = window.WidgetAs<QLineEdit>("EditU1");
  EXPECT_EQ(Shown(u1), "5.0");
  EXPECT_EQ(window.Core().Text("EditU2"), "2.5");
  EXPECT_EQ(Shown(window.WidgetAs<QLineEdit>("EditStromMin")), "0.1");
  EXPECT_EQ(label("LabelU2ist"), "2.5V");
  EXPECT_EQ(label("LabelStrom"), "I=1.666667mA");
  EXPECT_EQ(label("LabelDeltaProzent"), "(2.00%)");
  u1->end(false);
  QTest::keyClick(u1, ',');  // both keys type the separator
  EXPECT_EQ(Shown(u1), "5.0.");
  EXPECT_EQ(label("LabelU2ist"), "-?-");
  EXPECT_EQ(label("LabelStrom"), "I=-?-");
}

// Each mode shows an edit for each given quantity and a red label for each
// sought one; the current range and its spin button only in mode 2.
TEST_F(DividerWindow, EachModeHasItsLayout) {
  for (const int mode : {2, 3, 4, 5, 1}) {
    ClickMode(mode);
    for (const ModeLayoutRow& row : ModeLayoutTable()) {
      const std::string_view name =
          DoruvovovavorarDesign().controls[static_cast<std::size_t>(row.control.Index())].name;
      EXPECT_EQ(Widget(name)->isVisible(), row.visible[static_cast<std::size_t>(mode - 1)])
          << name << " in mode " << mode;
    }
    EXPECT_EQ(Label("LabelU2ist")->y(), LabelU2istTop(mode)) << "mode " << mode;
    EXPECT_EQ(Label("LabelU2ist")->x(), 272) << "mode " << mode;
  }
}

TEST_F(DividerWindow, ModeTwoAfterStartFindsTwentyTwoKilohms) {
  ClickMode(2);
  EXPECT_TRUE(Widget("PanelCurrentRange")->isVisible());
  EXPECT_TRUE(Edit("EditStromMax")->isVisible());
  EXPECT_EQ(Shown(Edit("EditStromMax")), "5");
  EXPECT_EQ(Shown(Edit("EditStromMin")), "0,1");
  EXPECT_EQ(Shown(Label("LabelR1")), "22K");
  EXPECT_EQ(Shown(Label("LabelR2")), "22K");
  EXPECT_EQ(window_.Core().Text("EditR1"), "22K");  // hidden: shown when a mode shows it
  EXPECT_EQ(Label("LabelU2ist")->y(), 264);
  EXPECT_EQ(Shown(Label("LabelU2ist")), "2,5V");
  EXPECT_EQ(Shown(Label("LabelAbweichung")), "Abweichung: 0,00%");
  EXPECT_TRUE(Label("LabelAbweichung")->isVisible());
}

TEST_F(DividerWindow, ModeThreeChoiceCarriesOverToModeOne) {
  ClickMode(3);
  Type(Edit("EditU2"), "2");  // ideal R2 2250 ohms
  EXPECT_EQ(Shown(Label("LabelR2")), "2K2");
  EXPECT_EQ(Shown(Label("LabelAbweichung")), "Abweichung: 1,35%");
  ClickMode(1);
  EXPECT_TRUE(Edit("EditR2")->isVisible());
  EXPECT_EQ(Shown(Edit("EditR2")), "2K2");
}

TEST_F(DividerWindow, TypingRecalculatesAtOnce) {
  Type(Edit("EditU1"), "1.5");
  EXPECT_EQ(Shown(Label("LabelU2ist")), "750mV");
  EXPECT_EQ(window_.Core().Text("EditU2"), "0,75");
  Type(Edit("EditR1"), "4k7");
  EXPECT_EQ(Shown(Label("LabelStrom")), "I=241,9355µA");
  Type(Edit("EditR1"), "", false);  // nothing typed, nothing changes
  QTest::keyClick(Edit("EditR1"), 'x');
  EXPECT_EQ(Shown(Label("LabelStrom")), "I=241,9355µA");
  Type(Edit("EditR1"), "\b\b\b");  // selected, then cleared: unreadable
  EXPECT_EQ(Shown(Label("LabelU2ist")), "-?-");
  EXPECT_EQ(Shown(Label("LabelStrom")), "I=-?-");
}

// Typing keeps the cursor where it is: the window writes an edit only where
// the core's text differs from the widget's.
TEST_F(DividerWindow, TypingInTheMiddleKeepsTheCursor) {
  forms::Edit* u1 = Edit("EditU1");
  u1->setFocus();
  u1->setCursorPosition(1);  // 5|,0
  QTest::keyClick(u1, '2');
  EXPECT_EQ(Shown(u1), "52,0");
  EXPECT_EQ(u1->cursorPosition(), 2);
  EXPECT_EQ(Shown(Label("LabelU2ist")), "26V");
}

// The precision series: nine decades from 0,1 Ω, 100R preselected, the
// spin buttons stepping through the series chosen.
TEST_F(DividerWindow, PrecisionSeriesFromTheGroup) {
  EXPECT_EQ(Series()->Count(), 6);
  const struct {
    int item;
    const char* caption;
    int count;
    const char* first;
    const char* last;
    const char* r1_up;  // 1K5 stepped up
  } cases[] = {{3, "E48", 432, "0R1", "95M3", "1K54"},
               {4, "E96", 864, "0R1", "97M6", "1K54"},
               {5, "E192", 1728, "0R1", "98M8", "1K52"}};
  for (const auto& c : cases) {
    EXPECT_EQ(forms::ToUtf8(Series()->Item(c.item)->text()), c.caption);
    Click(Series()->Item(c.item));
    ASSERT_EQ(List()->Count(), c.count) << c.caption;
    EXPECT_EQ(forms::ToUtf8(List()->item(0)->text()), c.first) << c.caption;
    EXPECT_EQ(forms::ToUtf8(List()->item(c.count - 1)->text()), c.last) << c.caption;
    EXPECT_EQ(forms::ToUtf8(List()->currentItem()->text()), "100R") << c.caption;
    Edit("EditR1")->selectAll();
    Edit("EditR1")->insert("1K5");
    Click(Spin("SpinButtonR1")->UpArrow());
    EXPECT_EQ(Shown(Edit("EditR1")), c.r1_up) << c.caption;
  }
}

// In mode 2 the current spin button moves to the next solution with a larger
// or smaller current.
TEST_F(DividerWindow, CurrentStepInModeTwo) {
  ClickMode(2);
  EXPECT_TRUE(Spin("SpinButtonStrom")->isVisible());
  Click(Spin("SpinButtonStrom")->UpArrow());
  EXPECT_EQ(Shown(Label("LabelR1")), "18K");
  EXPECT_EQ(Shown(Label("LabelR2")), "18K");
  EXPECT_EQ(Shown(Label("LabelStrom")), "I=138,8889µA");
  Click(Spin("SpinButtonStrom")->DownArrow());
  EXPECT_EQ(Shown(Label("LabelR1")), "22K");
  EXPECT_EQ(Shown(Label("LabelR2")), "22K");
  // A new limit applies at once; the walk order of the last step stays, so
  // the pair with the largest current in 0,2 to 5 mA wins.
  Type(Edit("EditStromMin"), "0.2");
  EXPECT_EQ(Shown(Label("LabelR1")), "560R");
  EXPECT_EQ(Shown(Label("LabelR2")), "560R");
}

// The tolerance edit recalculates at once; an unreadable text keeps the last
// tolerance. The range reads as one line: lower end, dots, upper end, with the
// difference and the percentage centred below the gap.
TEST_F(DividerWindow, ToleranceEditAndLayout) {
  Type(Edit("EditToleranz"), "5");
  EXPECT_EQ(Shown(Label("LabelU2min")), "2,375V");
  EXPECT_EQ(Shown(Label("LabelU2max")), "2,625V");
  EXPECT_EQ(Shown(Label("LabelU2Delta")), "250mV");
  EXPECT_EQ(Shown(Label("LabelDeltaProzent")), "(10,00%)");
  Type(Edit("EditToleranz"), "\b");
  EXPECT_EQ(Shown(Edit("EditToleranz")), "");
  EXPECT_EQ(Shown(Label("LabelU2min")), "2,375V");
  Type(Edit("EditU1"), "4");  // recalculates with the 5 % still in force
  EXPECT_EQ(Shown(Label("LabelU2min")), "1,9V");

  ClickMode(5);  // U1 from U2 = 2 (written by mode 1), R1 = R2 = 1K5
  EXPECT_EQ(Shown(Label("LabelUtoleranz")), "U1");
  EXPECT_EQ(Shown(Label("LabelDeltaProzent")).front(), ' ');
  const QLabel* low = Label("LabelU2min");
  const QLabel* delta = Label("LabelU2Delta");
  const QLabel* dots = Label("Label3Punkte");
  const QLabel* percent = Label("LabelDeltaProzent");
  EXPECT_EQ(low->x(), 48);
  EXPECT_EQ(delta->x(), low->x() + low->width());
  EXPECT_EQ(Label("LabelU2max")->x(), delta->x() + delta->width());
  EXPECT_EQ(dots->x(), delta->x() + (delta->width() - dots->width()) / 2);
  EXPECT_EQ(percent->x(), delta->x() + (delta->width() - percent->width()) / 2);
  // Only left edges move.
  EXPECT_EQ(delta->y(), 76);
  EXPECT_EQ(dots->y(), 52);
  EXPECT_EQ(percent->y(), 90);
  for (const QLabel* label : {low, static_cast<const QLabel*>(Label("LabelU2max")), delta}) {
    EXPECT_EQ(label->size(), label->sizeHint()) << Shown(label);
  }
}

// An unreadable resistor under a spin button ends in the error box; the edit
// keeps its text and the window goes on.
TEST_F(DividerWindow, SpinButtonOnAnUnreadableResistorShowsTheErrorBox) {
  testing_support::ErrorBoxRecorder boxes;
  Type(Edit("EditR1"), "1k5k");
  EXPECT_EQ(Shown(Label("LabelU2ist")), "-?-");
  Click(Spin("SpinButtonR1")->UpArrow());
  EXPECT_EQ(Shown(Edit("EditR1")), "1K5K");
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].title, "Doruvovovavorar");
  EXPECT_EQ(boxes.Boxes()[0].text, "'1,5K' ist kein gültiger Gleitkommawert.");
  Click(Spin("SpinButtonR2")->UpArrow());  // the window goes on
  EXPECT_EQ(Shown(Edit("EditR2")), "1K8");
  EXPECT_EQ(boxes.Boxes().size(), 1u);
}

// The failure marks of the powers keep the right edges of the figures.
TEST_F(DividerWindow, PowerMarksKeepTheFiguresRightEdges) {
  Type(Edit("EditR2"), "1k5k");
  for (const char* name : {"LabelR1Watt", "LabelR2Watt"}) {
    EXPECT_EQ(Shown(Label(name)), "-?-") << name;
    EXPECT_EQ(Label(name)->geometry().right() + 1, 133) << name;
  }
}

// The tolerance range of the window, ends, difference and percentage.
std::string RangeShown(const TFormDoruvovovavorar& window) {
  std::string shown;
  for (const char* name : {"LabelU2min", "LabelU2max", "LabelU2Delta", "LabelDeltaProzent"}) {
    if (!shown.empty()) shown += " | ";
    shown += forms::ToUtf8(window.WidgetAs<QLabel>(name)->text());
  }
  return shown;
}

constexpr char kNoRange[] = "-?- | -?- | -?- | -?-";

// From 100 % on a resistor may be 0 Ω or negative: no range, the rest as
// usual; 0 % is a range of one value.
TEST_F(DividerWindow, AToleranceFromOneHundredPercentOnShowsNoRange) {
  for (const char* tolerance : {"100", "150"}) {
    Type(Edit("EditToleranz"), tolerance);
    EXPECT_EQ(RangeShown(window_), kNoRange) << tolerance;
    EXPECT_EQ(Shown(Label("LabelU2ist")), "2,5V") << tolerance;
    EXPECT_EQ(Shown(Label("LabelStrom")), "I=1,666667mA") << tolerance;
  }
  Type(Edit("EditToleranz"), "0");
  EXPECT_EQ(RangeShown(window_), "2,5V | 2,5V | 0nV | (0,00%)");
}

// The row of the range stays readable at every tolerance, with the window's
// own fonts: the dots keep clear of both ends, the difference lies between
// them, nothing leaves the group.
TEST_F(DividerWindow, TheToleranceRowStaysReadableAtEveryValue) {
  for (const int mode : {1, 5}) {
    ClickMode(mode);
    for (const char* tolerance :
         {"0", "0,001", "1", "5", "20", "50", "99", "99,99", "100", "150"}) {
      SCOPED_TRACE(std::string(tolerance) + " % in mode " + std::to_string(mode));
      Type(Edit("EditToleranz"), tolerance);
      const QRect low = Label("LabelU2min")->geometry();
      const QRect high = Label("LabelU2max")->geometry();
      const QRect dots = Label("Label3Punkte")->geometry();
      const QRect delta = Label("LabelU2Delta")->geometry();
      EXPECT_GE(dots.left(), low.right() + 1 + ToleranceAnalysis::kDotsClearance);
      EXPECT_LE(dots.right() + 1 + ToleranceAnalysis::kDotsClearance, high.left());
      EXPECT_GE(delta.left(), low.right() + 1);
      EXPECT_LE(delta.right() + 1, high.left());
      EXPECT_EQ(testing_support::ControlsOutsideTheirParent(window_), std::vector<std::string>{});
    }
  }
}

// Tab into a set of radio buttons lands on its checked one, from the start:
// Space there keeps the mode.
TEST_F(DividerWindow, TabEntersEachSetAtItsCheckedButton) {
  window_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
  Widget("ListBoxR1")->setFocus(Qt::TabFocusReason);
  QTest::keyClick(Widget("ListBoxR1"), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), Widget("RadioButton1"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  EXPECT_TRUE(static_cast<QRadioButton*>(Widget("RadioButton1"))->isChecked());
  EXPECT_FALSE(Widget("PanelCurrentRange")->isVisible());

  Edit("EditU1")->setFocus(Qt::TabFocusReason);
  QTest::keyClick(Edit("EditU1"), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), Series()->Item(1));  // E12

  // After a click on another item, Tab comes back to that one.
  Click(Series()->Item(2));
  Edit("EditU1")->setFocus(Qt::TabFocusReason);
  QTest::keyClick(Edit("EditU1"), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), Series()->Item(2));  // E24
  ClickMode(4);
  Widget("ListBoxR1")->setFocus(Qt::TabFocusReason);
  QTest::keyClick(Widget("ListBoxR1"), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), Widget("RadioButton4"));
}

// A number the program writes into an edit shows from its start; the field
// the user types in keeps its cursor.
TEST_F(DividerWindow, AWrittenNumberShowsFromItsStart) {
  Type(Edit("EditR1"), "1k");
  Type(Edit("EditR2"), "33k");
  ClickMode(2);
  forms::Edit* u2 = Edit("EditU2");
  EXPECT_EQ(Shown(u2), "0,147058823529412");
  EXPECT_EQ(u2->cursorPosition(), 0);
  // The start is what shows: the cursor sits at the left edge of the field.
  EXPECT_LT(u2->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), u2->width() / 4);
  Type(Edit("EditU1"), "7");
  EXPECT_EQ(Edit("EditU1")->cursorPosition(), 1);
}

// The value list shows a mark while it has the focus: a line in the
// highlight colour around the inside of its edge.
TEST_F(DividerWindow, TheValueListShowsItsFocus) {
  window_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
  forms::ListBox* list = List();
  Edit("EditU1")->setFocus();
  const QImage unfocused = list->viewport()->grab().toImage();
  list->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(list->hasFocus());
  const QImage focused = list->viewport()->grab().toImage();
  const QColor highlight = list->palette().color(QPalette::Highlight);
  int marked = 0;
  for (int x = 0; x < focused.width(); ++x) {
    marked += focused.pixelColor(x, 0) == highlight && unfocused.pixelColor(x, 0) != highlight;
  }
  EXPECT_GT(marked, focused.width() / 2);
}

// The arrows of the three spin buttons are drawn in the screen's pixels: at
// 1.5 and 2 times they are as many black pixels as their triangles have.
TEST_F(DividerWindow, SpinArrowsAreSharpAtEveryScale) {
  for (const qreal scale : {1.5, 2.0}) {
    int glyph_pixels = 0;
    for (const int row : forms::detail::SpinGlyphFor(scale).row_widths) glyph_pixels += row;
    for (const char* name : {"SpinButtonR1", "SpinButtonR2", "SpinButtonStrom"}) {
      for (QAbstractButton* arrow : {Spin(name)->UpArrow(), Spin(name)->DownArrow()}) {
        QPixmap picture(arrow->size() * scale);
        picture.setDevicePixelRatio(scale);
        arrow->render(&picture);
        const QImage image = picture.toImage();
        int black = 0;
        for (int y = 0; y < image.height(); ++y) {
          for (int x = 0; x < image.width(); ++x) black += image.pixelColor(x, y) == Qt::black;
        }
        EXPECT_EQ(black, glyph_pixels) << name << " at " << scale;
      }
    }
  }
}

// With six series the items of "Reihe" stay inside its frame, below its
// caption, each in its own slot.
TEST_F(DividerWindow, TheSeriesItemsStayInsideTheirFrame) {
  forms::RadioGroup* series = Series();
  QStyleOptionGroupBox option;
  option.initFrom(series);
  option.text = series->title();
  option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  const QRect frame = series->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                      QStyle::SC_GroupBoxFrame, series);
  const QRect caption = series->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                        QStyle::SC_GroupBoxLabel, series);
  ASSERT_EQ(series->Count(), 6);
  for (int i = 0; i < series->Count(); ++i) {
    const QRect item = series->Item(i)->geometry();
    EXPECT_GT(item.top(), frame.top()) << i;
    EXPECT_GT(item.top(), caption.bottom()) << i;
    EXPECT_LT(item.bottom(), frame.bottom()) << i;
    if (i > 0) {
      EXPECT_GT(item.top(), series->Item(i - 1)->geometry().bottom()) << i;
    }
  }
}

}  // namespace
}  // namespace divider
