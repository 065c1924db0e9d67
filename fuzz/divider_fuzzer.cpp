// The divider window's core (DividerForm and its form model) fed random
// texts in all seven edits, typed keys through the edits' key filters, random
// modes, series, resistor steps and current steps, each as the window raises
// it in the model. After every event: the labels hold what the tool writes
// there (values, units, failure marks), never an infinity or NaN; the state
// stays finite; at most one error box, and only for what escapes by design (a
// resistor step on an unreadable field, a power beyond the double range).
// Once per input the plain pair search is compared with the checked one.

#include <array>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "divider/divider_form.h"
#include "divider/pair_search.h"
#include "formmodel/form_model.h"
#include "fuzz/fuzz_support.h"
#include "notation/errors.h"
#include "notation/resistor_notation.h"
#include "notation/standard_series.h"
#include "notation/utf8.h"

namespace {

using formmodel::ControlId;

// A recalculation in mode 2 with E24 walks 57 600 pairs; this many events
// keep an input well below a second.
constexpr int kMaxEvents = 64;

constexpr std::array<std::string_view, 7> kEdits = {
    "EditU1", "EditU2", "EditR1", "EditR2", "EditStromMax", "EditStromMin", "EditToleranz"};

// Texts at the edges of what the fields read.
constexpr std::array<std::string_view, 16> kEdgeTexts = {"0",
                                                         "-5",
                                                         "1e4000",
                                                         "1e308",
                                                         "1e-320",
                                                         "1E-4000",
                                                         "",
                                                         "-",
                                                         "1K5",
                                                         "1M5K",
                                                         "K",
                                                         "R",
                                                         "99999999999999999999",
                                                         "0,0",
                                                         "1e-3",
                                                         "1e9"};

// The texts of the resistances of all six series, which LabelR1 and
// LabelR2 show. (Entries of E6 to E24 below 10 Ω are not always the doubles
// their texts read as: 12 x 0.1 is 1.2000000000000002, written "1R2".)
const std::set<std::string>& StandardValueTexts() {
  static const std::set<std::string> texts = [] {
    std::set<std::string> all;
    for (int series = 0; series < notation::kStandardSeriesCount; ++series) {
      notation::StandardValueTable table;
      const notation::StandardValueList list = notation::BuildStandardValueTable(table, series, -3);
      all.insert(list.texts.begin(), list.texts.end());
    }
    return all;
  }();
  return texts;
}

bool HasInfinityOrNan(std::string_view text) {
  return text.find("INF") != std::string_view::npos || text.find("NAN") != std::string_view::npos;
}

class Session {
 public:
  Session(fuzz::FuzzInput& input, notation::DecimalSeparator separator)
      : input_(input), separator_(separator), form_(separator), model_(form_.Model()) {
    for (ControlId control = 0; control < model_.Count(); ++control) {
      design_texts_.push_back(model_.Text(control));
    }
    model_.Run([this] { form_.FormCreate(); });
    Check("FormCreate", 0);
  }

  void Run() {
    for (int event = 0; event < kMaxEvents && !input_.Empty(); ++event) {
      const std::size_t boxes_before = model_.ErrorBoxTexts().size();
      std::string description;
      bool resistor_step = false;
      switch (input_.Byte() % 8) {
        case 0:
        case 1: {
          const std::string_view edit = kEdits[input_.Byte() % kEdits.size()];
          const std::string text = RandomText();
          description = "text " + fuzz::Quoted(text) + " into " + std::string(edit);
          model_.UserEdit(model_.Id(edit), text);
          break;
        }
        case 2: {
          const std::string_view edit = kEdits[input_.Byte() % kEdits.size()];
          const char32_t key = input_.Bool() ? input_.Byte() : input_.Uint32() & 0x1FFFFF;
          description = "key " + std::to_string(key) + " into " + std::string(edit);
          TypeInto(model_.Id(edit), key);
          break;
        }
        case 3: {
          const int mode = input_.IntInRange(1, 5);
          description = "mode " + std::to_string(mode);
          model_.Click(model_.Id("RadioButton" + std::to_string(mode)));
          break;
        }
        case 4: {
          const int series = input_.IntInRange(0, notation::kStandardSeriesCount - 1);
          description = "series " + std::to_string(series);
          model_.ChooseItem(model_.Id("RadioGroupE"), series);
          break;
        }
        default: {
          constexpr std::string_view kSpinButtons[] = {"SpinButtonR1", "SpinButtonR2",
                                                       "SpinButtonStrom"};
          const std::string_view spin_button = kSpinButtons[input_.Byte() % 3];
          const bool up = input_.Bool();
          description = std::string(up ? "up " : "down ") + std::string(spin_button);
          resistor_step = spin_button != "SpinButtonStrom";
          up ? model_.ClickUp(model_.Id(spin_button)) : model_.ClickDown(model_.Id(spin_button));
          break;
        }
      }
      Check(description, boxes_before, resistor_step);
    }
  }

 private:
  std::string RandomText() {
    switch (input_.Byte() % 6) {
      case 0:
        return std::string(kEdgeTexts[input_.Byte() % kEdgeTexts.size()]);
      case 1:
        return notation::RealToText(input_.FiniteDouble(), notation::FloatStyle::kGeneral, 15, 0,
                                    separator_);
      case 2:
        return notation::RealToText(input_.FiniteExtended(), notation::FloatStyle::kGeneral, 18, 0,
                                    separator_);
      case 3:
        return notation::ResistanceToText(input_.FiniteDouble());
      default:
        return input_.Text(24);
    }
  }

  // A key typed at the end of the edit, as the window types it: through the
  // edit's key filter, then the edit's new text as the user's edit.
  void TypeInto(ControlId edit, char32_t key) {
    if (!model_.FilterKey(edit, key)) return;
    std::string text = model_.Text(edit);
    if (key == U'\b') {
      notation::RemoveLastCharacter(text);
    } else if (key >= 0x20 && key != 0x7F) {
      notation::AppendUtf8(text, key);
    }
    model_.UserEdit(edit, text);
  }

  void Check(const std::string& description, std::size_t boxes_before, bool resistor_step = false) {
    const int mode = form_.Solver().SelectedMode();
    for (ControlId control = 0; control < model_.Count(); ++control) {
      const formmodel::ControlDesign& design = model_.DesignOf(control);
      if (design.kind != formmodel::Kind::kLabel) continue;
      const std::string_view name = design.name;
      const std::string& text = model_.Text(control);
      const std::string context = "after " + description + ": " + std::string(name) + " " +
                                  fuzz::Quoted(text) + " in mode " + std::to_string(mode);
      FUZZ_CHECK(!HasInfinityOrNan(text), context);
      const bool unchanged = text == design_texts_[static_cast<std::size_t>(control)];
      if (name == "LabelStrom") {
        FUZZ_CHECK(text.starts_with("I="), context);
      } else if (name == "LabelU2ist" || name == "LabelU1ist") {
        FUZZ_CHECK(unchanged || text == "-?-" || text.ends_with("V"), context);
      } else if (name == "LabelR1" || name == "LabelR2") {
        FUZZ_CHECK(unchanged || text == "-?-" || StandardValueTexts().count(text) == 1, context);
      } else if (name == "LabelAbweichung") {
        FUZZ_CHECK(
            unchanged || text == "-?-" || (text.starts_with("Abweichung: ") && text.ends_with("%")),
            context);
      } else if (name == "LabelR1Watt" || name == "LabelR2Watt") {
        // "-?-" after a failed mode: no powers from the state it left.
        FUZZ_CHECK(text == "-?-" || text.ends_with("W"), context);
      } else if (name == "LabelU2min" || name == "LabelU2max" || name == "LabelU2Delta") {
        FUZZ_CHECK(unchanged || text.ends_with("V"), context);
      } else {
        FUZZ_CHECK(text.find('?') == std::string::npos, context);
      }
    }

    const divider::DividerState& state = form_.Solver().State();
    for (const double value :
         {state.U1, state.U2, state.R1, state.R2, state.Current, state.CurrentMinLimit,
          state.CurrentMaxLimit, state.SearchCurrentMin, state.SearchCurrentMax, state.Tolerance}) {
      FUZZ_CHECK(std::isfinite(value),
                 "after " + description + ": state value " + fuzz::Describe(value));
    }

    const auto& boxes = model_.ErrorBoxTexts();
    FUZZ_CHECK(boxes.size() <= boxes_before + 1, "after " + description + ": " +
                                                     std::to_string(boxes.size() - boxes_before) +
                                                     " error boxes");
    if (boxes.size() > boxes_before) {
      const std::string& box = boxes.back();
      const bool overflow = box == std::string(notation::OverflowError().what()) + ".";
      const bool unreadable = resistor_step && box.ends_with("' ist kein gültiger Gleitkommawert.");
      FUZZ_CHECK(overflow || unreadable,
                 "after " + description + ": error box " + fuzz::Quoted(box));
    }
  }

  fuzz::FuzzInput& input_;
  notation::DecimalSeparator separator_;
  divider::DividerForm form_;
  formmodel::FormModel& model_;
  // The text of each control before FormCreate.
  std::vector<std::string> design_texts_;
};

// The plain pair search gives what the checked one gives, failures included.
// On E6 to E24: the checked walk over E192 takes a fifth of a second.
void ComparePairSearches(fuzz::FuzzInput& input) {
  notation::StandardValueTable table;
  notation::BuildStandardValueTable(table, input.IntInRange(0, 2), -3);
  const double u1 = input.FiniteDouble();
  const double u2 = input.FiniteDouble();
  const divider::CurrentWindow window{input.FiniteDouble(), input.FiniteDouble()};
  const bool ascending = input.Bool();
  const auto search = [&](auto function) -> std::string {
    try {
      const std::optional<divider::ResistorPair> pair = function(table, u1, u2, window, ascending);
      if (!pair) return "none";
      return std::to_string(pair->r1_index) + "/" + std::to_string(pair->r2_index);
    } catch (const std::exception& error) {
      FUZZ_CHECK(fuzz::IsOwnErrorWithItsMessage(error), fuzz::DescribeError(error));
      return error.what();
    }
  };
  const std::string plain = search(divider::FindBestPair);
  const std::string checked = search(divider::FindBestPairChecked);
  FUZZ_CHECK(plain == checked, "U1 " + fuzz::Describe(u1) + " U2 " + fuzz::Describe(u2) +
                                   " window " + fuzz::Describe(window.min_milliamps) + " .. " +
                                   fuzz::Describe(window.max_milliamps) + ": plain " + plain +
                                   ", checked " + checked);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzInput input(data, size);
  const notation::DecimalSeparator separator = input.Separator();
  if (input.Byte() % 4 == 0) ComparePairSearches(input);
  Session session(input, separator);
  session.Run();
  return 0;
}
