#include "forms/error_box.h"

#include <string>

#include <QApplication>
#include <QMessageBox>

#include "forms/application.h"
#include "forms/text.h"
#include "notation/errors.h"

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

int g_program_writes = 0;
std::exception_ptr g_parked_error;

}  // namespace

namespace detail {

void ShowErrorBoxForCurrentException() noexcept {
  try {
    throw;
  } catch (const std::exception& error) {
    ShowErrorBox(error.what());
  } catch (...) {
    ShowErrorBox(kUnknownErrorMessage);
  }
}

ProgramWrite::ProgramWrite() { ++g_program_writes; }

ProgramWrite::~ProgramWrite() { --g_program_writes; }

void ProgramWrite::RethrowHandlerError() {
  if (std::exception_ptr error = std::exchange(g_parked_error, nullptr)) {
    std::rethrow_exception(error);
  }
}

bool ProgramWrite::Active() { return g_program_writes > 0; }

void ProgramWrite::ParkCurrentException() noexcept {
  // The first error ends the chain of handlers; it is the one to report.
  if (!g_parked_error) g_parked_error = std::current_exception();
}

}  // namespace detail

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
