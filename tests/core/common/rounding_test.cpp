#include "common/rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iomanip>
#include <limits>
#include <type_traits>
#include <vector>

namespace swisspairs {
namespace {

struct FloatCase {
  float value;
  int decimals;
  float expected;
};
struct DoubleCase {
  double value;
  int decimals;
  double expected;
};

TEST(Rounding, HalfAwayFromZeroUsesTheDecimalValueOfAFloat) {
  const std::vector<FloatCase> cases = {
      {1.235f, 2, 1.24f},   {-1.235f, 2, -1.24f}, {0.125f, 2, 0.13f},
      {-0.125f, 2, -0.13f}, {2.675f, 2, 2.68f},   {-2.675f, 2, -2.68f},
      {1.005f, 2, 1.01f},   {0.5f, 0, 1.0f},      {-0.5f, 0, -1.0f},
      {2.5f, 0, 3.0f},      {1.2344f, 3, 1.234f}, {1.23449f, 3, 1.234f},
      {5.66665f, 4, 5.6667f}, {0.33335f, 4, 0.3334f}, {123456.5f, 0, 123457.0f},
      {0.0f, 2, 0.0f},      {7.0f, 2, 7.0f},      {0.0049f, 2, 0.0f},
      {-0.0049f, 2, 0.0f},  {1e-20f, 4, 0.0f},    {52.449997f, 1, 52.5f},  // prints as 52.45000
      {52.44999f, 1, 52.4f},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RoundHalfAway(c.value, c.decimals), c.expected)
        << c.value << " to " << c.decimals << " decimals";
  }
}

TEST(Rounding, HalfAwayFromZeroUsesTheDecimalValueOfADouble) {
  const std::vector<DoubleCase> cases = {
      {2.675, 2, 2.68},   {-2.675, 2, -2.68}, {1.005, 2, 1.01},   {1.235, 2, 1.24},
      {0.125, 2, 0.13},   {8.345, 2, 8.35},   {1.0049999, 2, 1.0}, {0.285, 2, 0.29},
      {-0.5, 0, -1.0},    {1.5, 0, 2.0},      {1e15 + 0.5, 0, 1e15 + 0.5},
      {1234.5678, 10, 1234.5678}, {3.14159, -1, 3.0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RoundHalfAway(c.value, c.decimals), c.expected)
        << c.value << " to " << c.decimals << " decimals";
  }
}

TEST(Rounding, HalfEvenGoesToTheEvenNeighbour) {
  const std::vector<DoubleCase> cases = {
      {0.5, 0, 0.0},   {1.5, 0, 2.0},   {2.5, 0, 2.0},   {3.5, 0, 4.0},  {-2.5, 0, -2.0},
      {-3.5, 0, -4.0}, {2.51, 0, 3.0},  {2.49, 0, 2.0},  {1044.5, 0, 1044.0},
      {0.125, 2, 0.12}, {0.135, 2, 0.14}, {2.675, 2, 2.68}, {2.665, 2, 2.66},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RoundHalfEven(c.value, c.decimals), c.expected)
        << c.value << " to " << c.decimals << " decimals";
  }
  EXPECT_EQ(RoundHalfEven(2.5f), 2.0f);
  EXPECT_EQ(RoundHalfEven(0.125f, 2), 0.12f);
  EXPECT_EQ(RoundHalfEven(-1.235f, 2), -1.24f);
}

TEST(Rounding, AboutAMidpointHalvesGoUpAboveAndDownAtOrBelow) {
  struct Case {
    float value;
    float midpoint;
    float expected;
  };
  const std::vector<Case> cases = {
      {5.66665f, 3.0f, 5.6667f},  // above: half up
      {0.33335f, 3.0f, 0.3333f},  // below: half down
      {3.00005f, 3.0f, 3.0001f},
      {2.99995f, 3.0f, 2.9999f},
      {1.23456f, 3.0f, 1.2346f},  // not a half: nearest either way
      {4.12344f, 3.0f, 4.1234f},
      {-0.00005f, 0.0f, -0.0001f},  // below a mid-point of 0: towards -inf
      {0.00005f, 0.0f, 0.0001f},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RoundAboutMidpoint(c.value, 4, c.midpoint), c.expected) << c.value;
  }
}

TEST(Rounding, MidpointRoundingKeepsPairsSummingToTheTop) {
  // Every pair NS, top - NS with a half at the fifth decimal place, on a
  // range of tops: the rounded values must add up to the top exactly in
  // decimal terms, although top - NS in single precision often prints as a
  // hair off the half (2 - 1.00005f prints as 0.9999501).
  for (int top : {2, 6, 10, 14, 22, 30}) {
    const float mid = top / 2.0f;
    for (int k = 0; k < top * 10; ++k) {
      const float ns = static_cast<float>(k) / 10.0f + 0.00005f;
      const float ew = static_cast<float>(top) - ns;
      const float rns = RoundAboutMidpoint(ns, 4, mid);
      const float rew = RoundAboutMidpoint(ew, 4, mid);
      EXPECT_EQ(std::llround(rns * 1e4) + std::llround(rew * 1e4), top * 10000LL)
          << "top " << top << " ns " << ns;
      // Whichever side is handed in first, the same pair comes out.
      EXPECT_EQ(RoundAboutMidpoint(static_cast<float>(top) - ew, 4, mid), rns);
    }
  }
  // In doubles too.
  EXPECT_EQ(RoundAboutMidpoint(5.66665, 4, 3.0) + RoundAboutMidpoint(0.33335, 4, 3.0), 6.0);
}

TEST(Rounding, FloorWorksOnTheDecimalValue) {
  const std::vector<DoubleCase> cases = {
      {2.5, 0, 2.0},  {-2.5, 0, -3.0}, {3.0, 0, 3.0},  {-3.0, 0, -3.0},
      {0.0, 0, 0.0},  {-0.1, 0, -1.0}, {1e-30, 0, 0.0}, {-1e-30, 0, -1.0},
      {std::nextafter(3.0, 0.0), 0, 3.0},  // prints as 3
      {0.29 * 100.0, 0, 29.0},             // 28.999999999999996 in binary
  };
  for (const auto& c : cases) EXPECT_EQ(FloorDecimal(c.value), c.expected) << c.value;
  EXPECT_EQ(FloorDecimal(-0.5f), -1.0f);
  EXPECT_EQ(FloorDecimal(std::nextafter(7.0f, 0.0f)), 7.0f);
}

TEST(Rounding, DecimalValueOfAFloat) {
  EXPECT_EQ(DecimalValue(53.33f), 53.33);
  EXPECT_EQ(DecimalValue(-2.675f), -2.675);
  EXPECT_EQ(DecimalValue(0.1f), 0.1);
  EXPECT_EQ(DecimalValue(1e-10f), 1e-10);
  EXPECT_EQ(DecimalValue(16777216.0f), 16777220.0);  // seven digits only
  EXPECT_NE(static_cast<double>(53.33f), 53.33);
}

TEST(Rounding, NonFiniteValuesComeBackUnchanged) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(RoundHalfAway(inf, 2), inf);
  EXPECT_EQ(RoundHalfEven(-inf, 0), -inf);
  EXPECT_TRUE(std::isnan(RoundHalfAway(std::numeric_limits<float>::quiet_NaN(), 2)));
  EXPECT_TRUE(std::isnan(FloorDecimal(std::numeric_limits<double>::quiet_NaN())));
}

// Whole numbers take a short cut; it must give exactly what the decimal
// path gives: the value itself, zero as +0, and nothing changes for values a
// hair away from whole or beyond the short cut's range.
TEST(Rounding, WholeNumbersComeBackExactlyInEveryMode) {
  for (double whole : {1.0, -1.0, 7.0, -620.0, 862.0, 999999.0, -999999.0, 1000000.0, 123456789.0}) {
    for (int decimals : {0, 1, 2, 4}) {
      EXPECT_EQ(RoundHalfAway(whole, decimals), whole) << whole;
      EXPECT_EQ(RoundHalfEven(whole, decimals), whole) << whole;
      EXPECT_EQ(RoundAboutMidpoint(whole, decimals, 431.0), whole) << whole;
      EXPECT_EQ(RoundAboutMidpoint(whole, decimals, 430.5), whole) << whole;
      EXPECT_EQ(RoundHalfAway(static_cast<float>(whole), decimals), static_cast<float>(whole)) << whole;
    }
    EXPECT_EQ(FloorDecimal(whole), whole);
  }
  for (double zero : {0.0, -0.0}) {
    EXPECT_FALSE(std::signbit(RoundHalfAway(zero, 4)));
    EXPECT_FALSE(std::signbit(RoundHalfEven(static_cast<float>(zero), 2)));
    EXPECT_FALSE(std::signbit(RoundAboutMidpoint(zero, 4, 5.0)));
    EXPECT_FALSE(std::signbit(FloorDecimal(zero)));
  }
  const std::vector<DoubleCase> near_whole = {
      {2.99995, 4, 3.0},  // the decimal 2.99995 rounds up to 3
      {-2.99995, 4, -3.0},
      {999999.5, 0, 1000000.0},
      {1000000.5, 0, 1000001.0},
      {0.00005, 4, 0.0001},
  };
  for (const DoubleCase& c : near_whole) EXPECT_EQ(RoundHalfAway(c.value, c.decimals), c.expected) << c.value;
}

enum class Rule { kHalfAway, kHalfEven, kFloor };

// The rule by text, as the header states it: the value printed to its
// type's digits, those digits rounded, the result read back.
template <typename T>
T ByText(T value, int decimals, Rule rule) {
  const int digits = std::is_same_v<T, float> ? 7 : 15;
  char text[64];
  std::snprintf(text, sizeof text, "%.*e", digits - 1, static_cast<double>(value));
  const bool negative = text[0] == '-';
  long long mantissa = 0;
  const char* p = text + (negative ? 1 : 0);
  for (; *p != 'e'; ++p) {
    if (*p >= '0' && *p <= '9') mantissa = mantissa * 10 + (*p - '0');
  }
  const int drop = (digits - 1) - std::atoi(p + 1) - decimals;  // digits below the last kept place
  if (drop <= 0) return value;
  long long divisor = 1;
  for (int i = 0; i < drop; ++i) divisor *= 10;
  long long kept = mantissa / divisor;
  const long long rest = mantissa % divisor;
  switch (rule) {
    case Rule::kHalfAway: kept += 2 * rest >= divisor ? 1 : 0; break;
    case Rule::kHalfEven: kept += 2 * rest > divisor || (2 * rest == divisor && kept % 2 != 0) ? 1 : 0; break;
    case Rule::kFloor: kept += negative && rest != 0 ? 1 : 0; break;
  }
  if (kept == 0) return T(0);
  char out[64];
  std::snprintf(out, sizeof out, "%s%llde-%d", negative ? "-" : "", kept, decimals);
  if constexpr (std::is_same_v<T, float>) {
    return std::strtof(out, nullptr);
  } else {
    return std::strtod(out, nullptr);
  }
}

template <typename T>
void ExpectAsByText(T value, int decimals) {
  const auto same = [](T a, T b) { return std::memcmp(&a, &b, sizeof a) == 0; };
  ASSERT_TRUE(same(RoundHalfAway(value, decimals), ByText(value, decimals, Rule::kHalfAway)))
      << std::setprecision(17) << value << " half away at " << decimals;
  ASSERT_TRUE(same(RoundHalfEven(value, decimals), ByText(value, decimals, Rule::kHalfEven)))
      << std::setprecision(17) << value << " half even at " << decimals;
  if (decimals == 0) {
    ASSERT_TRUE(same(FloorDecimal(value), ByText(value, 0, Rule::kFloor))) << std::setprecision(17) << value;
  }
}

// Most values a scorer rounds lie a few ulps from a whole number of units
// (3.4 is 3.39999...) or from a half (the ties), where the binary value and
// its printed digits can disagree.  Whatever short cut the rounding takes,
// it must give what the printed digits give, bit for bit.
TEST(Rounding, AgreesWithThePrintedDigitsNextToWholesAndHalves) {
  const std::vector<long long> units = {1,     3,      7,      34,      46,      125,      999,     1000,
                                        4599,  34000,  46000,  123456,  999999,  1000000,  12345678};
  for (int decimals : {0, 1, 2, 4}) {
    const double scale = std::pow(10.0, decimals);
    for (long long n : units) {
      for (double half : {0.0, 0.5}) {
        for (double sign : {1.0, -1.0}) {
          double d = sign * (static_cast<double>(n) + half) / scale;
          float f = static_cast<float>(d);
          for (int k = 0; k < 12; ++k) d = std::nextafter(d, 0.0);
          for (int k = 0; k < 12; ++k) f = std::nextafter(f, 0.0f);
          for (int k = 0; k < 25; ++k) {
            ExpectAsByText(d, decimals);
            ExpectAsByText(f, decimals);
            d = std::nextafter(d, sign * 1e300);
            f = std::nextafter(f, static_cast<float>(sign) * 1e30f);
          }
        }
      }
    }
  }
  // Values as board and match scoring compute them.
  for (int i = -600; i <= 600; ++i) {
    ExpectAsByText(i * 6.0 / 6.0 / 5.0, 4);
    ExpectAsByText(i * 8.0 / 7.0 / std::sqrt(8.0 * 7.0 / 2.0), 4);
    ExpectAsByText(static_cast<float>(i) * 0.7f + 0.1f, 1);
    ExpectAsByText(static_cast<float>(i) * 100.0f / 84.0f, 2);
    ExpectAsByText(i / 8.0 + 0.125, 0);
  }
}

}  // namespace
}  // namespace swisspairs
