#include "formmodel/spoken.h"

namespace formmodel {

std::string_view ShownValue(std::string_view shown) {
  // A symbol or caption: a word of ASCII letters right before "=" or ": ".
  std::size_t letters = 0;
  while (letters < shown.size() && ((shown[letters] >= 'A' && shown[letters] <= 'Z') ||
                                    (shown[letters] >= 'a' && shown[letters] <= 'z'))) {
    ++letters;
  }
  const std::string_view rest = shown.substr(letters);
  if (letters > 0 && rest.starts_with('=')) return rest.substr(1);
  if (letters > 0 && rest.starts_with(": ")) return rest.substr(2);
  return shown;
}

std::string SpokenValue(std::string_view shown) {
  if (shown.find(notation::kFailureMark) != std::string_view::npos)
    return std::string(kNoSolutionSpoken);
  return std::string(ShownValue(shown));
}

std::string SpokenResult(std::string_view name, std::string_view shown) {
  if (name.empty()) return std::string(shown);
  std::string spoken(name);
  const std::string value = SpokenValue(shown);
  if (!value.empty()) spoken += ' ' + value;
  return spoken;
}

}  // namespace formmodel
