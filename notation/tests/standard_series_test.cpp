#include "notation/standard_series.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <limits>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "notation/errors.h"
#include "notation/iec60063.h"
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

// The two spans in use: ten decades from 10 mΩ (nine from 0,1 Ω for the
// three-digit series) and seven from 10 Ω.
constexpr int kFirstExponents[] = {-3, 0};
const char* const kSeriesNames[] = {"E6", "E12", "E24", "E48", "E96", "E192"};
constexpr int kSeriesCount = kStandardSeriesCount;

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
      {0, -3, 60, "0R01", "68M", "100R"},   {1, -3, 120, "0R01", "82M", "100R"},
      {2, -3, 240, "0R01", "91M", "100R"},  {0, 0, 42, "10R", "68M", "100K"},
      {1, 0, 84, "10R", "82M", "100K"},     {2, 0, 168, "10R", "91M", "100K"},
      {3, -3, 432, "0R1", "95M3", "100R"},  {4, -3, 864, "0R1", "97M6", "100R"},
      {5, -3, 1728, "0R1", "98M8", "100R"}, {3, 0, 336, "10R", "95M3", "100K"},
      {4, 0, 672, "10R", "97M6", "100K"},   {5, 0, 1344, "10R", "98M8", "100K"},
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

// Three digits below 1 Ω need all three fraction digits of the R form.
TEST(BuildStandardValueTable, ListsTheThreeDigitSeriesFromATenthOfAnOhm) {
  const std::vector<std::string> e96 = Build(4, -3).list.texts;
  EXPECT_EQ(std::vector<std::string>(e96.begin(), e96.begin() + 5),
            (std::vector<std::string>{"0R1", "0R102", "0R105", "0R107", "0R11"}));
  EXPECT_EQ(std::vector<std::string>(e96.end() - 4, e96.end()),
            (std::vector<std::string>{"90M9", "93M1", "95M3", "97M6"}));
  const auto around = [](const std::vector<std::string>& texts, const std::string& a) {
    for (std::size_t i = 1; i + 1 < texts.size(); ++i) {
      if (texts[i] == a) return texts[i - 1] + " " + a + " " + texts[i + 1];
    }
    return std::string("(missing)");
  };
  EXPECT_EQ(around(e96, "0R976"), "0R953 0R976 1R");
  EXPECT_EQ(around(e96, "9R76"), "9R53 9R76 10R");
  EXPECT_EQ(around(e96, "976R"), "953R 976R 1K");
  EXPECT_EQ(around(e96, "1K02"), "1K 1K02 1K05");
  EXPECT_EQ(around(e96, "976K"), "953K 976K 1M");
  EXPECT_EQ(around(e96, "1M02"), "1M 1M02 1M05");
  const std::vector<std::string> e192 = Build(5, -3).list.texts;
  EXPECT_EQ(around(e192, "0R92"), "0R909 0R92 0R931");  // the standard's 920, not 919
  EXPECT_EQ(around(e192, "9M2"), "9M09 9M2 9M31");
  EXPECT_EQ(around(e192, "0R101"), "0R1 0R101 0R102");
  EXPECT_EQ(around(e192, "98R8"), "97R6 98R8 100R");
  const std::vector<std::string> e48 = Build(3, 0).list.texts;
  EXPECT_EQ(e48.front(), "10R");
  EXPECT_EQ(e48[1], "10R5");
  EXPECT_EQ(around(e48, "95R3"), "90R9 95R3 100R");
}

// Each entry of E48 to E192 is the double nearest to its decimal value, also
// where the product of mantissa and decade would round elsewhere.
TEST(BuildStandardValueTable, TakesTheNearestDoubleForThreeDigits) {
  const StandardValueTable e192 = Build(5, -3).table;
  EXPECT_EQ(e192.Entry(1), 0.1);
  EXPECT_EQ(e192.Entry(3), 0.102);
  EXPECT_EQ(e192.Entry(192), 0.988);
  EXPECT_EQ(e192.Entry(193), 1.0);
  EXPECT_EQ(e192.Entry(195), 1.02);
  EXPECT_EQ(e192.Entry(384), 9.88);
  EXPECT_EQ(e192.Entry(385), 10.0);
  EXPECT_EQ(e192.Entry(1728), 98.8e6);
  // 102 × 0.001 is 0.10200000000000001, one double above 0.102.
  EXPECT_NE(Hex(102 * 0.001), Hex(0.102));
  EXPECT_EQ(Hex(e192.Entry(3)), Hex(0.102));
  const StandardValueTable e96 = Build(4, 0).table;
  EXPECT_EQ(e96.Entry(1), 10.0);
  EXPECT_EQ(e96.Entry(2), 10.2);
  EXPECT_EQ(e96.Entry(672), 97.6e6);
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
  for (const int series_index : {-1, 6, 100}) {
    Built built = Build(2, -3);
    built.list = BuildStandardValueTable(built.table, series_index, -3);
    EXPECT_EQ(built.table.count, 0) << series_index;
    EXPECT_TRUE(built.list.texts.empty()) << series_index;
    EXPECT_EQ(built.list.selected_index, -1) << series_index;
  }
}

TEST(BuildStandardValueTable, RefusesASpanBeyondTheCapacity) {
  Built built = Build(1, 0);
  EXPECT_THROW(BuildStandardValueTable(built.table, 2, -66), RangeCheckError);
  EXPECT_THROW(BuildStandardValueTable(built.table, 0, -2'000'000'000), RangeCheckError);
  EXPECT_EQ(built.table.count, 84);  // unchanged
  // Seventy-two decades of E24 fill it exactly, and so do nine of E192.
  EXPECT_EQ(Build(2, -65).table.count, StandardValueTable::kCapacity);
  EXPECT_EQ(Build(5, -3).table.count, StandardValueTable::kCapacity);
  // Forty decades of E6, from the double nearest to 10^-32.
  EXPECT_EQ(Build(0, -33).table.count, 240);
  EXPECT_EQ(Build(0, -33).table.Entry(1), 1e-32);
  // The three-digit series never start below 0,1 Ω, from however low.
  for (const int first_exponent : {-2, -4, -2'000'000'000}) {
    const Built e192 = Build(5, first_exponent);
    EXPECT_EQ(e192.table.count, 1728) << first_exponent;
    EXPECT_EQ(e192.list.texts.front(), "0R1") << first_exponent;
  }
  // A short span has no fifth decade to preselect, nor a span whose fifth
  // decade from the first exponent lies below 0,1 Ω.
  const Built short_span = Build(1, 3);
  EXPECT_EQ(short_span.table.count, 48);
  EXPECT_EQ(short_span.list.selected_index, -1);
  EXPECT_EQ(Build(4, 3).table.count, 384);
  EXPECT_EQ(Build(4, 3).list.selected_index, -1);
  EXPECT_EQ(Build(4, -7).list.selected_index, -1);
  const Built from_1_ohm = Build(4, -1);  // preselects 10K, the first of its fifth decade
  EXPECT_EQ(from_1_ohm.list.texts[static_cast<std::size_t>(from_1_ohm.list.selected_index)], "10K");
  EXPECT_EQ(Build(1, 7).table.count, 0);
  EXPECT_EQ(Build(5, 7).table.count, 0);
}

// The cache gives what a fresh build gives, for every series and again after
// switching back, and passes a refused span or series through.
TEST(StandardValueTables, GiveWhatTheBuildGives) {
  for (const int first_exponent : {-3, 0}) {
    StandardValueTables tables(first_exponent);
    for (const int series_index : {2, 5, 0, 2, 4, 5, 1, 3, -1, 6, 2}) {
      Built cached;
      cached.list = tables.Build(cached.table, series_index);
      const Built fresh = Build(series_index, first_exponent);
      ASSERT_EQ(cached.table.count, fresh.table.count) << series_index;
      EXPECT_TRUE(std::equal(cached.table.values.begin(),
                             cached.table.values.begin() + cached.table.count,
                             fresh.table.values.begin()))
          << series_index;
      EXPECT_EQ(cached.list.texts, fresh.list.texts) << series_index;
      EXPECT_EQ(cached.list.selected_index, fresh.list.selected_index) << series_index;
    }
  }
  StandardValueTables beyond(-66);
  StandardValueTable table = Build(1, 0).table;
  EXPECT_THROW(beyond.Build(table, 2), RangeCheckError);
  EXPECT_EQ(table.count, 84);  // unchanged
  EXPECT_EQ(beyond.Build(table, 0).texts.size(), 438U);
}

TEST(StandardValueTable, ChecksTheEntryNumber) {
  const StandardValueTable table = Build(0, 0).table;
  EXPECT_EQ(table.Entry(1), 10);
  EXPECT_EQ(table.Entry(42), 68e6);
  EXPECT_THROW(table.Entry(0), RangeCheckError);
  EXPECT_THROW(table.Entry(43), RangeCheckError);
  EXPECT_THROW(StandardValueTable{}.Entry(1), RangeCheckError);
}

// Entries of 10 Ω and more are integers and read back exactly, and so do all
// entries of E48 to E192; below 10 Ω, the E6 to E24 product of mantissa and
// decade may lie one double away from the value that its text names.
TEST(StandardValueTable, EveryEntryReadsBackFromItsText) {
  for (int series_index = 0; series_index < kSeriesCount; ++series_index) {
    for (const int first_exponent : kFirstExponents) {
      const StandardValueTable table = Build(series_index, first_exponent).table;
      for (int i = 1; i <= table.count; ++i) {
        const double entry = table.Entry(i);
        const std::string text = ResistanceToText(entry);
        const double back = TextToResistance(text, kComma);
        const std::string context = std::string(kSeriesNames[series_index]) + " entry " +
                                    Hex(entry) + " " + text + " -> " + Hex(back);
        if (entry >= 10 || series_index >= 3) {
          EXPECT_EQ(back, entry) << context;
        } else {
          EXPECT_LE(UlpDistance(back, entry), 1) << context;
        }
      }
    }
  }
}

// No two entries of a table share a text, so the list names each entry.
TEST(StandardValueTable, EveryEntryHasATextOfItsOwn) {
  for (int series_index = 0; series_index < kSeriesCount; ++series_index) {
    for (const int first_exponent : kFirstExponents) {
      const Built built = Build(series_index, first_exponent);
      const std::set<std::string> distinct(built.list.texts.begin(), built.list.texts.end());
      EXPECT_EQ(distinct.size(), built.list.texts.size())
          << kSeriesNames[series_index] << " from 10^" << first_exponent;
    }
  }
}

TEST(NextStandardValue, StepsFromEveryEntryToItsNeighbours) {
  for (int series_index = 0; series_index < kSeriesCount; ++series_index) {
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

// The mantissas built in agree with the standard's tables, kept as data
// beside the tests: "series<TAB>count<TAB>mantissas" after '#' comments and
// a header line.
TEST(Iec60063, ThreeDigitMantissasMatchTheStandardsTables) {
  std::ifstream file(TEST_DATA_DIR "/iec60063-e48-e96-e192.tsv");
  ASSERT_TRUE(file) << "missing table";
  const struct {
    const char* name;
    std::span<const int> mantissas;
  } built[] = {{"E48", iec60063::kE48}, {"E96", iec60063::kE96}, {"E192", iec60063::kE192}};
  int rows = 0;
  std::string line;
  bool header = true;
  while (std::getline(file, line)) {
    if (line.empty() || line.starts_with('#')) continue;
    if (std::exchange(header, false)) {
      EXPECT_EQ(line, "series\tcount\tmantissas");
      continue;
    }
    std::istringstream fields(line);
    std::string name;
    std::size_t count = 0;
    ASSERT_TRUE(fields >> name >> count) << line;
    std::vector<int> mantissas;
    for (int m = 0; fields >> m;) mantissas.push_back(m);
    EXPECT_EQ(mantissas.size(), count) << name;
    const auto* series = std::find_if(std::begin(built), std::end(built),
                                      [&](const auto& b) { return name == b.name; });
    ASSERT_NE(series, std::end(built)) << "unknown series " << name;
    EXPECT_EQ(std::vector<int>(series->mantissas.begin(), series->mantissas.end()), mantissas)
        << name;
    ++rows;
  }
  EXPECT_EQ(rows, 3);
}

// The user's own values make a table as a series does: ascending, each once,
// their texts in the list, nothing preselected; the stepping functions walk
// them as they walk a series.
TEST(BuildValueTable, HoldsTheValuesAscendingAndOnce) {
  StandardValueTable table;
  const double values[] = {4700, 1000, 0.47, 4700, 1e7};
  const StandardValueList list = BuildValueTable(table, values);
  EXPECT_EQ(table.count, 4);
  EXPECT_EQ(std::vector<double>(table.values.begin(), table.values.begin() + table.count),
            (std::vector<double>{0.47, 1000, 4700, 1e7}));
  EXPECT_EQ(list.texts, (std::vector<std::string>{"0R47", "1K", "4K7", "10M"}));
  EXPECT_EQ(list.selected_index, -1);
  EXPECT_EQ(NextStandardValueUp(table, "1K", kComma), "4K7");
  EXPECT_EQ(NextStandardValueDown(table, "2K", kComma), "1K");
  EXPECT_EQ(NextStandardValueUp(table, "10M", kComma), "10M");
}

TEST(BuildValueTable, RefusesWhatNoTableHolds) {
  StandardValueTable table;
  const double one[] = {1000};
  BuildValueTable(table, one);
  // More values than room: the table stays as it was.
  std::vector<double> many(StandardValueTable::kCapacity + 1);
  for (std::size_t i = 0; i < many.size(); ++i) many[i] = static_cast<double>(i + 1);
  EXPECT_THROW(BuildValueTable(table, many), RangeCheckError);
  EXPECT_EQ(table.count, 1);
  many.pop_back();
  EXPECT_EQ(BuildValueTable(table, many).texts.size(), many.size());
  // No resistor is 0 Ω, negative, infinite or NaN: a broken contract.
  for (const double wrong : {0.0, -1.0, std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()}) {
    const double values[] = {1000, wrong};
    EXPECT_THROW(BuildValueTable(table, values), ContractError) << wrong;
  }
}

}  // namespace
}  // namespace notation
