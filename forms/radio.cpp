#include "forms/radio.h"

#include <algorithm>

#include <QStyle>
#include <QStyleOptionGroupBox>

namespace forms {

namespace {

// Tab enters a set of exclusive radio buttons at its checked one, as the
// classic windows do. Qt arranges that only after one of them had the focus;
// until then Tab would stop at the first of them, checked or not.
void MakeTabStop(QAbstractButton* checked) {
  for (QObject* sibling : checked->parent()->children()) {
    auto* button = qobject_cast<QRadioButton*>(sibling);
    if (button == nullptr || !button->autoExclusive()) continue;
    const Qt::FocusPolicy policy = button->focusPolicy();
    button->setFocusPolicy(button == checked ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                             : Qt::FocusPolicy(policy & ~Qt::TabFocus));
  }
}

// The checked radio button among the siblings of `button`, or nullptr.
QAbstractButton* CheckedSibling(const QAbstractButton* button) {
  if (button->parent() == nullptr) return nullptr;
  for (QObject* sibling : button->parent()->children()) {
    auto* other = qobject_cast<QRadioButton*>(sibling);
    if (other != nullptr && other != button && other->autoExclusive() && other->isChecked()) {
      return other;
    }
  }
  return nullptr;
}

}  // namespace

RadioButton::RadioButton(QWidget* parent, const QString& caption) : QRadioButton(caption, parent) {
  // Qt's arrow-key moves between radio buttons click the new one.
  connect(this, &QAbstractButton::clicked, this, [this] {
    if (click_) click_();
  });
  // A button added to a set whose checked one is already there is no tab stop.
  if (QAbstractButton* checked = CheckedSibling(this)) MakeTabStop(checked);
}

RadioGroup::RadioGroup(QWidget* parent, const QString& caption) : QGroupBox(caption, parent) {}

void RadioGroup::SetItems(const QStringList& items) {
  // Later, not now: a click handler of one of them may be running.
  for (QRadioButton* button : buttons_) {
    button->hide();
    button->deleteLater();
  }
  buttons_.clear();
  item_index_ = -1;
  for (const QString& caption : items) {
    auto* button = new QRadioButton(caption, this);
    const int index = static_cast<int>(buttons_.size());
    connect(button, &QAbstractButton::clicked, this, [this, index] { ItemClicked(index); });
    buttons_.push_back(button);
    button->show();
  }
  ArrangeItems();
}

void RadioGroup::SetItemIndex(int index) {
  if (index < 0 || index >= Count()) {
    // Auto-exclusive buttons refuse to uncheck the checked one on their own.
    for (QRadioButton* button : buttons_) {
      button->setAutoExclusive(false);
      button->setChecked(false);
      button->setAutoExclusive(true);
    }
    item_index_ = -1;
    return;
  }
  item_index_ = index;
  buttons_[static_cast<std::size_t>(index)]->setChecked(true);
  MakeTabStop(buttons_[static_cast<std::size_t>(index)]);
}

void RadioButton::SetChecked(bool checked) {
  setChecked(checked);
  if (checked) MakeTabStop(this);
}

QRadioButton* RadioGroup::Item(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return buttons_[static_cast<std::size_t>(index)];
}

void RadioGroup::ItemClicked(int index) {
  if (index == item_index_) return;
  item_index_ = index;
  MakeTabStop(buttons_[static_cast<std::size_t>(index)]);
  if (click_) click_();
}

void RadioGroup::resizeEvent(QResizeEvent* event) {
  QGroupBox::resizeEvent(event);
  ArrangeItems();
}

void RadioGroup::ArrangeItems() {
  if (buttons_.empty()) return;
  // Inside the frame, below the caption as the style draws them, each item in
  // an equal slot, centred in it: the first one never reaches the frame, how
  // many items there are and at whatever scale.
  QStyleOptionGroupBox option;
  initStyleOption(&option);
  const QRect inside =
      style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, this);
  const int left = 8;
  const int slot = std::max(inside.height() / Count(), 1);
  const int top = inside.top() + (inside.height() - slot * Count()) / 2;
  for (int i = 0; i < Count(); ++i) {
    QRadioButton* button = buttons_[static_cast<std::size_t>(i)];
    const int button_height = std::min(button->sizeHint().height(), slot);
    button->setGeometry(left, top + i * slot + (slot - button_height) / 2,
                        std::max(width() - 2 * left, 1), button_height);
  }
}

}  // namespace forms
