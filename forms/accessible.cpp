#include "forms/accessible.h"

#include <algorithm>
#include <utility>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFocusFrame>
#include <QFontMetrics>
#include <QGroupBox>
#include <QList>
#include <QMenu>
#include <QPair>
#include <QRadioButton>
#include <QStringList>
#include <QVariant>

#include "forms/accessible_text.h"
#include "forms/containers.h"
#include "forms/edit.h"
#include "forms/form.h"
#include "forms/image.h"
#include "forms/label.h"
#include "forms/shape.h"
#include "forms/spin_button.h"

namespace forms {

namespace detail {

namespace {

using Relations = QList<QPair<QAccessibleInterface*, QAccessible::Relation>>;

// The tool's window: a frame named by its caption (QAccessibleWidget names a
// window by its title), whose children leave out the shapes.
class FormAccessible : public QAccessibleWidget {
 public:
  explicit FormAccessible(Form* form) : QAccessibleWidget(form, QAccessible::Window) {}

  int childCount() const override { return static_cast<int>(Children().size()); }

  QAccessibleInterface* child(int index) const override {
    const QList<QWidget*> children = Children();
    if (index < 0 || index >= children.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(children.at(index));
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child == nullptr) return -1;
    return static_cast<int>(Children().indexOf(qobject_cast<QWidget*>(child->object())));
  }

 private:
  // The child widgets Qt would list (no windows, menus or focus frames),
  // without the shapes.
  QList<QWidget*> Children() const {
    QList<QWidget*> children;
    for (QObject* object : widget()->children()) {
      auto* child = qobject_cast<QWidget*>(object);
      if (child == nullptr || child->isWindow() || qobject_cast<QMenu*>(child) != nullptr ||
          qobject_cast<QFocusFrame*>(child) != nullptr || dynamic_cast<Shape*>(child) != nullptr) {
        continue;
      }
      children.append(child);
    }
    return children;
  }
};

// A label: static text whose value and text are what it reads (its spoken
// text), whatever it is named.
class LabelAccessible : public QAccessibleWidget, public ReadOnlyTextInterface {
 public:
  explicit LabelAccessible(Label* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

  QString text(QAccessible::Text kind) const override {
    switch (kind) {
      case QAccessible::Name:
        return widget()->accessibleName().isEmpty() ? Heard() : widget()->accessibleName();
      case QAccessible::Value:
        return Heard();
      default:
        // The description: the accessible one, else the hint.
        return QAccessibleWidget::text(kind);
    }
  }

  // A caption of a named result is in that result's name, and a label read
  // at the end of another is in that one's reading: neither is read alone.
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    const auto* captioned = dynamic_cast<const Label*>(Self()->buddy());
    if (Self()->ReadElsewhere() ||
        (captioned != nullptr && !captioned->accessibleName().isEmpty())) {
      state.invisible = true;
    }
    return state;
  }

  Relations relations(QAccessible::Relation match) const override {
    Relations relations = QAccessibleWidget::relations(match);
    if (match & QAccessible::Labelled) {
      if (QAccessibleInterface* named = QAccessible::queryAccessibleInterface(Self()->buddy())) {
        relations.append({named, QAccessible::Labelled});
      }
    }
    return relations;
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QRect characterRect(int offset) const override {
    const QString heard = Heard();
    if (offset < 0 || offset >= heard.size()) return QRect();
    const QRect area = Self()->contentsRect();
    QRect in_label;
    if (heard != Self()->text()) {
      // A spoken text is not what the label draws: its characters share the
      // label's width in order, so that reading by words and lines finds them
      // in the label.
      const auto count = static_cast<int>(heard.size());
      const int left = area.left() + area.width() * offset / count;
      const int right = area.left() + area.width() * (offset + 1) / count;
      in_label = QRect(left, area.top(), std::max(1, right - left), area.height());
    } else {
      const QFontMetrics metrics(widget()->font());
      int left = area.left();
      if (Self()->alignment() & Qt::AlignRight) {
        left = area.left() + area.width() - metrics.horizontalAdvance(heard);
      }
      left += metrics.horizontalAdvance(heard.left(offset));
      // A font taller than the label is cut off at its edge.
      in_label =
          QRect(left, area.top(), metrics.horizontalAdvance(heard.at(offset)), metrics.height())
              .intersected(area);
    }
    return QRect(widget()->mapToGlobal(in_label.topLeft()), in_label.size());
  }

 private:
  const Label* Self() const { return static_cast<const Label*>(widget()); }
  QString Heard() const { return Self()->SpokenText(); }
  QString Whole() const override { return Heard(); }
};

// An edit: editable text whose value is its text. Qt's own interface for line
// edits hangs on a word query at the end and reports attribute runs of no
// length, from which a screen reader reads every value without its last
// character.
class EditAccessible : public QAccessibleWidget,
                       public PlainTextInterface,
                       public QAccessibleEditableTextInterface {
 public:
  explicit EditAccessible(Edit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value) return Self()->text();
    return QAccessibleWidget::text(kind);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !Self()->isReadOnly();
    state.readOnly = Self()->isReadOnly();
    state.selectableText = true;
    return state;
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface) {
      return static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
  }

  // QAccessibleTextInterface
  void selection(int index, int* start, int* end) const override {
    if (index != 0 || !Self()->hasSelectedText()) {
      *start = *end = -1;
      return;
    }
    *start = static_cast<int>(Self()->selectionStart());
    *end = *start + static_cast<int>(Self()->selectionLength());
  }
  int selectionCount() const override { return Self()->hasSelectedText() ? 1 : 0; }
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  void removeSelection(int index) override {
    if (index == 0) Self()->deselect();
  }
  void setSelection(int index, int start, int end) override {
    if (index != 0) return;
    const int size = characterCount();
    start = std::clamp(start, 0, size);
    end = std::clamp(end, 0, size);
    Self()->setSelection(start, end - start);
  }
  int cursorPosition() const override { return Self()->cursorPosition(); }
  void setCursorPosition(int position) override {
    Self()->setCursorPosition(std::clamp(position, 0, characterCount()));
  }
  QString text(int start, int end) const override { return Self()->text().mid(start, end - start); }
  int characterCount() const override { return static_cast<int>(Self()->text().size()); }
  QRect characterRect(int offset) const override {
    if (offset < 0 || offset >= characterCount()) return QRect();
    const QRect in_edit = Self()->CharacterRect(offset);
    return QRect(widget()->mapToGlobal(in_edit.topLeft()), in_edit.size());
  }
  int offsetAtPoint(const QPoint& point) const override {
    const QPoint local = widget()->mapFromGlobal(point);
    if (!widget()->rect().contains(local)) return -1;
    const int offset = Self()->cursorPositionAt(local);
    return offset < characterCount() ? offset : -1;
  }
  void scrollToSubstring(int start, int end) override {
    // The cursor at each end in turn scrolls both into view as far as fits.
    setCursorPosition(end);
    setCursorPosition(start);
  }

  // QAccessibleEditableTextInterface: as if the user pasted, through the
  // field's filter.
  void deleteText(int start, int end) override { replaceText(start, end, QString()); }
  void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
  void replaceText(int start, int end, const QString& text) override {
    const int size = characterCount();
    Self()->ReplaceRange(std::clamp(start, 0, size), std::clamp(end, 0, size), text);
  }

 private:
  Edit* Self() const { return static_cast<Edit*>(widget()); }
};

// A spin button: a spin box that steps by its arrows' events; its halves are
// the arrows, push buttons of their own.
class SpinButtonAccessible : public QAccessibleWidget {
 public:
  explicit SpinButtonAccessible(SpinButton* spin) : QAccessibleWidget(spin, QAccessible::SpinBox) {}

  QStringList actionNames() const override {
    return {increaseAction(), decreaseAction(), setFocusAction()};
  }

  void doAction(const QString& action) override {
    const auto* spin = static_cast<const SpinButton*>(widget());
    if (action == increaseAction()) {
      spin->UpArrow()->click();
    } else if (action == decreaseAction()) {
      spin->DownArrow()->click();
    } else {
      QAccessibleWidget::doAction(action);
    }
  }

  QStringList keyBindingsForAction(const QString& action) const override {
    if (action == increaseAction()) return {QStringLiteral("Up")};
    if (action == decreaseAction()) return {QStringLiteral("Down")};
    return QAccessibleWidget::keyBindingsForAction(action);
  }
};

// A radio button: named by its accessible name, else its text. Qt's own
// interface also reports it as labelled by the group box around it; a screen
// reader then says the group's name twice, once entering the group and once
// for the button ("Reihe panel. Reihe. E12."). The group still names it, as
// its ancestor.
class RadioButtonAccessible : public QAccessibleWidget {
 public:
  explicit RadioButtonAccessible(QRadioButton* button)
      : QAccessibleWidget(button, QAccessible::RadioButton) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) return Self()->text();
    return QAccessibleWidget::text(kind);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = Self()->isChecked();
    return state;
  }

  Relations relations(QAccessible::Relation match) const override {
    Relations relations = QAccessibleWidget::relations(match);
    relations.removeIf([this](const QPair<QAccessibleInterface*, QAccessible::Relation>& relation) {
      return relation.second == QAccessible::Label && relation.first != nullptr &&
             relation.first->object() == widget()->parentWidget() &&
             qobject_cast<QGroupBox*>(widget()->parentWidget()) != nullptr;
    });
    return relations;
  }

  QStringList actionNames() const override {
    return QStringList{pressAction(), toggleAction()} + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& action) override {
    if (action == pressAction() || action == toggleAction()) {
      Self()->click();
    } else {
      QAccessibleWidget::doAction(action);
    }
  }

 private:
  QRadioButton* Self() const { return static_cast<QRadioButton*>(widget()); }
};

// A picture: a graphic described by its accessible name and description;
// one that shows text lines (Image::SetTextLines) has them as its text, one
// line each, so that a screen reader reads them line by line.
class ImageAccessible : public QAccessibleWidget,
                        public QAccessibleImageInterface,
                        public ReadOnlyTextInterface {
 public:
  explicit ImageAccessible(Image* image) : QAccessibleWidget(image, QAccessible::Graphic) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ImageInterface) return static_cast<QAccessibleImageInterface*>(this);
    if (type == QAccessible::TextInterface && !Self()->TextLines().isEmpty()) {
      return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
  }

  QString imageDescription() const override { return widget()->accessibleDescription(); }
  QSize imageSize() const override { return widget()->size(); }
  QPoint imagePosition() const override { return widget()->mapToGlobal(QPoint(0, 0)); }

  // Line i fills the i-th strip of the picture; its characters share the
  // strip's width in order.
  QRect characterRect(int offset) const override {
    const QStringList& lines = Self()->TextLines();
    int line = 0;
    int column = offset;
    while (line < lines.size() && column > lines.at(line).size()) {
      column -= static_cast<int>(lines.at(line).size()) + 1;
      ++line;
    }
    if (offset < 0 || line >= lines.size()) return QRect();
    const QRect area = widget()->rect();
    const auto count = static_cast<int>(lines.size());
    const auto length = static_cast<int>(lines.at(line).size()) + 1;
    const int top = area.height() * line / count;
    const int bottom = area.height() * (line + 1) / count;
    const int left = area.width() * column / length;
    const int right = area.width() * (column + 1) / length;
    return QRect(widget()->mapToGlobal(QPoint(left, top)),
                 QSize(std::max(1, right - left), std::max(1, bottom - top)));
  }

 private:
  const Image* Self() const { return static_cast<const Image*>(widget()); }
  QString Whole() const override { return Self()->TextLines().join(u'\n'); }
};

// Qt asks for each class of the object's hierarchy, most derived first; the
// forms classes have no meta-object of their own, so the object tells.
QAccessibleInterface* Factory(const QString& /*class_name*/, QObject* object) {
  if (auto* label = dynamic_cast<Label*>(object)) return new LabelAccessible(label);
  if (auto* edit = dynamic_cast<Edit*>(object)) return new EditAccessible(edit);
  if (auto* form = dynamic_cast<Form*>(object)) return new FormAccessible(form);
  if (auto* spin = dynamic_cast<SpinButton*>(object)) return new SpinButtonAccessible(spin);
  if (auto* image = dynamic_cast<Image*>(object)) return new ImageAccessible(image);
  if (auto* radio = qobject_cast<QRadioButton*>(object)) return new RadioButtonAccessible(radio);
  // A panel only holds controls: a pane, not the "frame" of a plain QFrame,
  // which a screen reader would take for another window.
  if (auto* panel = dynamic_cast<Panel*>(object))
    return new QAccessibleWidget(panel, QAccessible::Pane);
  return nullptr;
}

}  // namespace

}  // namespace detail

void InstallAccessibleInterfaces() {
  static const bool installed = [] {
    QAccessible::installFactory(detail::Factory);
    return true;
  }();
  static_cast<void>(installed);
}

}  // namespace forms
