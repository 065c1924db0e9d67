#include "calculator/window/form_rechner.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMetaObject>
#include <QMimeData>
#include <QScreen>
#include <QStringList>

#include "calculator/calculator_design.h"
#include "calculator/key_legend.h"
#include "calculator/window/help_legend.h"
#include "forms/application.h"
#include "forms/image.h"
#include "forms/text.h"

namespace calculator {

namespace {

QClipboard& SystemClipboard() {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (clipboard == nullptr) throw ClipboardError();
  return *clipboard;
}

}  // namespace

void SetUpApplication() { forms::SetApplicationTitle(forms::ToQString(kApplicationTitle)); }

TFormRechner::TFormRechner(notation::DecimalSeparator separator) : core_(separator, *this) {
  Build(core_.Model());
  RouteKeysFrom(Widget("ListBoxMemory"));
  auto* legend = WidgetAs<forms::Image>("ImageLegende");
  legend->OnPaint([](QPainter& painter) { PaintHelpLegend(painter); });
  // What the picture shows, for those who cannot see it.
  legend->setAccessibleDescription(forms::ToQString(KeyLegendDescription()));
  QStringList lines;
  for (const std::string& line : KeyLegendLines()) lines.append(forms::ToQString(line));
  legend->SetTextLines(lines);
  RunEvent([this] { core_.FormCreate(); });
}

bool TFormRechner::ClipboardHasText() {
  // An empty clipboard may come without any data at all.
  const QMimeData* content = SystemClipboard().mimeData();
  return content != nullptr && content->hasText();
}

std::string TFormRechner::ClipboardText() { return forms::ToUtf8(SystemClipboard().text()); }

void TFormRechner::SetClipboardText(std::string_view text) {
  SystemClipboard().setText(forms::ToQString(text));
}

void TFormRechner::RequestClose() { close(); }

ClientArea TFormRechner::AvailableClientArea() {
  const QScreen* shown_on = screen();
  if (shown_on == nullptr) return {};
  const QSize area = shown_on->availableGeometry().size();
  // The frame the window system drew, once there is one; before, that of the
  // classic design (its title bar is rather higher than most).
  QSize frame = frameGeometry().size() - size();
  if (frame.height() <= 0) frame = QSize(0, kFrameHeight);
  return {area.width() - frame.width(), area.height() - frame.height()};
}

void TFormRechner::moveEvent(QMoveEvent* event) {
  ModelForm::moveEvent(event);
  QScreen* now = screen();
  if (now == laid_out_on_) return;
  laid_out_on_ = now;
  // Not within the move: it may come from the window's own layout, while the
  // window is still taking the changes of the model.
  QMetaObject::invokeMethod(
      this, [this] { RunEvent([this] { core_.ArrangeHelp(); }); }, Qt::QueuedConnection);
}

}  // namespace calculator
