// Shapes, radio buttons and groups, the list box, panels, group boxes and the
// image control.

#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QWidget>

#include "forms/containers.h"
#include "forms/image.h"
#include "forms/list_box.h"
#include "forms/radio.h"
#include "forms/shape.h"
#include "testing/shown_window.h"

namespace forms {
namespace {

// Exact RGB value, compared pixel by pixel in the circle test.
const QColor kMaroon(128, 0, 0);

TEST(Shape, RectangleOutlineLiesInsideTheBounds) {
  QWidget window;
  window.resize(200, 200);
  Shape resistor(&window);
  resistor.setGeometry(136, 128, 25, 65);
  resistor.SetPenWidth(3);
  // Grabbing the shape itself gives an image exactly its 25×65 geometry, with no window background
  // behind it.
  const QImage image = resistor.grab().toImage();
  ASSERT_EQ(image.size(), QSize(25, 65));
  struct Pixel {
    int x, y;
    QColor color;
  };
  // With pen width 3 the outline covers columns and rows 0 to 2 on the top and left, and 22 to 24
  // (25−3) and 62 to 64 (65−3) on the right and bottom; 3,3 and 21,61 are the first and last
  // interior pixels.
  for (const Pixel& p : {Pixel{0, 0, Qt::black}, Pixel{2, 2, Qt::black}, Pixel{3, 3, Qt::white},
                         Pixel{21, 61, Qt::white}, Pixel{22, 30, Qt::black},
                         Pixel{24, 64, Qt::black}, Pixel{12, 62, Qt::black}}) {
    EXPECT_EQ(image.pixelColor(p.x, p.y), p.color) << "at " << p.x << "," << p.y;
  }
}

TEST(Shape, CircleWithoutOutlineIsFilledAndRound) {
  QWidget window;
  window.resize(200, 200);
  window.setAutoFillBackground(true);
  window.setPalette(QPalette(Qt::white));
  Shape node(&window, Shape::Kind::kCircle);
  node.setGeometry(143, 196, 12, 12);
  node.SetBrushColor(kMaroon);
  node.SetPenWidth(0);
  // Grabbing the window over the node's rectangle includes the white background, so the corners
  // outside the circle read white; 6,1 lies inside the circle, near its top.
  const QImage image = window.grab(node.geometry()).toImage();
  EXPECT_EQ(image.pixelColor(6, 6), kMaroon);
  EXPECT_EQ(image.pixelColor(6, 1), kMaroon);
  EXPECT_EQ(image.pixelColor(0, 0), Qt::white);
  EXPECT_EQ(image.pixelColor(11, 11), Qt::white);
}

TEST(RadioGroup, ClickRunsWhenTheUserSelectsAnotherItem) {
  QWidget window;
  RadioGroup group(&window, "Reihe");
  group.setGeometry(592, 24, 65, 169);
  group.SetItems({"E6", "E12", "E24"});
  group.SetItemIndex(1);  // no event
  std::vector<int> clicks;
  group.OnClick([&] { clicks.push_back(group.ItemIndex()); });
  ASSERT_TRUE(testing_support::ShowActive(window));

  QTest::mouseClick(group.Item(2), Qt::LeftButton);
  QTest::mouseClick(group.Item(2), Qt::LeftButton);  // already selected
  group.Item(2)->setFocus();
  QTest::keyClick(group.Item(2), Qt::Key_Up);  // the keyboard moves to E12
  QTest::mouseClick(group.Item(0), Qt::LeftButton);
  group.SetItemIndex(2);
  // Click on E24 gives 2, the second click on it gives nothing, Up moves to E12 and gives 1, a
  // click on E6 gives 0, and SetItemIndex(2) runs no click.
  EXPECT_EQ(clicks, (std::vector<int>{2, 1, 0}));
  EXPECT_EQ(group.ItemIndex(), 2);
  EXPECT_TRUE(group.Item(2)->isChecked());
  EXPECT_FALSE(group.Item(0)->isChecked());

  // The items stand one below the other inside the frame.
  for (int i = 0; i < group.Count(); ++i) {
    const QRect item = group.Item(i)->geometry();
    EXPECT_TRUE(group.rect().contains(item)) << "item " << i;
    if (i > 0) {
      // Strictly below the previous item's bottom, so no two items overlap.
      EXPECT_GT(item.top(), group.Item(i - 1)->geometry().bottom()) << "item " << i;
    }
  }
}

TEST(RadioButton, ClickRunsForEveryUserClickButNotForSetChecked) {
  QWidget window;
  RadioButton first(&window, "U1, R1, R2");
  RadioButton second(&window, "U1, U2");
  second.move(0, 24);
  first.SetChecked(true);
  std::string clicks;
  first.OnClick([&] { clicks += '1'; });
  second.OnClick([&] { clicks += '2'; });
  window.show();
  QTest::mouseClick(&second, Qt::LeftButton);
  QTest::mouseClick(&second, Qt::LeftButton);
  first.SetChecked(true);
  // Both clicks on the second button count, even the one on the already checked button; SetChecked
  // from the program counts none, yet it still unchecks the second, which shares the parent.
  EXPECT_EQ(clicks, "22");
  EXPECT_TRUE(first.isChecked());
  EXPECT_FALSE(second.isChecked());
}

// Tab enters a group at its checked item and leaves it after that item, for
// a radio group as for radio buttons that share a parent.
TEST(RadioGroup, TabEntersAtTheCheckedItem) {
  QWidget window;
  QLineEdit before(&window);
  RadioGroup group(&window, "Reihe");
  group.setGeometry(0, 30, 65, 169);
  group.SetItems({"E6", "E12", "E24"});
  group.SetItemIndex(1);
  QWidget buttons(&window);
  buttons.setGeometry(100, 0, 120, 60);
  RadioButton first(&buttons, "U1, R1, R2");
  RadioButton second(&buttons, "U1, U2");
  second.move(0, 24);
  second.SetChecked(true);
  QLineEdit after(&window);
  after.move(0, 220);
  ASSERT_TRUE(testing_support::ShowActive(window));

  before.setFocus();
  std::vector<QWidget*> visited;
  for (int i = 0; i < 3; ++i) {
    // Each Tab goes to whichever widget holds the focus now, so every step starts where the
    // previous one ended.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited.push_back(QApplication::focusWidget());
  }
  // The group is entered at E12, its checked item. The first button is passed over for the checked
  // second one, and the next Tab leaves for the field after.
  EXPECT_EQ(visited, (std::vector<QWidget*>{group.Item(1), &second, &after}));
}

// Buttons built one after the other with the first one checked, as a window
// builds them from its design: Tab enters the set at the checked one before
// any of them ever had the focus.
TEST(RadioButton, ButtonsAddedAfterTheCheckedOneAreNoTabStops) {
  QWidget window;
  QLineEdit before(&window);
  QWidget buttons(&window);
  buttons.setGeometry(100, 0, 120, 100);
  RadioButton first(&buttons, "U1, R1, R2");
  first.SetChecked(true);
  RadioButton second(&buttons, "U1, U2");
  second.move(0, 24);
  RadioButton third(&buttons, "U1, U2, R1");
  third.move(0, 48);
  QLineEdit after(&window);
  after.move(0, 220);
  ASSERT_TRUE(testing_support::ShowActive(window));
  before.setFocus();
  QTest::keyClick(&before, Qt::Key_Tab);
  // The first button is checked, so Tab lands on it although none of the three has had the focus
  // yet.
  EXPECT_EQ(QApplication::focusWidget(), &first);
  QTest::keyClick(&first, Qt::Key_Tab);
  // The unchecked second and third buttons are skipped, and the set is left in one step.
  EXPECT_EQ(QApplication::focusWidget(), &after);
}

// However many items, the first lies below the frame's top and the caption.
TEST(RadioGroup, ItemsStayInsideTheFrame) {
  QWidget window;
  RadioGroup group(&window, "Reihe");
  group.setGeometry(0, 0, 65, 169);
  // The second pass calls SetItems on a group that already holds three items, in the same
  // 169-pixel box.
  for (const int count : {3, 6}) {
    QStringList items;
    for (int i = 0; i < count; ++i) items.append(QStringLiteral("E%1").arg(i));
    group.SetItems(items);
    // Frame and caption rectangles come from the group's own style, so the bounds hold whatever
    // style is in use.
    QStyleOptionGroupBox option;
    option.initFrom(&group);
    option.text = group.title();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect frame = group.style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                      QStyle::SC_GroupBoxFrame, &group);
    const QRect caption = group.style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                        QStyle::SC_GroupBoxLabel, &group);
    // The first item must clear whichever is lower, the frame's top or the caption's bottom.
    EXPECT_GT(group.Item(0)->y(), std::max(frame.top(), caption.bottom())) << count;
    EXPECT_LT(group.Item(count - 1)->geometry().bottom(), frame.bottom()) << count;
  }
}

TEST(ListBox, AFocusLineRunsAroundTheInsideWhileItHasTheFocus) {
  QWidget window;
  QLineEdit other(&window);
  ListBox list(&window);
  list.setGeometry(10, 40, 65, 153);
  list.SetItems({"15R", "18R", "22R"});
  list.SetItemIndex(1);
  ASSERT_TRUE(testing_support::ShowActive(window));
  const QColor highlight = list.palette().color(QPalette::Highlight);
  // True only if every pixel of the viewport's outermost ring, all four edges, has the palette's
  // highlight colour; the first other pixel gives false.
  const auto edge_marked = [&] {
    const QImage image = list.viewport()->grab().toImage();
    const QRect edge = image.rect();
    for (int x = 0; x < edge.width(); ++x) {
      if (image.pixelColor(x, 0) != highlight || image.pixelColor(x, edge.bottom()) != highlight) {
        return false;
      }
    }
    for (int y = 0; y < edge.height(); ++y) {
      if (image.pixelColor(0, y) != highlight || image.pixelColor(edge.right(), y) != highlight) {
        return false;
      }
    }
    return true;
  };
  // The line must be absent before the focus, appear with it and go again when the focus leaves.
  other.setFocus();
  EXPECT_FALSE(edge_marked());
  list.setFocus(Qt::TabFocusReason);
  EXPECT_TRUE(edge_marked());
  other.setFocus();
  EXPECT_FALSE(edge_marked());
}

TEST(ListBox, RowsAre13PixelsHighAndOneIsSelected) {
  QWidget window;
  ListBox list(&window);
  list.setGeometry(664, 40, 65, 153);
  QStringList values;
  for (int i = 0; i < 84; ++i) values.append(QString::number(i));
  list.SetItems(values);
  list.SetItemIndex(48);
  window.show();
  EXPECT_EQ(list.Count(), 84);
  EXPECT_EQ(list.ItemIndex(), 48);
  EXPECT_EQ(list.visualItemRect(list.item(48)).height(), ListBox::kRowHeight);
  // Row 48 of 84 lies far below the first screen of 13-pixel rows in a 153-pixel box, so setting
  // the index must scroll it into view.
  EXPECT_TRUE(list.viewport()->rect().contains(list.visualItemRect(list.item(48))));
  list.SetItemIndex(3);
  EXPECT_EQ(list.selectedItems().size(), 1);
  list.SetItems({"a"});
  // Replacing the items clears the selection, so no index 3 carries over into a one-item list.
  EXPECT_EQ(list.ItemIndex(), -1);
}

TEST(ListBox, WithoutBorderNineLinesFit) {
  QWidget window;
  ListBox list(&window);
  list.SetBorder(false);
  list.setGeometry(8, 24, 257, 129);
  // Nine rows of 13 pixels need 117 of the 129 available once the border is gone.
  for (int slot = 1; slot <= 9; ++slot) list.AddItem(QStringLiteral("F%1: 4k7").arg(slot));
  window.show();
  EXPECT_EQ(list.frameWidth(), 0);
  EXPECT_EQ(list.Items().front(), "F1: 4k7");
  EXPECT_EQ(list.Items().back(), "F9: 4k7");
  EXPECT_LE(list.visualItemRect(list.item(8)).bottom(), list.viewport()->height());
  // The first row starts at the very top of the viewport.
  EXPECT_EQ(list.visualItemRect(list.item(0)).top(), 0);
}

TEST(Containers, PanelIsFilledWithItsColourAndGroupBoxHoldsChildren) {
  QWidget window;
  window.resize(400, 300);
  Panel panel(&window);
  panel.setGeometry(16, 72, 273, 161);
  panel.SetColor(QColor(240, 240, 240));
  // A panel draws no frame, so even its corner pixel shows the fill colour.
  EXPECT_EQ(panel.frameWidth(), 0);
  EXPECT_EQ(window.grab(panel.geometry()).toImage().pixelColor(0, 0), QColor(240, 240, 240));

  GroupBox group(&window, "Toleranz");
  group.setGeometry(100, 50, 321, 113);
  QWidget child(&group);
  child.move(11, 60);
  EXPECT_EQ(group.title(), "Toleranz");
  // The child is placed relative to the group: 100+11 and 50+60 give 111,110 in the window.
  EXPECT_EQ(child.mapTo(&window, QPoint(0, 0)), QPoint(111, 110));
}

TEST(Image, ShowsWhatItsCallbackPaints) {
  QWidget window;
  window.resize(600, 700);
  Image image(&window);
  image.setGeometry(8, 92, 453, 578);
  // Grabbing paints the control off screen, and that paint runs the callback without the window
  // being shown.
  image.OnPaint([](QPainter& painter) { painter.fillRect(0, 0, 10, 10, Qt::blue); });
  const QImage painted = image.grab().toImage();
  EXPECT_EQ(painted.pixelColor(5, 5), QColor(Qt::blue));
}

}  // namespace
}  // namespace forms
