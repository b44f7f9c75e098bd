#pragma once
// The event-wide per-pair tables the reports, the awards and the results
// files read (categories, strat levels, grading exemptions, playing flags,
// national numbers and masterpoint rank codes), loaded from the section
// records of session 1; and the default strat levels worked out from the
// player database.
//
// An event pair number is the number of pairs of the earlier session-1
// sections, in master order, plus the local number (CombineNames walks the
// same sections).  Every table holds pairs 1..1000; accessors give the
// default value outside that range and nothing outside it is ever written.
// The loaders throw SpError when a component of the event is not in memory.

#include <array>
#include <cstdint>
#include <string>

#include "players/name_decoder.h"
#include "players/name_tables.h"
#include "store/loaded_event.h"

namespace swisspairs {

inline constexpr int kPairTableSize = 1000;

class PairTables {
 public:
  PairTables();

  // Categories as read (trailing blanks trimmed; default empty), one per
  // event pair.
  void SetArrayCategory(const LoadedEvent& ev);
  // Strat levels (default "A").
  void SetArrayStratLevel(const LoadedEvent& ev);
  // Grading exemptions (default 0; 255 = exempt).
  void SetArrayGRDExempt(const LoadedEvent& ev);
  // -1 for every pair seated at some table of the stored movement of the
  // sections of `session` (0: every section), from each section's
  // FirstRound for its number of rounds; 0 for the others.  Pair numbers
  // are taken as stored; a number beyond the event's pairs is left out.
  void SetArrayPlaying(const LoadedEvent& ev, int session);
  // National numbers (trimmed, capitals; " " when the player has none) and
  // masterpoint rank codes of both players of pairs first..last, looked up
  // in the player database through `decoder`.  Players with an empty name
  // entry and pairs outside 1..1000 are left as they were.
  void SetArrayNBO(const NameTables& names, NameDecoder& decoder, int first_pair, int last_pair);

  const std::string& Category(int pair) const;
  const std::string& StratLevel(int pair) const;
  std::uint8_t GRDExempt(int pair) const;
  std::int16_t Playing(int pair) const;
  // player 1 or 2.
  const std::string& NBONumber(int pair, int player) const;
  std::int16_t MPRank(int pair, int player) const;

 private:
  std::array<std::string, kPairTableSize> category_;
  std::array<std::string, kPairTableSize> strat_;
  std::array<std::uint8_t, kPairTableSize> grd_exempt_{};
  std::array<std::int16_t, kPairTableSize> playing_{};
  std::array<std::array<std::string, 2>, kPairTableSize> nbo_;
  std::array<std::array<std::int16_t, 2>, kPairTableSize> mp_rank_{};
};

// The strat level of event pair `pair` from its players' PlayerStrat: the
// best level either holds (A, B, C; any other letter counts as D), when
// both players are found in the player database and both have a letter.
// "A" in every other case, a pair outside the name tables included.
std::string SetStratLevel(const NameTables& names, NameDecoder& decoder, int pair);

// Sets every session-1 pair's StratLevel from SetStratLevel; with
// `copy_to_category` also its Category ("" for A, "B", "BC", "BCD" for B to
// D).  Changes the records in memory only.  Throws SpError when a component
// of the event is not in memory.
void SetDefaultStrats(LoadedEvent& ev, const NameTables& names, NameDecoder& decoder,
                      bool copy_to_category);

}  // namespace swisspairs
