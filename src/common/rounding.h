#pragma once
// Decimal rounding as a scorer does it by hand.  Every function works on the
// decimal value of its argument -- a float read to 7 significant digits, a
// double to 15, as they print -- never on the binary value times 10^n, so
// 2.675f rounds to 2.68 and not to 2.67.  The result is the float or double
// nearest to the rounded decimal.  NaN and infinities come back unchanged;
// a negative number of decimals counts as 0.  Nothing here throws.

#include <cmath>
#include <cstdint>

namespace swisspairs {

namespace rounding_detail {

// Whole numbers below 10^6 print exactly in either type's digits, so every
// rounding below gives them back unchanged (zero as +0, as the decimal path
// writes it).  Scores, counts and matchpoints are mostly whole, so this is
// tried first, inline.  Below 10^6 the integer conversion truncates exactly.
template <typename T>
inline bool IsSmallWhole(T value) {
  return std::fabs(value) < T(1e6) && value == static_cast<T>(static_cast<std::int64_t>(value));
}
template <typename T>
inline T AsWhole(T value) {
  return value == 0 ? T(0) : value;
}

// The roundings of values that are not small whole numbers.
double HalfAway(double value, int decimals);
float HalfAway(float value, int decimals);
double HalfEven(double value, int decimals);
float HalfEven(float value, int decimals);
double AboutMidpoint(double value, int decimals, double midpoint);
float AboutMidpoint(float value, int decimals, float midpoint);
double Floor(double value);
float Floor(float value);

}  // namespace rounding_detail

// Rounds to `decimals` places; a half goes away from zero (1.235 -> 1.24,
// -1.235 -> -1.24).
inline double RoundHalfAway(double value, int decimals) {
  return rounding_detail::IsSmallWhole(value) ? rounding_detail::AsWhole(value) : rounding_detail::HalfAway(value, decimals);
}
inline float RoundHalfAway(float value, int decimals) {
  return rounding_detail::IsSmallWhole(value) ? rounding_detail::AsWhole(value) : rounding_detail::HalfAway(value, decimals);
}

// Rounds to `decimals` places; a half goes to the even neighbour
// (2.5 -> 2, 3.5 -> 4, 0.125 -> 0.12 at two places).
inline double RoundHalfEven(double value, int decimals = 0) {
  return rounding_detail::IsSmallWhole(value) ? rounding_detail::AsWhole(value) : rounding_detail::HalfEven(value, decimals);
}
inline float RoundHalfEven(float value, int decimals = 0) {
  return rounding_detail::IsSmallWhole(value) ? rounding_detail::AsWhole(value) : rounding_detail::HalfEven(value, decimals);
}

// Rounds to `decimals` places about a mid-point m: above m a half goes up,
// at or below m a half goes down.  Below m the value is rounded as the
// mirror image of 2m - value, so rounding x and top - x (computed in the same
// type) about m = top / 2 always gives two decimals that sum to the top.
// A whole value about a whole or half mid-point comes back as it is.
inline double RoundAboutMidpoint(double value, int decimals, double midpoint) {
  return rounding_detail::IsSmallWhole(value) && rounding_detail::IsSmallWhole(midpoint + midpoint)
             ? rounding_detail::AsWhole(value)
             : rounding_detail::AboutMidpoint(value, decimals, midpoint);
}
inline float RoundAboutMidpoint(float value, int decimals, float midpoint) {
  return rounding_detail::IsSmallWhole(value) && rounding_detail::IsSmallWhole(midpoint + midpoint)
             ? rounding_detail::AsWhole(value)
             : rounding_detail::AboutMidpoint(value, decimals, midpoint);
}

// The largest whole number not above the decimal value (-2.5 -> -3), so a
// double that prints as 3 is 3 even when its binary value is a hair below.
inline double FloorDecimal(double value) {
  return rounding_detail::IsSmallWhole(value) ? rounding_detail::AsWhole(value) : rounding_detail::Floor(value);
}
inline float FloorDecimal(float value) {
  return rounding_detail::IsSmallWhole(value) ? rounding_detail::AsWhole(value) : rounding_detail::Floor(value);
}

// The decimal value of a float (7 significant digits) as the nearest double:
// 53.33f becomes 53.33, not 53.330001831.  Lets a float be compared with or
// subtracted from decimal constants without its binary tail.
double DecimalValue(float value);

}  // namespace swisspairs
