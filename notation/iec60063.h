#pragma once

#include <array>
#include <span>

// The preferred numbers of the resistor series of IEC 60063, one decade each,
// ascending, as integers: E6, E12 and E24 with two significant digits (10 for
// 1,0 up to 91 for 9,1), E48, E96 and E192 with three (100 for 1,00 up to 988
// for 9,88). They are the standard's own values, which in places differ from
// the rounded formula 10^(i/n): E192 holds 920 where it gives 919.

namespace notation::iec60063 {

inline constexpr std::array<int, 6> kE6 = {10, 15, 22, 33, 47, 68};

inline constexpr std::array<int, 12> kE12 = {10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};

inline constexpr std::array<int, 24> kE24 = {10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                             33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};

inline constexpr std::array<int, 48> kE48 = {
    100, 105, 110, 115, 121, 127, 133, 140, 147, 154, 162, 169, 178, 187, 196, 205,
    215, 226, 237, 249, 261, 274, 287, 301, 316, 332, 348, 365, 383, 402, 422, 442,
    464, 487, 511, 536, 562, 590, 619, 649, 681, 715, 750, 787, 825, 866, 909, 953,
};

inline constexpr std::array<int, 96> kE96 = {
    100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143,
    147, 150, 154, 158, 162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210,
    215, 221, 226, 232, 237, 243, 249, 255, 261, 267, 274, 280, 287, 294, 301, 309,
    316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412, 422, 432, 442, 453,
    464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
    681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976,
};

inline constexpr std::array<int, 192> kE192 = {
    100, 101, 102, 104, 105, 106, 107, 109, 110, 111, 113, 114, 115, 117, 118, 120, 121, 123,
    124, 126, 127, 129, 130, 132, 133, 135, 137, 138, 140, 142, 143, 145, 147, 149, 150, 152,
    154, 156, 158, 160, 162, 164, 165, 167, 169, 172, 174, 176, 178, 180, 182, 184, 187, 189,
    191, 193, 196, 198, 200, 203, 205, 208, 210, 213, 215, 218, 221, 223, 226, 229, 232, 234,
    237, 240, 243, 246, 249, 252, 255, 258, 261, 264, 267, 271, 274, 277, 280, 284, 287, 291,
    294, 298, 301, 305, 309, 312, 316, 320, 324, 328, 332, 336, 340, 344, 348, 352, 357, 361,
    365, 370, 374, 379, 383, 388, 392, 397, 402, 407, 412, 417, 422, 427, 432, 437, 442, 448,
    453, 459, 464, 470, 475, 481, 487, 493, 499, 505, 511, 517, 523, 530, 536, 542, 549, 556,
    562, 569, 576, 583, 590, 597, 604, 612, 619, 626, 634, 642, 649, 657, 665, 673, 681, 690,
    698, 706, 715, 723, 732, 741, 750, 759, 768, 777, 787, 796, 806, 816, 825, 835, 845, 856,
    866, 876, 887, 898, 909, 920, 931, 942, 953, 965, 976, 988,
};

// True when the mantissas ascend strictly within one decade of `digits`
// significant digits: IsDecade(kE12, 2), IsDecade(kE96, 3).
constexpr bool IsDecade(std::span<const int> mantissas, int digits) {
  int low = 1;
  for (int d = 1; d < digits; ++d) low *= 10;
  int previous = low - 1;
  for (const int mantissa : mantissas) {
    if (mantissa <= previous || mantissa >= 10 * low) return false;
    previous = mantissa;
  }
  return !mantissas.empty() && mantissas.front() == low;
}

static_assert(IsDecade(kE6, 2) && IsDecade(kE12, 2) && IsDecade(kE24, 2));
static_assert(IsDecade(kE48, 3) && IsDecade(kE96, 3) && IsDecade(kE192, 3));

}  // namespace notation::iec60063
