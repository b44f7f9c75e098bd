#pragma once
// IMPs for a score difference on the standard 0 ... 24 scale, with the sign
// of the difference.

#include <array>
#include <cstdlib>

namespace swisspairs {

inline int BoardImps(int difference) {
  static constexpr std::array<int, 24> kSteps = {20,   50,   90,   130,  170,  220,  270,  320,
                                                 370,  430,  500,  600,  750,  900,  1100, 1300,
                                                 1500, 1750, 2000, 2250, 2500, 3000, 3500, 4000};
  const int size = std::abs(difference);
  int imps = 0;
  while (imps < 24 && size >= kSteps[imps]) ++imps;
  return difference < 0 ? -imps : imps;
}

}  // namespace swisspairs
