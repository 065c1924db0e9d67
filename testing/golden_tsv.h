#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// One case of a reference table: its fields by column name, unescaped.
struct GoldenRow {
  int line = 0;  // 1-based line in the file, for failure messages
  std::map<std::string, std::string, std::less<>> fields;

  const std::string& operator[](std::string_view column) const;
  // "file:line" plus the row's text, to name the case in a failure.
  std::string Describe() const;
  std::string raw;
};

// The parts of `text` between the separators; none for an empty text.
//   Split("up;mode=2", ';') == {"up", "mode=2"}   Split("a;", ';') == {"a", ""}
std::vector<std::string> Split(std::string_view text, char separator);

// The parts joined as the reference tables write lists (memory lines, error
// boxes): Joined({"a", "b"}) == "a ## b".
std::string Joined(const std::vector<std::string>& parts, std::string_view separator = " ## ");

// Resolves the escapes of the reference tables: \\ \t \n \r, and \s for a
// blank (in the calculator's CLIP= events); another backslash stays.
//   Unescape("a\\tb\\s") == "a\tb "
std::string Unescape(std::string_view text);

// Reads a tab-separated table whose first line names the columns; fields use
// the escapes of Unescape. Aborts the test program when the file is missing.
std::vector<GoldenRow> ReadGoldenTable(const std::string& path);

// Exact values written as C hexadecimal floats (%La / %a), read without the
// process locale.
long double ParseHexExtended(const std::string& text);
double ParseHexDouble(const std::string& text);

// The exact value as a hexadecimal float, for comparing and naming values in
// failure messages: Hex(0.5) == "0x1p-1", Hex(0.5L) == "0x8p-4".
std::string Hex(double value);
std::string Hex(long double value);

}  // namespace testing_support
