#pragma once

#include <functional>

#include <QLineEdit>
#include <QString>

namespace forms {

// A one-line edit field with the two events the windows bind:
// - key press: sees each typed character before the field does and may
//   replace it (set `key` to another character) or drop it (set it to 0).
//   The characters are those of forms::TypedCharacter: Backspace is 8, Enter
//   13, Ctrl+C 3. Pasted text does not pass through it.
// - change: the text changed, by typing or by SetText; not when SetText
//   writes the text the field already holds, and never for the initial text
//   given to the constructor. It runs synchronously inside SetText, so a
//   handler that writes another edit runs that edit's handler nested.
// Both handlers run through forms::Guard: an exception ends in the error box
// for that event only. A change raised by SetText is part of the writer's
// work: its handler's error is rethrown by SetText, as if the writer had
// called the handler itself.
class Edit : public QLineEdit {
 public:
  using KeyPressHandler = std::function<void(char32_t& key)>;
  using ChangeHandler = std::function<void()>;

  // `text` is the initial text; it raises no change event.
  explicit Edit(QWidget* parent, const QString& text = QString());

  // Binds the handler, replacing any bound before.
  //   edit->OnKeyPress([this](char32_t& key) { EditU1KeyPress(key); });
  void OnKeyPress(KeyPressHandler handler) { key_press_ = std::move(handler); }
  //   edit->OnChange([this] { EditU1Change(); });
  void OnChange(ChangeHandler handler) { change_ = std::move(handler); }

  // Writes the text; raises the change event when it differs from the old.
  // Throws what the change handler threw.
  void SetText(const QString& text);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;

 private:
  // Runs the key-press handler on `key`; false when the key is to be dropped.
  bool FilterKey(char32_t& key);

  KeyPressHandler key_press_;
  ChangeHandler change_;
};

}  // namespace forms
