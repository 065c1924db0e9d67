/*
 * Helpers that drive a form model with fuzz bytes and check what it reports back. FieldText builds
 * candidate field texts, and EditEvent applies one keystroke, cut, paste or whole-text replacement
 * to an edit control through the model's own filters. TakeChanges collects the controls the model
 * marks as changed. CheckEvent then checks that no changed text or list line shows INF or NAN, and
 * that every error box text is one the program itself produces. The error boxes are drained and
 * returned, so a caller should call TakeChanges and CheckEvent once after each event.
 */
#include "fuzz/form_fuzzing.h"

#include <algorithm>
#include <array>

#include "notation/errors.h"
#include "notation/resistor_notation.h"
#include "notation/utf8.h"

namespace fuzz {

namespace {

using formmodel::ControlId;
using formmodel::FormModel;

// Texts at the edges of what the fields read.
constexpr std::array<std::string_view, 16> kEdgeTexts = {"0",
                                                         "-5",
                                                         "1e4000",
                                                         "1e308",
                                                         "1e-320",
                                                         "1E-4000",
                                                         "",
                                                         "-",
                                                         "1K5",
                                                         "1M5K",
                                                         "K",
                                                         "R",
                                                         "99999999999999999999",
                                                         "0,0",
                                                         "1e-3",
                                                         "1e9"};

// ReadUnitText tries these suffixes in order, so "5KA" is read as "5K" with unit "A" before it is
// read as "5" with "KA"; a later unit counts only if the number before an earlier one fails to
// parse.
constexpr std::string_view kCurrentUnitList[] = {"A", "KA", "mA", "\u00B5A", "nA"};
constexpr std::string_view kVoltageUnitList[] = {"V", "KV", "mV", "\u00B5V", "nV"};
constexpr std::string_view kPowerUnitList[] = {"W", "MW", "KW", "mW", "\u00B5W", "nW", "pW", "fW"};

// The byte offset of the cursor after `characters` characters of `text`.
std::size_t ByteOffset(std::string_view text, std::size_t characters) {
  return notation::PrefixBytes(text, characters);
}

}  // namespace

// Spans over the unit lists, so callers outside this file can pass them to ReadUnitText.
const std::span<const std::string_view> kCurrentUnits = kCurrentUnitList;
const std::span<const std::string_view> kVoltageUnits = kVoltageUnitList;
const std::span<const std::string_view> kPowerUnits = kPowerUnitList;

// Cases 0 to 3 each take one sixth of the selector bytes; the default takes 4 and 5, so raw text
// of up to 24 characters comes up twice as often. Doubles are written with 15 significant digits
// and extended values with 18, in the form's own decimal separator.
std::string FieldText(FuzzInput& input, notation::DecimalSeparator separator) {
  switch (input.Byte() % 6) {
    case 0:
      return std::string(kEdgeTexts[input.Byte() % kEdgeTexts.size()]);
    case 1:
      return notation::RealToText(input.FiniteDouble(), notation::FloatStyle::kGeneral, 15, 0,
                                  separator);
    case 2:
      return notation::RealToText(input.FiniteExtended(), notation::FloatStyle::kGeneral, 18, 0,
                                  separator);
    case 3:
      return notation::ResistanceToText(input.FiniteDouble());
    default:
      return input.Text(24);
  }
}

// "INF" and "NAN" both contain a capital N. Text without one can never trip HasInfinityOrNan, so
// only text the model writes itself can fail that check.
std::string WithoutCapitalN(std::string text) {
  std::replace(text.begin(), text.end(), 'N', 'n');
  return text;
}

// Kinds 0 to 8 type a key from `keys` and 9 to 10 type any 21-bit value. Kinds 11 to 13 paste, 14
// cuts a range, and 15 replaces the whole text. The returned description is used in failure
// reports.
std::string EditEvent(FuzzInput& input, FormModel& model, ControlId edit,
                      std::u32string_view keys) {
  const std::string text = model.Text(edit);
  const std::size_t length = notation::CodePointCount(text);
  // Mostly at the end, where typing usually happens.
  const auto cursor = [&]() -> std::size_t {
    const std::uint8_t at = input.Byte();
    // Bytes of 128 and up put the cursor at the end. Lower bytes wrap over the length plus one:
    // with 3 characters, byte 10 gives 10 % 4 = 2.
    return at >= 128 ? length : at % (length + 1);
  };
  const std::string name(model.DesignOf(edit).name);
  const std::uint8_t kind = input.Byte() % 16;
  if (kind < 11) {
    char32_t key = kind < 9 ? keys[input.Byte() % keys.size()] : input.Uint32() & 0x1FFFFF;
    if (key == U'N') key = U'n';
    const std::size_t at = cursor();
    const std::string description =
        "key " + std::to_string(key) + " at " + std::to_string(at) + " into " + name;
    // A key the filter rejects leaves the text as it is, but the event is still described.
    if (!model.FilterKey(edit, key)) return description;
    std::string typed = text;
    const std::size_t offset = ByteOffset(text, at);
    // Backspace removes the one code point before the cursor. At position 0 there is nothing to
    // remove.
    if (key == U'\b') {
      if (at == 0) return description;
      const std::size_t before = ByteOffset(text, at - 1);
      typed.erase(before, offset - before);
    } else if (key >= 0x20 && key != 0x7F) {
      std::string character;
      notation::AppendUtf8(character, key);
      typed.insert(offset, character);
    }
    // UserEdit is called only for a real change, so a no-op key causes no change notifications.
    if (typed != text) model.UserEdit(edit, typed);
    return description;
  }
  if (kind < 15) {
    std::size_t from = cursor();
    std::size_t to = cursor();
    // The two cursor draws are ordered so that begin ≤ end for the byte slicing below.
    if (from > to) std::swap(from, to);
    const std::size_t begin = ByteOffset(text, from);
    const std::size_t end = ByteOffset(text, to);
    if (kind == 14) {
      const std::string cut = text.substr(0, begin) + text.substr(end);
      if (cut != text) model.UserEdit(edit, cut);
      return "cut " + std::to_string(from) + ".." + std::to_string(to) + " from " + name;
    }
    const std::string pasted = WithoutCapitalN(FieldText(input, model.Separator()));
    const std::string description = "paste " + Quoted(pasted) + " over " + std::to_string(from) +
                                    ".." + std::to_string(to) + " into " + name;
    // A paste that filters down to nothing is dropped, even over a non-empty range; it does not
    // act as a cut.
    const std::string filtered = model.FilterText(edit, pasted);
    if (filtered.empty()) return description;
    const std::string result = text.substr(0, begin) + filtered + text.substr(end);
    if (result != text) model.UserEdit(edit, result);
    return description;
  }
  // Unlike keys and pastes, this path skips the model's filters and calls UserEdit even when the
  // text is unchanged.
  const std::string whole = WithoutCapitalN(FieldText(input, model.Separator()));
  model.UserEdit(edit, whole);
  return "text " + Quoted(whole) + " set into " + name;
}

bool HasInfinityOrNan(std::string_view text) {
  return text.find("INF") != std::string_view::npos || text.find("NAN") != std::string_view::npos;
}

// Conversion failures are matched by their shape: a leading quote and the fixed ending, with
// something between them. Other messages must equal a boxed message exactly.
bool IsOwnErrorBoxText(std::string_view box, std::span<const std::string_view> other_messages) {
  constexpr std::string_view kConversionEnd = "' ist kein gültiger Gleitkommawert.";
  if (box.size() > kConversionEnd.size() && box.front() == '\'' && box.ends_with(kConversionEnd)) {
    return true;
  }
  // Built once, on the first call.
  static const std::string own[] = {
      notation::ErrorBoxText(notation::ZeroDivideError().what()),
      notation::ErrorBoxText(notation::InvalidOperationError().what()),
      notation::ErrorBoxText(notation::OverflowError().what()),
      notation::ErrorBoxText(notation::IntegerOverflowError().what()),
      notation::ErrorBoxText(notation::RangeCheckError().what()),
      notation::ErrorBoxText(notation::DivisionByZeroError().what()),
  };
  for (const std::string& message : own) {
    if (box == message) return true;
  }
  for (const std::string_view message : other_messages) {
    if (box == notation::ErrorBoxText(message)) return true;
  }
  return false;
}

std::string ConversionBoxText(std::string_view text) {
  return notation::ErrorBoxText(ConversionMessage(text));
}

bool IsOverflowBox(std::string_view box) {
  return box == notation::ErrorBoxText(notation::OverflowError().what());
}

bool IsSteppedFieldBox(std::string_view box, const std::optional<std::string>& stepped_text,
                       notation::DecimalSeparator separator) {
  // Without a stepped text this is false. Otherwise the box must be the conversion message for
  // that text as PreparedResistanceText prepares it with this separator.
  return stepped_text && box == ConversionBoxText(PreparedResistanceText(*stepped_text, separator));
}

std::optional<notation::Extended> ReadUnitText(std::string_view text,
                                               std::span<const std::string_view> units,
                                               notation::DecimalSeparator separator) {
  for (const std::string_view unit : units) {
    if (!text.ends_with(unit)) continue;
    // The suffix is cut by bytes, so a multi-byte unit such as µA removes its whole UTF-8
    // encoding.
    const std::string_view number = text.substr(0, text.size() - unit.size());
    if (const std::optional<notation::Extended> value =
            notation::TryTextToReal(number, separator)) {
      return value;
    }
  }
  return std::nullopt;
}

bool IsTableEntry(const notation::StandardValueTable& table, double value) {
  const double* const begin = table.values.data();
  // binary_search needs the first `count` values in ascending order. Equal neighbours do no harm.
  return std::binary_search(begin, begin + table.count, value);
}

void TakeChanges(FormModel& model, std::vector<Change>& changes) {
  changes.clear();
  model.TakeChanges([&](ControlId control, std::uint16_t aspects) {
    // Changes with a negative control id are dropped, so CheckEvent only sees ids it can look up
    // with DesignOf.
    if (control >= 0) changes.push_back({control, aspects});
  });
}

std::vector<std::string> CheckEvent(FormModel& model, std::span<const Change> changes,
                                    const std::function<std::string()>& describe,
                                    std::span<const std::string_view> other_messages) {
  for (const Change& change : changes) {
    const std::string_view name = model.DesignOf(change.control).name;
    if ((change.aspects & formmodel::kTextAspect) != 0) {
      FUZZ_CHECK(!HasInfinityOrNan(model.Text(change.control)),
                 "after " + describe() + ": " + std::string(name) + " " +
                     Quoted(model.Text(change.control)));
    }
    if ((change.aspects & formmodel::kItemsAspect) != 0) {
      for (const std::string& item : model.Items(change.control)) {
        FUZZ_CHECK(!HasInfinityOrNan(item),
                   "after " + describe() + ": " + std::string(name) + " line " + Quoted(item));
      }
    }
  }
  // Taking the error box texts empties the model's queue, so each box is checked once, after the
  // event that raised it.
  std::vector<std::string> boxes = model.TakeErrorBoxTexts();
  for (const std::string& box : boxes) {
    FUZZ_CHECK(IsOwnErrorBoxText(box, other_messages),
               "after " + describe() + ": error box " + Quoted(box));
  }
  return boxes;
}

}  // namespace fuzz
