#pragma once

// Says a short text to the user's screen reader, whatever has the focus.
//
// Qt 6.4 has no announcement event, and the screen reader on these desktops
// (Orca) speaks neither name nor description changes that Qt sends (Qt's
// events carry no text), nor the shown or changed texts of labels. It does
// speak a text inserted into a child of the object that has its focus when
// the inserted text is that child's selection. So each announcement is a
// small object of its own, read only and never drawn: a child of what has the
// focus (the control, or the line of a list that has it) whose whole text is
// the message and is selected, and which reports that text as inserted. Each
// is a new object, so nothing the screen reader keeps of an older one can
// stand in; the last few stay alive, as a screen reader that is busy reads an
// event's object only when it comes to it.

#include <QString>

class QWidget;

namespace forms {

// Tells assistive technology `text` as coming from what has the focus in
// `window`: the focused control, the current line of a focused list, or the
// window itself when none of its controls has the focus.
// Nothing happens while no assistive technology listens (see
// SetAccessibleEventObserver for tests) or for an empty text.
//   Announce(window, "R1 22K, R2 22K, U2 erreicht 2,5V")
void Announce(QWidget* window, const QString& text);

}  // namespace forms
