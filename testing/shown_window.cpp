/*
 * Shows a window, asks to activate it and waits for Qt's confirmation.
 */
#include "testing/shown_window.h"

#include <QTest>

namespace testing_support {

bool ShowActive(QWidget& window) {
  window.show();
  window.activateWindow();
  return QTest::qWaitForWindowActive(&window);
}

}  // namespace testing_support
