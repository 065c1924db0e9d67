/*
 * Holds the window-free side of the divider form: the standard value table, the load resistance
 * and the chain resistor limit. FormCreate and RadioGroupEClick rebuild table_, which the spin
 * steps and RecalculateHv then read. EditRlastChange replaces load_resistance_ only when the text
 * parses. RecalculateHv parses four fields, passes them with the stored load, table and limit to
 * SolveHvDivider, and turns its status into label texts.
 */
#include "hvdivider/hv_form_logic.h"

#include <cstddef>
#include <iterator>
#include <optional>
#include <string>

#include "notation/checked_math.h"
#include "notation/engineering_units.h"
#include "notation/errors.h"
#include "notation/resistor_notation.h"

namespace hvdivider {

namespace {

// The series the window starts with, and the first decade: 10 Ω.
constexpr int kInitialSeries = 1;  // E12
constexpr int kFirstExponent = 0;

constexpr char kUnknown[] = "-?-";

}  // namespace

HvDividerForm::HvDividerForm(notation::DecimalSeparator separator) : separator_(separator) {}

HvInitialTexts HvDividerForm::InitialTexts() const {
  // Built from parts so the initial U2 uses the form's own separator, e.g. "2,0" with a comma.
  std::string u2 = "2";
  u2 += separator_.Text();
  u2 += '0';
  return {"1000", u2, "100", "200", "1K5"};
}

notation::StandardValueList HvDividerForm::FormCreate() {
  notation::StandardValueList list =
      notation::BuildStandardValueTable(table_, kInitialSeries, kFirstExponent);
  // Assigned here as well as by the member initialisers, so every FormCreate restores the starting
  // limit and load.
  chain_resistor_limit_ = kChainResistorLimit;
  load_resistance_ = kInitialLoadResistance;
  return list;
}

bool HvDividerForm::EditRlastChange(std::string_view text) {
  try {
    // Assigned only when TextToResistance returns normally; a throw skips the assignment.
    load_resistance_ = notation::TextToResistance(text, separator_);
    return true;
  } catch (const notation::Error&) {
    // While the user retypes the load, the last readable value stays in force.
    return false;
  }
}

notation::StandardValueList HvDividerForm::RadioGroupEClick(int series_index) {
  return notation::BuildStandardValueTable(table_, series_index, kFirstExponent);
}

std::string HvDividerForm::SpinButtonR2UpClick(std::string_view load_text) const {
  return notation::NextStandardValueUp(table_, load_text, separator_);
}

std::string HvDividerForm::SpinButtonR2DownClick(std::string_view load_text) const {
  return notation::NextStandardValueDown(table_, load_text, separator_);
}

HvDisplay HvDividerForm::RecalculateHv(const HvEditTexts& texts) const {
  // Read in the order U1, U2, Umax, Pmax; each is stored as a double, so a
  // number beyond the double range fails there, before the next is read.
  const std::string_view fields[] = {texts.EditU1, texts.EditU2, texts.EditUmax, texts.EditPmax};
  double values[std::size(fields)] = {};
  for (std::size_t i = 0; i < std::size(fields); ++i) {
    const std::optional<notation::Extended> value = notation::TryTextToReal(fields[i], separator_);
    // An empty optional means the text is no number; the loop stops at that field, so later fields
    // are never converted.
    if (!value) return {HvRecalculation::Unreadable, FailureLabelTexts()};
    try {
      values[i] = notation::CheckedToDouble(*value);
    } catch (const notation::MathError&) {
      return {HvRecalculation::Failed, FailureLabelTexts()};
    }
  }
  // values holds U1, U2, Umax and Pmax in field order, which is the order of SolveHvDivider's
  // first four parameters; Pmax goes in as milliwatts.
  const HvDividerResult result = SolveHvDivider(values[0], values[1], values[2], values[3],
                                                load_resistance_, table_, chain_resistor_limit_);
  switch (result.status) {
    case HvDividerStatus::Solved:
      return {HvRecalculation::Solved, SolvedLabelTexts(result, separator_)};
    case HvDividerStatus::NoCandidate:
      // An empty HvLabelTexts leaves every label as it was.
      return {HvRecalculation::NoCandidate, {}};
    case HvDividerStatus::Failed:
      // Failed leaves the switch and reaches the failure return below, as does any status outside
      // the three cases.
      break;
  }
  return {HvRecalculation::Failed, FailureLabelTexts()};
}

HvLabelTexts SolvedLabelTexts(const HvDividerResult& result, notation::DecimalSeparator separator) {
  HvLabelTexts labels;
  labels.LabelR1 = notation::ResistanceToText(result.R1);
  labels.LabelR2 =
      notation::ResistanceToText(result.R2) + "(" + std::to_string(result.ChainCount) + " Stück)";
  labels.LabelStrom = notation::CurrentToText(result.I, separator);
  labels.LabelU2ist = notation::VoltageToText(result.Uout, separator);
  labels.LabelR2V = notation::VoltageToText(result.chain_resistor_voltage, separator);
  labels.LabelAbweichung =
      "Abweichung: " +
      notation::RealToText(result.deviation, notation::FloatStyle::kFixed, 7, 2, separator) + "%";
  labels.LabelR1Watt = notation::PowerToText(result.power_r1, separator);
  labels.LabelR2Watt = notation::PowerToText(result.power_chain_resistor, separator);
  return labels;
}

HvLabelTexts FailureLabelTexts() {
  HvLabelTexts labels;
  labels.LabelR1 = kUnknown;
  labels.LabelR2 = kUnknown;
  // Only this label keeps a prefix before the unknown mark.
  labels.LabelStrom = "I=-?-";
  labels.LabelU2ist = kUnknown;
  labels.LabelAbweichung = kUnknown;
  return labels;
}

}  // namespace hvdivider
