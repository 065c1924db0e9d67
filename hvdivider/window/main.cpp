// The high-voltage divider tool: one window, the event loop, nothing saved.
// No application title is set, so error boxes carry the program file's name.

#include <QApplication>

#include "forms/application.h"
#include "hvdivider/window/form_veraridi.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  // The installed desktop entry's name: lets the desktop show the window
  // with that entry's name and icon.
  QApplication::setDesktopFileName(QStringLiteral("org.example.veraridi"));
  forms::InstallQtTranslations(QLocale::system());
  hvdivider::TFormVeRaridi window(forms::DecimalSeparatorOf(QLocale::system()));
  window.show();
  return QApplication::exec();
}
