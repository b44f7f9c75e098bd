/*
 * Builds and reads the 2013 WBF victory-point tables from the curve VP(m) = h + h(1 -
 * tau^(m/B))/(1 - tau). WBFContinuous samples that curve at each whole margin in hundredths, and
 * WBFContinuousCC then raises entries until the steps never grow. WBFDiscrete inverts the curve to
 * find where each whole VP ends, and WBFDiscreteCC lowers entries until the steps never shrink.
 * Callers build a table, correct it, then pass that table and the same h to the matching VPs
 * lookup.
 */
#include "scoring/wbf_scales.h"

#include <algorithm>
#include <cmath>

#include "common/rounding.h"

namespace swisspairs {
namespace {

// Caps c at 200, so a continuous table never holds more than 201 entries, however many boards.
constexpr int kMaxContinuousEntries = 201;

// tau = ((sqrt 5 - 1) / 2)^3, the WBF formula's constant.
double Tau() {
  const double golden = (std::sqrt(5.0) - 1.0) / 2.0;
  return golden * golden * golden;
}

double Base(double boards) { return 15.0 * std::sqrt(boards); }

}  // namespace

std::vector<int> WBFContinuous(double boards, int half) {
  if (!(boards > 0) || half <= 0) return {};
  const double b = Base(boards);
  const double tau = Tau();
  // For example, 16 boards give B = 60 and c = 61, so there are 62 entries, and T[0] is always
  // 100h.
  const int c = std::min(static_cast<int>(b) + 1, kMaxContinuousEntries - 1);
  std::vector<int> table(c + 1);
  for (int m = 0; m <= c; ++m) {
    const double vp = half + half * (1.0 - std::pow(tau, m / b)) / (1.0 - tau);
    table[m] = std::min(static_cast<int>(RoundHalfEven(vp * 100.0)), 200 * half);
  }
  return table;
}

void WBFContinuousCC(std::vector<int>& table, int half) {
  const int c = static_cast<int>(table.size()) - 1;
  // Each pass raises one entry by 1 and entries never pass the cap, so the
  // loop ends; the guard only protects against a table built elsewhere.
  long long guard = 0;
  for (int i = 1; i <= c - 1 && guard < 10'000'000; ++i, ++guard) {
    if (table[i + 1] - table[i] > table[i] - table[i - 1]) {
      ++table[i];
      // The scan starts again from 1; every step before i - 1 is untouched
      // and already passed, so resuming at i - 1 finds the same entry first.
      i = std::max(0, i - 2);
    }
  }
  if (c >= 1 && table[c] == 200 * half && table[c - 1] == 200 * half) table.pop_back();
}

std::vector<int> WBFDiscrete(double boards, int half) {
  if (!(boards > 0) || half <= 0) return {};
  const double b = Base(boards);
  const double tau = Tau();
  std::vector<int> table(half);
  for (int i = 0; i < half; ++i) {
    const double v = half + 0.5 + i;
    // Solves VP(margin) = h + i + 0.5 for the margin, the point where rounding reaches the next
    // VP. The log argument stays above tau because v/h - 1 is below 1, and trunc keeps the last
    // whole margin at or below that point.
    const double margin = b * std::log(1.0 - (1.0 - tau) * (v / half - 1.0)) / std::log(tau);
    table[i] = static_cast<int>(std::trunc(margin));
  }
  return table;
}

void WBFDiscreteCC(std::vector<int>& table) {
  const int h = static_cast<int>(table.size());
  long long guard = 0;
  for (int i = 0; i < h - 1 && guard < 10'000'000; ++i, ++guard) {
    bool changed = false;
    if (i == 0) {
      // At i = 0 the band for h VPs runs from -D[0] to D[0], which is 2 D[0] + 1 margins wide, so
      // the first step is compared with that width.
      if (table[1] - table[0] < 2 * table[0] + 1) {
        --table[0];
        changed = true;
      }
    } else if (table[i + 1] - table[i] < table[i] - table[i - 1]) {
      --table[i];
      changed = true;
    }
    if (changed) i = -1;  // the scan starts again from 0
  }
}

float WBFContinuousVPs(const std::vector<int>& table, float margin, int half) {
  if (table.empty() || std::isnan(margin)) return static_cast<float>(half);
  const int c = static_cast<int>(table.size()) - 1;
  if (margin > c) return static_cast<float>(2 * half);
  if (margin < -c) return 0.0f;
  // A negative margin reads the same entry and mirrors it: a margin of -3.5 rounds half-even to
  // index 4 and gives 2h - T[4]/100.
  const int index = static_cast<int>(RoundHalfEven(std::fabs(margin)));
  const double vps = table[std::min(index, c)] / 100.0;
  return static_cast<float>(RoundHalfAway(margin >= 0 ? vps : 2 * half - vps, 2));
}

float WBFDiscreteVPs(const std::vector<int>& table, float margin, int half) {
  if (table.empty() || std::isnan(margin)) return static_cast<float>(half);
  const int top = table.back();
  if (margin > top) return static_cast<float>(2 * half);
  if (margin < -top) return 0.0f;
  const float size = std::fabs(margin);
  int i = 0;
  while (i < static_cast<int>(table.size()) - 1 && size > table[i]) ++i;
  return static_cast<float>(margin >= 0 ? half + i : half - i);
}

}  // namespace swisspairs
