#pragma once

#include <string>
#include <vector>

#include <QWidget>

namespace testing_support {

// The names that two controls of `window` share, as "name: first and second"
// by object name: a screen reader user could not tell them apart. Captions
// (labels that name another control, read with it) and the parts of a
// control (a spin button's halves) do not count.
std::vector<std::string> SharedAccessibleNames(QWidget& window);

}  // namespace testing_support
