#pragma once

// Everything of the high-voltage divider window that needs no window: its
// controls (a formmodel::FormModel built from VeraridiDesign), the standard
// value table, the load and the chain resistor limit, and the handlers bound
// to the controls. Every change of an input recomputes the whole divider with
// SolveHvDivider and writes the result labels.

#include <span>

#include "formmodel/form_model.h"
#include "hvdivider/hv_form_design.h"
#include "hvdivider/hv_solver.h"
#include "notation/number_text.h"
#include "notation/standard_series.h"

namespace hvdivider {

// How the last computation ended. Unreadable: a field holds no number (the
// load no resistance). All but Solved show the failure display.
enum class HvRecalculation { Solved, NoCandidate, Failed, Unreadable };

// The model of the window: the controls of its design table, which the core
// names by hvdivider::controls.
using HvDividerModel = formmodel::FormModelOf<VeraridiTable>;

class HvDividerForm {
 public:
  static constexpr double kInitialLoadResistance = 1500;

  // The controls with their design texts (numbers with `separator`), the
  // handlers bound. Nothing is computed before FormCreate.
  explicit HvDividerForm(notation::DecimalSeparator separator);

  HvDividerForm(const HvDividerForm&) = delete;
  HvDividerForm& operator=(const HvDividerForm&) = delete;

  HvDividerModel& Model() { return model_; }
  const HvDividerModel& Model() const { return model_; }
  // The text of a control by name: Text("LabelR2") == "68K(10 Stück)".
  const std::string& Text(std::string_view control) const;

  // What the form holds besides the controls, as a value: the table, the
  // load, the limit and how the last computation ended.
  struct State {
    notation::StandardValueTable table;
    double load_resistance = kInitialLoadResistance;
    double chain_resistor_limit = kChainResistorLimit;
    HvRecalculation last_status = HvRecalculation::Unreadable;
  };
  const State& CurrentState() const { return state_; }
  // The form holds `state` again, as taken from it (CurrentState).
  void SetState(const State& state) { state_ = state; }

  // --- Handlers ----------------------------------------------------------------

  // The window was created: the E12 table from 10 Ω into ListBoxR1 (100K
  // selected), ChainResistorLimit 10 MΩ, LoadResistance 1500 Ω, RecalculateHv.
  void FormCreate();
  // The text of EditU1, EditU2, EditUmax or EditPmax changed: RecalculateHv.
  void EditUmaxChange();
  // The text of EditRlast changed: RecalculateHv, which reads the load.
  void EditRlastChange();
  // Another item of RadioGroupE: the table of that series (E6 ... E192) from
  // 10 Ω into ListBoxR1 (100K selected), then RecalculateHv.
  void RadioGroupEClick();
  // The user's own values in place of a series (notation::BuildValueTable,
  // ascending, each once) into the table and ListBoxR1, nothing selected,
  // then RecalculateHv: the design picks from them as from a series. Throws
  // what BuildValueTable throws, before anything changes.
  void UseValues(std::span<const double> ohms);
  // The arrows of SpinButtonR2: EditRlast becomes the next larger (smaller)
  // standard value, which raises EditRlastChange. Throws ConversionError for
  // an unreadable load text, which the field keeps (the error box shows it).
  //   E12, "1K5": up "1K8", down "1K2"; "abc": "'ABC' ist kein gültiger Gleitkommawert"
  void SpinButtonR2UpClick();
  void SpinButtonR2DownClick();

  // Reads U1, U2, Umax and Pmax, then the load (LoadResistance, in resistor
  // notation), solves with the table, and writes the labels:
  //  - Solved: all eight, with the initial texts LabelR1 "15K", LabelR2
  //    "68K(10 Stück)", LabelStrom "I=1,467645mA", LabelU2ist "2,001334V",
  //    LabelR2V "99,79987V", LabelAbweichung "Abweichung: 0,07%", LabelR1Watt
  //    "32,31mW", LabelR2Watt "146,5mW";
  //  - otherwise (a field unreadable, the design failed or found no pair): the
  //    failure display, "-?-" in all eight ("I=-?-" in LabelStrom), so that no
  //    figure stays that does not follow from the fields shown.
  // A number beyond the double range counts as an arithmetic failure. Does not
  // throw.
  void RecalculateHv();

  HvRecalculation LastStatus() const { return state_.last_status; }
  // The load of the last readable EditRlast.
  double LoadResistance() const { return state_.load_resistance; }
  double ChainResistorLimit() const { return state_.chain_resistor_limit; }
  const notation::StandardValueTable& Table() const { return state_.table; }

 private:
  void ShowStandardValues(notation::StandardValueList list);
  void ShowSolution(const HvDividerResult& result);
  void ShowFailure();
  void StepLoad(bool up);

  HvDividerModel model_;
  notation::DecimalSeparator separator_;
  State state_;
  // The tables of the series, built once each.
  notation::StandardValueTables tables_;
};

}  // namespace hvdivider
