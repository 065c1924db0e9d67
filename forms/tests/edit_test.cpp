/*
 * Drives Edit, a line edit with text set by the program, a key filter per character and a paste
 * hook, through simulated keys, the context menu, drag and drop, an input method and the X11
 * selection. A filter takes a char32_t by reference and changes it in place; zero drops the
 * character, and backspace (8) is let through. FilterEach applies such a filter to a whole text
 * and keeps only results of 0x20 and above; the paste hooks installed here use it. The
 * FilteredEdit fixture and the PastedText cases record textEdited, so each test checks that one
 * user action gives exactly one edit, or none when the text stays the same.
 */
#include "forms/edit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>
#include <QStringView>
#include <QTest>
#include <QWidget>

#include "testing/shown_window.h"

namespace forms {
namespace {

// The filter of a number field: '.' becomes ',', letters and signs go.
void NumberFilter(char32_t& key) {
  // Runs before the check below, so a typed '.' survives as ','.
  if (key == U'.') key = U',';
  // Only digits, ',' and backspace remain; '-', 'e' and letters become 0.
  if (key != 8 && key != U',' && (key < U'0' || key > U'9')) key = 0;
}

// A text the program writes shows from its start in a field the user is not
// in; in the focused field the cursor goes to its end.
TEST(Edit, AProgramTextShowsFromItsStartUnlessTheFieldHasTheFocus) {
  QWidget window;
  Edit other(&window);
  Edit edit(&window);
  edit.setGeometry(0, 30, 57, 21);
  ASSERT_TRUE(testing_support::ShowActive(window));
  other.setFocus();
  edit.SetProgramText(QStringLiteral("0,147058823529412"));
  EXPECT_EQ(edit.text(), "0,147058823529412");
  // The field without the focus keeps its cursor at 0, so the first characters are in view.
  EXPECT_EQ(edit.cursorPosition(), 0);
  edit.setFocus();
  edit.SetProgramText(QStringLiteral("0,294117647058824"));
  // In the focused field the cursor goes after the 17th character, the end of the text.
  EXPECT_EQ(edit.cursorPosition(), 17);
}

TEST(Edit, KeyPressFilterReplacesAndDropsTypedCharacters) {
  struct Case {
    const char* typed;
    const char* expected;
  };
  // Traced: "-2x,7e3" drops '-', 'x' and 'e' and gives "2,73"; in "12\b3" the backspace passes the
  // filter and deletes the '2', giving "13".
  for (const Case& c :
       {Case{"1.5", "1,5"}, Case{"-2x,7e3", "2,73"}, Case{"12\b3", "13"}, Case{"abc", ""}}) {
    QWidget window;
    Edit edit(&window);
    edit.OnKeyPress(NumberFilter);
    for (const char* p = c.typed; *p != '\0'; ++p) {
      if (*p == '\b') {
        QTest::keyClick(&edit, Qt::Key_Backspace);
      } else {
        QTest::keyClick(&edit, *p);
      }
    }
    EXPECT_EQ(edit.text().toStdString(), c.expected) << "typed " << c.typed;
  }
}

TEST(Edit, KeyPressSeesCharactersAsTheWindowsDo) {
  QWidget window;
  Edit edit(&window, "4k7");
  std::vector<char32_t> seen;
  edit.OnKeyPress([&](char32_t& key) { seen.push_back(key); });
  QTest::keyClick(&edit, 'k');
  QTest::keyClick(&edit, Qt::Key_Backspace);
  QTest::keyClick(&edit, Qt::Key_Return);
  QTest::keyClick(&edit, Qt::Key_Escape);
  QTest::keyClick(&edit, Qt::Key_B, Qt::ControlModifier);
  QTest::keyClick(&edit, Qt::Key_C, Qt::ControlModifier);  // an editing command: not seen
  QTest::keyClick(&edit, Qt::Key_Left);                    // types nothing: not seen
  QTest::keyClick(&edit, Qt::Key_F1);
  QTest::sendKeyEvent(QTest::Click, &edit, Qt::Key_Dead_Circumflex, QString(), Qt::NoModifier);
  // Ctrl+B arrives as control code 2, as Return does as 13 and Escape as 27. F1 and the dead key
  // carry no text and are not seen, so five keys out of nine reach the filter.
  EXPECT_EQ(seen, (std::vector<char32_t>{U'k', 8, 13, 27, 2}));
}

// Each character of `text` through `filter`, as a window's paste hook does.
QString FilterEach(const QString& text, void (*filter)(char32_t&)) {
  QString kept;
  // toUcs4 joins surrogate pairs, so a filter sees whole code points, as it does for typed keys.
  for (char32_t key : QStringView(text).toUcs4()) {
    filter(key);
    // Dropped characters (0) and control characters such as a pasted newline or backspace all fall
    // below 0x20.
    if (key >= 0x20) kept += QString::fromUcs4(&key, 1);
  }
  return kept;
}

// The filter of a resistor field: letters in upper case, digits, ',' and '.',
// K, M and R pass; the rest goes.
void ResistorFilter(char32_t& key) {
  // Subtracts the fixed distance between the cases, so 'm' becomes 'M' and 'k' becomes 'K'.
  if (key >= U'a' && key <= U'z') key -= U'a' - U'A';
  if (key != 8 && key != U',' && key != U'.' && key != U'K' && key != U'M' && key != U'R' &&
      (key < U'0' || key > U'9')) {
    key = 0;
  }
}

// A number field whose filter drops every control character, as the divider's
// do, on a shown window; it logs what the user edits.
class FilteredEdit : public testing::Test {
 protected:
  // Shown and focused, so simulated shortcuts and clipboard commands act on this field.
  FilteredEdit() {
    edit_.OnKeyPress(NumberFilter);
    edit_.OnPaste([](const QString& text) { return FilterEach(text, NumberFilter); });
    QObject::connect(&edit_, &QLineEdit::textEdited,
                     [this](const QString& text) { edited_.push_back(text.toStdString()); });
    window_.show();
    edit_.setFocus();
  }

  QWidget window_;
  // Declared after window_, so it is built after its parent and destroyed before it; the window
  // destroyed first would delete this member as its child.
  Edit edit_{&window_, "4,7"};
  std::vector<std::string> edited_;
};

TEST_F(FilteredEdit, EditingCommandsPassAFilterThatDropsControlCharacters) {
  // Filled beforehand, so the copy's effect on the clipboard can be seen.
  QApplication::clipboard()->setText("vorher");
  QTest::keyClick(&edit_, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(edit_.selectedText(), "4,7");
  QTest::keyClick(&edit_, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), "4,7");
  QTest::keyClick(&edit_, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(edit_.text(), "");
  QTest::keyClick(&edit_, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(edit_.text(), "4,7");
  QTest::keyClick(&edit_, Qt::Key_End);
  QTest::keyClick(&edit_, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(edit_.text(), "4,74,7");
  QTest::keyClick(&edit_, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(edit_.text(), "4,7");
  // Redo: whichever keys the platform binds to it.
  const QKeySequence redo = QKeySequence::keyBindings(QKeySequence::Redo).value(0);
  ASSERT_FALSE(redo.isEmpty());
  QTest::keySequence(&edit_, redo);
  EXPECT_EQ(edit_.text(), "4,74,7");
  // Cut, undo, paste, undo and redo each emit one edit; select-all and copy emit none.
  EXPECT_EQ(edited_, (std::vector<std::string>{"", "4,7", "4,74,7", "4,7", "4,74,7"}));
}

TEST_F(FilteredEdit, ThePlatformsCopyAndPasteKeysWorkToo) {
  // Ctrl+Insert and Shift+Insert where the platform binds them (X11 and
  // Windows do); they carry no character at all.
  const QList<QKeySequence> copy = QKeySequence::keyBindings(QKeySequence::Copy);
  const QList<QKeySequence> paste = QKeySequence::keyBindings(QKeySequence::Paste);
  // Skips unless the platform binds both keys.
  if (!copy.contains(QKeySequence(Qt::CTRL | Qt::Key_Insert)) ||
      !paste.contains(QKeySequence(Qt::SHIFT | Qt::Key_Insert))) {
    GTEST_SKIP() << "the platform binds neither Ctrl+Insert nor Shift+Insert";
  }
  edit_.selectAll();
  QTest::keyClick(&edit_, Qt::Key_Insert, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), "4,7");
  QApplication::clipboard()->setText("1.5x");
  QTest::keyClick(&edit_, Qt::Key_Insert, Qt::ShiftModifier);
  // Shift+Insert replaces the still selected "4,7" with "1.5x" filtered: '.' becomes ',' and 'x'
  // goes.
  EXPECT_EQ(edit_.text(), "1,5");
}

// Every way a text arrives in one piece.
enum class Paste { kKeys, kContextMenu, kDrop };

void PasteInto(Edit& edit, Paste way, const QString& text) {
  switch (way) {
    case Paste::kKeys:
      QApplication::clipboard()->setText(text);
      QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
      break;
    case Paste::kContextMenu: {
      QApplication::clipboard()->setText(text);
      QContextMenuEvent open(QContextMenuEvent::Keyboard, QPoint(5, 5),
                             edit.mapToGlobal(QPoint(5, 5)));
      QApplication::sendEvent(&edit, &open);
      // The menu is found as the active popup once the event has been handled.
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      ASSERT_NE(menu, nullptr);
      QAction* paste = nullptr;
      for (QAction* action : menu->actions()) {
        // The text is matched through the translation and only at its start, since the action text
        // may carry its shortcut after it.
        if (action->text().startsWith(QCoreApplication::translate("QLineEdit", "&Paste"))) {
          paste = action;
        }
      }
      ASSERT_NE(paste, nullptr);
      ASSERT_TRUE(paste->isEnabled());
      paste->trigger();
      // Closed, so the next case does not find this menu as the active popup.
      menu->close();
      break;
    }
    case Paste::kDrop: {
      // Dropped after the text: the drop places the cursor where it lands.
      // Qt delivers a drop only to a field that accepted the drag's entry.
      QMimeData data;
      data.setText(text);
      // Two pixels from the right edge, half-way down: past the last character, so the drop
      // inserts at the end, as the other ways do after end(false).
      const QPoint at(edit.width() - 2, edit.height() / 2);
      QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(&edit, &enter);
      // Without an accepted entry the drop below would not be delivered to the field.
      ASSERT_TRUE(enter.isAccepted());
      QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(&edit, &drop);
      break;
    }
  }
}

class PastedText : public testing::TestWithParam<Paste> {};

TEST_P(PastedText, PassesTheFilterCharacterByCharacter) {
  struct Case {
    void (*filter)(char32_t&);
    const char* before;
    const char* pasted;
    const char* after;
  };
  for (const Case& c :
       {Case{ResistorFilter, "", "-4k7", "4K7"}, Case{ResistorFilter, "1", "m5 Ω", "1M5"},
        Case{NumberFilter, "", "1.5", "1,5"}, Case{NumberFilter, "2", "-0,5e3\n", "20,53"},
        Case{NumberFilter, "2", "abc", "2"}}) {
    QWidget window;
    Edit edit(&window, c.before);
    edit.OnKeyPress(c.filter);
    edit.OnPaste([&c](const QString& text) { return FilterEach(text, c.filter); });
    std::vector<std::string> edited;
    QObject::connect(&edit, &QLineEdit::textEdited,
                     [&](const QString& text) { edited.push_back(text.toStdString()); });
    window.show();
    edit.setFocus();
    // The cursor goes to the end without selecting, so every way appends to the text already
    // there.
    edit.end(false);
    PasteInto(edit, GetParam(), QString::fromUtf8(c.pasted));
    EXPECT_EQ(edit.text().toStdString(), c.after) << "pasted " << c.pasted;
    // One edit of the user, or none when nothing passed.
    EXPECT_EQ(edited, std::string(c.after) == c.before ? std::vector<std::string>{}
                                                       : std::vector<std::string>{c.after})
        << "pasted " << c.pasted;
  }
}

INSTANTIATE_TEST_SUITE_P(Ways, PastedText,
                         testing::Values(Paste::kKeys, Paste::kContextMenu, Paste::kDrop),
                         [](const auto& param_info) {
                           // Each name must be a valid test name, so the values are spelled out.
                           switch (param_info.param) {
                             case Paste::kKeys:
                               return std::string("Keys");
                             case Paste::kContextMenu:
                               return std::string("ContextMenu");
                             case Paste::kDrop:
                               return std::string("Drop");
                           }
                           // Reached only by a value outside the enum.
                           return std::string();
                         });

TEST_F(FilteredEdit, APasteIsOneUndoStepOfItsOwn) {
  edit_.clear();
  QTest::keyClicks(&edit_, "12");
  PasteInto(edit_, Paste::kKeys, "3x4");
  QTest::keyClicks(&edit_, "5");
  EXPECT_EQ(edit_.text(), "12345");
  // The typed "12" is one undo step, the filtered paste "34" another, and the typed "5" a third.
  const std::vector<std::string> undone = {"1234", "12", ""};
  for (const std::string& expected : undone) {
    QTest::keyClick(&edit_, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(edit_.text().toStdString(), expected);
  }
  // Over a selection: the paste replaces it, and one undo brings it back.
  edit_.setText("4,7");
  // Selects "4", which the paste of "10" replaces.
  edit_.setSelection(0, 1);
  PasteInto(edit_, Paste::kKeys, "10");
  EXPECT_EQ(edit_.text(), "10,7");
  QTest::keyClick(&edit_, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(edit_.text(), "4,7");
  EXPECT_EQ(edit_.selectedText(), "4");
}

TEST_F(FilteredEdit, APasteThatLeavesNothingChangesNothing) {
  edit_.selectAll();
  // "abc" filters to nothing, so the selection stays as it is and no edit is reported.
  PasteInto(edit_, Paste::kKeys, "abc");
  EXPECT_EQ(edit_.text(), "4,7");
  EXPECT_EQ(edit_.selectedText(), "4,7");
  EXPECT_TRUE(edited_.empty());
}

TEST_F(FilteredEdit, TheMiddleButtonPastesTheSelectionFiltered) {
  if (!QApplication::clipboard()->supportsSelection()) {
    GTEST_SKIP() << "the platform has no selection to paste (X11 has)";
  }
  QApplication::clipboard()->setText("-1.5", QClipboard::Selection);
  // Clicked near the right end, so the selection's "-1.5", filtered to "1,5", is inserted after
  // "4,7".
  QTest::mouseClick(&edit_, Qt::MiddleButton, Qt::NoModifier, QPoint(edit_.width() - 2, 5));
  EXPECT_EQ(edit_.text(), "4,71,5");
  EXPECT_EQ(edited_, std::vector<std::string>{"4,71,5"});
}

TEST(Edit, ComposedCharactersPassTheSameFilter) {
  QWidget window;
  Edit edit(&window);
  edit.OnKeyPress(NumberFilter);
  QInputMethodEvent composed;
  // The whole committed string goes through the key filter one character at a time, like typed
  // keys.
  composed.setCommitString("1.5x");
  QApplication::sendEvent(&edit, &composed);
  EXPECT_EQ(edit.text(), "1,5");
}

}  // namespace
}  // namespace forms
