#pragma once

#include <functional>

#include <QClipboard>
#include <QLineEdit>
#include <QRect>
#include <QString>

namespace forms {

// A one-line edit field whose key-press hook sees each typed character
// before the field does and may replace it (set `key` to another character)
// or drop it (set it to 0). The characters are those of forms::TypedCharacter:
// Backspace is 8, Enter 13, Ctrl+B 2. The platform's editing commands type no
// character and never reach the hook: copy, cut, paste, select all, undo and
// redo, with the keys the platform binds to them (Ctrl+C, Ctrl+X, Ctrl+V,
// Ctrl+A, Ctrl+Z, Ctrl+Y or Ctrl+Shift+Z, Ctrl+Insert, Shift+Insert,
// Shift+Delete) and from the context menu.
//
// Text that arrives in one piece (Ctrl+V, Shift+Insert, the context menu's
// Paste, the middle mouse button's selection paste, a drop) goes through the
// paste hook first, when one is bound: the field inserts what the hook
// returns in place of the selection, as one undo step; a text that the hook
// empties changes nothing, as typing its characters would not. What the user
// changes in the text arrives as QLineEdit::textEdited, once per keystroke,
// paste or drop.
class Edit : public QLineEdit {
 public:
  using KeyPressHandler = std::function<void(char32_t& key)>;
  // The text to insert for a pasted or dropped `text`.
  using PasteFilter = std::function<QString(const QString& text)>;

  explicit Edit(QWidget* parent, const QString& text = QString());

  // Binds the hook, replacing any bound before.
  //   edit->OnKeyPress([this](char32_t& key) { FilterKey(key); });
  void OnKeyPress(KeyPressHandler handler) { key_press_ = std::move(handler); }

  // Binds the paste hook, replacing any bound before; an empty one inserts
  // pasted text as it is.
  //   edit->OnPaste([](const QString& text) { return text.toUpper(); });
  //   clipboard "4k7", Ctrl+V -> the field shows "4K7"
  void OnPaste(PasteFilter filter) { paste_ = std::move(filter); }

  // Replaces the characters [start, end) by `text` through the paste hook, as
  // one undo step, as a paste over that selection would (assistive
  // technology editing the field). Nothing happens in a read-only field.
  void ReplaceRange(int start, int end, const QString& text);

  // Where the character at `offset` is drawn, in the field's coordinates,
  // scrolled as the field shows it now.
  QRect CharacterRect(int offset) const;

  // Pastes the text of the clipboard `mode` at the cursor through the paste
  // hook, as Ctrl+V does (QClipboard::Selection: the middle mouse button).
  // Nothing happens in a read-only field.
  void PasteFrom(QClipboard::Mode mode);

  // Replaces the text with one the program wrote. A field the user is not in
  // (without the focus) shows it from its start, as a number is read: a long
  // one, such as 0,147058823529412, would otherwise show only its last
  // digits. In the focused field the cursor goes to the end, where typing
  // goes on.
  void SetProgramText(const QString& text);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // Runs the key-press handler on `key`; false when the key is to be dropped.
  bool FilterKey(char32_t& key);
  // Inserts `text` in place of the selection as an undo step of its own.
  void InsertAsOneStep(const QString& text);

  KeyPressHandler key_press_;
  PasteFilter paste_;
};

}  // namespace forms
