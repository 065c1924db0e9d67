// The high-voltage divider tool: one window, the event loop, nothing saved.
// No application title is set, so error boxes carry the program file's name.
// With options other than Qt's own it computes at the command line instead,
// without a window, a display or a platform plugin.

#include <string_view>
#include <vector>

#include <QApplication>
#include <QLocale>

#include "formmodel/command_line.h"
#include "forms/application.h"
#include "hvdivider/command_line.h"
#include "hvdivider/window/form_veraridi.h"

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments = formmodel::ArgumentsOf(argc, argv);
  if (!formmodel::OpensWindow(arguments)) {
    return hvdivider::RunCommandLine(arguments, formmodel::StandardStreams(),
                                     forms::DecimalSeparatorOf(QLocale::system()));
  }
  QApplication application(argc, argv);
  // The installed desktop entry's name: lets the desktop show the window
  // with that entry's name and icon.
  QApplication::setDesktopFileName(QStringLiteral("org.example.veraridi"));
  forms::InstallQtTranslations(QLocale::system());
  hvdivider::TFormVeRaridi window(forms::DecimalSeparatorOf(QLocale::system()));
  window.show();
  return QApplication::exec();
}
