/*
 * Reads tab-separated reference tables into rows keyed by column name, and turns exact floating
 * values into C hexadecimal text and back. ReadGoldenTable takes the first line as the header,
 * splits each later line on tabs with Split and passes every field through Unescape. GoldenRow's
 * operator[] then looks fields up and aborts with the row's Describe text when a column is absent.
 * The hex parsers read with a C locale of their own, so the radix character is '.' whatever locale
 * the process has set.
 */
#include "testing/golden_tsv.h"

#include <locale.h>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace testing_support {

namespace {

locale_t CLocale() {
  // Created on the first call and kept for the life of the process, so each later parse reuses it.
  static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", locale_t{});
  return c_locale;
}

}  // namespace

std::string Unescape(std::string_view field) {
  std::string out;
  out.reserve(field.size());
  for (std::size_t i = 0; i < field.size(); ++i) {
    // A backslash as the last character has no character after it, so it takes the else branch and
    // is copied unchanged: "a\" stays "a\".
    if (field[i] == '\\' && i + 1 < field.size()) {
      const char next = field[++i];
      switch (next) {
        case 't':
          out += '\t';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case '\\':
          out += '\\';
          break;
        case 's':
          out += ' ';
          break;
        // Unknown escapes keep both characters: "\x" stays "\x", not "x".
        default:
          out += '\\';
          out += next;
          break;
      }
    } else {
      out += field[i];
    }
  }
  return out;
}

const std::string& GoldenRow::operator[](std::string_view column) const {
  const auto it = fields.find(column);
  if (it == fields.end()) {
    // Aborts rather than throwing, so the test stops with a message that names the row's line and
    // text.
    std::fprintf(stderr, "no column '%.*s' in %s\n", static_cast<int>(column.size()), column.data(),
                 Describe().c_str());
    std::abort();
  }
  return it->second;
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  // An empty text gives no parts rather than one empty part, so an empty line splits into nothing.
  if (text.empty()) return parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find(separator, start);
    // On the last part `at` is npos, and substr(start, npos) takes the rest. Split("a;", ';'):
    // at=1 gives "a", start becomes 2, then find gives npos and substr(2) gives "", so the result
    // is {"a", ""}.
    parts.emplace_back(text.substr(start, at == std::string_view::npos ? at : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

std::string Joined(const std::vector<std::string>& parts, std::string_view separator) {
  std::string text;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    // The separator goes only between parts, so an empty vector gives "" and one part gives that
    // part unchanged.
    if (i > 0) text += separator;
    text += parts[i];
  }
  return text;
}

std::string GoldenRow::Describe() const { return "line " + std::to_string(line) + ": " + raw; }

std::vector<GoldenRow> ReadGoldenTable(const std::string& path) {
  // Binary mode keeps a CR at the end of each line, which the loop strips itself, so CRLF files
  // read the same on any platform.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "cannot open %s\n", path.c_str());
    std::abort();
  }
  std::vector<GoldenRow> rows;
  std::string line;
  std::vector<std::string> header;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::vector<std::string> parts = Split(line, '\t');
    // Header names are split but not unescaped. If the first line is empty, the header is empty
    // and every row gets no fields.
    if (number == 1) {
      header = parts;
      continue;
    }
    // Blank lines after the header are skipped, but they still count in `number`, so each row's
    // line matches the file.
    if (line.empty()) continue;
    GoldenRow row;
    row.line = number;
    row.raw = line;
    for (std::size_t i = 0; i < header.size(); ++i) {
      // A missing trailing field becomes "" and fields past the header are dropped. When two
      // header names are equal, the later column's value wins.
      row.fields[header[i]] = i < parts.size() ? Unescape(parts[i]) : std::string();
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

long double ParseHexExtended(const std::string& text) {
  // No end pointer is kept, so trailing text is ignored and text that does not parse gives 0.
  return strtold_l(text.c_str(), nullptr, CLocale());
}

double ParseHexDouble(const std::string& text) {
  return strtod_l(text.c_str(), nullptr, CLocale());
}

std::string Hex(double value) {
  char buffer[64];
  // %a writes the value exactly, so ParseHexDouble of this text gives the same double back.
  std::snprintf(buffer, sizeof buffer, "%a", value);
  return buffer;
}

std::string Hex(long double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%La", value);
  return buffer;
}

}  // namespace testing_support
