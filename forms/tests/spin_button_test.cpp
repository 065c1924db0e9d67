#include "forms/spin_button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QAccessible>
#include <QElapsedTimer>
#include <QImage>
#include <QTest>
#include <QWidget>

#include "forms/edit.h"
#include "forms/error_box.h"
#include "notation/errors.h"

namespace forms {
namespace {

// A spin button on a shown window that logs its events ('u', 'd') and when
// they came, in milliseconds from the start.
class SpinButtonTest : public testing::Test {
 protected:
  SpinButtonTest() {
    window_.resize(100, 100);
    spin_.setGeometry(216, 144, 20, 41);
    spin_.OnUpClick([this] { Log('u'); });
    spin_.OnDownClick([this] { Log('d'); });
    window_.show();
    clock_.start();
  }

  void Log(char event) {
    events_ += event;
    times_.push_back(clock_.elapsed());
  }

  QWidget window_;
  SpinButton spin_{&window_};
  std::string events_;
  std::vector<qint64> times_;
  QElapsedTimer clock_;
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

TEST_F(SpinButtonTest, HoldingAnArrowRepeatsAfter400ThenEvery100Ms) {
  QTest::mousePress(spin_.DownArrow(), Qt::LeftButton);
  QTest::qWait(780);
  QTest::mouseRelease(spin_.DownArrow(), Qt::LeftButton);
  const std::size_t while_held = times_.size();
  QTest::qWait(250);
  EXPECT_EQ(times_.size(), while_held) << "no event after the release";

  // Press, 400, 500, 600, 700: five when the timers are on time; a busy
  // machine may lose the last ones, never gain any.
  ASSERT_GE(times_.size(), 3u);
  EXPECT_LE(times_.size(), 5u);
  EXPECT_EQ(events_, std::string(times_.size(), 'd'));
  EXPECT_LT(times_[0], 50);
  EXPECT_GE(times_[1] - times_[0], 400);
  EXPECT_LT(times_[1] - times_[0], 400 + 150);
  for (std::size_t i = 2; i < times_.size(); ++i) {
    EXPECT_GE(times_[i] - times_[i - 1], 100) << "repeat " << i;
    EXPECT_LT(times_[i] - times_[i - 1], 100 + 120) << "repeat " << i;
  }
}

TEST_F(SpinButtonTest, AnErrorBoxStopsTheRepeat) {
  // A box that the user reads for a while: events go on meanwhile.
  std::vector<std::string> boxes;
  const ErrorBoxPresenter previous =
      SetErrorBoxPresenter([&](const QString& /*title*/, const QString& text) {
        boxes.push_back(text.toStdString());
        QTest::qWait(300);
      });
  spin_.OnUpClick([] { throw notation::ConversionError("ABC"); });
  QTest::mousePress(spin_.UpArrow(), Qt::LeftButton);
  QTest::qWait(700);
  QTest::mouseRelease(spin_.UpArrow(), Qt::LeftButton);
  SetErrorBoxPresenter(previous);
  EXPECT_EQ(boxes, (std::vector<std::string>{"'ABC' ist kein gültiger Gleitkommawert."}));
  EXPECT_FALSE(spin_.UpArrow()->isDown());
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
