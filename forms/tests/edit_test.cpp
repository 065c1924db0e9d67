#include "forms/edit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QTest>
#include <QWidget>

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

}  // namespace
}  // namespace forms
