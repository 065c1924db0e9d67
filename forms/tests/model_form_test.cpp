#include "forms/model_form.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "formmodel/form_model.h"
#include "forms/accessible_events.h"
#include "forms/edit.h"
#include "forms/label.h"
#include "forms/list_box.h"
#include "forms/radio.h"
#include "forms/spin_button.h"
#include "notation/errors.h"
#include "testing/error_box_recorder.h"

namespace forms {
namespace {

using formmodel::ControlDesign;
using formmodel::Kind;

constexpr ControlDesign kControls[] = {
    {.name = "EditIn",
     .kind = Kind::kEdit,
     .left = 10,
     .top = 10,
     .width = 60,
     .text = "1,5",
     .localized = true,
     .tab_order = 2,
     .accessible_name = "Eingabe"},
    {.name = "EditOut", .kind = Kind::kEdit, .left = 10, .top = 40, .width = 60, .tab_order = 1},
    {.name = "LabelSum",
     .kind = Kind::kLabel,
     .left = 100,
     .top = 10,
     .text = "0",
     .accessible_name = "Summe",
     .accessible_description = "Eingabe mal zehn",
     .announce_changes = true,
     .hint = "nur mit der Maus",
     .font_color = formmodel::kRed},
    {.name = "CaptionOut",
     .kind = Kind::kLabel,
     .left = 75,
     .top = 44,
     .text = "Aus",
     .label_for = "EditOut"},
    {.name = "LabelRight",
     .kind = Kind::kLabel,
     .left = 100,
     .top = 30,
     .width = 40,
     .height = 13,
     .text = "1W",
     .align = formmodel::Align::kRight},
    {.name = "Box",
     .kind = Kind::kGroupBox,
     .left = 150,
     .top = 10,
     .width = 100,
     .height = 80,
     .text = "Modus"},
    {.name = "One",
     .kind = Kind::kRadioButton,
     .parent = "Box",
     .left = 8,
     .top = 20,
     .width = 80,
     .height = 17,
     .text = "eins",
     .checked = true},
    {.name = "Two",
     .kind = Kind::kRadioButton,
     .parent = "Box",
     .left = 8,
     .top = 44,
     .width = 80,
     .height = 17,
     .text = "zwei"},
    {.name = "Spin", .kind = Kind::kSpinButton, .left = 80, .top = 60, .width = 20, .height = 41},
    {.name = "List",
     .kind = Kind::kListBox,
     .left = 10,
     .top = 110,
     .width = 65,
     .height = 80,
     .items = "10R\n12R",
     .sorted = true},
};

constexpr formmodel::FormDesign kDesign = {.name = "FormTest",
                                           .caption = "Probe",
                                           .client_width = 300,
                                           .client_height = 200,
                                           .controls = kControls};

// A model whose handlers copy EditIn into EditOut and LabelSum, and a window
// over it.
class ModelFormTest : public testing::Test {
 protected:
  ModelFormTest() : model_(kDesign, notation::DecimalSeparator(U',')) {
    window_.Build(model_);
    in_ = model_.Id("EditIn");
    out_ = model_.Id("EditOut");
    model_.OnChange(in_, [this] {
      model_.SetText(out_, model_.Text(in_) + "0");
      if (model_.Text(in_) == "x") throw notation::ConversionError("x");
    });
    model_.OnChange(out_, [this] { model_.SetText(model_.Id("LabelSum"), model_.Text(out_)); });
    model_.OnKeyPress(in_, [](char32_t& key) {
      if (key == U'-') key = 0;
    });
    model_.OnUpClick(model_.Id("Spin"), [this] { model_.SetVisible(model_.Id("List"), false); });
    model_.OnClick(model_.Id("Two"), [this] { model_.SetItems(model_.Id("List"), {"1K"}, 0); });
    window_.show();
  }

  Edit* EditIn() const { return window_.WidgetAs<Edit>("EditIn"); }

 public:
  // Build is the windows' own step; the test builds from outside.
  struct Window : ModelForm {
    using ModelForm::Build;
  };

 protected:
  formmodel::FormModel model_;
  Window window_;
  formmodel::ControlId in_ = 0;
  formmodel::ControlId out_ = 0;
};

TEST_F(ModelFormTest, BuildsEveryControlFromTheDesign) {
  EXPECT_EQ(window_.objectName(), "FormTest");
  EXPECT_EQ(window_.windowTitle(), "Probe");
  EXPECT_EQ(window_.size(), QSize(300, 200));
  EXPECT_EQ(EditIn()->text(), "1,5");
  EXPECT_EQ(EditIn()->geometry(), QRect(10, 10, 60, 21));
  EXPECT_EQ(EditIn()->accessibleName(), "Eingabe");
  auto* right = window_.WidgetAs<Label>("LabelRight");
  EXPECT_EQ(right->x() + right->width(), 140);  // keeps its right edge
  EXPECT_EQ(window_.WidgetAs<Label>("LabelSum")->palette().color(QPalette::WindowText),
            QColor(Qt::red));
  EXPECT_EQ(window_.Widget("One")->parentWidget(), window_.Widget("Box"));
  EXPECT_TRUE(window_.WidgetAs<RadioButton>("One")->isChecked());
  EXPECT_EQ(window_.WidgetAs<ListBox>("List")->Items(), (QStringList{"10R", "12R"}));
  EXPECT_EQ(window_.Widget("EditOut")->nextInFocusChain(), window_.Widget("EditIn"));
  EXPECT_EQ(window_.Widget("Nothing"), nullptr);
}

TEST_F(ModelFormTest, TypingReachesTheModelAndTheWidgetsFollowIt) {
  EditIn()->setFocus();
  EditIn()->setCursorPosition(1);
  QTest::keyClicks(EditIn(), "2-");  // '-' is dropped by the model's filter
  EXPECT_EQ(model_.Text(in_), "12,5");
  EXPECT_EQ(window_.WidgetAs<Edit>("EditOut")->text(), "12,50");
  EXPECT_EQ(window_.WidgetAs<Label>("LabelSum")->text(), "12,50");
  // The edit typed in was not written back: its cursor stays where it was.
  EXPECT_EQ(EditIn()->cursorPosition(), 2);
  EditIn()->undo();
  EXPECT_EQ(model_.Text(in_), "1,5");
}

TEST_F(ModelFormTest, APasteReachesTheModelThroughItsFilter) {
  EditIn()->setFocus();
  EditIn()->selectAll();
  QApplication::clipboard()->setText("-2-5");  // '-' is dropped by the model's filter
  QTest::keyClick(EditIn(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(EditIn()->text(), "25");
  EXPECT_EQ(model_.Text(in_), "25");
  EXPECT_EQ(window_.WidgetAs<Label>("LabelSum")->text(), "250");
  // Copying is no typed character: the filter never sees Ctrl+C.
  EditIn()->selectAll();
  QTest::keyClick(EditIn(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), "25");
}

TEST_F(ModelFormTest, ClicksAndSpinsRunTheirHandlers) {
  QTest::mouseClick(window_.WidgetAs<RadioButton>("Two"), Qt::LeftButton);
  EXPECT_TRUE(model_.Checked(model_.Id("Two")));
  EXPECT_FALSE(window_.WidgetAs<RadioButton>("One")->isChecked());
  EXPECT_EQ(window_.WidgetAs<ListBox>("List")->Items(), QStringList{"1K"});
  EXPECT_EQ(window_.WidgetAs<ListBox>("List")->ItemIndex(), 0);
  // New lines with the same line selected: the new list shows the selection.
  QTest::mouseClick(window_.WidgetAs<RadioButton>("Two"), Qt::LeftButton);
  EXPECT_EQ(window_.WidgetAs<ListBox>("List")->ItemIndex(), 0);
  QTest::mouseClick(window_.WidgetAs<SpinButton>("Spin")->UpArrow(), Qt::LeftButton);
  EXPECT_FALSE(window_.Widget("List")->isVisible());
}

TEST_F(ModelFormTest, AnErrorShowsOneBoxAfterTheWidgetsTookTheState) {
  testing_support::ErrorBoxRecorder boxes;
  std::string shown_when_the_box_came;
  boxes.WhileShown(
      [&] { shown_when_the_box_came = window_.WidgetAs<Edit>("EditOut")->text().toStdString(); });
  EditIn()->selectAll();
  QTest::keyClick(EditIn(), 'x');
  EXPECT_EQ(shown_when_the_box_came, "x0");
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"'x' ist kein gültiger Gleitkommawert."});
}

// The model sorts a sorted list; the widget shows its lines and selection as
// they are.
TEST_F(ModelFormTest, AListShowsTheModelsOrderAndSelection) {
  const formmodel::ControlId list = model_.Id("List");
  window_.RunEvent([&] { model_.SetItems(list, {"F3: 2", "F1: 7", "F2: 5"}, 0); });
  auto* widget = window_.WidgetAs<ListBox>("List");
  EXPECT_EQ(widget->Items(), (QStringList{"F1: 7", "F2: 5", "F3: 2"}));
  EXPECT_EQ(model_.ItemIndex(list), 2);
  EXPECT_EQ(widget->ItemIndex(), 2);
}

// A programming error is not the user's: no box, and no exception that
// unwinds through Qt's event delivery. A real click whose handler breaks a
// contract ends the program at the window's boundary, with its message.
using ModelFormDeathTest = ModelFormTest;
TEST_F(ModelFormDeathTest, ABrokenContractEndsTheProgramWithItsMessage) {
  // The child runs the test binary again to this test: Qt keeps threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  model_.OnClick(model_.Id("Two"), [this] { model_.Id("SpinZ"); });
  EXPECT_DEATH(QTest::mouseClick(window_.WidgetAs<RadioButton>("Two"), Qt::LeftButton),
               "no control named SpinZ in FormTest");
}

TEST_F(ModelFormTest, ScreenReadersGetTheDesignsNamesDescriptionsAndCaptions) {
  auto* sum = window_.WidgetAs<Label>("LabelSum");
  EXPECT_EQ(sum->accessibleName(), "Summe");
  EXPECT_EQ(sum->accessibleDescription(), "Eingabe mal zehn");
  EXPECT_EQ(sum->toolTip(), "nur mit der Maus");
  EXPECT_EQ(window_.WidgetAs<Label>("CaptionOut")->buddy(), window_.Widget("EditOut"));
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(sum);
  EXPECT_EQ(accessible->text(QAccessible::Name), "Summe");
  // A named label reads with its name.
  EXPECT_EQ(accessible->text(QAccessible::Value), "Summe 0");
  EXPECT_EQ(accessible->text(QAccessible::Description), "Eingabe mal zehn");
  EXPECT_EQ(
      QAccessible::queryAccessibleInterface(window_.Widget("LabelRight"))->text(QAccessible::Value),
      "1W");
  EXPECT_EQ(
      QAccessible::queryAccessibleInterface(window_.Widget("EditOut"))->text(QAccessible::Name),
      "Aus");
}

// A handler measures a label before the widget shows its new text: the
// widget keeps what it showed until the event ends.
TEST_F(ModelFormTest, AutoSizeLabelsAreMeasuredByTheirWidgets) {
  const formmodel::ControlId sum = model_.Id("LabelSum");
  auto* widget = window_.WidgetAs<Label>("LabelSum");
  const int narrow = model_.Width(sum);
  int measured = 0;
  window_.RunEvent([&] {
    model_.SetText(sum, "1234567890");
    measured = model_.Width(sum);
    EXPECT_EQ(widget->text(), "0");
    EXPECT_EQ(widget->width(), narrow);
  });
  EXPECT_GT(measured, narrow);
  EXPECT_EQ(widget->text(), "1234567890");
  EXPECT_EQ(widget->width(), measured);
}

}  // namespace
}  // namespace forms

namespace forms {
namespace {

// What the screen reader was told: the texts of the announcements.
class Announcements {
 public:
  Announcements()
      : previous_(SetAccessibleEventObserver([this](const QAccessibleEvent& event) {
          if (event.type() != QAccessible::TextInserted || event.object() != nullptr) return;
          said_.push_back(
              static_cast<const QAccessibleTextInsertEvent&>(event).textInserted().toStdString());
        })) {}
  ~Announcements() { SetAccessibleEventObserver(previous_); }
  std::vector<std::string> Take() { return std::exchange(said_, {}); }

 private:
  std::vector<std::string> said_;
  AccessibleEventObserver previous_;
};

TEST_F(ModelFormTest, TypingIsAnnouncedAfterAPauseAStepAtOnce) {
  Announcements announcements;
  EditIn()->setFocus();
  EditIn()->selectAll();
  QTest::keyClicks(EditIn(), "7");
  // Typing waits for the user's pause; each key restarts it.
  EXPECT_EQ(announcements.Take(), std::vector<std::string>{});
  EXPECT_EQ(window_.PendingAnnouncement(), "Summe 70");
  QTest::keyClicks(EditIn(), "2");
  EXPECT_EQ(window_.PendingAnnouncement(), "Summe 720");
  window_.AnnouncePending();
  EXPECT_EQ(announcements.Take(), std::vector<std::string>{"Summe 720"});
  EXPECT_EQ(window_.PendingAnnouncement(), "");
  // Typed back to what was said: the waiting announcement is void.
  QTest::keyClicks(EditIn(), "5");
  EXPECT_EQ(window_.PendingAnnouncement(), "Summe 7250");
  QTest::keyClick(EditIn(), Qt::Key_Backspace);
  EXPECT_EQ(window_.PendingAnnouncement(), "");
  // A handler's own announcement replaces a waiting one, and is spoken once
  // the event that made it is over.
  QTest::keyClicks(EditIn(), "5");
  model_.OnUpClick(model_.Id("Spin"), [this] { model_.Announce("Schritt"); });
  QTest::mouseClick(window_.WidgetAs<SpinButton>("Spin")->UpArrow(), Qt::LeftButton);
  EXPECT_EQ(window_.PendingAnnouncement(), "Schritt");
  QCoreApplication::processEvents();
  EXPECT_EQ(announcements.Take(), std::vector<std::string>{"Schritt"});
  EXPECT_EQ(window_.PendingAnnouncement(), "");
}

// The focus never rests on a hidden control: the only one that takes the
// focus, hidden with its panel, gives it to the window. Tab and Shift+Tab
// from it bring it to the window too, and the window's Activate event runs
// then (not for the hiding, which announces its own change).
constexpr ControlDesign kLoneListControls[] = {
    {.name = "Panel", .kind = Kind::kPanel, .width = 100, .height = 100},
    {.name = "List",
     .kind = Kind::kListBox,
     .parent = "Panel",
     .width = 90,
     .height = 90,
     .items = "F1: 5\nF3: 7",
     .tab_order = 1},
};

TEST(ModelFormFocus, TheFocusLeavesAHiddenOrLoneControlForTheWindow) {
  formmodel::FormModel model(
      {.name = "Lone", .client_width = 200, .client_height = 120, .controls = kLoneListControls},
      notation::DecimalSeparator(U','));
  ModelFormTest::Window window;
  window.Build(model);
  int activated = 0;
  model.OnFormActivate([&activated] { ++activated; });
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QCoreApplication::processEvents();
  activated = 0;  // the start's
  auto* list = window.WidgetAs<ListBox>("List");
  for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
    list->setFocus(Qt::TabFocusReason);
    QTest::keyClick(list, key);
    EXPECT_EQ(QApplication::focusWidget(), &window) << key;
    QTest::keyClick(&window, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), list) << key;
  }
  QCoreApplication::processEvents();
  EXPECT_EQ(activated, 2);
  window.RunEvent([&] { model.SetVisible(model.Id("Panel"), false); });
  EXPECT_EQ(QApplication::focusWidget(), &window);
  QCoreApplication::processEvents();
  EXPECT_EQ(activated, 2);
}

// A control shown or hidden tells the screen reader that it and what lies
// inside it are visible (AT-SPI "visible" and "showing") or not: Qt itself
// reports only "showing".
TEST_F(ModelFormTest, AShownOrHiddenControlReportsItsVisibility) {
  std::vector<std::pair<QObject*, bool>> reported;
  const AccessibleEventObserver previous =
      SetAccessibleEventObserver([&reported](const QAccessibleEvent& event) {
        if (event.type() != QAccessible::StateChanged) return;
        const auto& change = static_cast<const QAccessibleStateChangeEvent&>(event);
        if (!change.changedStates().invisible) return;
        reported.emplace_back(event.object(), static_cast<QWidget*>(event.object())->isVisible());
      });
  model_.OnUpClick(model_.Id("Spin"), [this] {
    model_.SetVisible(model_.Id("Box"), !model_.Visible(model_.Id("Box")));
  });
  QTest::mouseClick(window_.WidgetAs<SpinButton>("Spin")->UpArrow(), Qt::LeftButton);
  QTest::mouseClick(window_.WidgetAs<SpinButton>("Spin")->UpArrow(), Qt::LeftButton);
  SetAccessibleEventObserver(previous);
  const std::vector<std::pair<QObject*, bool>> expected = {
      {window_.Widget("Box"), false}, {window_.Widget("One"), false},
      {window_.Widget("Two"), false}, {window_.Widget("Box"), true},
      {window_.Widget("One"), true},  {window_.Widget("Two"), true}};
  EXPECT_EQ(reported, expected);
}

}  // namespace
}  // namespace forms
