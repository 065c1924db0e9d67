/*
 * Converts text between UTF-8 std::string and QString, one code point at a time or whole strings.
 */
#include "forms/text.h"

namespace forms {

QString ToQString(std::string_view utf8) {
  // Passing the length explicitly means the view need not be null-terminated.
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QString ToQString(char32_t code_point) { return QString::fromUcs4(&code_point, 1); }

std::string ToUtf8(const QString& text) { return text.toStdString(); }

}  // namespace forms
