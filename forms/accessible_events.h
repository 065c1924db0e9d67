#pragma once

// The accessibility events the forms controls send themselves, beside what Qt
// sends for them: an announcement, the current line of a list that takes the
// focus, a shown or hidden panel. Only the controls and the window use it; it
// knows no control class, so the interfaces of forms/accessible.h can know
// every one.

#include <functional>

#include <QAccessibleEvent>

class QWidget;

namespace forms {

// Sees each accessibility event that the forms controls send themselves (an
// announcement, a list's focused line, the states of a shown panel), before
// Qt gets it; not those Qt sends for the widgets itself. For tests: Qt
// passes events on only while assistive technology listens, which it never
// does on the offscreen platform. Returns the observer it replaces; an empty
// one observes nothing.
using AccessibleEventObserver = std::function<void(const QAccessibleEvent& event)>;
AccessibleEventObserver SetAccessibleEventObserver(AccessibleEventObserver observer);

namespace detail {

// Whether an event would reach anyone: an observer, or assistive technology
// (QAccessible::isActive). Building an event and handing it to Qt costs more
// than the text change it reports, on every key of the calculator.
bool AccessibleEventsWanted();

// Hands `event` to the observer, if any, then to Qt
// (QAccessible::updateAccessibility).
void SendAccessibleEvent(QAccessibleEvent& event);

// Tells assistive technology that `widget` and the widgets inside it are now
// visible and showing, or neither, as their interfaces say (a shown caption
// read with what it names says neither). Qt 6.4 reports only
// "showing" when a widget is shown, and a screen reader that keeps the
// states it read before then takes a panel shown later for one never to be
// read (AT-SPI "visible" stays unset). The observer sees a
// QAccessibleStateChangeEvent with the state invisible for each.
void ReportVisibility(QWidget* widget);

}  // namespace detail

}  // namespace forms
