#pragma once

// What assistive technology (a screen reader, through AT-SPI on Linux) learns
// about the forms controls. Qt asks a factory for the accessible interface of
// each widget; this unit's factory answers for the forms classes that Qt's own
// interfaces describe poorly, and Qt's own serve the rest (edits, lists,
// radio buttons, group boxes):
//
//   Form        a window (QAccessible::Window, AT-SPI "frame") named by its
//               caption. Its children are its controls, without the shapes:
//               they only draw.
//   Label       static text (AT-SPI "label") named by its accessible name, or
//               by its text when it has none; its spoken text (Label::SetText)
//               is its value and its text (QAccessibleTextInterface), so a
//               named result reads as "Strom" with the text "Strom
//               1,467645mA". Its description is the accessible description,
//               else its hint. A label with a buddy (QLabel::setBuddy) is the
//               label of that control, which Qt then reports as labelled by
//               it.
//   Edit        editable text (AT-SPI "text") with its text as value, the
//               text queries of forms/accessible_text.h (Qt 6.4's own line
//               edit interface hangs on some and cuts the last character off
//               the value a screen reader reads), and editing through the
//               field's paste filter.
//   SpinButton  a spin box (AT-SPI "spin button") named by its accessible
//               name, with the actions increase and decrease; its halves are
//               push buttons named "nächster Wert" and "vorheriger Wert".
//   Image       a graphic with its accessible name and description
//               (QAccessibleImageInterface).
//
// Change events: see Label::SetText; announcements: forms/announcer.h.
//
// The constructors of these classes install the factory before Qt can ask
// for one of their interfaces; nothing else has to.

#include <functional>

#include <QAccessibleEvent>

class QWidget;

namespace forms {

// Sees each accessibility event that the forms controls send themselves (a
// label's text and name changes), before Qt gets it. For tests: Qt passes
// events on only while assistive technology listens, which it never does on
// the offscreen platform. Returns the observer it replaces; an empty one
// observes nothing.
using AccessibleEventObserver = std::function<void(const QAccessibleEvent& event)>;
AccessibleEventObserver SetAccessibleEventObserver(AccessibleEventObserver observer);

namespace detail {

// Installs the factory, once per program; later calls do nothing.
void InstallAccessibleInterfaces();

// Whether an event would reach anyone: an observer, or assistive technology
// (QAccessible::isActive). Building an event and handing it to Qt costs more
// than the text change it reports, on every key of the calculator.
bool AccessibleEventsWanted();

// Hands `event` to the observer, if any, then to Qt
// (QAccessible::updateAccessibility).
void SendAccessibleEvent(QAccessibleEvent& event);

// Tells assistive technology that `widget` and the widgets inside it are now
// visible and showing, or neither, as they are. Qt 6.4 reports only
// "showing" when a widget is shown, and a screen reader that keeps the
// states it read before then takes a panel shown later for one never to be
// read (AT-SPI "visible" stays unset). The observer sees a
// QAccessibleStateChangeEvent with the state invisible for each.
void ReportVisibility(QWidget* widget);

}  // namespace detail

}  // namespace forms
