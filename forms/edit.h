#pragma once

#include <functional>

#include <QLineEdit>
#include <QString>

namespace forms {

// A one-line edit field whose key-press hook sees each typed character
// before the field does and may replace it (set `key` to another character)
// or drop it (set it to 0). The characters are those of forms::TypedCharacter:
// Backspace is 8, Enter 13, Ctrl+C 3. What the user changes in the text
// arrives as QLineEdit::textEdited.
class Edit : public QLineEdit {
 public:
  using KeyPressHandler = std::function<void(char32_t& key)>;

  explicit Edit(QWidget* parent, const QString& text = QString());

  // Binds the hook, replacing any bound before.
  //   edit->OnKeyPress([this](char32_t& key) { FilterKey(key); });
  void OnKeyPress(KeyPressHandler handler) { key_press_ = std::move(handler); }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;

 private:
  // Runs the key-press handler on `key`; false when the key is to be dropped.
  bool FilterKey(char32_t& key);

  KeyPressHandler key_press_;
};

}  // namespace forms
