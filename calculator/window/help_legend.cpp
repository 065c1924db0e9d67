#include "calculator/window/help_legend.h"

#include <array>
#include <span>

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <QString>

#include "forms/application.h"

namespace calculator {

namespace {

// One key of a row; underlined keys are capitals, typed with Shift.
struct LegendKey {
  const char* text = nullptr;
  bool underlined = false;
};

// One row: the name, optionally followed by a raised exponent or by a remark
// in small type, and up to four keys.
struct LegendRow {
  const char* name;
  std::array<LegendKey, 4> keys;
  const char* raised = nullptr;
  const char* remark = nullptr;
};

struct LegendBox {
  QRect frame;
  QColor name_color;
  int key_column;  // from the frame's left edge
  std::span<const LegendRow> rows;
};

constexpr LegendRow kUnitRows[] = {
    {"Mega", {{{"M", true}}}},
    {"Kilo", {{{"k"}, {"K", true}}}},
    {"Komma", {{{"r"}, {"R", true}, {","}, {"."}}}},
    {"Milli", {{{"m"}}}},
    {"Mikro", {{{"u"}}}},
    {"Nano", {{{"n"}}}},
    {"Pico", {{{"p"}}}},
    {"*10", {{{"e"}}}, "x"},
};

constexpr LegendRow kPowerRows[] = {
    {"Quadrat", {{{"q"}}}},         {"Wurzel", {{{"w"}}}},
    {"3.Wurzel", {{{"W", true}}}},  {"y.Wurzel", {{{"Y", true}}}},
    {"x hoch y", {{{"y"}, {"^"}}}}, {"*1000", {{{"<"}}}},
    {"/1000", {{{">", true}}}},     {"Pi", {{{"#"}}}},
};

constexpr LegendRow kLogarithmRows[] = {
    {"e", {{{"E", true}}}, "x"},
    {"ln (Basis e)", {{{"l"}}}},
    {"log (Basis 10)", {{{"L", true}}}},
    {"log (Basis 2)", {{{"Z", true}}}},
    {"Modulo", {{{"%"}}}, nullptr, "(auch reele Zahlen)"},
    {"Parallel", {{{"|"}}}, nullptr, "1/(1/x+1/y)"},
};

constexpr LegendRow kAngleRows[] = {
    {"sin", {{{"s"}}}},
    {"arcsin", {{{"S", true}}}},
    {"cos", {{{"c"}}}},
    {"arccos", {{{"C", true}}}},
    {"tan", {{{"t"}}}},
    {"arctan", {{{"T", true}}}},
    {"Grad in Bogenmaß", {{{"b"}}}},
    {"Bogenmaß in Grad", {{{"B", true}}}},
};

constexpr LegendRow kEditingRows[] = {
    {"Lösche alles", {{{"ESC"}}}},
    {"Lösche letztes Zeichen", {{{"Backspace"}}}},
    {"Berechne", {{{"Enter"}}}},
    {"Rechnen", {{{"+ - * /"}}}},
    {"Klammern", {{{"( )"}}}},
    {"1/x", {{{"Leertaste"}}}},
    {"Vorzeichenwechsel", {{{"_ (Unterstrich)"}}}},
    {"Merken (Speicher)", {{{"F1..F9", true}}}},
    {"Erinnern", {{{"F1..F9"}}}},
    {"Speicher löschen", {{{"\\"}}}},
    {"Zwischenablage", {{{"Strg-c Strg-v"}}}},
    {"Hilfe ein/ausblenden", {{{"? ß"}}}},
};

// Geometry: two columns of boxes above one full-width box and the footer.
constexpr int kMargin = 4;
constexpr int kGap = 6;
constexpr int kPadding = 6;
constexpr int kRowHeight = 17;
constexpr int kBaseline = 13;  // from a row's top
constexpr int kKeySpacing = 10;
constexpr int kLeftWidth = (kHelpLegendWidth - 2 * kMargin - kGap) / 2;
constexpr int kRightLeft = kMargin + kLeftWidth + kGap;
constexpr int kRightWidth = kHelpLegendWidth - kMargin - kRightLeft;
constexpr int kFullWidth = kHelpLegendWidth - 2 * kMargin;
constexpr int kPairHeight = 8 * kRowHeight + 2 * kPadding;
constexpr int kMiddleTop = kMargin + kPairHeight + kGap;
constexpr int kBottomTop = kMiddleTop + kPairHeight + kGap;
constexpr int kBottomHeight = 12 * kRowHeight + 2 * kPadding;
constexpr int kFooterTop = kBottomTop + kBottomHeight;
static_assert(kFooterTop + 30 <= kHelpLegendHeight, "the footer needs its line");

const QColor kPurple(128, 0, 128);
const QColor kTeal(0, 128, 128);
const QColor kDarkRed(128, 0, 0);
const QColor kKeyBlue(0, 0, 255);
const QColor kNoteGreen(0, 128, 0);
const QColor kFrameColor(64, 64, 64);

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

// Draws the name of a row and what follows it on the same line.
void PaintName(QPainter& painter, const LegendRow& row, int x, int baseline) {
  const QFont name_font = forms::Font("Courier New", 12);
  painter.setFont(name_font);
  const QString name = Text(row.name);
  painter.drawText(x, baseline, name);
  const int end = x + QFontMetrics(name_font).horizontalAdvance(name);
  if (row.raised != nullptr) {
    painter.setFont(forms::Font("Courier New", 9));
    painter.drawText(end + 1, baseline - 5, Text(row.raised));
  }
  if (row.remark != nullptr) {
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
    if (key.text == nullptr) break;
    key_font.setUnderline(key.underlined);
    painter.setFont(key_font);
    const QString text = Text(key.text);
    painter.drawText(x, baseline, text);
    x += QFontMetrics(key_font).horizontalAdvance(text) + kKeySpacing;
  }
}

void PaintBox(QPainter& painter, const LegendBox& box) {
  painter.setPen(kFrameColor);
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(box.frame.adjusted(0, 0, -1, -1));
  int top = box.frame.top() + kPadding;
  for (const LegendRow& row : box.rows) {
    painter.setPen(box.name_color);
    PaintName(painter, row, box.frame.left() + 8, top + kBaseline);
    PaintKeys(painter, row, box.frame.left() + box.key_column, top + kBaseline);
    top += kRowHeight;
  }
}

// The note beside the first six trigonometry rows: every angle is in radians.
void PaintRadiansNote(QPainter& painter, const QRect& box_frame, int left) {
  const QFont note_font = forms::Font("MS Sans Serif", 11);
  painter.setFont(note_font);
  painter.setPen(kNoteGreen);
  const int line_height = 15;
  const int top = box_frame.top() + kPadding + (6 * kRowHeight - 3 * line_height) / 2;
  const char* const lines[] = {"rechnet", "im", "Bogenmaß"};
  for (int i = 0; i < 3; ++i) {
    painter.drawText(box_frame.left() + left, top + i * line_height + 12, Text(lines[i]));
  }
}

}  // namespace

void PaintHelpLegend(QPainter& painter) {
  painter.save();
  painter.fillRect(0, 0, kHelpLegendWidth, kHelpLegendHeight, Qt::white);

  const QRect angle_frame(kRightLeft, kMiddleTop, kRightWidth, kPairHeight);
  const LegendBox boxes[] = {
      {QRect(kMargin, kMargin, kLeftWidth, kPairHeight), kPurple, 80, kUnitRows},
      {QRect(kRightLeft, kMargin, kRightWidth, kPairHeight), Qt::black, 80, kPowerRows},
      {QRect(kMargin, kMiddleTop, kLeftWidth, kPairHeight), kTeal, 170, kLogarithmRows},
      {angle_frame, kDarkRed, 132, kAngleRows},
      {QRect(kMargin, kBottomTop, kFullWidth, kBottomHeight), Qt::black, 190, kEditingRows},
  };
  for (const LegendBox& box : boxes) PaintBox(painter, box);
  PaintRadiansNote(painter, angle_frame, 156);

  QFont footer_font = forms::Font("MS Sans Serif", 12);
  footer_font.setBold(true);
  painter.setFont(footer_font);
  painter.setPen(kNoteGreen);
  painter.drawText(QRect(0, kFooterTop, kHelpLegendWidth, kHelpLegendHeight - kFooterTop),
                   Qt::AlignCenter, Text("Großbuchstaben (mit Shift-Taste) sind unterstrichen"));
  painter.restore();
}

}  // namespace calculator
