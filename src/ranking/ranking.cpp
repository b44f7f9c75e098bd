/*
 * Computes the ranking by filling per-round and per-pair tables held in the Ranking object.
 * GetTotals resets state, reads adjustments and missing flags, and scores the sections into match_
 * through the scoring engine. It then hands over to GetRankVPs, which sums cumulative scores, adds
 * adjustments, builds the opponent and tie-break tables and calls GetRanks to order the field. A
 * generation counter, bumped whenever match_ changes, lets Accumulate and GetMatchWins reuse
 * earlier sums when called again over the same results. Non-finite values read from the event
 * become 0 and are reported once per distinct message.
 */
#include "ranking/ranking.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>

#include "common/error_report.h"
#include "ranking/two_decimals.h"
#include "scoring/board_scores.h"
#include "scoring/scoring_view.h"
#include "scoring/vp_scales.h"
#include "store/numbering.h"

namespace swisspairs {
namespace {

// Size of every round-by-pair table: 40 rounds times 1000 pairs gives 40000 cells, indexed through
// Cell.
constexpr std::size_t kRoundCells = static_cast<std::size_t>(kRankRounds) * kRankPairs;

// NaN and infinities become 0 so they cannot spread through sums or comparisons.
float Finite(float value) { return std::isfinite(value) ? value : 0.0f; }

int ClampInt(int value, int low, int high) { return std::clamp(value, low, high); }

// A finite float's bits turned so that unsigned order is numeric order; both
// zeros give the same key.
std::uint32_t OrderedBits(float value) {
  // -0.0 compares equal to 0, so it is replaced by +0.0 and both zeros give one key.
  if (value == 0) value = 0.0f;
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  // Negative floats have every bit flipped, so a larger magnitude gives a smaller key.
  // Non-negative ones get the sign bit set, so they sort above every negative. For example 1.0f
  // (0x3F800000) becomes 0xBF800000, and -1.0f (0xBF800000) becomes 0x407FFFFF.
  return (bits & 0x80000000u) ? ~bits : bits | 0x80000000u;
}

// The sections of `session` of the current event, read only.  The view is
// made over a const event: nothing is written through it here.
ScoringEvent ReadView(const LoadedEvent& ev, int session) {
  return MakeScoringEvent(const_cast<LoadedEvent&>(ev), session);
}

const EventRecord& MasterOf(const LoadedEvent& ev) {
  auto it = ev.records.find(ev.current_event_number);
  // An event number below 1, or one not among the loaded records, throws SpError instead of
  // returning a reference.
  if (ev.current_event_number < 1 || it == ev.records.end()) throw SpError(kErrGeneric, "No event is loaded");
  return it->second.event;
}

}  // namespace

// Every table is sized once to its full range, so later code only fills it. equal_comp_rank_
// starts at 1, meaning not tied.
Ranking::Ranking(Prompter& prompter)
    : prompter_(prompter),
      cumulative_(kRoundCells),
      opponent_(kRoundCells),
      rank_history_(kRoundCells),
      total_(kRankPairs),
      ranking_score_(kRankPairs),
      tie_break_(kRankPairs),
      adjust_(kRankPairs),
      carry_(kRankPairs),
      wins_(kRankPairs),
      draws_(kRankPairs),
      missing_(kRankPairs),
      rank_tied_(kRankPairs),
      comp_ranked_(kRankPairs),
      equal_comp_rank_(kRankPairs, 1),
      running_(kRankPairs),
      running_top_(kRankPairs) {
  // GetRanks resizes order_ up to pairs_, at most kRankPairs, so reserving here avoids
  // reallocation on each ranking.
  order_.reserve(kRankPairs);
}

// ---- Reading the event ------------------------------------------------------

void Ranking::ReportOnce(const std::string& text) {
  // set::insert tells whether the text is new, so each distinct message reaches the prompter once
  // per object.
  if (reported_.insert(text).second) prompter_.Message(text, Icon::Warning);
}

float Ranking::Readable(float value, int event, std::string_view field, int pair) {
  if (std::isfinite(value)) return value;
  ReportOnce("Event " + std::to_string(event) + ": " + std::string(field) + " of pair " +
             std::to_string(pair) + " is not a number and counts as 0");
  return 0.0f;
}

void Ranking::SetArrayAdjust(const LoadedEvent& ev, int session, bool exc_adjs) {
  // Cleared first, so exc_adjs or an empty session leaves no adjustment from an earlier call.
  std::fill(adjust_.begin(), adjust_.end(), 0.0f);
  adjustments_present_ = false;
  if (exc_adjs) return;
  const ScoringEvent view = ReadView(ev, session);
  // base counts the pairs of earlier sections, turning local pair l into event pair base + l.
  int base = 0;
  for (const ScoringSection& s : view.sections) {
    // A negative or oversized stored pair count is clamped, keeping l within 1..kMaxSectionPairs.
    const int count = ClampInt(s.event->Pairs, 0, kMaxSectionPairs);
    for (int l = 1; l <= count; ++l) {
      const int pair = base + l;
      const float value = Readable(s.event->PairAdjust[l - 1], ev.current_event_number, "PairAdjust", pair);
      // Zero values are skipped, so adjustments_present_ turns true only for a real adjustment.
      if (value == 0 || !ValidPair(pair)) continue;
      adjust_[pair - 1] += value;
      adjustments_present_ = true;
    }
    base += count;
  }
}

void Ranking::SetArrayCarry(const LoadedEvent& ev) {
  std::fill(carry_.begin(), carry_.end(), 0.0f);
  carry_forward_present_ = false;
  const ScoringEvent view = ReadView(ev, 1);
  int base = 0;
  for (const ScoringSection& s : view.sections) {
    const int count = ClampInt(s.event->Pairs, 0, kMaxSectionPairs);
    for (int l = 1; l <= count; ++l) {
      const int pair = base + l;
      const float value =
          Readable(s.event->CarryForward[l - 1], ev.current_event_number, "CarryForward", pair);
      // Only positive carry-forwards count; zero or negative ones leave the pair at 0.
      if (value > 0 && ValidPair(pair)) {
        carry_[pair - 1] = value;
        carry_forward_present_ = true;
      }
    }
    base += count;
  }
}

void Ranking::SetArrayMissing(const EventRecord& master) {
  std::fill(missing_.begin(), missing_.end(), std::uint8_t{0});
  for (std::int16_t pair : master.MissingPairs) {
    // The list ends at the first entry below 1, and nothing after it is read.
    if (pair < 1) break;
    if (ValidPair(pair)) missing_[pair - 1] = 1;
  }
}

void Ranking::SetOpponents(const LoadedEvent& ev) {
  std::fill(opponent_.begin(), opponent_.end(), std::int16_t{0});
  const ScoringEvent view = ReadView(ev, 0);
  for (const ScoringSection& s : view.sections) {
    const EventRecord& rec = *s.event;
    // Rounds are cut off at kRankRounds and tables at kMaxSectionTables, so Cell and the movement
    // offsets stay in range.
    const int last = std::min<int>(rec.LastRound, kRankRounds);
    const int tables = ClampInt(rec.Tables, 0, kMaxSectionTables);
    for (int r = std::max<int>(rec.FirstRound, 1); r <= last; ++r) {
      // Rounds and tables are within 1..40 and 1..100 here.
      const std::size_t ns_at = MovementNSIndex(r, 1);
      const std::size_t ew_at = MovementEWIndex(r, 1);
      for (int t = 0; t < tables; ++t) {
        const int ns = rec.Movement[ns_at + t];
        if (!ValidPair(ns)) continue;
        // An invalid EW entry gives the NS pair opponent 0, a round without a match, and nothing
        // is written for EW.
        const int ew = ValidPair(rec.Movement[ew_at + t]) ? rec.Movement[ew_at + t] : 0;
        opponent_[Cell(r, ns)] = static_cast<std::int16_t>(ew);
        // Both sides are recorded, so each pair finds its opponent at its own cell.
        if (ew != 0) opponent_[Cell(r, ew)] = static_cast<std::int16_t>(ns);
      }
    }
  }
}

void Ranking::ReportBadMatchAdjusts(const LoadedEvent& ev) {
  const ScoringEvent view = ReadView(ev, 0);
  for (const ScoringSection& s : view.sections) {
    for (const MatchAdjust& adjust : s.event->MatchAdjusts) {
      // Only adjustments in use (InUse == -1) with a non-finite side are reported.
      if (adjust.InUse != -1) continue;
      if (std::isfinite(adjust.NSAdjust) && std::isfinite(adjust.EWAdjust)) continue;
      MovementEntry seat;
      // The seat is looked up only for a valid round and table; otherwise the default
      // MovementEntry supplies the pair numbers in the message.
      if (ValidRound(adjust.Round) && adjust.Table >= 1 && adjust.Table <= kMaxSectionTables) {
        seat = GetMovement(*s.event, adjust.Round, adjust.Table);
      }
      const std::string where = "match adjustment of round " + std::to_string(adjust.Round) + " table " +
                                std::to_string(adjust.Table);
      if (!std::isfinite(adjust.NSAdjust)) {
        // Called only for its report; the returned 0 is discarded.
        Readable(adjust.NSAdjust, ev.current_event_number, where + " (NSAdjust)", seat.ns_pair);
      }
      if (!std::isfinite(adjust.EWAdjust)) {
        Readable(adjust.EWAdjust, ev.current_event_number, where + " (EWAdjust)", seat.ew_pair);
      }
    }
  }
}

// ---- Totals -----------------------------------------------------------------

bool Ranking::GetTotals(LoadedEvent& ev, int low_round, int at_round, bool exc_adjs) {
  // An at_round above 40 or below 0 returns before any table is touched. Round 0 goes on to
  // GetRankVPs, which shows its message.
  if (at_round < 0 || at_round > kRankRounds) return false;
  const EventRecord& master = MasterOf(ev);
  match_.Clear();
  // Bumping the generation makes the cached running sums and win counts stale.
  ++generation_;
  std::fill(cumulative_.begin(), cumulative_.end(), 0.0f);
  std::fill(opponent_.begin(), opponent_.end(), std::int16_t{0});
  if (name_loader_) name_loader_(ev);
  // Adjustments come from session 1 only, even for a multi-session event.
  SetArrayAdjust(ev, 1, exc_adjs);
  SetArrayMissing(master);
  ReportBadMatchAdjusts(ev);
  if (master.EventKind == kKindMultiSession) return GetMultiTotals(ev, low_round, at_round);
  return GetSingleTotals(ev, low_round, at_round);
}

void Ranking::ScoreSections(ScoringEvent& view) {
  const int count = static_cast<int>(view.sections.size());
  if (count == 0) return;
  BoardScores scores(count);
  // Board MPs of every board are set across all sections before any match VPs are computed from
  // the scores.
  for (int board = 1; board <= kMaxBoards; ++board) scores.SetBoardMPs(view, board, 0, &prompter_);
  for (int s = 1; s <= count; ++s) {
    const EventRecord& rec = *view.sections[s - 1].event;
    const int tables = ClampInt(rec.Tables, 0, kMaxSectionTables);
    const int last = std::min<int>(rec.LastRound, kRankRounds);
    for (int t = 1; t <= tables; ++t) {
      for (int r = std::max<int>(rec.FirstRound, 1); r <= last; ++r) {
        SetMatchVPs(view, scores, s, t, r, match_options_, match_);
      }
    }
  }
  // Bumped after scoring, so running sums cached before this scoring are not reused.
  ++generation_;
}

bool Ranking::GetSingleTotals(LoadedEvent& ev, int low_round, int at_round) {
  ScoringEvent view = MakeScoringEvent(ev, 0);
  // Cleared again so that a direct call, not only one through GetTotals, starts from empty
  // results.
  match_.Clear();
  ++generation_;
  ScoreSections(view);
  return GetRankVPs(ev, low_round, at_round);
}

bool Ranking::GetMultiTotals(LoadedEvent& ev, int low_round, int at_round) {
  const int sessions = std::min<int>(MasterOf(ev).Sessions, kMaxComponents);
  match_.Clear();
  ++generation_;
  for (int session = 1; session <= sessions; ++session) {
    ScoringEvent view = MakeScoringEvent(ev, session);
    // A session without sections, or one whose first round comes after at_round, adds nothing to
    // match_.
    if (view.sections.empty() || at_round < view.sections.front().event->FirstRound) continue;
    ScoreSections(view);
  }
  return GetRankVPs(ev, low_round, at_round);
}

float Ranking::RoundScore(int round, int pair) const { return Finite(match_.round_score(round, pair)); }

void Ranking::Accumulate(bool percents, int low_round, int at_round) {
  // Cumulative scores of a round depend only on the rounds from low_round up
  // to it, so a later call from the same low_round over the same results
  // (the rank history, round after round) adds only the rounds not yet summed.
  if (!(cache_generation_ == generation_ && cache_low_ == low_round && cache_percents_ == percents)) {
    std::fill(running_.begin(), running_.end(), 0.0f);
    std::fill(running_top_.begin(), running_top_.end(), 0);
    cache_generation_ = generation_;
    cache_low_ = low_round;
    cache_percents_ = percents;
    // low_round - 1 means no round has been summed yet.
    cache_through_ = low_round - 1;
  }
  // After a call at round 3 from round 1, a call at round 5 sums only rounds 4 and 5. A call at
  // round 2 sums nothing and reads what round 2 already holds.
  for (int r = cache_through_ + 1; r <= at_round; ++r) {
    float* cum = &cumulative_[Cell(r, 1)];
    for (int p = 1; p <= kRankPairs; ++p) {
      float& sum = running_[p - 1];
      if (percents) {
        sum += Finite(match_.match_score(r, p));
        int& top = running_top_[p - 1];
        top += match_.match_top(r, p);
        // Percent scoring divides the running match score by the running top: 30 out of a top of
        // 40 gives 75.00. A zero top gives 0 instead of dividing by zero.
        cum[p - 1] = top == 0 ? 0.0f : RoundTwoDecimals(sum * 100.0f / static_cast<float>(top));
      } else {
        sum += RoundScore(r, p);
        cum[p - 1] = RoundTwoDecimals(sum);
      }
    }
  }
  // max keeps the furthest round already summed when this call stops earlier.
  cache_through_ = std::max(cache_through_, at_round);
}

bool Ranking::GetRankVPs(const LoadedEvent& ev, int low_round, int at_round) {
  if (at_round == 0) {
    prompter_.Message("Invalid Round (=0)");
    return false;
  }
  if (at_round < 0 || at_round > kRankRounds) return false;
  const EventRecord& master = MasterOf(ev);
  // A low_round below 1 counts from round 1.
  low_round = std::max(low_round, 1);
  pairs_ = ClampInt(master.Pairs, 0, kRankPairs);
  low_round_ = low_round;
  at_round_ = at_round;

  // When low_round is after at_round nothing is summed, and each pair total is just its
  // adjustment, rounded.
  const bool counted = low_round <= at_round;
  if (counted) Accumulate(master.ScoringMethod == kSwissPercents, low_round, at_round);
  // With no round counted every cumulative score at at_round is 0.
  auto cum_at = [&](int pair) { return counted ? cumulative_[Cell(at_round, pair)] : 0.0f; };

  // A cumulative score is already at 2 decimals, so only an adjusted total
  // needs rounding again.
  for (int p = 1; p <= kRankPairs; ++p) {
    const float adjust = adjust_[p - 1];
    // A zero adjustment keeps the cumulative value untouched; otherwise, for example, 45.25 + 1.5
    // gives 46.75 after rounding.
    total_[p - 1] = adjust == 0 ? cum_at(p) : Finite(RoundTwoDecimals(cum_at(p) + adjust));
  }

  // Refilled on every call from the stored movement, whatever at_round is.
  SetOpponents(ev);

  // Each pair's sum runs over the rounds in order; the rounds are the outer
  // loop only so that the opponent table is read row by row.
  std::fill(tie_break_.begin(), tie_break_.end(), 0.0f);
  for (int r = 1; r <= at_round; ++r) {
    const std::int16_t* opponents = &opponent_[Cell(r, 1)];
    for (int p = 1; p <= pairs_; ++p) {
      const int o = opponents[p - 1];
      // Tie-break points are summed over rounds 1..at_round, not from low_round. Each opponent
      // adds its cumulative score at at_round plus its adjustment, so an opponent met twice counts
      // twice.
      if (o != 0) tie_break_[p - 1] += cum_at(o) + adjust_[o - 1];
    }
  }
  // Rounded once after the whole sum, not per round.
  for (int p = 1; p <= pairs_; ++p) tie_break_[p - 1] = Finite(RoundTwoDecimals(tie_break_[p - 1]));

  GetRanks(ev, 1, pairs_);
  // The history of at_round is written for all 1000 pairs; pairs beyond pairs_ get 0, because
  // GetRanks clears rank_tied_.
  for (int p = 1; p <= kRankPairs; ++p) rank_history_[Cell(at_round, p)] = rank_tied_[p - 1];
  return true;
}

// ---- Ranking ----------------------------------------------------------------

float Ranking::DrawValue(const EventRecord& master) {
  switch (master.ScoringMethod) {
    // Swiss pairs draws at 10 only when converting to VPs, and Swiss percents at 50. The other
    // methods draw by their VP scale, or at 0 without VPs.
    case kSwissPairs: return master.ConvertToVPs ? 10.0f : 0.0f;
    case kSwissPercents: return 50.0f;
    default: break;
  }
  if (!master.ConvertToVPs) return 0.0f;
  switch (master.VPScale) {
    case 1:
    case 2: return 15.0f;
    // Scale 3 draws at 10 for rounds of up to 13 boards and at 15 for longer ones.
    case 3: return master.BoardsPerRound <= 13 ? 10.0f : 15.0f;
    default: return 10.0f;
  }
}

void Ranking::GetMatchWins(const EventRecord& master) {
  const float draw = DrawValue(master);
  const int last = std::min<int>(master.LastAssignedRound, kRankRounds);
  // Wins and draws do not depend on the round ranked at: a rank history
  // over the same results counts them once.
  if (wins_generation_ == generation_ && wins_last_ == last && wins_draw_ == draw && wins_pairs_ == pairs_) return;
  wins_generation_ = generation_;
  wins_last_ = last;
  wins_draw_ = draw;
  wins_pairs_ = pairs_;
  std::fill(wins_.begin(), wins_.end(), std::uint8_t{0});
  std::fill(draws_.begin(), draws_.end(), std::uint8_t{0});
  for (int r = 1; r <= last; ++r) {
    for (int p = 1; p <= pairs_; ++p) {
      const float score = RoundScore(r, p);
      // A round score above the draw value is a win; only exact equality with it counts as a draw.
      if (score > draw) ++wins_[p - 1];
      if (score == draw) ++draws_[p - 1];
    }
  }
}

void Ranking::GetRanks(const LoadedEvent& ev, int /*low_p*/, int high_p) {
  const EventRecord& master = MasterOf(ev);
  // pairs_ is overwritten from high_p, so later accessors use this ranking's field size.
  pairs_ = ClampInt(high_p, 0, kRankPairs);
  GetMatchWins(master);
  // Carry-forwards are reread from session 1 on every ranking.
  SetArrayCarry(ev);

  std::fill(ranking_score_.begin(), ranking_score_.end(), 0.0f);
  order_.resize(static_cast<std::size_t>(pairs_));
  for (int p = 1; p <= pairs_; ++p) {
    const float total = Finite(total_[p - 1]);
    const float carry = carry_[p - 1];
    // Pair totals are kept at 2 decimals (GetRankVPs, SetPairTotal).
    float score = carry == 0 ? total : RoundTwoDecimals(total + carry);
    // A missing pair gets kMissingScore whatever its total and carry-forward are.
    if (missing_[p - 1]) score = kMissingScore;
    ranking_score_[p - 1] = Finite(score);
    // Descending score, tie-break points, wins and draws, then ascending
    // pair number, as two unsigned keys that compare exactly as the values.
    const std::uint64_t high = (std::uint64_t{OrderedBits(ranking_score_[p - 1])} << 32) |
                               OrderedBits(tie_break_[p - 1]);
    // Wins and draws enter as 255 minus the count, so more wins sort first: 5 wins (250) comes
    // ahead of 3 wins (252). The pair number in the low 32 bits settles anything still equal,
    // ascending.
    const std::uint64_t low = (std::uint64_t{static_cast<std::uint8_t>(255 - wins_[p - 1])} << 40) |
                              (std::uint64_t{static_cast<std::uint8_t>(255 - draws_[p - 1])} << 32) |
                              static_cast<std::uint32_t>(p);
    // Inverting high reverses the score and tie-break order, so an ascending sort puts the highest
    // first.
    order_[p - 1] = {~high, low};
  }
  // Pair numbers are distinct, so the order is total and needs no stable sort.
  std::sort(order_.begin(), order_.end(), [](const SortEntry& a, const SortEntry& b) {
    return a.high != b.high ? a.high < b.high : a.low < b.low;
  });

  std::fill(comp_ranked_.begin(), comp_ranked_.end(), std::int16_t{0});
  std::fill(rank_tied_.begin(), rank_tied_.end(), std::int16_t{0});
  std::fill(equal_comp_rank_.begin(), equal_comp_rank_.end(), std::int16_t{1});
  // The pair number comes back from the low 32 bits of each sorted key.
  for (int j = 1; j <= pairs_; ++j) comp_ranked_[j - 1] = static_cast<std::int16_t>(order_[j - 1].low & 0xffffffffu);

  const int last_assigned = std::min<int>(master.LastAssignedRound, kRankRounds);
  int j = 1;
  while (j <= pairs_) {
    const float score = ranking_score_[comp_ranked_[j - 1] - 1];
    int end = j;  // last position of the group
    while (end < pairs_ && ranking_score_[comp_ranked_[end] - 1] == score) ++end;
    const int size = end - j + 1;
    // Only the group's first position holds its size; the others keep 1.
    equal_comp_rank_[j - 1] = static_cast<std::int16_t>(size);
    // Positions 4 to 6 with equal scores all get rank 4, and equal_comp_rank_ at position 4 holds
    // 3.
    for (int k = j; k <= end; ++k) rank_tied_[comp_ranked_[k - 1] - 1] = static_cast<std::int16_t>(j);
    if (size == 2) {
      // Head to head: the winner of a meeting between the two stands first.
      const int a = comp_ranked_[j - 1];
      const int b = comp_ranked_[j];
      for (int r = 1; r <= last_assigned; ++r) {
        // In each round where a met b and scored less, the two positions are swapped.
        if (opponent_[Cell(r, a)] == b && RoundScore(r, a) < RoundScore(r, b)) {
          comp_ranked_[j - 1] = static_cast<std::int16_t>(b);
          comp_ranked_[j] = static_cast<std::int16_t>(a);
        }
      }
    }
    j = end + 1;
  }
}

void Ranking::RankSubset(const LoadedEvent& ev, const std::function<bool(int pair)>& keep) {
  const int high = pairs_;
  // Only the first pairs_ totals are saved, and those are the only ones GetRanks reads.
  std::vector<float> saved(total_.begin(), total_.begin() + high);
  for (int p = 1; p <= high; ++p) {
    // A left-out pair's total becomes -1000, which puts it below every kept pair whose ranking
    // score is higher.
    if (!keep(p)) total_[p - 1] = kLeftOutTotal;
  }
  GetRanks(ev, 1, high);
  // Totals are restored, but ranking_score_, the ranks and the positions keep the subset ranking.
  std::copy(saved.begin(), saved.end(), total_.begin());
}

// ---- Accessors ----------------------------------------------------------------

int Ranking::CompRanked(int position) const { return ValidPair(position) ? comp_ranked_[position - 1] : 0; }
int Ranking::RankTied(int pair) const { return ValidPair(pair) ? rank_tied_[pair - 1] : 0; }
int Ranking::EqualCompRank(int position) const {
  // Unlike CompRanked, positions past pairs_ are rejected here directly.
  return ValidPair(position) && position <= pairs_ ? equal_comp_rank_[position - 1] : 0;
}
int Ranking::RankHistory(int round, int pair) const {
  return ValidRound(round) && ValidPair(pair) ? rank_history_[Cell(round, pair)] : 0;
}
float Ranking::Cumulative(int round, int pair) const {
  return ValidRound(round) && ValidPair(pair) ? cumulative_[Cell(round, pair)] : 0.0f;
}
float Ranking::PairTotal(int pair) const { return ValidPair(pair) ? total_[pair - 1] : 0.0f; }
void Ranking::SetPairTotal(int pair, float total) {
  // Finite is applied after rounding, so a non-finite input is stored as 0.
  if (ValidPair(pair)) total_[pair - 1] = Finite(RoundTwoDecimals(total));
}
float Ranking::RankingScore(int pair) const { return ValidPair(pair) ? ranking_score_[pair - 1] : 0.0f; }
float Ranking::Score(int pair) const {
  // Recomputed on each call from total and carry, so a missing pair gets its real score here,
  // unlike RankingScore.
  return ValidPair(pair) ? Finite(RoundTwoDecimals(total_[pair - 1] + carry_[pair - 1])) : 0.0f;
}
float Ranking::TieBreakPoints(int pair) const { return ValidPair(pair) ? tie_break_[pair - 1] : 0.0f; }
int Ranking::Wins(int pair) const { return ValidPair(pair) ? wins_[pair - 1] : 0; }
int Ranking::Draws(int pair) const { return ValidPair(pair) ? draws_[pair - 1] : 0; }
float Ranking::Adjustment(int pair) const { return ValidPair(pair) ? adjust_[pair - 1] : 0.0f; }
float Ranking::CarryForward(int pair) const { return ValidPair(pair) ? carry_[pair - 1] : 0.0f; }
bool Ranking::Missing(int pair) const { return ValidPair(pair) && missing_[pair - 1] != 0; }
int Ranking::Opponent(int round, int pair) const {
  return ValidRound(round) && ValidPair(pair) ? opponent_[Cell(round, pair)] : 0;
}

}  // namespace swisspairs
