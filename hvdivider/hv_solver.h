#pragma once

#include <cstdint>

#include "notation/standard_series.h"

namespace hvdivider {

// The chain is lengthened until the smallest resistance that keeps each chain
// resistor within the power limit drops below this value (ohms).
inline constexpr double kChainResistorLimit = 10'000'000;

enum class HvDividerStatus {
  Solved,       // a pair was found; every figure of the result is set
  NoCandidate,  // no pair passed the power test or came within 10^8 V of U2 (empty
                // table, negative load, absurd U2)
  Failed,       // invalid limits, a chain count below 1 or beyond 32 bits, or an
                // arithmetic failure (division by zero, invalid operation, overflow)
};

// A high-voltage divider: ChainCount equal resistors R2 in series above one
// resistor R1, the output taken across R1 in parallel with the load. The
// figures are set only for the status Solved (zero otherwise).
struct HvDividerResult {
  HvDividerStatus status = HvDividerStatus::Failed;
  std::int32_t ChainCount = 0;
  double R1 = 0;                      // lower resistor, Ω (a table entry)
  double R2 = 0;                      // each chain resistor, Ω (a table entry)
  double I = 0;                       // current through the chain, A
  double Uout = 0;                    // loaded output voltage, V
  double chain_resistor_voltage = 0;  // I × R2, V
  double deviation = 0;               // (Uout − U2) / U2 × 100, percent
  double power_r1 = 0;                // I² × R1, W (the whole chain current)
  double power_chain_resistor = 0;    // I² × R2, W
};

// Designs the divider that brings U1 closest to U2 under the load RL:
//  1. n := ⌈U1 / Umax⌉, then lengthened one resistor at a time until
//     Rmin := (U1/n)² / P, with P = PmaxMilliwatts / 1000, is below
//     ChainResistorLimit;
//  2. every pair of a lower resistor from the first entry ≥ U2 × Rmin / (U1 − U2)
//     upward and a chain resistor from the first entry ≥ Rmin upward whose chain
//     resistor power I² × R2 stays below P is tried, and the one with the
//     smallest |Uout − U2| wins; among equal deviations the later pair (larger
//     R1, then larger R2) wins.
// Expressions are evaluated in extended precision; every named value is rounded
// to double, which decides the ties. The pairs are not tried one by one: a
// search over the rows, where the output falls monotonically, finds the very
// pair that trying every one would find (detail::SearchPairsFast).
// Never throws: Pmax ≤ 0 or Umax ≤ 0 (tested first), a chain count below 1 (U1
// ≤ 0), a chain that would need more than 2 147 483 647 resistors, and every
// arithmetic failure (U1 = U2, RL = 0, U2 = 0 once a pair is found) give Failed.
// The chain length is found by bisection on the count, never by billions of
// single steps. A table whose count lies outside 0 to kCapacity is a broken
// contract: the program ends (std::terminate).
//   SolveHvDivider(1000, 2, 100, 200, 1500, E12 from 10 Ω) -> Solved, 10 × 68 kΩ
//     over 15 kΩ, I = 1.467645 mA, Uout = 2.001334 V, deviation +0.0667 %
//   SolveHvDivider(10000, 10, 1000, 10, 1e6, E12 from 10 Ω) -> Solved, 32 × 10 MΩ
//     over 470 kΩ, Uout = 9.981524 V
HvDividerResult SolveHvDivider(double U1, double U2, double Umax, double PmaxMilliwatts, double RL,
                               const notation::StandardValueTable& table,
                               double ChainResistorLimit = kChainResistorLimit) noexcept;

}  // namespace hvdivider
