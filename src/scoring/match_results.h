#pragma once
// Match results: a table's board values summed into each pair's match score
// and turned into victory points, a percentage or a raw score, with byes,
// triples and the scorer's match adjustments.  The results go into
// MatchTables, indexed by round (1..40) and event pair number (1..1000).

#include <cstdint>
#include <type_traits>
#include <vector>

#include "scoring/board_scores.h"

namespace swisspairs {

inline constexpr int kMatchRounds = 40;
inline constexpr int kMatchPairs = 1000;

// The per-round, per-pair results of matches.  Pair or round numbers outside
// 1..1000 and 1..40 read 0 and are never written.
class MatchTables {
 public:
  MatchTables();
  // Every table back to 0.
  void Clear();

  float& match_score(int round, int pair) { return Cell(match_score_, round, pair); }
  int16_t& match_top(int round, int pair) { return Cell(match_top_, round, pair); }
  float& round_score(int round, int pair) { return Cell(round_score_, round, pair); }
  int16_t& boards_played(int round, int pair) { return Cell(boards_played_, round, pair); }
  int16_t& incomplete(int round, int pair) { return Cell(incomplete_, round, pair); }
  float& half_score1(int round, int pair) { return Cell(half_score1_, round, pair); }
  float& half_score2(int round, int pair) { return Cell(half_score2_, round, pair); }
  float& half_vps1(int round, int pair) { return Cell(half_vps1_, round, pair); }
  float& half_vps2(int round, int pair) { return Cell(half_vps2_, round, pair); }
  // Boards played in the whole event.
  int16_t& event_boards_played(int pair);

  float match_score(int round, int pair) const { return Get(match_score_, round, pair); }
  int16_t match_top(int round, int pair) const { return Get(match_top_, round, pair); }
  float round_score(int round, int pair) const { return Get(round_score_, round, pair); }
  int16_t boards_played(int round, int pair) const { return Get(boards_played_, round, pair); }
  int16_t incomplete(int round, int pair) const { return Get(incomplete_, round, pair); }
  float half_score1(int round, int pair) const { return Get(half_score1_, round, pair); }
  float half_score2(int round, int pair) const { return Get(half_score2_, round, pair); }
  float half_vps1(int round, int pair) const { return Get(half_vps1_, round, pair); }
  float half_vps2(int round, int pair) const { return Get(half_vps2_, round, pair); }
  int16_t event_boards_played(int pair) const;

  static bool Valid(int round, int pair) {
    return round >= 1 && round <= kMatchRounds && pair >= 1 && pair <= kMatchPairs;
  }

 private:
  static std::size_t At(int round, int pair) {
    return static_cast<std::size_t>(round - 1) * kMatchPairs + (pair - 1);
  }
  // Writes to a pair or round out of range land in a scratch cell.
  template <typename T>
  T& Cell(std::vector<T>& v, int round, int pair) {
    if (Valid(round, pair)) return v[At(round, pair)];
    if constexpr (std::is_same_v<T, float>) {
      return scratch_float_ = 0;
    } else {
      return scratch_short_ = 0;
    }
  }
  template <typename T>
  T Get(const std::vector<T>& v, int round, int pair) const {
    return Valid(round, pair) ? v[At(round, pair)] : T{};
  }

  std::vector<float> match_score_, round_score_, half_score1_, half_score2_, half_vps1_, half_vps2_;
  std::vector<int16_t> match_top_, boards_played_, incomplete_, event_boards_;
  float scratch_float_ = 0;
  int16_t scratch_short_ = 0;
};

// What the score-entry screen shows for the match: the round scores of the
// NS and EW pair before adjustments (0 for an absent pair).
struct MatchVps {
  float ns = 0;
  float ew = 0;
};

struct MatchOptions {
  // Leave out (and mark incomplete) a match with a board not yet entered.
  bool omit_matches_in_play = false;
};

// `SetMatchVPs`: computes the match at local table 1..100 of section ordinal
// 1..n (in event.sections) in event round `round` (the section's FirstRound
// .. LastRound; the movement and triple tables are read at that event round,
// the boards from the board set stored there).  The board values must have
// been scored first.  Bad numbers do nothing.
MatchVps SetMatchVPs(const ScoringEvent& event, const BoardScores& scores, int section, int table, int round,
                     const MatchOptions& options, MatchTables& tables);

}  // namespace swisspairs
