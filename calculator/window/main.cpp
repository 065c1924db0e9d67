// wemblor: the keyboard calculator. One window; closing it ends the program.
// With options other than Qt's own it computes at the command line instead,
// without a window, a display or a platform plugin.

#include <string_view>
#include <vector>

#include <QApplication>
#include <QLocale>

#include "calculator/command_line.h"
#include "calculator/window/form_rechner.h"
#include "formmodel/command_line.h"
#include "forms/application.h"

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments = formmodel::ArgumentsOf(argc, argv);
  if (!formmodel::OpensWindow(arguments)) {
    return calculator::RunCommandLine(arguments, formmodel::StandardStreams(),
                                      forms::DecimalSeparatorOf(QLocale::system()));
  }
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
