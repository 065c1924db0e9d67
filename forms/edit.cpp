#include "forms/edit.h"

#include <initializer_list>

#include <QAction>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QStringView>

#include "forms/keys.h"
#include "forms/text.h"

namespace forms {

namespace {

// The platform's editing commands that a key may stand for. They type no
// character, though their keys carry control characters (Ctrl+C is 3).
bool IsEditingCommand(const QKeyEvent& event) {
  for (const QKeySequence::StandardKey command :
       {QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste, QKeySequence::SelectAll,
        QKeySequence::Undo, QKeySequence::Redo}) {
    if (event.matches(command)) return true;
  }
  return false;
}

// The clipboard a paste key reads: on X11, Ctrl+Shift+Insert pastes the
// selection, as in every Qt field.
QClipboard::Mode PasteSource(const QKeyEvent& event) {
  const bool selection = QGuiApplication::platformName() == u"xcb" &&
                         event.modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
                         event.key() == Qt::Key_Insert;
  return selection ? QClipboard::Selection : QClipboard::Clipboard;
}

}  // namespace

Edit::Edit(QWidget* parent, const QString& text) : QLineEdit(text, parent) {}

void Edit::ReplaceRange(int start, int end, const QString& text) {
  if (isReadOnly()) return;
  const QString inserted = paste_ ? paste_(text) : text;
  if (start == end && inserted.isEmpty()) return;
  if (start == end) {
    deselect();
    setCursorPosition(start);
  } else {
    setSelection(start, end - start);
  }
  InsertAsOneStep(inserted);
}

QRect Edit::CharacterRect(int offset) const {
  const QString shown = text();
  const QFontMetrics metrics(font());
  // The caret's place is the one the field knows; the other characters lie
  // at their advances from it.
  const QRect caret = cursorRect();
  const int origin = caret.center().x() - metrics.horizontalAdvance(shown.left(cursorPosition()));
  const int left = origin + metrics.horizontalAdvance(shown.left(offset));
  return QRect(left, caret.top(), metrics.horizontalAdvance(shown.mid(offset, 1)), caret.height());
}

bool Edit::FilterKey(char32_t& key) {
  if (key_press_) key_press_(key);
  return key != 0;
}

void Edit::PasteFrom(QClipboard::Mode mode) {
  if (isReadOnly()) return;
  QString pasted = QGuiApplication::clipboard()->text(mode);
  if (paste_) pasted = paste_(pasted);
  if (!pasted.isEmpty()) InsertAsOneStep(pasted);
}

void Edit::SetProgramText(const QString& text) {
  setText(text);
  if (!hasFocus()) setCursorPosition(0);
}

void Edit::InsertAsOneStep(const QString& inserted) {
  // QLineEdit undoes a run of insertions in one step and starts a new step
  // where the cursor moved, as its own paste does. A move to a neighbouring
  // position and back marks that place without changing what the field shows.
  // With a selection there is nothing to mark: replacing it starts a step.
  const auto mark_step = [this] {
    if (hasSelectedText()) return;
    const int at = cursorPosition();
    const int neighbour = at > 0 ? at - 1 : at + 1;
    if (neighbour > text().size()) return;  // empty: no step to run into
    setCursorPosition(neighbour);
    setCursorPosition(at);
  };
  mark_step();
  insert(inserted);
  mark_step();
}

void Edit::keyPressEvent(QKeyEvent* event) {
  if (paste_ && event->matches(QKeySequence::Paste)) {
    PasteFrom(PasteSource(*event));
    event->accept();
    return;
  }
  const char32_t typed = IsEditingCommand(*event) ? 0 : TypedCharacter(*event);
  if (typed == 0 || !key_press_) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  char32_t key = typed;
  if (!FilterKey(key)) {
    event->accept();
    return;
  }
  if (key == typed) {
    QLineEdit::keyPressEvent(event);
  } else if (key == 8) {
    backspace();
  } else if (key >= 0x20 && key != 0x7F) {
    insert(ToQString(key));
  }
  // Another control character as a replacement has nothing to type.
  event->accept();
}

void Edit::inputMethodEvent(QInputMethodEvent* event) {
  // Composed characters (dead keys, input methods) arrive here, not as key
  // presses; they pass the same filter.
  const QString committed = event->commitString();
  if (!key_press_ || committed.isEmpty()) {
    QLineEdit::inputMethodEvent(event);
    return;
  }
  QString filtered;
  for (char32_t typed : QStringView(committed).toUcs4()) {
    char32_t key = typed;
    if (FilterKey(key) && key >= 0x20 && key != 0x7F) filtered += ToQString(key);
  }
  if (filtered == committed) {
    QLineEdit::inputMethodEvent(event);
    return;
  }
  QInputMethodEvent replaced(event->preeditString(), event->attributes());
  replaced.setCommitString(filtered, event->replacementStart(), event->replacementLength());
  QLineEdit::inputMethodEvent(&replaced);
}

void Edit::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  if (paste_) {
    // The menu's Paste is the action bound to QLineEdit::paste (by name in
    // Qt 6.4, by member in later versions).
    for (QAction* action : menu->actions()) {
      const bool by_name = disconnect(action, SIGNAL(triggered()), this, SLOT(paste()));
      const bool by_member = disconnect(action, &QAction::triggered, this, &QLineEdit::paste);
      if (by_name || by_member) {
        connect(action, &QAction::triggered, this, [this] { PasteFrom(QClipboard::Clipboard); });
      }
    }
  }
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
  event->accept();
}

void Edit::mouseReleaseEvent(QMouseEvent* event) {
  if (paste_ && event->button() == Qt::MiddleButton && !isReadOnly() &&
      QGuiApplication::clipboard()->supportsSelection()) {
    // The X11 selection paste; QLineEdit would insert it as it is.
    deselect();
    PasteFrom(QClipboard::Selection);
    event->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

void Edit::dropEvent(QDropEvent* event) {
  if (!paste_ || !event->mimeData()->hasText()) {
    QLineEdit::dropEvent(event);
    return;
  }
  const QString dropped = paste_(event->mimeData()->text());
  if (dropped.isEmpty()) {
    event->ignore();
    return;
  }
  // QLineEdit places the cursor, inserts and selects; it gets the text the
  // hook left.
  QMimeData filtered;
  filtered.setText(dropped);
  QDropEvent replaced(event->position(), event->possibleActions(), &filtered, event->buttons(),
                      event->modifiers(), event->type());
  replaced.setDropAction(event->dropAction());
  QLineEdit::dropEvent(&replaced);
  event->setDropAction(replaced.dropAction());
  event->setAccepted(replaced.isAccepted());
}

}  // namespace forms
