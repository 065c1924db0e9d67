/*
 * Turns the texts a window shows into what a listener hears. It strips a result label's symbol or
 * caption, replaces failure marks by their word, spells a quantity's prefix and unit as words, and
 * picks which changes after an action to announce. Replaced does the mark replacement for
 * SpokenValue and SpokenResult. The tables kUnits and kPrefixes drive SpokenQuantity and
 * PrefixSpoken. ChangesSpoken keeps one flag across its three passes, so that failures are said
 * once.
 */
#include "formmodel/spoken.h"

#include <array>
#include <cctype>
#include <utility>

namespace formmodel {

namespace {

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Each `mark` in `text` as `word`.
std::string Replaced(std::string_view text, std::string_view mark, std::string_view word) {
  std::string replaced;
  // An empty mark would be found at position 0 on every search, so the text comes back unchanged
  // instead.
  if (mark.empty()) return std::string(text);
  // Each search runs on what is left after the last match, so a word containing the mark is not
  // replaced again; "F4: ERROR" with {"ERROR", "Fehler"} gives "F4: Fehler".
  for (std::size_t at = text.find(mark); at != std::string_view::npos; at = text.find(mark)) {
    replaced.append(text.substr(0, at));
    replaced.append(word);
    text.remove_prefix(at + mark.size());
  }
  replaced.append(text);
  return replaced;
}

struct Word {
  std::string_view shown;
  std::string_view spoken;
};

// The units of the engineering display, and the prefixes of every tool's
// numbers (the display writes kilo as K, the calculator micro as u).
constexpr std::array<Word, 3> kUnits = {{{"V", "volt"}, {"A", "ampere"}, {"W", "watt"}}};
constexpr std::array<Word, 11> kPrefixes = {{{"f", "Femto"},
                                             {"p", "Piko"},
                                             {"n", "Nano"},
                                             {"\u00B5", "Mikro"},
                                             {"u", "Mikro"},
                                             {"m", "Milli"},
                                             {"K", "Kilo"},
                                             {"k", "Kilo"},
                                             {"M", "Mega"},
                                             {"G", "Giga"},
                                             {"T", "Tera"}}};

}  // namespace

std::string_view ShownValue(std::string_view shown) {
  // A symbol or caption: a word of ASCII letters right before "=" or ": ".
  std::size_t letters = 0;
  while (letters < shown.size() && IsAsciiLetter(shown[letters])) ++letters;
  const std::string_view rest = shown.substr(letters);
  // "I=1,666667mA" counts one letter, leaving "=1,666667mA" and the value "1,666667mA"; "F4:
  // ERROR" stops at '4', so it stays whole and only its mark is replaced later.
  if (letters > 0 && rest.starts_with('=')) return rest.substr(1);
  if (letters > 0 && rest.starts_with(": ")) return rest.substr(2);
  return shown;
}

std::string SpokenValue(std::string_view shown, FailureText failure) {
  return Replaced(ShownValue(shown), failure.mark, failure.spoken);
}

std::string SpokenResult(std::string_view name, std::string_view shown, FailureText failure) {
  // Without a name the whole text is kept, symbol or caption included, with only its failure marks
  // replaced.
  if (name.empty()) return Replaced(shown, failure.mark, failure.spoken);
  std::string spoken(name);
  const std::string value = SpokenValue(shown, failure);
  // A text such as "I=" leaves an empty value, and then only the name is said.
  if (!value.empty()) spoken += ' ' + value;
  return spoken;
}

std::string FieldName(const ControlDesign& design) {
  std::string name(design.accessible_name);
  if (!design.unit.empty()) {
    name += " in ";
    name += design.unit;
  }
  return name;
}

std::string SpokenQuantity(std::string_view shown) {
  for (const Word& unit : kUnits) {
    if (!shown.ends_with(unit.shown)) continue;
    // "396,1704mV" ends with "V" and leaves "396,1704m"; the prefix "m" gives Milli and leaves
    // "396,1704", spoken as "396,1704 Millivolt".
    std::string_view number = shown.substr(0, shown.size() - unit.shown.size());
    std::string_view prefix;
    // At most one prefix is stripped: the first entry of kPrefixes that ends the number.
    for (const Word& candidate : kPrefixes) {
      if (number.ends_with(candidate.shown)) {
        prefix = candidate.spoken;
        number.remove_suffix(candidate.shown.size());
        break;
      }
    }
    // A leading minus is allowed, and a digit must follow it, so "mV" (nothing left after the
    // prefix) or "-V" stops here.
    const std::size_t digit = number.starts_with('-') ? 1 : 0;
    if (number.size() <= digit || !std::isdigit(static_cast<unsigned char>(number[digit]))) {
      // The break leaves the unit loop, so the text is returned as it was shown.
      break;
    }
    std::string spoken(number);
    spoken += ' ';
    if (prefix.empty()) {
      // The unit alone is a word with a capital.
      spoken += static_cast<char>(std::toupper(static_cast<unsigned char>(unit.spoken[0])));
      spoken += unit.spoken.substr(1);
    } else {
      spoken += prefix;
      spoken += unit.spoken;
    }
    return spoken;
  }
  return std::string(shown);
}

std::string_view PrefixSpoken(std::string_view prefix) {
  for (const Word& candidate : kPrefixes) {
    if (candidate.shown == prefix) return candidate.spoken;
  }
  // An empty or unknown prefix matches no entry and gives an empty view.
  return {};
}

std::string ChangesSpoken(std::span<const Heard> said, std::span<const Heard> now,
                          bool every_result, std::string_view failure_spoken) {
  std::string text;
  bool failure_said = false;
  // The three passes put fields first and summaries last, whatever their places in `now`; within a
  // pass, index order is kept.
  for (const Heard::Kind kind :
       {Heard::Kind::kField, Heard::Kind::kResult, Heard::Kind::kSummary}) {
    for (std::size_t i = 0; i < now.size(); ++i) {
      const Heard& heard = now[i];
      if (heard.kind != kind || !heard.visible || heard.spoken.empty()) continue;
      // Something counts as already heard only when `said` has a visible entry at the same index
      // with the same words; entries past the end of a shorter `said` are all new.
      const bool known = i < said.size() && said[i].visible && said[i].spoken == heard.spoken;
      if (known && !(every_result && kind == Heard::Kind::kResult)) continue;
      // A failed summary is said in its own words unless the results'
      // failure already told of it.
      const bool summary = kind == Heard::Kind::kSummary;
      // For a field or a result, std::exchange sets the flag and yields its old value, so the
      // first failure is said and each later one is skipped. A summary only reads the flag. With
      // two failed results, only the first gives "keine Lösung".
      if (heard.failed && (summary ? failure_said : std::exchange(failure_said, true))) continue;
      if (!text.empty()) text += ", ";
      text += heard.failed && !summary ? std::string(failure_spoken) : heard.spoken;
    }
  }
  return text;
}

}  // namespace formmodel
