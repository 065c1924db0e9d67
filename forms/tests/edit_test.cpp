#include "forms/edit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QSignalBlocker>
#include <QTest>
#include <QWidget>

#include "notation/errors.h"
#include "testing/error_box_recorder.h"

namespace forms {
namespace {

// The filter of a number field: '.' becomes ',', letters and signs go.
void NumberFilter(char32_t& key) {
  if (key == U'.') key = U',';
  if (key != 8 && key != U',' && (key < U'0' || key > U'9')) key = 0;
}

TEST(Edit, KeyPressFilterReplacesAndDropsTypedCharacters) {
  struct Case {
    const char* typed;
    const char* expected;
  };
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
  QTest::keyClick(&edit, Qt::Key_C, Qt::ControlModifier);
  QTest::keyClick(&edit, Qt::Key_Left);  // types nothing: not seen
  QTest::keyClick(&edit, Qt::Key_F1);
  QTest::sendKeyEvent(QTest::Click, &edit, Qt::Key_Dead_Circumflex, QString(), Qt::NoModifier);
  EXPECT_EQ(seen, (std::vector<char32_t>{U'k', 8, 13, 27, 3}));
}

TEST(Edit, ADroppedControlCharacterKeepsItsCommandFromRunning) {
  QWidget window;
  Edit edit(&window, "4K7");
  edit.selectAll();
  QApplication::clipboard()->setText("vorher");
  edit.OnKeyPress([](char32_t& key) {
    if (key == 3) key = 0;
  });
  QTest::keyClick(&edit, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), "vorher");
  edit.OnKeyPress({});
  QTest::keyClick(&edit, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), "4K7");
}

TEST(Edit, ComposedCharactersPassTheSameFilter) {
  QWidget window;
  Edit edit(&window);
  edit.OnKeyPress(NumberFilter);
  QInputMethodEvent composed;
  composed.setCommitString("1.5x");
  QApplication::sendEvent(&edit, &composed);
  EXPECT_EQ(edit.text(), "1,5");
}

TEST(Edit, ChangeFiresForTypingAndNewTextsOnly) {
  QWidget window;
  Edit edit(&window, "5,0");  // the initial text raises nothing
  int changes = 0;
  edit.OnChange([&] { ++changes; });
  QApplication::processEvents();
  EXPECT_EQ(changes, 0);

  edit.setFocus();
  edit.end(false);
  QTest::keyClicks(&edit, "12");
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(edit.text(), "5,012");

  edit.SetText("2,0");
  EXPECT_EQ(changes, 3);
  edit.SetText("2,0");  // unchanged: nothing
  EXPECT_EQ(changes, 3);
  edit.SetText("");
  EXPECT_EQ(changes, 4);
  QTest::keyClick(&edit, Qt::Key_Backspace);  // nothing to delete: nothing
  EXPECT_EQ(changes, 4);
}

TEST(Edit, AHandlerWritingAnotherEditRunsItsChangeNested) {
  QWidget window;
  Edit first(&window, "1");
  Edit second(&window, "1");
  std::vector<std::string> order;
  first.OnChange([&] {
    order.push_back("first begins with " + first.text().toStdString());
    second.SetText(first.text() + "0");
    order.push_back("first ends");
  });
  second.OnChange([&] {
    order.push_back("second sees " + second.text().toStdString());
    // Writing the first edit its own text again raises nothing: no loop.
    first.SetText(first.text());
  });
  first.SetText("4");
  EXPECT_EQ(order,
            (std::vector<std::string>{"first begins with 4", "second sees 40", "first ends"}));
}

TEST(Edit, AFailingHandlerEndsOnlyItsOwnEvent) {
  testing_support::ErrorBoxRecorder boxes;
  QWidget window;
  Edit outer(&window, "1");
  Edit inner(&window, "1");
  int outer_finished = 0;
  bool inner_error_reached_writer = false;
  outer.OnChange([&] {
    try {
      inner.SetText("1K5K");
    } catch (const notation::ConversionError&) {
      inner_error_reached_writer = true;
      throw;
    }
    ++outer_finished;
  });
  inner.OnChange([] { throw notation::ConversionError("1K5K"); });
  QTest::keyClick(&outer, '2');  // the user's event: its guard shows the one box
  EXPECT_EQ(inner.text(), "1K5K");
  EXPECT_TRUE(inner_error_reached_writer);
  EXPECT_EQ(outer_finished, 0);
  EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"'1K5K' ist kein gültiger Gleitkommawert."}));

  // Written by the program outside any handler, the error reaches the caller.
  {
    const QSignalBlocker quiet(&inner);
    inner.setText("1");
  }
  EXPECT_THROW(outer.SetText("3"), notation::ConversionError);
  EXPECT_EQ(boxes.Boxes().size(), 1u);
  outer.OnChange([] {});

  // A key-press handler that fails drops its key.
  outer.OnKeyPress([](char32_t&) { throw notation::RangeCheckError(); });
  QTest::keyClick(&outer, '7');
  EXPECT_EQ(outer.text(), "3");
  EXPECT_EQ(boxes.Boxes().size(), 2u);
}

}  // namespace
}  // namespace forms
