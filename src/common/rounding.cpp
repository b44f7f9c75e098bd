#include "common/rounding.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace swisspairs {
namespace {

enum class Mode { kHalfAway, kHalfEven, kHalfUp, kHalfDown, kFloor };

// |value| = digits * 10^exponent, with as many digits as the type prints
// faithfully.  std::to_chars is used because it ignores the C locale, which
// a GUI may have switched to a decimal comma.
struct Decimal {
  bool negative = false;
  std::int64_t digits = 0;
  int exponent = 0;
};

template <typename T>
Decimal ToDecimal(T value, int significant) {
  Decimal d;
  d.negative = std::signbit(value);
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, std::fabs(value),
                                 std::chars_format::scientific, significant - 1);
  if (ec != std::errc()) return d;
  // At most 17 significant digits, so the mantissa fits an int64.
  int count = 0;
  const char* p = buf;
  for (; p < end && *p != 'e'; ++p) {
    if (*p >= '0' && *p <= '9') {
      d.digits = d.digits * 10 + (*p - '0');
      ++count;
    }
  }
  int exp10 = 0;
  if (p < end) {
    ++p;
    if (p < end && *p == '+') ++p;
    std::from_chars(p, end, exp10);
  }
  d.exponent = exp10 - (count - 1);
  return d;
}

// Powers of ten that the type holds exactly: 10^22 for double, 10^10 for float.
template <typename T>
struct ExactPowers;
template <>
struct ExactPowers<double> {
  static constexpr int kLast = 22;
  static constexpr std::int64_t kMaxExact = std::int64_t{1} << 53;
};
template <>
struct ExactPowers<float> {
  static constexpr int kLast = 10;
  static constexpr std::int64_t kMaxExact = std::int64_t{1} << 24;
};

template <typename T>
constexpr std::array<T, ExactPowers<T>::kLast + 1> MakePowers() {
  std::array<T, ExactPowers<T>::kLast + 1> powers{};
  T p = 1;
  for (auto& power : powers) {
    power = p;
    p *= 10;
  }
  return powers;
}

template <typename T>
T FromScaled(bool negative, std::int64_t magnitude, int decimals) {
  if (magnitude == 0) return T(0);
  // When both the digits and 10^decimals are exact in T, one division is
  // rounded correctly (to the nearest, a tie to even) as reading the text
  // below would be, and gives the very same value without the text.
  if (magnitude <= ExactPowers<T>::kMaxExact && decimals >= 0 && decimals <= ExactPowers<T>::kLast) {
    static constexpr auto kPowers = MakePowers<T>();
    const T quotient = static_cast<T>(magnitude) / kPowers[static_cast<std::size_t>(decimals)];
    return negative ? -quotient : quotient;
  }
  // "-<digits>e-<decimals>" in a buffer wide enough for any int64 and int,
  // then read back with correct rounding.
  std::array<char, 48> text{};
  char* const end = text.data() + text.size();
  char* at = text.data();
  if (negative) *at++ = '-';
  const auto digits = std::to_chars(at, end - 2, magnitude);  // room kept for "e-"
  if (digits.ec != std::errc()) return T(0);
  at = digits.ptr;
  *at++ = 'e';
  *at++ = '-';
  const auto exponent = std::to_chars(at, end, decimals);
  if (exponent.ec != std::errc()) return T(0);
  at = exponent.ptr;
  T result{};
  std::from_chars(text.data(), at, result);
  return result;
}

using rounding_detail::IsSmallWhole;

// Whether a magnitude of `scaled` units (|value| x 10^decimals, rounded
// once) prints as a whole number n of units, as 3.4 (3.39999... in binary)
// prints as 34 tenths: n has fewer digits than the value prints with and
// the value is plainly within half its last printed digit of n, so that its
// decimal value is n's own digits followed by zeros.
bool NearWholeUnits(double scaled, int significant, std::int64_t& units) {
  static constexpr auto kPowers = MakePowers<double>();
  if (!(scaled < 0x1p52) || significant < 2 || significant > 15) return false;
  const double n = static_cast<double>(static_cast<std::int64_t>(scaled + 0.5));  // nearest
  if (n < 1 || n >= kPowers[static_cast<std::size_t>(significant - 1)]) return false;
  int places = 1;  // digits of n
  while (places < 16 && kPowers[static_cast<std::size_t>(places)] <= n) ++places;
  // Half of n's last printed digit, in units; a tenth of that below a power
  // of ten, where the digits step down a place.
  double radius = kPowers[static_cast<std::size_t>(places)] / kPowers[static_cast<std::size_t>(significant)] / 2;
  if (n == kPowers[static_cast<std::size_t>(places - 1)]) radius /= 10;
  // `scaled` is off by half an ulp (scaled x 2^-53) at most; this allows twice that.
  if (!(std::fabs(scaled - n) + scaled * 0x1p-52 < radius)) return false;
  units = static_cast<std::int64_t>(n);
  return true;
}

// The magnitude of `value` in units of 10^-decimals, rounded by `mode`, read
// straight from the binary value where its decimal digits could not decide
// otherwise; false when it is too close to call and the digits must be read.
template <typename T>
bool RoundPlainly(T value, int decimals, Mode mode, int significant, std::int64_t& units) {
  static constexpr auto kPowers = MakePowers<double>();
  if (decimals > 15 || significant < 2 || significant > 15) return false;
  const double scaled = std::fabs(static_cast<double>(value)) * kPowers[static_cast<std::size_t>(decimals)];
  if (!(scaled < 0x1p52)) return false;
  const double whole = static_cast<double>(static_cast<std::int64_t>(scaled));  // floor: 0 <= scaled < 2^52
  const double fraction = scaled - whole;  // exact
  // `scaled` is the binary value in units, rounded once in the product: off
  // by half an ulp at most, and this allows four times that.
  const double product_slack = scaled * 0x1p-51;
  // The decimal value has `significant` digits, so it is within half a unit
  // of its last digit of the binary value: |value| x 10^(1 - significant) / 2
  // at most.  Twice that, with the product's rounding, is ample.
  const double slack = scaled * (significant >= 15 ? 1e-14 : 1e-6) + product_slack;
  if (fraction > slack && fraction < 1 - slack && std::fabs(fraction - 0.5) > slack) {
    // Plainly inside a unit, clear of its ends and of its middle: every mode
    // but the floor goes to the nearer unit, and the floor of a negative
    // value always moves away from zero.
    const bool bump = mode == Mode::kFloor ? std::signbit(value) : fraction > 0.5;
    units = static_cast<std::int64_t>(whole) + (bump ? 1 : 0);
    return true;
  }
  // Next to a whole number of units, which every mode keeps.
  if (NearWholeUnits(scaled, significant, units)) return true;
  // Next to a half, as 42.5 is: the value prints as n5 in units of a tenth,
  // an exact tie that each mode breaks its own way.
  std::int64_t tenths = 0;
  if (decimals + 1 > 15 ||
      !NearWholeUnits(std::fabs(static_cast<double>(value)) * kPowers[static_cast<std::size_t>(decimals) + 1],
                      significant, tenths) ||
      tenths % 10 != 5) {
    return false;
  }
  const std::int64_t below = tenths / 10;
  const bool negative = std::signbit(value);
  bool bump = false;
  switch (mode) {
    case Mode::kHalfAway: bump = true; break;
    case Mode::kHalfEven: bump = below % 2 != 0; break;
    case Mode::kHalfUp: bump = !negative; break;
    case Mode::kHalfDown:
    case Mode::kFloor: bump = negative; break;
  }
  units = below + (bump ? 1 : 0);
  return true;
}

template <typename T>
T RoundDecimal(T value, int decimals, Mode mode, int significant) {
  if (!std::isfinite(value)) return value;
  if (IsSmallWhole(value)) return value == 0 ? T(0) : value;
  if (decimals < 0) decimals = 0;
  if (std::int64_t units = 0; RoundPlainly(value, decimals, mode, significant, units)) {
    return FromScaled<T>(std::signbit(value), units, decimals);
  }
  const Decimal d = ToDecimal(value, significant);
  const int drop = -(d.exponent + decimals);  // decimal digits to drop
  if (drop <= 0) return value;                // already exact at `decimals`
  std::int64_t quotient = 0;
  // Compare the dropped part with one half: -1 below, 0 exactly, +1 above.
  int against_half = d.digits == 0 ? -2 : -1;  // -2: nothing dropped at all
  if (drop <= 18) {
    std::int64_t divisor = 1;
    for (int i = 0; i < drop; ++i) divisor *= 10;
    quotient = d.digits / divisor;
    const std::int64_t remainder = d.digits % divisor;
    if (remainder == 0) {
      against_half = -2;
    } else {
      const std::int64_t twice = remainder * 2;  // below 2 * 10^18: fits
      against_half = twice < divisor ? -1 : (twice == divisor ? 0 : 1);
    }
  }
  bool bump = false;  // move the magnitude one unit away from zero
  switch (mode) {
    case Mode::kHalfAway:
      bump = against_half >= 0;
      break;
    case Mode::kHalfEven:
      bump = against_half > 0 || (against_half == 0 && quotient % 2 != 0);
      break;
    case Mode::kHalfUp:  // towards +infinity on a half
      bump = against_half > 0 || (against_half == 0 && !d.negative);
      break;
    case Mode::kHalfDown:  // towards -infinity on a half
      bump = against_half > 0 || (against_half == 0 && d.negative);
      break;
    case Mode::kFloor:
      bump = d.negative && against_half != -2;
      break;
  }
  if (bump) ++quotient;
  return FromScaled<T>(d.negative, quotient, decimals);
}

constexpr int kDoubleDigits = 15;
constexpr int kFloatDigits = 7;

// The decimal value of `value` times 10^decimals when that is a whole number
// of modest size; false otherwise.
template <typename T>
bool ToScaled(T value, int decimals, int significant, std::int64_t& scaled) {
  if (!std::isfinite(value)) return false;
  if (value == 0) {
    scaled = 0;
    return true;
  }
  // Most values here were just rounded to `decimals` places.
  if (decimals >= 0 && decimals <= 15) {
    static constexpr auto kPowers = MakePowers<double>();
    std::int64_t units = 0;
    if (NearWholeUnits(std::fabs(static_cast<double>(value)) * kPowers[static_cast<std::size_t>(decimals)],
                       significant, units)) {
      scaled = std::signbit(value) ? -units : units;
      return true;
    }
  }
  const Decimal d = ToDecimal(value, significant);
  int shift = d.exponent + decimals;
  std::int64_t magnitude = d.digits;
  for (; shift < 0; ++shift) {
    if (magnitude % 10 != 0) return false;
    magnitude /= 10;
  }
  for (; shift > 0; --shift) {
    if (magnitude > INT64_MAX / 100) return false;
    magnitude *= 10;
  }
  scaled = d.negative ? -magnitude : magnitude;
  return true;
}

// Below the mid-point the value is mirrored: the rounding of v is 2m minus
// the (half-up) rounding of 2m - v.  When EW = top - NS was computed in the
// same type, 2m - EW gives back NS exactly, so both sides round the same
// decimal and their rounded values are exact decimal complements -- which
// rounding each side's own nearest decimal cannot promise once top - NS is
// not exactly representable.
template <typename T>
T RoundAboutMidpointImpl(T value, int decimals, T midpoint, int significant) {
  if (!std::isfinite(value) || !std::isfinite(midpoint)) return value;
  // A whole value about a whole or half mid-point: the mirrored rounding
  // below is exact and gives the value back.
  if (IsSmallWhole(value) && IsSmallWhole(T(midpoint + midpoint))) return value == 0 ? T(0) : value;
  if (decimals < 0) decimals = 0;
  if (value >= midpoint) {
    return RoundDecimal(value, decimals, value > midpoint ? Mode::kHalfUp : Mode::kHalfDown,
                        significant);
  }
  const T twice_mid = midpoint + midpoint;
  const T mirrored = RoundDecimal(T(twice_mid - value), decimals, Mode::kHalfUp, significant);
  std::int64_t mirrored_scaled = 0;
  std::int64_t twice_scaled = 0;
  if (!ToScaled(mirrored, decimals, significant, mirrored_scaled) ||
      !ToScaled(RoundDecimal(twice_mid, decimals, Mode::kHalfAway, significant), decimals,
                significant, twice_scaled)) {
    return RoundDecimal(value, decimals, Mode::kHalfDown, significant);
  }
  const std::int64_t result = twice_scaled - mirrored_scaled;
  return FromScaled<T>(result < 0, result < 0 ? -result : result, decimals);
}

}  // namespace

namespace rounding_detail {

double HalfAway(double value, int decimals) { return RoundDecimal(value, decimals, Mode::kHalfAway, kDoubleDigits); }
float HalfAway(float value, int decimals) { return RoundDecimal(value, decimals, Mode::kHalfAway, kFloatDigits); }

double HalfEven(double value, int decimals) { return RoundDecimal(value, decimals, Mode::kHalfEven, kDoubleDigits); }
float HalfEven(float value, int decimals) { return RoundDecimal(value, decimals, Mode::kHalfEven, kFloatDigits); }

double AboutMidpoint(double value, int decimals, double midpoint) {
  return RoundAboutMidpointImpl(value, decimals, midpoint, kDoubleDigits);
}
float AboutMidpoint(float value, int decimals, float midpoint) {
  return RoundAboutMidpointImpl(value, decimals, midpoint, kFloatDigits);
}

double Floor(double value) { return RoundDecimal(value, 0, Mode::kFloor, kDoubleDigits); }
float Floor(float value) { return RoundDecimal(value, 0, Mode::kFloor, kFloatDigits); }

}  // namespace rounding_detail

double DecimalValue(float value) {
  if (!std::isfinite(value)) return static_cast<double>(value);
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general,
                                 kFloatDigits);
  double result = static_cast<double>(value);
  if (ec == std::errc()) std::from_chars(buf, end, result);
  return result;
}

}  // namespace swisspairs
