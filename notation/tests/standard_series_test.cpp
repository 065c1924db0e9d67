#include "notation/standard_series.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "notation/errors.h"
#include "notation/resistor_notation.h"
#include "testing/golden_tsv.h"

namespace notation {
namespace {

const DecimalSeparator kComma(U',');

using testing_support::Hex;

// How many doubles lie between a and b (both positive).
std::int64_t UlpDistance(double a, double b) {
  std::int64_t ia = 0;
  std::int64_t ib = 0;
  std::memcpy(&ia, &a, sizeof a);
  std::memcpy(&ib, &b, sizeof b);
  return ia > ib ? ia - ib : ib - ia;
}

// The two spans in use: ten decades from 10 mΩ and seven from 10 Ω.
constexpr int kFirstExponents[] = {-3, 0};
const char* const kSeriesNames[] = {"E6", "E12", "E24"};

struct Built {
  StandardValueTable table;
  StandardValueList list;
};

Built Build(int series_index, int first_exponent) {
  Built built;
  built.list = BuildStandardValueTable(built.table, series_index, first_exponent);
  return built;
}

TEST(BuildStandardValueTable, FillsTheSpanOfEachSeries) {
  const struct {
    int series_index;
    int first_exponent;
    int count;
    const char* first;
    const char* last;
    const char* selected;
  } cases[] = {
      {0, -3, 60, "0R01", "68M", "100R"},  {1, -3, 120, "0R01", "82M", "100R"},
      {2, -3, 240, "0R01", "91M", "100R"}, {0, 0, 42, "10R", "68M", "100K"},
      {1, 0, 84, "10R", "82M", "100K"},    {2, 0, 168, "10R", "91M", "100K"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(kSeriesNames[c.series_index]) + " from 10^" +
                 std::to_string(c.first_exponent));
    const Built built = Build(c.series_index, c.first_exponent);
    ASSERT_EQ(built.table.count, c.count);
    ASSERT_EQ(built.list.texts.size(), static_cast<std::size_t>(c.count));
    EXPECT_EQ(built.list.texts.front(), c.first);
    EXPECT_EQ(built.list.texts.back(), c.last);
    ASSERT_GE(built.list.selected_index, 0);
    EXPECT_EQ(built.list.texts[static_cast<std::size_t>(built.list.selected_index)], c.selected);
    for (int i = 1; i <= built.table.count; ++i) {
      EXPECT_EQ(built.list.texts[static_cast<std::size_t>(i - 1)],
                ResistanceToText(built.table.Entry(i)));
      if (i > 1) {
        EXPECT_LT(built.table.Entry(i - 1), built.table.Entry(i)) << i;
      }
    }
  }
}

TEST(BuildStandardValueTable, ListsTheEndsAndDecadeBoundaries) {
  const std::vector<std::string> e24 = Build(2, -3).list.texts;
  EXPECT_EQ(std::vector<std::string>(e24.begin(), e24.begin() + 4),
            (std::vector<std::string>{"0R01", "0R011", "0R012", "0R013"}));
  EXPECT_EQ(std::vector<std::string>(e24.end() - 4, e24.end()),
            (std::vector<std::string>{"68M", "75M", "82M", "91M"}));
  const auto follows = [](const std::vector<std::string>& texts, const std::string& a) {
    for (std::size_t i = 0; i + 1 < texts.size(); ++i) {
      if (texts[i] == a) return texts[i + 1];
    }
    return std::string("(missing)");
  };
  EXPECT_EQ(follows(Build(1, -3).list.texts, "0R082"), "0R1");
  EXPECT_EQ(follows(e24, "910R"), "1K");
  EXPECT_EQ(follows(e24, "910K"), "1M");
  EXPECT_EQ(follows(e24, "9R1"), "10R");
  const std::vector<std::string> e6 = Build(0, 0).list.texts;
  EXPECT_EQ(e6.size(), 42u);
  EXPECT_EQ(e6.front(), "10R");
  EXPECT_EQ(e6.back(), "68M");
}

TEST(BuildStandardValueTable, MultipliesTheMantissaByTheDecadeAsDoubles) {
  const StandardValueTable table = Build(1, -3).table;
  // 12 × 0.1: one rounding above the double nearest to 1.2.
  EXPECT_EQ(Hex(table.Entry(26)), Hex(12 * 0.1));
  EXPECT_EQ(Hex(table.Entry(26)), "0x1.3333333333334p+0");
  EXPECT_NE(table.Entry(26), 1.2);
  EXPECT_EQ(Hex(table.Entry(9)), Hex(47 * 0.001));  // 0R047
  EXPECT_EQ(table.Entry(120), 82e6);
}

TEST(BuildStandardValueTable, AnotherSeriesIndexGivesAnEmptyTable) {
  for (const int series_index : {-1, 3, 100}) {
    Built built = Build(2, -3);
    built.list = BuildStandardValueTable(built.table, series_index, -3);
    EXPECT_EQ(built.table.count, 0) << series_index;
    EXPECT_TRUE(built.list.texts.empty()) << series_index;
    EXPECT_EQ(built.list.selected_index, -1) << series_index;
  }
}

TEST(BuildStandardValueTable, RefusesASpanBeyondTheCapacity) {
  Built built = Build(1, 0);
  EXPECT_THROW(BuildStandardValueTable(built.table, 2, -4), RangeCheckError);
  EXPECT_THROW(BuildStandardValueTable(built.table, 0, -2'000'000'000), RangeCheckError);
  EXPECT_EQ(built.table.count, 84);  // unchanged
  // Forty decades of E6 fill it exactly, from the double nearest to 10^-32.
  EXPECT_EQ(Build(0, -33).table.count, 240);
  EXPECT_EQ(Build(0, -33).table.Entry(1), 1e-32);
  // A short span has no fifth decade to preselect.
  const Built short_span = Build(1, 3);
  EXPECT_EQ(short_span.table.count, 48);
  EXPECT_EQ(short_span.list.selected_index, -1);
  EXPECT_EQ(Build(1, 7).table.count, 0);
}

TEST(StandardValueTable, ChecksTheEntryNumber) {
  const StandardValueTable table = Build(0, 0).table;
  EXPECT_EQ(table.Entry(1), 10);
  EXPECT_EQ(table.Entry(42), 68e6);
  EXPECT_THROW(table.Entry(0), RangeCheckError);
  EXPECT_THROW(table.Entry(43), RangeCheckError);
  EXPECT_THROW(StandardValueTable{}.Entry(1), RangeCheckError);
}

// Entries of 10 Ω and more are integers and read back exactly; below, the
// product of mantissa and decade may lie one double away from the value that
// its text names.
TEST(StandardValueTable, EveryEntryReadsBackFromItsText) {
  for (int series_index = 0; series_index < 3; ++series_index) {
    for (const int first_exponent : kFirstExponents) {
      const StandardValueTable table = Build(series_index, first_exponent).table;
      for (int i = 1; i <= table.count; ++i) {
        const double entry = table.Entry(i);
        const std::string text = ResistanceToText(entry);
        const double back = TextToResistance(text, kComma);
        const std::string context = std::string(kSeriesNames[series_index]) + " entry " +
                                    Hex(entry) + " " + text + " -> " + Hex(back);
        if (entry >= 10) {
          EXPECT_EQ(back, entry) << context;
        } else {
          EXPECT_LE(UlpDistance(back, entry), 1) << context;
        }
      }
    }
  }
}

TEST(NextStandardValue, StepsFromEveryEntryToItsNeighbours) {
  for (int series_index = 0; series_index < 3; ++series_index) {
    for (const int first_exponent : kFirstExponents) {
      const StandardValueTable table = Build(series_index, first_exponent).table;
      const int count = table.count;
      for (int i = 1; i <= count; ++i) {
        const std::string text = ResistanceToText(table.Entry(i));
        SCOPED_TRACE(std::string(kSeriesNames[series_index]) + " from 10^" +
                     std::to_string(first_exponent) + ": " + text);
        EXPECT_EQ(NextStandardValueUp(table, text, kComma),
                  ResistanceToText(table.Entry(i < count ? i + 1 : count)));
        EXPECT_EQ(NextStandardValueDown(table, text, kComma),
                  ResistanceToText(table.Entry(i > 1 ? i - 1 : 1)));
      }
    }
  }
}

TEST(NextStandardValue, HandlesValuesBetweenAndBeyondTheEntries) {
  const StandardValueTable e12 = Build(1, -3).table;
  const StandardValueTable e12_from_10 = Build(1, 0).table;
  const struct {
    const StandardValueTable* table;
    const char* text;
    const char* up;
    const char* down;
  } cases[] = {
      {&e12, "1K5", "1K8", "1K2"},
      {&e12, "1K6", "1K8", "1K5"},  // between two entries
      {&e12, "4k7", "5K6", "3K9"},
      {&e12, " 2m2 ", "2M7", "1M8"},
      {&e12, "82M", "82M", "68M"},      // the largest entry
      {&e12, "100M", "82M", "82M"},     // above the table
      {&e12, "0R01", "0R012", "0R01"},  // the smallest entry
      {&e12, "0R001", "0R01", "0R01"},  // below the table
      {&e12, "-1K", "0R01", "0R01"},
      {&e12, "0", "0R01", "0R01"},
      // Within 10^-6 Ω an entry counts as reached; farther away it does not.
      {&e12, "1500,0000009", "1K8", "1K2"},
      {&e12, "1499,9999991", "1K8", "1K2"},
      {&e12, "1500,0000011", "1K8", "1K5"},
      {&e12, "1499,9999989", "1K5", "1K2"},
      {&e12_from_10, "1R", "10R", "10R"},
      {&e12_from_10, "10R", "12R", "10R"},
      {&e12_from_10, "91M", "82M", "82M"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NextStandardValueUp(*c.table, c.text, kComma), c.up) << '"' << c.text << '"';
    EXPECT_EQ(NextStandardValueDown(*c.table, c.text, kComma), c.down) << '"' << c.text << '"';
  }
}

TEST(NextStandardValue, FailsOnAnUnreadableTextEvenWithAnEmptyTable) {
  const StandardValueTable e12 = Build(1, -3).table;
  const StandardValueTable empty;
  for (const StandardValueTable* table : {&e12, &empty}) {
    for (const auto step : {&NextStandardValueUp, &NextStandardValueDown}) {
      try {
        step(*table, "1,5k", kComma);
        ADD_FAILURE() << "no error with " << table->count << " entries";
      } catch (const ConversionError& e) {
        EXPECT_STREQ(e.what(), "'1,5,' ist kein gültiger Gleitkommawert");
      }
    }
  }
}

TEST(NextStandardValue, LeavesTheTextAloneWithAnEmptyTable) {
  const StandardValueTable empty;
  EXPECT_EQ(NextStandardValueUp(empty, " 4k7 ", kComma), " 4k7 ");
  EXPECT_EQ(NextStandardValueDown(empty, "1,5", kComma), "1,5");
}

}  // namespace
}  // namespace notation
