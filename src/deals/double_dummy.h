#pragma once
// Double-dummy analysis of a deal set with the DDS solver: the tricks each
// declarer takes in each denomination, and the par score and contracts for
// the board's dealer and vulnerability.  Results are cached beside the deal
// file so that reports never solve a deal twice.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "deals/deal_set.h"

namespace swisspairs {

// Denominations in table order.
enum Denomination { kDenomSpades = 0, kDenomHearts, kDenomDiamonds, kDenomClubs, kDenomNoTrump };
inline constexpr std::array<const char*, 5> kDenominationNames = {"S", "H", "D", "C", "NT"};
inline constexpr std::array<const char*, 4> kHandLetters = {"N", "E", "S", "W"};

struct DoubleDummyBoard {
  int board = 0;
  // tricks[declarer][denomination], declarer 0 N … 3 W.
  std::array<std::array<int, 5>, 4> tricks{};
  int par_score = 0;  // from NS's side
  std::vector<std::string> par_contracts;  // e.g. "4S by EW", "5HX-2 by NS"
  bool operator==(const DoubleDummyBoard&) const = default;
};

// True when the board has four 13-card hands of 52 different cards, the
// only deals the solver takes.
bool IsCompleteDeal(const DealSet& set, int board);

// Solves every complete board of low … high with the solver's threads;
// other boards are left out.  Throws SpError when the solver reports a fault.
// DDS keeps process-wide state: call from one thread at a time.
std::vector<DoubleDummyBoard> AnalyseDeals(const DealSet& set);

// A hash of the boards' contents (numbers and holdings), as 16 hex digits.
std::string DealSetHash(const DealSet& set);

// The cache file of a deal file: its name with ".dd" added.
std::filesystem::path DoubleDummyCachePath(const std::filesystem::path& deal_file);

// Reads the cache of `deal_file` when it matches the set's hash, else solves
// and writes the cache (a cache that cannot be written is only skipped).
// `from_cache` (optional) tells which happened.  Throws as AnalyseDeals.
std::vector<DoubleDummyBoard> LoadOrAnalyseDeals(const std::filesystem::path& deal_file,
                                                 const DealSet& set, bool* from_cache = nullptr);

// "Makes NS 4S 3NT, EW 2D": the highest contract each side makes in each
// denomination (NT, S, H, D, C order); "Makes nothing" when no side takes 7.
std::string MakeableContractsLine(const DoubleDummyBoard& result);

}  // namespace swisspairs
