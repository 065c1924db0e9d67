#include "forms/accessible.h"

#include <utility>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFocusFrame>
#include <QFontMetrics>
#include <QList>
#include <QMenu>
#include <QPair>
#include <QStringList>

#include "forms/containers.h"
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

// A label: static text whose value and text are what it shows, whatever it
// is named.
class LabelAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit LabelAccessible(Label* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

  QString text(QAccessible::Text kind) const override {
    switch (kind) {
      case QAccessible::Name:
        return widget()->accessibleName().isEmpty() ? Shown() : widget()->accessibleName();
      case QAccessible::Value:
        return Shown();
      default:
        // The description: the accessible one, else the hint.
        return QAccessibleWidget::text(kind);
    }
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

  // QAccessibleTextInterface: one line of plain text, read only, no caret.
  void selection(int /*index*/, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int /*start*/, int /*end*/) override {}
  void removeSelection(int /*index*/) override {}
  void setSelection(int /*index*/, int /*start*/, int /*end*/) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int /*position*/) override {}
  QString text(int start, int end) const override { return Shown().mid(start, end - start); }
  int characterCount() const override { return static_cast<int>(Shown().size()); }
  void scrollToSubstring(int /*start*/, int /*end*/) override {}

  QString attributes(int /*offset*/, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return QString();
  }

  QRect characterRect(int offset) const override {
    const QString shown = Shown();
    if (offset < 0 || offset >= shown.size()) return QRect();
    const QFontMetrics metrics(widget()->font());
    const QRect area = Self()->contentsRect();
    int left = area.left();
    if (Self()->alignment() & Qt::AlignRight) {
      left = area.left() + area.width() - metrics.horizontalAdvance(shown);
    }
    left += metrics.horizontalAdvance(shown.left(offset));
    // A font taller than the label is cut off at its edge.
    const QRect in_label =
        QRect(left, area.top(), metrics.horizontalAdvance(shown.at(offset)), metrics.height())
            .intersected(area);
    return QRect(widget()->mapToGlobal(in_label.topLeft()), in_label.size());
  }

  int offsetAtPoint(const QPoint& point) const override {
    for (int offset = 0; offset < characterCount(); ++offset) {
      if (characterRect(offset).contains(point)) return offset;
    }
    return -1;
  }

 private:
  const Label* Self() const { return static_cast<const Label*>(widget()); }
  QString Shown() const { return Self()->text(); }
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

// A picture: a graphic described by its accessible name and description.
class ImageAccessible : public QAccessibleWidget, public QAccessibleImageInterface {
 public:
  explicit ImageAccessible(Image* image) : QAccessibleWidget(image, QAccessible::Graphic) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ImageInterface) return static_cast<QAccessibleImageInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString imageDescription() const override { return widget()->accessibleDescription(); }
  QSize imageSize() const override { return widget()->size(); }
  QPoint imagePosition() const override { return widget()->mapToGlobal(QPoint(0, 0)); }
};

// Qt asks for each class of the object's hierarchy, most derived first; the
// forms classes have no meta-object of their own, so the object tells.
QAccessibleInterface* Factory(const QString& /*class_name*/, QObject* object) {
  if (auto* label = dynamic_cast<Label*>(object)) return new LabelAccessible(label);
  if (auto* form = dynamic_cast<Form*>(object)) return new FormAccessible(form);
  if (auto* spin = dynamic_cast<SpinButton*>(object)) return new SpinButtonAccessible(spin);
  if (auto* image = dynamic_cast<Image*>(object)) return new ImageAccessible(image);
  // A panel only holds controls: a pane, not the "frame" of a plain QFrame,
  // which a screen reader would take for another window.
  if (auto* panel = dynamic_cast<Panel*>(object))
    return new QAccessibleWidget(panel, QAccessible::Pane);
  return nullptr;
}

AccessibleEventObserver& Observer() {
  static AccessibleEventObserver observer;
  return observer;
}

}  // namespace

void InstallAccessibleInterfaces() {
  static const bool installed = [] {
    QAccessible::installFactory(Factory);
    return true;
  }();
  static_cast<void>(installed);
}

bool AccessibleEventsWanted() { return Observer() || QAccessible::isActive(); }

void SendAccessibleEvent(QAccessibleEvent& event) {
  if (Observer()) Observer()(event);
  QAccessible::updateAccessibility(&event);
}

}  // namespace detail

AccessibleEventObserver SetAccessibleEventObserver(AccessibleEventObserver observer) {
  return std::exchange(detail::Observer(), std::move(observer));
}

}  // namespace forms
