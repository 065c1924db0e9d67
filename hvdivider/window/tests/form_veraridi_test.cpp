#include "hvdivider/window/form_veraridi.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QWidget>

#include "formmodel/design.h"
#include "forms/edit.h"
#include "forms/label.h"
#include "forms/list_box.h"
#include "forms/radio.h"
#include "forms/spin_button.h"
#include "forms/text.h"
#include "hvdivider/hv_form_design.h"
#include "hvdivider/tests/golden_replay.h"
#include "testing/accessible_names.h"
#include "testing/error_box_recorder.h"
#include "testing/golden_replay.h"
#include "testing/golden_tsv.h"
#include "testing/window_golden_driver.h"
#include "testing/window_layout.h"

namespace hvdivider {
namespace {

const notation::DecimalSeparator kComma(U',');

std::string Text(const QLabel* label) { return forms::ToUtf8(label->text()); }

forms::Label* Label(const TFormVeRaridi& w, std::string_view name) {
  return w.WidgetAs<forms::Label>(name);
}
forms::Edit* Edit(const TFormVeRaridi& w, std::string_view name) {
  return w.WidgetAs<forms::Edit>(name);
}
forms::SpinButton* Spin(const TFormVeRaridi& w) {
  return w.WidgetAs<forms::SpinButton>("SpinButtonR2");
}
forms::RadioGroup* Series(const TFormVeRaridi& w) {
  return w.WidgetAs<forms::RadioGroup>("RadioGroupE");
}
forms::ListBox* List(const TFormVeRaridi& w) { return w.WidgetAs<forms::ListBox>("ListBoxR1"); }

// The result labels in the order the window writes them, as the widgets show them.
std::string Shown(const TFormVeRaridi& w) {
  std::string shown;
  for (const char* name : {"LabelR1", "LabelR2", "LabelStrom", "LabelU2ist", "LabelR2V",
                           "LabelAbweichung", "LabelR1Watt", "LabelR2Watt"}) {
    if (!shown.empty()) shown += " | ";
    shown += Text(Label(w, name));
  }
  return shown;
}

const char kStartUp[] =
    "15K | 68K(10 Stück) | I=1,467645mA | 2,001334V | 99,79987V | Abweichung: 0,07% | "
    "32,31mW | 146,5mW";
// No figure of an earlier design stays beside fields that do not give it.
const char kFailure[] = "-?- | -?- | I=-?- | -?- | -?- | -?- | -?- | -?-";

// Replaces a field's whole text by typing, as a user would: select all, then
// the characters one by one (an empty text just clears the field).
void Retype(forms::Edit* edit, const QString& text) {
  edit->setFocus();
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(edit, Qt::Key_Backspace);
  QTest::keyClicks(edit, text);
}

// The window as the program shows it, offscreen.
class VeRaridiWindow : public testing::Test {
 protected:
  VeRaridiWindow() {
    window_.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window_));
  }

  TFormVeRaridi window_{kComma};
};

TEST_F(VeRaridiWindow, StartUpShowsTheDefaultDesign) {
  EXPECT_EQ(window_.windowTitle(), "Doruvovovavorar HV");
  EXPECT_EQ(Shown(window_), kStartUp);
  EXPECT_EQ(Edit(window_, "EditU1")->text(), "1000");
  EXPECT_EQ(Edit(window_, "EditU2")->text(), "2,0");
  EXPECT_EQ(Edit(window_, "EditUmax")->text(), "100");
  EXPECT_EQ(Edit(window_, "EditPmax")->text(), "200");
  EXPECT_EQ(Edit(window_, "EditRlast")->text(), "1K5");
  EXPECT_EQ(Series(window_)->ItemIndex(), 1);
  EXPECT_TRUE(Series(window_)->Item(1)->isChecked());
  ASSERT_EQ(List(window_)->Count(), 84);
  EXPECT_EQ(List(window_)->Items().front(), "10R");
  EXPECT_EQ(List(window_)->Items().back(), "82M");
  EXPECT_EQ(List(window_)->currentItem()->text(), "100K");
  EXPECT_EQ(List(window_)->ItemIndex(), 48);
  EXPECT_EQ(window_.focusWidget(), Edit(window_, "EditUmax"));
  // Nothing ever writes it, so it is not shown.
  EXPECT_TRUE(Label(window_, "LabelU1ist")->isHidden());
}

TEST_F(VeRaridiWindow, FixedCaptions) {
  const std::map<std::string, std::string> captions = {
      {"Label4", "U1"},    {"LabelU1V", "V"},
      {"Label7", "Umax"},  {"Label10", "V"},
      {"Label9", "Pmax"},  {"Label13", "mW"},
      {"Label6", "R1"},    {"Label14", "RL"},
      {"Label5", "U2"},    {"Label1", "Werte"},
      {"Label19", "V1.5"}, {"Label2", std::string(formmodel::kMakerWebAddress)},
  };
  for (const auto& [name, caption] : captions) {
    const auto* label = window_.findChild<QLabel*>(QString::fromStdString(name));
    ASSERT_NE(label, nullptr) << name;
    EXPECT_EQ(Text(label), caption) << name;
    EXPECT_TRUE(label->isVisible()) << name;
  }
  EXPECT_EQ(Series(window_)->title(), "Reihe");
}

TEST_F(VeRaridiWindow, WindowPlacementAndSize) {
  EXPECT_EQ(window_.pos(), QPoint(374, 209));
  // 557 x 457 outside, less a 4 pixel border and a 19 pixel title bar.
  EXPECT_EQ(window_.size(), QSize(549, 430));
  EXPECT_NE(window_.minimumSize(), window_.maximumSize());
}

TEST_F(VeRaridiWindow, EveryControlLiesInsideItsParentAndNothingOverlapsByChance) {
  EXPECT_EQ(testing_support::ControlsOutsideTheirParent(window_), std::vector<std::string>{});
  // The spin button covers the edge of the field it steps.
  EXPECT_EQ(testing_support::OverlappingControls(window_, {{"SpinButtonR2", "EditRlast"}}),
            (std::vector<std::pair<std::string, std::string>>{}));
}

// Where the glyphs of a label's text fall, in the window's coordinates: QLabel
// draws one line from the top of its contents, left- or right-aligned.
QRectF InkOf(const forms::Label& label, const QWidget& window) {
  const QFontMetricsF metrics(label.font());
  const QString text = label.text();
  const QRect area = label.contentsRect();
  const qreal left = (label.alignment() & Qt::AlignRight)
                         ? area.left() + area.width() - metrics.horizontalAdvance(text)
                         : area.left();
  return metrics.tightBoundingRect(text).translated(QPointF(label.mapTo(&window, QPoint(0, 0))) +
                                                    QPointF(left, area.top() + metrics.ascent()));
}

TEST_F(VeRaridiWindow, NoTextIsClipped) {
  // The results at start and with the long texts of a tiny Pmax.
  for (const char* pmax : {"200", "1"}) {
    Retype(Edit(window_, "EditPmax"), pmax);
    for (forms::Label* label : window_.findChildren<forms::Label*>()) {
      if (!label->isVisible() || label->text().isEmpty()) continue;
      const std::string name = label->objectName().toStdString() + " \"" + Text(label) + "\"";
      const QRectF ink = InkOf(*label, window_);
      EXPECT_TRUE(QRectF(label->geometry()).contains(ink)) << name << " is cut off at its edge";
      // Two pixels to spare: scaled by 1.5 or 2 the glyphs fall on other
      // pixels, rounded.
      EXPECT_TRUE(QRectF(window_.rect()).adjusted(2, 2, -2, -2).contains(ink))
          << name << " reaches " << ink.right() << ", " << ink.bottom() << " of " << window_.width()
          << " x " << window_.height();
    }
  }
}

TEST_F(VeRaridiWindow, ResizingMovesNoControl) {
  std::vector<std::pair<QWidget*, QRect>> before;
  for (QWidget* child : window_.findChildren<QWidget*>()) {
    before.emplace_back(child, child->geometry());
  }
  ASSERT_GT(before.size(), 40u);
  for (const QSize size : {QSize(900, 700), QSize(200, 150), QSize(549, 430)}) {
    window_.resize(size);
    QCoreApplication::processEvents();
    EXPECT_EQ(window_.size(), size);
    for (const auto& [child, geometry] : before) {
      EXPECT_EQ(child->geometry(), geometry)
          << child->objectName().toStdString() << " at window size " << size.width() << "x"
          << size.height();
    }
  }
}

TEST_F(VeRaridiWindow, ClearingAndRetypingU1) {
  Retype(Edit(window_, "EditU1"), "");
  EXPECT_EQ(Shown(window_), kFailure);
  // Each keystroke recomputes: 1, 10, 100 V are designs of their own.
  for (const char key : std::string_view("1000")) {
    QTest::keyClick(Edit(window_, "EditU1"), key);
    EXPECT_NE(Text(Label(window_, "LabelR1")), "-?-")
        << Edit(window_, "EditU1")->text().toStdString();
  }
  EXPECT_EQ(Shown(window_), kStartUp);
}

TEST_F(VeRaridiWindow, FailureDisplayAndNoCandidate) {
  const struct {
    const char* field;
    const char* typed;
    const char* shown;
  } cases[] =
      {
          {"EditPmax", "0", kFailure},     {"EditUmax", "abc", kFailure},
          {"EditU2", "2.0", kFailure},     {"EditU1", "2", kFailure},
          {"EditU1", "10.000", kFailure},  // half-typed with the wrong separator
          {"EditRlast", "1K5K", kFailure}, {"EditU2", "2e8", kFailure},  // no pair qualifies
      };
  for (const auto& c : cases) {
    TFormVeRaridi window(kComma);
    window.show();
    Retype(window.findChild<forms::Edit*>(c.field), c.typed);
    EXPECT_EQ(Shown(window), c.shown) << c.field << " = " << c.typed;
  }
}

TEST_F(VeRaridiWindow, SmallPmaxLengthensTheChainAndRightEdgesStay) {
  Retype(Edit(window_, "EditPmax"), "1");
  EXPECT_EQ(Text(Label(window_, "LabelR2")), "10M(11 Stück)");
  EXPECT_EQ(Text(Label(window_, "LabelR1")), "82M");
  EXPECT_EQ(Text(Label(window_, "LabelAbweichung")), "Abweichung: -99,32%");
  for (const forms::Label* label :
       {Label(window_, "LabelR2V"), Label(window_, "LabelR2Watt"), Label(window_, "LabelR1Watt")}) {
    EXPECT_EQ(label->x() + label->width(), 137) << label->objectName().toStdString();
  }
  EXPECT_EQ(Label(window_, "LabelR2V")->y(), 64);
  EXPECT_EQ(Label(window_, "LabelR2Watt")->y(), 112);
  EXPECT_EQ(Label(window_, "LabelR1Watt")->y(), 312);
}

// What the labels show for the initial inputs with the load `load_text`, on a
// window of its own.
std::string ExpectedWithLoad(const char* load_text) {
  TFormVeRaridi window(kComma);
  Retype(Edit(window, "EditRlast"), load_text);
  return Shown(window);
}

TEST_F(VeRaridiWindow, LoadSpinButtonStepsAndRecomputes) {
  QTest::mouseClick(Spin(window_)->UpArrow(), Qt::LeftButton);
  EXPECT_EQ(Edit(window_, "EditRlast")->text(), "1K8");
  EXPECT_EQ(window_.Core().LoadResistance(), 1800);
  EXPECT_EQ(Shown(window_), ExpectedWithLoad("1K8"));
  EXPECT_NE(Shown(window_), kStartUp);

  QTest::mouseClick(Spin(window_)->DownArrow(), Qt::LeftButton);
  QTest::mouseClick(Spin(window_)->DownArrow(), Qt::LeftButton);
  EXPECT_EQ(Edit(window_, "EditRlast")->text(), "1K2");
  EXPECT_EQ(window_.Core().LoadResistance(), 1200);
  EXPECT_EQ(Shown(window_), ExpectedWithLoad("1K2"));
}

// An unreadable load is a failure like an unreadable U1: no design stays for
// the last load that could be read.
TEST_F(VeRaridiWindow, UnreadableLoadShowsNoDesignAndItsSpinShowsTheErrorBox) {
  testing_support::ErrorBoxRecorder boxes;
  Retype(Edit(window_, "EditRlast"), "abc");
  EXPECT_EQ(Shown(window_), kFailure);
  Retype(Edit(window_, "EditU2"), "3");
  EXPECT_EQ(Shown(window_), kFailure);
  Retype(Edit(window_, "EditU2"), "2,0");
  EXPECT_EQ(window_.Core().LoadResistance(), 1500);

  QTest::mouseClick(Spin(window_)->UpArrow(), Qt::LeftButton);
  EXPECT_EQ(Edit(window_, "EditRlast")->text(), "abc");
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text, "'ABC' ist kein gültiger Gleitkommawert.");
  // No application title: the box carries the program file's name.
  EXPECT_EQ(boxes.Boxes()[0].title,
            QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString());

  Retype(Edit(window_, "EditRlast"), "1K5");
  EXPECT_EQ(Shown(window_), kStartUp);
  EXPECT_EQ(boxes.Boxes().size(), 1u);
}

// Each series refills the list (100K preselected) and designs anew; E6 to
// E24 keep the start-up pair.
TEST_F(VeRaridiWindow, SeriesSwitchRefillsTheListAndDesignsAnew) {
  const struct {
    int item;
    int count;
    const char* last;
    const char* r1;
    const char* r2;
  } cases[] = {
      {2, 168, "91M", "15K", "68K(10 Stück)"},    {0, 42, "68M", "15K", "68K(10 Stück)"},
      {1, 84, "82M", "15K", "68K(10 Stück)"},     {3, 336, "95M3", "7K15", "61K9(10 Stück)"},
      {4, 672, "97M6", "66K5", "73K2(10 Stück)"}, {5, 1344, "98M8", "66K5", "73K2(10 Stück)"}};
  ASSERT_EQ(Series(window_)->Count(), 6);
  for (const auto& c : cases) {
    QTest::mouseClick(Series(window_)->Item(c.item), Qt::LeftButton);
    EXPECT_EQ(Series(window_)->ItemIndex(), c.item);
    ASSERT_EQ(List(window_)->Count(), c.count) << c.item;
    EXPECT_EQ(List(window_)->Items().back(), c.last) << c.item;
    EXPECT_EQ(List(window_)->currentItem()->text(), "100K") << c.item;
    EXPECT_EQ(Text(Label(window_, "LabelR1")), c.r1) << c.item;
    EXPECT_EQ(Text(Label(window_, "LabelR2")), c.r2) << c.item;
  }
}

// A field's name says what its captions show, its quantity and its unit; a
// screen reader that reads a field's labelling captions instead of its name
// would leave the unit out, so none labels it.
TEST_F(VeRaridiWindow, FieldsAreNamedWithTheirUnitsForScreenReaders) {
  const std::pair<QWidget*, const char*> fields[] = {
      {Edit(window_, "EditU1"), "U1 in Volt"},     {Edit(window_, "EditU2"), "U2 in Volt"},
      {Edit(window_, "EditUmax"), "Umax in Volt"}, {Edit(window_, "EditPmax"), "Pmax in Milliwatt"},
      {Edit(window_, "EditRlast"), "RL in Ohm"},
  };
  for (const auto& [field, name] : fields) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field);
    ASSERT_NE(accessible, nullptr) << name;
    EXPECT_EQ(accessible->role(), QAccessible::EditableText) << name;
    EXPECT_EQ(accessible->text(QAccessible::Name), name) << field->objectName().toStdString();
    EXPECT_TRUE(accessible->relations(QAccessible::Label).isEmpty()) << name;
  }
}

TEST_F(VeRaridiWindow, EveryResultReadsAsWhatItShowsWithItsValue) {
  QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(&window_);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->role(), QAccessible::Window);
  EXPECT_EQ(frame->text(QAccessible::Name), "Doruvovovavorar HV");
  const testing_support::AccessibleReading readings[] = {
      {"LabelStrom", QAccessible::StaticText, "Strom", "Strom 1,467645mA"},
      {"LabelU2ist", QAccessible::StaticText, "U2 erreicht", "U2 erreicht 2,001334V"},
      {"LabelAbweichung", QAccessible::StaticText, "Abweichung", "Abweichung 0,07%"},
      {"LabelR1Watt", QAccessible::StaticText, "Leistung R1", "Leistung R1 32,31mW"},
      {"LabelR2Watt", QAccessible::StaticText, "Leistung je Kettenwiderstand",
       "Leistung je Kettenwiderstand 146,5mW"},
      {"LabelR2V", QAccessible::StaticText, "Spannung je Kettenwiderstand",
       "Spannung je Kettenwiderstand 99,79987V"},
      {"LabelR1", QAccessible::StaticText, "R1", "R1 15K"},
      {"LabelR2", QAccessible::StaticText, "R2 (Kette)", "R2 (Kette) 68K(10 Stück)"},
      {"Label2", QAccessible::StaticText, "www.example.org", "www.example.org"},
      {"EditRlast", QAccessible::EditableText, "RL in Ohm", "1K5"},
      {"SpinButtonR2", QAccessible::SpinBox, "RL Schritt", ""},
      {"ListBoxR1", QAccessible::List, "Werte", nullptr},
      {"RadioGroupE", QAccessible::Grouping, "Reihe", nullptr},
  };
  EXPECT_EQ(testing_support::ReadingMismatches(window_, readings), std::vector<std::string>{});
  // The spin button's halves say which way they step.
  QAccessibleInterface* spin = QAccessible::queryAccessibleInterface(Spin(window_));
  ASSERT_EQ(spin->childCount(), 2);
  EXPECT_EQ(forms::ToUtf8(spin->child(0)->text(QAccessible::Name)), "nächster Wert");
  EXPECT_EQ(forms::ToUtf8(spin->child(1)->text(QAccessible::Name)), "vorheriger Wert");
  // A new result is read at once; no result as such.
  Retype(Edit(window_, "EditU1"), "");
  EXPECT_EQ(
      QAccessible::queryAccessibleInterface(Label(window_, "LabelStrom"))->text(QAccessible::Value),
      "Strom keine Lösung");
}

TEST_F(VeRaridiWindow, NoTwoControlsShareANameUnlessOneIsTheOthersCaption) {
  EXPECT_EQ(testing_support::SharedAccessibleNames(window_), std::vector<std::string>{});
}

TEST_F(VeRaridiWindow, TabOrderIsTheDesigns) {
  EXPECT_EQ(testing_support::TabChain(window_), testing_support::DesignTabChain(VeraridiDesign()));
  EXPECT_EQ(testing_support::TabChain(window_),
            (std::vector<std::string>{"EditUmax", "EditU2", "EditU1", "SpinButtonR2", "EditPmax",
                                      "EditRlast", "RadioGroupE", "ListBoxR1"}));
}

// Tab into "Reihe" lands on its checked item from the start, and on the one
// chosen later; Space there keeps the series.
TEST_F(VeRaridiWindow, TabEntersTheSeriesAtItsCheckedItem) {
  window_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
  for (const int item : {1, 0}) {
    if (item != Series(window_)->ItemIndex()) {
      QTest::mouseClick(Series(window_)->Item(item), Qt::LeftButton);
    }
    Edit(window_, "EditRlast")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Edit(window_, "EditRlast"), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Series(window_)->Item(item));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(Series(window_)->ItemIndex(), item);
  }
  EXPECT_EQ(List(window_)->Count(), 42);  // E6
}

// The reference cases of `file`, each on a new window shown on the offscreen
// screen.
void ReplayEveryCase(const std::string& file, std::size_t at_least) {
  const auto rows = testing_support::ReadGoldenTable(std::string(HV_GOLDEN_DATA) + "/" + file);
  ASSERT_GE(rows.size(), at_least);
  int mismatches = 0;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Describe());
    TFormVeRaridi window{notation::DecimalSeparator(testing_support::GoldenSeparator(row))};
    window.show();
    testing_support::WindowGoldenDriver driver(window);
    if (!testing_support::ReplayGoldenCase(driver, test::kGoldenTool, row)) ++mismatches;
  }
  EXPECT_EQ(mismatches, 0) << "of " << rows.size() << " cases";
}

TEST(VeRaridiReferenceCases, ReplayOnTheWindow) { ReplayEveryCase("hvdivider.tsv", 100); }

// The same with E48, E96 and E192 (series 3, 4, 5), switching series between
// steps of the load.
TEST(VeRaridiReferenceCases, PrecisionSeriesReplayOnTheWindow) {
  ReplayEveryCase("hvdivider_precision.tsv", 25);
}

}  // namespace
}  // namespace hvdivider
