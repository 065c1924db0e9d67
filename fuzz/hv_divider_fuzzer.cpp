// The high-voltage divider solver fed random numbers (huge, tiny, negative,
// zero) and the window's logic fed random texts. SolveHvDivider never
// throws; its status follows the failure rules; a solved design uses table
// entries, a chain of at least one resistor and finite figures, and matches
// a step-by-step design (chain lengthened one resistor at a time, every pair
// tried in checked arithmetic) whenever that one finishes within a bounded
// number of steps. RecalculateHv shows the failure marks for Failed and
// unreadable fields, and never an infinity or NaN.

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "fuzz/fuzz_support.h"
#include "hvdivider/hv_form_logic.h"
#include "hvdivider/hv_solver.h"
#include "notation/checked_math.h"
#include "notation/errors.h"

namespace {

using hvdivider::HvDividerResult;
using hvdivider::HvDividerStatus;
using notation::Checked;
using notation::Extended;

// Steps of the chain loop the step-by-step design takes before it gives up
// (the solver itself bisects and has no such bound).
constexpr std::int64_t kMaxChainSteps = 100'000;

struct Inputs {
  double U1, U2, Umax, Pmax, RL, limit;
};

std::string Describe(const Inputs& in) {
  return "U1 " + fuzz::Describe(in.U1) + " U2 " + fuzz::Describe(in.U2) + " Umax " +
         fuzz::Describe(in.Umax) + " Pmax " + fuzz::Describe(in.Pmax) + " RL " +
         fuzz::Describe(in.RL) + " limit " + fuzz::Describe(in.limit);
}

std::string Describe(const HvDividerResult& r) {
  constexpr const char* kStatus[] = {"Solved", "NoCandidate", "Failed"};
  return std::string(kStatus[static_cast<int>(r.status)]) + " n " + std::to_string(r.ChainCount) +
         " R1 " + fuzz::Describe(r.R1) + " R2 " + fuzz::Describe(r.R2) + " I " +
         fuzz::Describe(r.I) + " Uout " + fuzz::Describe(r.Uout) + " deviation " +
         fuzz::Describe(r.deviation);
}

bool SameBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

bool Same(const HvDividerResult& a, const HvDividerResult& b) {
  return a.status == b.status && a.ChainCount == b.ChainCount && SameBits(a.R1, b.R1) &&
         SameBits(a.R2, b.R2) && SameBits(a.I, b.I) && SameBits(a.Uout, b.Uout) &&
         SameBits(a.chain_resistor_voltage, b.chain_resistor_voltage) &&
         SameBits(a.deviation, b.deviation) && SameBits(a.power_r1, b.power_r1) &&
         SameBits(a.power_chain_resistor, b.power_chain_resistor);
}

// The design as the rules state it, one step at a time; nullopt when the
// chain needs more than kMaxChainSteps passes.
std::optional<HvDividerResult> DesignStepByStep(const Inputs& in,
                                                const notation::StandardValueTable& table) {
  HvDividerResult result;
  try {
    const double P = (Checked(in.Pmax) / 1000).ToDouble();
    if (!(P > 0) || !(in.Umax > 0)) return result;
    const Extended quotient = (Checked(in.U1) / in.Umax).Value();
    const std::int64_t whole = notation::CheckedTruncToInt64(quotient);
    if (whole < std::numeric_limits<std::int32_t>::min() ||
        whole > std::numeric_limits<std::int32_t>::max()) {
      return result;
    }
    std::int32_t n = static_cast<std::int32_t>(whole);
    if (quotient - static_cast<Extended>(whole) > 0) n = notation::CheckedAddInt32(n, 1);
    if (n < 1) return result;
    double r_min = 0;
    for (std::int64_t steps = 0;; ++steps) {
      if (steps > kMaxChainSteps) return std::nullopt;
      const double u = (Checked(in.U1) / n).ToDouble();
      r_min = (Checked(u) * u / P).ToDouble();
      if (!(r_min >= in.limit)) break;
      n = notation::CheckedAddInt32(n, 1);
    }
    const double r1_est = (Checked(in.U2) * r_min / (Checked(in.U1) - in.U2)).ToDouble();
    const int c = table.count;
    if (c == 0) {
      result.status = HvDividerStatus::NoCandidate;
      return result;
    }
    const auto first_at_least = [&](double bound) {
      for (int i = 1; i <= c - 1; ++i) {
        if (table.Entry(i) >= bound) return i;
      }
      return c;
    };
    const int j_start = first_at_least(r1_est);
    const int k_start = first_at_least(r_min);
    double best = 100'000'000;
    int best_j = 1;
    int best_k = 1;
    for (int j = j_start; j <= c; ++j) {
      const double tj = table.Entry(j);
      const double rp = (Checked(1) / (Checked(1) / tj + Checked(1) / in.RL)).ToDouble();
      for (int k = k_start; k <= c; ++k) {
        const double tk = table.Entry(k);
        const double uout = (Checked(in.U1) * rp / (Checked(n) * tk + rp)).ToDouble();
        const double i = (Checked(in.U1) / (Checked(n) * tk + rp)).ToDouble();
        if ((Checked(i) * i * tk).Value() < P) {
          const double deviation =
              notation::CheckedToDouble(std::fabs((Checked(uout) - in.U2).Value()));
          if (deviation <= best) {
            best = deviation;
            best_j = j;
            best_k = k;
          }
        }
      }
    }
    if (best >= 100'000'000) {
      result.status = HvDividerStatus::NoCandidate;
      return result;
    }
    const double R1 = table.Entry(best_j);
    const double R2 = table.Entry(best_k);
    const double rp = (Checked(1) / (Checked(1) / R1 + Checked(1) / in.RL)).ToDouble();
    const double I = (Checked(in.U1) / (Checked(n) * R2 + rp)).ToDouble();
    const double Uout = (Checked(in.U1) * rp / (Checked(n) * R2 + rp)).ToDouble();
    result.chain_resistor_voltage = (Checked(I) * R2).ToDouble();
    result.deviation = ((Checked(Uout) - in.U2) / in.U2 * 100).ToDouble();
    result.power_r1 = (Checked(I) * I * R1).ToDouble();
    result.power_chain_resistor = (Checked(I) * I * R2).ToDouble();
    result.ChainCount = n;
    result.R1 = R1;
    result.R2 = R2;
    result.I = I;
    result.Uout = Uout;
    result.status = HvDividerStatus::Solved;
  } catch (const notation::Error&) {
    return HvDividerResult{};
  }
  return result;
}

bool IsEntry(const notation::StandardValueTable& table, double value) {
  for (int i = 0; i < table.count; ++i) {
    if (table.values[static_cast<std::size_t>(i)] == value) return true;
  }
  return false;
}

void Solve(fuzz::FuzzInput& input) {
  notation::StandardValueTable table;
  const int series = input.IntInRange(0, 3);
  if (series < 3) notation::BuildStandardValueTable(table, series, input.IntInRange(-3, 0));
  Inputs in{input.FiniteDouble(), input.FiniteDouble(), input.FiniteDouble(),
            input.FiniteDouble(), input.FiniteDouble(), hvdivider::kChainResistorLimit};
  if (input.Byte() < 32) in.limit = input.FiniteDouble();
  const auto context = [&] { return Describe(in) + " table of " + std::to_string(table.count); };

  const HvDividerResult result =
      hvdivider::SolveHvDivider(in.U1, in.U2, in.Umax, in.Pmax, in.RL, table, in.limit);

  const double P = static_cast<double>(static_cast<Extended>(in.Pmax) / 1000);
  if (!(P > 0) || !(in.Umax > 0) || !(in.U1 > 0) || in.U1 == in.U2 ||
      (in.RL == 0 && table.count > 0)) {
    FUZZ_CHECK(result.status == HvDividerStatus::Failed, context() + ": " + Describe(result));
  }
  if (result.status == HvDividerStatus::Solved) {
    FUZZ_CHECK(result.ChainCount >= 1, context() + ": " + Describe(result));
    FUZZ_CHECK(IsEntry(table, result.R1) && IsEntry(table, result.R2),
               context() + ": " + Describe(result));
    for (const double figure : {result.I, result.Uout, result.chain_resistor_voltage,
                                result.deviation, result.power_r1, result.power_chain_resistor}) {
      FUZZ_CHECK(std::isfinite(figure), context() + ": " + Describe(result));
    }
  } else {
    FUZZ_CHECK(result.ChainCount == 0 && result.R1 == 0 && result.I == 0,
               context() + ": " + Describe(result));
  }
  const std::optional<HvDividerResult> expected = DesignStepByStep(in, table);
  if (expected) {
    FUZZ_CHECK(Same(result, *expected),
               context() + ": " + Describe(result) + ", step by step " + Describe(*expected));
  }
}

// The window's logic on texts: the form reads the four fields and shows
// either the solved labels or the failure marks.
void Recalculate(fuzz::FuzzInput& input) {
  const notation::DecimalSeparator separator = input.Separator();
  hvdivider::HvDividerForm form(separator);
  form.FormCreate();
  if (input.Bool()) form.RadioGroupEClick(input.IntInRange(0, 2));
  const std::string load = input.Text(16);
  form.EditRlastChange(load);
  std::string fields[4];
  for (std::string& field : fields) {
    field = input.Bool() ? input.Text(24)
                         : notation::RealToText(input.FiniteDouble(),
                                                notation::FloatStyle::kGeneral, 15, 0, separator);
  }
  const hvdivider::HvDisplay display =
      form.RecalculateHv({fields[0], fields[1], fields[2], fields[3]});
  const auto context = [&] {
    return "fields " + fuzz::Quoted(fields[0]) + " " + fuzz::Quoted(fields[1]) + " " +
           fuzz::Quoted(fields[2]) + " " + fuzz::Quoted(fields[3]) + " load " + fuzz::Quoted(load);
  };
  const hvdivider::HvLabelTexts& labels = display.labels;
  const std::optional<std::string>* all[] = {
      &labels.LabelR1,  &labels.LabelR2,         &labels.LabelStrom,  &labels.LabelU2ist,
      &labels.LabelR2V, &labels.LabelAbweichung, &labels.LabelR1Watt, &labels.LabelR2Watt};
  for (const std::optional<std::string>* label : all) {
    if (!label->has_value()) continue;
    FUZZ_CHECK(
        (*label)->find("INF") == std::string::npos && (*label)->find("NAN") == std::string::npos,
        context() + ": " + fuzz::Quoted(**label));
  }
  switch (display.status) {
    case hvdivider::HvRecalculation::Solved:
      for (const std::optional<std::string>* label : all) {
        FUZZ_CHECK(label->has_value() && (*label)->find("-?-") == std::string::npos, context());
      }
      break;
    case hvdivider::HvRecalculation::NoCandidate:
      for (const std::optional<std::string>* label : all)
        FUZZ_CHECK(!label->has_value(), context());
      break;
    case hvdivider::HvRecalculation::Failed:
    case hvdivider::HvRecalculation::Unreadable:
      FUZZ_CHECK(labels.LabelR1 == "-?-" && labels.LabelR2 == "-?-" && labels.LabelU2ist == "-?-" &&
                     labels.LabelAbweichung == "-?-" && labels.LabelStrom == "I=-?-" &&
                     !labels.LabelR2V && !labels.LabelR1Watt && !labels.LabelR2Watt,
                 context());
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzInput input(data, size);
  if (input.Bool()) {
    Recalculate(input);
  } else {
    Solve(input);
  }
  return 0;
}
