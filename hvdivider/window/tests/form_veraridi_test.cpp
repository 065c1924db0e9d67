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
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QWidget>

#include "forms/application.h"
#include "forms/text.h"
#include "testing/error_box_recorder.h"
#include "testing/golden_tsv.h"

namespace hvdivider {
namespace {

const notation::DecimalSeparator kComma(U',');

std::string Text(const QLabel* label) { return forms::ToUtf8(label->text()); }

// The result labels in the order the window writes them.
std::string Shown(const TFormVeRaridi& w) {
  return Text(w.LabelR1) + " | " + Text(w.LabelR2) + " | " + Text(w.LabelStrom) + " | " +
         Text(w.LabelU2ist) + " | " + Text(w.LabelR2V) + " | " + Text(w.LabelAbweichung) + " | " +
         Text(w.LabelR1Watt) + " | " + Text(w.LabelR2Watt);
}

const char kStartUp[] =
    "15K | 68K(10 Stück) | I=1,467645mA | 2,001334V | 99,79987V | Abweichung: 0,07% | "
    "32,31mW | 146,5mW";
const char kFailureAfterStartUp[] = "-?- | -?- | I=-?- | -?- | 99,79987V | -?- | 32,31mW | 146,5mW";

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
  EXPECT_EQ(window_.EditU1->text(), "1000");
  EXPECT_EQ(window_.EditU2->text(), "2,0");
  EXPECT_EQ(window_.EditUmax->text(), "100");
  EXPECT_EQ(window_.EditPmax->text(), "200");
  EXPECT_EQ(window_.EditRlast->text(), "1K5");
  EXPECT_EQ(window_.RadioGroupE->ItemIndex(), 1);
  EXPECT_TRUE(window_.RadioGroupE->Item(1)->isChecked());
  ASSERT_EQ(window_.ListBoxR1->Count(), 84);
  EXPECT_EQ(window_.ListBoxR1->Items().front(), "10R");
  EXPECT_EQ(window_.ListBoxR1->Items().back(), "82M");
  EXPECT_EQ(window_.ListBoxR1->currentItem()->text(), "100K");
  EXPECT_EQ(window_.ListBoxR1->ItemIndex(), 48);
  EXPECT_EQ(window_.focusWidget(), window_.EditUmax);
  // Nothing ever writes it, so it is not shown.
  EXPECT_TRUE(window_.LabelU1ist->isHidden());
}

TEST_F(VeRaridiWindow, FixedCaptions) {
  const std::map<std::string, std::string> captions = {
      {"Label4", "U1"},    {"LabelU1V", "V"},   {"Label7", "Umax"},
      {"Label10", "V"},    {"Label9", "Pmax"},  {"Label13", "mW"},
      {"Label6", "R1"},    {"Label14", "RL"},   {"Label5", "U2"},
      {"Label1", "Werte"}, {"Label19", "V1.5"}, {"Label2", forms::kMakerWebAddress},
  };
  for (const auto& [name, caption] : captions) {
    const auto* label = window_.findChild<QLabel*>(QString::fromStdString(name));
    ASSERT_NE(label, nullptr) << name;
    EXPECT_EQ(Text(label), caption) << name;
    EXPECT_TRUE(label->isVisible()) << name;
  }
  EXPECT_EQ(window_.RadioGroupE->title(), "Reihe");
}

TEST_F(VeRaridiWindow, WindowPlacementAndSize) {
  EXPECT_EQ(window_.pos(), QPoint(374, 209));
  // 557 x 457 outside, less a 4 pixel border and a 19 pixel title bar.
  EXPECT_EQ(window_.size(), QSize(549, 430));
  EXPECT_NE(window_.minimumSize(), window_.maximumSize());
}

TEST_F(VeRaridiWindow, EveryControlLiesInsideTheClientArea) {
  const QRect client = window_.rect();
  for (const QWidget* child : window_.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child->isHidden()) continue;
    EXPECT_TRUE(client.contains(child->geometry()))
        << child->objectName().toStdString() << " at " << child->geometry().x() << ","
        << child->geometry().y() << " " << child->width() << "x" << child->height();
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
  Retype(window_.EditU1, "");
  EXPECT_EQ(Shown(window_), kFailureAfterStartUp);
  // Each keystroke recomputes: 1, 10, 100 V are designs of their own.
  for (const char key : std::string_view("1000")) {
    QTest::keyClick(window_.EditU1, key);
    EXPECT_NE(Text(window_.LabelR1), "-?-") << window_.EditU1->text().toStdString();
  }
  EXPECT_EQ(Shown(window_), kStartUp);
}

TEST_F(VeRaridiWindow, FailureDisplayAndNoCandidate) {
  const struct {
    const char* field;
    const char* typed;
    const char* shown;
  } cases[] = {
      {"EditPmax", "0", kFailureAfterStartUp},
      {"EditUmax", "abc", kFailureAfterStartUp},
      {"EditU2", "2.0", kFailureAfterStartUp},
      {"EditU1", "2", kFailureAfterStartUp},
      {"EditU2", "2e8", kStartUp},  // no pair qualifies: every label keeps its text
  };
  for (const auto& c : cases) {
    TFormVeRaridi window(kComma);
    window.show();
    Retype(window.findChild<forms::Edit*>(c.field), c.typed);
    EXPECT_EQ(Shown(window), c.shown) << c.field << " = " << c.typed;
  }
}

TEST_F(VeRaridiWindow, SmallPmaxLengthensTheChainAndRightEdgesStay) {
  Retype(window_.EditPmax, "1");
  EXPECT_EQ(Text(window_.LabelR2), "10M(11 Stück)");
  EXPECT_EQ(Text(window_.LabelR1), "82M");
  EXPECT_EQ(Text(window_.LabelAbweichung), "Abweichung: -99,32%");
  for (const forms::Label* label : {window_.LabelR2V, window_.LabelR2Watt, window_.LabelR1Watt}) {
    EXPECT_EQ(label->x() + label->width(), 137) << label->objectName().toStdString();
  }
  EXPECT_EQ(window_.LabelR2V->y(), 64);
  EXPECT_EQ(window_.LabelR2Watt->y(), 112);
  EXPECT_EQ(window_.LabelR1Watt->y(), 312);
}

// What the labels show for the initial inputs with the load `load_text`,
// straight from the window's logic.
std::string ExpectedWithLoad(std::string_view load_text) {
  HvDividerForm form(kComma);
  form.FormCreate();
  EXPECT_TRUE(form.EditRlastChange(load_text)) << load_text;
  const HvLabelTexts t = form.RecalculateHv({"1000", "2,0", "100", "200"}).labels;
  return *t.LabelR1 + " | " + *t.LabelR2 + " | " + *t.LabelStrom + " | " + *t.LabelU2ist + " | " +
         *t.LabelR2V + " | " + *t.LabelAbweichung + " | " + *t.LabelR1Watt + " | " + *t.LabelR2Watt;
}

TEST_F(VeRaridiWindow, LoadSpinButtonStepsAndRecomputes) {
  QTest::mouseClick(window_.SpinButtonR2->UpArrow(), Qt::LeftButton);
  EXPECT_EQ(window_.EditRlast->text(), "1K8");
  EXPECT_EQ(window_.Logic().LoadResistance(), 1800);
  EXPECT_EQ(Shown(window_), ExpectedWithLoad("1K8"));
  EXPECT_NE(Shown(window_), kStartUp);

  QTest::mouseClick(window_.SpinButtonR2->DownArrow(), Qt::LeftButton);
  QTest::mouseClick(window_.SpinButtonR2->DownArrow(), Qt::LeftButton);
  EXPECT_EQ(window_.EditRlast->text(), "1K2");
  EXPECT_EQ(window_.Logic().LoadResistance(), 1200);
  EXPECT_EQ(Shown(window_), ExpectedWithLoad("1K2"));
}

TEST_F(VeRaridiWindow, UnreadableLoadIsIgnoredAndItsSpinShowsTheErrorBox) {
  testing_support::ErrorBoxRecorder boxes;
  Retype(window_.EditRlast, "abc");
  EXPECT_EQ(Shown(window_), kStartUp);
  EXPECT_EQ(window_.Logic().LoadResistance(), 1500);

  QTest::mouseClick(window_.SpinButtonR2->UpArrow(), Qt::LeftButton);
  EXPECT_EQ(window_.EditRlast->text(), "abc");
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text, "'ABC' ist kein gültiger Gleitkommawert.");
  // No application title: the box carries the program file's name.
  EXPECT_EQ(boxes.Boxes()[0].title,
            QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString());

  Retype(window_.EditRlast, "1K5");
  EXPECT_EQ(Shown(window_), kStartUp);
  EXPECT_EQ(boxes.Boxes().size(), 1u);
}

TEST_F(VeRaridiWindow, SeriesSwitchRefillsTheListAndKeepsTheDefaultPair) {
  const struct {
    int item;
    int count;
    const char* last;
  } cases[] = {{2, 168, "91M"}, {0, 42, "68M"}, {1, 84, "82M"}};
  for (const auto& c : cases) {
    QTest::mouseClick(window_.RadioGroupE->Item(c.item), Qt::LeftButton);
    EXPECT_EQ(window_.RadioGroupE->ItemIndex(), c.item);
    ASSERT_EQ(window_.ListBoxR1->Count(), c.count) << c.item;
    EXPECT_EQ(window_.ListBoxR1->Items().back(), c.last) << c.item;
    EXPECT_EQ(window_.ListBoxR1->currentItem()->text(), "100K") << c.item;
    EXPECT_EQ(Text(window_.LabelR1), "15K") << c.item;
    EXPECT_EQ(Text(window_.LabelR2), "68K(10 Stück)") << c.item;
  }
}

TEST_F(VeRaridiWindow, FieldsCarryTheirCaptionsForScreenReaders) {
  const std::pair<QWidget*, const char*> fields[] = {
      {window_.EditU1, "U1"},     {window_.EditU2, "U2"},    {window_.EditUmax, "Umax"},
      {window_.EditPmax, "Pmax"}, {window_.EditRlast, "RL"}, {window_.SpinButtonR2, "RL"},
  };
  for (const auto& [field, name] : fields) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field);
    ASSERT_NE(accessible, nullptr) << name;
    EXPECT_EQ(accessible->text(QAccessible::Name), name) << field->objectName().toStdString();
  }
  QAccessibleInterface* label = QAccessible::queryAccessibleInterface(window_.LabelStrom);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(QAccessible::Name), "I=1,467645mA");
}

TEST_F(VeRaridiWindow, TabOrderFollowsTheFields) {
  std::vector<std::string> order;
  QWidget* widget = window_.EditUmax;
  do {
    if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(&window_)) {
      const auto* radio = qobject_cast<QRadioButton*>(widget);
      order.push_back(radio ? radio->text().toStdString() : widget->objectName().toStdString());
    }
    widget = widget->nextInFocusChain();
  } while (widget != window_.EditUmax && order.size() < 100);
  // The radio group is one tab stop, at its checked item.
  EXPECT_EQ(order,
            (std::vector<std::string>{"EditUmax", "EditU2", "EditU1", "SpinButtonR2", "EditPmax",
                                      "EditRlast", "E12", "ListBoxR1"}));
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (!text.empty()) {
    const std::size_t at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string::npos ? at : at - start));
    if (at == std::string::npos) break;
    start = at + 1;
  }
  return parts;
}

// The reference cases, replayed on the real window: program writes into the
// fields (a change event only for a changed text), clicks on the series and
// the spin arrows.
TEST(VeRaridiReferenceCases, ReplayOnTheWindow) {
  const auto rows = testing_support::ReadGoldenTable(HV_REFERENCE_CASES);
  ASSERT_GT(rows.size(), 100u);
  for (const auto& row : rows) {
    ASSERT_EQ(row["sep"].size(), 1u) << row.Describe();
    testing_support::ErrorBoxRecorder boxes;
    TFormVeRaridi window{notation::DecimalSeparator(static_cast<char32_t>(row["sep"][0]))};
    window.show();
    if (row["series"] != "1") {
      QTest::mouseClick(window.RadioGroupE->Item(std::stoi(row["series"])), Qt::LeftButton);
    }
    window.EditU1->SetText(forms::ToQString(row["U1"]));
    window.EditU2->SetText(forms::ToQString(row["U2"]));
    window.EditUmax->SetText(forms::ToQString(row["Umax"]));
    window.EditPmax->SetText(forms::ToQString(row["Pmax"]));
    window.EditRlast->SetText(forms::ToQString(row["RL"]));
    for (const std::string& action : Split(row["actions"], ';')) {
      if (action == "rup") {
        QTest::mouseClick(window.SpinButtonR2->UpArrow(), Qt::LeftButton);
      } else if (action == "rdown") {
        QTest::mouseClick(window.SpinButtonR2->DownArrow(), Qt::LeftButton);
      } else if (action.starts_with("U2=")) {
        window.EditU2->SetText(forms::ToQString(action.substr(3)));
      } else if (action.starts_with("RL=")) {
        window.EditRlast->SetText(forms::ToQString(action.substr(3)));
      } else {
        FAIL() << "unknown action " << action << " in " << row.Describe();
      }
    }
    const std::string expected = row["LabelR1"] + " | " + row["LabelR2"] + " | " +
                                 row["LabelStrom"] + " | " + row["LabelU2ist"] + " | " +
                                 row["LabelR2V"] + " | " + row["LabelAbweichung"] + " | " +
                                 row["LabelR1Watt"] + " | " + row["LabelR2Watt"] + " | " +
                                 row["EditRlast"] + " | " + row["errors"];
    const std::string actual = Shown(window) + " | " + forms::ToUtf8(window.EditRlast->text()) +
                               " | " + boxes.JoinedTexts();
    EXPECT_EQ(actual, expected) << row.Describe();
  }
}

}  // namespace
}  // namespace hvdivider
