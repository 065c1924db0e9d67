#include "forms/form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "forms/edit.h"
#include "forms/list_box.h"

namespace forms {
namespace {

TEST(Form, SingleBorderFixesTheClientSizeAndHasNoMaximiseButton) {
  Form form;
  form.SetBorder(Form::Border::kSingle);
  form.SetClientSize(795, 388);
  form.SetCaption("Doruvovovavorar");
  EXPECT_EQ(form.size(), QSize(795, 388));
  EXPECT_EQ(form.minimumSize(), form.maximumSize());
  EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(form.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(form.windowFlags() & Qt::WindowCloseButtonHint);
  // The height follows the layout at run time, still fixed for the user.
  form.SetClientSize(471, 102);
  EXPECT_EQ(form.maximumSize(), QSize(471, 102));
  // The title is exactly the caption: nothing may make Qt append a name.
  EXPECT_EQ(form.windowTitle(), "Doruvovovavorar");
  EXPECT_TRUE(QGuiApplication::applicationDisplayName() == QGuiApplication::applicationName());
}

TEST(Form, SizeableBorderLetsTheUserResize) {
  Form form;
  form.SetBorder(Form::Border::kSingle);
  form.SetBorder(Form::Border::kSizeable);
  form.SetClientSize(557, 457);
  form.SetPosition(374, 209);
  EXPECT_EQ(form.size(), QSize(557, 457));
  EXPECT_NE(form.minimumSize(), form.maximumSize());
  EXPECT_EQ(form.pos(), QPoint(374, 209));
}

TEST(Form, CentredOnTheScreenWhenShown) {
  Form form;
  form.SetClientSize(795, 388);
  form.SetPlacement(Form::Placement::kScreenCenter);
  form.show();
  const QRect screen = form.screen()->availableGeometry();
  EXPECT_LE(std::abs(form.frameGeometry().center().x() - screen.center().x()), 1);
  EXPECT_LE(std::abs(form.frameGeometry().center().y() - screen.center().y()), 1);
}

// A shown window that grows past the bottom or the right of its screen's
// available area moves back into it, as far as it fits.
TEST(Form, AGrowingWindowStaysOnItsScreen) {
  Form form;
  form.SetBorder(Form::Border::kSingle);
  form.SetClientSize(471, 102);
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  form.move(area.right() - 500, area.bottom() - 150);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  form.SetClientSize(926, 852);
  EXPECT_EQ(form.size(), QSize(926, 852));
  EXPECT_TRUE(area.contains(form.frameGeometry()));
  EXPECT_EQ(form.frameGeometry().bottom(), area.bottom());
  EXPECT_EQ(form.frameGeometry().right(), area.right());
  // Taller than the area: the top stays on the screen.
  form.SetClientSize(471, area.height() + 100);
  EXPECT_EQ(form.frameGeometry().top(), area.top());
  // A hidden window is placed as it is.
  form.hide();
  form.move(area.right() - 10, area.bottom() - 10);
  form.SetClientSize(471, 102);
  EXPECT_EQ(form.pos(), QPoint(area.right() - 10, area.bottom() - 10));
}

TEST(Form, BackgroundColourAndDefaultFontReachTheControls) {
  Form form;
  form.SetBackgroundColor(Qt::white);
  QFont font("Liberation Sans");
  font.setPixelSize(11);
  form.SetDefaultFont(font);
  Edit edit(&form);
  EXPECT_EQ(edit.font().pixelSize(), 11);
  form.resize(50, 50);
  EXPECT_EQ(form.grab().toImage().pixelColor(40, 40), QColor(Qt::white));
}

// A window with key handlers that log what they see.
class FormKeys : public testing::Test {
 protected:
  FormKeys() {
    form_.OnKeyDown([this](KeyDown& key) {
      log_.push_back("down " + std::to_string(key.key) + (key.modifiers ? " mod" : ""));
      key.consumed = consume_;
    });
    form_.OnKeyPress([this](char32_t& key) { log_.push_back("press " + std::to_string(key)); });
  }

  Form form_;
  std::vector<std::string> log_;
  bool consume_ = false;
};

TEST_F(FormKeys, KeyDownThenTheTypedCharacter) {
  QTest::keyClick(&form_, 'a');
  QTest::keyClick(&form_, Qt::Key_F1, Qt::ShiftModifier);
  QTest::keyClick(&form_, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(log_, (std::vector<std::string>{"down 65", "press 97", "down 16777264 mod",
                                            "down 67 mod", "press 3"}));
}

TEST_F(FormKeys, RoutedListSendsItsKeysToTheWindowFirst) {
  ListBox list(&form_);
  list.SetItems({"F1: 1", "F2: 2", "F3: 3"});
  list.SetItemIndex(0);
  form_.RouteKeysFrom(&list);
  list.setFocus();

  consume_ = true;  // a consumed key never reaches the list
  QTest::keyClick(&list, Qt::Key_Down);
  EXPECT_EQ(list.currentRow(), 0);
  consume_ = false;
  QTest::keyClick(&list, Qt::Key_Down);
  EXPECT_EQ(list.currentRow(), 1);
  QTest::keyClick(&list, '5');
  EXPECT_EQ(log_,
            (std::vector<std::string>{"down 16777237", "down 16777237", "down 53", "press 53"}));
}

TEST(FormRouting, AFormDeletesItsRoutedControlsSafely) {
  auto* form = new Form;
  std::vector<int> keys;
  form->OnKeyDown([&](KeyDown& key) { keys.push_back(key.key); });
  auto* first = new ListBox(form);
  auto* second = new ListBox(form);
  form->RouteKeysFrom(first);
  form->RouteKeysFrom(second);
  delete first;  // a routed control that goes first is forgotten,
  form->show();
  second->setFocus();
  QTest::keyClick(second, Qt::Key_Down);  // the others still route
  EXPECT_EQ(keys, std::vector<int>{Qt::Key_Down});
  // The children go after the form's own members; their destroyed signals
  // must not reach the list of routed controls then (the address sanitizer
  // reports it).
  delete form;
}

TEST_F(FormKeys, KeysOfAnEditAreNotTheWindows) {
  Edit edit(&form_);
  edit.setFocus();
  QTest::keyClick(&edit, 'a');
  QTest::keyClick(&edit, Qt::Key_Return);  // the edit lets it through
  EXPECT_TRUE(log_.empty());
  EXPECT_EQ(edit.text(), "a");
}

}  // namespace
}  // namespace forms
