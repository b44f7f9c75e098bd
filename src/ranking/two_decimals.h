#pragma once
// Two-decimal rounding for the ranking's hot loops.  It gives exactly what
// RoundHalfAway(value, 2) gives (common/rounding.h: the float's decimal value
// to 7 significant digits, a half away from zero) without going through
// text for the ordinary scores; other values take RoundHalfAway itself.

namespace swisspairs {

float RoundTwoDecimals(float value);

}  // namespace swisspairs
