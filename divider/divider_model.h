#pragma once

#include "divider/divider_form_design.h"
#include "formmodel/form_model.h"

namespace divider {

// The model of the divider's window: the controls of its design table, which
// the cores name by divider::controls.
using DividerModel = formmodel::FormModelOf<DoruvovovavorarTable>;

}  // namespace divider
