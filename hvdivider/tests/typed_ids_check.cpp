// Compiled, not run, by the tests hvdivider.TypedIds.*: as it stands it must
// compile; with DIVIDER_ID defined it writes a result of doruvovovavorar's
// table into veraridi's model, and with CHANGE_ON_LABEL it binds a change
// handler to a label, and must not (hvdivider/tests/CMakeLists.txt).

#include "divider/divider_form_design.h"
#include "hvdivider/hv_divider_form.h"

namespace {

// Veraridi's ids on veraridi's model.
[[maybe_unused]] void Use(hvdivider::HvDividerModel& model) {
  model.SetText(hvdivider::controls::kLabelStrom, "I=1mA");
  model.OnChange(hvdivider::controls::kEditU1, [] {});
}

#ifdef DIVIDER_ID
// The divider's LabelStrom is another control of another table.
[[maybe_unused]] void Foreign(hvdivider::HvDividerModel& model) {
  model.SetText(divider::controls::kLabelStrom, "I=1mA");
}
#endif

#ifdef CHANGE_ON_LABEL
[[maybe_unused]] void ChangeOnLabel(hvdivider::HvDividerModel& model) {
  model.OnChange(hvdivider::controls::kLabelStrom, [] {});
}
#endif

}  // namespace
