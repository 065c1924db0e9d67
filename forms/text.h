#pragma once

#include <string>
#include <string_view>

#include <QString>

namespace forms {

// The cores speak UTF-8 std::string, Qt speaks QString; every text crosses
// between them here.

// ToQString("1,5µ") == QString("1,5µ"); invalid bytes become U+FFFD.
QString ToQString(std::string_view utf8);

// One character, e.g. ToQString(U'Ω') == "Ω".
QString ToQString(char32_t code_point);

// ToUtf8(QString("4K7")) == "4K7"; lone surrogates become U+FFFD.
std::string ToUtf8(const QString& text);

}  // namespace forms
