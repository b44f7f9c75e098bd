#include "ranking/two_decimals.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "common/rounding.h"

namespace swisspairs {
namespace {

constexpr std::uint64_t kPow10[] = {1,      10,      100,      1000,      10000,
                                    100000, 1000000, 10000000, 100000000, 1000000000};

// The float's exact value times 10^k (0 <= k <= 9), rounded to a whole
// number with a half going to the even neighbour, as the decimal conversion
// of a float rounds its digits.  `mantissa` * 2^-shift is the value.
std::uint64_t ScaledDigits(std::uint64_t mantissa, int shift, int k) {
  const std::uint64_t n = mantissa * kPow10[k];  // below 2^24 * 10^9 < 2^54
  if (shift <= 0) return n << -shift;
  const std::uint64_t q = n >> shift;
  const std::uint64_t rem = n & ((std::uint64_t{1} << shift) - 1);
  const std::uint64_t half = std::uint64_t{1} << (shift - 1);
  return (rem > half || (rem == half && (q & 1) != 0)) ? q + 1 : q;
}

// digits / D with a remainder of half D or more counted up.
template <std::uint64_t D>
std::uint64_t HalfAwayQuotient(std::uint64_t digits) {
  const std::uint64_t quotient = digits / D;
  return digits - quotient * D >= (D + 1) / 2 ? quotient + 1 : quotient;
}

}  // namespace

float RoundTwoDecimals(float value) {
  const float a = std::fabs(value);
  // 1e4 and above have no digit after the second decimal at 7 significant
  // digits; tiny values and non-numbers are left to the general routine.
  if (!(a >= 1e-3f && a < 1e4f)) return a >= 1e4f && std::isfinite(a) ? value : RoundHalfAway(value, 2);
  // a is a normal float here: a = mantissa * 2^-shift with 24 mantissa bits.
  std::uint32_t bits = 0;
  std::memcpy(&bits, &a, sizeof bits);
  const int biased = static_cast<int>((bits >> 23) & 0xff);
  const std::uint64_t mantissa = (bits & 0x7fffffu) | 0x800000u;
  const int shift = 150 - biased;
  // The power of ten of the leading digit, a in [10^e10, 10^(e10+1)):
  // estimated from the binary exponent, corrected below.
  int e10 = static_cast<int>(std::floor((biased - 127) * 0.30102999566398120));
  std::uint64_t digits = 0;
  for (int tries = 0; tries < 4; ++tries) {
    const int k = 6 - e10;
    if (k < 0 || k > 9) return RoundHalfAway(value, 2);
    digits = ScaledDigits(mantissa, shift, k);
    if (digits < 1000000) {
      --e10;
    } else if (digits > 10000000) {
      ++e10;
    } else {
      break;
    }
  }
  if (digits == 10000000) {  // rounded up to (or exactly) the next power of ten
    digits = 1000000;
    ++e10;
  }
  if (digits < 1000000 || digits > 9999999) return RoundHalfAway(value, 2);
  const int drop = 4 - e10;  // digits below the second decimal
  if (drop <= 0) return value;
  // Constant divisors let the compiler multiply instead of divide.
  std::uint64_t quotient = 0;
  switch (drop) {
    case 1: quotient = HalfAwayQuotient<10>(digits); break;
    case 2: quotient = HalfAwayQuotient<100>(digits); break;
    case 3: quotient = HalfAwayQuotient<1000>(digits); break;
    case 4: quotient = HalfAwayQuotient<10000>(digits); break;
    case 5: quotient = HalfAwayQuotient<100000>(digits); break;
    case 6: quotient = HalfAwayQuotient<1000000>(digits); break;
    case 7: quotient = HalfAwayQuotient<10000000>(digits); break;
    default: return RoundHalfAway(value, 2);
  }
  if (quotient == 0) return 0.0f;
  const double hundredths = static_cast<double>(quotient) / 100.0;
  return static_cast<float>(std::signbit(value) ? -hundredths : hundredths);
}

}  // namespace swisspairs
