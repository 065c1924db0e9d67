/*
 * Checks the calculator's memory of nine slots, F1 to F9. List gives one "Fn: text" line per
 * stored slot in slot order, whatever the order of the stores. PanelShown turns on at the first
 * store and off at Clear. Text of a slot never stored is empty. A slot outside 1 to 9 throws
 * RangeCheckError from both Store and Text and changes nothing.
 */
#include "calculator/calculator_memory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "notation/errors.h"

namespace calculator {
namespace {

using Lines = std::vector<std::string>;

TEST(CalculatorMemory, OneLinePerSlotInSlotOrder) {
  CalculatorMemory memory;
  EXPECT_FALSE(memory.PanelShown());
  memory.Store(3, "1");
  EXPECT_TRUE(memory.PanelShown());
  memory.Store(1, "2");
  memory.Store(9, "4k7");
  EXPECT_EQ(memory.List(), (Lines{"F1: 2", "F3: 1", "F9: 4k7"}));
  // A second store replaces the slot's line in place.
  memory.Store(3, "ERROR");
  EXPECT_EQ(memory.List(), (Lines{"F1: 2", "F3: ERROR", "F9: 4k7"}));
  EXPECT_EQ(memory.Text(3), "ERROR");
  EXPECT_EQ(memory.Text(2), "");
}

TEST(CalculatorMemory, AnEmptyTextIsListedButLeavesTheSlotFree) {
  CalculatorMemory memory;
  // Stored empty, slot 5 still gets a listed line, yet Text reads it the same as a free slot.
  memory.Store(5, "");
  EXPECT_EQ(memory.List(), Lines{"F5: "});
  EXPECT_EQ(memory.Text(5), "");
}

TEST(CalculatorMemory, ClearFreesEverySlotAndHidesThePanel) {
  CalculatorMemory memory;
  memory.Store(1, "1");
  memory.Store(2, "2");
  memory.Clear();
  EXPECT_FALSE(memory.PanelShown());
  EXPECT_EQ(memory.List(), Lines{});
  EXPECT_EQ(memory.Text(1), "");
  EXPECT_EQ(memory.Text(2), "");
}

TEST(CalculatorMemory, OnlyNineSlots) {
  CalculatorMemory memory;
  for (const int n : {0, 10, -1}) {
    EXPECT_THROW(memory.Store(n, "1"), notation::RangeCheckError) << n;
    EXPECT_THROW(memory.Text(n), notation::RangeCheckError) << n;
  }
  EXPECT_FALSE(memory.PanelShown());
  EXPECT_EQ(memory.List(), Lines{});
}

}  // namespace
}  // namespace calculator
