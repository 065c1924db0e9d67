#pragma once

#include <QListWidget>
#include <QStringList>

namespace forms {

// A list of text lines, one selected at most, each row 13 pixels high, shown
// in the order given (a sorted list is the model's to sort). It has no events
// of its own; a window that wants its keys routes them with
// Form::RouteKeysFrom. While it has the focus, a line in the highlight colour
// runs around the inside of its edge, as around a field being typed in.
class ListBox : public QListWidget {
 public:
  static constexpr int kRowHeight = 13;

  explicit ListBox(QWidget* parent);

  // A list without a border shows its rows from its very edge.
  void SetBorder(bool border);

  // Replaces all lines; none is selected afterwards.
  void SetItems(const QStringList& items);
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
