#pragma once
// The duplicate score of one contract, from North-South's side, and the
// parsing of a typed contract entry such as "4S=N" or "3NTX-2E".

#include <cstdint>
#include <string>
#include <string_view>

namespace swisspairs {

// Declarer's trick points and bonuses for one contract by the table of the
// Laws of Duplicate Bridge.  level 1 ... 7; denomination 0 ... 4 for
// C, D, H, S, NT; doubling 0 ... 2; over = tricks over (negative: under) the
// contract, -13 ... 6.  Positive when the contract made, negative for the
// penalty.  Arguments out of range give 0.
int DuplicateScore(int level, int denomination, int doubling, int over, bool vulnerable);

struct CalculatedScore {
  std::int16_t score = 1;       // NS's side; 1 = not a valid contract, 0 = passed out
  std::int16_t overtricks = 0;  // negative for undertricks
  std::string denomination;     // "C", "D", "H", "S" or "NT"; "" when refused or passed
};

// `CalculateScore`: the NS score of `contract` ("4 S", "3 NT x", "6 H xx",
// "3 N", or "PASS") played by `declarer` ("N", "S", "NS", "E", "W", "EW")
// with `result` ("=", "+1", "-2") on `board`.  Bad input gives score 1.
CalculatedScore CalculateScore(int board, std::string_view contract, std::string_view declarer,
                               std::string_view result);

struct DecodedContract {
  std::string contract;  // level, blank, denomination [, blank, "x" or "xx"]
  std::string declarer;  // one character, or "" when the entry ends early
  std::string result;    // "=", "+n", "-n", or "?" for an impossible US-style count
  std::string lead;      // as typed, or ""
};

// `DecodeContract`: splits a typed entry (blanks removed, upper case, as
// score entry hands it over) into contract, declarer, result and lead.  A
// trick count counts all tricks, or tricks over book with `us_style`.
// Never fails; nonsense comes out as texts that CalculateScore refuses.
DecodedContract DecodeContract(std::string_view entry, bool us_style);

}  // namespace swisspairs
