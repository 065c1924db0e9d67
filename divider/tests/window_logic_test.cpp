/*
 * Checks the window logic that needs no form: the two key filters, the mode layout table and the
 * design texts. The key filters are replayed through TypeThrough, which acts as an edit. The
 * layout checks follow one rule for every mode from 1 to 5: a quantity the mode is given shows its
 * edit, and a quantity it seeks shows its result label. The design texts must take the separator
 * passed in.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "divider/controls.h"
#include "divider/key_filters.h"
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
      // A backspace in an empty edit is ignored, as a real edit ignores it.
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
    // The lambda binds the case's separator for the one-argument call that TypeThrough makes.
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

// Each quantity shows its edit where it is given and its red label where it
// is sought; a resistor spin button goes with its edit.
TEST(ModeLayout, ShowsEitherTheEditOrTheResult) {
  // Searches ModeLayoutTable for the control and reads the visibility flag at mode − 1. A control
  // that is missing from the table fails the test and counts as hidden.
  const auto visible = [](Control control, int mode) {
    for (const ModeLayoutRow& row : ModeLayoutTable()) {
      if (row.control == control) return row.visible[static_cast<std::size_t>(mode - 1)];
    }
    ADD_FAILURE() << ControlName(control) << " is not in the layout";
    return false;
  };
  // Entry 0 is empty, so given[mode] indexes mode 1 to 5 directly. Each entry lists the quantities
  // that mode is given, and a substring search such as "R1" in "U2 R1 R2" decides whether the edit
  // shows.
  const char* const given[] = {"", "U1 R1 R2", "U1 U2", "U1 U2 R1", "U1 U2 R2", "U2 R1 R2"};
  for (int mode = 1; mode <= 5; ++mode) {
    SCOPED_TRACE("mode " + std::to_string(mode));
    const std::string g = given[mode];
    EXPECT_EQ(visible(Control::EditU1, mode), g.find("U1") != std::string::npos);
    EXPECT_EQ(visible(Control::EditR1, mode), g.find("R1") != std::string::npos);
    EXPECT_EQ(visible(Control::EditR2, mode), g.find("R2") != std::string::npos);
    // U1 always shows exactly one of its two forms: the edit or the result label.
    EXPECT_NE(visible(Control::EditU1, mode), visible(Control::LabelU1ist, mode));
    EXPECT_EQ(visible(Control::EditU1, mode), visible(Control::LabelU1V, mode));
    EXPECT_EQ(visible(Control::EditU2, mode), visible(Control::LabelU2V, mode));
    EXPECT_EQ(visible(Control::EditR1, mode), visible(Control::SpinButtonR1, mode));
    EXPECT_EQ(visible(Control::EditR2, mode), visible(Control::SpinButtonR2, mode));
    // The current window and its spin button belong only to mode 2, where U1 and U2 are given and
    // both resistors are sought.
    EXPECT_EQ(visible(Control::PanelCurrentRange, mode), mode == 2);
    EXPECT_EQ(visible(Control::SpinButtonStrom, mode), mode == 2);
    EXPECT_EQ(visible(Control::LabelAbweichung, mode), mode >= 2 && mode <= 4);
    EXPECT_EQ(visible(Control::LabelU2ist, mode), mode != 5);
    // LabelU2ist sits higher, at 240, in modes 1 and 5, and at 264 in modes 2 to 4.
    EXPECT_EQ(LabelU2istTop(mode), mode == 1 || mode == 5 ? 240 : 264);
  }
}

TEST(DesignText, UsesTheLocalesSeparator) {
  // The third case uses U+066B as the separator, so the decimal point is not hard-wired to a comma
  // or a dot.
  EXPECT_EQ(DesignText(Control::EditU1, kComma), "5,0");
  EXPECT_EQ(DesignText(Control::EditU2, kDot), "2.0");
  EXPECT_EQ(DesignText(Control::EditStromMin, notation::DecimalSeparator(U'٫')), "0٫1");
  // The separator is replaced inside a label text as well: "I=1.666666mA".
  EXPECT_EQ(DesignText(Control::LabelStrom, kDot), "I=1.666666mA");
  // Texts with no number come back as stored. The dots of Label3Punkte are not taken for decimal
  // points.
  EXPECT_EQ(DesignText(Control::LabelR1, kComma), "LabelR2");
  EXPECT_EQ(DesignText(Control::Label3Punkte, kComma), ". . .");
}

}  // namespace
}  // namespace divider
