#pragma once
// The standings of the event being drawn, from the event's ranking: the
// order after round r is the ranked field (GetTotals from round 1 to r,
// then the ranked positions), a score the pair's cumulative score after r.

#include <memory>

#include "common/prompter.h"
#include "draw/standings.h"
#include "ranking/ranking.h"
#include "store/loaded_event.h"

namespace swisspairs {

class RankingStandings : public Standings {
 public:
  // Both must outlive the standings.  The ranking scores the boards of `ev`
  // in memory as it ranks.
  RankingStandings(LoadedEvent& ev, Prompter& prompter) : ev_(ev), ranking_(prompter) {}
  // Round 0 (nothing played) gives the pairs in number order.
  std::vector<int> Order(int round) override;
  double Score(int pair, int round) override;

 private:
  bool RankAt(int round);
  LoadedEvent& ev_;
  Ranking ranking_;
  int ranked_at_ = -1;
};

std::unique_ptr<Standings> MakeRankingStandings(LoadedEvent& ev, Prompter& prompter);

}  // namespace swisspairs
