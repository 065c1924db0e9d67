#pragma once

#include <utility>
#include <vector>

#include <QColor>
#include <QLabel>
#include <QMargins>
#include <QString>

namespace forms {

// A text label. By default it sizes itself to its text and keeps its left
// edge; a right-aligned one keeps its right edge and grows to the left. With
// auto-size off it keeps the size it was given, and a right-aligned text too
// long for it shows its end, cut off at the left. Glyphs that reach past their
// advance (the arms of a V or W at the end, an italic slant) stay inside: the
// label keeps a margin of that many pixels on that side, so a right-aligned
// text may end a pixel before the right edge.
// Texts are always plain (a '<' in a text never starts markup). Use SetText,
// not QLabel::setText, so that the size follows the text.
//
// For a screen reader (forms/accessible.h) a label is static text: named by
// its accessible name, or by its text when it has none, with its spoken text
// as its value and text. A result label carries a name that says what it
// shows and a spoken text with that name (setAccessibleName("Strom"): "Strom",
// text "Strom 1,467645mA" for "I=1,467645mA"); a caption is
// the label of the control it names (setBuddy(edit)). Its description is the
// accessible description (setAccessibleDescription) when it has one, else its
// hint: give a label whose hint means nothing to a listener a description.
class Label : public QLabel {
 public:
  enum class Alignment { kLeft, kRight };

  explicit Label(QWidget* parent, const QString& text = QString());

  // Places the label in its parent's client coordinates. With auto-size on,
  // the size then follows the text, keeping the left edge (or, right-aligned,
  // the right edge left + width).
  //   Right-aligned "1W" at SetBounds(116, 136, 17, 13): right edge 133.
  void SetBounds(int left, int top, int width, int height);

  // Auto-size is on at construction. Turning it on sizes the label at once.
  void SetAutoSize(bool auto_size);
  bool AutoSize() const { return auto_size_; }

  void SetAlignment(Alignment alignment);
  Alignment TextAlignment() const { return alignment_; }

  // Sets the text and, with auto-size on, resizes to it at once, so the new
  // width can be read right after (no event processing needed). `spoken` is
  // what a screen reader reads for it ("Strom 1,666667mA" for
  // "I=1,666667mA"); empty: the text itself. A change sends assistive
  // technology no text change: screen readers pass over what labels insert,
  // and a keystroke that rewrites many results would bury the announcement
  // that tells of them (forms/announcer.h) under events nobody reads. A
  // label without an accessible name of its own reports the new name.
  void SetText(const QString& text, const QString& spoken = QString());
  // The width the label would take showing `text`, without showing it: with
  // auto-size on that of SetText(text), else its width.
  int WidthFor(const QString& text);
  // What a screen reader reads: the spoken text, else the text.
  QString SpokenText() const { return spoken_.isEmpty() ? text() : spoken_; }

  // A label whose text another label's reading ends (a percentage after its
  // difference) is not read on its own.
  void SetReadElsewhere(bool elsewhere) { read_elsewhere_ = elsewhere; }
  bool ReadElsewhere() const { return read_elsewhere_; }

  void SetFontColor(const QColor& color);
  // An opaque background behind the text.
  void SetBackgroundColor(const QColor& color);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void FitToText();
  // Margins for the ink of the first and the last glyph beyond the text's
  // advance, which the label would cut off.
  void KeepInkInside();
  QMargins InkMarginsOf(const QString& text);
  // How far a glyph's ink reaches left of its origin (lead) and right of its
  // advance (trail), in whole pixels, measured once per glyph and font.
  struct Ink {
    int lead = 0;
    int trail = 0;
  };
  Ink InkOf(const QString& glyph);

  std::vector<std::pair<QString, Ink>> ink_;
  QString spoken_;
  bool auto_size_ = true;
  bool read_elsewhere_ = false;
  Alignment alignment_ = Alignment::kLeft;
};

}  // namespace forms
