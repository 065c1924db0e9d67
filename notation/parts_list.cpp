/*
 * Reads a parts list line by line. Each line loses its comment and surrounding blanks, has both
 * comma and full stop turned into the caller's separator, and is read by TextToResistance. Values
 * that are not positive are refused. The results are then sorted and duplicates removed, and only
 * after that is the count checked against the table capacity.
 */
#include "notation/parts_list.h"

#include <algorithm>
#include <string>

#include "notation/errors.h"
#include "notation/resistor_notation.h"
#include "notation/standard_series.h"

namespace notation {

namespace {

// The line without its comment and the blanks around it.
std::string_view ValueText(std::string_view line) {
  // With no '#', find returns npos and substr keeps the whole line.
  line = line.substr(0, line.find('#'));
  // '\r' counts as blank, so a CR before the LF of a CR LF line is stripped here.
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!line.empty() && blank(line.front())) line.remove_prefix(1);
  while (!line.empty() && blank(line.back())) line.remove_suffix(1);
  return line;
}

// The text with each comma and full stop as the separator.
std::string WithSeparator(std::string_view text, DecimalSeparator separator) {
  std::string result;
  result.reserve(text.size());
  for (const char c : text) {
    if (c == ',' || c == '.') {
      result += separator.Text();
    } else {
      result += c;
    }
  }
  return result;
}

}  // namespace

// A text without a final newline still yields its last line, since end falls back to text.size().
std::vector<double> ReadPartsList(std::string_view text, DecimalSeparator separator) {
  std::vector<double> values;
  int line_number = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    // Blank and comment-only lines are counted too, so errors name the line as it stands in the
    // text.
    ++line_number;
    const std::string_view value_text = ValueText(text.substr(start, end - start));
    // Skips the '\n'; past the end of the text, the loop condition stops.
    start = end + 1;
    if (value_text.empty()) continue;
    double ohms = 0;
    try {
      ohms = TextToResistance(WithSeparator(value_text, separator), separator);
    } catch (const Error& error) {
      // Wraps the conversion error so the message names the line.
      throw PartsListError(line_number, error);
    }
    // Not `ohms <= 0`: NaN cannot arise here, but would be refused as well.
    if (!(ohms > 0)) throw PartsListError::NotPositive(line_number, value_text);
    values.push_back(ohms);
  }
  std::sort(values.begin(), values.end());
  // std::unique only merges neighbours, so the sort must come first; "4k7" and "4700" both give
  // 4700 and become one entry.
  values.erase(std::unique(values.begin(), values.end()), values.end());
  if (values.empty()) throw PartsListError::Empty();
  // Checked after merging duplicates, so repeated lines never count against the capacity.
  if (values.size() > static_cast<std::size_t>(StandardValueTable::kCapacity)) {
    throw PartsListError::TooMany(StandardValueTable::kCapacity);
  }
  return values;
}

}  // namespace notation
