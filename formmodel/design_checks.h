#pragma once

#include <string>
#include <vector>

#include "formmodel/design.h"

namespace formmodel {

// What is wrong with a design table, one line per problem; empty when sound:
// - every control has a name of its own, and a parent (a group box or panel)
//   that comes before it in the table;
// - the Tab places are 1, 2, 3, ... without gaps or doubles;
// - every control with a size of its own lies inside its parent (the form's
//   client area for the top level), an auto-size label at least starts there;
// - a radio group's selected item exists; the focused control exists;
// - a control that labels another (label_for) is a label, and the other exists.
//   A label at 100, 395 on a form 549 x 390 -> {"Label2 lies outside Form"}
std::vector<std::string> DesignProblems(const FormDesign& design);

}  // namespace formmodel
