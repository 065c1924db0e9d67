#include "notation/engineering_units.h"

#include <cmath>
#include <span>
#include <string_view>

#include "notation/checked_math.h"

namespace notation {

namespace {

// A larger prefix: taken once, by the first step whose limit the value exceeds.
struct UpwardStep {
  Extended limit;
  std::string_view unit;
};

struct UnitCascade {
  std::string_view base_unit;
  std::span<const UpwardStep> upward;
  std::span<const std::string_view> downward;  // each one a factor 1000 smaller
  int precision;
  int decimals;
};

constexpr UpwardStep kCurrentUp[] = {{1000, "KA"}};
constexpr std::string_view kCurrentDown[] = {"mA", "\u00B5A", "nA"};
constexpr UpwardStep kVoltageUp[] = {{1000, "KV"}};
constexpr std::string_view kVoltageDown[] = {"mV", "\u00B5V", "nV"};
constexpr UpwardStep kPowerUp[] = {{1'000'000, "MW"}, {1000, "KW"}};
constexpr std::string_view kPowerDown[] = {"mW", "\u00B5W", "nW", "pW", "fW"};

constexpr UnitCascade kCurrent{"A", kCurrentUp, kCurrentDown, 7, 5};
constexpr UnitCascade kVoltage{"V", kVoltageUp, kVoltageDown, 7, 5};
constexpr UnitCascade kPower{"W", kPowerUp, kPowerDown, 4, 2};

constexpr std::string_view kCurrentPrefix = "I=";

// Each step is computed in extended and rounded to double, which decides the
// prefix near the boundaries. Only a huge negative value can leave the double
// range on the way down; it keeps the exact extended product instead of
// becoming an infinity (the extended range holds it easily).
Extended RoundStep(Extended x) {
  const double rounded = static_cast<double>(x);
  return std::isinf(rounded) ? x : rounded;
}

std::string EngineeringText(double value, const UnitCascade& cascade, DecimalSeparator separator) {
  Extended x = value;
  std::string_view unit = cascade.base_unit;
  for (const UpwardStep& step : cascade.upward) {
    if (x > step.limit) {
      x = RoundStep(x / step.limit);
      unit = step.unit;
      break;
    }
  }
  for (const std::string_view smaller : cascade.downward) {
    if (x < 1) {
      x = RoundStep(x * 1000);
      unit = smaller;
    }
  }
  std::string text =
      RealToText(x, FloatStyle::kGeneral, cascade.precision, cascade.decimals, separator);
  text += unit;
  return text;
}

// The value of `number` times `scale`, or divided by it: a power of 1000,
// exact in extended, so that one rounding gives the quotient.
std::optional<double> Scaled(std::string_view number, Extended scale, bool divide,
                             DecimalSeparator separator) {
  if (number.empty()) return std::nullopt;
  const std::optional<Extended> x = TryTextToReal(number, separator);
  if (!x) return std::nullopt;
  const double value = static_cast<double>(divide ? *x / scale : *x * scale);
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<double> CascadeValue(std::string_view text, const UnitCascade& cascade,
                                   DecimalSeparator separator) {
  const auto number_before = [text](std::string_view unit) {
    return text.substr(0, text.size() - unit.size());
  };
  // The prefixed units first: each ends in the base unit.
  for (const UpwardStep& step : cascade.upward) {
    if (text.ends_with(step.unit)) {
      return Scaled(number_before(step.unit), step.limit, false, separator);
    }
  }
  Extended scale = 1;
  for (const std::string_view smaller : cascade.downward) {
    scale *= 1000;
    if (text.ends_with(smaller)) return Scaled(number_before(smaller), scale, true, separator);
  }
  return Scaled(number_before(cascade.base_unit), 1, false, separator);
}

}  // namespace

std::optional<double> EngineeringTextValue(std::string_view text, DecimalSeparator separator) {
  for (const UnitCascade* cascade : {&kCurrent, &kVoltage, &kPower}) {
    if (text.ends_with(cascade->base_unit)) return CascadeValue(text, *cascade, separator);
  }
  return std::nullopt;
}

std::string CurrentToText(double amperes, DecimalSeparator separator) {
  return std::string(kCurrentPrefix) + EngineeringText(amperes, kCurrent, separator);
}

std::string VoltageToText(double volts, DecimalSeparator separator) {
  return EngineeringText(volts, kVoltage, separator);
}

std::string PowerToText(double watts, DecimalSeparator separator) {
  return EngineeringText(watts, kPower, separator);
}

std::string CurrentFailureText() { return std::string(kCurrentPrefix) + std::string(kFailureMark); }

std::string DeviationToText(double percent, DecimalSeparator separator) {
  return "Abweichung: " + RealToText(percent, FloatStyle::kFixed, 7, 2, separator) + "%";
}

}  // namespace notation
