// A bare Qt window: the yardstick of the process start-up benchmark. It is
// shown the way the tools show theirs (a QApplication, one top-level window
// of a fixed client size with a caption, centred), with nothing in it; with
// the argument --text, with one label in the tools' font, so that the font
// set-up that any window with text pays is in its time too.

#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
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
  if (argc > 1 && QString::fromLocal8Bit(argv[1]) == QStringLiteral("--text")) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    window.setFont(font);
    auto* label = new QLabel(QStringLiteral("Werte"), &window);
    label->move(8, 8);
  }
  window.show();
  return QApplication::exec();
}
