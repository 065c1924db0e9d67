#include "calculator/window/form_rechner.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTest>
#include <QWindow>

#include "calculator/tests/key_script.h"
#include "forms/application.h"
#include "forms/text.h"
#include "testing/error_box_recorder.h"
#include "testing/golden_tsv.h"

namespace calculator {
namespace {

// Plays one event of a key script (see calculator/tests/key_script.h) as the
// keyboard would deliver it: through the window system to the focused
// control. "A-Fn" holds Alt; "S-", "C-" Shift and Ctrl.
void PlayToken(QWindow* window, std::string_view token) {
  struct Named {
    std::string_view name;
    Qt::Key key;
  };
  constexpr Named kNamed[] = {{"SP", Qt::Key_Space},
                              {"CR", Qt::Key_Return},
                              {"BS", Qt::Key_Backspace},
                              {"ESC", Qt::Key_Escape},
                              {"BSL", Qt::Key_Backslash}};
  if (token.starts_with("CLIP=")) {
    QGuiApplication::clipboard()->setText(
        forms::ToQString(test_support::UnescapeClipboard(token.substr(5))));
    return;
  }
  if (token == "NOCLIP") {
    QGuiApplication::clipboard()->clear();
    return;
  }
  for (const Named& named : kNamed) {
    if (token == named.name) {
      QTest::keyClick(window, named.key);
      return;
    }
  }
  if (token == "VK220") {
    // The dead ^ key of the German layout: no text of its own.
    QTest::sendKeyEvent(QTest::Click, window, Qt::Key_Dead_Circumflex, QString(), Qt::NoModifier);
    return;
  }
  if (token == "C-c" || token == "C-v") {
    QTest::keyClick(window, token == "C-c" ? Qt::Key_C : Qt::Key_V, Qt::ControlModifier);
    return;
  }
  const QString text = forms::ToQString(token);
  if (text.size() == 1) {
    const char16_t ch = text[0].unicode();
    if (ch < 0x80) {
      QTest::keyClick(window, static_cast<char>(ch));
    } else {
      // Qt names Latin-1 keys by their capital: ß is Qt::Key_ssharp.
      QTest::sendKeyEvent(QTest::Click, window, static_cast<Qt::Key>(QChar::toUpper(ch)), text,
                          Qt::NoModifier);
    }
    return;
  }
  Qt::KeyboardModifiers modifiers;
  std::string_view name = token;
  if (name.size() > 2 && name[1] == '-') {
    if (name[0] == 'S') modifiers = Qt::ShiftModifier;
    if (name[0] == 'C') modifiers = Qt::ControlModifier;
    if (name[0] == 'A') modifiers = Qt::AltModifier;
    name.remove_prefix(2);
  }
  if (name.size() == 2 && name[0] == 'F' && name[1] >= '1' && name[1] <= '9') {
    QTest::keyClick(window, static_cast<Qt::Key>(Qt::Key_F1 + (name[1] - '1')), modifiers);
    return;
  }
  ADD_FAILURE() << "unknown key event " << token;
}

void Play(QWindow* window, std::string_view script) {
  std::size_t start = 0;
  while (start < script.size()) {
    std::size_t end = script.find(' ', start);
    if (end == std::string_view::npos) end = script.size();
    if (end > start) PlayToken(window, script.substr(start, end - start));
    start = end + 1;
  }
}

std::string Joined(const QStringList& lines) {
  return forms::ToUtf8(lines.join(QStringLiteral(" ## ")));
}

// A fresh window reading numbers with `separator`, shown, after the keys of
// `script`.
std::unique_ptr<TFormRechner> ShownWindow(std::string_view script, char32_t separator = U',') {
  const forms::DecimalSeparatorOverride locale(DecimalSeparator{separator});
  auto form = std::make_unique<TFormRechner>();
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
  std::string Input() const { return forms::ToUtf8(form_.LabelInput->text()); }
  std::string Tape() const { return forms::ToUtf8(form_.LabelAlles->text()); }
  std::string Memory() const { return Joined(form_.ListBoxMemory->Items()); }

  forms::DecimalSeparatorOverride comma_{DecimalSeparator(U',')};
  testing_support::ErrorBoxRecorder boxes_;
  TFormRechner form_;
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

  struct Control {
    const char* name;
    QRect bounds;
    bool shown;
  };
  // z-order: each later control lies over the ones before it.
  const Control controls[] = {
      {"LabelInput", {136, 40, 318, 20}, true},   {"LabelAlles", {8, 16, 449, 13}, true},
      {"ImageLegende", {8, 92, 453, 578}, false}, {"LabelHilfe", {8, 3, 0, 13}, true},
      {"LabelE1", {56, 16, 0, 13}, false},        {"LabelE2", {56, 43, 0, 13}, false},
      {"LabelVersion", {400, 0, 0, 13}, false},   {"PanelMemory", {16, 72, 273, 161}, false},
  };
  std::vector<std::string> order;
  for (QObject* child : form_.children()) {
    if (child->isWidgetType()) order.push_back(child->objectName().toStdString());
  }
  ASSERT_EQ(order.size(), std::size(controls));
  for (std::size_t i = 0; i < order.size(); ++i) {
    const Control& c = controls[i];
    SCOPED_TRACE(c.name);
    EXPECT_EQ(order[i], c.name);
    const auto* control = form_.findChild<QWidget*>(c.name);
    ASSERT_NE(control, nullptr);
    // Labels sized to their text keep only their left edge and top.
    const QRect bounds = c.bounds.width() == 0
                             ? QRect(c.bounds.topLeft(), QSize(control->width(), c.bounds.height()))
                             : c.bounds;
    EXPECT_EQ(control->geometry(), bounds);
    EXPECT_EQ(control->isVisible(), c.shown);
  }
  EXPECT_EQ(form_.Label2->pos(), QPoint(8, 8));
  EXPECT_EQ(form_.ListBoxMemory->geometry(), QRect(8, 24, 257, 129));
  EXPECT_EQ(form_.ListBoxMemory->frameShape(), QFrame::NoFrame);
  EXPECT_TRUE(form_.ListBoxMemory->isSortingEnabled());
}

TEST_F(FormRechnerTest, LabelsAsDesigned) {
  const forms::Label& input = *form_.LabelInput;
  EXPECT_EQ(input.text(), "0");
  EXPECT_EQ(input.TextAlignment(), forms::Label::Alignment::kRight);
  EXPECT_FALSE(input.AutoSize());
  EXPECT_EQ(input.font().pixelSize(), 16);
  EXPECT_EQ(input.palette().color(QPalette::Window), QColor(255, 255, 0));
  EXPECT_TRUE(input.autoFillBackground());
  EXPECT_EQ(input.toolTip(), "Mit der Maus kann man hier nix machen!");

  const forms::Label& tape = *form_.LabelAlles;
  EXPECT_EQ(tape.text(), "");
  EXPECT_EQ(tape.TextAlignment(), forms::Label::Alignment::kRight);
  EXPECT_FALSE(tape.AutoSize());
  EXPECT_TRUE(QFontInfo(tape.font()).fixedPitch());
  EXPECT_EQ(tape.font().pixelSize(), 11);
  EXPECT_EQ(tape.palette().color(QPalette::Window), QColor(240, 240, 240));

  EXPECT_EQ(form_.LabelHilfe->text(), "? für Hilfe");
  EXPECT_EQ(form_.LabelHilfe->palette().color(QPalette::WindowText), QColor(160, 160, 160));
  for (const forms::Label* label : {form_.LabelE1, form_.LabelE2, form_.LabelVersion}) {
    SCOPED_TRACE(label->objectName().toStdString());
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(label->palette().color(QPalette::Window), QColor(Qt::white));
  }
  EXPECT_EQ(form_.LabelE1->text(), "Gesamteingabe");
  EXPECT_EQ(form_.LabelE2->text(), "Aktueller Wert");
  EXPECT_EQ(form_.LabelVersion->text(), "Version 1.5");
  EXPECT_EQ(form_.Label2->text(), "Speicher");
  // The design-time lines "1" to "9" are gone before the window shows.
  EXPECT_EQ(form_.ListBoxMemory->Count(), 0);
}

// The four layouts and the ways into them. Heights count title bar and frame
// (kFrameHeight); -1: the legend is hidden.
TEST_F(FormRechnerTest, FourLayouts) {
  struct Case {
    const char* keys;
    int outer_height;
    int legend_top;
    bool panel;
  };
  const Case cases[] = {
      {"", 102, -1, false},           {"?", 720, 92, false},
      {"? ?", 102, -1, false},        {"? ß", 102, -1, false},
      {"5 S-F1", 283, -1, true},      {"5 S-F1 ?", 881, 253, true},
      {"? 5 S-F1", 881, 253, true},   {"? 5 S-F1 BSL", 720, 92, false},
      {"5 S-F1 BSL", 102, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("keys \"") + c.keys + "\"");
    const std::unique_ptr<TFormRechner> shown = ShownWindow(c.keys);
    const TFormRechner& form = *shown;
    const bool help = c.legend_top >= 0;
    EXPECT_EQ(form.OuterHeight(), c.outer_height);
    EXPECT_EQ(form.height(), c.outer_height - kFrameHeight);
    EXPECT_EQ(form.minimumHeight(), form.maximumHeight());
    EXPECT_EQ(form.ImageLegende->isVisible(), help);
    if (help) {
      EXPECT_EQ(form.ImageLegende->y(), c.legend_top);
    }
    for (const QWidget* label : {form.LabelE1, form.LabelE2, form.LabelVersion}) {
      EXPECT_EQ(label->isVisible(), help);
    }
    EXPECT_EQ(form.LabelHilfe->text(), help ? "? blendet Hilfe aus" : "? für Hilfe");
    EXPECT_EQ(form.LabelHilfe->palette().color(QPalette::WindowText),
              help ? QColor(Qt::black) : QColor(160, 160, 160));
    EXPECT_EQ(form.PanelMemory->isVisible(), c.panel);
    // What each layout must show entirely: the two text lines, the panel, the
    // legend.
    const QRect client = form.rect();
    EXPECT_TRUE(client.contains(form.LabelAlles->geometry()));
    EXPECT_TRUE(client.contains(form.LabelInput->geometry()));
    if (c.panel) {
      EXPECT_TRUE(client.contains(form.PanelMemory->geometry()));
    }
    if (help) {
      EXPECT_TRUE(client.contains(form.ImageLegende->geometry()));
    }
    // The help keys leave the texts alone.
    const bool stored = std::string_view(c.keys).find('5') != std::string_view::npos;
    EXPECT_EQ(form.LabelInput->text(), stored ? "5" : "0");
    EXPECT_EQ(form.LabelAlles->text(), stored ? "5 =>F1 " : "");
  }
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
    const TFormRechner& form = *shown;
    EXPECT_EQ(forms::ToUtf8(form.LabelInput->text()), c.input);
    EXPECT_EQ(forms::ToUtf8(form.LabelAlles->text()), c.tape);
    EXPECT_EQ(form.State().DisplayText, c.input);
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
    EXPECT_EQ(form_.State().EntryText, "42");
    EXPECT_FALSE(form_.State().EntryDone);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), 1);
  }
  EXPECT_EQ(form_.OuterHeight(), 102);
}

TEST_F(FormRechnerTest, MemoryPanelShowsTheListLines) {
  Keys("4 k 7 S-F3 ESC 1 C-F1 ESC 2 S-F3");
  EXPECT_TRUE(form_.PanelMemory->isVisible());
  EXPECT_EQ(Memory(), "F1: 1 ## F3: 2");
  EXPECT_EQ(Tape(), "2 =>F3 ");
  Keys("ESC F1 + F3 CR");
  EXPECT_EQ(Input(), "3");
  EXPECT_EQ(Tape(), "1+2=");
  Keys("BSL");
  EXPECT_FALSE(form_.PanelMemory->isVisible());
  EXPECT_EQ(form_.ListBoxMemory->Count(), 0);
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
    focused.ListBoxMemory->setFocus();
    focused.ListBoxMemory->SetItemIndex(0);
    ASSERT_TRUE(focused.ListBoxMemory->hasFocus());
    ASSERT_EQ(unfocused.focusWidget(), nullptr);
    Play(focused.windowHandle(), script);
    Play(unfocused.windowHandle(), script);
    EXPECT_EQ(focused.LabelInput->text(), unfocused.LabelInput->text());
    EXPECT_EQ(focused.LabelAlles->text(), unfocused.LabelAlles->text());
    EXPECT_EQ(focused.ListBoxMemory->Items(), unfocused.ListBoxMemory->Items());
    EXPECT_EQ(focused.OuterHeight(), unfocused.OuterHeight());
  }
}

TEST_F(FormRechnerTest, ListFocusCopiesTheEntryNotTheLine) {
  Keys("5 S-F1 6");
  form_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
  form_.ListBoxMemory->setFocus();
  form_.ListBoxMemory->SetItemIndex(0);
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
  EXPECT_EQ(form_.State().EntryText, "ERROR");
  EXPECT_FALSE(form_.State().EntryDone);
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
  EXPECT_EQ(form_.State().EntryText, "k5");
  EXPECT_EQ(Input(), "k55");
  EXPECT_EQ(Tape(), "1k55");
  EXPECT_EQ(form_.State().CurrentValue, 1);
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
  EXPECT_EQ(form_.LabelAlles->geometry(), QRect(8, 16, 449, 13));

  // Right-aligned at a fixed width: a tape that differs only at its start
  // looks the same, and the end reaches the right edge.
  const std::unique_ptr<TFormRechner> other = ShownWindow("3 + " + sums + "9 CR");
  const QImage shown = form_.LabelAlles->grab().toImage();
  EXPECT_EQ(shown, other->LabelAlles->grab().toImage());
  bool right_edge_inked = false;
  for (int x = shown.width() - 8; x < shown.width(); ++x) {
    for (int y = 0; y < shown.height(); ++y) right_edge_inked |= qGray(shown.pixel(x, y)) < 128;
  }
  EXPECT_TRUE(right_edge_inked);
}

TEST_F(FormRechnerTest, HugePasteShowsTheEndsThatFitAndKeepsTheWholeText) {
  // Qt would lay out megabytes on every key; the labels get the part they show.
  std::string pasted;
  for (int i = 0; i < 100'000; ++i) pasted += static_cast<char>('0' + i % 10);
  pasted += "\u00B5";  // a character of two bytes at the very end
  QGuiApplication::clipboard()->setText(forms::ToQString(pasted));
  Keys("1 C-v");
  EXPECT_EQ(form_.State().EntryText, pasted);
  // The last 400 characters: 399 digits and the µ of two bytes.
  EXPECT_EQ(Input(), pasted.substr(pasted.size() - 401));
  EXPECT_EQ(Tape(), pasted.substr(pasted.size() - 401));
  Keys("S-F1");
  EXPECT_EQ(form_.State().MemoryList.at(0), "F1: " + pasted);
  EXPECT_EQ(Memory(), "F1: " + pasted.substr(0, 396));
  Keys("ESC 2 + 2 CR");
  EXPECT_EQ(Input(), "4");
  EXPECT_TRUE(boxes_.Boxes().empty());
}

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
    EXPECT_EQ(VirtualKeyOf(c.qt_key), c.code) << "Qt key 0x" << std::hex << c.qt_key;
  }
}

// The reference cases, played key by key on the real window: the labels and
// the list show what the engine must end with, and the error boxes come in
// the same order.
TEST(FormRechnerReference, ReplayThroughTheWindow) {
  SetUpApplication();
  const auto rows = testing_support::ReadGoldenTable(TEST_DATA_DIR "/calculator.tsv");
  ASSERT_FALSE(rows.empty());
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Describe());
    const QString sep = forms::ToQString(row["sep"]);
    ASSERT_EQ(sep.size(), 1);
    testing_support::ErrorBoxRecorder boxes;
    QGuiApplication::clipboard()->clear();
    const std::unique_ptr<TFormRechner> shown = ShownWindow(row["keys"], sep[0].unicode());
    const TFormRechner& form = *shown;
    EXPECT_EQ(forms::ToUtf8(form.LabelInput->text()), row["DisplayText"]);
    EXPECT_EQ(forms::ToUtf8(form.LabelAlles->text()), row["TapeText"]);
    EXPECT_EQ(form.State().EntryText, row["EntryText"]);
    EXPECT_EQ(Joined(form.ListBoxMemory->Items()), row["MemoryList"]);
    EXPECT_EQ(boxes.JoinedTexts(), row["errors"]);
    for (const auto& box : boxes.Boxes()) EXPECT_EQ(box.title, "Wemblor");
  }
}

}  // namespace
}  // namespace calculator
