/*
 * Builds in-memory LoadedEvent objects for the draw tests and seats rounds into them.
 * MakeDrawEvent turns a list of SectionSpec into section records keyed by event number. With one
 * spec, that section is stored as number 1 and serves as the master. Otherwise the sections take
 * numbers 2, 3, ..., and a master record 1 is copied from the first section and given the totals
 * and the component list. Tests call MakeDrawEvent first and may then use SeatRound to write
 * seatings into any record's movement.
 */
#pragma once
// Events built in memory for draw tests: one section as its own master, or
// a master of several sections (event numbers 2, 3, ...), every result slot
// not entered.

#include <string>
#include <vector>

#include "store/loaded_event.h"
#include "store/numbering.h"

namespace swisspairs::test {

// Settings MakeDrawEvent copies into one section record. The round span runs from first_round to
// last_round inclusive.
struct SectionSpec {
  std::string name = "A";
  int pairs = 8;
  int tables = 0;  // 0: enough for the pairs
  int first_round = 1;
  int last_round = 10;
  int session = 1;
  int first_pair = 0;   // 0: after the sections before it in the same session
  int first_table = 0;  // likewise
  int low_board = 1;
};

// rounds sets only the master's round count. boards_per_round applies to every section.
inline LoadedEvent MakeDrawEvent(std::vector<SectionSpec> specs, int rounds = 10, int boards_per_round = 4,
                                 bool split_field = false) {
  LoadedEvent ev;
  const bool single = specs.size() == 1;
  // pair_run and table_run count the pairs and tables already placed in the current session, so
  // default first numbers follow on. total_pairs and total_tables feed the master.
  int pair_run = 0, table_run = 0, session = 1, total_pairs = 0, total_tables = 0;
  std::vector<int> numbers;
  for (std::size_t s = 0; s < specs.size(); ++s) {
    SectionSpec& spec = specs[s];
    // A change of session restarts numbering, so a session-2 section listed after an 8-pair
    // session-1 section starts at pair 1, not 9.
    if (spec.session != session) {
      session = spec.session;
      pair_run = table_run = 0;
    }
    // Default tables round up, so 9 pairs give 5 tables and 8 pairs give 4.
    const int tables = spec.tables > 0 ? spec.tables : (spec.pairs + 1) / 2;
    EventRecords recs;
    EventRecord& r = recs.event;
    // A lone section is number 1. Otherwise the spec index plus 2 keeps number 1 free for the
    // master.
    r.EventNumber = static_cast<std::int16_t>(single ? 1 : int(s) + 2);
    r.EventKind = kKindSection;
    r.SectionName = spec.name;
    r.Pairs = static_cast<std::int16_t>(spec.pairs);
    r.Tables = static_cast<std::int16_t>(tables);
    r.FirstPair = static_cast<std::int16_t>(spec.first_pair > 0 ? spec.first_pair : pair_run + 1);
    r.FirstTable = static_cast<std::int16_t>(spec.first_table > 0 ? spec.first_table : table_run + 1);
    r.FirstRound = static_cast<std::uint8_t>(spec.first_round);
    r.LastRound = static_cast<std::uint8_t>(spec.last_round);
    r.Session = static_cast<std::int16_t>(spec.session);
    // Rounds is the inclusive span, so first_round 3 and last_round 4 give 2.
    r.Rounds = static_cast<std::uint8_t>(spec.last_round - spec.first_round + 1);
    r.BoardsPerRound = static_cast<std::uint8_t>(boards_per_round);
    // Boards is capped at 64: 4 per round over 10 rounds gives 40, while 8 per round over 10
    // rounds would give 64, not 80.
    r.Boards = static_cast<std::uint8_t>(std::min(64, boards_per_round * r.Rounds));
    r.LowBoard = static_cast<std::uint8_t>(spec.low_board);
    r.SplitField = split_field;
    // -1 is the timing these tests use for drawing the current round; the arrears tests overwrite
    // it with 0.
    r.DrawTiming = -1;
    // Code 1 is the fixture's unscored value; the scoring helpers in the tests overwrite it with
    // codes such as 420.
    for (auto& e : recs.contract.entries) e.ScoreCode = 1;
    pair_run += spec.pairs;
    table_run += tables;
    // Only session-1 sections add to the master's pair and table totals.
    if (spec.session == 1) {
      total_pairs += spec.pairs;
      total_tables += tables;
    }
    const int number = r.EventNumber;
    numbers.push_back(number);
    ev.records.emplace(number, std::move(recs));
  }
  // With one section the master is that section's own record. Its Rounds is replaced by the rounds
  // argument, while FirstRound and LastRound stay as the spec gave them.
  if (single) {
    ev.current_event_number = 1;
    EventRecord& m = ev.Master().event;
    m.Rounds = static_cast<std::uint8_t>(rounds);
    m.Components[0] = 1;
    m.ComponentCount = 1;
    m.Sessions = 1;
    return ev;
  }
  EventRecords master;
  // The master starts as a copy of the first section's event record (name, boards, low board and
  // so on) and then overrides identity, kind and totals. Its board and contract records stay
  // default.
  master.event = ev.records.at(numbers.front()).event;
  EventRecord& m = master.event;
  m.EventNumber = 1;
  // session holds the last spec's session, so the kind is multi-session whenever the final spec is
  // not in session 1.
  m.EventKind = session > 1 ? kKindMultiSession : kKindMultiSection;
  m.Pairs = static_cast<std::int16_t>(total_pairs);
  m.Tables = static_cast<std::int16_t>(total_tables);
  m.Rounds = static_cast<std::uint8_t>(rounds);
  m.FirstRound = 1;
  m.LastRound = static_cast<std::uint8_t>(rounds);
  m.Sessions = static_cast<std::uint8_t>(session);
  m.ComponentCount = static_cast<std::uint8_t>(numbers.size());
  // Components lists section numbers in spec order, e.g. 2 and 3 for two sections.
  for (std::size_t i = 0; i < numbers.size(); ++i) m.Components[i] = static_cast<std::uint8_t>(numbers[i]);
  ev.records.emplace(1, std::move(master));
  ev.current_event_number = 1;
  return ev;
}

// Stores a seating of round r in section record `number`: tables from 1.
inline void SeatRound(LoadedEvent& ev, int number, int round, const std::vector<std::pair<int, int>>& tables) {
  // The record `number` must already exist. Each pair (ns, ew) goes to table t+1, and tests pass 0
  // for the missing opponent of a bye.
  EventRecord& r = ev.At(number).event;
  for (std::size_t t = 0; t < tables.size(); ++t) {
    // The stored board set is SessionRound of the round, its position within the record's session,
    // not the event round itself.
    SetMovement(r, round, int(t) + 1,
                MovementEntry{static_cast<std::int16_t>(tables[t].first), static_cast<std::int16_t>(tables[t].second),
                              static_cast<std::int16_t>(SessionRound(r, round))});
  }
}

}  // namespace swisspairs::test
