/*
 * Tests for Label, each building one or more labels on a plain QWidget, setting a font, alignment
 * and bounds, then checking either the resulting geometry or the pixels of a grabbed image. The
 * auto-size tests check that the given width is replaced by the measured text width while the left
 * or right edge stays put; the others check clipping of over-long right-aligned text, glyph
 * overhang, plain-text handling and opaque colours.
 */
#include "forms/label.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QWidget>

#include "forms/application.h"

namespace forms {
namespace {

// Whether the column x of the image holds a pixel darker than mid grey.
bool ColumnHasInk(const QImage& image, int x) {
  // Scans every row of the one column and stops at the first pixel whose grey value is below 128;
  // an image with no rows gives false.
  for (int y = 0; y < image.height(); ++y) {
    if (qGray(image.pixel(x, y)) < 128) return true;
  }
  return false;
}

TEST(Label, ClassicFontGivesTheKnownSize) {
  QWidget window;
  Label label(&window, "Version 1.5");
  label.setFont(Font("MS Sans Serif", 11));
  label.SetBounds(400, 0, 53, 13);
  // The width of 53 passed in is not kept: auto-size replaces it with the text's measured width,
  // 55 for this font and text.
  EXPECT_EQ(label.geometry(), QRect(400, 0, 55, 13));
}

class LabelAnchor : public testing::TestWithParam<Label::Alignment> {};

TEST_P(LabelAnchor, AutoSizeKeepsTheAnchorEdgeThroughLongerAndShorterTexts) {
  QWidget window;
  Label label(&window, "1W");
  label.setFont(Font("MS Sans Serif", 11));
  label.SetAlignment(GetParam());
  label.SetBounds(116, 136, 17, 13);
  const bool right = GetParam() == Label::Alignment::kRight;
  // The anchor is the edge the label must keep: 116 is the left edge, and 133 = 116 + 17 is the
  // right edge of the bounds first given.
  const int anchor = right ? 133 : 116;
  int previous_width = label.width();
  for (const char* text : {"146,5mW", "1W", "", "Ein viel längerer Text"}) {
    SCOPED_TRACE(text);
    // Measured first without showing it, as a handler asks for the width.
    const QString shown = label.text();
    const int measured = label.WidthFor(text);
    // Measuring must leave the shown text unchanged, so a handler can ask for a width without side
    // effects.
    EXPECT_EQ(label.text(), shown);
    label.SetText(text);
    EXPECT_EQ(label.width(), label.sizeHint().width());
    EXPECT_EQ(label.width(), measured);
    EXPECT_EQ(right ? label.x() + label.width() : label.x(), anchor);
    EXPECT_EQ(label.y(), 136);
    // Kept so the larger font below is compared with the width of the last text, not the first.
    previous_width = label.width();
  }
  // A larger font widens it at once, still about the same edge.
  label.setFont(Font("MS Sans Serif", 16));
  EXPECT_GT(label.width(), previous_width);
  EXPECT_EQ(right ? label.x() + label.width() : label.x(), anchor);
}

INSTANTIATE_TEST_SUITE_P(Alignments, LabelAnchor,
                         testing::Values(Label::Alignment::kLeft, Label::Alignment::kRight),
                         [](const auto& param_info) {
                           // Gives the instances readable names, Left and Right, instead of
                           // numeric indices.
                           return std::string(
                               param_info.param == Label::Alignment::kLeft ? "Left" : "Right");
                         });

TEST(Label, FixedRightAlignedTextTooLongShowsItsEndCutOffAtTheLeft) {
  QWidget window;
  window.resize(600, 100);
  QString tape;
  // Builds "0*1*2*…29*", long enough to overflow 449 pixels in this font; tail takes its last 20
  // characters, which fit.
  for (int i = 0; i < 30; ++i) tape += QStringLiteral("%1*").arg(i);
  Label whole(&window, tape);
  Label tail(&window, tape.right(20));
  for (Label* label : {&whole, &tail}) {
    label->setFont(Font("Courier New", 11));
    label->SetAutoSize(false);
    label->SetAlignment(Label::Alignment::kRight);
  }
  whole.SetBounds(8, 16, 449, 13);
  tail.SetBounds(8, 50, 449, 13);
  ASSERT_EQ(whole.size(), QSize(449, 13));
  const QImage whole_image = whole.grab().toImage();
  const QImage tail_image = tail.grab().toImage();
  // The right part is the end of the text, drawn exactly as the short tail.
  const QRect end_part(449 - 100, 0, 100, 13);
  EXPECT_EQ(whole_image.copy(end_part), tail_image.copy(end_part));
  // The text runs on to the left edge and beyond: its start is cut off.
  EXPECT_TRUE(ColumnHasInk(whole_image, 0) || ColumnHasInk(whole_image, 1) ||
              ColumnHasInk(whole_image, 2));
  EXPECT_FALSE(ColumnHasInk(tail_image, 0));
}

TEST(Label, GlyphsReachingPastTheirAdvanceStayInsideAndTheAnchorStays) {
  struct Case {
    const char* text;
    int pixels;
    bool italic;
    Label::Alignment alignment;
  };
  // The arms of V and W, the x of "Umax", an italic slant: each reaches a
  // little past the text's advance.
  for (const Case& c : {Case{"Umax", 11, false, Label::Alignment::kLeft},
                        Case{"99,79987V", 11, false, Label::Alignment::kRight},
                        Case{"146,5mW", 11, false, Label::Alignment::kRight},
                        Case{"V1.5", 11, true, Label::Alignment::kLeft},
                        Case{"www.example.org", 32, true, Label::Alignment::kLeft}}) {
    QWidget window;
    window.resize(400, 100);
    Label label(&window, c.text);
    QFont font = Font("MS Sans Serif", c.pixels);
    font.setItalic(c.italic);
    label.setFont(font);
    label.SetAlignment(c.alignment);
    label.SetBounds(50, 10, 87, 13);
    const QFontMetricsF metrics(font);
    const QRect area = label.contentsRect();
    // Right-aligned text starts at the right edge minus its advance; left-aligned text starts at
    // the contents' left edge.
    const qreal start = c.alignment == Label::Alignment::kRight
                            ? area.left() + area.width() - metrics.horizontalAdvance(c.text)
                            : area.left();
    const QRectF ink =
        metrics.tightBoundingRect(c.text).translated(start, area.top() + metrics.ascent());
    // The tight ink box, placed on the baseline, may reach past the advance, and must still fit
    // inside the widget.
    EXPECT_TRUE(QRectF(label.rect()).contains(ink)) << c.text;
    Label other(&window, "x");
    other.setFont(font);
    // A different label with the same font must report the same width, so the measured width
    // depends only on font and text.
    EXPECT_EQ(other.WidthFor(c.text), label.width()) << c.text;
    // 137 = 50 + 87, the right edge of the given bounds.
    EXPECT_EQ(c.alignment == Label::Alignment::kRight ? label.x() + label.width() : label.x(),
              c.alignment == Label::Alignment::kRight ? 137 : 50)
        << c.text;
  }
}

TEST(Label, MarkupLikeTextsArePlain) {
  QWidget window;
  Label label(&window, "<b>4<5</b>");
  EXPECT_EQ(label.textFormat(), Qt::PlainText);
  // The tags count towards the width, so the text is measured as written rather than as rendered
  // markup.
  EXPECT_GT(label.width(), label.fontMetrics().horizontalAdvance("4<5"));
}

TEST(Label, FontColourAndOpaqueBackground) {
  QWidget window;
  window.resize(200, 60);
  window.setAutoFillBackground(true);
  QPalette window_colors = window.palette();
  window_colors.setColor(QPalette::Window, QColor(0, 0, 255));
  window.setPalette(window_colors);
  Label label(&window, "I=1,666667mA");
  label.setFont(Font("MS Sans Serif", 11));
  // Zero size: auto-size grows the label to fit its text.
  label.SetBounds(10, 10, 0, 0);
  label.SetFontColor(Qt::red);
  label.SetBackgroundColor(Qt::white);

  // Only the label's area is grabbed; no pixel may show the window's blue, so the white background
  // fills all of it.
  const QImage image = window.grab(label.geometry()).toImage();
  bool saw_red = false;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      EXPECT_NE(pixel, QColor(0, 0, 255)) << "window colour at " << x << "," << y;
      // The thresholds allow for anti-aliased text, whose pixels are rarely exactly red.
      saw_red = saw_red || (pixel.red() > 200 && pixel.green() < 60 && pixel.blue() < 60);
    }
  }
  EXPECT_TRUE(saw_red);
}

}  // namespace
}  // namespace forms
