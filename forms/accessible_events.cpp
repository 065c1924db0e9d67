#include "forms/accessible_events.h"

#include <utility>

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QWidget>

namespace forms {

namespace detail {

namespace {

AccessibleEventObserver& Observer() {
  static AccessibleEventObserver observer;
  return observer;
}

}  // namespace

bool AccessibleEventsWanted() { return Observer() || QAccessible::isActive(); }

void SendAccessibleEvent(QAccessibleEvent& event) {
  if (Observer()) Observer()(event);
  QAccessible::updateAccessibility(&event);
}

void ReportVisibility(QWidget* widget) {
  if (!AccessibleEventsWanted()) return;
  // Qt's own connection to the accessibility bus, by the name Qt gives it:
  // a signal from another connection would come from another application.
  const QDBusConnection bus(QStringLiteral("a11y"));
  const auto report = [&bus](QWidget* shown) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(shown);
    if (accessible == nullptr) return;
    QAccessible::State changed;
    changed.invisible = true;
    QAccessibleStateChangeEvent event(accessible, changed);
    if (Observer()) Observer()(event);
    if (!QAccessible::isActive() || !bus.isConnected()) return;
    const QString path =
        QStringLiteral("/org/a11y/atspi/accessible/%1").arg(QAccessible::uniqueId(accessible));
    // As the interface tells it: a shown caption whose words another
    // control's name says stays hidden from the screen reader.
    const int value = accessible->state().invisible ? 0 : 1;
    for (const char* state : {"visible", "showing"}) {
      QDBusMessage signal = QDBusMessage::createSignal(
          path, QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("StateChanged"));
      signal << QString::fromLatin1(state) << value << 0
             << QVariant::fromValue(QDBusVariant(QVariant(0))) << QVariantMap();
      bus.send(signal);
    }
  };
  report(widget);
  for (QWidget* inside : widget->findChildren<QWidget*>()) {
    if (!inside->isWindow()) report(inside);
  }
}

}  // namespace detail

AccessibleEventObserver SetAccessibleEventObserver(AccessibleEventObserver observer) {
  return std::exchange(detail::Observer(), std::move(observer));
}

}  // namespace forms
