#pragma once

#include <functional>
#include <vector>

#include <QGroupBox>
#include <QRadioButton>
#include <QString>
#include <QStringList>

namespace forms {

// A radio button. The click event runs when the user clicks it or moves to
// it with the arrow keys, also when it is selected already; SetChecked raises
// none. Radio buttons with the same parent exclude each other, and Tab enters
// them at the checked one.
class RadioButton : public QRadioButton {
 public:
  using ClickHandler = std::function<void()>;

  RadioButton(QWidget* parent, const QString& caption);

  //   button->OnClick([this] { RadioButtonClick(); });
  void OnClick(ClickHandler handler) { click_ = std::move(handler); }
  // Checks or unchecks the button; a checked one becomes its set's tab stop.
  void SetChecked(bool checked);

 private:
  ClickHandler click_;
};

// A framed group of radio items under a caption, the items spread evenly over
// its height. The click event runs when the user selects another item (mouse
// or arrow keys); ItemIndex() then already tells which. SetItemIndex raises
// no event.
class RadioGroup : public QGroupBox {
 public:
  using ClickHandler = std::function<void()>;

  RadioGroup(QWidget* parent, const QString& caption);

  // Replaces the items; none is selected afterwards.
  void SetItems(const QStringList& items);
  int Count() const { return static_cast<int>(buttons_.size()); }

  // The selected item, counted from 0; -1 when none is.
  int ItemIndex() const { return item_index_; }
  // Selects item `index`, which becomes the group's tab stop; -1 or an index
  // out of range selects none.
  void SetItemIndex(int index);

  // The button of item `index`, to drive it in tests; nullptr out of range.
  QRadioButton* Item(int index) const;

  //   group->OnClick([this] { RadioGroupEClick(); });
  void OnClick(ClickHandler handler) { click_ = std::move(handler); }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ArrangeItems();
  void ItemClicked(int index);

  std::vector<QRadioButton*> buttons_;
  int item_index_ = -1;
  ClickHandler click_;
};

}  // namespace forms
