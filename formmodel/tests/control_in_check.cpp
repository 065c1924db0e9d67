// Compiled, not run, by the tests formmodel.ControlIn.* and
// formmodel.ResultIn.*: as it stands it must compile; with MISSPELT defined
// it names a control the table does not hold, with UNNAMED a result without
// an accessible name, and must not (formmodel/tests/CMakeLists.txt).

#include "formmodel/command_line.h"
#include "formmodel/design.h"

namespace {

using formmodel::ControlIn;

constexpr formmodel::ControlDesign kControls[] = {
    {.name = "Label1"},
    {.name = "Label10"},
    {.name = "EditU1"},
    {.name = "LabelStrom", .accessible_name = "Strom"},
};

// A name is the whole name: no prefix, no longer name that begins with it.
static_assert(ControlIn(kControls, "Label1") == 0);
static_assert(ControlIn(kControls, "Label10") == 1);
static_assert(ControlIn(kControls, "EditU1") == 2);

// A result carries its control and its accessible name.
static_assert(formmodel::ResultIn(kControls, "LabelStrom").control == 3);
static_assert(formmodel::ResultIn(kControls, "LabelStrom").name == "Strom");

#ifdef UNNAMED
// Label1 has no accessible name: the command line could not name it.
constexpr formmodel::NamedResult kUnnamed = formmodel::ResultIn(kControls, "Label1");
#endif

#ifdef MISSPELT
// A name one letter short of EditU1.
constexpr formmodel::ControlId kMisspelt = ControlIn(kControls, "EditU");
#endif

}  // namespace
