/*
 * Ranks on demand and remembers the round it last ranked, so repeated Order and Score calls for
 * one round run GetTotals once. A refused round or a failed ranking leaves ranked_at_ unchanged.
 */
#include "draw/ranking_standings.h"

#include <algorithm>

namespace swisspairs {

bool RankingStandings::RankAt(int round) {
  if (round == ranked_at_) return true;
  if (round < 1 || round > kRankRounds) return false;
  if (!ranking_.GetTotals(ev_, 1, round, false)) return false;
  ranked_at_ = round;
  return true;
}

std::vector<int> RankingStandings::Order(int round) {
  std::vector<int> order;
  if (!RankAt(round)) {
    // Round 0 lands here too, since RankAt refuses it, and Score then gives 0.
    const int pairs = std::clamp<int>(ev_.Master().event.Pairs, 0, kRankPairs);
    for (int p = 1; p <= pairs; ++p) order.push_back(p);
    return order;
  }
  for (int pos = 1; pos <= ranking_.pairs(); ++pos) order.push_back(ranking_.CompRanked(pos));
  return order;
}

double RankingStandings::Score(int pair, int round) {
  if (!RankAt(round)) return 0;
  return ranking_.Cumulative(round, pair);
}

std::unique_ptr<Standings> MakeRankingStandings(LoadedEvent& ev, Prompter& prompter) {
  return std::make_unique<RankingStandings>(ev, prompter);
}

}  // namespace swisspairs
