#include "scoring/imps.h"

#include <array>
#include <cstdint>

namespace swisspairs {

int Imps(int difference) {
  // The smallest difference worth 1, 2, ... 24 IMPs.
  static constexpr std::array<int, 24> kFloor = {
      20,   50,   90,   130,  170,  220,  270,  320,  370,  430,  500,  600,
      750,  900,  1100, 1300, 1500, 1750, 2000, 2250, 2500, 3000, 3500, 4000};
  // Widen before negating so that INT_MIN cannot overflow.
  const long long size = difference < 0 ? -static_cast<long long>(difference) : difference;
  // Bridge scores differ by multiples of 10: their IMPs are looked up.
  static constexpr int kTens = 4000 / 10;
  static constexpr auto kByTens = [] {
    std::array<int8_t, kTens + 1> table{};
    for (int t = 0; t <= kTens; ++t) {
      while (table[t] < static_cast<int>(kFloor.size()) && 10 * t >= kFloor[table[t]]) ++table[t];
      if (t < kTens) table[t + 1] = table[t];
    }
    return table;
  }();
  if (size % 10 == 0 && size <= 10 * kTens) {
    const int imps = kByTens[static_cast<std::size_t>(size / 10)];
    return difference < 0 ? -imps : imps;
  }
  int imps = 0;
  while (imps < static_cast<int>(kFloor.size()) && size >= kFloor[imps]) ++imps;
  return difference < 0 ? -imps : imps;
}

}  // namespace swisspairs
