// The main of every window test: GoogleTest inside a QApplication. Without a
// display the tests run on the offscreen platform; an error box that a test
// did not expect fails it instead of blocking it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QString>

#include "forms/error_box.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
  }
  testing::InitGoogleTest(&argc, argv);
  QApplication application(argc, argv);
  forms::SetErrorBoxPresenter([](const QString& title, const QString& text) {
    ADD_FAILURE() << "unexpected error box \"" << title.toStdString()
                  << "\": " << text.toStdString();
  });
  return RUN_ALL_TESTS();
}
