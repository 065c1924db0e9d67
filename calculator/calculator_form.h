#pragma once

// Everything of the calculator window that needs no window: its controls (a
// formmodel::FormModel built from WemblorDesign) and the calculator behind
// them. Every key of the window or of ListBoxMemory goes to the calculator
// first as a key-down (FormKeyDown), then as the character it types
// (FormKeyPress); after each of the two the entry, its value in engineering
// notation, the tape and the memory list are written into LabelInput,
// LabelTechnisch, LabelAlles and ListBoxMemory, also when the calculator
// failed halfway. The calculator asks for ArrangeHelp when the
// help or the memory panel is shown or hidden.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calculator/calculator_design.h"
#include "calculator/calculator_state.h"
#include "calculator/special_keys.h"
#include "formmodel/form_model.h"
#include "notation/number_text.h"

namespace calculator {

// A text as the one-line labels and list lines show it: each line end (LF,
// CR, CR LF, and the other breaks: VT, FF, NEL, U+2028, U+2029) becomes "¶",
// each other control character, and each character that reorders the text
// around it (the bidirectional marks and overrides), "·"; the rest stays. A
// pasted line end would otherwise hide everything after it. What the
// calculator computes is not touched.
//   OneLineText("2*5\n+1=") == "2*5¶+1="    OneLineText("1\t2") == "1·2"
std::string OneLineText(std::string_view text);

// The model of the window: the controls of its design table, which the core
// names by calculator::controls.
using CalculatorModel = formmodel::FormModelOf<WemblorTable>;

class CalculatorForm {
 public:
  // The controls with their design texts, the handlers bound; the clipboard
  // and the closing of the window are `platform`'s, which must outlive the
  // form. Nothing is shown before FormCreate.
  CalculatorForm(notation::DecimalSeparator separator, CalculatorPlatform& platform);

  CalculatorForm(const CalculatorForm&) = delete;
  CalculatorForm& operator=(const CalculatorForm&) = delete;

  CalculatorModel& Model() { return model_; }
  const CalculatorModel& Model() const { return model_; }
  const CalculatorState& Calculator() const { return state_.calculator; }
  // The text of a control by name: Text("LabelInput") == "0" after FormCreate.
  const std::string& Text(std::string_view control) const;
  // The window's height with title bar and frame, as the layout counts it.
  int OuterHeight() const;

  // What the form holds besides the controls, as a value: the calculator,
  // whether the last key down was the power key, whose own '^' is not typed
  // again, and the memory's revision the list shows (none before the first).
  struct State {
    CalculatorState calculator;
    bool power_key_down = false;
    std::optional<std::uint64_t> listed_memory_revision;
  };
  const State& CurrentState() const { return state_; }
  // The form holds `state` again, as taken from it (CurrentState).
  void SetState(const State& state) { state_ = state; }

  // --- Handlers ----------------------------------------------------------------

  // The window was created: the calculator's start state, LabelHilfe grey,
  // the legend hidden, the design lines of ListBoxMemory gone, ArrangeHelp
  // (102 high), "0" in LabelInput and an empty tape.
  void FormCreate();
  // A key went down on the window or on ListBoxMemory: the key-down commands
  // (power key, F1..F9, Ctrl+C and Ctrl+V, Alt+F4), which consume the keys
  // they take. Their errors leave the handler after the texts are written.
  void FormKeyDown(formmodel::KeyDown& key);
  // The window itself took the focus (started, back from an error box or
  // another window, Tab from the memory list): announces the value and how
  // to get help, "Aktueller Wert 0, Hilfe mit Fragezeichen".
  void FormActivate();
  // A key of the window or of ListBoxMemory typed a character: TypeKey, except
  // for the '^' that the power key itself types where the layout has no dead
  // keys (the key-down put it on the tape already). The Backspace error leaves
  // the handler after the texts are written.
  void FormKeyPress(char32_t& key);

  // Lays the window out for the help and the memory panel: the outer height
  // 102 (neither), 283 (memory), 720 (help, legend at 92) or 881 (both, legend
  // at 253); LabelHilfe black "? blendet Hilfe aus" with the help, grey "? für
  // Hilfe" without; the legend and the captions LabelE1, LabelE2 and
  // LabelVersion with the help, PanelMemory with the memory.
  // Where the legend below would take the window past the platform's
  // AvailableClientArea, the legend stands beside the text lines and the
  // panel instead, if the window is wide enough for that: at (465, 8), the
  // client area 926 wide and 594 high (623 outside), so that every part of
  // the window can be seen. The window calls it again when its screen changes.
  void ArrangeHelp();

 private:
  // Writes the ends of DisplayText and TapeText into LabelInput and LabelAlles
  // and the starts of the memory lines into ListBoxMemory, each as
  // OneLineText, and the display's value in engineering notation into
  // LabelTechnisch.
  void ShowState();

  // What a listener hears of a key: the calculator as it was before the key.
  // The memory by its revision: its slots may hold megabytes each.
  struct Heard {
    std::string display;  // as LabelInput shows it
    bool error = false;
    bool help = false;
    std::uint64_t memory_revision = 0;
  };
  Heard Hear() const;
  // A text of the window as a listener hears it: "Fehler" for "ERROR".
  std::string Spoken(std::string_view shown) const;
  // The display's value as a listener grasps it fastest, with its prefix as
  // a word: "250 Nano", "3,197278911564626 Kilo"; "Fehler".
  std::string SpokenValue() const;
  // Announces what the key changed: "Fehler" when ERROR comes up, the legend
  // or the memory shown or hidden, a stored memory line, and the display's
  // value as SpokenEngineeringText says it ("250 Nano"; the display itself
  // where it reads as no value): at once after a key that finishes a
  // computation or a key-down command (`finished`), once the user pauses
  // after any other key.
  void AnnounceChanges(const Heard& before, bool finished);

  CalculatorModel model_;
  State state_;
  CalculatorPlatform& platform_;
};

}  // namespace calculator
