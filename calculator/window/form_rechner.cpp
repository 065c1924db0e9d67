#include "calculator/window/form_rechner.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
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

}  // namespace calculator
