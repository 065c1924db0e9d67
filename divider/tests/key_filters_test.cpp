/*
 * Checks the divider's two key filters by replaying key sequences through TypeThrough, which acts
 * as an edit. A key the filter rejects is dropped, a passed backspace removes the last character,
 * and any other passed character is appended. The numeric filter runs once with a comma and once
 * with a dot separator; the resistor filter takes no separator.
 */
#include "divider/key_filters.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "notation/number_text.h"
#include "notation/utf8.h"

namespace divider {
namespace {

const notation::DecimalSeparator kComma(U',');
const notation::DecimalSeparator kDot(U'.');

// Encodes the UTF-32 keys as UTF-8 so that a failing case names its keys in the test output.
std::string Utf8(std::u32string_view text) {
  std::string out;
  for (const char32_t c : text) notation::AppendUtf8(out, c);
  return out;
}

// What the edit holds after typing `keys` through a filter.
template <class Filter>
std::u32string TypeThrough(std::u32string_view keys, Filter filter) {
  std::u32string text;
  for (const char32_t key : keys) {
    const std::optional<char32_t> passed = filter(key);
    if (!passed) continue;
    if (*passed == kBackspace) {
      // A backspace in an empty edit does nothing, and it never pops from an empty string.
      if (!text.empty()) text.pop_back();
    } else {
      text += *passed;
    }
  }
  return text;
}

TEST(NumericKeyFilter, PassesDigitsAndTypesTheSeparator) {
  const struct {
    std::u32string_view keys;
    notation::DecimalSeparator separator;
    std::u32string_view text;
  } cases[] = {
      {U"1.5", kComma, U"1,5"},
      {U"1,5", kComma, U"1,5"},
      {U"1,5", kDot, U"1.5"},
      {U"-2e3", kComma, U"23"},  // no signs, no exponents
      {U"12\b3", kComma, U"13"},
      {U" +x\r\x1b"
       U"7",
       kComma, U"7"},
      {U"0123456789", kComma, U"0123456789"},
  };
  for (const auto& c : cases) {
    // The lambda binds each case's separator, so the numeric filter fits the one-argument form
    // TypeThrough calls.
    EXPECT_EQ(TypeThrough(c.keys, [&](char32_t key) { return NumericKeyFilter(key, c.separator); }),
              c.text)
        << Utf8(c.keys);
  }
}

TEST(ResistorKeyFilter, PassesTheResistorNotation) {
  const struct {
    std::u32string_view keys;
    std::u32string_view text;
  } cases[] = {
      {U"4k7", U"4K7"},    {U"2m2", U"2M2"}, {U"4r7", U"4R7"},
      {U"1,5", U"1,5"},    {U"1.5", U"1.5"},  // as typed, not the separator
      {U"-1K5", U"1K5"},   {U"1e3", U"13"},  {U"1K5x\b", U"1K"},
      {U"µΩ kOhm", U"KM"},  // only a to z are raised
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TypeThrough(c.keys, ResistorKeyFilter), c.text) << Utf8(c.keys);
  }
  EXPECT_EQ(ResistorKeyFilter(U'o'), std::nullopt);
}

}  // namespace
}  // namespace divider
