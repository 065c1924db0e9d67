/*
 * Per-key filters for the edit fields: each maps one typed character to what the edit receives, or
 * to nullopt to drop it.
 */
#include "divider/key_filters.h"

namespace divider {

namespace {

constexpr bool IsDigit(char32_t key) { return key >= U'0' && key <= U'9'; }

}  // namespace

std::optional<char32_t> NumericKeyFilter(char32_t key, notation::DecimalSeparator separator) {
  if (key == kBackspace || IsDigit(key)) return key;
  if (key == U'.' || key == U',') return separator.CodePoint();
  return std::nullopt;
}

std::optional<char32_t> ResistorKeyFilter(char32_t key) {
  // Upper-casing first lets k, m and r pass the test below as K, M and R.
  if (key >= U'a' && key <= U'z') key = key - U'a' + U'A';
  if (key == kBackspace || IsDigit(key) || key == U',' || key == U'.' || key == U'K' ||
      key == U'M' || key == U'R') {
    return key;
  }
  return std::nullopt;
}

}  // namespace divider
