#pragma once

#include <exception>
#include <functional>
#include <string_view>
#include <utility>

#include <QString>

namespace forms {

// Shows one error box: a modal box with the error icon and one OK button.
// `title` is the application title, `text` the message as the user reads it.
using ErrorBoxPresenter = std::function<void(const QString& title, const QString& text)>;

// Replaces what shows error boxes and returns the presenter it replaces; an
// empty presenter restores the real modal box. Tests put a recorder here so
// that no box ever blocks them. The real box shows a text of more than 161
// characters as its first 80, "…" and its last 80.
ErrorBoxPresenter SetErrorBoxPresenter(ErrorBoxPresenter presenter);

// Shows the error box for `message` (UTF-8, without a full stop): titled with
// ApplicationTitle(), the text with the full stop that notation::ErrorBoxText
// adds. Returns when the user has closed the box. Never throws.
//   ShowErrorBox("Integerüberlauf") shows "Integerüberlauf."
void ShowErrorBox(std::string_view message) noexcept;

namespace detail {
// The message shown for an exception that carries none of its own.
inline constexpr std::string_view kUnknownErrorMessage = "Unbekannter Fehler";

// Shows the box for the exception being handled.
void ShowErrorBoxForCurrentException() noexcept;

// A text that the program writes into a control raises that control's change
// handler right away, inside the write. The handler then behaves as if the
// writer had called it: its error travels back to the writer instead of
// showing a box of its own, so one failure gives one box, at the outermost
// event. Exceptions never cross Qt's own frames: the handler's guard parks the
// error and the write rethrows it once Qt has returned.
class ProgramWrite {
 public:
  ProgramWrite();
  ~ProgramWrite();
  ProgramWrite(const ProgramWrite&) = delete;
  ProgramWrite& operator=(const ProgramWrite&) = delete;

  // Rethrows the error a handler raised inside this write, if any.
  void RethrowHandlerError();

  // Whether a handler runs inside a program write, and parking its error.
  static bool Active();
  static void ParkCurrentException() noexcept;
};
}  // namespace detail

// Runs one event handler. An exception that leaves it ends only this event:
// the error box shows the exception's message, and the program goes on with
// the next event, its state as the handler left it. Returns whether the
// handler ran to its end. Every handler bound to a control of this library
// runs through it; a handler that the window calls itself (FormCreate) should
// be wrapped by the window. A handler raised by a text the program writes
// (Edit::SetText) hands its error back to the writer instead.
//   Guard([] { throw notation::OverflowError(); })  // box "Gleitkommaüberlauf."
template <typename Handler>
bool Guard(Handler&& handler) noexcept {
  try {
    std::forward<Handler>(handler)();
    return true;
  } catch (...) {
    if (detail::ProgramWrite::Active()) {
      detail::ProgramWrite::ParkCurrentException();
    } else {
      detail::ShowErrorBoxForCurrentException();
    }
  }
  return false;
}

}  // namespace forms
