#pragma once

// The calculator's nine memory slots (F1 to F9) and the lines of the memory
// list that the window shows, one per stored slot in slot order.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace calculator {

inline constexpr int kMemorySlots = 9;

class CalculatorMemory {
 public:
  CalculatorMemory();

  // Stores text in slot n (1..9), shows the panel and puts the line
  // "Fn: <text>" in place of the slot's line, or at its sorted place.
  // Storing an empty text leaves the slot free but lists it.
  // Throws RangeCheckError for another n; nothing changes then.
  //   Store(3, "1"), Store(1, "2"), Store(3, "4")  lists "F1: 2", "F3: 4"
  void Store(int n, std::string_view text);

  // The text of slot n (1..9); empty for a free slot.
  // Throws RangeCheckError for another n.
  const std::string& Text(int n) const;

  // Frees every slot, empties the list and hides the panel.
  void Clear();

  const std::vector<std::string>& List() const { return list_; }
  // Shown from the first store until Clear.
  bool PanelShown() const { return panel_shown_; }

  // Counts the changes of the list: a store that changed a line or added
  // one, a Clear of a list that had lines. A slot may hold megabytes: this
  // tells whether the list changed without comparing it.
  //   Store(1, "5"), Store(1, "5"), Store(2, "7"): 2
  std::uint64_t Revision() const { return revision_; }
  // The line of the slot stored last (its place in List), -1 when none is
  // listed.
  int LastStoredLine() const { return last_stored_; }

 private:
  std::array<std::string, kMemorySlots> slots_;
  std::vector<std::string> list_;
  bool panel_shown_ = false;
  std::uint64_t revision_ = 0;
  int last_stored_ = -1;
};

}  // namespace calculator
