/*
 * Tests ReadPartsList, which turns a text of resistor values, one per line, into ascending values
 * without duplicates. The cases show '#' comments, blank lines, CRLF endings, surrounding blanks
 * and the letter notation. A bad line raises PartsListError naming the line number; the list holds
 * at most StandardValueTable::kCapacity values; random lists from the search tests read back at
 * their made size.
 */
#include "notation/parts_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "notation/errors.h"
#include "notation/standard_series.h"
#include "testing/random_inputs.h"

namespace notation {
namespace {

const DecimalSeparator kComma(U',');

struct ListCase {
  const char* text;
  // A default empty error lets accepted lists leave it out.
  std::vector<double> values;  // empty: the list is refused with `error`
  const char* error = "";
};

// "4k7", "4700" and "4K7" are the same value and are kept once. Lowercase m reads as mega like M,
// so "1m5" and "1M5" are one value. A '#' starts a comment anywhere in the line, so "1k#1k2" gives
// just 1000.
TEST(ReadPartsList, ReadsOneValueALineAscendingAndOnce) {
  const ListCase cases[] = {
      {"4k7\n1K\n220R\n0R1\n1M5\n", {0.1, 220, 1000, 4700, 1500000}},
      {"# drawer 3\n4k7\n\n1K  # two left\n4700\n  4K7  \n", {1000, 4700}},
      {"2K2\r\n0,47\r\n2200\r\n0R47\r\n", {0.47, 2200}},
      {"R47\n47\n470R\n4,7\n", {0.47, 4.7, 47, 470}},
      {"1e3\n1K\n\t10k\t\n", {1000, 10000}},
      {"100K", {100000}},
      {"#\n1k#1k2\n", {1000}},
      {"1m5\n1M5\n", {1500000}},
  };
  for (const ListCase& c : cases) {
    EXPECT_EQ(ReadPartsList(c.text, kComma), c.values) << c.text;
  }
}

// Line numbers count blank and comment lines too. The quoted text is upper-cased and shows the
// separator in place of the letter, so "1K5K" appears as '1,5K'. Zero and negative values are
// refused, and so is a list with no value at all.
TEST(ReadPartsList, RefusesAListNamingTheLine) {
  const ListCase cases[] = {
      {"1K\nabc\n", {}, "Zeile 2: 'ABC' ist kein gültiger Gleitkommawert"},
      {"1K\n\n# eins\n1K5K\n", {}, "Zeile 4: '1,5K' ist kein gültiger Gleitkommawert"},
      // The letter stands where the separator would: not both.
      {"2,2K\n", {}, "Zeile 1: '2,2,' ist kein gültiger Gleitkommawert"},
      {"1K\n4 7\n", {}, "Zeile 2: '4 7' ist kein gültiger Gleitkommawert"},
      {"0R\n", {}, "Zeile 1: '0R' ist kein Widerstand über 0 Ω"},
      {"1K\n-4k7 # negativ\n", {}, "Zeile 2: '-4k7' ist kein Widerstand über 0 Ω"},
      {"1E400\n", {}, "Zeile 1: Gleitkommaüberlauf"},
      {"", {}, "Die Werteliste enthält keinen Wert"},
      {"# nur ein Kommentar\n\n  \n", {}, "Die Werteliste enthält keinen Wert"},
  };
  for (const ListCase& c : cases) {
    try {
      ReadPartsList(c.text, kComma);
      // Reached only when nothing was thrown.
      ADD_FAILURE() << c.text << ": no error";
    } catch (const PartsListError& error) {
      EXPECT_STREQ(error.what(), c.error) << c.text;
    }
  }
}

// Both separators read as the locale's, whichever it is.
TEST(ReadPartsList, CommaAndFullStopWithEitherSeparator) {
  // A comma is read even though the locale separator is '.'.
  EXPECT_EQ(ReadPartsList("2,2\n3.3\n", DecimalSeparator(U'.')), (std::vector<double>{2.2, 3.3}));
}

// As many values as a table holds, and no more.
TEST(ReadPartsList, HoldsAsManyValuesAsATable) {
  std::string text;
  for (int ohms = 1; ohms <= StandardValueTable::kCapacity; ++ohms) {
    text += std::to_string(ohms) + "R\n";
  }
  // A repeated "1R" is no new value, so the list still fits; "0R5" is a new one and one too many.
  EXPECT_EQ(ReadPartsList(text + "1R\n", kComma).size(),
            static_cast<std::size_t>(StandardValueTable::kCapacity));
  try {
    ReadPartsList(text + "0R5\n", kComma);
    ADD_FAILURE() << "no error";
  } catch (const PartsListError& error) {
    EXPECT_STREQ(error.what(), "Die Werteliste enthält mehr als 1728 verschiedene Werte");
  }
}

// The random lists of the search tests read as lists of the size made.
TEST(ReadPartsList, ReadsRandomLists) {
  // A fixed seed gives the same lists on every run.
  testing_support::RandomInputs random(33);
  for (const int size : {1, 2, 17, 240, 500}) {
    const std::string text = random.PartsList(size);
    EXPECT_EQ(ReadPartsList(text, kComma).size(), static_cast<std::size_t>(size)) << text;
  }
}

}  // namespace
}  // namespace notation
