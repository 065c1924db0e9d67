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
//  - a pair that mode 2 took from its last search instead of searching again
//    is the pair a fresh FindBestPairFast finds for the inputs as they stand.

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "divider/divider_form.h"
#include "divider/fast_pair_search.h"
#include "divider/pair_search_detail.h"
#include "formmodel/form_model.h"
#include "fuzz/form_fuzzing.h"
#include "fuzz/fuzz_support.h"
#include "notation/errors.h"
#include "notation/resistor_notation.h"
#include "notation/standard_series.h"

namespace {

using formmodel::ControlId;
using formmodel::FormModel;

// Events of one input. Each costs what one action of the user costs the
// tool, a recalculation or more, a few dozen microseconds under the
// sanitizers (up to a millisecond in mode 2 over E192). Four keep an input
// near 70 µs; in runs of three minutes, six or eight reached no edge that
// four did not, at two thirds or half of the executions.
constexpr int kMaxEvents = 4;

constexpr std::array<std::string_view, 7> kEdits = {
    "EditU1", "EditU2", "EditR1", "EditR2", "EditStromMax", "EditStromMin", "EditToleranz"};

// The keys the fields care about: digits, both separators, the resistor
// letters, and some the filters drop.
constexpr std::u32string_view kKeys = U"0123456789,.,.kKmMrR eE-+\b\x7f\u00B5\u066B";

constexpr std::string_view kFailed = "-?-";

// What a label shows, by name.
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

Shows LabelShows(std::string_view name) {
  const struct {
    std::string_view name;
    Shows shows;
  } kLabels[] = {
      {"LabelStrom", Shows::kCurrent},        {"LabelU2ist", Shows::kResultVoltage},
      {"LabelU1ist", Shows::kResultVoltage},  {"LabelU2min", Shows::kVoltage},
      {"LabelU2max", Shows::kVoltage},        {"LabelU2Delta", Shows::kVoltage},
      {"LabelR1", Shows::kResistor},          {"LabelR2", Shows::kResistor},
      {"LabelAbweichung", Shows::kDeviation}, {"LabelR1Watt", Shows::kPower},
      {"LabelR2Watt", Shows::kPower},         {"LabelDeltaProzent", Shows::kPercent},
      {"LabelUtoleranz", Shows::kQuantity},
  };
  for (const auto& label : kLabels) {
    if (label.name == name) return label.shows;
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

// The controls the session uses, looked up once: a lookup by name walks the
// form's controls. Every form has the same design, hence the same ids.
struct Controls {
  explicit Controls(const FormModel& model)
      : label_r1(model.Id("LabelR1")),
        label_r2(model.Id("LabelR2")),
        edit_r1(model.Id("EditR1")),
        edit_r2(model.Id("EditR2")),
        label_strom(model.Id("LabelStrom")),
        range{model.Id("LabelU2min"), model.Id("LabelU2max"), model.Id("LabelU2Delta"),
              model.Id("LabelDeltaProzent")},
        radio_group_e(model.Id("RadioGroupE")) {
    for (std::size_t i = 0; i < kEdits.size(); ++i) edits[i] = model.Id(kEdits[i]);
    for (std::size_t i = 0; i < modes.size(); ++i) {
      modes[i] = model.Id("RadioButton" + std::to_string(i + 1));
    }
    const std::string_view spin_names[] = {"SpinButtonR1", "SpinButtonR2", "SpinButtonStrom"};
    for (std::size_t i = 0; i < spin_buttons.size(); ++i) spin_buttons[i] = model.Id(spin_names[i]);
  }

  ControlId label_r1;
  ControlId label_r2;
  ControlId edit_r1;
  ControlId edit_r2;
  ControlId label_strom;
  std::array<ControlId, 4> range;  // ends, difference, percentage
  ControlId radio_group_e;
  std::array<ControlId, kEdits.size()> edits{};
  std::array<ControlId, 5> modes{};
  std::array<ControlId, 3> spin_buttons{};  // R1, R2, current
};

class Session {
 public:
  Session(fuzz::FuzzInput& input, divider::DividerForm& form)
      : input_(input),
        form_(form),
        model_(form.Model()),
        separator_(model_.Separator()),
        ids_(Ids(model_)),
        label_r1_(ids_.label_r1),
        label_r2_(ids_.label_r2),
        edit_r1_(ids_.edit_r1),
        edit_r2_(ids_.edit_r2) {}

  void Run() {
    for (int event = 0; event < kMaxEvents && !input_.Empty(); ++event) {
      recalculations_ = form_.Solver().Recalculations();
      pair_searches_ = form_.Solver().PairSearches();
      std::string description;
      // The field whose text a resistor arrow reads, before the click.
      std::optional<std::string> stepped_text;
      switch (input_.Byte() % 8) {
        case 0:
        case 1:
        case 2: {
          const ControlId edit = ids_.edits[input_.Byte() % kEdits.size()];
          description = fuzz::EditEvent(input_, model_, edit, kKeys);
          break;
        }
        case 3: {
          const int mode = input_.IntInRange(1, 5);
          description = "mode " + std::to_string(mode);
          model_.Click(ids_.modes[static_cast<std::size_t>(mode - 1)]);
          break;
        }
        case 4: {
          const int series = input_.IntInRange(0, notation::kStandardSeriesCount - 1);
          description = "series " + std::to_string(series);
          model_.ChooseItem(ids_.radio_group_e, series);
          break;
        }
        default: {
          constexpr std::string_view kSpinButtons[] = {"SpinButtonR1", "SpinButtonR2",
                                                       "SpinButtonStrom"};
          const std::uint8_t which = input_.Byte() % 3;
          const bool up = input_.Bool();
          description = std::string(up ? "up " : "down ") + std::string(kSpinButtons[which]);
          if (which < 2) stepped_text = model_.Text(which == 0 ? edit_r1_ : edit_r2_);
          const ControlId spin_button = ids_.spin_buttons[which];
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
      switch (LabelShows(design.name)) {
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
            const double chosen = design.name == "LabelR1" ? state.R1 : state.R2;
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
    for (const ControlId label : ids_.range) range_marks += model_.Text(label) == kFailed;
    FUZZ_CHECK(range_marks == 0 || range_marks == 4,
               context() + std::to_string(range_marks) + " of the range's four labels failed");
    FUZZ_CHECK(model_.Text(ids_.label_strom) != "I=-?-" || range_marks == 4,
               context() + "a range beside a failed mode");
    FUZZ_CHECK(!range_changed || range_marks == 4 || (state.Tolerance >= 0 && state.Tolerance < 1),
               context() + "a range for a tolerance of " + fuzz::Describe(state.Tolerance));

    // A pair chosen in mode 2: both resistors shown in their edits, and its
    // current, as the search computes it, inside the window.
    const std::string& label_r1 = model_.Text(label_r1_);
    const std::string& label_r2 = model_.Text(label_r2_);
    if (mode == 2 && resistor_label_changed && label_r1 != kFailed && label_r2 != kFailed) {
      const double milliamps =
          divider::detail::PlainPairArithmetic::Milliamps(state.U1, state.R1, state.R2);
      FUZZ_CHECK(model_.Text(edit_r1_) == label_r1 && model_.Text(edit_r2_) == label_r2 &&
                     label_r1 == notation::ResistanceToText(state.R1) &&
                     label_r2 == notation::ResistanceToText(state.R2) &&
                     !(milliamps > state.SearchCurrentMax) && !(milliamps < state.SearchCurrentMin),
                 context() + "pair " + label_r1 + "/" + label_r2 + " at " +
                     fuzz::Describe(milliamps) + " mA in window " +
                     fuzz::Describe(state.SearchCurrentMin) + " .. " +
                     fuzz::Describe(state.SearchCurrentMax));
    }
    CheckReusedPair(mode, context);
  }

  // A mode 2 run that got as far as its pair (its labels show no failure)
  // without a search of its own in this event took the remembered pair.
  void CheckReusedPair(int mode, const std::function<std::string()>& context) {
    const divider::DividerSolver& solver = form_.Solver();
    const auto& remembered = solver.LastPairSearch();
    if (mode != 2 || solver.Recalculations() == recalculations_ ||
        solver.PairSearches() != pair_searches_ || !remembered ||
        model_.Text(label_r1_) == kFailed) {
      return;
    }
    const divider::DividerState& state = solver.State();
    const divider::CurrentWindow window{state.SearchCurrentMin, state.SearchCurrentMax};
    std::optional<divider::ResistorPair> fresh;
    try {
      fresh = divider::FindBestPairFast(solver.StandardValues(), state.U1, state.U2, window,
                                        state.SearchAscending);
    } catch (const notation::Error& error) {
      FUZZ_CHECK(false, context() + "a pair reused where the search fails: " + error.what());
    }
    const auto describe = [](const std::optional<divider::ResistorPair>& pair) {
      return pair ? std::to_string(pair->r1_index) + "/" + std::to_string(pair->r2_index)
                  : std::string("none");
    };
    FUZZ_CHECK(fresh == remembered->pair,
               context() + "reused pair " + describe(remembered->pair) + ", a fresh search " +
                   describe(fresh) + " for U1 " + fuzz::Describe(state.U1) + ", U2 " +
                   fuzz::Describe(state.U2) +
                   (state.SearchAscending ? ", ascending" : ", descending"));
  }

  static const Controls& Ids(const FormModel& model) {
    static const Controls ids(model);
    return ids;
  }

  fuzz::FuzzInput& input_;
  divider::DividerForm& form_;
  FormModel& model_;
  notation::DecimalSeparator separator_;
  const Controls& ids_;
  ControlId label_r1_;
  ControlId label_r2_;
  ControlId edit_r1_;
  ControlId edit_r2_;
  std::vector<fuzz::Change> changes_;
  // The solver's counts before the event.
  int recalculations_ = 0;
  int pair_searches_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::StartedForms<divider::DividerForm> forms;
  fuzz::FuzzInput input(data, size);
  divider::DividerForm& form = forms.Fresh(input.Separator(), StartedForm);
  Session session(input, form);
  session.Run();
  return 0;
}
