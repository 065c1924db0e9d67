// The calculator window's core driven key by key (calculator_session.h) with
// clipboard texts of up to 120 000 bytes: pasted, extended, read again at
// every key, stored and recalled. Fewer keys an input than the calculator
// target, since each key may re-read a text of that size. The bound keeps
// such a text, with room for a key, inside the blocks the address sanitizer's
// allocator keeps for reuse (up to 128 KiB); larger ones are mapped and
// unmapped every time, which cost a third of the executions.

#include <cstddef>
#include <cstdint>

#include "fuzz/calculator_session.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::RunCalculatorSession(data, size,
                             {.max_events = 8, .max_typed_keys = 16, .max_clipboard = 120'000});
  return 0;
}
