/*
 * Paints the calculator's key legend at fixed pixel positions that all derive from
 * kHelpLegendWidth and kHelpLegendHeight. PaintHelpLegend fills the area white and pairs each
 * LegendBox from KeyLegend with a BoxLook by index. PaintBox draws a frame, then each row's name
 * through PaintName and its keys through PaintKeys, one row every kRowHeight pixels; PaintNote
 * adds a box's note, and a centred footer closes the legend. The painter is saved first and
 * restored at the end, so the caller gets its pen, brush and font back.
 */
#include "calculator/window/help_legend.h"

#include <array>
#include <span>

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <QString>
#include <QStringList>

#include "calculator/key_legend.h"
#include "forms/application.h"
#include "forms/text.h"

namespace calculator {

namespace {

// A box of the legend as drawn: where, in which colour, where its keys start.
struct BoxLook {
  QRect frame;
  QColor name_color;
  int key_column;  // from the frame's left edge
};

// Geometry: two columns of boxes above one full-width box and the footer.
constexpr int kMargin = 4;
constexpr int kGap = 6;
constexpr int kPadding = 6;
constexpr int kRowHeight = 17;
constexpr int kBaseline = 13;  // from a row's top
constexpr int kKeySpacing = 10;
// Integer halving: at 453 wide, (453 - 8 - 6) / 2 = 219 for the left column.
constexpr int kLeftWidth = (kHelpLegendWidth - 2 * kMargin - kGap) / 2;
constexpr int kRightLeft = kMargin + kLeftWidth + kGap;
// The right column takes the remainder, 453 - 4 - 229 = 220, so the odd pixel goes right and both
// columns end exactly at their margins.
constexpr int kRightWidth = kHelpLegendWidth - kMargin - kRightLeft;
constexpr int kFullWidth = kHelpLegendWidth - 2 * kMargin;
// Eight rows plus top and bottom padding: 8 * 17 + 12 = 148 pixels.
constexpr int kPairHeight = 8 * kRowHeight + 2 * kPadding;
constexpr int kMiddleTop = kMargin + kPairHeight + kGap;
constexpr int kBottomTop = kMiddleTop + kPairHeight + kGap;
constexpr int kBottomHeight = 13 * kRowHeight + 2 * kPadding;
constexpr int kFooterTop = kBottomTop + kBottomHeight;
// With these figures the footer starts at 545, and 545 + 30 = 575 fits within 578.
static_assert(kFooterTop + 30 <= kHelpLegendHeight, "the footer needs its line");

const QColor kPurple(128, 0, 128);
const QColor kTeal(0, 128, 128);
const QColor kDarkRed(128, 0, 0);
const QColor kKeyBlue(0, 0, 255);
const QColor kNoteGreen(0, 128, 0);
const QColor kFrameColor(64, 64, 64);

QString Text(std::string_view utf8) { return forms::ToQString(utf8); }

// Draws the name of a row and what follows it on the same line.
void PaintName(QPainter& painter, const LegendRow& row, int x, int baseline) {
  const QFont name_font = forms::Font("Courier New", 12);
  painter.setFont(name_font);
  const QString name = Text(row.name);
  painter.drawText(x, baseline, name);
  // Measured with the name's own font before any font change, so the raised text and the remark
  // start right after the name.
  const int end = x + QFontMetrics(name_font).horizontalAdvance(name);
  if (!row.raised.empty()) {
    painter.setFont(forms::Font("Courier New", 9));
    // Smaller and 5 pixels above the baseline, so it reads as a superscript.
    painter.drawText(end + 1, baseline - 5, Text(row.raised));
  }
  if (!row.remark.empty()) {
    painter.setFont(forms::Font("MS Sans Serif", 9));
    painter.drawText(end + 4, baseline, Text(row.remark));
  }
}

// Draws the keys of a row from x on, underlining the capitals.
void PaintKeys(QPainter& painter, const LegendRow& row, int x, int baseline) {
  QFont key_font = forms::Font("MS Sans Serif", 12);
  key_font.setBold(true);
  painter.setPen(kKeyBlue);
  for (const LegendKey& key : row.keys) {
    // An empty key text ends the row; no keys after it are drawn.
    if (key.text.empty()) break;
    key_font.setUnderline(key.underlined);
    painter.setFont(key_font);
    const QString text = Text(key.text);
    painter.drawText(x, baseline, text);
    // Each key starts after the previous key's measured width plus kKeySpacing, in that key's
    // underline state.
    x += QFontMetrics(key_font).horizontalAdvance(text) + kKeySpacing;
  }
}

void PaintBox(QPainter& painter, const LegendBox& box, const BoxLook& look) {
  painter.setPen(kFrameColor);
  painter.setBrush(Qt::NoBrush);
  // The one-pixel outline covers width + 1 pixels, so shrinking by one keeps it inside the frame.
  painter.drawRect(look.frame.adjusted(0, 0, -1, -1));
  int top = look.frame.top() + kPadding;
  for (const LegendRow& row : box.rows) {
    // Set again for every row because PaintKeys leaves the pen blue.
    painter.setPen(look.name_color);
    PaintName(painter, row, look.frame.left() + 8, top + kBaseline);
    PaintKeys(painter, row, look.frame.left() + look.key_column, top + kBaseline);
    top += kRowHeight;
  }
}

// A box's note, one word a line, beside its first six rows (the
// trigonometry's: every angle is in radians).
void PaintNote(QPainter& painter, std::string_view note, const QRect& box_frame, int left) {
  const QFont note_font = forms::Font("MS Sans Serif", 11);
  painter.setFont(note_font);
  painter.setPen(kNoteGreen);
  const QStringList lines = Text(note).split(u' ');
  const int line_height = 15;
  const int top = box_frame.top() + kPadding +
                  (6 * kRowHeight - static_cast<int>(lines.size()) * line_height) / 2;
  for (int i = 0; i < lines.size(); ++i) {
    painter.drawText(box_frame.left() + left, top + i * line_height + 12, lines[i]);
  }
}

}  // namespace

void PaintHelpLegend(QPainter& painter) {
  painter.save();
  painter.fillRect(0, 0, kHelpLegendWidth, kHelpLegendHeight, Qt::white);

  // The looks of the five boxes of KeyLegend, in its order.
  const BoxLook looks[] = {
      {QRect(kMargin, kMargin, kLeftWidth, kPairHeight), kPurple, 80},
      {QRect(kRightLeft, kMargin, kRightWidth, kPairHeight), Qt::black, 80},
      {QRect(kMargin, kMiddleTop, kLeftWidth, kPairHeight), kTeal, 170},
      {QRect(kRightLeft, kMiddleTop, kRightWidth, kPairHeight), kDarkRed, 132},
      {QRect(kMargin, kBottomTop, kFullWidth, kBottomHeight), Qt::black, 190},
  };
  const std::span<const LegendBox> boxes = KeyLegend();
  static_assert(std::size(looks) == 5);
  // Bounded by both counts: extra boxes are skipped, and with fewer boxes the remaining looks go
  // unused.
  for (std::size_t i = 0; i < boxes.size() && i < std::size(looks); ++i) {
    PaintBox(painter, boxes[i], looks[i]);
    if (!boxes[i].note.empty()) PaintNote(painter, boxes[i].note, looks[i].frame, 156);
  }

  QFont footer_font = forms::Font("MS Sans Serif", 12);
  footer_font.setBold(true);
  painter.setFont(footer_font);
  painter.setPen(kNoteGreen);
  painter.drawText(QRect(0, kFooterTop, kHelpLegendWidth, kHelpLegendHeight - kFooterTop),
                   Qt::AlignCenter, Text("Großbuchstaben (mit Shift-Taste) sind unterstrichen"));
  // Undoes the save above, so the fonts and pens set here stay inside this function.
  painter.restore();
}

}  // namespace calculator
