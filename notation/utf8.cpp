#include "notation/utf8.h"

namespace notation {

namespace {

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

void AppendUtf8(std::string& text, char32_t code_point) {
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
  if (start != end && (lead & 0xC0) != 0xC0) start = end;
  text.erase(start);
}

std::size_t PrefixBytes(std::string_view text, std::size_t max_characters) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!IsContinuationByte(text[i])) {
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

}  // namespace notation
