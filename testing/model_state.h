#pragma once

#include <string>

#include "formmodel/form_model.h"

namespace testing_support {

// Everything a form model shows, control by control, as one text with a line
// per control (name, text, items, selected item, visible, enabled, checked,
// place, font colour) after a line for the form (client size, caption): two
// models whose texts are equal show the same. For the tests that compare a
// restored form with a freshly built one.
//   "form 471x73 Wemblor\nLabelInput '0' [] -1 visible enabled - 4,30 #ff000000\n..."
std::string DescribeModel(const formmodel::FormModel& model);

// The model's announcement, taken: "now: <text>" or "after a pause: <text>";
// "" when there is none.
//   "now: R1 18K2, Strom 111,3586µA, U2 erreicht 2,026726V"
std::string TakenAnnouncement(formmodel::FormModel& model);

}  // namespace testing_support
