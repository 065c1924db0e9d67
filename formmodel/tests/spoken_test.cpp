/*
 * Tests the helpers that turn what the calculator shows into what a screen reader says. ShownValue
 * drops a symbol such as "I=" or a caption such as "Abweichung: " before a value, and SpokenValue
 * also says the design's failure mark as its word. SpokenResult puts a name before that value,
 * FieldName adds a number field's unit, and SpokenQuantity spells a value's prefix and unit
 * through the words PrefixSpoken gives. ChangesSpoken compares what a listener last heard with
 * what reads now and returns only what is new. Most tests run a table of cases and name the
 * failing one in the message.
 */
#include "formmodel/spoken.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace formmodel {
namespace {

// Each FailureText pairs the mark a design shows with the word spoken for it; an empty one, as in
// the last SpokenValue case, names nothing.
constexpr FailureText kNoSolution = {"-?-", "keine Lösung"};
constexpr FailureText kError = {"ERROR", "Fehler"};

// What is shown without its symbol or caption: the failure mark stays.
TEST(ShownValue, LeavesOutSymbolsAndCaptionsOnly) {
  EXPECT_EQ(ShownValue("I=1,666667mA"), "1,666667mA");
  EXPECT_EQ(ShownValue("I=-?-"), "-?-");
  EXPECT_EQ(ShownValue("Abweichung: -?-"), "-?-");
  // With neither '=' nor ": " before the value, the whole text stays, parenthesis included.
  EXPECT_EQ(ShownValue("68K(10 Stück)"), "68K(10 Stück)");
  // Nothing stands before the '=', so it is kept.
  EXPECT_EQ(ShownValue("=5"), "=5");
}

TEST(SpokenValue, NamesTheFailureAndLeavesOutSymbolsAndCaptions) {
  struct Case {
    const char* shown;
    FailureText failure;
    const char* spoken;
  };
  // "Abweichung:5" has no space after the colon and is kept whole, while "Abweichung: 0,00%" loses
  // its caption.
  const Case cases[] = {
      {"I=1,666667mA", kNoSolution, "1,666667mA"},
      {"Abweichung: 0,00%", kNoSolution, "0,00%"},
      {"I=-?-", kNoSolution, "keine Lösung"},
      {"-?-", kNoSolution, "keine Lösung"},
      {"(2,00%)", kNoSolution, "(2,00%)"},
      {"22K", kNoSolution, "22K"},
      {"=5", kNoSolution, "=5"},          // a tape that starts with '=': no caption
      {"4k7*2=", kNoSolution, "4k7*2="},  // '=' after a number
      {"Abweichung:5", kNoSolution, "Abweichung:5"},
      {"", kNoSolution, ""},
      {"ERROR", kError, "Fehler"},
      {"F4: ERROR", kError, "F4: Fehler"},  // a caption: its word stays
      {"1/0=ERROR", kError, "1/0=Fehler"},
      {"ERROR", {}, "ERROR"},  // a design without a failure mark
  };
  for (const Case& c : cases) EXPECT_EQ(SpokenValue(c.shown, c.failure), c.spoken) << c.shown;
}

TEST(SpokenResult, PutsTheNameBeforeTheValue) {
  EXPECT_EQ(SpokenResult("Strom", "I=1,666667mA", kNoSolution), "Strom 1,666667mA");
  EXPECT_EQ(SpokenResult("R1 gewählt", "-?-", kNoSolution), "R1 gewählt keine Lösung");
  // An empty name gives the value alone, with no leading space; an empty value gives the name
  // alone.
  EXPECT_EQ(SpokenResult("", "Gegeben", kNoSolution), "Gegeben");
  EXPECT_EQ(SpokenResult("Gesamteingabe", "", kNoSolution), "Gesamteingabe");
  EXPECT_EQ(SpokenResult("", "F4: ERROR", kError), "F4: Fehler");
}

TEST(FieldName, AddsTheUnitOfANumberField) {
  // Without a unit the name comes back unchanged.
  EXPECT_EQ(FieldName({.accessible_name = "Pmax", .unit = "Milliwatt"}), "Pmax in Milliwatt");
  EXPECT_EQ(FieldName({.accessible_name = "Strom"}), "Strom");
}

TEST(SpokenQuantity, SaysThePrefixAndUnitAsWords) {
  struct Case {
    const char* shown;
    const char* spoken;
  };
  // Only a number followed by a prefix and a unit is spelled out: "22K" has no unit, and "V" and
  // "mV" have no number, so each stays as shown.
  const Case cases[] = {
      {"2,475V", "2,475 Volt"},
      {"396,1704mV", "396,1704 Millivolt"},
      {"1,666667mA", "1,666667 Milliampere"},
      {"13,5\u00B5W", "13,5 Mikrowatt"},
      {"1000KW", "1000 Kilowatt"},
      {"-2E9nV", "-2E9 Nanovolt"},
      {"4fW", "4 Femtowatt"},
      {"-?-", "-?-"},  // no quantity
      {"V", "V"},
      {"mV", "mV"},
      {"22K", "22K"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(SpokenQuantity(c.shown), c.spoken) << c.shown;
}

TEST(PrefixSpoken, NamesEachPrefixAsAWord) {
  // A prefix is one known symbol: "mm" and "x" give an empty word, and both "µ" and "u" give
  // "Mikro".
  const std::pair<const char*, const char*> cases[] = {
      {"f", "Femto"}, {"p", "Piko"},  {"n", "Nano"}, {"\u00B5", "Mikro"},
      {"u", "Mikro"}, {"m", "Milli"}, {"k", "Kilo"}, {"K", "Kilo"},
      {"M", "Mega"},  {"G", "Giga"},  {"T", "Tera"}, {"x", ""},
      {"mm", ""},     {"", ""},
  };
  for (const auto& [prefix, word] : cases) EXPECT_EQ(PrefixSpoken(prefix), word) << prefix;
}

// What a listener who heard `said` is told of `now`.
TEST(ChangesSpoken, TellsWhatReadsOtherwiseThanTheListenerHeard) {
  using Kind = Heard::Kind;
  // A field is never marked failed; only results and summaries can be.
  const auto field = [](const char* spoken, bool visible = true) {
    return Heard{.kind = Kind::kField, .visible = visible, .failed = false, .spoken = spoken};
  };
  const auto result = [](const char* spoken, bool visible = true, bool failed = false) {
    return Heard{.kind = Kind::kResult, .visible = visible, .failed = failed, .spoken = spoken};
  };
  const auto summary = [](const char* spoken, bool failed = false) {
    return Heard{.kind = Kind::kSummary, .visible = true, .failed = failed, .spoken = spoken};
  };
  struct Case {
    const char* what;
    std::vector<Heard> said;
    std::vector<Heard> now;
    bool every_result;
    const char* told;
  };
  // Parts are joined by ", ": changed fields first, then results, then a summary. A hidden result
  // is not told, and a shown-again one is. When every changed result fails, the failure word is
  // told once. With every_result set, each visible result is told but unchanged fields and
  // summaries are not.
  const Case cases[] = {
      {"nothing new", {result("Strom 1mA")}, {result("Strom 1mA")}, false, ""},
      {"a changed result",
       {result("Strom 1mA"), result("U2 1V")},
       {result("Strom 2mA"), result("U2 1V")},
       false,
       "Strom 2mA"},
      // A field the program set is said first: the user acted on it.
      {"fields first",
       {result("Strom 1mA"), field("R1 1K5")},
       {result("Strom 2mA"), field("R1 1K8")},
       false,
       "R1 1K8, Strom 2mA"},
      {"shown again", {result("R1 1K", false)}, {result("R1 1K")}, false, "R1 1K"},
      {"hidden now", {result("R1 1K")}, {result("R1 2K", false)}, false, ""},
      {"failures once",
       {result("Strom 1mA"), result("U2 1V")},
       {result("Strom keine Lösung", true, true), result("U2 keine Lösung", true, true)},
       false,
       "keine Lösung"},
      {"every result",
       {result("R1 1K"), field("U1 5"), result("R2 2K")},
       {result("R1 1K"), field("U1 5"), result("R2 3K")},
       true,
       "R1 1K, R2 3K"},
      {"a summary last",
       {summary("U2 von 1 bis 2 Volt"), result("Strom 1mA")},
       {summary("U2 von 3 bis 4 Volt"), result("Strom 2mA")},
       false,
       "Strom 2mA, U2 von 3 bis 4 Volt"},
      // Not said again with every result: it is no result of a mode.
      {"a summary unchanged",
       {summary("U2 von 1 bis 2 Volt")},
       {summary("U2 von 1 bis 2 Volt")},
       true,
       ""},
      {"a failed summary alone",
       {summary("U2 von 1 bis 2 Volt")},
       {summary("Bereich keine Lösung", true)},
       false,
       "Bereich keine Lösung"},
      {"a failed summary with failed results",
       {result("Strom 1mA"), summary("U2 von 1 bis 2 Volt")},
       {result("Strom keine Lösung", true, true), summary("Bereich keine Lösung", true)},
       false,
       "keine Lösung"},
      {"an empty summary", {summary("U2 von 1 bis 2 Volt")}, {summary("")}, false, ""},
      {"more now than said", {}, {result("Strom 1mA")}, false, "Strom 1mA"},
  };
  for (const Case& c : cases) {
    // The last argument is the failure word that stands for all failed parts.
    EXPECT_EQ(ChangesSpoken(c.said, c.now, c.every_result, "keine Lösung"), c.told) << c.what;
  }
}

}  // namespace
}  // namespace formmodel
