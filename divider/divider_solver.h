#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "divider/divider_form_design.h"
#include "divider/divider_model.h"
#include "divider/pair_search.h"
#include "divider/tolerance.h"
#include "formmodel/form_model.h"
#include "notation/number_text.h"
#include "notation/standard_series.h"

namespace divider {

// Everything the solver remembers between runs. Voltages in V, resistances in
// ohms, Current in A, the limits and the search window in mA, Tolerance as a
// fraction. All zero (and the flag false) until StartUp sets the start-up
// values: limits 0.1 and 5 mA, window the same, ascending walk, 1 %.
struct DividerState {
  double U1 = 0;
  double U2 = 0;
  double R1 = 0;
  double R2 = 0;
  double Current = 0;
  double CurrentMinLimit = 0;
  double CurrentMaxLimit = 0;
  double SearchCurrentMin = 0;
  double SearchCurrentMax = 0;
  bool SearchAscending = false;
  double Tolerance = 0;

  friend bool operator==(const DividerState&, const DividerState&) = default;
};

// The computing core of the unloaded two-resistor divider: U1 lies across R2
// (upper) and R1 (lower) in series, U2 = U1·R1/(R1+R2) across R1. It reads its
// inputs from the edit texts of the window's form model, computes the sought
// quantities of the selected mode, picks standard values, and writes the
// results back into the model. A write into an edit raises the edit's change
// handler, which recalculates, so a run nests another run as on screen.
//
// Arithmetic: every expression is evaluated in extended precision and every
// value it names (state fields, output voltage, current in mA, errors, ideal
// resistance, deviation) is rounded to double when formed; comparisons use the
// rounded values. Division by zero, invalid operations and overflow raise.
class DividerSolver {
 public:
  // Works on the controls of `model`, which must outlive the solver.
  DividerSolver(DividerModel& model, notation::DecimalSeparator separator);

  DividerSolver(const DividerSolver&) = delete;
  DividerSolver& operator=(const DividerSolver&) = delete;

  // How the last recalculation ended: its mode solved, found no pair in the
  // current window (mode 2, whose earlier results then stay on screen), or
  // failed and showed its failure marks.
  enum class Outcome { kSolved, kNoPair, kFailed };

  const DividerState& State() const { return memory_.state; }
  const notation::StandardValueTable& StandardValues() const { return memory_.table; }
  notation::DecimalSeparator Separator() const { return separator_; }

  // What a pair search of mode 2 depends on besides the table, and what it
  // found: mode 2 remembers its last search until the table changes, and
  // reuses it for the very same inputs (bit for bit); none after a search
  // that threw.
  struct PairSearchInputs {
    double u1 = 0;
    double u2 = 0;
    CurrentWindow window;
    bool ascending = false;
  };
  struct RememberedPairSearch {
    PairSearchInputs inputs;
    std::optional<ResistorPair> pair;
  };

  // Everything the solver remembers besides the controls, as a value: its
  // state, the table, how the last recalculation ended, the last search.
  struct Memory {
    DividerState state;
    notation::StandardValueTable table;
    Outcome last_outcome = Outcome::kSolved;
    std::optional<RememberedPairSearch> last_search;
  };
  const Memory& CurrentMemory() const { return memory_; }
  // The solver remembers `memory` again, as taken from it (CurrentMemory).
  void SetMemory(const Memory& memory) { memory_ = memory; }

  // --- Start and series -------------------------------------------------------

  // The steps of FormCreate: the E12 table into ListBoxR1 (100R selected),
  // ascending walk, current limits and window 5 and 0.1 mA written into
  // EditStromMax and EditStromMin by the plain conversion ("5", "0,1"; a
  // changed text runs SetCurrentLimits at once), tolerance 1 %, Recalculate.
  void StartUp();

  // A series was chosen (0 E6, 1 E12, 2 E24, 3 E48, 4 E96, 5 E192): its table
  // (from 10 mΩ, E48 to E192 from 0,1 Ω, up to its last value below 100 MΩ)
  // into ListBoxR1 (100R selected), then Recalculate.
  void UseSeries(int series_index);

  // The user's own values in place of a series (notation::BuildValueTable,
  // ascending, each once) into the table and ListBoxR1, nothing selected,
  // then Recalculate: every mode picks from them as from a series. Throws
  // what BuildValueTable throws, before anything changes.
  void UseValues(std::span<const double> ohms);

  // --- Computation ------------------------------------------------------------

  // The mode of the checked radio button, 1 to 5.
  int SelectedMode() const;

  Outcome LastOutcome() const { return memory_.last_outcome; }

  // Shows and hides the controls of ModeLayoutTable for SelectedMode() and
  // moves LabelU2ist to LabelU2istTop(SelectedMode()).
  void ApplyModeLayout();

  // ApplyModeLayout, the selected mode, then the powers: UpdatePowerFigures
  // when the mode solved (or, in mode 2, found no pair); when it failed, its
  // state is no circuit on screen, and LabelR1Watt and LabelR2Watt show "-?-"
  // with its other marks. A mode never throws. Throws MathError from
  // UpdatePowerFigures (absurd magnitudes after a solved mode only).
  //   mode 1, R2 "1K5K": LabelU2ist "-?-", LabelStrom "I=-?-", both powers
  //   "-?-", no tolerance range
  void Recalculate();

  // The modes return false when they failed and showed their failure marks;
  // a failure that a nested recalculation raises through a write into an
  // edit is a failure of the mode that wrote. Every failure also shows no
  // tolerance range (ToleranceAnalysis::ShowNoRange): no number stays on
  // screen that does not follow from the fields shown.

  // Mode 1: U2 from U1, R1, R2. Writes EditU2 (plain conversion), LabelU2ist,
  // LabelStrom, then the U2 tolerance range. On failure: LabelU2ist "-?-",
  // LabelStrom "I=-?-". U1 "5,0", R1 = R2 = "1K5": "2,5", "2,5V", "I=1,666667mA".
  bool SolveU2();

  // Mode 2: the best pair for U1 and U2 in the current window (FindBestPairFast,
  // the pair of the exhaustive walk FindBestPair). The runs nested in its
  // writes search with the very same inputs: they take the pair found before.
  // Writes EditR1, EditR2, LabelR1, LabelR2, LabelStrom, LabelU2ist,
  // LabelAbweichung and the U2 tolerance range; when no pair lies in the window
  // nothing is written. On failure: LabelU2ist, LabelAbweichung, LabelR1,
  // LabelR2 "-?-", LabelStrom "I=-?-". U1 5, U2 2,5, 0.1..5 mA: 22K and 22K.
  bool FindResistorPair();

  // Mode 3: R2 from U1, U2, R1: the standard value nearest to (U1−U2)·R1/U2.
  // Writes EditR2, LabelR2 (the edit's text), LabelStrom, LabelU2ist,
  // LabelAbweichung and the U2 tolerance range; failure marks as in mode 2.
  // U1 5, U2 2, R1 1K5: ideal 2250 Ω, "2K2", "Abweichung: 1,35%".
  bool SolveR2();

  // Mode 4: R1 from U1, U2, R2: the standard value nearest to U2·R2/(U1−U2);
  // writes as mode 3 with the roles exchanged. U1 = U2 fails (division by zero).
  // U1 5, U2 2, R2 1K5: "1K".
  bool SolveR1();

  // Mode 5: U1 from U2, R1, R2. Writes EditU1 (plain conversion), LabelU1ist,
  // LabelStrom and the U1 tolerance range. On failure: LabelU1ist "-?-",
  // LabelStrom "I=-?-". U2 2, R1 = R2 = 1K5: "4", "4V".
  bool SolveU1();

  // The table entry nearest to `ideal` ohms by plain difference, the larger one
  // on a tie; below the table the smallest entry, above it the largest.
  // Throws RangeCheckError with an empty table.
  //   E12: 2250 -> 2200, 1100 -> 1200 (tie between 1000 and 1200), -5 -> 0.01
  double NearestStandardValue(double ideal) const;

  // LabelR1Watt and LabelR2Watt from Current²·R1 and Current²·R2 as the state
  // stands. Throws OverflowError beyond the double range.
  // 1/600 A through 1K5: "4,167mW".
  void UpdatePowerFigures();

  // --- Current window of the pair search -------------------------------------
  // Each ends silently at the first failure, keeping the steps done before.

  // Reads both limits (mA) into the limits and the search window, then
  // Recalculate. The walk order stays.
  void SetCurrentLimits(std::string_view max_text, std::string_view min_text);

  // Opens the window just above the present current (its mA plus 0.0001, at
  // least the lower limit, up to the upper limit), walks ascending, and
  // recalculates. When that window would be empty, nothing changes at all.
  // U1 5, U2 2: from 18K/27K (0.1111 mA) to 12K/18K (0.1667 mA).
  void StepCurrentUp();

  // Closes the window just below the present current (its mA minus 0.00001, at
  // most the upper limit, down to the lower limit), walks descending, and
  // recalculates. When that window would be empty, nothing changes at all.
  void StepCurrentDown();

  // --- Tolerance ----------------------------------------------------------

  // Tolerance := the text's percentage / 100, then Recalculate. An unreadable
  // text changes nothing; every failure ends the operation silently.
  void SetTolerance(std::string_view text);

 private:
  void ShowStandardValues(notation::StandardValueList list);
  void ShowChosenResistorResults();
  void ShowDeviation(double u, double u2);
  // Writes the failure marks of `mode`; false, for the mode to return.
  bool ShowModeFailure(int mode);
  double ReadReal(controls::Edit edit) const;
  double ReadResistance(controls::Edit edit) const;
  std::string Plain(double value) const;
  std::optional<ResistorPair> BestPair();

  DividerModel& model_;
  notation::DecimalSeparator separator_;
  ToleranceAnalysis tolerance_;
  // The last search is cleared with every new table.
  Memory memory_;
  // The tables of the series, built once each.
  notation::StandardValueTables tables_;
};

}  // namespace divider
