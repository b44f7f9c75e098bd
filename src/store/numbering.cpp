/*
 * Maps a section record's local numbers to array places and event-wide numbers. RoundTableOffset
 * turns a 1-based round and table into one flat offset. The movement functions add a fixed base to
 * that offset to reach the NS, EW or board-set block of EventRecord::Movement, so GetMovement and
 * SetMovement read and write the same three slots. The remaining helpers shift local pairs,
 * tables, boards and rounds by the record's First and Low fields.
 */
#include "store/numbering.h"

#include <stdexcept>
#include <string>

namespace swisspairs {
namespace {

std::size_t RoundTableOffset(int round, int table) {
  if (round < 1 || round > kMaxRounds || table < 1 || table > kMaxSectionTables) {
    throw std::out_of_range("movement of round " + std::to_string(round) + " table " +
                            std::to_string(table));
  }
  // Round-major order: round 3, table 5 gives 2 * kMaxSectionTables + 4, which is 204 with 100
  // tables.
  return static_cast<std::size_t>((round - 1) * kMaxSectionTables + (table - 1));
}

// With the offset 204 from round 3, table 5, the three entries sit at 204 (NS), 4204 (EW) and 8204
// (board set).
constexpr std::size_t kEwBase = 4000;
constexpr std::size_t kBoardSetBase = 8000;

}  // namespace

std::size_t MovementNSIndex(int round, int table) { return RoundTableOffset(round, table); }
std::size_t MovementEWIndex(int round, int table) {
  return kEwBase + RoundTableOffset(round, table);
}
std::size_t MovementBoardSetIndex(int round, int table) {
  return kBoardSetBase + RoundTableOffset(round, table);
}

MovementEntry GetMovement(const EventRecord& section, int round, int table) {
  std::size_t o = RoundTableOffset(round, table);
  return {section.Movement[o], section.Movement[kEwBase + o], section.Movement[kBoardSetBase + o]};
}

void SetMovement(EventRecord& section, int round, int table, const MovementEntry& entry) {
  std::size_t o = RoundTableOffset(round, table);
  section.Movement[o] = entry.ns_pair;
  section.Movement[kEwBase + o] = entry.ew_pair;
  section.Movement[kBoardSetBase + o] = entry.board_set;
}

int EventPairNumber(const EventRecord& section, int local_pair) {
  return section.FirstPair + local_pair - 1;
}

int RunningTableNumber(const EventRecord& section, int local_table) {
  return section.FirstTable + local_table - 1;
}

BoardRange BoardSetBoards(const EventRecord& section, int board_set) {
  if (board_set < 1 || board_set > kMaxRounds) {
    throw std::out_of_range("board set " + std::to_string(board_set));
  }
  int per = section.BoardsPerRound;
  // Only the set number is range-checked; with LowBoard 1 and BoardsPerRound 3, set 4 gives boards
  // 10..12, and a BoardsPerRound of 0 yields last = first - 1.
  return {section.LowBoard + (board_set - 1) * per, section.LowBoard + board_set * per - 1};
}

BoardRange RecordBoards(const EventRecord& section) {
  return {section.LowBoard, section.LowBoard + section.Boards - 1};
}

bool HasRound(const EventRecord& section, int round) {
  return section.FirstRound <= round && round <= section.LastRound;
}

// No range check: FirstRound 5 and round 7 give 3, while a round before FirstRound gives 0 or
// less.
int SessionRound(const EventRecord& section, int round) { return round - section.FirstRound + 1; }

}  // namespace swisspairs
