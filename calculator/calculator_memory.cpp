#include "calculator/calculator_memory.h"

#include <algorithm>
#include <utility>

#include "notation/errors.h"

namespace calculator {

namespace {

std::size_t SlotIndex(int n) {
  if (n < 1 || n > kMemorySlots) throw notation::RangeCheckError();
  return static_cast<std::size_t>(n - 1);
}

}  // namespace

CalculatorMemory::CalculatorMemory() { list_.reserve(kMemorySlots); }

void CalculatorMemory::Store(int n, std::string_view text) {
  slots_[SlotIndex(n)] = text;
  panel_shown_ = true;

  const char digit = static_cast<char>('0' + n);
  std::string line = "F";
  line += digit;
  line += ": ";
  line += text;
  // A slot's line is found by its second character, the slot digit, and
  // replaced in place; a new line goes to its sorted place, which is slot order.
  bool replaced = false;
  for (std::string& existing : list_) {
    if (existing.size() > 1 && existing[1] == digit) {
      existing = line;
      replaced = true;
    }
  }
  if (!replaced) list_.insert(std::lower_bound(list_.begin(), list_.end(), line), std::move(line));
}

const std::string& CalculatorMemory::Text(int n) const { return slots_[SlotIndex(n)]; }

void CalculatorMemory::Clear() {
  panel_shown_ = false;
  list_.clear();
  for (std::string& slot : slots_) slot.clear();
}

}  // namespace calculator
