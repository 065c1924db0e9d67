// The divider window's core, DividerForm with its form model, fed a random
// sequence of events as the window raises them: keys typed, texts pasted and
// ranges cut in the seven edits through their key filters, mode clicks,
// series choices and the arrows of the three spin buttons. The form is built
// and started once per separator and restored for every input.
// After every event, besides the checks of every window (form_fuzzing.h):
//  - at most one error box, and only for what escapes by design: a resistor
//    arrow on a field that reads as no resistance (the conversion error of
//    its prepared text) or as one beyond the double range, and powers beyond
//    the double range;
//  - every label the event changed holds what the tool writes there, and its
//    number reads back: a current, a voltage, a power, a resistor, the
//    deviation, the tolerance percentage, or the failure mark; no other label
//    changes;
//  - the tolerance range shows four values or four failure marks; marks
//    beside a failed current, and beside a tolerance outside 0 to below
//    100 % once the range was written;
//  - the state stays finite;
//  - a resistor the mode chose is an entry of the table and shows as its
//    label, and a pair chosen in mode 2 carries a current inside the search
//    window;
//  - the search mode 2 remembers, and takes instead of searching again for
//    the same inputs, has the pair a fresh FindBestPairFast finds for the
//    inputs as they stand, on the table as it stands (checked once an input
//    for each search and table).

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "divider/divider_form.h"
#include "divider/divider_form_design.h"
#include "divider/fast_pair_search.h"
#include "divider/pair_search_detail.h"
#include "formmodel/form_model.h"
#include "fuzz/divider_memory.h"
#include "fuzz/form_fuzzing.h"
#include "fuzz/fuzz_support.h"
#include "notation/errors.h"
#include "notation/resistor_notation.h"
#include "notation/standard_series.h"

namespace {

using formmodel::ControlId;

namespace controls = divider::controls;

// Events of one input. Each costs what one action of the user costs the
// tool, a recalculation or more, a few dozen microseconds under the
// sanitizers (up to a millisecond in mode 2 over E192). Four keep an input
// near 70 µs; in runs of three minutes, six or eight reached no edge that
// four did not, at two thirds or half of the executions.
constexpr int kMaxEvents = 4;

constexpr std::array<controls::Edit, 7> kEdits = {
    controls::kEditU1,       controls::kEditU2,       controls::kEditR1,      controls::kEditR2,
    controls::kEditStromMax, controls::kEditStromMin, controls::kEditToleranz};

// The spin buttons by the edit they step (R1, R2, the current).
constexpr std::array<controls::SpinButton, 3> kSpinButtons = {
    controls::kSpinButtonR1, controls::kSpinButtonR2, controls::kSpinButtonStrom};

// The tolerance range: ends, difference, percentage.
constexpr std::array<controls::Label, 4> kRange = {controls::kLabelU2min, controls::kLabelU2max,
                                                   controls::kLabelU2Delta,
                                                   controls::kLabelDeltaProzent};

// The keys the fields care about: digits, both separators, the resistor
// letters, and some the filters drop.
constexpr std::u32string_view kKeys = U"0123456789,.,.kKmMrR eE-+\b\x7f\u00B5\u066B";

constexpr std::string_view kFailed = "-?-";

// What a label shows.
enum class Shows {
  kCurrent,        // LabelStrom: "I=" and a current, or "I=-?-"
  kResultVoltage,  // LabelU2ist, LabelU1ist: a voltage or "-?-"
  kVoltage,        // the tolerance range: a voltage or "-?-"
  kResistor,       // LabelR1, LabelR2: a chosen resistor or "-?-"
  kDeviation,      // "Abweichung: <number>%" or "-?-"
  kPower,          // LabelR1Watt, LabelR2Watt: a power or "-?-"
  kPercent,        // LabelDeltaProzent: "(<number>%)", " (<number>%)" or "-?-"
  kQuantity,       // LabelUtoleranz: "U1" or "U2"
  kFixed,          // every other label: its text never changes
};

Shows LabelShows(ControlId label) {
  constexpr struct {
    controls::Label label;
    Shows shows;
  } kLabels[] = {
      {controls::kLabelStrom, Shows::kCurrent},
      {controls::kLabelU2ist, Shows::kResultVoltage},
      {controls::kLabelU1ist, Shows::kResultVoltage},
      {controls::kLabelU2min, Shows::kVoltage},
      {controls::kLabelU2max, Shows::kVoltage},
      {controls::kLabelU2Delta, Shows::kVoltage},
      {controls::kLabelR1, Shows::kResistor},
      {controls::kLabelR2, Shows::kResistor},
      {controls::kLabelAbweichung, Shows::kDeviation},
      {controls::kLabelR1Watt, Shows::kPower},
      {controls::kLabelR2Watt, Shows::kPower},
      {controls::kLabelDeltaProzent, Shows::kPercent},
      {controls::kLabelUtoleranz, Shows::kQuantity},
  };
  for (const auto& known : kLabels) {
    if (known.label.Index() == label) return known.shows;
  }
  return Shows::kFixed;
}

// A number between `before` and `after`: "Abweichung: 1,35%".
bool ReadsBetween(std::string_view text, std::string_view before, std::string_view after,
                  notation::DecimalSeparator separator) {
  if (text.size() < before.size() + after.size() || !text.starts_with(before) ||
      !text.ends_with(after)) {
    return false;
  }
  const std::string_view number =
      text.substr(before.size(), text.size() - before.size() - after.size());
  return notation::TryTextToReal(number, separator).has_value();
}

std::unique_ptr<divider::DividerForm> StartedForm(notation::DecimalSeparator separator) {
  auto form = std::make_unique<divider::DividerForm>(separator);
  form->Model().Run([&form] { form->FormCreate(); });
  FUZZ_CHECK(form->Model().ErrorBoxTexts().empty(), "FormCreate raised an error box");
  return form;
}

class Session {
 public:
  Session(fuzz::FuzzInput& input, divider::DividerForm& form)
      : input_(input), form_(form), model_(form.Model()), separator_(model_.Separator()) {}

  void Run() {
    for (int event = 0; event < kMaxEvents && !input_.Empty(); ++event) {
      std::string description;
      // The field whose text a resistor arrow reads, before the click.
      std::optional<std::string> stepped_text;
      switch (input_.Byte() % 8) {
        case 0:
        case 1:
        case 2: {
          const controls::Edit edit = kEdits[input_.Byte() % kEdits.size()];
          description = fuzz::EditEvent(input_, model_, edit, kKeys);
          break;
        }
        case 3: {
          const int mode = input_.IntInRange(1, 5);
          description = "mode " + std::to_string(mode);
          model_.Click(controls::kRadioButtons[static_cast<std::size_t>(mode - 1)]);
          break;
        }
        case 4: {
          const int series = input_.IntInRange(0, notation::kStandardSeriesCount - 1);
          description = "series " + std::to_string(series);
          model_.ChooseItem(controls::kRadioGroupE, series);
          break;
        }
        default: {
          const std::uint8_t which = input_.Byte() % 3;
          const controls::SpinButton spin_button = kSpinButtons[which];
          const bool up = input_.Bool();
          description =
              std::string(up ? "up " : "down ") + std::string(model_.DesignOf(spin_button).name);
          if (which < 2) {
            stepped_text = model_.Text(which == 0 ? controls::kEditR1 : controls::kEditR2);
          }
          up ? model_.ClickUp(spin_button) : model_.ClickDown(spin_button);
          break;
        }
      }
      Check(description, stepped_text);
    }
  }

 private:
  void Check(const std::string& description, const std::optional<std::string>& stepped_text) {
    fuzz::TakeChanges(model_, changes_);
    const std::vector<std::string> boxes =
        fuzz::CheckEvent(model_, changes_, [&] { return description; });
    const int mode = form_.Solver().SelectedMode();
    const auto context = [&] {
      return "after " + description + " in mode " + std::to_string(mode) + ": ";
    };

    FUZZ_CHECK(boxes.size() <= 1, context() + std::to_string(boxes.size()) + " error boxes");
    if (!boxes.empty()) {
      const std::string& box = boxes.front();
      FUZZ_CHECK(fuzz::IsOverflowBox(box) || fuzz::IsSteppedFieldBox(box, stepped_text, separator_),
                 context() + "error box " + fuzz::Quoted(box));
    }

    const divider::DividerState& state = form_.Solver().State();
    for (const double value :
         {state.U1, state.U2, state.R1, state.R2, state.Current, state.CurrentMinLimit,
          state.CurrentMaxLimit, state.SearchCurrentMin, state.SearchCurrentMax, state.Tolerance}) {
      FUZZ_CHECK(std::isfinite(value), context() + "state value " + fuzz::Describe(value));
    }

    bool resistor_label_changed = false;
    bool range_changed = false;
    for (const fuzz::Change& change : changes_) {
      const formmodel::ControlDesign& design = model_.DesignOf(change.control);
      if (design.kind != formmodel::Kind::kLabel ||
          (change.aspects & formmodel::kTextAspect) == 0) {
        continue;
      }
      const std::string& text = model_.Text(change.control);
      const auto what = [&] {
        return context() + std::string(design.name) + " " + fuzz::Quoted(text);
      };
      switch (LabelShows(change.control)) {
        case Shows::kCurrent:
          FUZZ_CHECK(text == "I=-?-" || (text.starts_with("I=") &&
                                         fuzz::ReadUnitText(std::string_view(text).substr(2),
                                                            fuzz::kCurrentUnits, separator_)),
                     what());
          break;
        case Shows::kResultVoltage:
          FUZZ_CHECK(text == kFailed || fuzz::ReadUnitText(text, fuzz::kVoltageUnits, separator_),
                     what());
          break;
        case Shows::kVoltage:
          FUZZ_CHECK(text == kFailed || fuzz::ReadUnitText(text, fuzz::kVoltageUnits, separator_),
                     what());
          range_changed = true;
          break;
        case Shows::kResistor:
          if (text != kFailed) {
            resistor_label_changed = true;
            const double chosen =
                change.control == controls::kLabelR1.Index() ? state.R1 : state.R2;
            FUZZ_CHECK(fuzz::IsTableEntry(form_.Solver().StandardValues(), chosen) &&
                           text == notation::ResistanceToText(chosen),
                       what() + " for " + fuzz::Describe(chosen));
          }
          break;
        case Shows::kDeviation:
          FUZZ_CHECK(text == kFailed || ReadsBetween(text, "Abweichung: ", "%", separator_),
                     what());
          break;
        case Shows::kPower:
          FUZZ_CHECK(text == kFailed || fuzz::ReadUnitText(text, fuzz::kPowerUnits, separator_),
                     what());
          break;
        case Shows::kPercent:
          FUZZ_CHECK(text == kFailed || ReadsBetween(text, "(", "%)", separator_) ||
                         ReadsBetween(text, " (", "%)", separator_),
                     what());
          range_changed = true;
          break;
        case Shows::kQuantity:
          FUZZ_CHECK(text == "U1" || text == "U2", what());
          break;
        case Shows::kFixed:
          FUZZ_CHECK(false, what() + " changed");
          break;
      }
    }

    // No range beside values it does not belong to.
    int range_marks = 0;
    for (const controls::Label label : kRange) range_marks += model_.Text(label) == kFailed;
    FUZZ_CHECK(range_marks == 0 || range_marks == 4,
               context() + std::to_string(range_marks) + " of the range's four labels failed");
    FUZZ_CHECK(model_.Text(controls::kLabelStrom) != "I=-?-" || range_marks == 4,
               context() + "a range beside a failed mode");
    FUZZ_CHECK(!range_changed || range_marks == 4 || (state.Tolerance >= 0 && state.Tolerance < 1),
               context() + "a range for a tolerance of " + fuzz::Describe(state.Tolerance));

    // A pair chosen in mode 2: both resistors shown in their edits, and its
    // current, as the search computes it, inside the window.
    const std::string& label_r1 = model_.Text(controls::kLabelR1);
    const std::string& label_r2 = model_.Text(controls::kLabelR2);
    if (mode == 2 && resistor_label_changed && label_r1 != kFailed && label_r2 != kFailed) {
      const double milliamps =
          divider::detail::PlainPairArithmetic::Milliamps(state.U1, state.R1, state.R2);
      FUZZ_CHECK(model_.Text(controls::kEditR1) == label_r1 &&
                     model_.Text(controls::kEditR2) == label_r2 &&
                     label_r1 == notation::ResistanceToText(state.R1) &&
                     label_r2 == notation::ResistanceToText(state.R2) &&
                     !(milliamps > state.SearchCurrentMax) && !(milliamps < state.SearchCurrentMin),
                 context() + "pair " + label_r1 + "/" + label_r2 + " at " +
                     fuzz::Describe(milliamps) + " mA in window " +
                     fuzz::Describe(state.SearchCurrentMin) + " .. " +
                     fuzz::Describe(state.SearchCurrentMax));
    }
    CheckRememberedPair(mode, context);
  }

  // The search mode 2 remembers for the inputs as they stand (those of the
  // state, bit for bit), which it takes instead of searching again: its pair
  // is the one a fresh search finds on the table as it stands. The inputs
  // may have moved on without a recalculation (a limit read before the other
  // failed); then nothing is taken, and nothing checked.
  void CheckRememberedPair(int mode, const std::function<std::string()>& context) {
    const divider::DividerSolver::Memory& memory = form_.Solver().CurrentMemory();
    if (mode != 2 || !memory.last_search) return;
    const divider::DividerSolver::RememberedPairSearch& remembered = *memory.last_search;
    const divider::DividerState& state = memory.state;
    const auto same = [](double a, double b) {
      return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
    };
    const divider::DividerSolver::PairSearchInputs& inputs = remembered.inputs;
    if (!same(inputs.u1, state.U1) || !same(inputs.u2, state.U2) ||
        !same(inputs.window.min_milliamps, state.SearchCurrentMin) ||
        !same(inputs.window.max_milliamps, state.SearchCurrentMax) ||
        inputs.ascending != state.SearchAscending) {
      return;
    }
    // Once an input for each search and table: a search just made finds
    // what a fresh one finds.
    if (checked_ && same(checked_->inputs.u1, inputs.u1) && same(checked_->inputs.u2, inputs.u2) &&
        same(checked_->inputs.window.min_milliamps, inputs.window.min_milliamps) &&
        same(checked_->inputs.window.max_milliamps, inputs.window.max_milliamps) &&
        checked_->inputs.ascending == inputs.ascending && checked_->pair == remembered.pair &&
        checked_table_count_ == memory.table.count) {
      return;
    }
    checked_ = remembered;
    checked_table_count_ = memory.table.count;
    std::optional<divider::ResistorPair> fresh;
    try {
      fresh = divider::FindBestPairFast(memory.table, state.U1, state.U2,
                                        {state.SearchCurrentMin, state.SearchCurrentMax},
                                        state.SearchAscending);
    } catch (const notation::Error& error) {
      FUZZ_CHECK(false, context() + "a pair remembered where the search fails: " + error.what());
    }
    const auto describe = [](const std::optional<divider::ResistorPair>& pair) {
      return pair ? std::to_string(pair->r1_index) + "/" + std::to_string(pair->r2_index)
                  : std::string("none");
    };
    FUZZ_CHECK(fresh == remembered.pair,
               context() + "remembered pair " + describe(remembered.pair) + ", a fresh search " +
                   describe(fresh) + " for U1 " + fuzz::Describe(state.U1) + ", U2 " +
                   fuzz::Describe(state.U2) +
                   (state.SearchAscending ? ", ascending" : ", descending"));
  }

  fuzz::FuzzInput& input_;
  divider::DividerForm& form_;
  divider::DividerModel& model_;
  notation::DecimalSeparator separator_;
  std::vector<fuzz::Change> changes_;
  // The remembered search checked last, and the size of its table.
  std::optional<divider::DividerSolver::RememberedPairSearch> checked_;
  int checked_table_count_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::StartedForms<divider::DividerForm, fuzz::SolverMemory> forms;
  fuzz::FuzzInput input(data, size);
  divider::DividerForm& form = forms.Fresh(input.Separator(), StartedForm);
  Session session(input, form);
  session.Run();
  return 0;
}
