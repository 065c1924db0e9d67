#include "calculator/window/help_legend.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>

namespace calculator {
namespace {

// Pixels of `image` inside `area` that are close to `color`.
int CountNear(const QImage& image, const QRect& area, const QColor& color) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      if (std::abs(pixel.red() - color.red()) + std::abs(pixel.green() - color.green()) +
              std::abs(pixel.blue() - color.blue()) <
          60) {
        ++count;
      }
    }
  }
  return count;
}

TEST(HelpLegend, DrawsItsColouredBoxesWithinItsSize) {
  // A canvas larger than the legend in a colour the legend never uses:
  // nothing may be drawn beyond its size, and all of it must be drawn.
  const QColor canvas(10, 200, 90);
  QImage image(kHelpLegendWidth + 40, kHelpLegendHeight + 40, QImage::Format_RGB32);
  image.fill(canvas);
  {
    QPainter painter(&image);
    PaintHelpLegend(painter);
  }
  int canvas_inside = 0;
  int canvas_outside = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixelColor(x, y) != canvas) continue;
      (x < kHelpLegendWidth && y < kHelpLegendHeight ? canvas_inside : canvas_outside) += 1;
    }
  }
  EXPECT_EQ(canvas_inside, 0);
  EXPECT_EQ(canvas_outside, image.width() * image.height() - kHelpLegendWidth * kHelpLegendHeight);
  EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white));

  // The names of each box in its colour, the keys in blue, the footer green.
  struct Region {
    const char* what;
    QRect area;
    QColor color;
  };
  const int half = kHelpLegendWidth / 2;
  const Region regions[] = {
      {"units in purple", {0, 0, half, 150}, QColor(128, 0, 128)},
      {"logarithms in teal", {0, 160, half, 150}, QColor(0, 128, 128)},
      {"trigonometry in dark red", {half, 160, half, 150}, QColor(128, 0, 0)},
      {"keys in blue", {half, 0, half, 150}, QColor(0, 0, 255)},
      {"keys of the bottom box in blue", {0, 320, kHelpLegendWidth, 200}, QColor(0, 0, 255)},
      {"radians note in green", {half, 160, half, 150}, QColor(0, 128, 0)},
      {"footer in green", {0, kHelpLegendHeight - 50, kHelpLegendWidth, 50}, QColor(0, 128, 0)},
  };
  for (const Region& region : regions) {
    EXPECT_GT(CountNear(image, region.area, region.color), 20) << region.what;
  }
}

}  // namespace
}  // namespace calculator
