// wemblor: the keyboard calculator. One window; closing it ends the program.

#include <QApplication>
#include <QLocale>

#include "calculator/window/form_rechner.h"
#include "forms/application.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  // The installed desktop entry's name: lets the desktop show the window
  // with that entry's name and icon.
  QApplication::setDesktopFileName(QStringLiteral("org.example.wemblor"));
  forms::InstallQtTranslations(QLocale::system());
  calculator::SetUpApplication();
  calculator::TFormRechner FormRechner(forms::DecimalSeparatorOf(QLocale::system()));
  FormRechner.show();
  return QApplication::exec();
}
