#include "formmodel/spoken.h"

#include <gtest/gtest.h>

namespace formmodel {
namespace {

TEST(SpokenValue, NamesTheFailureAndLeavesOutSymbolsAndCaptions) {
  struct Case {
    const char* shown;
    const char* spoken;
  };
  const Case cases[] = {
      {"I=1,666667mA", "1,666667mA"},
      {"Abweichung: 0,00%", "0,00%"},
      {"I=-?-", "keine Lösung"},
      {"-?-", "keine Lösung"},
      {"(2,00%)", "(2,00%)"},
      {"22K", "22K"},
      {"=5", "=5"},          // a tape that starts with '=': no caption
      {"4k7*2=", "4k7*2="},  // '=' after a number
      {"Abweichung:5", "Abweichung:5"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(SpokenValue(c.shown), c.spoken) << c.shown;
}

// What is shown without its symbol or caption: the failure mark stays.
TEST(ShownValue, LeavesOutSymbolsAndCaptionsOnly) {
  EXPECT_EQ(ShownValue("I=1,666667mA"), "1,666667mA");
  EXPECT_EQ(ShownValue("I=-?-"), "-?-");
  EXPECT_EQ(ShownValue("Abweichung: -?-"), "-?-");
  EXPECT_EQ(ShownValue("68K(10 Stück)"), "68K(10 Stück)");
  EXPECT_EQ(ShownValue("=5"), "=5");
}

TEST(SpokenResult, PutsTheNameBeforeTheValue) {
  EXPECT_EQ(SpokenResult("Strom", "I=1,666667mA"), "Strom 1,666667mA");
  EXPECT_EQ(SpokenResult("R1 gewählt", "-?-"), "R1 gewählt keine Lösung");
  EXPECT_EQ(SpokenResult("", "Gegeben"), "Gegeben");
  EXPECT_EQ(SpokenResult("Gesamteingabe", ""), "Gesamteingabe");
}

}  // namespace
}  // namespace formmodel
