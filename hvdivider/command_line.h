#pragma once

// veraridi at the command line: the window's inputs as options, typed into
// the same core form (HvDividerForm) that the window runs, and its results
// printed as the window shows them.

#include <span>
#include <string_view>

#include "formmodel/command_line.h"
#include "hvdivider/hv_form_design.h"
#include "notation/number_text.h"

namespace hvdivider {

// The results the command line prints, in this order, named as a screen
// reader names them.
inline constexpr formmodel::NamedResult<VeraridiTable> kCommandLineResults[] = {
    formmodel::ResultIn(kVeraridiControls, "LabelR1"),
    formmodel::ResultIn(kVeraridiControls, "LabelR2"),
    formmodel::ResultIn(kVeraridiControls, "LabelStrom"),
    formmodel::ResultIn(kVeraridiControls, "LabelU2ist"),
    formmodel::ResultIn(kVeraridiControls, "LabelAbweichung"),
    formmodel::ResultIn(kVeraridiControls, "LabelR2V"),
    formmodel::ResultIn(kVeraridiControls, "LabelR1Watt"),
    formmodel::ResultIn(kVeraridiControls, "LabelR2Watt"),
};

// Runs veraridi's command line (`arguments` without the program's name) on an
// HvDividerForm as the window runs it: FormCreate; the series (--reihe) or
// the user's own values (--werte, notation::ReadPartsList); then the texts of
// --u1, --u2, --umax, --pmax and --rl, each into its field as if typed;
// fields not given keep the window's texts. Prints the results the window
// then shows (--json: as one object) and returns the exit status: 1 when no
// design follows from the fields, 2 for a command line it refuses.
//   --u1 1000 --u2 2: "R1: 15K", "R2 (Kette): 68K(10 Stück)", ..., exit status 0
int RunCommandLine(std::span<const std::string_view> arguments, const formmodel::Streams& io,
                   notation::DecimalSeparator locale_separator);

}  // namespace hvdivider
