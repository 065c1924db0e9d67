/*
 * Runs the window's event handlers without a window. The constructor binds the number edits, the
 * load edit, the series group and the spin button to handlers on the model. Each handler ends in
 * RecalculateHv, except the spin button's, which only changes EditRlast's text. RecalculateHv
 * reads the four numbers and the load, solves with the table and chain limit kept in state_,
 * records last_status, and writes either every result label or the failure marks. The table comes
 * from tables_ for a series or from BuildValueTable for a user list, and ShowStandardValues copies
 * it into ListBoxR1.
 */
#include "hvdivider/hv_divider_form.h"

#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <utility>

#include "hvdivider/hv_form_design.h"
#include "notation/checked_math.h"
#include "notation/engineering_units.h"
#include "notation/errors.h"
#include "notation/resistor_notation.h"

namespace hvdivider {

namespace {

// The series the window starts with, and the first decade: 10 Ω.
constexpr int kInitialSeries = 1;  // E12
// This is passed to tables_ at construction, so every series table starts at the same decade.
constexpr int kFirstExponent = 0;

constexpr std::string_view kUnknown = notation::kFailureMark;

}  // namespace

HvDividerForm::HvDividerForm(notation::DecimalSeparator separator)
    : model_(VeraridiDesign(), separator), separator_(separator), tables_(kFirstExponent) {
  HvDividerModel& m = model_;
  // All four number edits share one handler, because a change in any of them changes the whole
  // computation.
  for (const controls::Edit edit : controls::kNumberEdits) {
    m.OnChange(edit, [this] { EditUmaxChange(); });
  }
  m.OnChange(controls::kEditRlast, [this] { EditRlastChange(); });
  m.OnClick(controls::kRadioGroupE, [this] { RadioGroupEClick(); });
  // The spin handlers do not recalculate; the new EditRlast text raises EditRlastChange, which
  // does.
  m.OnUpClick(controls::kSpinButtonR2, [this] { SpinButtonR2UpClick(); });
  m.OnDownClick(controls::kSpinButtonR2, [this] { SpinButtonR2DownClick(); });
}

const std::string& HvDividerForm::Text(std::string_view control) const {
  return model_.Text(model_.Id(control));
}

void HvDividerForm::FormCreate() {
  // Build fills state_.table and returns the texts for the list box. Item 1 of the series group is
  // E12. The limit and load are set before the first RecalculateHv, which then replaces the load
  // with the value read from EditRlast.
  ShowStandardValues(tables_.Build(state_.table, kInitialSeries));
  state_.chain_resistor_limit = kChainResistorLimit;
  state_.load_resistance = kInitialLoadResistance;
  RecalculateHv();
}

void HvDividerForm::EditUmaxChange() { RecalculateHv(); }

void HvDividerForm::EditRlastChange() { RecalculateHv(); }

void HvDividerForm::RadioGroupEClick() {
  // The table follows the group's current item index, so this handler must run after the selection
  // has changed.
  ShowStandardValues(tables_.Build(state_.table, model_.ItemIndex(controls::kRadioGroupE)));
  RecalculateHv();
}

void HvDividerForm::UseValues(std::span<const double> ohms) {
  ShowStandardValues(notation::BuildValueTable(state_.table, ohms));
  RecalculateHv();
}

void HvDividerForm::SpinButtonR2UpClick() { StepLoad(true); }

void HvDividerForm::SpinButtonR2DownClick() { StepLoad(false); }

void HvDividerForm::StepLoad(bool up) {
  // This is a reference into the model. It is read while SetText's argument is computed, before
  // SetText replaces it.
  const std::string& text = model_.Text(controls::kEditRlast);
  model_.SetText(controls::kEditRlast,
                 up ? notation::NextStandardValueUp(state_.table, text, separator_)
                    : notation::NextStandardValueDown(state_.table, text, separator_));
}

void HvDividerForm::ShowStandardValues(notation::StandardValueList list) {
  model_.SetItems(controls::kListBoxR1, std::move(list.texts), list.selected_index);
}

void HvDividerForm::RecalculateHv() {
  // Read in the order U1, U2, Umax, Pmax; each is stored as a double, so a
  // number beyond the double range fails there, before the next is read.
  constexpr auto& fields = controls::kNumberEdits;
  // Zero-initialised. After an early return, the partly filled array is discarded.
  double values[std::size(fields)] = {};
  for (std::size_t i = 0; i < std::size(fields); ++i) {
    const std::optional<notation::Extended> value =
        notation::TryTextToReal(model_.Text(fields[i]), separator_);
    // Reading stops at the first unreadable field in the order U1, U2, Umax, Pmax. A text readable
    // only as extended, but beyond the double range, ends as Failed instead.
    if (!value) {
      state_.last_status = HvRecalculation::Unreadable;
      ShowFailure();
      return;
    }
    try {
      values[i] = notation::CheckedToDouble(*value);
    } catch (const notation::MathError&) {
      state_.last_status = HvRecalculation::Failed;
      ShowFailure();
      return;
    }
  }
  // The load is read like the other fields: a design for a load the field
  // does not hold would be no design for what the window shows.
  try {
    // The load is replaced only when its text reads, so after a failure LoadResistance keeps the
    // last readable value.
    state_.load_resistance =
        notation::TextToResistance(model_.Text(controls::kEditRlast), separator_);
  } catch (const notation::ConversionError&) {
    state_.last_status = HvRecalculation::Unreadable;
    ShowFailure();
    return;
  } catch (const notation::MathError&) {
    state_.last_status = HvRecalculation::Failed;
    ShowFailure();
    return;
  }
  // The values are passed in kNumberEdits order: U1, U2, Umax, Pmax.
  const HvDividerResult result =
      SolveHvDivider(values[0], values[1], values[2], values[3], state_.load_resistance,
                     state_.table, state_.chain_resistor_limit);
  // Only Solved returns before ShowFailure; the other two statuses fall through to it after being
  // recorded.
  switch (result.status) {
    case HvDividerStatus::Solved:
      state_.last_status = HvRecalculation::Solved;
      ShowSolution(result);
      return;
    case HvDividerStatus::NoCandidate:
      state_.last_status = HvRecalculation::NoCandidate;
      break;
    case HvDividerStatus::Failed:
      state_.last_status = HvRecalculation::Failed;
      break;
  }
  ShowFailure();
}

void HvDividerForm::ShowSolution(const HvDividerResult& result) {
  model_.SetText(controls::kLabelR1, notation::ResistanceToText(result.R1));
  // The chain resistor and its count are joined: R2 = 68000 with ChainCount 10 gives "68K(10
  // Stück)".
  model_.SetText(controls::kLabelR2, notation::ResistanceToText(result.R2) + "(" +
                                         std::to_string(result.ChainCount) + " Stück)");
  // These texts use separator_, so they match the fields; resistance texts take no separator
  // because their letter marks the point.
  model_.SetText(controls::kLabelStrom, notation::CurrentToText(result.I, separator_));
  model_.SetText(controls::kLabelU2ist, notation::VoltageToText(result.Uout, separator_));
  model_.SetText(controls::kLabelR2V,
                 notation::VoltageToText(result.chain_resistor_voltage, separator_));
  model_.SetText(controls::kLabelAbweichung,
                 notation::DeviationToText(result.deviation, separator_));
  model_.SetText(controls::kLabelR1Watt, notation::PowerToText(result.power_r1, separator_));
  model_.SetText(controls::kLabelR2Watt,
                 notation::PowerToText(result.power_chain_resistor, separator_));
}

void HvDividerForm::ShowFailure() {
  // Every result: a figure of an earlier design would stand beside fields
  // that do not give it.
  model_.SetText(controls::kLabelU2ist, kUnknown);
  // The current label gets its own failure text, which keeps its "I=" prefix.
  model_.SetText(controls::kLabelStrom, notation::CurrentFailureText());
  model_.SetText(controls::kLabelAbweichung, kUnknown);
  model_.SetText(controls::kLabelR1, kUnknown);
  model_.SetText(controls::kLabelR2, kUnknown);
  model_.SetText(controls::kLabelR2V, kUnknown);
  model_.SetText(controls::kLabelR1Watt, kUnknown);
  model_.SetText(controls::kLabelR2Watt, kUnknown);
}

}  // namespace hvdivider
