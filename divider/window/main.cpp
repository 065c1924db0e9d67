// doruvovovavorar: the voltage divider designer. One window; closing it ends
// the program.

#include <QApplication>
#include <QLocale>

#include "divider/window/form_doruvovovavorar.h"
#include "forms/application.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  // The installed desktop entry's name: lets the desktop show the window
  // with that entry's name and icon.
  QApplication::setDesktopFileName(QStringLiteral("org.example.doruvovovavorar"));
  forms::InstallQtTranslations(QLocale::system());
  divider::SetUpApplication();
  divider::TFormDoruvovovavorar FormDoruvovovavorar(forms::DecimalSeparatorOf(QLocale::system()));
  FormDoruvovovavorar.show();
  return QApplication::exec();
}
