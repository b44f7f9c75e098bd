#pragma once
// The ranking of the event being worked on: each pair's running totals after
// a chosen round, its tie-break points, wins and draws, and the order of the
// field with its ties.  The draw draws from this order, the rank reports print
// it, the awards and results files read it.
//
// One Ranking object holds every table (pairs 1..1000, rounds 1..40, single
// precision); every accessor reads 0 (false) outside those ranges and nothing
// outside them is ever written.  Each GetTotals overwrites the tables: they
// describe the event and options of the last call.  The match arithmetic is
// the scoring engine's (SetMatchVPs into match_tables()); the ranking sums
// and orders its results.
//
// Pair numbers are event pair numbers.  Per-section data (PairAdjust,
// CarryForward) is stored by local pair; its event pair number is the number
// of pairs of the earlier sections of session 1, in master order, plus the
// local number.
//
// Order of the field (GetRanks): ranking score (pair total + counted
// carry-forward, rounded to 2 decimals; -32000 for a missing pair) descending,
// then tie-break points, wins and draws descending, then pair number
// ascending, every value compared exactly.  A tie group is a run of equal
// ranking scores; it shares the rank of its first position.  A group of
// exactly two is put in the order of their meeting when one of them lost it.
//
// Values read from the event that are not finite numbers (PairAdjust,
// CarryForward, a match adjustment) count as 0 and are reported once per
// Ranking object through the Prompter, naming the event, the field and the
// pair.  Pair numbers outside 1..1000 in the movement, the missing list and
// the board records are ignored.

#include <array>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "common/prompter.h"
#include "scoring/match_results.h"
#include "store/loaded_event.h"

namespace swisspairs {

inline constexpr int kRankPairs = 1000;
inline constexpr int kRankRounds = 40;

// The ranking score of a missing pair and the pair total a subset ranking
// gives to the pairs it leaves out.
inline constexpr float kMissingScore = -32000.0f;
inline constexpr float kLeftOutTotal = -1000.0f;

// Loads the event's pair names for the ranking's readers before the totals
// are made.  The ranking itself reads no names.
using PairNameLoader = std::function<void(const LoadedEvent&)>;

class Ranking {
 public:
  // `prompter` shows "Invalid Round (=0)", board-scoring messages and the
  // reports of unreadable values; it must outlive the ranking.
  explicit Ranking(Prompter& prompter);

  // "Omit matches in play": a match with a board not yet entered counts as
  // not played.  Off until set; kept for every later GetTotals.
  void set_match_options(const MatchOptions& options) { match_options_ = options; }
  const MatchOptions& match_options() const { return match_options_; }
  // The pair-name loader GetTotals calls first; none by default.
  void set_pair_name_loader(PairNameLoader loader) { name_loader_ = std::move(loader); }

  // ---- Operations -------------------------------------------------------

  // The entry point: clears the per-round tables, loads the pair names,
  // builds the adjustments (none when exc_adjs) and the missing flags, scores
  // the event (GetMultiTotals for a multi-session master, else
  // GetSingleTotals) and ranks it at at_round from low_round.  Returns false
  // when no ranking was made (at_round 0 after its message, at_round above
  // 40).  Throws SpError when a component of the event is not in memory.
  bool GetTotals(LoadedEvent& ev, int low_round, int at_round, bool exc_adjs);
  // Scores boards 1..64 over every section and every match of each section's
  // rounds into match_tables(), then GetRankVPs.
  bool GetSingleTotals(LoadedEvent& ev, int low_round, int at_round);
  // The same session by session, each with its own board scoring, skipping
  // a session whose first round is after at_round; the master's component
  // list is never narrowed.  Then GetRankVPs.
  bool GetMultiTotals(LoadedEvent& ev, int low_round, int at_round);
  // From the match results already in match_tables(): cumulative scores
  // from low_round to at_round, pair totals, the opponent table, tie-break
  // points, the ranking, and the rank history of at_round.  Never scores.
  // at_round 0 shows "Invalid Round (=0)" and returns false with the tables
  // as they were; at_round above 40 returns false likewise, silently.
  bool GetRankVPs(const LoadedEvent& ev, int low_round, int at_round);
  // Ranks pairs 1..high_p (low_p is not used) from the pair totals as they
  // stand; calls GetMatchWins and SetArrayCarry first.
  void GetRanks(const LoadedEvent& ev, int low_p, int high_p);
  // Ranks only the pairs for which `keep` is true: the others' pair totals
  // are -1000 while ranking and are restored after.  Positions of the kept
  // pairs are then 1..k.
  void RankSubset(const LoadedEvent& ev, const std::function<bool(int pair)>& keep);
  // Wins and draws of every pair over rounds 1..the last assigned round.
  void GetMatchWins(const EventRecord& master);
  // The round score that counts as a drawn match for the event's scoring.
  static float DrawValue(const EventRecord& master);

  // Adjustments of the sections of `session` (GetTotals passes 1); all 0
  // when exc_adjs.
  void SetArrayAdjust(const LoadedEvent& ev, int session, bool exc_adjs);
  // Carry-forwards above 0 of the sections of session 1.
  void SetArrayCarry(const LoadedEvent& ev);
  // Missing flags from the master's missing list.
  void SetArrayMissing(const EventRecord& master);
  // Refills the opponent table from the stored movement of every section
  // and round: a pair without a seat in a round has opponent 0.
  void SetOpponents(const LoadedEvent& ev);

  // ---- Results ----------------------------------------------------------

  // The event's number of pairs as ranked (HighP), 0..1000.
  int pairs() const { return pairs_; }
  int low_round() const { return low_round_; }
  int at_round() const { return at_round_; }

  // Pair at position 1..pairs() (1 = leader); 0 outside.
  int CompRanked(int position) const;
  // The rank printed for `pair`: the position of its tie group's first pair.
  int RankTied(int pair) const;
  // Size of the tie group that starts at `position` (1 = not tied; 1 for a
  // position inside a group).
  int EqualCompRank(int position) const;
  // The pair's rank after `round`, as the last GetRankVPs at that round left it.
  int RankHistory(int round, int pair) const;

  // Running total from low_round to `round`, rounded to 2 decimals (rounds
  // before low_round keep what an earlier call left there).
  float Cumulative(int round, int pair) const;
  // Cumulative score at at_round plus the adjustment, rounded to 2 decimals.
  float PairTotal(int pair) const;
  // Overwrites a pair total (rounded to 2 decimals; not a number counts 0)
  // for a GetRanks of the caller's own; GetRankVPs makes them afresh.
  void SetPairTotal(int pair, float total);
  // The score the pair was ordered by in the last GetRanks: -32000 for a
  // missing pair, else the pair total plus the counted carry-forward.
  float RankingScore(int pair) const;
  // Pair total plus the counted carry-forward, rounded to 2 decimals,
  // whatever the pair's place came from.
  float Score(int pair) const;
  float TieBreakPoints(int pair) const;
  int Wins(int pair) const;
  int Draws(int pair) const;
  float Adjustment(int pair) const;
  float CarryForward(int pair) const;
  bool Missing(int pair) const;
  // The pair's opponent in `round`; 0 when it had none.
  int Opponent(int round, int pair) const;
  // The round score used for `round`: 0 when the stored one is not a number.
  float RoundScore(int round, int pair) const;
  bool adjustments_present() const { return adjustments_present_; }
  bool carry_forward_present() const { return carry_forward_present_; }

  // The match results the totals were made from.
  const MatchTables& match_tables() const { return match_; }
  // For callers that put results in by hand; the cumulative scores are then
  // summed afresh by the next GetRankVPs.
  MatchTables& match_tables() {
    ++generation_;
    return match_;
  }

 private:
  static bool ValidPair(int pair) { return pair >= 1 && pair <= kRankPairs; }
  static bool ValidRound(int round) { return round >= 1 && round <= kRankRounds; }
  static std::size_t Cell(int round, int pair) {
    return static_cast<std::size_t>(round - 1) * kRankPairs + static_cast<std::size_t>(pair - 1);
  }
  // A value read from the event: itself when finite, else 0 after a report.
  float Readable(float value, int event, std::string_view field, int pair);
  void ReportOnce(const std::string& text);
  // Board scoring and every match of the view's sections into match_.
  void ScoreSections(ScoringEvent& view);
  void ReportBadMatchAdjusts(const LoadedEvent& ev);
  // Cumulative scores of rounds low_round..at_round.
  void Accumulate(bool percents, int low_round, int at_round);

  Prompter& prompter_;
  MatchOptions match_options_;
  PairNameLoader name_loader_;
  MatchTables match_;

  int pairs_ = 0;
  int low_round_ = 0;
  int at_round_ = 0;
  bool adjustments_present_ = false;
  bool carry_forward_present_ = false;

  // By round and pair (Cell).
  std::vector<float> cumulative_;
  std::vector<std::int16_t> opponent_;
  std::vector<std::int16_t> rank_history_;
  // By pair (index pair - 1).
  std::vector<float> total_, ranking_score_, tie_break_, adjust_, carry_;
  std::vector<std::uint8_t> wins_, draws_, missing_;
  std::vector<std::int16_t> rank_tied_;
  // By position (index position - 1).
  std::vector<std::int16_t> comp_ranked_, equal_comp_rank_;

  std::set<std::string> reported_;
  struct SortEntry {
    std::uint64_t high;  // score and tie-break points, inverted for descending
    std::uint64_t low;   // 255 - wins, 255 - draws, pair number
  };
  std::vector<SortEntry> order_;  // workspace of GetRanks

  // Running sums behind cumulative_, valid for rounds cache_low_ ..
  // cache_through_ while generation_ (bumped by every change of match_)
  // is cache_generation_.
  std::vector<float> running_;
  std::vector<int> running_top_;
  std::uint64_t generation_ = 1;
  std::uint64_t cache_generation_ = 0;
  int cache_low_ = 0;
  int cache_through_ = 0;
  bool cache_percents_ = false;
  // What the wins and draws were last counted from.
  std::uint64_t wins_generation_ = 0;
  int wins_last_ = -1;
  float wins_draw_ = -1;
  int wins_pairs_ = -1;
};

}  // namespace swisspairs
