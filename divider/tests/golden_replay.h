#pragma once

// What the divider's reference cases (data/divider*.tsv) name, for the replay
// of testing/golden_replay.h on the core form and on the window.

#include <string_view>

#include "testing/golden_replay.h"

namespace divider::test {

inline constexpr testing_support::GoldenEdit kGoldenEdits[] = {
    {"tol", "EditToleranz"}, {"imax", "EditStromMax"}, {"imin", "EditStromMin"}, {"U1", "EditU1"},
    {"U2", "EditU2"},        {"R1", "EditR1"},         {"R2", "EditR2"},
};

inline constexpr testing_support::GoldenSpin kGoldenSpins[] = {
    {"up", "SpinButtonStrom", true}, {"down", "SpinButtonStrom", false},
    {"r1up", "SpinButtonR1", true},  {"r1down", "SpinButtonR1", false},
    {"r2up", "SpinButtonR2", true},  {"r2down", "SpinButtonR2", false},
};

// After the series: tolerance and current limits, the mode, the four inputs.
inline constexpr std::string_view kGoldenSetup[] = {"tol", "imax", "imin", "mode",
                                                    "U1",  "U2",   "R1",   "R2"};

inline constexpr std::string_view kGoldenOutputs[] = {
    "EditU1",         "EditU2",       "EditR1",          "EditR2",       "EditStromMax",
    "EditStromMin",   "EditToleranz", "LabelStrom",      "LabelU2ist",   "LabelU1ist",
    "LabelR1",        "LabelR2",      "LabelAbweichung", "LabelR1Watt",  "LabelR2Watt",
    "LabelUtoleranz", "LabelU2min",   "LabelU2max",      "LabelU2Delta", "LabelDeltaProzent",
};

// "mode=3" clicks RadioButton3.
inline constexpr testing_support::GoldenTool kGoldenTool{kGoldenEdits, kGoldenSpins, "RadioButton",
                                                         kGoldenSetup, kGoldenOutputs};

}  // namespace divider::test
