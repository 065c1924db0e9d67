/*
 * Holds the help legend as constant tables: rows grouped into five boxes. KeyLegend hands the
 * boxes to the window for drawing. KeyLegendDescription and KeyLegendLines build text from the
 * same rows with RowText, so a change to a table changes the drawn legend and the spoken text
 * alike.
 */
#include "calculator/key_legend.h"

namespace calculator {

namespace {

// Each row is a name, up to four keys (true marks a capital typed with Shift), and optionally a
// raised text; "*10" with raised "x" reads "*10 hoch x: e".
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

// The fourth field is a remark: an empty raised text, then "(auch reelle Zahlen)", giving "Modulo
// (auch reelle Zahlen): %".
constexpr LegendRow kLogarithmRows[] = {
    {"e", {{{"E", true}}}, "x"},
    {"ln (Basis e)", {{{"l"}}}},
    {"log (Basis 10)", {{{"L", true}}}},
    {"log (Basis 2)", {{{"Z", true}}}},
    {"Modulo", {{{"%"}}}, {}, "(auch reelle Zahlen)"},
    {"Parallel", {{{"|"}}}, {}, "1/(1/x+1/y)"},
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
    // The engineering line: Strg with Shift and C.
    {"Technisch kopieren", {{{"Strg-c", true}}}},
    {"Hilfe ein/ausblenden", {{{"? ß"}}}},
};

// The boxes in reading order; only the trigonometry box has a note, which follows its rows in both
// texts.
constexpr LegendBox kBoxes[] = {
    {kUnitRows},    {kPowerRows}, {kLogarithmRows}, {kAngleRows, "rechnet im Bogenmaß"},
    {kEditingRows},
};

}  // namespace

std::span<const LegendBox> KeyLegend() { return kBoxes; }

namespace {

// A row as read: "Kilo: k, K (Umschalt)".
std::string RowText(const LegendRow& row) {
  std::string text(row.name);
  if (!row.raised.empty()) {
    text += " hoch ";
    text += row.raised;
  }
  if (!row.remark.empty()) {
    text += ' ';
    text += row.remark;
  }
  text += ':';
  bool first_key = true;
  for (const LegendKey& key : row.keys) {
    // Unused key slots stay default, with empty text; the first empty slot ends the row, so keys
    // placed after a gap are never listed.
    if (key.text.empty()) break;
    text += first_key ? " " : ", ";
    first_key = false;
    text += key.text;
    if (key.underlined) text += " (Umschalt)";
  }
  return text;
}

}  // namespace

std::string KeyLegendDescription() {
  std::string text;
  for (const LegendBox& box : kBoxes) {
    // Boxes are joined with ". " and rows with "; ", and one final '.' closes the whole text.
    if (!text.empty()) text += ". ";
    bool first_row = true;
    for (const LegendRow& row : box.rows) {
      if (!first_row) text += "; ";
      first_row = false;
      text += RowText(row);
    }
    if (!box.note.empty()) {
      text += " (";
      text += box.note;
      text += ')';
    }
  }
  text += '.';
  return text;
}

std::vector<std::string> KeyLegendLines() {
  std::vector<std::string> lines;
  for (const LegendBox& box : kBoxes) {
    for (const LegendRow& row : box.rows) lines.push_back(RowText(row));
    // The note becomes its own line after the box's rows, where the description puts it in
    // brackets.
    if (!box.note.empty()) lines.emplace_back(box.note);
  }
  return lines;
}

}  // namespace calculator
