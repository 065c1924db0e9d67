#pragma once

// What assistive technology (a screen reader, through AT-SPI on Linux) learns
// about the forms controls. Qt asks a factory for the accessible interface of
// each widget; this unit's factory answers for the forms classes that Qt's own
// interfaces describe poorly, and Qt's own serve the rest (lists, group
// boxes):
//
//   Form        a window (QAccessible::Window, AT-SPI "frame") named by its
//               accessible name, else its caption. Its children are its
//               controls, without the shapes: they only draw.
//   Label       static text (AT-SPI "label") named by its accessible name, or
//               by its text when it has none; its spoken text (Label::SetText)
//               is its value and its text (QAccessibleTextInterface), so a
//               named result reads as "Strom" with the text "Strom
//               1,467645mA". Its description is the accessible description,
//               else its hint. A label with a buddy (QLabel::setBuddy) is the
//               label of that control, which Qt then reports as labelled by
//               it; a caption of a named label, and a label read at the end
//               of another (Label::SetReadElsewhere), are not read on their
//               own (state invisible): their words are in the other's reading.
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
//   radio       a radio button (QRadioButton, the radio groups' items too)
//   buttons     named by its accessible name or its text, checkable, and not
//               labelled by the group box it lies in (only the group's
//               child): a screen reader would say the group's name twice.
//
// The events the controls send themselves: forms/accessible_events.h;
// announcements: forms/announcer.h.

namespace forms {

// Installs the factory, once per program; later calls do nothing. Qt keeps
// the interface it made for an object, so this comes before Qt can ask for
// one: the window (ModelForm) calls it before it builds its controls, and so
// does each test program. A control built without it gets Qt's own interface.
void InstallAccessibleInterfaces();

}  // namespace forms
