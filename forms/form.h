#pragma once

#include <functional>
#include <vector>

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

// A tool's main reaches the application's set-up through its window's header.
#include "forms/application.h"
#include "forms/keys.h"

namespace forms {

// The base of a tool's one window: a top-level widget whose children are
// placed in client coordinates (see ModelForm, which builds them). A screen
// reader meets a frame named by the caption (forms/accessible.h).
class Form : public QWidget {
 public:
  enum class Border {
    kSingle,    // fixed size: the user cannot resize it; no maximise button
    kSizeable,  // resizable, with minimise and maximise buttons
  };
  enum class Placement {
    kDefault,       // where the window system puts it, or SetPosition
    kScreenCenter,  // centred on its screen whenever it is shown
  };
  using KeyDownHandler = std::function<void(KeyDown& key)>;
  using KeyPressHandler = std::function<void(char32_t& key)>;

  explicit Form(QWidget* parent = nullptr);
  ~Form() override;

  // The title bar text, exactly as given.
  void SetCaption(const QString& caption) { setWindowTitle(caption); }

  // The size of the area inside the frame. A single border fixes it. A shown
  // window that grows past its screen's available area moves back into it
  // (as far as it fits), so that no part of it is out of reach.
  void SetClientSize(int width, int height);
  // Set it before the window is shown: changing it hides the window.
  void SetBorder(Border border);
  void SetPlacement(Placement placement) { placement_ = placement; }
  // The outer top left corner on the screen.
  void SetPosition(int left, int top) { move(left, top); }

  void SetBackgroundColor(const QColor& color);
  // The font of every control that sets none of its own.
  void SetDefaultFont(const QFont& font) { setFont(font); }

  // Key events of the window itself (not of its edits; see RouteKeysFrom).
  // For each key: first the key-down handler, then, if the key types a
  // character, the key-press handler.
  //   OnKeyDown([this](forms::KeyDown& key) { FormKeyDown(key); });
  void OnKeyDown(KeyDownHandler handler) { key_down_ = std::move(handler); }
  //   OnKeyPress([this](char32_t& key) { FormKeyPress(key); });
  void OnKeyPress(KeyPressHandler handler) { key_press_ = std::move(handler); }

  // Sends the key events of `control` to the window's handlers first; the
  // control handles a key itself only when the key-down handler did not
  // consume it and the key-press handler did not set the character to 0.
  void RouteKeysFrom(QWidget* control);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  // Tab and Shift+Tab from the only control that takes the focus give it to
  // the window itself (Qt would keep it there: the user could not leave).
  bool focusNextPrevChild(bool next) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Runs both key handlers; true when they took the key for themselves.
  bool DispatchKey(const QKeyEvent& event);
  // Moves a shown window whose frame reaches past its screen's available
  // area back into it; the top left corner stays inside.
  void KeepOnScreen();

  Border border_ = Border::kSizeable;
  Placement placement_ = Placement::kDefault;
  std::vector<QWidget*> routed_;
  KeyDownHandler key_down_;
  KeyPressHandler key_press_;
};

}  // namespace forms
