#pragma once
// Double-dummy analysis of a deal set with the DDS solver: the tricks each
// declarer takes in each denomination, and the par score and contracts for
// the board's dealer and vulnerability.  Results are cached beside the deal
// file so that reports never solve a deal twice.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/work_progress.h"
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
// May be called from any thread: calls into the solver, which keeps
// process-wide state, take turns.
std::vector<DoubleDummyBoard> AnalyseDeals(const DealSet& set);

// As AnalyseDeals, a few boards at a time, telling `progress` the boards
// solved out of those to solve; nullopt when `progress` asked to stop.
std::optional<std::vector<DoubleDummyBoard>> AnalyseDeals(const DealSet& set,
                                                          const WorkProgress& progress);

// A hash of the boards' contents (numbers and holdings), as 16 hex digits.
std::string DealSetHash(const DealSet& set);

// The cache file of a deal file: its name with ".dd" added.
std::filesystem::path DoubleDummyCachePath(const std::filesystem::path& deal_file);

// Reads the cache of `deal_file` when it matches the set's hash, else solves
// and writes the cache (a cache that cannot be written is only skipped).
// `from_cache` (optional) tells which happened.  Throws as AnalyseDeals.
std::vector<DoubleDummyBoard> LoadOrAnalyseDeals(const std::filesystem::path& deal_file,
                                                 const DealSet& set, bool* from_cache = nullptr);

// As LoadOrAnalyseDeals, solving with progress as AnalyseDeals does.  A
// stopped analysis writes no cache and gives nullopt; a cache read counts as
// all boards done at once and is always given.
std::optional<std::vector<DoubleDummyBoard>> LoadOrAnalyseDeals(
    const std::filesystem::path& deal_file, const DealSet& set, const WorkProgress& progress,
    bool* from_cache = nullptr);

// "Makes NS 4S 3NT, EW 2D": the highest contract each side makes in each
// denomination (NT, S, H, D, C order); "Makes nothing" when no side takes 7.
std::string MakeableContractsLine(const DoubleDummyBoard& result);

}  // namespace swisspairs
