// Compiled, not run, by the tests formmodel.ControlIn.*: as it stands it must
// compile; with MISSPELT defined it names a control the table does not hold
// and must not (formmodel/tests/CMakeLists.txt).

#include "formmodel/design.h"

namespace {

using formmodel::ControlIn;

constexpr formmodel::ControlDesign kControls[] = {
    {.name = "Label1"},
    {.name = "Label10"},
    {.name = "EditU1"},
};

// A name is the whole name: no prefix, no longer name that begins with it.
static_assert(ControlIn(kControls, "Label1") == 0);
static_assert(ControlIn(kControls, "Label10") == 1);
static_assert(ControlIn(kControls, "EditU1") == 2);

#ifdef MISSPELT
// A name one letter short of EditU1.
constexpr formmodel::ControlId kMisspelt = ControlIn(kControls, "EditU");
#endif

}  // namespace
