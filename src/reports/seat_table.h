#pragma once
// The seat table: where every pair sat in a round -- section, table (two
// tables for the shared pair of a triple), direction and opponents -- and
// which pairs sat at each running table.  Reports fill it round by round
// with SetArrayPair and read it back; the rank report prints the next
// round's seats from it, the history report every round's.
//
// Everything comes from the stored movement of the sections whose rounds
// include the round.  Pair numbers outside 1..1000, tables outside the
// section's 1..Tables (and 1..100) and running tables outside 1..500 are
// left out; a round outside 1..40 fills nothing.  Every accessor reads an
// empty seat (or 0) outside those ranges and for rounds never filled.

#include <array>
#include <string>
#include <vector>

#include "store/loaded_event.h"

namespace swisspairs {

inline constexpr int kSeatPairs = 1000;
inline constexpr int kSeatRunningTables = 500;

struct PairSeat {
  int section_index = 0;     // position in the master's section list, 1-based; 0 = not seated
  int section_number = 0;    // event number of the section record
  std::string section_name;  // trimmed
  int table = 0;             // local table
  int second_table = 0;      // the triple's second table for its shared pair, else 0
  bool ns = false;           // "NS" when true, else "EW"
  int opponent = 0;          // 0 for a bye
  int second_opponent = 0;   // the shared pair's opponent at its second table

  bool seated() const { return section_index != 0; }
  const char* direction() const { return ns ? "NS" : "EW"; }
};

class SeatTable {
 public:
  SeatTable();

  // Fills the seats of `round` (1..40) from the stored movement, replacing
  // what that round held.
  void SetArrayPair(const LoadedEvent& ev, int round);

  // The seat of `pair` in `round`; an empty seat when it had none.
  const PairSeat& Seat(int round, int pair) const;
  // NS and EW pair of running table 1..500 in `round`; 0 when empty.
  int NSAt(int round, int running_table) const;
  int EWAt(int round, int running_table) const;
  // True once SetArrayPair has filled `round`.
  bool Filled(int round) const;

 private:
  struct RoundSeats {
    bool filled = false;
    std::vector<PairSeat> pairs;              // index pair - 1
    std::vector<int> ns_at, ew_at;            // index running table - 1
  };
  static bool ValidRound(int round) { return round >= 1 && round <= 40; }

  std::vector<RoundSeats> rounds_;  // index round - 1
  PairSeat none_;
};

}  // namespace swisspairs
