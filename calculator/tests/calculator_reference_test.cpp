#include <gtest/gtest.h>

#include <string>

#include "calculator/calculator_state.h"
#include "calculator/tests/key_script.h"
#include "testing/golden_tsv.h"

namespace calculator {
namespace {

// The reference cases on the calculator itself; the core form and the window
// replay them too (calculator_form_test.cpp, form_rechner_test.cpp).
TEST(CalculatorReference, Replay) {
  const auto rows = testing_support::ReadGoldenTable(TEST_DATA_DIR "/calculator.tsv");
  ASSERT_FALSE(rows.empty());
  for (const auto& row : rows) {
    const std::string& sep = row["sep"];
    ASSERT_EQ(sep.size(), 1U) << row.Describe();
    CalculatorState state{DecimalSeparator(static_cast<char32_t>(sep[0]))};
    test_support::FakePlatform platform;
    const std::string errors = test_support::PlayKeys(state, platform, row["keys"]);

    SCOPED_TRACE(row.Describe());
    EXPECT_EQ(state.DisplayText(), row["DisplayText"]);
    EXPECT_EQ(state.TapeText(), row["TapeText"]);
    EXPECT_EQ(state.EntryText(), row["EntryText"]);
    EXPECT_EQ(testing_support::Joined(state.MemoryList()), row["MemoryList"]);
    EXPECT_EQ(errors, row["errors"]);
  }
}

}  // namespace
}  // namespace calculator
