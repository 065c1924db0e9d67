#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "hvdivider/hv_solver.h"
#include "notation/number_text.h"
#include "notation/standard_series.h"

namespace hvdivider {

// The texts of the four number fields that every computation reads.
struct HvEditTexts {
  std::string_view EditU1;
  std::string_view EditU2;
  std::string_view EditUmax;
  std::string_view EditPmax;
};

// The design texts of the input fields, the decimal separator of the locale in
// place of the comma.
struct HvInitialTexts {
  std::string EditU1;
  std::string EditU2;
  std::string EditUmax;
  std::string EditPmax;
  std::string EditRlast;
};

// What one computation writes: a text for each label to change, nothing for
// the labels that keep what they show. Members are in the order of writing.
struct HvLabelTexts {
  std::optional<std::string> LabelR1;
  std::optional<std::string> LabelR2;
  std::optional<std::string> LabelStrom;
  std::optional<std::string> LabelU2ist;
  std::optional<std::string> LabelR2V;
  std::optional<std::string> LabelAbweichung;
  std::optional<std::string> LabelR1Watt;
  std::optional<std::string> LabelR2Watt;
};

// How a computation ended. Unreadable: a number field holds no number; it is
// shown like Failed.
enum class HvRecalculation { Solved, NoCandidate, Failed, Unreadable };

struct HvDisplay {
  HvRecalculation status = HvRecalculation::Unreadable;
  HvLabelTexts labels;
};

// Everything of the high-voltage divider window that needs no window: the
// standard value table, the load and the chain resistor limit, the handlers'
// logic and the texts they show. The window holds one and forwards:
//   FormCreate          -> fill the list from FormCreate(), then show RecalculateHv
//   EditUmaxChange      -> show RecalculateHv (for EditU1, EditU2, EditUmax, EditPmax)
//   EditRlastChange     -> if EditRlastChange(text): show RecalculateHv
//   RadioGroupEClick    -> fill the list from RadioGroupEClick(index), show RecalculateHv
//   SpinButtonR2Up/Down -> EditRlast := SpinButtonR2UpClick/DownClick(text of EditRlast),
//                          which raises EditRlastChange when the text differs; a
//                          failure goes to the error box
class HvDividerForm {
 public:
  static constexpr double kInitialLoadResistance = 1500;

  explicit HvDividerForm(notation::DecimalSeparator separator);

  // The texts the input fields start with: "1000", "2,0" (with the form's
  // separator), "100", "200", "1K5". Setting them raises no change events.
  HvInitialTexts InitialTexts() const;

  // Builds the E12 table from 10 Ω to 82 MΩ and sets the chain resistor limit
  // to 10 MΩ and the load to 1500 Ω. Returns the list for ListBoxR1: 84 texts
  // "10R" ... "82M", item 48 ("100K") selected. Does not throw.
  notation::StandardValueList FormCreate();

  // Takes the load text: true when it reads as a resistance (LoadResistance
  // replaced; the window recomputes), false when it does not, or lies beyond
  // the double range (nothing changes, nothing is recomputed). Does not throw.
  //   EditRlastChange("4k7") -> true, LoadResistance() == 4700
  //   EditRlastChange("abc") -> false, LoadResistance() unchanged
  bool EditRlastChange(std::string_view text);

  // Rebuilds the table with the series E6, E12 or E24 (index 0, 1, 2) from
  // 10 Ω and returns the new list (42, 84 or 168 values, "100K" selected). The
  // window recomputes afterwards. Does not throw.
  notation::StandardValueList RadioGroupEClick(int series_index);

  // The load text stepped to the next larger (smaller) table value, for the
  // window to write into EditRlast.
  // Throws ConversionError for an unreadable text (the error box shows it) and
  // OverflowError for a value beyond the double range.
  //   E12: SpinButtonR2UpClick("1K5") == "1K8", SpinButtonR2DownClick("1K5") == "1K2"
  //   SpinButtonR2UpClick("abc") throws "'ABC' ist kein gültiger Gleitkommawert"
  std::string SpinButtonR2UpClick(std::string_view load_text) const;
  std::string SpinButtonR2DownClick(std::string_view load_text) const;

  // Reads U1, U2, Umax and Pmax, solves with the load and the table, and
  // returns the label texts to write:
  //  - Solved: all eight, e.g. with the initial texts LabelR1 "15K", LabelR2
  //    "68K(10 Stück)", LabelStrom "I=1,467645mA", LabelU2ist "2,001334V",
  //    LabelR2V "99,79987V", LabelAbweichung "Abweichung: 0,07%", LabelR1Watt
  //    "32,31mW", LabelR2Watt "146,5mW";
  //  - Failed or Unreadable: LabelR1, LabelR2, LabelU2ist and LabelAbweichung
  //    "-?-", LabelStrom "I=-?-"; the voltage and power labels keep theirs;
  //  - NoCandidate: nothing.
  // A number beyond the double range counts as an arithmetic failure (Failed).
  // Does not throw.
  HvDisplay RecalculateHv(const HvEditTexts& texts) const;

  double LoadResistance() const { return load_resistance_; }
  double ChainResistorLimit() const { return chain_resistor_limit_; }
  const notation::StandardValueTable& Table() const { return table_; }

 private:
  notation::DecimalSeparator separator_;
  notation::StandardValueTable table_;
  double load_resistance_ = kInitialLoadResistance;
  double chain_resistor_limit_ = kChainResistorLimit;
};

// The label texts of a solved divider, in the tool's formats.
//   ChainCount 10, R2 68 kΩ -> LabelR2 "68K(10 Stück)"
//   deviation 0.0667 -> LabelAbweichung "Abweichung: 0,07%"
// Does not throw.
HvLabelTexts SolvedLabelTexts(const HvDividerResult& result, notation::DecimalSeparator separator);

// The failure display: "-?-" in LabelR1, LabelR2, LabelU2ist and
// LabelAbweichung, "I=-?-" in LabelStrom, the other labels left alone.
HvLabelTexts FailureLabelTexts();

}  // namespace hvdivider
