// The divider window's logic (DividerSolver through DividerTextModel) fed
// random texts in all seven edits, typed keys through the edits' key
// filters, random modes, series, resistor steps and current steps. After
// every event: the labels hold what the tool writes there (values, units,
// failure marks), never an infinity or NaN; the state stays finite; at most
// one error box, and only for what escapes by design (a resistor step on an
// unreadable field, a power beyond the double range). Once per input the
// plain pair search is compared with the checked one.

#include <array>
#include <cmath>
#include <optional>
#include <set>
#include <string>

#include "divider/divider_solver.h"
#include "divider/divider_text_model.h"
#include "divider/key_filters.h"
#include "divider/pair_search.h"
#include "fuzz/fuzz_support.h"
#include "notation/errors.h"
#include "notation/resistor_notation.h"
#include "notation/standard_series.h"
#include "notation/utf8.h"

namespace {

using divider::Control;

// A recalculation in mode 2 with E24 walks 57 600 pairs; this many events
// keep an input well below a second.
constexpr int kMaxEvents = 64;

constexpr std::array<Control, 7> kEdits = {
    Control::EditU1,       Control::EditU2,       Control::EditR1,      Control::EditR2,
    Control::EditStromMax, Control::EditStromMin, Control::EditToleranz};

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
      : input_(input),
        separator_(separator),
        model_(separator, divider::DividerTextModel::FixedPitch(6)),
        solver_(model_, separator) {
    model_.Bind(solver_);
    model_.Create();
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
          const Control edit = kEdits[input_.Byte() % kEdits.size()];
          const std::string text = RandomText();
          description = "text " + fuzz::Quoted(text) + " into " + std::string(ControlName(edit));
          model_.SetText(edit, text);
          break;
        }
        case 2: {
          const Control edit = kEdits[input_.Byte() % kEdits.size()];
          const char32_t key = input_.Bool() ? input_.Byte() : input_.Uint32() & 0x1FFFFF;
          description = "key " + std::to_string(key) + " into " + std::string(ControlName(edit));
          TypeInto(edit, key);
          break;
        }
        case 3: {
          const int mode = input_.IntInRange(1, 5);
          description = "mode " + std::to_string(mode);
          model_.ClickRadioButton(mode);
          break;
        }
        case 4: {
          const int series = input_.IntInRange(0, notation::kStandardSeriesCount - 1);
          description = "series " + std::to_string(series);
          model_.ClickSeries(series);
          break;
        }
        default: {
          constexpr Control kSpinButtons[] = {Control::SpinButtonR1, Control::SpinButtonR2,
                                              Control::SpinButtonStrom};
          const Control spin_button = kSpinButtons[input_.Byte() % 3];
          const bool up = input_.Bool();
          description = std::string(up ? "up " : "down ") + std::string(ControlName(spin_button));
          resistor_step = spin_button != Control::SpinButtonStrom;
          up ? model_.ClickSpinUp(spin_button) : model_.ClickSpinDown(spin_button);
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

  void TypeInto(Control edit, char32_t key) {
    const bool resistor = edit == Control::EditR1 || edit == Control::EditR2;
    const std::optional<char32_t> passed =
        resistor ? divider::ResistorKeyFilter(key) : divider::NumericKeyFilter(key, separator_);
    if (!passed) return;
    std::string text = model_.Text(edit);
    if (*passed == divider::kBackspace) {
      notation::RemoveLastCharacter(text);
    } else {
      notation::AppendUtf8(text, *passed);
    }
    model_.SetText(edit, text);
  }

  void Check(const std::string& description, std::size_t boxes_before, bool resistor_step = false) {
    const auto context = [&](Control control) {
      return "after " + description + ": " + std::string(ControlName(control)) + " " +
             fuzz::Quoted(model_.Text(control)) + " in mode " +
             std::to_string(model_.SelectedMode());
    };
    for (int i = 0; i < divider::kControlCount; ++i) {
      const auto control = static_cast<Control>(i);
      if (divider::IsEdit(control)) continue;
      const std::string text = model_.Text(control);
      FUZZ_CHECK(!HasInfinityOrNan(text), context(control));
      const bool design = text == divider::DesignText(control, separator_);
      switch (control) {
        case Control::LabelStrom:
          FUZZ_CHECK(text.starts_with("I="), context(control));
          break;
        case Control::LabelU2ist:
        case Control::LabelU1ist:
          FUZZ_CHECK(design || text == "-?-" || text.ends_with("V"), context(control));
          break;
        case Control::LabelR1:
        case Control::LabelR2:
          FUZZ_CHECK(design || text == "-?-" || StandardValueTexts().count(text) == 1,
                     context(control));
          break;
        case Control::LabelAbweichung:
          FUZZ_CHECK(text == "-?-" || (text.starts_with("Abweichung: ") && text.ends_with("%")),
                     context(control));
          break;
        case Control::LabelR1Watt:
        case Control::LabelR2Watt:
          FUZZ_CHECK(text.ends_with("W"), context(control));
          break;
        case Control::LabelU2min:
        case Control::LabelU2max:
        case Control::LabelU2Delta:
          FUZZ_CHECK(design || text.ends_with("V"), context(control));
          break;
        default:
          FUZZ_CHECK(text.find('?') == std::string::npos, context(control));
          break;
      }
    }

    const divider::DividerState& state = solver_.State();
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
  divider::DividerTextModel model_;
  divider::DividerSolver solver_;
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
