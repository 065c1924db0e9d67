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
  for (std::size_t i = 0; i < list_.size(); ++i) {
    std::string& existing = list_[i];
    if (existing.size() > 1 && existing[1] == digit) {
      last_stored_ = static_cast<int>(i);
      if (existing == line) return;
      existing = std::move(line);
      ++revision_;
      return;
    }
  }
  const auto place = std::lower_bound(list_.begin(), list_.end(), line);
  last_stored_ = static_cast<int>(place - list_.begin());
  list_.insert(place, std::move(line));
  ++revision_;
}

const std::string& CalculatorMemory::Text(int n) const { return slots_[SlotIndex(n)]; }

void CalculatorMemory::Clear() {
  panel_shown_ = false;
  if (!list_.empty()) ++revision_;
  list_.clear();
  last_stored_ = -1;
  for (std::string& slot : slots_) slot.clear();
}

}  // namespace calculator
