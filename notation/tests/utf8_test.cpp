/*
 * Checks the UTF-8 helpers against hand-built byte strings: encoding, removing the last character,
 * decoding with replacement of broken input, and counting or slicing by characters rather than
 * bytes.
 */
#include "notation/utf8.h"

#include <gtest/gtest.h>

namespace notation {
namespace {

TEST(Utf8, AppendsCodePoints) {
  std::string text;
  for (char32_t c :
       {U'a', U'\u00DF', U'\u20AC', U'\U0001F600', char32_t{0xD800}, char32_t{0x110000}}) {
    AppendUtf8(text, c);
  }
  // 0xD800 is a surrogate and 0x110000 lies beyond U+10FFFF, so each appends U+FFFD.
  EXPECT_EQ(text, "a\u00DF\u20AC\U0001F600\uFFFD\uFFFD");
}

TEST(Utf8, RemovesWholeCharacters) {
  struct Case {
    std::string before, after;
  };
  const Case cases[] = {
      {"", ""},
      {"12", "1"},
      {"1,5\u00B5", "1,5"},
      {"\u20AC", ""},
      {"x\U0001F600", "x"},
      {"a\xB5", "a"},  // stray continuation byte
      {"\x80\x80\x80\x80", "\x80\x80\x80"},
  };
  // The last case has four continuation bytes in a row; RemoveLastCharacter finds no lead byte
  // within three steps back, so only the final byte goes.
  for (auto c : cases) {
    std::string text = c.before;
    RemoveLastCharacter(text);
    EXPECT_EQ(text, c.after) << c.before;
  }
}

TEST(Utf8, DecodesCharactersAndReplacesBrokenOnes) {
  struct Case {
    std::string text;
    std::u32string expected;
  };
  const Case cases[] = {
      {"a\u00DF\u20AC\U0001F600", U"a\u00DF\u20AC\U0001F600"},
      {"\xB5x", U"\uFFFDx"},                              // stray continuation byte
      {"\xC3", U"\uFFFD"},                                // cut short at the end
      {"\xC3x", U"\uFFFDx"},                              // lead byte without its continuation
      {"\xC0\xAF", U"\uFFFD\uFFFD"},                      // overlong '/'
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},            // a surrogate
      {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
      {std::string("\0", 1), std::u32string(1, U'\0')},
  };
  for (const Case& c : cases) {
    std::u32string decoded;
    // The loop depends on NextCodePoint moving at forward by at least one byte per call, and on it
    // giving one U+FFFD per rejected byte.
    for (std::size_t at = 0; at < c.text.size();) decoded += NextCodePoint(c.text, at);
    EXPECT_EQ(decoded, c.expected) << c.text;
  }
  // The two-byte µ counts once, so four.
  EXPECT_EQ(CodePointCount("1,5\u00B5"), 4u);
  EXPECT_EQ(CodePointCount(""), 0u);
}

TEST(Utf8, CountsCharactersNotBytes) {
  EXPECT_EQ(PrefixBytes("a\u00DFc", 2), 3u);
  EXPECT_EQ(PrefixBytes("abc", 5), 3u);
  EXPECT_EQ(PrefixBytes("abc", 0), 0u);
  EXPECT_EQ(LastCharacters("Gr\u00F6\u00DFe", 3), "\u00F6\u00DFe");
  EXPECT_EQ(LastCharacters("abc", 5), "abc");
  EXPECT_EQ(LastCharacters("abc", 0), "");
}

}  // namespace
}  // namespace notation
