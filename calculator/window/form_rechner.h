#pragma once

// The calculator's window. Every key goes to the engine first as a key-down
// (F1..F9, Ctrl+C/V, Alt+F4 and the power key, mapped to virtual-key codes),
// then as the typed character (TypeKey); after each of the two the window
// copies DisplayText, TapeText and MemoryList into its controls, even when
// the engine failed halfway. The engine calls ArrangeHelp back when the help
// or the memory panel is shown or hidden.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calculator/calculator_state.h"
#include "calculator/special_keys.h"
#include "forms/containers.h"
#include "forms/form.h"
#include "forms/image.h"
#include "forms/keys.h"
#include "forms/label.h"
#include "forms/list_box.h"

namespace calculator {

// The application title of the calculator: task bar and error boxes.
inline constexpr char kApplicationTitle[] = "Wemblor";

// Heights in the layout count the title bar and frame of a classic
// single-border window; this is their share, taken off to get the height of
// the client area that Qt sizes. 29 = a title bar of 23 plus 3 pixels of
// frame above and below.
inline constexpr int kFrameHeight = 29;
inline constexpr int kClientWidth = 471;

// Program start, once the QApplication exists: the application title
// "Wemblor" for the error boxes. Qt's application display name stays unset,
// or Qt would append it to the caption.
void SetUpApplication();

// The virtual-key code of a Qt key for FormKeyDown: F1..F24 112.., letters
// 65..90, digits 48..57, the ^ key (dead or not, and its shifted degree sign)
// 220; 0 for every other key.
//   VirtualKeyOf(Qt::Key_F4) == 115   VirtualKeyOf(Qt::Key_Dead_Circumflex) == 220
std::uint16_t VirtualKeyOf(int qt_key);

class TFormRechner : public forms::Form, private CalculatorPlatform {
 public:
  // Builds the window with its controls as designed and runs FormCreate. The
  // decimal separator is forms::LocaleDecimalSeparator() at this moment.
  explicit TFormRechner(QWidget* parent = nullptr);

  // The controls, in z-order (later ones on top); owned by the window.
  forms::Label* LabelInput;
  forms::Label* LabelAlles;
  forms::Image* ImageLegende;
  forms::Label* LabelHilfe;
  forms::Label* LabelE1;
  forms::Label* LabelE2;
  forms::Label* LabelVersion;
  forms::Panel* PanelMemory;
  forms::Label* Label2;
  forms::ListBox* ListBoxMemory;

  // Creation: the engine's start state, the help hidden, the memory list
  // emptied and the window laid out 102 high (outer).
  void FormCreate();

  // Lays the window out for HelpShown and MemoryPanelShown: the window's
  // height, the legend's top, LabelHilfe's text and colour, which controls
  // show. Outer heights 102 / 283 (memory) / 720 (help, legend at 92) / 881
  // (both, legend at 253).
  void ArrangeHelp();

  // The key handlers of the window and of ListBoxMemory. Errors of the engine
  // leave them (forms::Guard shows the error box); the controls show the state
  // all the same.
  void FormKeyDown(forms::KeyDown& key);
  void FormKeyPress(char32_t& key);

  const CalculatorState& State() const { return state_; }

  // The window's height with title bar and frame, as the layout counts it.
  int OuterHeight() const { return height() + kFrameHeight; }

 private:
  // CalculatorPlatform: the system's text clipboard and closing the window.
  bool ClipboardHasText() override;
  std::string ClipboardText() override;
  void SetClipboardText(std::string_view text) override;
  void RequestClose() override;

  void BuildControls();
  // Copies the engine's texts into LabelInput, LabelAlles and ListBoxMemory.
  void ShowState();

  CalculatorState state_;
  // The list lines last shown, to rebuild the list only when they change.
  std::vector<std::string> shown_memory_;
  // The last key-down was the power key: its own '^' character is not typed
  // again (the key already put "^" on the tape).
  bool power_key_down_ = false;
};

}  // namespace calculator
