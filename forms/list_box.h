#pragma once

#include <QListWidget>
#include <QStringList>

namespace forms {

// A list of text lines, one selected at most, each row 13 pixels high, shown
// in the order given (a sorted list is the model's to sort). It has no events
// of its own; a window that wants its keys routes them with
// Form::RouteKeysFrom. While it has the focus, a line in the highlight colour
// runs around the inside of its edge, as around a field being typed in.
// Entered, it tells a screen reader its current line (the first one when it
// had none), so that the listener hears where Up and Down go from.
class ListBox : public QListWidget {
 public:
  static constexpr int kRowHeight = 13;

  explicit ListBox(QWidget* parent);

  // A list without a border shows its rows from its very edge.
  void SetBorder(bool border);

  // Replaces all lines; none is selected afterwards. `spoken` holds what a
  // screen reader reads for each line ("F4: Fehler" for "F4: ERROR"), where
  // it has one for it; the line itself otherwise.
  void SetItems(const QStringList& items, const QStringList& spoken = {});
  void AddItem(const QString& text) { addItem(text); }
  void Clear() { clear(); }
  int Count() const { return count(); }
  QStringList Items() const;

  // The selected line, counted from 0; -1 when none is.
  int ItemIndex() const;
  // Selects line `index` and scrolls it into view; -1 selects none.
  void SetItemIndex(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace forms
