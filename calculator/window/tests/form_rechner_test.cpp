#include "calculator/window/form_rechner.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "calculator/calculator_design.h"
#include "calculator/key_legend.h"
#include "calculator/special_keys.h"
#include "calculator/tests/key_script.h"
#include "forms/error_box.h"
#include "forms/image.h"
#include "forms/keys.h"
#include "forms/label.h"
#include "forms/list_box.h"
#include "forms/text.h"
#include "notation/utf8.h"
#include "testing/accessible_names.h"
#include "testing/error_box_recorder.h"
#include "testing/golden_tsv.h"
#include "testing/window_layout.h"

namespace calculator {
namespace {

using test_support::ScriptEvent;

Qt::KeyboardModifiers QtModifiers(KeyModifiers modifiers) {
  Qt::KeyboardModifiers held;
  if (modifiers.shift) held |= Qt::ShiftModifier;
  if (modifiers.ctrl) held |= Qt::ControlModifier;
  if (modifiers.alt) held |= Qt::AltModifier;
  return held;
}

// Plays one event of a key script (calculator/tests/key_script.h) as the
// keyboard would deliver it: through the window system to the focused
// control.
void PlayEvent(QWindow* window, const ScriptEvent& event) {
  switch (event.kind) {
    case ScriptEvent::Kind::kClipboardText:
      QGuiApplication::clipboard()->setText(forms::ToQString(event.clipboard));
      return;
    case ScriptEvent::Kind::kClipboardWithoutText:
      QGuiApplication::clipboard()->clear();
      return;
    case ScriptEvent::Kind::kKey:
      break;
  }
  if (event.key_down == kVkPower) {
    // The dead ^ key of the German layout: no text of its own.
    QTest::sendKeyEvent(QTest::Click, window, Qt::Key_Dead_Circumflex, QString(), Qt::NoModifier);
  } else if (event.key_down >= kVkF1 && event.key_down <= kVkF9) {
    QTest::keyClick(window, static_cast<Qt::Key>(Qt::Key_F1 + (event.key_down - kVkF1)),
                    QtModifiers(event.modifiers));
  } else if (event.modifiers.ctrl) {
    // Ctrl+C and Ctrl+V: the platform makes the control character.
    QTest::keyClick(window, static_cast<Qt::Key>(event.key_down), QtModifiers(event.modifiers));
  } else if (event.typed == 8 || event.typed == 13 || event.typed == 27) {
    QTest::keyClick(window, event.typed == 8    ? Qt::Key_Backspace
                            : event.typed == 13 ? Qt::Key_Return
                                                : Qt::Key_Escape);
  } else if (event.typed < 0x80) {
    QTest::keyClick(window, static_cast<char>(event.typed));
  } else {
    // Qt names Latin-1 keys by their capital: ß is Qt::Key_ssharp.
    QTest::sendKeyEvent(QTest::Click, window, static_cast<Qt::Key>(QChar::toUpper(event.typed)),
                        QString::fromUcs4(&event.typed, 1), Qt::NoModifier);
  }
}

void Play(QWindow* window, std::string_view script) {
  for (const ScriptEvent& event : test_support::ParseKeyScript(script)) PlayEvent(window, event);
}

forms::Label* Label(const TFormRechner& form, std::string_view name) {
  return form.WidgetAs<forms::Label>(name);
}
forms::ListBox* List(const TFormRechner& form) {
  return form.WidgetAs<forms::ListBox>("ListBoxMemory");
}
QWidget* Control(const TFormRechner& form, std::string_view name) { return form.Widget(name); }

std::string Text(const TFormRechner& form, std::string_view label) {
  return forms::ToUtf8(Label(form, label)->text());
}
std::string Joined(const QStringList& lines) {
  return forms::ToUtf8(lines.join(QStringLiteral(" ## ")));
}
// The window's height with title bar and frame, as the layout counts it.
int OuterHeight(const TFormRechner& form) { return form.height() + kFrameHeight; }

// A fresh window reading numbers with `separator`, shown, after the keys of
// `script`.
std::unique_ptr<TFormRechner> ShownWindow(std::string_view script, char32_t separator = U',') {
  auto form = std::make_unique<TFormRechner>(notation::DecimalSeparator(separator));
  form->show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  Play(form->windowHandle(), script);
  return form;
}

// A window shown on the offscreen screen, with ',' as the decimal separator
// and every error box recorded.
class FormRechnerTest : public testing::Test {
 protected:
  FormRechnerTest() {
    SetUpApplication();
    QGuiApplication::clipboard()->clear();
    form_.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&form_));
  }

  void Keys(std::string_view script) { Play(form_.windowHandle(), script); }
  std::string Input() const { return Text(form_, "LabelInput"); }
  std::string Tape() const { return Text(form_, "LabelAlles"); }
  std::string Memory() const { return Joined(List(form_)->Items()); }
  const CalculatorState& Calculator() const { return form_.Core().Calculator(); }

  testing_support::ErrorBoxRecorder boxes_;
  TFormRechner form_{notation::DecimalSeparator(U',')};
};

TEST_F(FormRechnerTest, WindowAsDesigned) {
  EXPECT_EQ(form_.objectName(), "FormRechner");
  EXPECT_EQ(form_.windowTitle(), "Wemblor" + QString(43, u' ') + "www.example.org");
  EXPECT_EQ(form_.width(), 471);
  EXPECT_EQ(form_.minimumSize(), form_.maximumSize());
  EXPECT_FALSE(form_.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(form_.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_EQ(form_.palette().color(QPalette::Window), QColor(Qt::white));
  EXPECT_EQ(form_.font().family(), "Liberation Sans");
  EXPECT_EQ(form_.font().pixelSize(), 11);

  // Stacking order is the design's: each later control lies over the ones
  // before it, the panel's children in the panel.
  std::vector<std::string> window_order;
  std::vector<std::string> design_order;
  for (const QObject* child : form_.children()) {
    if (child->isWidgetType()) window_order.push_back(child->objectName().toStdString());
  }
  for (const QObject* child : Control(form_, "PanelMemory")->children()) {
    if (child->isWidgetType()) window_order.push_back(child->objectName().toStdString());
  }
  for (const formmodel::ControlDesign& control : WemblorDesign().controls) {
    design_order.emplace_back(control.name);
  }
  EXPECT_EQ(window_order, design_order);

  EXPECT_EQ(List(form_)->frameShape(), QFrame::NoFrame);
  // Sorted by the model (the memory lines come in slot order): the list shows them as they come.
  EXPECT_FALSE(List(form_)->isSortingEnabled());
  EXPECT_EQ(Control(form_, "ImageLegende")->size(), QSize(kHelpLegendWidth, kHelpLegendHeight));
}

TEST_F(FormRechnerTest, LabelsAsDesigned) {
  const forms::Label& input = *Label(form_, "LabelInput");
  EXPECT_EQ(input.text(), "0");
  EXPECT_EQ(input.TextAlignment(), forms::Label::Alignment::kRight);
  EXPECT_FALSE(input.AutoSize());
  EXPECT_EQ(input.font().pixelSize(), 16);
  EXPECT_EQ(input.palette().color(QPalette::Window), QColor(255, 255, 0));
  EXPECT_TRUE(input.autoFillBackground());
  EXPECT_EQ(input.toolTip(), "Mit der Maus kann man hier nix machen!");

  const forms::Label& tape = *Label(form_, "LabelAlles");
  EXPECT_EQ(tape.text(), "");
  EXPECT_EQ(tape.TextAlignment(), forms::Label::Alignment::kRight);
  EXPECT_FALSE(tape.AutoSize());
  EXPECT_TRUE(QFontInfo(tape.font()).fixedPitch());
  EXPECT_EQ(tape.font().pixelSize(), 11);
  EXPECT_EQ(tape.palette().color(QPalette::Window), QColor(240, 240, 240));

  EXPECT_EQ(Text(form_, "LabelHilfe"), "? für Hilfe");
  EXPECT_EQ(Label(form_, "LabelHilfe")->palette().color(QPalette::WindowText),
            QColor(160, 160, 160));
  for (const char* name : {"LabelE1", "LabelE2", "LabelVersion"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Label(form_, name)->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(Label(form_, name)->palette().color(QPalette::Window), QColor(Qt::white));
  }
  EXPECT_EQ(Text(form_, "LabelE1"), "Gesamteingabe");
  EXPECT_EQ(Text(form_, "LabelE2"), "Aktueller Wert");
  EXPECT_EQ(Text(form_, "LabelVersion"), "Version 1.5");
  EXPECT_EQ(Text(form_, "Label2"), "Speicher");
  // The design-time lines "1" to "9" are gone before the window shows.
  EXPECT_EQ(List(form_)->Count(), 0);
}

// The four layouts (test_support::LayoutCases). Heights count title bar and
// frame (kFrameHeight). In each, every shown control lies inside its parent
// and none covers another but the caption over the tape.
TEST_F(FormRechnerTest, FourLayouts) {
  for (const test_support::LayoutCase& c : test_support::LayoutCases()) {
    SCOPED_TRACE(std::string("keys \"") + c.keys + "\"");
    const std::unique_ptr<TFormRechner> shown = ShownWindow(c.keys);
    const TFormRechner& form = *shown;
    const bool help = c.legend_top >= 0;
    EXPECT_EQ(OuterHeight(form), c.outer_height);
    EXPECT_EQ(form.Core().OuterHeight(), c.outer_height);
    EXPECT_EQ(form.minimumHeight(), form.maximumHeight());
    EXPECT_EQ(Control(form, "ImageLegende")->isVisible(), help);
    if (help) {
      EXPECT_EQ(Control(form, "ImageLegende")->y(), c.legend_top);
    }
    for (const char* name : {"LabelE1", "LabelE2", "LabelVersion"}) {
      EXPECT_EQ(Control(form, name)->isVisible(), help) << name;
    }
    EXPECT_EQ(Text(form, "LabelHilfe"), help ? "? blendet Hilfe aus" : "? für Hilfe");
    EXPECT_EQ(Label(form, "LabelHilfe")->palette().color(QPalette::WindowText),
              help ? QColor(Qt::black) : QColor(160, 160, 160));
    EXPECT_EQ(Control(form, "PanelMemory")->isVisible(), c.panel);
    EXPECT_EQ(testing_support::ControlsOutsideTheirParent(form), std::vector<std::string>{});
    EXPECT_EQ(testing_support::OverlappingControls(form, {{"LabelAlles", "LabelE1"}}),
              (std::vector<std::pair<std::string, std::string>>{}));
    // The help keys leave the texts alone.
    const bool stored = std::string_view(c.keys).find('5') != std::string_view::npos;
    EXPECT_EQ(Text(form, "LabelInput"), stored ? "5" : "0");
    EXPECT_EQ(Text(form, "LabelAlles"), stored ? "5 =>F1 " : "");
  }
}

// The offscreen screens of the window tests (testing/offscreen_screens.json).
QScreen* ScreenNamed(const char* name) {
  for (QScreen* screen : QGuiApplication::screens()) {
    if (screen->name() == QLatin1String(name)) return screen;
  }
  ADD_FAILURE() << "no screen " << name;
  return QGuiApplication::primaryScreen();
}

// A fresh window shown at `at` on the screen `screen_name`, after the keys of
// `script`.
std::unique_ptr<TFormRechner> WindowOnScreen(const char* screen_name, QPoint at,
                                             std::string_view script) {
  auto form = std::make_unique<TFormRechner>(notation::DecimalSeparator(U','));
  form->move(ScreenNamed(screen_name)->availableGeometry().topLeft() + at);
  form->show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  EXPECT_EQ(form->screen(), ScreenNamed(screen_name));
  Play(form->windowHandle(), script);
  return form;
}

// Every part of the window can be seen on the screen it is on: the design's
// layout where it fits (the desktop's 1920 x 1200), the legend beside the
// lines and the panel where the legend below would not (a laptop's 1920 x
// 1080 at 1.5 times, 1280 x 720); and a window that grows moves up so that
// it stays whole on its screen.
TEST(FormRechnerScreens, EveryPartFitsTheScreenTheWindowIsOn) {
  SetUpApplication();
  const struct {
    const char* screen;
    QPoint at;
    const char* keys;
    QSize client;
    QPoint legend;
  } cases[] = {
      {"Desktop", {40, 40}, "5 S-F1 ?", {471, 852}, {8, 253}},
      {"Desktop", {40, 40}, "?", {471, 691}, {8, 92}},
      {"Laptop", {40, 0}, "?", {471, 691}, {8, 92}},  // just fits below
      {"Laptop", {40, 40}, "5 S-F1 ?", {926, 594}, {465, 8}},
      {"Laptop", {40, 40}, "? 5 S-F1", {926, 594}, {465, 8}},
      {"Laptop", {300, 600}, "5 S-F1 ?", {926, 594}, {465, 8}},  // grows past the bottom
      {"Desktop", {600, 1100}, "5 S-F1 ?", {471, 852}, {8, 253}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.keys) + " on " + c.screen);
    const std::unique_ptr<TFormRechner> form = WindowOnScreen(c.screen, c.at, c.keys);
    EXPECT_EQ(form->size(), c.client);
    EXPECT_EQ(Control(*form, "ImageLegende")->pos(), c.legend);
    EXPECT_TRUE(Control(*form, "ImageLegende")->isVisible());
    EXPECT_TRUE(ScreenNamed(c.screen)->availableGeometry().contains(form->frameGeometry()))
        << form->frameGeometry().y() << " + " << form->frameGeometry().height();
    EXPECT_EQ(testing_support::ControlsOutsideTheirParent(*form), std::vector<std::string>{});
    EXPECT_EQ(testing_support::OverlappingControls(*form, {{"LabelAlles", "LabelE1"}}),
              (std::vector<std::pair<std::string, std::string>>{}));
  }
}

// Moved from the desktop to the laptop with the help and the memory shown,
// the window lays itself out for the laptop, and back.
TEST(FormRechnerScreens, AnotherScreenLaysTheWindowOutAnew) {
  SetUpApplication();
  const std::unique_ptr<TFormRechner> form = WindowOnScreen("Desktop", {40, 40}, "5 S-F1 ?");
  EXPECT_EQ(form->size(), QSize(471, 852));
  form->move(ScreenNamed("Laptop")->availableGeometry().topLeft() + QPoint(40, 0));
  QCoreApplication::processEvents();
  ASSERT_EQ(form->screen(), ScreenNamed("Laptop"));
  EXPECT_EQ(form->size(), QSize(926, 594));
  EXPECT_TRUE(ScreenNamed("Laptop")->availableGeometry().contains(form->frameGeometry()));
  form->move(ScreenNamed("Desktop")->availableGeometry().topLeft() + QPoint(40, 40));
  QCoreApplication::processEvents();
  EXPECT_EQ(form->size(), QSize(471, 852));
}

TEST_F(FormRechnerTest, TabOrderIsTheDesigns) {
  // Only the memory list takes the focus, once its panel shows.
  EXPECT_EQ(testing_support::TabChain(form_), std::vector<std::string>{});
  Keys("5 S-F1");
  EXPECT_EQ(testing_support::TabChain(form_), testing_support::DesignTabChain(WemblorDesign()));
  EXPECT_EQ(testing_support::TabChain(form_), std::vector<std::string>{"ListBoxMemory"});
}

TEST_F(FormRechnerTest, TypedKeysReachTheLabels) {
  struct Case {
    const char* keys;
    const char* input;
    const char* tape;
  };
  const Case cases[] = {
      {"4 k 7 * 2 CR", "9400", "4k7*2="},
      {"1 . 5", "1,5", "1,5"},  // both separators type the locale's
      {"1 , 5", "1,5", "1,5"},
      {"2 + 3 * 4 CR", "14", "2+3*4="},
      {"8 W", "2", "8W"},
      {"0 SP", "ERROR", "0 1/x "},
      {"1 2 3 BS", "12", "12"},
      {"1 2 ESC", "0", ""},
      {"l G", "ERROR", "lG"},
      // The power key: dead (German), and its shifted degree sign, which types.
      {"2 VK220 3 CR", "8", "2^3="},
      {"2 ° 3 CR", "8", "2^°3="},
      {"? 7 ß", "7", "7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("keys \"") + c.keys + "\"");
    const std::unique_ptr<TFormRechner> shown = ShownWindow(c.keys);
    EXPECT_EQ(Text(*shown, "LabelInput"), c.input);
    EXPECT_EQ(Text(*shown, "LabelAlles"), c.tape);
    EXPECT_EQ(shown->Core().Calculator().DisplayText(), c.input);
  }
}

TEST_F(FormRechnerTest, CaretWithoutDeadKeysIsThePowerKeyOnce) {
  Keys("2");
  QTest::keyClick(form_.windowHandle(), '^');  // Qt::Key_AsciiCircum with "^"
  Keys("1 0 CR");
  EXPECT_EQ(Input(), "1024");
  EXPECT_EQ(Tape(), "2^10=");
}

TEST_F(FormRechnerTest, KeysWithoutCommandDoNothing) {
  Keys("4 2");
  QWindow* window = form_.windowHandle();
  for (const Qt::Key key :
       {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt, Qt::Key_F10, Qt::Key_F11, Qt::Key_Left,
        Qt::Key_Tab, Qt::Key_Delete, Qt::Key_Insert, Qt::Key_Home}) {
    SCOPED_TRACE(key);
    QTest::sendKeyEvent(QTest::Click, window, key, QString(), Qt::NoModifier);
    EXPECT_EQ(Input(), "42");
    EXPECT_EQ(Tape(), "42");
    EXPECT_EQ(Calculator().EntryText(), "42");
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), 1);
  }
  EXPECT_EQ(OuterHeight(form_), 102);
  // The entry is still open: a digit extends it.
  Keys("1");
  EXPECT_EQ(Input(), "421");
}

TEST_F(FormRechnerTest, MemoryPanelShowsTheListLines) {
  Keys("4 k 7 S-F3 ESC 1 C-F1 ESC 2 S-F3");
  EXPECT_TRUE(Control(form_, "PanelMemory")->isVisible());
  EXPECT_EQ(Memory(), "F1: 1 ## F3: 2");
  EXPECT_EQ(Tape(), "2 =>F3 ");
  Keys("ESC F1 + F3 CR");
  EXPECT_EQ(Input(), "3");
  EXPECT_EQ(Tape(), "1+2=");
  Keys("BSL");
  EXPECT_FALSE(Control(form_, "PanelMemory")->isVisible());
  EXPECT_EQ(List(form_)->Count(), 0);
  EXPECT_EQ(Tape(), "1+2=");
}

// With the list focused every key acts as it does on the window, and the
// list's own copy shortcut never takes Ctrl+C.
TEST_F(FormRechnerTest, KeysActTheSameWhenTheListHasTheFocus) {
  const char* const scripts[] = {
      "4 k 7 * 2 CR", "1 2 3 BS BS", "C-c ESC 9 C-v", "F1 + 1 CR",
      "S-F2 F2",      "?",           "VK220 3 CR",    "BSL",
  };
  for (const char* script : scripts) {
    SCOPED_TRACE(std::string("keys \"") + script + "\"");
    const std::unique_ptr<TFormRechner> focused_window = ShownWindow("5 S-F1 6");
    const std::unique_ptr<TFormRechner> unfocused_window = ShownWindow("5 S-F1 6");
    TFormRechner& focused = *focused_window;
    TFormRechner& unfocused = *unfocused_window;
    focused.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&focused));
    List(focused)->setFocus();
    List(focused)->SetItemIndex(0);
    ASSERT_TRUE(List(focused)->hasFocus());
    ASSERT_EQ(unfocused.focusWidget(), nullptr);
    Play(focused.windowHandle(), script);
    Play(unfocused.windowHandle(), script);
    EXPECT_EQ(Text(focused, "LabelInput"), Text(unfocused, "LabelInput"));
    EXPECT_EQ(Text(focused, "LabelAlles"), Text(unfocused, "LabelAlles"));
    EXPECT_EQ(List(focused)->Items(), List(unfocused)->Items());
    EXPECT_EQ(OuterHeight(focused), OuterHeight(unfocused));
  }
}

TEST_F(FormRechnerTest, ListFocusCopiesTheEntryNotTheLine) {
  Keys("5 S-F1 6");
  form_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
  List(form_)->setFocus();
  List(form_)->SetItemIndex(0);
  Keys("C-c");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "6");
}

TEST_F(FormRechnerTest, ClipboardRoundTrip) {
  Keys("1 2 , 5 * 2 CR C-c");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "25");
  Keys("ESC C-v");
  EXPECT_EQ(Input(), "25");
  EXPECT_EQ(Tape(), "25");
  // Pasted text gets the locale's separator.
  QGuiApplication::clipboard()->setText(QStringLiteral("3.5"));
  Keys("* C-v CR");
  EXPECT_EQ(Input(), "87,5");
  EXPECT_EQ(Tape(), "25*3,5=");
  // A clipboard without text changes nothing.
  auto* picture = new QMimeData;
  picture->setImageData(QImage(2, 2, QImage::Format_RGB32));
  QGuiApplication::clipboard()->setMimeData(picture);
  Keys("C-v");
  EXPECT_EQ(Input(), "87,5");
  EXPECT_EQ(Tape(), "25*3,5=");
  EXPECT_TRUE(boxes_.Boxes().empty());
}

TEST_F(FormRechnerTest, FailingRecallShowsTheErrorBoxAndItsTexts) {
  Keys("1 / 0 CR S-F1 ESC");
  EXPECT_EQ(Memory(), "F1: ERROR");
  EXPECT_EQ(Input(), "0");
  Keys("F1");
  ASSERT_EQ(boxes_.Boxes().size(), 1U);
  EXPECT_EQ(boxes_.Boxes()[0].title, "Wemblor");
  EXPECT_EQ(boxes_.Boxes()[0].text, "'E' ist kein gültiger Gleitkommawert.");
  // The recall wrote its texts before reading the value failed.
  EXPECT_EQ(Input(), "ERROR");
  EXPECT_EQ(Tape(), "ERROR");
  EXPECT_EQ(Calculator().EntryText(), "ERROR");
  // The recalled entry is open: a digit extends it.
  Keys("5");
  EXPECT_EQ(Calculator().EntryText(), "ERROR5");
  // The window goes on with the next key.
  Keys("ESC 2 + 2 CR");
  EXPECT_EQ(Input(), "4");
}

TEST_F(FormRechnerTest, FailingBackspaceShowsTheErrorBoxAndKeepsTheTexts) {
  // The paste fails to read k55 but shows it; Backspace then fails on k5.
  Keys("1 CLIP=k55 C-v");
  ASSERT_EQ(boxes_.Boxes().size(), 1U);
  EXPECT_EQ(Input(), "k55");
  EXPECT_EQ(Tape(), "1k55");
  Keys("BS");
  ASSERT_EQ(boxes_.Boxes().size(), 2U);
  EXPECT_EQ(boxes_.Boxes()[1].title, "Wemblor");
  EXPECT_EQ(boxes_.Boxes()[1].text, "'' ist kein gültiger Gleitkommawert.");
  // The entry is shortened; the display is not refreshed, the tape kept.
  EXPECT_EQ(Calculator().EntryText(), "k5");
  EXPECT_EQ(Input(), "k55");
  EXPECT_EQ(Tape(), "1k55");
  EXPECT_EQ(Calculator().CurrentValue(), 1);
}

TEST_F(FormRechnerTest, AltF4ClosesTheWindowAndStillRecallsSlotFour) {
  Keys("4 S-F4 ESC");
  ASSERT_TRUE(form_.isVisible());
  Keys("A-F4");
  EXPECT_FALSE(form_.isVisible());
  EXPECT_EQ(Input(), "4");
}

TEST_F(FormRechnerTest, LongTapeShowsItsEnd) {
  std::string sums;
  for (int i = 0; i < 60; ++i) sums += "1 + ";
  Keys("2 + " + sums + "9 CR");
  EXPECT_EQ(Tape().size(), 124U);
  EXPECT_TRUE(Tape().starts_with("2+1+"));
  EXPECT_EQ(Input(), "71");
  EXPECT_EQ(Control(form_, "LabelAlles")->geometry(), QRect(8, 16, 449, 13));

  // Right-aligned at a fixed width: a tape that differs only at its start
  // looks the same, and the end reaches the right edge.
  const std::unique_ptr<TFormRechner> other = ShownWindow("3 + " + sums + "9 CR");
  const QImage shown = Control(form_, "LabelAlles")->grab().toImage();
  EXPECT_EQ(shown, Control(*other, "LabelAlles")->grab().toImage());
  bool right_edge_inked = false;
  for (int x = shown.width() - 8; x < shown.width(); ++x) {
    for (int y = 0; y < shown.height(); ++y) right_edge_inked |= qGray(shown.pixel(x, y)) < 128;
  }
  EXPECT_TRUE(right_edge_inked);
}

// A pasted line end shows as a mark: what follows it stays on the one line
// of the tape and of the entry; the result is the same.
TEST_F(FormRechnerTest, APastedLineEndHidesNothing) {
  QGuiApplication::clipboard()->setText(QStringLiteral("5\n"));
  Keys("2 * C-v");
  EXPECT_EQ(Input(), "5\u00B6");
  Keys("+ 1 CR");
  EXPECT_EQ(Input(), "11");
  EXPECT_EQ(Tape(), "2*5\u00B6+1=");
  EXPECT_EQ(Calculator().TapeText(), "2*5\n+1=");
  // The tape's end, "+1=", is inked at its right edge, on its one line.
  const QImage shown = Control(form_, "LabelAlles")->grab().toImage();
  bool right_edge_inked = false;
  for (int x = shown.width() - 8; x < shown.width(); ++x) {
    for (int y = 0; y < shown.height(); ++y) right_edge_inked |= qGray(shown.pixel(x, y)) < 128;
  }
  EXPECT_TRUE(right_edge_inked);
  QGuiApplication::clipboard()->setText(QStringLiteral("7\r\n\t"));
  Keys("C-v S-F1");
  EXPECT_EQ(Memory(), "F1: 7\u00B6\u00B7");
}

TEST_F(FormRechnerTest, HugePasteShowsTheEndsThatFitAndKeepsTheWholeText) {
  // Qt would lay out megabytes on every key; the labels get the part they show.
  std::string pasted;
  for (int i = 0; i < 100'000; ++i) pasted += static_cast<char>('0' + i % 10);
  pasted += "\u00B5";  // a character of two bytes at the very end
  QGuiApplication::clipboard()->setText(forms::ToQString(pasted));
  Keys("1 C-v");
  EXPECT_EQ(Calculator().EntryText(), pasted);
  // The last 400 characters: 399 digits and the µ of two bytes.
  EXPECT_EQ(Input(), pasted.substr(pasted.size() - 401));
  EXPECT_EQ(Tape(), pasted.substr(pasted.size() - 401));
  Keys("S-F1");
  EXPECT_EQ(Calculator().MemoryList().at(0), "F1: " + pasted);
  EXPECT_EQ(Memory(), "F1: " + pasted.substr(0, 396));
  Keys("ESC 2 + 2 CR");
  EXPECT_EQ(Input(), "4");
  EXPECT_TRUE(boxes_.Boxes().empty());
}

// The real modal box, closed with Enter as soon as it is up: afterwards the
// keys go on as before it. The memory list does not take the focus (nor
// select its first line) when the window is active again.
TEST(FormRechnerErrorBox, AfterTheBoxTheKeysGoOnAsBefore) {
  SetUpApplication();
  const std::unique_ptr<TFormRechner> shown = ShownWindow("1 / 0 CR S-F1 ESC");
  TFormRechner& form = *shown;
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  ASSERT_EQ(Joined(List(form)->Items()), "F1: ERROR");
  const forms::ErrorBoxPresenter recorder = forms::SetErrorBoxPresenter({});  // the real box
  int boxes = 0;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (QWidget* box = QApplication::activeModalWidget()) {
      ++boxes;
      QTest::keyClick(box, Qt::Key_Return);
    }
  });
  closer.start(10);
  Play(form.windowHandle(), "F1");  // "'E' ist kein gültiger Gleitkommawert."
  closer.stop();
  forms::SetErrorBoxPresenter(recorder);
  EXPECT_EQ(boxes, 1);
  // The window system gives the window back its activation.
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  QCoreApplication::processEvents();
  EXPECT_FALSE(List(form)->hasFocus());
  EXPECT_EQ(List(form)->ItemIndex(), -1);
  Play(form.windowHandle(), "ESC 2 + 3 CR");
  EXPECT_EQ(Text(form, "LabelInput"), "5");
  EXPECT_EQ(List(form)->ItemIndex(), -1);
}

TEST_F(FormRechnerTest, TheLegendIsDrawn) {
  Keys("?");
  const QImage legend = Control(form_, "ImageLegende")->grab().toImage();
  ASSERT_EQ(legend.size(), QSize(kHelpLegendWidth, kHelpLegendHeight));
  // The keys are written in blue: the window installed the legend's painter.
  int blue = 0;
  for (int y = 0; y < legend.height(); ++y) {
    for (int x = 0; x < legend.width(); ++x) {
      const QColor pixel = legend.pixelColor(x, y);
      blue += pixel.blue() > 200 && pixel.red() < 80 && pixel.green() < 80;
    }
  }
  EXPECT_GT(blue, 100);
}

// What a screen reader reads: the window as a frame named by the application's
// title (the caption's blanks and address would only delay the value), the two
// lines by what they show (the display's tooltip is no description), the
// legend with the keys it lists, the memory list; each new display text is
// announced as it appears.
TEST_F(FormRechnerTest, AScreenReaderCanTellEveryLineApart) {
  QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(&form_);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->role(), QAccessible::Window);
  EXPECT_EQ(frame->text(QAccessible::Name), "Wemblor");
  Keys("4 k 7 * 2 CR");
  const testing_support::AccessibleReading readings[] = {
      {"LabelInput", QAccessible::StaticText, "Aktueller Wert", "Aktueller Wert 9400"},
      {"LabelAlles", QAccessible::StaticText, "Gesamteingabe", "Gesamteingabe 4k7*2="},
      {"ImageLegende", QAccessible::Graphic, "Tastenübersicht", nullptr},
      {"ListBoxMemory", QAccessible::List, "Speicher", nullptr},
  };
  EXPECT_EQ(testing_support::ReadingMismatches(form_, readings), std::vector<std::string>{});
  QAccessibleInterface* display =
      QAccessible::queryAccessibleInterface(Control(form_, "LabelInput"));
  EXPECT_NE(display->text(QAccessible::Description), Control(form_, "LabelInput")->toolTip());
  QAccessibleInterface* legend =
      QAccessible::queryAccessibleInterface(Control(form_, "ImageLegende"));
  EXPECT_EQ(forms::ToUtf8(legend->text(QAccessible::Description)), KeyLegendDescription());
  EXPECT_NE(KeyLegendDescription().find("Modulo (auch reelle Zahlen)"), std::string::npos);
  EXPECT_EQ(testing_support::SharedAccessibleNames(form_), std::vector<std::string>{});
}

// The keys the calculator's key-down commands need, as the window maps them.
TEST(VirtualKeyOf, MapsTheCommandKeys) {
  struct Case {
    int qt_key;
    int code;
  };
  const Case cases[] = {
      {Qt::Key_F1, 112},
      {Qt::Key_F4, 115},
      {Qt::Key_F9, 120},
      {Qt::Key_F10, 121},
      {Qt::Key_A, 65},
      {Qt::Key_C, 67},
      {Qt::Key_V, 86},
      {Qt::Key_0, 48},
      {Qt::Key_9, 57},
      {Qt::Key_Dead_Circumflex, 220},
      {Qt::Key_AsciiCircum, 220},
      {Qt::Key_degree, 220},
      {Qt::Key_Shift, 0},
      {Qt::Key_Left, 0},
      {Qt::Key_Return, 0},
      {Qt::Key_ssharp, 0},
      {Qt::Key_Question, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(forms::VirtualKeyOf(c.qt_key), c.code) << "Qt key 0x" << std::hex << c.qt_key;
  }
}

// The reference cases, played key by key on the real window: the labels and
// the list show what the calculator must end with, and the error boxes come
// in the same order.
TEST(FormRechnerReference, ReplayThroughTheWindow) {
  SetUpApplication();
  const auto rows = testing_support::ReadGoldenTable(CALCULATOR_REFERENCE_CASES);
  ASSERT_FALSE(rows.empty());
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Describe());
    ASSERT_EQ(notation::CodePointCount(row["sep"]), 1U);
    std::size_t at = 0;
    const char32_t separator = notation::NextCodePoint(row["sep"], at);
    testing_support::ErrorBoxRecorder boxes;
    QGuiApplication::clipboard()->clear();
    const std::unique_ptr<TFormRechner> shown = ShownWindow(row["keys"], separator);
    const TFormRechner& form = *shown;
    EXPECT_EQ(Text(form, "LabelInput"), OneLineText(row["DisplayText"]));
    EXPECT_EQ(Text(form, "LabelAlles"), OneLineText(row["TapeText"]));
    EXPECT_EQ(form.Core().Calculator().TapeText(), row["TapeText"]);
    EXPECT_EQ(form.Core().Calculator().EntryText(), row["EntryText"]);
    EXPECT_EQ(Joined(List(form)->Items()), OneLineText(row["MemoryList"]));
    EXPECT_EQ(boxes.JoinedTexts(), row["errors"]);
    for (const auto& box : boxes.Boxes()) EXPECT_EQ(box.title, "Wemblor");
  }
}

}  // namespace
}  // namespace calculator
