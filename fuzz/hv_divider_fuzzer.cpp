// The high-voltage divider window's core, HvDividerForm with its form model,
// fed a random sequence of events as the window raises them: keys typed,
// texts pasted and ranges cut in the five edits (veraridi filters no key),
// series choices and the arrows of the load's spin button. The form is built
// and started once per separator and restored for every input.
// After every event, besides the checks of every window (form_fuzzing.h):
//  - at most one error box, and only from a load arrow on a field that reads
//    as no resistance (the conversion error of its prepared text) or as one
//    beyond the double range;
//  - an event computes when it changed a field's text or the series (the
//    list shows another table); then LastStatus follows the five fields (the
//    first that holds no number, or no resistance for the load, makes it
//    Unreadable, one beyond the double range Failed) and the labels follow
//    LastStatus: Solved writes all eight results, each reading back
//    (resistors that are entries of the table, the chain count at least 1,
//    current, voltages, deviation, powers); every other status shows "-?-"
//    in all eight ("I=-?-" in LabelStrom); no computation changes no result
//    label;
//  - a load that reads is the load in force; the list shows the table.

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "formmodel/form_model.h"
#include "fuzz/form_fuzzing.h"
#include "fuzz/fuzz_support.h"
#include "hvdivider/hv_divider_form.h"
#include "hvdivider/hv_form_design.h"
#include "notation/errors.h"
#include "notation/resistor_notation.h"
#include "notation/standard_series.h"

namespace {

using Model = hvdivider::HvDividerModel;
using hvdivider::HvRecalculation;

namespace controls = hvdivider::controls;

// Events of one input; a computation over E192 costs a tenth of a
// millisecond under the sanitizers. Four, as in the divider target: six
// reached no further edge in three minutes, at 57 % of the executions.
constexpr int kMaxEvents = 4;

constexpr std::array<controls::Edit, 5> kEdits = {controls::kEditU1, controls::kEditU2,
                                                  controls::kEditUmax, controls::kEditPmax,
                                                  controls::kEditRlast};

constexpr std::u32string_view kKeys = U"0123456789,.,.kKmMrR eE-+\b\x7f\u00B5\u066B";

// The result labels in the order of writing.
constexpr std::array<controls::Label, 8> kResults = {
    controls::kLabelR1,     controls::kLabelR2,    controls::kLabelStrom,
    controls::kLabelU2ist,  controls::kLabelR2V,   controls::kLabelAbweichung,
    controls::kLabelR1Watt, controls::kLabelR2Watt};

const char* StatusName(HvRecalculation status) {
  constexpr const char* kNames[] = {"Solved", "NoCandidate", "Failed", "Unreadable"};
  return kNames[static_cast<int>(status)];
}

std::unique_ptr<hvdivider::HvDividerForm> StartedForm(notation::DecimalSeparator separator) {
  auto form = std::make_unique<hvdivider::HvDividerForm>(separator);
  form->Model().Run([&form] { form->FormCreate(); });
  FUZZ_CHECK(form->Model().ErrorBoxTexts().empty(), "FormCreate raised an error box");
  return form;
}

class Session {
 public:
  Session(fuzz::FuzzInput& input, hvdivider::HvDividerForm& form)
      : input_(input), form_(form), model_(form.Model()), separator_(model_.Separator()) {}

  void Run() {
    for (int event = 0; event < kMaxEvents && !input_.Empty(); ++event) {
      const double load = form_.LoadResistance();
      std::string description;
      std::optional<std::string> stepped_text;
      switch (input_.Byte() % 8) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4: {
          const controls::Edit edit = kEdits[input_.Byte() % kEdits.size()];
          description = fuzz::EditEvent(input_, model_, edit, kKeys);
          break;
        }
        case 5: {
          const int series = input_.IntInRange(0, notation::kStandardSeriesCount - 1);
          description = "series " + std::to_string(series);
          model_.ChooseItem(controls::kRadioGroupE, series);
          break;
        }
        default: {
          const bool up = input_.Bool();
          description = up ? "up SpinButtonR2" : "down SpinButtonR2";
          stepped_text = Text(controls::kEditRlast);
          up ? model_.ClickUp(controls::kSpinButtonR2) : model_.ClickDown(controls::kSpinButtonR2);
          break;
        }
      }
      Check(description, stepped_text, load);
    }
  }

 private:
  const std::string& Text(Model::Any control) const { return model_.Text(control); }
  std::string Name(Model::Any control) const { return std::string(model_.DesignOf(control).name); }

  bool Changed(Model::Any control) const {
    for (const fuzz::Change& change : changes_) {
      if (change.control == control.Index() && (change.aspects & formmodel::kTextAspect) != 0) {
        return true;
      }
    }
    return false;
  }

  // Whether the event computed: every change of a field's text does, and
  // another series, which shows its table in the list.
  bool Computed() const {
    for (const fuzz::Change& change : changes_) {
      const bool field = model_.DesignOf(change.control).kind == formmodel::Kind::kEdit &&
                         (change.aspects & formmodel::kTextAspect) != 0;
      const bool table = change.control == controls::kListBoxR1.Index() &&
                         (change.aspects & formmodel::kItemsAspect) != 0;
      if (field || table) return true;
    }
    return false;
  }

  // The status the five fields decide before any computation, if they do.
  std::optional<HvRecalculation> StatusOfTheFields() const {
    for (const controls::Edit field : controls::kNumberEdits) {
      const std::optional<notation::Extended> value =
          notation::TryTextToReal(Text(field), separator_);
      if (!value) return HvRecalculation::Unreadable;
      if (std::isinf(static_cast<double>(*value))) return HvRecalculation::Failed;
    }
    try {
      notation::TextToResistance(Text(controls::kEditRlast), separator_);
    } catch (const notation::ConversionError&) {
      return HvRecalculation::Unreadable;
    } catch (const notation::MathError&) {
      return HvRecalculation::Failed;
    }
    return std::nullopt;
  }

  // Whether a computation reaches the load: the four number fields read.
  bool NumberFieldsRead() const {
    for (const controls::Edit field : controls::kNumberEdits) {
      const std::optional<notation::Extended> value =
          notation::TryTextToReal(Text(field), separator_);
      if (!value || std::isinf(static_cast<double>(*value))) return false;
    }
    return true;
  }

  void Check(const std::string& description, const std::optional<std::string>& stepped_text,
             double load) {
    fuzz::TakeChanges(model_, changes_);
    const std::vector<std::string> boxes =
        fuzz::CheckEvent(model_, changes_, [&] { return description; });
    const HvRecalculation status = form_.LastStatus();
    const auto context = [&] { return "after " + description + " (" + StatusName(status) + "): "; };

    FUZZ_CHECK(boxes.size() <= 1, context() + std::to_string(boxes.size()) + " error boxes");
    if (!boxes.empty()) {
      // Only a resistor arrow can raise one here.
      const std::string& box = boxes.front();
      FUZZ_CHECK(stepped_text && (fuzz::IsOverflowBox(box) ||
                                  fuzz::IsSteppedFieldBox(box, stepped_text, separator_)),
                 context() + "error box " + fuzz::Quoted(box));
    }

    const bool computed = Computed();
    // The load in force: a computation that got as far reads it.
    if (computed && NumberFieldsRead()) {
      try {
        const double read = notation::TextToResistance(Text(controls::kEditRlast), separator_);
        FUZZ_CHECK(form_.LoadResistance() == read,
                   context() + "load " + fuzz::Describe(form_.LoadResistance()) + " for " +
                       fuzz::Quoted(Text(controls::kEditRlast)));
      } catch (const notation::Error&) {
        FUZZ_CHECK(form_.LoadResistance() == load, context() + "an unreadable load replaced");
      }
    } else {
      FUZZ_CHECK(form_.LoadResistance() == load, context() + "the load changed");
    }
    FUZZ_CHECK(static_cast<int>(model_.Items(controls::kListBoxR1).size()) == form_.Table().count,
               context() + "the list does not show the table");

    if (!computed) {
      for (const controls::Label label : kResults) {
        FUZZ_CHECK(!Changed(label), context() + Name(label) + " changed");
      }
      return;
    }
    if (const std::optional<HvRecalculation> decided = StatusOfTheFields()) {
      FUZZ_CHECK(status == *decided, context() + "the fields make it " + StatusName(*decided));
    } else {
      FUZZ_CHECK(status != HvRecalculation::Unreadable, context() + "every field reads");
    }
    if (status == HvRecalculation::Solved) {
      CheckSolution(context);
    } else {
      for (const controls::Label label : kResults) {
        FUZZ_CHECK(Text(label) == (label == controls::kLabelStrom ? "I=-?-" : "-?-"),
                   context() + Name(label) + " " + fuzz::Quoted(Text(label)) +
                       " beside fields that give no design");
      }
    }
  }

  void CheckSolution(const std::function<std::string()>& context) {
    const notation::StandardValueTable& table = form_.Table();
    const auto resistor = [&](std::string_view text) {
      try {
        return fuzz::IsTableEntry(table, notation::TextToResistance(text, separator_));
      } catch (const notation::Error&) {
        return false;
      }
    };
    const std::string& r1 = Text(controls::kLabelR1);
    FUZZ_CHECK(resistor(r1), context() + "LabelR1 " + fuzz::Quoted(r1));
    // "68K(10 Stück)": a table entry and a chain of at least one.
    const std::string& r2 = Text(controls::kLabelR2);
    constexpr std::string_view kChainEnd = " Stück)";
    const std::size_t open = r2.find('(');
    bool chain = open != std::string::npos && r2.ends_with(kChainEnd) &&
                 open + 1 + kChainEnd.size() <= r2.size() && resistor(r2.substr(0, open));
    if (chain) {
      const std::string count = r2.substr(open + 1, r2.size() - open - 1 - kChainEnd.size());
      chain = !count.empty() && count.size() <= 10 && count[0] >= '1' && count[0] <= '9' &&
              count.find_first_not_of("0123456789") == std::string::npos &&
              std::stoll(count) <= 2147483647;
    }
    FUZZ_CHECK(chain, context() + "LabelR2 " + fuzz::Quoted(r2));
    const std::string& current = Text(controls::kLabelStrom);
    FUZZ_CHECK(current.starts_with("I=") && fuzz::ReadUnitText(std::string_view(current).substr(2),
                                                               fuzz::kCurrentUnits, separator_),
               context() + "LabelStrom " + fuzz::Quoted(current));
    for (const controls::Label label : {controls::kLabelU2ist, controls::kLabelR2V}) {
      FUZZ_CHECK(fuzz::ReadUnitText(Text(label), fuzz::kVoltageUnits, separator_),
                 context() + Name(label) + " " + fuzz::Quoted(Text(label)));
    }
    for (const controls::Label label : {controls::kLabelR1Watt, controls::kLabelR2Watt}) {
      FUZZ_CHECK(fuzz::ReadUnitText(Text(label), fuzz::kPowerUnits, separator_),
                 context() + Name(label) + " " + fuzz::Quoted(Text(label)));
    }
    const std::string& deviation = Text(controls::kLabelAbweichung);
    constexpr std::string_view kDeviation = "Abweichung: ";
    FUZZ_CHECK(deviation.starts_with(kDeviation) && deviation.ends_with("%") &&
                   notation::TryTextToReal(
                       std::string_view(deviation).substr(kDeviation.size(),
                                                          deviation.size() - kDeviation.size() - 1),
                       separator_),
               context() + "LabelAbweichung " + fuzz::Quoted(deviation));
  }

  fuzz::FuzzInput& input_;
  hvdivider::HvDividerForm& form_;
  Model& model_;
  notation::DecimalSeparator separator_;
  std::vector<fuzz::Change> changes_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::StartedForms<hvdivider::HvDividerForm> forms;
  fuzz::FuzzInput input(data, size);
  hvdivider::HvDividerForm& form = forms.Fresh(input.Separator(), StartedForm);
  Session session(input, form);
  session.Run();
  return 0;
}
