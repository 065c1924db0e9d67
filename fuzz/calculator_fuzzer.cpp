// The calculator window's core driven key by key (calculator_session.h) with
// short clipboard texts, so that an input takes a fraction of a millisecond;
// calculator_paste pastes the long ones.

#include <cstddef>
#include <cstdint>

#include "fuzz/calculator_session.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::RunCalculatorSession(data, size,
                             {.max_events = 12, .max_typed_keys = 24, .max_clipboard = 256});
  return 0;
}
