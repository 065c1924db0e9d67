/*
 * Works out the high-voltage divider step by step as the reference for the solver. Every
 * arithmetic step goes through notation's checked operations, so a failing step throws
 * notation::Error, and the function turns that into a default HvDividerResult. The chain count n
 * starts at ceil(U1/Umax) and grows until the minimum chain resistor drops below limit. Every
 * table pair from the estimated start indexes is then tried, keeping the one with the smallest
 * output deviation among those that pass the power test. SameResult compares two results bit for
 * bit.
 */
#include "hvdivider/tests/hv_reference_design.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "notation/checked_math.h"
#include "notation/errors.h"

namespace hvdivider::reference {

using notation::Checked;
using notation::Extended;

std::optional<HvDividerResult> SolveLiterally(double U1, double U2, double Umax, double Pmax,
                                              double RL, const notation::StandardValueTable& table,
                                              double limit, std::int64_t max_steps,
                                              std::vector<ConsideredPair>* considered) {
  HvDividerResult result;
  try {
    // P is Pmax divided by 1000; a non-positive P or Umax returns the default result.
    const double P = (Checked(Pmax) / 1000).ToDouble();
    if (!(P > 0) || !(Umax > 0)) return result;
    const Extended quotient = (Checked(U1) / Umax).Value();
    // Rounds U1/Umax up to the chain count, for example 1000/100 = 10 gives n = 10, while 1000/99
    // ≈ 10.1 gives n = 11. Quotients outside int32 return the default result.
    const std::int64_t whole = notation::CheckedTruncToInt64(quotient);
    if (whole < std::numeric_limits<std::int32_t>::min() ||
        whole > std::numeric_limits<std::int32_t>::max()) {
      return result;
    }
    std::int32_t n = static_cast<std::int32_t>(whole);
    if (quotient - static_cast<Extended>(whole) > 0) n = notation::CheckedAddInt32(n, 1);
    if (n < 1) return result;

    double r_min = 0;
    // Each pass computes u = U1/n and r_min = u²/P. For example, U1 = 1000, n = 10 and P = 0.2
    // give u = 100 and r_min = 50000, which is below a limit of 10M and ends the loop. More than
    // max_steps passes gives nullopt.
    for (std::int64_t steps = 0;; ++steps) {
      if (steps > max_steps) return std::nullopt;
      const double u = (Checked(U1) / n).ToDouble();
      r_min = (Checked(u) * u / P).ToDouble();
      if (r_min >= limit) {
        n = notation::CheckedAddInt32(n, 1);
      } else {
        break;
      }
    }

    // Estimates R1 from the divider ratio: U2·r_min/(U1−U2).
    const double r1_est = (Checked(U2) * r_min / (Checked(U1) - U2)).ToDouble();
    const int c = table.count;
    if (c == 0) {
      result.status = HvDividerStatus::NoCandidate;
      return result;
    }
    // The first entry from 1 to c−1 that reaches the estimate, else c, so the last entry is always
    // searched.
    int j_start = c;
    for (int j = 1; j <= c - 1; ++j) {
      if (table.Entry(j) >= r1_est) {
        j_start = j;
        break;
      }
    }
    int k_start = c;
    for (int k = 1; k <= c - 1; ++k) {
      if (table.Entry(k) >= r_min) {
        k_start = k;
        break;
      }
    }

    // 100'000'000 marks "no pair yet". With <=, a later pair with equal deviation replaces an
    // earlier one.
    double best = 100'000'000;
    int best_j = 1;
    int best_k = 1;
    for (int j = j_start; j <= c; ++j) {
      for (int k = k_start; k <= c; ++k) {
        const double tj = table.Entry(j);
        const double tk = table.Entry(k);
        // R1 in parallel with the load RL, which forms the lower leg.
        const double rp = (Checked(1) / (Checked(1) / tj + Checked(1) / RL)).ToDouble();
        const double uout = (Checked(U1) * rp / (Checked(n) * tk + rp)).ToDouble();
        const double i = (Checked(U1) / (Checked(n) * tk + rp)).ToDouble();
        if ((Checked(i) * i * tk).Value() < P) {
          const double dev = notation::CheckedToDouble(std::fabs((Checked(uout) - U2).Value()));
          if (considered) considered->push_back({j, k, dev});
          if (dev <= best) {
            best = dev;
            best_j = j;
            best_k = k;
          }
        }
      }
    }
    // No pair passed the power test I²·tk < P.
    if (best >= 100'000'000) {
      result.status = HvDividerStatus::NoCandidate;
      return result;
    }
    const double R1 = table.Entry(best_j);
    const double R2 = table.Entry(best_k);
    const double rp = (Checked(1) / (Checked(1) / R1 + Checked(1) / RL)).ToDouble();
    const double I = (Checked(U1) / (Checked(n) * R2 + rp)).ToDouble();
    const double Uout = (Checked(U1) * rp / (Checked(n) * R2 + rp)).ToDouble();
    HvDividerResult solved;
    solved.status = HvDividerStatus::Solved;
    solved.ChainCount = n;
    solved.R1 = R1;
    solved.R2 = R2;
    solved.I = I;
    solved.Uout = Uout;
    solved.chain_resistor_voltage = (Checked(I) * R2).ToDouble();
    // Deviation in percent of U2.
    solved.deviation = ((Checked(Uout) - U2) / U2 * 100).ToDouble();
    solved.power_r1 = (Checked(I) * I * R1).ToDouble();
    solved.power_chain_resistor = (Checked(I) * I * R2).ToDouble();
    return solved;
  } catch (const notation::Error&) {
    return HvDividerResult{};
  }
}

namespace {

// Compares the representations, so matching NaN bits count as equal and 0.0 differs from -0.0.
bool SameBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

}  // namespace

bool SameResult(const HvDividerResult& a, const HvDividerResult& b) {
  return a.status == b.status && a.ChainCount == b.ChainCount && SameBits(a.R1, b.R1) &&
         SameBits(a.R2, b.R2) && SameBits(a.I, b.I) && SameBits(a.Uout, b.Uout) &&
         SameBits(a.chain_resistor_voltage, b.chain_resistor_voltage) &&
         SameBits(a.deviation, b.deviation) && SameBits(a.power_r1, b.power_r1) &&
         SameBits(a.power_chain_resistor, b.power_chain_resistor);
}

}  // namespace hvdivider::reference
