#include "forms/edit.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QStringView>

#include "forms/keys.h"
#include "forms/text.h"

namespace forms {

Edit::Edit(QWidget* parent, const QString& text) : QLineEdit(text, parent) {}

bool Edit::FilterKey(char32_t& key) {
  if (key_press_) key_press_(key);
  return key != 0;
}

void Edit::keyPressEvent(QKeyEvent* event) {
  const char32_t typed = TypedCharacter(*event);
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

}  // namespace forms
