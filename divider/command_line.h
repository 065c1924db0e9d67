#pragma once

// doruvovovavorar at the command line: the window's inputs as options, typed
// into the same core form (DividerForm) that the window runs, and its
// results printed as the window shows them.

#include <span>
#include <string_view>

#include "divider/divider_form_design.h"
#include "formmodel/command_line.h"
#include "notation/number_text.h"

namespace divider {

// The results the command line prints, in this order, each where the window
// shows it (the mode decides which), named as a screen reader names it. The
// percentage of the difference is read with the difference (LabelDeltaProzent
// is read with LabelU2Delta), as a screen reader reads it.
inline constexpr formmodel::NamedResult<DoruvovovavorarTable> kCommandLineResults[] = {
    formmodel::ResultIn(kDoruvovovavorarControls, "LabelR1"),
    formmodel::ResultIn(kDoruvovovavorarControls, "LabelR2"),
    formmodel::ResultIn(kDoruvovovavorarControls, "LabelU1ist"),
    formmodel::ResultIn(kDoruvovovavorarControls, "LabelU2ist"),
    formmodel::ResultIn(kDoruvovovavorarControls, "LabelStrom"),
    formmodel::ResultIn(kDoruvovovavorarControls, "LabelAbweichung"),
    formmodel::ResultIn(kDoruvovovavorarControls, "LabelR1Watt"),
    formmodel::ResultIn(kDoruvovovavorarControls, "LabelR2Watt"),
    formmodel::ResultIn(kDoruvovovavorarControls, "LabelU2min"),
    formmodel::ResultIn(kDoruvovovavorarControls, "LabelU2max"),
    formmodel::ResultIn(kDoruvovovavorarControls, "LabelU2Delta"),
};

// Runs doruvovovavorar's command line (`arguments` without the program's
// name) on a DividerForm as the window runs it: FormCreate; the series
// (--reihe) or the user's own values (--werte, notation::ReadPartsList); the
// tolerance and the current limits; a click on the mode, --modus or the one
// whose given quantities are exactly those of --u1, --u2, --r1 and --r2
// (none: the start mode 1); then those quantities. Each text goes into its
// field as if typed, through the field's key filter; fields not given keep
// the window's texts. Prints the results the window then shows (--json: as
// one object) and returns the exit status: 1 when the mode failed or found
// no pair in the current window (its results printed as failed), 2 for a
// command line it refuses (a quantity the mode seeks, --reihe with --werte).
//   --u1 5 --u2 2,5: "R1 gewählt: 22K", "R2 gewählt: 22K", ..., exit status 0
int RunCommandLine(std::span<const std::string_view> arguments, const formmodel::Streams& io,
                   notation::DecimalSeparator locale_separator);

}  // namespace divider
