#include "forms/error_box.h"

#include <string>

#include <QApplication>
#include <QMessageBox>

#include "forms/application.h"
#include "forms/text.h"
#include "notation/errors.h"

namespace forms {

namespace {

void ShowMessageBox(const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok,
                  QApplication::activeWindow());
  // Messages quote what the user typed, which may look like markup.
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

ErrorBoxPresenter& Presenter() {
  static ErrorBoxPresenter presenter = ShowMessageBox;
  return presenter;
}

}  // namespace

ErrorBoxPresenter SetErrorBoxPresenter(ErrorBoxPresenter presenter) {
  if (!presenter) presenter = ShowMessageBox;
  return std::exchange(Presenter(), std::move(presenter));
}

void ShowErrorBox(std::string_view message) noexcept {
  try {
    // A copy, so that a presenter may replace itself while it runs.
    const ErrorBoxPresenter presenter = Presenter();
    presenter(ApplicationTitle(), ToQString(notation::ErrorBoxText(message)));
  } catch (...) {
    // Nothing is left that could report a failing error box.
  }
}

}  // namespace forms
