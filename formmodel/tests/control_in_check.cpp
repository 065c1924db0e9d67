// Compiled, not run, by the tests formmodel.ControlIn.*, formmodel.ResultIn.*
// and formmodel.TypedIds.*: as it stands it must compile; with one of the
// macros below defined it misuses an id, and must not
// (formmodel/tests/CMakeLists.txt):
//   MISSPELT       a control the table does not hold
//   UNNAMED        a result the command line prints without an accessible name
//   ANOTHER_KIND   an id declared of another kind than its control's
//   ANOTHER_TABLE  an id of one table on the model of another
//   CHANGE_ON_LABEL  a change handler bound to a label

#include "formmodel/command_line.h"
#include "formmodel/design.h"
#include "formmodel/form_model.h"

namespace {

using formmodel::ControlIn;

constexpr formmodel::ControlDesign kControls[] = {
    {.name = "Label1"},
    {.name = "Label10"},
    {.name = "EditU1", .kind = formmodel::Kind::kEdit},
    {.name = "LabelStrom", .accessible_name = "Strom"},
};
constexpr formmodel::ControlDesign kOtherControls[] = {
    {.name = "EditU1", .kind = formmodel::Kind::kEdit},
};

struct Table {
  static constexpr std::span<const formmodel::ControlDesign> kControls = ::kControls;
};
struct OtherTable {
  static constexpr std::span<const formmodel::ControlDesign> kControls = kOtherControls;
};

// A name is the whole name: no prefix, no longer name that begins with it.
static_assert(ControlIn(kControls, "Label1").index == 0);
static_assert(ControlIn(kControls, "Label10").index == 1);
static_assert(ControlIn(kControls, "EditU1").index == 2);

// Typed ids of each table, of the kinds their controls are.
constexpr formmodel::Edit<Table> kEditU1 = ControlIn(kControls, "EditU1");
constexpr formmodel::Label<Table> kLabelStrom = ControlIn(kControls, "LabelStrom");
constexpr formmodel::Edit<OtherTable> kOtherEditU1 = ControlIn(kOtherControls, "EditU1");
static_assert(kEditU1.Index() == 2 && kOtherEditU1.Index() == 0);

// A result carries its control and its accessible name.
constexpr formmodel::NamedResult<Table> kStrom = formmodel::ResultIn(kControls, "LabelStrom");
static_assert(kStrom.control.Index() == 3);
static_assert(kStrom.name == "Strom");

// The model of a table takes its ids, each where its kind belongs.
[[maybe_unused]] void Use(formmodel::FormModelOf<Table>& model) {
  model.OnChange(kEditU1, [] {});
  model.SetText(kLabelStrom, "I=1mA");
  model.SetText(kEditU1, model.Text(kLabelStrom));
}

#ifdef UNNAMED
// Label1 has no accessible name: the command line could not name it.
constexpr formmodel::NamedResult<Table> kUnnamed = formmodel::ResultIn(kControls, "Label1");
#endif

#ifdef MISSPELT
// A name one letter short of EditU1.
constexpr formmodel::Edit<Table> kMisspelt = ControlIn(kControls, "EditU");
#endif

#ifdef ANOTHER_KIND
// LabelStrom is a label, not an edit.
constexpr formmodel::Edit<Table> kNoEdit = ControlIn(kControls, "LabelStrom");
#endif

#ifdef ANOTHER_TABLE
// The edit of the other table on this table's model: its place would name
// LabelStrom's neighbour here.
[[maybe_unused]] void Foreign(formmodel::FormModelOf<Table>& model) {
  model.SetText(kOtherEditU1, "5");
}
#endif

#ifdef CHANGE_ON_LABEL
// A label raises no change: its handler would never run.
[[maybe_unused]] void ChangeOnLabel(formmodel::FormModelOf<Table>& model) {
  model.OnChange(kLabelStrom, [] {});
}
#endif

}  // namespace
