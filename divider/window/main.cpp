// doruvovovavorar: the voltage divider designer. One window; closing it ends
// the program. With options other than Qt's own it computes at the command
// line instead, without a window, a display or a platform plugin.

#include <string_view>
#include <vector>

#include <QApplication>
#include <QLocale>

#include "divider/command_line.h"
#include "divider/window/form_doruvovovavorar.h"
#include "formmodel/command_line.h"
#include "forms/application.h"

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments = formmodel::ArgumentsOf(argc, argv);
  if (!formmodel::OpensWindow(arguments)) {
    return divider::RunCommandLine(arguments, formmodel::StandardStreams(),
                                   forms::DecimalSeparatorOf(QLocale::system()));
  }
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
