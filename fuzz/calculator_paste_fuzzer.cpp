// The calculator window's core driven key by key (calculator_session.h) with
// clipboard texts of up to 128 KiB: pasted, extended, read again at every key,
// stored and recalled. Fewer keys an input than the calculator target, since
// each key may re-read a text of that size.

#include <cstddef>
#include <cstdint>

#include "fuzz/calculator_session.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::RunCalculatorSession(data, size,
                             {.max_events = 16, .max_typed_keys = 32, .max_clipboard = 1 << 17});
  return 0;
}
