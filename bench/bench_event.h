#pragma once
// The benchmarks' big event: a combined event of many sections, every round
// assigned and every board entered with scores as they cluster on a real
// board.  The scoring benchmark's 72-section event is MakeBenchEvent(72, 6,
// 8, 7).

#include <algorithm>
#include <cstdint>
#include <random>

#include "store/loaded_event.h"
#include "store/numbering.h"

namespace swisspairs::bench {

// A combined event of `sections` sections of `tables` tables, `rounds`
// rounds all assigned; sections hold consecutive event pair numbers.
inline LoadedEvent MakeBenchEvent(int sections, int tables, int rounds, int boards_per_round) {
  LoadedEvent ev;
  ev.current_event_number = 200;
  EventRecord& master = ev.records[200].event;
  master.EventNumber = 200;
  master.EventKind = kKindMultiSection;
  master.Pairs = static_cast<int16_t>(sections * tables * 2);
  master.Tables = static_cast<int16_t>(sections * tables);
  master.LastAssignedRound = static_cast<uint8_t>(rounds);
  master.ConvertToVPs = true;
  master.InSections = true;
  master.BoardsPerRound = static_cast<uint8_t>(boards_per_round);
  master.ComponentCount = static_cast<uint8_t>(sections);
  std::mt19937 rng(5);
  std::uniform_int_distribution<int> pick(0, 9);
  const int16_t common[] = {620, 650, 170, 140, -100, -200, 420, 600, -50, 110};
  for (int s = 0; s < sections; ++s) {
    const int number = s + 1;
    master.Components[s] = static_cast<uint8_t>(number);
    EventRecords& r = ev.records[number];
    EventRecord& e = r.event;
    e.EventNumber = static_cast<int16_t>(number);
    e.EventKind = kKindSection;
    e.Session = 1;
    e.Tables = static_cast<int16_t>(tables);
    e.Pairs = static_cast<int16_t>(2 * tables);
    e.FirstPair = static_cast<int16_t>(2 * tables * s + 1);
    e.FirstTable = static_cast<int16_t>(tables * s + 1);
    e.LowBoard = 1;
    e.FirstRound = 1;
    e.LastRound = static_cast<uint8_t>(rounds);
    e.Rounds = static_cast<uint8_t>(rounds);
    e.BoardsPerRound = static_cast<uint8_t>(boards_per_round);
    e.Boards = static_cast<uint8_t>(std::min(64, rounds * boards_per_round));
    for (auto& c : r.contract.entries) c.ScoreCode = 1;
    for (int round = 1; round <= rounds; ++round) {
      for (int t = 1; t <= tables; ++t) {
        const int16_t ns = static_cast<int16_t>(e.FirstPair + 2 * (t - 1));
        const int16_t ew = static_cast<int16_t>(e.FirstPair + (2 * (t - 1) + 2 * round - 1) % (2 * tables));
        SetMovement(e, round, t, {ns, ew, static_cast<int16_t>(round)});
        for (int b = (round - 1) * boards_per_round + 1; b <= std::min(64, round * boards_per_round); ++b) {
          r.board.At(b, t) = {ns, ew, 14};
          r.contract.At(b, t).ScoreCode = common[pick(rng)];
        }
      }
    }
  }
  return ev;
}

}  // namespace swisspairs::bench
