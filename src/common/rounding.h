#pragma once
// Decimal rounding as a scorer does it by hand.  Every function works on the
// decimal value of its argument -- a float read to 7 significant digits, a
// double to 15, as they print -- never on the binary value times 10^n, so
// 2.675f rounds to 2.68 and not to 2.67.  The result is the float or double
// nearest to the rounded decimal.  NaN and infinities come back unchanged;
// a negative number of decimals counts as 0.  Nothing here throws.

namespace swisspairs {

// Rounds to `decimals` places; a half goes away from zero (1.235 -> 1.24,
// -1.235 -> -1.24).
double RoundHalfAway(double value, int decimals);
float RoundHalfAway(float value, int decimals);

// Rounds to `decimals` places; a half goes to the even neighbour
// (2.5 -> 2, 3.5 -> 4, 0.125 -> 0.12 at two places).
double RoundHalfEven(double value, int decimals = 0);
float RoundHalfEven(float value, int decimals = 0);

// Rounds to `decimals` places about a mid-point m: above m a half goes up,
// at or below m a half goes down.  Below m the value is rounded as the
// mirror image of 2m - value, so rounding x and top - x (computed in the same
// type) about m = top / 2 always gives two decimals that sum to the top.
double RoundAboutMidpoint(double value, int decimals, double midpoint);
float RoundAboutMidpoint(float value, int decimals, float midpoint);

// The largest whole number not above the decimal value (-2.5 -> -3), so a
// double that prints as 3 is 3 even when its binary value is a hair below.
double FloorDecimal(double value);
float FloorDecimal(float value);

// The decimal value of a float (7 significant digits) as the nearest double:
// 53.33f becomes 53.33, not 53.330001831.  Lets a float be compared with or
// subtracted from decimal constants without its binary tail.
double DecimalValue(float value);

}  // namespace swisspairs
