#pragma once

// What veraridi's reference cases (data/hvdivider*.tsv) name, for the replay
// of testing/golden_replay.h on the core form and on the window.

#include <string_view>

#include "testing/golden_replay.h"

namespace hvdivider::test {

inline constexpr testing_support::GoldenEdit kGoldenEdits[] = {
    {"U1", "EditU1"},     {"U2", "EditU2"},    {"Umax", "EditUmax"},
    {"Pmax", "EditPmax"}, {"RL", "EditRlast"},
};

inline constexpr testing_support::GoldenSpin kGoldenSpins[] = {
    {"rup", "SpinButtonR2", true},
    {"rdown", "SpinButtonR2", false},
};

// After the series: the five fields.
inline constexpr std::string_view kGoldenSetup[] = {"U1", "U2", "Umax", "Pmax", "RL"};

// The result labels in the order of writing, and the load's field.
inline constexpr std::string_view kGoldenOutputs[] = {
    "LabelR1",         "LabelR2",     "LabelStrom",  "LabelU2ist", "LabelR2V",
    "LabelAbweichung", "LabelR1Watt", "LabelR2Watt", "EditRlast",
};

// No mode buttons.
inline constexpr testing_support::GoldenTool kGoldenTool{kGoldenEdits, kGoldenSpins, "",
                                                         kGoldenSetup, kGoldenOutputs};

}  // namespace hvdivider::test
