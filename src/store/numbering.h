#pragma once
// Numbering inside a section record: local pairs and tables against the
// event's numbering, board sets, rounds, and the places of the movement
// entries.  Functions taking a round, table or board set throw
// std::out_of_range when it is outside the fixed limits (not the record's
// own counts, which callers check against the record).

#include <cstddef>
#include <cstdint>

#include "store/event_record.h"

namespace swisspairs {

// Entry of round r (1..40), local table t (1..100) in EventRecord::Movement.
std::size_t MovementNSIndex(int round, int table);
std::size_t MovementEWIndex(int round, int table);
std::size_t MovementBoardSetIndex(int round, int table);

// The movement of round r at local table t.
struct MovementEntry {
  std::int16_t ns_pair = 0;
  std::int16_t ew_pair = 0;
  std::int16_t board_set = 0;
};
MovementEntry GetMovement(const EventRecord& section, int round, int table);
void SetMovement(EventRecord& section, int round, int table, const MovementEntry& entry);

// Event pair number of local pair p: FirstPair + p - 1.
int EventPairNumber(const EventRecord& section, int local_pair);
// Running table number of local table t within its session: FirstTable + t - 1.
int RunningTableNumber(const EventRecord& section, int local_table);

// Boards of board set s (1..40): LowBoard + (s-1) * BoardsPerRound to
// LowBoard + s * BoardsPerRound - 1.
struct BoardRange {
  int first = 0;
  int last = 0;
};
BoardRange BoardSetBoards(const EventRecord& section, int board_set);
// All boards of the record: LowBoard .. LowBoard + Boards - 1.
BoardRange RecordBoards(const EventRecord& section);

// True when event round r is one of the record's rounds (FirstRound..LastRound).
bool HasRound(const EventRecord& section, int round);
// Round r counted within the record's session: r - FirstRound + 1.
int SessionRound(const EventRecord& section, int round);

}  // namespace swisspairs
