#pragma once
// A one-section event in memory whose match results are put straight into
// the ranking's match tables, so the ranking is tested apart from scoring.

#include <string>
#include <vector>

#include "common/prompter.h"
#include "ranking/ranking.h"
#include "store/loaded_event.h"
#include "store/numbering.h"

namespace swisspairs::test {

class RankFixture {
 public:
  // `pairs` pairs over `rounds` rounds, all assigned; Swiss Pairs in VPs.
  RankFixture(int pairs, int rounds, int method = 0, bool convert = true) {
    ev.current_event_number = 1;
    EventRecord& m = master();
    m.EventNumber = 1;
    m.EventKind = kKindSection;
    m.Pairs = static_cast<std::int16_t>(pairs);
    m.Tables = static_cast<std::int16_t>(pairs);  // room for byes at their own tables
    m.FirstPair = 1;
    m.FirstTable = 1;
    m.FirstRound = 1;
    m.LastRound = static_cast<std::uint8_t>(rounds);
    m.Rounds = static_cast<std::uint8_t>(rounds);
    m.LastAssignedRound = static_cast<std::uint8_t>(rounds);
    m.Session = 1;
    m.Sessions = 1;
    m.ScoringMethod = static_cast<std::uint8_t>(method);
    m.ConvertToVPs = convert;
    m.BoardsPerRound = 4;
  }

  EventRecord& master() { return ev.records[1].event; }

  // Round r at table t: ns against ew (0 for none) with their round scores.
  void Match(int r, int t, int ns, int ew, float ns_score, float ew_score) {
    SetMovement(master(), r, t, {static_cast<std::int16_t>(ns), static_cast<std::int16_t>(ew),
                                 static_cast<std::int16_t>(r)});
    if (ns != 0) ranking.match_tables().round_score(r, ns) = ns_score;
    if (ew != 0) ranking.match_tables().round_score(r, ew) = ew_score;
  }

  // The event's adjustments and missing flags, then the ranking at at_round.
  bool Rank(int at_round, int low_round = 1) {
    ranking.SetArrayAdjust(ev, 1, false);
    ranking.SetArrayMissing(master());
    return ranking.GetRankVPs(ev, low_round, at_round);
  }

  // Pairs in ranking order.
  std::vector<int> Order() const {
    std::vector<int> out;
    for (int j = 1; j <= ranking.pairs(); ++j) out.push_back(ranking.CompRanked(j));
    return out;
  }
  // Printed ranks in ranking order: "3=" for a tie group of two or more.
  std::vector<std::string> Ranks() const {
    std::vector<std::string> out;
    for (int j = 1; j <= ranking.pairs(); ++j) {
      const int pair = ranking.CompRanked(j);
      const int first = ranking.RankTied(pair);
      out.push_back(std::to_string(first) + (ranking.EqualCompRank(first) > 1 ? "=" : ""));
    }
    return out;
  }

  ScriptedPrompter prompter;
  LoadedEvent ev;
  Ranking ranking{prompter};
};

}  // namespace swisspairs::test
