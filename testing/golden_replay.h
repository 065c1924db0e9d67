#pragma once

// What the reference case replays of every tool share: comparing the texts a
// case names, and its decimal separator. The tools' replays drive their core
// or their real window through one driver each (divider/tests/golden_replay.h,
// hvdivider/tests/golden_replay.h).

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "testing/golden_tsv.h"

namespace testing_support {

// Expects each of `controls` to show the text of its column, and the error
// boxes to be those of the column "errors"; reports every mismatch (a row
// marked "fragile" says so). Returns whether all matched.
inline bool ExpectGoldenTexts(const GoldenRow& row, std::span<const std::string_view> controls,
                              const std::function<std::string(std::string_view)>& text_of,
                              const std::string& error_boxes) {
  bool matches = true;
  for (const std::string_view control : controls) {
    const std::string name(control);
    const std::string text = text_of(control);
    EXPECT_EQ(text, row[name]) << name << (row["fragile"] == "1" ? " (fragile)" : "");
    matches = matches && text == row[name];
  }
  EXPECT_EQ(error_boxes, row["errors"]);
  return matches && error_boxes == row["errors"];
}

// The decimal separator of a case, the column "sep" (one ASCII character).
inline char32_t GoldenSeparator(const GoldenRow& row) {
  const std::string& text = row["sep"];
  if (text.size() != 1) ADD_FAILURE() << "separator must be one ASCII character";
  return static_cast<unsigned char>(text.at(0));
}

}  // namespace testing_support
