// A bare Qt window: the yardstick of the process start-up benchmark. It is
// shown the way the tools show theirs (a QApplication, one top-level window
// of a fixed client size with a caption, centred), with nothing in it.

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Bare"));
  window.setFixedSize(795, 388);
  window.move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(),
                                  QGuiApplication::primaryScreen()->availableGeometry())
                  .topLeft());
  window.show();
  return QApplication::exec();
}
