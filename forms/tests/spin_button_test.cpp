#include "forms/spin_button.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <QAccessible>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QTest>
#include <QWidget>

#include "forms/edit.h"
#include "forms/error_box.h"
#include "testing/contrast.h"
#include "testing/error_box_recorder.h"
#include "testing/shown_window.h"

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

// On a dark desktop the triangles take its button text colour, which its
// button faces carry: black ones would vanish there.
TEST(SpinButtonColours, OnADarkDesktopTheTrianglesAreInItsButtonTextColour) {
  const testing_support::DesktopPalette dark(testing_support::DarkDesktopPalette());
  QWidget window;
  window.resize(100, 100);
  SpinButton spin(&window);
  spin.setGeometry(10, 10, 20, 41);
  window.show();
  const QColor text = spin.palette().color(QPalette::ButtonText);
  ASSERT_EQ(text, testing_support::DarkDesktopPalette().color(QPalette::ButtonText));
  for (QAbstractButton* arrow : {spin.UpArrow(), spin.DownArrow()}) {
    const QImage image = arrow->grab().toImage();
    QRect drawn;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (image.pixelColor(x, y) == text) drawn |= QRect(x, y, 1, 1);
      }
    }
    EXPECT_EQ(drawn.size(), QSize(9, 6));
    // The face beside the triangle.
    const QColor face = image.pixelColor(drawn.left() - 3, drawn.center().y());
    EXPECT_GE(testing_support::ContrastRatio(text, face), 4.5) << face.name().toStdString();
  }
}

// At 1.5 and 2 times the triangles are laid out anew in the screen's pixels:
// every pixel of them black, every row as wide as the glyph says, centred on
// the apex, nothing grey along the edges (no scaled bitmap).
TEST_F(SpinButtonTest, ArrowsAreSharpAtEveryScale) {
  for (const qreal scale : {1.0, 1.25, 1.5, 2.0, 3.0}) {
    const detail::SpinGlyph glyph = detail::SpinGlyphFor(scale);
    for (QAbstractButton* arrow : {spin_.UpArrow(), spin_.DownArrow()}) {
      SCOPED_TRACE(std::to_string(scale) + (arrow == spin_.UpArrow() ? " up" : " down"));
      QPixmap picture(arrow->size() * scale);
      picture.setDevicePixelRatio(scale);
      picture.fill(Qt::white);
      arrow->render(&picture);
      const QImage image = picture.toImage();
      std::vector<int> rows;
      int apex_middle = -1;
      for (int y = 0; y < image.height(); ++y) {
        int first = -1;
        int last = -1;
        int count = 0;
        for (int x = 0; x < image.width(); ++x) {
          const QColor color = image.pixelColor(x, y);
          if (color == Qt::black) {
            if (first < 0) first = x;
            last = x;
            ++count;
          } else {
            // Only the button's own greys, far from black: no smoothed edge.
            EXPECT_GT(qGray(color.rgb()), 150) << x << ", " << y;
          }
        }
        if (count == 0) continue;
        EXPECT_EQ(last - first + 1, count) << "row " << y << " has a gap";
        const int middle2 = 2 * first + count - 1;  // twice the row's middle
        if (apex_middle < 0) apex_middle = middle2;
        EXPECT_EQ(middle2, apex_middle) << "row " << y << " is not centred";
        rows.push_back(count);
      }
      std::vector<int> expected = glyph.row_widths;
      if (arrow == spin_.DownArrow()) std::reverse(expected.begin(), expected.end());
      EXPECT_EQ(rows, expected);
    }
  }
}

TEST(SpinGlyph, IsTheDesignsTriangleInTheScreensPixels) {
  const struct {
    qreal scale;
    int width;
    std::vector<int> rows;
  } cases[] = {
      {1.0, 9, {1, 3, 5, 5, 7, 9}},
      {1.5, 15, {1, 3, 5, 7, 9, 9, 11, 13, 15}},
      {2.0, 19, {1, 3, 5, 5, 7, 9, 11, 13, 15, 15, 17, 19}},
  };
  for (const auto& c : cases) {
    const detail::SpinGlyph glyph = detail::SpinGlyphFor(c.scale);
    EXPECT_EQ(glyph.width, c.width) << c.scale;
    EXPECT_EQ(glyph.row_widths, c.rows) << c.scale;
  }
}

TEST(SpinButtonFocus, TabShowsTheFocusFrameAroundBothArrowsWhichStayInPlace) {
  QWidget window;
  window.resize(120, 80);
  Edit field(&window);
  field.setGeometry(0, 10, 50, 21);
  SpinButton spin(&window);
  spin.setGeometry(60, 10, 20, 41);
  ASSERT_TRUE(testing_support::ShowActive(window));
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
