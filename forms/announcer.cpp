#include "forms/announcer.h"

#include <deque>

#include <QAccessible>
#include <QApplication>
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
  Announcement(QAccessible::Id parent, QString text) : parent_(parent), text_(std::move(text)) {}

  bool isValid() const override { return parent() != nullptr; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override {
    QAccessibleInterface* parent = this->parent();
    return parent != nullptr ? parent->window() : nullptr;
  }
  // Looked up each time: a list's line may be gone with its list's lines.
  QAccessibleInterface* parent() const override {
    return QAccessible::accessibleInterface(parent_);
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
  QAccessible::Id parent_;
  QString text_;
};

// How many announcements stay alive: a screen reader that lags seconds
// behind a fast typist still finds the object of each event it reads.
constexpr std::size_t kKeptAnnouncements = 16;

// The announcements made, the oldest first.
std::deque<QAccessible::Id>& KeptAnnouncements() {
  static std::deque<QAccessible::Id> kept;
  return kept;
}

// What has a screen reader's focus in `window`: the focused control, or the
// item inside it that has the focus (the current line of a list), or the
// window itself.
QAccessibleInterface* FocusedObject(QWidget* window) {
  QWidget* focused = QApplication::focusWidget();
  if (focused == nullptr || (focused != window && !window->isAncestorOf(focused))) {
    focused = window;
  }
  QAccessibleInterface* object = QAccessible::queryAccessibleInterface(focused);
  // A control answers itself; a list answers its current line. Bounded: a
  // chain of objects that keep naming others is no focus.
  for (int depth = 0; object != nullptr && depth < 4; ++depth) {
    QAccessibleInterface* inside = object->focusChild();
    if (inside == nullptr || inside == object) break;
    object = inside;
  }
  return object;
}

}  // namespace

void Announce(QWidget* window, const QString& text) {
  if (window == nullptr || text.isEmpty() || !detail::AccessibleEventsWanted()) return;
  InstallAccessibleInterfaces();
  QAccessibleInterface* focused = FocusedObject(window);
  if (focused == nullptr) return;
  auto* announcement = new Announcement(QAccessible::uniqueId(focused), text);
  // Qt owns it from here and deletes it with deleteAccessibleInterface.
  std::deque<QAccessible::Id>& kept = KeptAnnouncements();
  kept.push_back(QAccessible::registerAccessibleInterface(announcement));
  QAccessibleTextInsertEvent inserted(announcement, 0, text);
  detail::SendAccessibleEvent(inserted);
  if (kept.size() > kKeptAnnouncements) {
    QAccessible::deleteAccessibleInterface(kept.front());
    kept.pop_front();
  }
}

}  // namespace forms
