#include "forms/announcer.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QWidget>

#include "forms/accessible.h"
#include "forms/accessible_events.h"
#include "forms/accessible_text.h"

namespace forms {

namespace {

// One announcement: the message as the selected text of an object without a
// widget, whose parent is the control that had the focus when it was made.
class Announcement : public QAccessibleInterface, public PlainTextInterface {
 public:
  Announcement(QWidget* parent, QString text) : parent_(parent), text_(std::move(text)) {}

  bool isValid() const override { return !parent_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override {
    QAccessibleInterface* parent = this->parent();
    return parent != nullptr ? parent->window() : nullptr;
  }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(parent_.data());
  }
  QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
  QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
  QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Value ? text_ : QString();
  }
  void setText(QAccessible::Text /*kind*/, const QString& /*text*/) override {}
  QRect rect() const override { return QRect(); }
  // Not a label: a screen reader passes over what labels insert.
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.readOnly = true;
    state.selectableText = true;
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return nullptr;
  }

  // The whole text is the one selection, the cursor at its end.
  void selection(int index, int* start, int* end) const override {
    *start = index == 0 ? 0 : -1;
    *end = index == 0 ? characterCount() : -1;
  }
  int selectionCount() const override { return 1; }
  void addSelection(int /*start*/, int /*end*/) override {}
  void removeSelection(int /*index*/) override {}
  void setSelection(int /*index*/, int /*start*/, int /*end*/) override {}
  int cursorPosition() const override { return characterCount(); }
  void setCursorPosition(int /*position*/) override {}
  QString text(int start, int end) const override { return text_.mid(start, end - start); }
  int characterCount() const override { return static_cast<int>(text_.size()); }
  QRect characterRect(int /*offset*/) const override { return QRect(); }
  int offsetAtPoint(const QPoint& /*point*/) const override { return -1; }
  void scrollToSubstring(int /*start*/, int /*end*/) override {}

 private:
  QPointer<QWidget> parent_;
  QString text_;
};

// The announcement last made, kept until the next so that the screen reader
// can still ask it for its text.
QAccessible::Id& LastAnnouncement() {
  static QAccessible::Id id = 0;
  return id;
}

}  // namespace

void Announce(QWidget* window, const QString& text) {
  if (window == nullptr || text.isEmpty() || !detail::AccessibleEventsWanted()) return;
  InstallAccessibleInterfaces();
  QWidget* focused = QApplication::focusWidget();
  QWidget* parent = focused != nullptr && window->isAncestorOf(focused) ? focused : window;
  auto* announcement = new Announcement(parent, text);
  // Qt owns it from here and deletes it with deleteAccessibleInterface.
  const QAccessible::Id id = QAccessible::registerAccessibleInterface(announcement);
  QAccessibleTextInsertEvent inserted(announcement, 0, text);
  detail::SendAccessibleEvent(inserted);
  if (const QAccessible::Id before = std::exchange(LastAnnouncement(), id); before != 0) {
    QAccessible::deleteAccessibleInterface(before);
  }
}

}  // namespace forms
