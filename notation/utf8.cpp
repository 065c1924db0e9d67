/*
 * Encodes, decodes and measures UTF-8 byte strings by code point. Every function except AppendUtf8
 * finds character boundaries with IsContinuationByte, treating each 10xxxxxx byte as part of the
 * character before it. Only NextCodePoint checks a whole sequence; it replaces a malformed one
 * with U+FFFD and moves on by one byte so that decoding picks up again at the next byte.
 */
#include "notation/utf8.h"

namespace notation {

namespace {

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

void AppendUtf8(std::string& text, char32_t code_point) {
  // These values have no UTF-8 form, so they become U+FFFD before a length is chosen.
  if (code_point > 0x10FFFF || (code_point >= 0xD800 && code_point <= 0xDFFF)) {
    code_point = 0xFFFD;
  }
  if (code_point < 0x80) {
    text += static_cast<char>(code_point);
  } else if (code_point < 0x800) {
    text += static_cast<char>(0xC0 | (code_point >> 6));
    text += static_cast<char>(0x80 | (code_point & 0x3F));
  } else if (code_point < 0x10000) {
    text += static_cast<char>(0xE0 | (code_point >> 12));
    text += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (code_point & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (code_point >> 18));
    text += static_cast<char>(0x80 | ((code_point >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (code_point & 0x3F));
  }
}

void RemoveLastCharacter(std::string& text) {
  if (text.empty()) return;
  std::size_t end = text.size() - 1;
  // Step back over at most three continuation bytes to the lead byte; a stray
  // continuation byte of broken input goes alone.
  std::size_t start = end;
  while (start > 0 && end - start < 3 && IsContinuationByte(text[start])) --start;
  const auto lead = static_cast<unsigned char>(text[start]);
  // Continuation bytes not preceded by a lead byte (11xxxxxx) are broken input, and only the final
  // byte goes: for "a\xB5" the step back reaches 'a', which is no lead byte, so only \xB5 is
  // erased.
  if (start != end && (lead & 0xC0) != 0xC0) start = end;
  text.erase(start);
}

std::size_t PrefixBytes(std::string_view text, std::size_t max_characters) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!IsContinuationByte(text[i])) {
      // Stops at the lead byte after the counted characters, so their continuation bytes are
      // included: "aßc" with 2 gives 3.
      if (characters == max_characters) return i;
      ++characters;
    }
  }
  return text.size();
}

std::string_view LastCharacters(std::string_view text, std::size_t max_characters) {
  if (max_characters == 0) return text.substr(text.size());
  std::size_t characters = 0;
  for (std::size_t i = text.size(); i > 0; --i) {
    if (!IsContinuationByte(text[i - 1])) {
      if (++characters == max_characters) return text.substr(i - 1);
    }
  }
  return text;
}

char32_t NextCodePoint(std::string_view text, std::size_t& at) {
  constexpr char32_t kReplacement = 0xFFFD;
  // Requires at < text.size().
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t length = 0;
  char32_t code_point = 0;
  char32_t smallest = 0;
  if (lead < 0x80) {
    ++at;
    return lead;
  } else if (lead >= 0xC2 && lead < 0xE0) {
    length = 2, code_point = lead & 0x1Fu, smallest = 0x80;
  } else if (lead >= 0xE0 && lead < 0xF0) {
    length = 3, code_point = lead & 0x0Fu, smallest = 0x800;
  } else if (lead >= 0xF0 && lead < 0xF5) {
    length = 4, code_point = lead & 0x07u, smallest = 0x10000;
  } else {
    ++at;
    return kReplacement;
  }
  if (text.size() - at < length) {
    ++at;
    return kReplacement;
  }
  for (std::size_t i = 1; i < length; ++i) {
    const char c = text[at + i];
    if (!IsContinuationByte(c)) {
      // Moving one byte leaves the offending byte to be decoded next: "\xC3x" gives U+FFFD, then
      // 'x'.
      ++at;
      return kReplacement;
    }
    code_point = (code_point << 6) | (static_cast<unsigned char>(c) & 0x3Fu);
  }
  // Overlong forms, surrogates and values beyond U+10FFFF are no characters.
  if (code_point < smallest || code_point > 0x10FFFF ||
      (code_point >= 0xD800 && code_point <= 0xDFFF)) {
    ++at;
    return kReplacement;
  }
  at += length;
  return code_point;
}

std::size_t CodePointCount(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text) {
    if (!IsContinuationByte(c)) ++count;
  }
  return count;
}

}  // namespace notation
