#include "forms/list_box.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QMetaObject>
#include <QPainter>
#include <QPalette>
#include <QStyledItemDelegate>

#include "forms/accessible_events.h"

namespace forms {

namespace {

class FixedRowDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width(), ListBox::kRowHeight};
  }
};

}  // namespace

ListBox::ListBox(QWidget* parent) : QListWidget(parent) {
  setItemDelegate(new FixedRowDelegate(this));
  setUniformItemSizes(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void ListBox::SetBorder(bool border) {
  setFrameShape(border ? QFrame::StyledPanel : QFrame::NoFrame);
}

void ListBox::SetItems(const QStringList& items, const QStringList& spoken) {
  clear();
  addItems(items);
  for (int i = 0; i < spoken.size() && i < count(); ++i) {
    if (spoken.at(i) != items.at(i)) item(i)->setData(Qt::AccessibleTextRole, spoken.at(i));
  }
}

QStringList ListBox::Items() const {
  QStringList lines;
  lines.reserve(count());
  for (int i = 0; i < count(); ++i) lines.append(item(i)->text());
  return lines;
}

int ListBox::ItemIndex() const {
  const QList<QListWidgetItem*> selected = selectedItems();
  return selected.isEmpty() ? -1 : row(selected.front());
}

void ListBox::SetItemIndex(int index) {
  if (index < 0 || index >= count()) {
    clearSelection();
    setCurrentRow(-1);
    return;
  }
  setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
  scrollToItem(item(index));
}

void ListBox::paintEvent(QPaintEvent* event) {
  QListWidget::paintEvent(event);
  if (!hasFocus()) return;
  // The style draws no focus mark on a list of its own (Fusion only a faint
  // one, and only after a Tab): the user could not tell where the keys go.
  QPainter painter(viewport());
  painter.setPen(QPen(palette().color(QPalette::Highlight), 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(viewport()->rect().adjusted(0, 0, -1, -1));
}

void ListBox::focusInEvent(QFocusEvent* event) {
  QListWidget::focusInEvent(event);
  viewport()->update();
  if (currentRow() < 0 && count() > 0) setCurrentRow(0, QItemSelectionModel::NoUpdate);
  // Qt reports the current line before the list itself takes the focus, and
  // a screen reader then stays at the list: the line follows it.
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (!hasFocus() || currentRow() < 0 || !detail::AccessibleEventsWanted()) return;
        QAccessibleEvent focused(this, QAccessible::Focus);
        focused.setChild(currentRow());
        detail::SendAccessibleEvent(focused);
      },
      Qt::QueuedConnection);
}

void ListBox::focusOutEvent(QFocusEvent* event) {
  QListWidget::focusOutEvent(event);
  viewport()->update();
}

}  // namespace forms
