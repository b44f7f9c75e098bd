/*
 * Checks the IMP conversion against every band of the scale in 10-point steps, for both signs. It
 * then checks odd differences, which fall into the band below, and the int extremes, including
 * INT_MIN, whose negation does not fit in an int.
 */
#include "scoring/imps.h"

#include <gtest/gtest.h>

#include <climits>
#include <utility>
#include <vector>

namespace swisspairs {
namespace {

TEST(Imps, EveryStepOfTheScale) {
  // The printed scale: the differences each IMP value covers.
  struct Row { int from; int to; int imps; };
  // Each row is a band of differences that all convert to the same IMPs; the last row is checked
  // up to 15200.
  const std::vector<Row> rows = {
      {0, 10, 0},        {20, 40, 1},       {50, 80, 2},       {90, 120, 3},
      {130, 160, 4},     {170, 210, 5},     {220, 260, 6},     {270, 310, 7},
      {320, 360, 8},     {370, 420, 9},     {430, 490, 10},    {500, 590, 11},
      {600, 740, 12},    {750, 890, 13},    {900, 1090, 14},   {1100, 1290, 15},
      {1300, 1490, 16},  {1500, 1740, 17},  {1750, 1990, 18},  {2000, 2240, 19},
      {2250, 2490, 20},  {2500, 2990, 21},  {3000, 3490, 22},  {3500, 3990, 23},
      {4000, 15200, 24},
  };
  for (const auto& r : rows) {
    // Walks every multiple of 10 inside the band, e.g. 20, 30 and 40 for 1 IMP, so both edges of
    // each band are covered.
    for (int d = r.from; d <= r.to; d += 10) {
      EXPECT_EQ(Imps(d), r.imps) << d;
      // A negative difference must give the mirrored value, so the scale is symmetric about zero.
      EXPECT_EQ(Imps(-d), -r.imps) << -d;
    }
  }
}

TEST(Imps, OddDifferencesAndExtremes) {
  // Non-multiples of 10 count with the band below: 19 is still 0, 45 is 1 and 3999 is 23.
  EXPECT_EQ(Imps(19), 0);
  EXPECT_EQ(Imps(-19), 0);
  EXPECT_EQ(Imps(45), 1);
  EXPECT_EQ(Imps(3999), 23);
  EXPECT_EQ(Imps(INT_MAX), 24);
  EXPECT_EQ(Imps(INT_MIN), -24);
}

}  // namespace
}  // namespace swisspairs
