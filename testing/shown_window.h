#pragma once

#include <QWidget>

namespace testing_support {

// Shows `window` and waits until it is the active window, so that keys and
// the focus reach its controls as they reach a user's; false when it never
// became active.
//   ASSERT_TRUE(ShowActive(window));
[[nodiscard]] bool ShowActive(QWidget& window);

}  // namespace testing_support
