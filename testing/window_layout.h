#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include <QWidget>

#include "formmodel/design.h"

namespace testing_support {

// Properties of a built window that its layout tests check, instead of
// restating the design's coordinates.

// The shown controls of `window` (at any depth) whose bounds leave their
// parent's client area, by object name.
std::vector<std::string> ControlsOutsideTheirParent(const QWidget& window);

// The pairs of shown sibling controls whose bounds intersect, by object name
// (first, second in stacking order), except the pairs in `intended` and
// pairs of shapes, of which drawings are made.
std::vector<std::pair<std::string, std::string>> OverlappingControls(
    const QWidget& window, const std::set<std::pair<std::string, std::string>>& intended);

// The Tab chain from the window's first focusable control, one name per stop
// the user can reach; a set of radio buttons (a radio group's items too) is
// one stop at its checked button, named by the control that holds the set.
std::vector<std::string> TabChain(const QWidget& window);

// The Tab chain the design lists: the names with a Tab place, in its order,
// radio buttons of one set once, by their parent's name.
std::vector<std::string> DesignTabChain(const formmodel::FormDesign& design);

}  // namespace testing_support
