#pragma once

// The text queries of assistive technology (AT-SPI GetTextAtOffset and
// friends) answered for a plain text of one or more lines, without Qt's own
// QAccessibleTextInterface::textAtOffset, which in Qt 6.4 loops forever for
// an offset at the end of the text with a word boundary.
//
// A text is cut into items of the boundary type: characters (graphemes),
// words (Unicode word segments: "5,0", "1K5" and a run of blanks are one each),
// sentences, lines and paragraphs (each up to and with its line end), or the
// whole text (no boundary). The item at an offset is the one that holds it;
// at the end of the text it is the last item, except for characters, where
// there is none there. The items before and after it are its neighbours.
// Offsets beyond the text (below 0, above its length) have no item: empty,
// with start and end -1.
//   "10 kV", word at 0 -> "10" [0,2]; at 5 -> "kV" [3,5]; after 0 -> " " [2,3]
//   "10 kV", character at 5 -> "" [5,5]; before 5 -> "V" [4,5]

#include <QAccessible>
#include <QString>

namespace forms {

struct TextSpan {
  int start = -1;
  int end = -1;
};

enum class TextItem { kAt, kBefore, kAfter };

// The span of the item `which` relative to `offset` in `text`.
TextSpan TextSpanOf(const QString& text, int offset, QAccessible::TextBoundaryType boundary,
                    TextItem which);

// The text queries of QAccessibleTextInterface for a plain text without
// attributes, answered by TextSpanOf. An interface derives from it and
// supplies the rest (text, characterCount, cursor, selection, rects).
class PlainTextInterface : public QAccessibleTextInterface {
 public:
  // The special offset -2 stands for the cursor, as in Qt's own interfaces.
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                       int* end) const override;
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                           int* end) const override;
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                          int* end) const override;
  // One run over the whole text, with no attributes: a screen reader reads
  // the whole value as one.
  QString attributes(int offset, int* start, int* end) const override;

 private:
  QString Item(int offset, QAccessible::TextBoundaryType boundary, TextItem which, int* start,
               int* end) const;
};

// PlainTextInterface for a text the user reads but cannot select or edit: no
// selection, no caret, nothing to scroll. An interface derives from it and
// supplies the text (Whole), its character rectangles and offsetAtPoint.
class ReadOnlyTextInterface : public PlainTextInterface {
 public:
  void selection(int /*index*/, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int /*start*/, int /*end*/) override {}
  void removeSelection(int /*index*/) override {}
  void setSelection(int /*index*/, int /*start*/, int /*end*/) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int /*position*/) override {}
  QString text(int start, int end) const override { return Whole().mid(start, end - start); }
  int characterCount() const override { return static_cast<int>(Whole().size()); }
  void scrollToSubstring(int /*start*/, int /*end*/) override {}
  // The character at `offset` found by its rectangle.
  int offsetAtPoint(const QPoint& point) const override;

 protected:
  // The whole text read.
  virtual QString Whole() const = 0;
};

}  // namespace forms
