#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace notation {

// Texts are UTF-8. These helpers treat a character as one code point, so that
// taking a character off a text never leaves half of one behind.

// Appends the UTF-8 form of code_point; values that are no Unicode scalar
// (surrogates, beyond U+10FFFF) append U+FFFD instead.
void AppendUtf8(std::string& text, char32_t code_point);

// Removes the last character (code point) of text; does nothing to "".
// RemoveLastCharacter("1,5µ") leaves "1,5".
void RemoveLastCharacter(std::string& text);

// The byte length of the first max_characters characters of text (all of it
// when it has fewer).
std::size_t PrefixBytes(std::string_view text, std::size_t max_characters);

// The last max_characters characters of text (all of it when it has fewer).
// LastCharacters("Größe", 3) == "öße".
std::string_view LastCharacters(std::string_view text, std::size_t max_characters);

// Decodes the character that starts at byte `at` and moves `at` past it. A
// byte that starts no well-formed character gives U+FFFD and moves one byte.
//   text "aß", at 1: returns U'ß', at becomes 3.
char32_t NextCodePoint(std::string_view text, std::size_t& at);

// The number of characters (code points) of text: CodePointCount("1,5µ") == 4.
std::size_t CodePointCount(std::string_view text);

}  // namespace notation
