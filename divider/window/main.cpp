// doruvovovavorar: the voltage divider designer. One window; closing it ends
// the program.

#include <QApplication>

#include "divider/window/form_doruvovovavorar.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  divider::SetUpApplication();
  divider::TFormDoruvovovavorar FormDoruvovovavorar;
  FormDoruvovovavorar.show();
  return QApplication::exec();
}
