#include "forms/spin_button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QAccessible>
#include <QImage>
#include <QTest>
#include <QWidget>

#include "forms/edit.h"
#include "forms/error_box.h"
#include "testing/error_box_recorder.h"

namespace forms {
namespace {

// A spin button on a shown window that logs its events ('u', 'd').
class SpinButtonTest : public testing::Test {
 protected:
  SpinButtonTest() {
    window_.resize(100, 100);
    spin_.setGeometry(216, 144, 20, 41);
    spin_.OnUpClick([this] { return Log('u'); });
    spin_.OnDownClick([this] { return Log('d'); });
    window_.show();
  }

  bool Log(char event) {
    events_ += event;
    return true;
  }

  QWidget window_;
  SpinButton spin_{&window_};
  std::string events_;
};

TEST_F(SpinButtonTest, ArrowsAreStackedHalves) {
  EXPECT_EQ(spin_.UpArrow()->geometry(), QRect(0, 0, 20, 20));
  EXPECT_EQ(spin_.DownArrow()->geometry(), QRect(0, 20, 20, 21));
}

TEST_F(SpinButtonTest, ClicksAndCursorKeysStepOnce) {
  QTest::mouseClick(spin_.UpArrow(), Qt::LeftButton);
  QTest::mouseClick(spin_.DownArrow(), Qt::LeftButton);
  QTest::mouseClick(spin_.UpArrow(), Qt::LeftButton);
  EXPECT_EQ(events_, "udu");
  EXPECT_EQ(window_.focusWidget(), &spin_);  // a click focuses it, as Tab does
  QTest::keyClick(&spin_, Qt::Key_Up);
  QTest::keyClick(&spin_, Qt::Key_Down);
  QTest::keyClick(&spin_, Qt::Key_Down);
  QTest::keyClick(&spin_, Qt::Key_Left);  // no event
  EXPECT_EQ(events_, "uduudd");
}

// The timer's runs are stepped by hand: the delays are its settings, and
// waiting on the clock would only test how busy the machine is.
TEST_F(SpinButtonTest, HoldingAnArrowRepeatsAfter400ThenEvery100MsUntilReleased) {
  const QTimer& timer = spin_.RepeatTimer();
  EXPECT_EQ(timer.timerType(), Qt::PreciseTimer);
  EXPECT_TRUE(timer.isSingleShot());
  QTest::mousePress(spin_.DownArrow(), Qt::LeftButton);
  EXPECT_EQ(events_, "d");  // at once
  EXPECT_TRUE(timer.isActive());
  EXPECT_EQ(timer.interval(), SpinButton::kRepeatDelayMs);
  EXPECT_EQ(SpinButton::kRepeatDelayMs, 400);
  spin_.Repeat();
  EXPECT_EQ(events_, "dd");
  EXPECT_TRUE(timer.isActive());
  EXPECT_EQ(timer.interval(), SpinButton::kRepeatIntervalMs);
  EXPECT_EQ(SpinButton::kRepeatIntervalMs, 100);
  spin_.Repeat();
  EXPECT_EQ(events_, "ddd");
  QTest::mouseRelease(spin_.DownArrow(), Qt::LeftButton);
  EXPECT_FALSE(timer.isActive());
  spin_.Repeat();  // a run that was due already raises nothing either
  EXPECT_EQ(events_, "ddd");
}

TEST_F(SpinButtonTest, AnErrorBoxStopsTheRepeat) {
  // While the box is up, the repeat timer runs out: it must not raise the
  // event again under the box, nor go on after it.
  testing_support::ErrorBoxRecorder boxes;
  boxes.WhileShown([&] {
    if (boxes.Boxes().size() == 1) spin_.Repeat();  // once: a second box would repeat it
  });
  // A handler that fails shows its box before it returns, as the windows' do.
  spin_.OnUpClick([] {
    ShowErrorBoxText("'ABC' ist kein gültiger Gleitkommawert.");
    return false;
  });
  QTest::mousePress(spin_.UpArrow(), Qt::LeftButton);
  EXPECT_FALSE(spin_.RepeatTimer().isActive());
  EXPECT_FALSE(spin_.UpArrow()->isDown());
  spin_.Repeat();
  QTest::mouseRelease(spin_.UpArrow(), Qt::LeftButton);
  EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"'ABC' ist kein gültiger Gleitkommawert."}));
  // The spin button works on afterwards.
  QTest::mouseClick(spin_.DownArrow(), Qt::LeftButton);
  EXPECT_EQ(events_, "d");
}

TEST_F(SpinButtonTest, ArrowsShowBlackTrianglesOf9By6) {
  for (QAbstractButton* arrow : {spin_.UpArrow(), spin_.DownArrow()}) {
    const QImage image = arrow->grab().toImage();
    QRect black;
    int widest_row = -1;
    int widest = 0;
    for (int y = 0; y < image.height(); ++y) {
      int row = 0;
      for (int x = 0; x < image.width(); ++x) {
        if (image.pixelColor(x, y) == Qt::black) {
          black |= QRect(x, y, 1, 1);
          ++row;
        }
      }
      if (row > widest) {
        widest = row;
        widest_row = y;
      }
    }
    EXPECT_EQ(black.size(), QSize(9, 6));
    // The base is at the bottom of the up arrow and at the top of the down one.
    EXPECT_EQ(widest_row, arrow == spin_.UpArrow() ? black.bottom() : black.top());
  }
}

TEST(SpinButtonFocus, TabShowsTheFocusFrameAroundBothArrowsWhichStayInPlace) {
  QWidget window;
  window.resize(120, 80);
  Edit field(&window);
  field.setGeometry(0, 10, 50, 21);
  SpinButton spin(&window);
  spin.setGeometry(60, 10, 20, 41);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  field.setFocus();
  const QImage without = spin.grab().toImage();

  QTest::keyClick(&field, Qt::Key_Tab);
  ASSERT_TRUE(spin.hasFocus());
  const QImage with = spin.grab().toImage();
  EXPECT_EQ(spin.UpArrow()->geometry(), QRect(0, 0, 20, 20));
  EXPECT_EQ(spin.DownArrow()->geometry(), QRect(0, 20, 20, 21));
  // The frame shows in both halves, inside the edge, and the triangles stay
  // black over it: the same black pixels as without the focus.
  ASSERT_EQ(with.size(), without.size());
  QRect upper;
  QRect lower;
  for (int y = 0; y < with.height(); ++y) {
    for (int x = 0; x < with.width(); ++x) {
      const bool black = with.pixelColor(x, y) == Qt::black;
      EXPECT_EQ(black, without.pixelColor(x, y) == Qt::black) << "at " << x << "," << y;
      if (with.pixel(x, y) != without.pixel(x, y)) (y < 20 ? upper : lower) |= QRect(x, y, 1, 1);
    }
  }
  EXPECT_FALSE(upper.isEmpty());
  EXPECT_FALSE(lower.isEmpty());
  const QRect frame = upper | lower;
  EXPECT_GE(frame.left(), 1);
  EXPECT_LE(frame.right(), 18);
  EXPECT_GE(frame.top(), 1);
  EXPECT_LE(frame.bottom(), 39);

  // It goes with the focus.
  QTest::keyClick(&spin, Qt::Key_Tab);
  ASSERT_FALSE(spin.hasFocus());
  EXPECT_EQ(spin.grab().toImage(), without);
}

TEST(AccessibleName, EditsAndSpinButtonsCarryOne) {
  QWidget window;
  Edit edit(&window, "1K5");
  SpinButton spin(&window);
  for (QWidget* control : std::initializer_list<QWidget*>{&edit, &spin}) {
    control->setAccessibleName("R1");
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), "R1");
  }
}

}  // namespace
}  // namespace forms
