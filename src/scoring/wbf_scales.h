#pragma once
// The 2013 WBF victory-point scales, built from the WBF formula for a number
// of boards: the continuous scale (VPs in hundredths) and the discrete one
// (whole VPs).  `half` is h: 10 for a match, 5 for a triple's half match.

#include <vector>

namespace swisspairs {

// `WBFContinuous`: T[m] = 100 x VP(m), m = 0 ... c with c = int(B) + 1,
// B = 15 sqrt(boards).  Empty when boards <= 0.
std::vector<int> WBFContinuous(double boards, int half);
// `WBFContinuousCC`: makes the steps of T non-increasing, then drops the last
// entry when the last two are both the maximum.  Works in place.
void WBFContinuousCC(std::vector<int>& table, int half);

// `WBFDiscrete`: D[i], the largest margin that still gives h + i VPs,
// i = 0 ... h - 1.  Empty when boards <= 0.
std::vector<int> WBFDiscrete(double boards, int half);
// `WBFDiscreteCC`: makes the steps of D non-decreasing.  Works in place.
void WBFDiscreteCC(std::vector<int>& table);

// Lookups on corrected tables; a margin beyond the table gives 0 or 2h, an
// empty table gives h.
float WBFContinuousVPs(const std::vector<int>& table, float margin, int half);
float WBFDiscreteVPs(const std::vector<int>& table, float margin, int half);

}  // namespace swisspairs
