#include "forms/error_box.h"

#include <string>

#include <QApplication>
#include <QMessageBox>

#include "forms/application.h"
#include "forms/text.h"

namespace forms {

namespace {

// Qt lays out the whole text of a box, which for a message quoting a pasted
// text of megabytes takes minutes. A longer text shows its start and its end
// (where the message says what is wrong), joined by an ellipsis.
constexpr qsizetype kShownEndCharacters = 80;

QString Shortened(const QString& text) {
  if (text.size() <= 2 * kShownEndCharacters + 1) return text;
  qsizetype head = kShownEndCharacters;
  if (text[head - 1].isHighSurrogate()) --head;
  qsizetype tail = text.size() - kShownEndCharacters;
  if (text[tail].isLowSurrogate()) ++tail;
  return text.left(head) + QChar(0x2026) + text.mid(tail);
}

void ShowMessageBox(const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::Critical, title, Shortened(text), QMessageBox::Ok,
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

void ShowErrorBoxText(std::string_view text) noexcept {
  try {
    // A copy, so that a presenter may replace itself while it runs.
    const ErrorBoxPresenter presenter = Presenter();
    presenter(ApplicationTitle(), ToQString(text));
  } catch (...) {
    // Nothing is left that could report a failing error box.
  }
}

}  // namespace forms
