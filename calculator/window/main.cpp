// wemblor: the keyboard calculator. One window; closing it ends the program.

#include <QApplication>

#include "calculator/window/form_rechner.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  calculator::SetUpApplication();
  calculator::TFormRechner FormRechner;
  FormRechner.show();
  return QApplication::exec();
}
