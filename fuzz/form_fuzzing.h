#pragma once

// What the fuzz targets of the three windows share: a form built and started
// once and returned to its start for every input, the user's ways of changing
// an edit as forms::ModelForm raises them, and the checks every window's
// texts and error boxes must pass after every event.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "formmodel/form_model.h"
#include "fuzz/fuzz_support.h"
#include "notation/number_text.h"
#include "notation/standard_series.h"

namespace fuzz {

// What a form holds besides its model, for StartedForms: the form's own
// state value (CalculatorForm::State, HvDividerForm::State). A form that
// keeps it elsewhere has a part of its own with the same two functions.
struct FormStatePart {
  template <class Form>
  static auto Take(const Form& form) {
    return form.CurrentState();
  }
  template <class Form, class State>
  static void Give(Form& form, const State& state) {
    form.SetState(state);
  }
};

// Forms of one type, one for each decimal separator: built and started the
// first time one is asked for, then taken back to that start for every
// later input, which costs less than building and starting a form. The
// start is a copy of the form's state values: its model's (controls, form,
// pending changes, what the listener heard) and its own (`Part`), so that
// a form taken back shows, computes and announces as a fresh one. The
// form's pending changes and error boxes are taken, so that a session sees
// only its own.
template <class Form, class Part = FormStatePart>
class StartedForms {
 public:
  // `make(separator)` returns a std::unique_ptr<Form> whose FormCreate ran.
  template <class Make>
  Form& Fresh(notation::DecimalSeparator separator, const Make& make) {
    Entry* entry = nullptr;
    for (Entry& candidate : entries_) {
      if (candidate.separator == separator) entry = &candidate;
    }
    if (entry == nullptr) {
      std::unique_ptr<Form> form = make(separator);
      Start start{form->Model().CurrentState(), Part::Take(*form)};
      entry = &entries_.emplace_back(Entry{separator, std::move(form), std::move(start)});
    } else {
      entry->form->Model().SetState(entry->start.model);
      Part::Give(*entry->form, entry->start.own);
    }
    formmodel::FormModel& model = entry->form->Model();
    model.TakeChanges([](formmodel::ControlId, std::uint16_t) {});
    model.TakeErrorBoxTexts();
    return *entry->form;
  }

 private:
  struct Start {
    formmodel::FormModel::State model;
    decltype(Part::Take(std::declval<const Form&>())) own;
  };
  struct Entry {
    notation::DecimalSeparator separator;
    std::unique_ptr<Form> form;
    Start start;
  };
  std::vector<Entry> entries_;
};

// A text for a number or resistor field: one at the edges of what the
// readers take ("1e4000", "1K5", "-", ...), a number as RealToText or
// ResistanceToText writes it, or up to 24 raw bytes.
std::string FieldText(FuzzInput& input, notation::DecimalSeparator separator);

// The text with every "N" made "n": no "INF" or "NAN" can arrive from the
// user then, so that those the checks find come from a computation.
std::string WithoutCapitalN(std::string text);

// One change of an edit's text by the user, read from the input, run on the
// model as the window raises it, and described for reports:
//  - a key typed with the cursor after some character: FilterKey, then the
//    key that passed typed there (Backspace removes the character before the
//    cursor, other control characters type nothing), then UserEdit;
//  - a FieldText pasted over a range (FilterText, the result in place of the
//    range, UserEdit), or a range cut out;
//  - beyond what the window allows, the edit's whole text set at once
//    (UserEdit of any text without N): the core must stand any text.
// Keys come mostly from `keys`, otherwise they are any code point. No key
// typed and no text pasted holds a capital N (WithoutCapitalN).
std::string EditEvent(FuzzInput& input, formmodel::FormModel& model, formmodel::ControlId edit,
                      std::u32string_view keys);
template <class Table>
std::string EditEvent(FuzzInput& input, formmodel::FormModelOf<Table>& model,
                      formmodel::Edit<Table> edit, std::u32string_view keys) {
  return EditEvent(input, model, edit.Index(), keys);
}

// "INF" or "NAN" anywhere in the text.
bool HasInfinityOrNan(std::string_view text);

// Whether `box` is an error box text of the system's own: one of the
// messages of notation/errors.h or of `other_messages`, or a conversion
// error "'<text>' ist kein gültiger Gleitkommawert", each with the full stop
// that notation::ErrorBoxText adds.
bool IsOwnErrorBoxText(std::string_view box, std::span<const std::string_view> other_messages = {});

// The error box text of a conversion error for `text`.
std::string ConversionBoxText(std::string_view text);

// The error boxes a divider window lets escape: an overflow (of a power, or
// of a resistor arrow's value), and the conversion error of the text a
// resistor arrow read, `stepped_text` before the click (nullopt: no arrow).
bool IsOverflowBox(std::string_view box);
bool IsSteppedFieldBox(std::string_view box, const std::optional<std::string>& stepped_text,
                       notation::DecimalSeparator separator);

// The value of an engineering text ("2,5mV", "I=-2E9nA", "146,5mW"): the
// number before one of `units` (the unit with its prefixes, longest first
// where one ends another), read by TextToReal; nullopt when the text is not
// of that form.
std::optional<notation::Extended> ReadUnitText(std::string_view text,
                                               std::span<const std::string_view> units,
                                               notation::DecimalSeparator separator);

// Whether `value` is an entry of the table (which the tools build
// ascending).
bool IsTableEntry(const notation::StandardValueTable& table, double value);

// The units of CurrentToText (after "I="), VoltageToText and PowerToText.
extern const std::span<const std::string_view> kCurrentUnits;
extern const std::span<const std::string_view> kVoltageUnits;
extern const std::span<const std::string_view> kPowerUnits;

// The controls an event changed, with what changed in each (TakeChanges);
// the form itself (control -1) is left out.
struct Change {
  formmodel::ControlId control;
  std::uint16_t aspects;
};
void TakeChanges(formmodel::FormModel& model, std::vector<Change>& changes);

// The checks every window passes after every event: no changed text or list
// line holds "INF" or "NAN", and every error box raised is one of the
// system's own. Returns the error boxes raised, taken from the model.
// `describe` says what the event was, for the report; it runs only when a
// check fails.
std::vector<std::string> CheckEvent(formmodel::FormModel& model, std::span<const Change> changes,
                                    const std::function<std::string()>& describe,
                                    std::span<const std::string_view> other_messages = {});

}  // namespace fuzz
