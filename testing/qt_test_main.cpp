// The main of every window test: GoogleTest inside a QApplication. Without a
// display the tests run on the offscreen platform with two screens
// (testing/offscreen_screens.json): "Desktop", 1920 x 1200, where every window
// fits as designed, and "Laptop" to its right, 1280 x 720, the room of a
// 1920 x 1080 screen at 1.5 times or a 2560 x 1440 one at 2 times. An error
// box that a test did not expect fails it instead of blocking it. Every
// control has the accessible interface it has in a window.

#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QString>

#include "forms/accessible.h"
#include "forms/error_box.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=" OFFSCREEN_SCREENS));
  }
  testing::InitGoogleTest(&argc, argv);
  QApplication application(argc, argv);
  // As in the programs, where the window installs them first: a control
  // tested alone reads as it does in a window.
  forms::InstallAccessibleInterfaces();
  forms::SetErrorBoxPresenter([](const QString& title, const QString& text) {
    ADD_FAILURE() << "unexpected error box \"" << title.toStdString()
                  << "\": " << text.toStdString();
  });
  return RUN_ALL_TESTS();
}
