#include "notation/utf8.h"

#include <gtest/gtest.h>

namespace notation {
namespace {

TEST(Utf8, AppendsCodePoints) {
  std::string text;
  for (char32_t c : {U'a', U'\u00DF', U'\u20AC', U'\U0001F600', char32_t{0xD800},
                     char32_t{0x110000}}) {
    AppendUtf8(text, c);
  }
  EXPECT_EQ(text, "a\u00DF\u20AC\U0001F600\uFFFD\uFFFD");
}

TEST(Utf8, RemovesWholeCharacters) {
  struct Case {
    std::string before, after;
  };
  const Case cases[] = {
      {"", ""},           {"12", "1"},        {"1,5\u00B5", "1,5"},
      {"\u20AC", ""},     {"x\U0001F600", "x"}, {"a\xB5", "a"},  // stray continuation byte
      {"\x80\x80\x80\x80", "\x80\x80\x80"},
  };
  for (auto c : cases) {
    std::string text = c.before;
    RemoveLastCharacter(text);
    EXPECT_EQ(text, c.after) << c.before;
  }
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
