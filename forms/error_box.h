#pragma once

#include <functional>
#include <string_view>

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

// Shows the error box with `text` (UTF-8) as it stands, titled with
// ApplicationTitle(). Returns when the user has closed the box. Never throws.
// The texts come from formmodel::FormModel::ErrorBoxTexts.
//   ShowErrorBoxText("Integerüberlauf.")
void ShowErrorBoxText(std::string_view text) noexcept;

}  // namespace forms
