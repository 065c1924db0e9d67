#pragma once

// The calculator window's core, CalculatorForm with its form model, fed keys
// as the window delivers them (each key's key-down, FormKeyDown, then the
// character it types, FormKeyPress) and a clipboard that holds random texts,
// no text, or is held by another program. The form is built and started once
// per separator and restored for every input. Shared by the targets
// calculator (short clipboard texts: fast) and calculator_paste (clipboard
// texts of up to 120 000 bytes, fewer keys).
//
// After every key-down and every typed character, besides the checks of
// every window (form_fuzzing.h):
//  - at most one error box; a typed character raises one only for Backspace,
//    whose re-reading of the entry is not guarded; error boxes with the
//    messages of notation/errors.h or the clipboard's;
//  - no infinity or NaN in the values; the display follows the entry unless
//    "ERROR" is up; at most 99 entries on the stack (more only from a full
//    stack); the memory list in slot order with one "Fn: " line per slot,
//    shown only with the memory panel;
//  - LabelInput and LabelAlles show the last 400 characters of the display
//    and the tape, ListBoxMemory the first 400 of each memory line;
//  - LabelTechnisch shows the display's value in engineering notation as the
//    display's text, read anew, gives it: empty exactly where that text reads
//    as no value, else a text that reads back to the display's value in the
//    16 digits the calculator writes; Ctrl+Shift+C puts it on the clipboard;
//  - the layout follows the help and the memory panel: the legend and the
//    panel visible with them, the outer height 102, 283, 720 or 881, and the
//    help hint's text.
// Nothing the user types or pastes holds a capital N, so that "INF" and
// "NAN" can only come from a computation.

#include <cstddef>
#include <cstdint>

namespace fuzz {

struct CalculatorBounds {
  int max_events;             // events of one input
  int max_typed_keys;         // characters of one input, repeated sequences included
  std::size_t max_clipboard;  // bytes of a long clipboard text
};

// One session on the bytes of an input.
void RunCalculatorSession(const std::uint8_t* data, std::size_t size,
                          const CalculatorBounds& bounds);

}  // namespace fuzz
