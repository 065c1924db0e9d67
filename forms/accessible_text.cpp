/*
 * Cuts a plain text into items of one boundary type and answers the accessibility text queries
 * from them. Boundaries lists the start of each item plus the text's end; TextSpanOf finds the
 * item holding an offset in that list and steps to its neighbour. The three text*Offset methods
 * all pass through Item, which reads the whole text from the subclass's text and characterCount.
 * ReadOnlyTextInterface finds a character from a point by its rectangle.
 */
#include "forms/accessible_text.h"

#include <vector>

#include <QTextBoundaryFinder>

namespace forms {

namespace {

// The item boundaries of `text`: 0, ..., text.size(), ascending.
std::vector<int> Boundaries(const QString& text, QAccessible::TextBoundaryType boundary) {
  const int size = static_cast<int>(text.size());
  std::vector<int> at{0};
  // An empty text has no items, only the start boundary 0.
  if (size == 0) return at;
  switch (boundary) {
    case QAccessible::LineBoundary:
    case QAccessible::ParagraphBoundary:
      for (int i = 0; i < size; ++i) {
        // A line runs up to and including its '\n'. A trailing newline starts no empty last line:
        // "a\nb" gives 0, 2, 3, while "a\n" gives 0, 2.
        if (text.at(i) == u'\n' && i + 1 < size) at.push_back(i + 1);
      }
      break;
    // Only 0 and the size remain, so the whole text is one item.
    case QAccessible::NoBoundary:
      break;
    default: {
      // Every other type (sentence included) falls to the sentence finder.
      const auto type = boundary == QAccessible::CharBoundary   ? QTextBoundaryFinder::Grapheme
                        : boundary == QAccessible::WordBoundary ? QTextBoundaryFinder::Word
                                                                : QTextBoundaryFinder::Sentence;
      QTextBoundaryFinder finder(type, text);
      // Each step moves forward; -1 past the end ends the walk.
      for (qsizetype next = finder.toNextBoundary(); next > 0 && next < size;
           next = finder.toNextBoundary()) {
        // The bounds skip 0 and the end, which are pushed separately, so no boundary appears
        // twice.
        at.push_back(static_cast<int>(next));
      }
      break;
    }
  }
  at.push_back(size);
  return at;
}

}  // namespace

TextSpan TextSpanOf(const QString& text, int offset, QAccessible::TextBoundaryType boundary,
                    TextItem which) {
  const int size = static_cast<int>(text.size());
  // Out-of-range offsets leave the {-1, -1} span.
  if (offset < 0 || offset > size) return {};
  // An empty text has only an empty item at 0 and no neighbours.
  if (size == 0) return which == TextItem::kAt ? TextSpan{0, 0} : TextSpan{};
  const std::vector<int> at = Boundaries(text, boundary);
  const int items = static_cast<int>(at.size()) - 1;
  const auto start_of = [&at](int item) { return at[static_cast<std::size_t>(item)]; };
  // The item holding the offset; at the end, the last item, but for
  // characters, where the end is past the last one.
  int item = 0;
  while (item < items && start_of(item + 1) <= offset) ++item;
  // For "10 kV" by word, the boundaries are 0, 2, 3, 5 and there are 3 items. The loop stops
  // offset 5 at item 3; this line moves it back to item 2, "kV". By character, item 5 stays, past
  // the last.
  if (offset == size && boundary != QAccessible::CharBoundary) item = items - 1;
  if (which == TextItem::kBefore) --item;
  if (which == TextItem::kAfter) ++item;
  if (item < 0) return {};
  // Past the last item, kAt gives an empty span at the end, for example [5,5]; a neighbour there
  // does not exist.
  if (item >= items) return which == TextItem::kAt ? TextSpan{size, size} : TextSpan{};
  return {start_of(item), start_of(item + 1)};
}

QString PlainTextInterface::Item(int offset, QAccessible::TextBoundaryType boundary, TextItem which,
                                 int* start, int* end) const {
  // Offset -2 is the cursor position.
  if (offset == -2) offset = cursorPosition();
  const QString whole = text(0, characterCount());
  const TextSpan span = TextSpanOf(whole, offset, boundary, which);
  *start = span.start;
  *end = span.end;
  // A failed lookup still sets start and end, to -1.
  if (span.start < 0) return QString();
  return whole.mid(span.start, span.end - span.start);
}

QString PlainTextInterface::textAtOffset(int offset, QAccessible::TextBoundaryType boundary,
                                         int* start, int* end) const {
  return Item(offset, boundary, TextItem::kAt, start, end);
}

QString PlainTextInterface::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary,
                                             int* start, int* end) const {
  return Item(offset, boundary, TextItem::kBefore, start, end);
}

QString PlainTextInterface::textAfterOffset(int offset, QAccessible::TextBoundaryType boundary,
                                            int* start, int* end) const {
  return Item(offset, boundary, TextItem::kAfter, start, end);
}

QString PlainTextInterface::attributes(int /*offset*/, int* start, int* end) const {
  *start = 0;
  *end = characterCount();
  return QString();
}

int ReadOnlyTextInterface::offsetAtPoint(const QPoint& point) const {
  // A linear scan over every character: the first rectangle holding the point wins, and -1 means
  // none holds it.
  for (int offset = 0; offset < characterCount(); ++offset) {
    if (characterRect(offset).contains(point)) return offset;
  }
  return -1;
}

}  // namespace forms
