#pragma once

// Says a short text to the user's screen reader, whatever has the focus.
//
// Qt 6.4 has no announcement event, and the screen reader on these desktops
// (Orca) speaks neither name nor description changes that Qt sends (Qt's
// events carry no text), nor the shown or changed texts of labels. It does
// speak a text inserted into a child of the object that has the focus when
// the inserted text is that child's selection. So each announcement is a
// small object of its own, read only and never drawn: a child of the focused
// control whose whole text is the message and is selected, and which reports
// that text as inserted. The object before it is dropped then: the screen
// reader asks a new object for its parent and text afresh, so nothing it
// keeps of an older one can stand in.

#include <QString>

class QWidget;

namespace forms {

// Tells assistive technology `text` as coming from the focused control of
// `window` (the window itself when none of its controls has the focus).
// Nothing happens while no assistive technology listens (see
// SetAccessibleEventObserver for tests) or for an empty text.
//   Announce(window, "R1 22K, R2 22K, U2 erreicht 2,5V")
void Announce(QWidget* window, const QString& text);

}  // namespace forms
