/*
 * For one table and round, SetMatchVPs finds the NS and EW pairs from the movement and sums the
 * scored board values into each pair's match_score. It then turns that sum into round_score
 * according to the scoring method. One present pair is handled as a bye. A triple keeps its two
 * halves separately and combines them on the second table. MatchTables keeps each quantity in one
 * flat vector indexed by (round - 1) * 1000 + (pair - 1).
 */
#include "scoring/match_results.h"

#include <algorithm>
#include <cmath>

#include "common/rounding.h"
#include "scoring/vp_scales.h"
#include "store/numbering.h"

namespace swisspairs {
namespace {

// 40 rounds times 1000 pairs gives 40000 cells per table.
constexpr std::size_t kCells = static_cast<std::size_t>(kMatchRounds) * kMatchPairs;

bool Present(int pair) { return pair >= 1 && pair <= kMatchPairs; }

float Round(float value, int decimals) { return RoundHalfAway(value, decimals); }

// VPs of a bye under Butler and the cross-IMP methods.
float ImpByeVps(int scale_code, int boards_per_round) {
  // Codes 1 and 2 give 18; code 3 gives 18 only with more than 13 boards a round. Any other code
  // gives 14.
  switch (scale_code) {
    case 1:
    case 2: return 18;
    case 3: return boards_per_round > 13 ? 18 : 14;
    default: return 14;
  }
}

}  // namespace

MatchTables::MatchTables()
    : match_score_(kCells),
      round_score_(kCells),
      half_score1_(kCells),
      half_score2_(kCells),
      half_vps1_(kCells),
      half_vps2_(kCells),
      match_top_(kCells),
      boards_played_(kCells),
      incomplete_(kCells),
      event_boards_(kMatchPairs) {}

void MatchTables::Clear() {
  for (auto* v : {&match_score_, &round_score_, &half_score1_, &half_score2_, &half_vps1_, &half_vps2_}) {
    std::fill(v->begin(), v->end(), 0.0f);
  }
  for (auto* v : {&match_top_, &boards_played_, &incomplete_, &event_boards_}) std::fill(v->begin(), v->end(), 0);
}

int16_t& MatchTables::event_boards_played(int pair) {
  // Out of range, the shared scratch cell is reset and returned, so a write to it is discarded.
  if (pair < 1 || pair > kMatchPairs) return scratch_short_ = 0;
  return event_boards_[pair - 1];
}

int16_t MatchTables::event_boards_played(int pair) const {
  return pair < 1 || pair > kMatchPairs ? int16_t{0} : event_boards_[pair - 1];
}

MatchVps SetMatchVPs(const ScoringEvent& event, const BoardScores& scores, int section, int table, int round,
                     const MatchOptions& options, MatchTables& tables) {
  MatchVps shown;
  if (event.master == nullptr || section < 1 || section > static_cast<int>(event.sections.size()) ||
      section > scores.section_count() || table < 1 || table > kMaxSectionTables || round < 1 ||
      round > kMatchRounds) {
    return shown;
  }
  const ScoringSection& sec = event.sections[section - 1];
  const EventRecord& rec = *sec.event;
  // The movement and the triple tables are kept by event round, so a
  // section of a later session holds its first round at FirstRound, not 1.
  const MovementEntry movement = GetMovement(rec, round, table);
  // A pair number outside 1..1000 counts as absent. With both absent, nothing is written.
  const int m = Present(movement.ns_pair) ? movement.ns_pair : 0;
  const int n = Present(movement.ew_pair) ? movement.ew_pair : 0;
  if (m == 0 && n == 0) return shown;

  const EventRecord& master = *event.master;
  const int method = master.ScoringMethod;
  const bool convert = master.ConvertToVPs;
  const int scale_code = master.VPScale;
  const int per_round = rec.BoardsPerRound;
  for (int pair : {m, n}) {
    if (pair == 0) continue;
    // These cells are reset before summing. boards_played and event_boards_played are only ever
    // incremented.
    tables.match_score(round, pair) = 0;
    tables.round_score(round, pair) = 0;
  }

  if (m != 0 && n != 0) {
    const bool first_triple = rec.TripleTable1[round - 1] == table;
    const bool second_triple = !first_triple && rec.TripleTable2[round - 1] == table;
    const bool triple = first_triple || second_triple;
    // Example: LowBoard 1, board set 3 and 4 boards a round give boards 9 to 12. The first triple
    // table takes 9 and 10, and the second takes 11 and 12.
    int first_board = rec.LowBoard + (movement.board_set - 1) * per_round;
    int last_board = first_board + per_round - 1;
    const int half = per_round / 2;
    if (first_triple) last_board = first_board + half - 1;
    if (second_triple) first_board = last_board - half + 1;
    if (movement.board_set < 1) last_board = first_board - 1;  // no board set: nothing scored

    bool unfinished = false;
    int scored = 0;
    // The slot of board b at this table is table_slot + (b - 1) * kMaxSectionTables.
    const std::size_t table_slot = ResultSlotIndex(1, table);
    for (int board = std::max(first_board, 1); board <= std::min(last_board, kMaxBoards); ++board) {
      const std::size_t slot = table_slot + static_cast<std::size_t>(board - 1) * kMaxSectionTables;
      // A board whose contract ScoreCode is 1 adds nothing and marks the match unfinished.
      if (sec.contracts->entries[slot].ScoreCode == 1) {
        unfinished = true;
        continue;
      }
      const BoardEntry& seats = sec.boards->entries[slot];
      if (seats.NSPair == 0 && seats.EWPair == 0) continue;
      // An arrow switch credits the pairs as they sat.
      tables.match_score(round, seats.NSPair) += scores.NS(section - 1, board, table);
      tables.match_score(round, seats.EWPair) += scores.EW(section - 1, board, table);
      for (int pair : {int(seats.NSPair), int(seats.EWPair)}) {
        ++tables.boards_played(round, pair);
        ++tables.event_boards_played(pair);
      }
      ++scored;
    }

    tables.incomplete(round, m) = 0;
    tables.incomplete(round, n) = 0;
    const bool omitted = unfinished && options.omit_matches_in_play;
    // No scored board or an omitted match leaves both scores at 0. Only omission also marks the
    // pairs incomplete with -1.
    if (scored == 0 || omitted) {
      for (int pair : {m, n}) {
        tables.match_score(round, pair) = 0;
        tables.round_score(round, pair) = 0;
        if (omitted) tables.incomplete(round, pair) = -1;
      }
    } else {
      float& score_m = tables.match_score(round, m);
      float& score_n = tables.match_score(round, n);
      score_m = Round(score_m, 1);
      score_n = Round(score_n, 1);
      const float top = scores.SectionTop(section - 1);
      if (method == kSwissPairs || method == kSwissPercents) {
        // The match top is the section top times the boards scored, clamped to the int16 range.
        const int16_t match_top = static_cast<int16_t>(std::clamp(top * scored, -32768.0f, 32767.0f));
        tables.match_top(round, m) = match_top;
        tables.match_top(round, n) = match_top;
        for (int pair : {m, n}) {
          const float score = tables.match_score(round, pair);
          float& result = tables.round_score(round, pair);
          if (method == kSwissPercents) {
            // Example: a score of 26 against a top of 40 gives 65.00; with a top below 1 the
            // result is 50.
            result = match_top < 1 ? 50.0f : Round(score * 100.0f / match_top, 2);
          } else if (!convert) {
            result = score;
          } else if (match_top < 1) {
            result = triple ? 5.0f : 10.0f;
          } else {
            const float percent = score * 100.0f / match_top;
            result = triple ? MpsToVpsShort(percent, scored) : MpsToVps(percent, scored);
          }
        }
      } else {
        tables.match_top(round, m) = 0;
        tables.match_top(round, n) = 0;
        const ImpScale scale = ImpScaleFromCode(scale_code);
        for (int pair : {m, n}) {
          const float margin = tables.match_score(round, pair);
          float& result = tables.round_score(round, pair);
          if (!convert) {
            result = margin;
          } else if (!triple) {
            // When ImpsToVPsTriple gives no value, the round score stays at the 0 set earlier.
            result = ImpsToVPs(scale, margin, scored);
          } else if (std::optional<float> vps = ImpsToVPsTriple(scale, margin, scored)) {
            result = *vps;
          }
        }
      }

      // In a triple M plays both halves; each EW pair plays one.
      const bool pairs_vps = method == kSwissPairs && convert;
      // The first triple table of a round must be computed before the second. Otherwise the second
      // has no half 1 for m to add.
      if (first_triple) {
        for (int pair : {m, n}) {
          tables.half_score1(round, pair) = tables.match_score(round, pair);
          tables.half_vps1(round, pair) = tables.round_score(round, pair);
        }
        if (pairs_vps) tables.round_score(round, n) = tables.half_vps1(round, n) + 7;
      } else if (second_triple) {
        for (int pair : {m, n}) {
          tables.half_score2(round, pair) = tables.match_score(round, pair);
          tables.half_vps2(round, pair) = tables.round_score(round, pair);
        }
        tables.match_score(round, m) = tables.half_score1(round, m) + tables.half_score2(round, m);
        // Doubling the top covers both halves. The percent average halves the summed half results.
        tables.match_top(round, m) = static_cast<int16_t>(std::clamp(2 * tables.match_top(round, m), -32768, 32767));
        const float sum = tables.half_vps1(round, m) + tables.half_vps2(round, m);
        tables.round_score(round, m) = method == kSwissPercents ? Round(sum / 2, 2) : sum;
        if (pairs_vps) tables.round_score(round, n) = tables.half_vps2(round, n) + 7;
      }
    }
  } else {
    // With one pair, Swiss Pairs gives 14 VPs when converting and also zeroes the match score.
    // Swiss Percents gives 60.
    const int pair = m != 0 ? m : n;
    float& result = tables.round_score(round, pair);
    if (method == kSwissPairs) {
      result = convert ? 14.0f : 0.0f;
      tables.match_score(round, pair) = 0;
    } else if (method == kSwissPercents) {
      result = 60.0f;
    } else {
      result = convert ? ImpByeVps(scale_code, per_round) : 0.0f;
    }
  }

  // The shown values are taken before any adjustment is added.
  shown.ns = m != 0 ? tables.round_score(round, m) : 0.0f;
  shown.ew = n != 0 ? tables.round_score(round, n) : 0.0f;

  // Every in-use slot for this table and round is added, not only the first.
  for (const MatchAdjust& adjust : rec.MatchAdjusts) {
    if (adjust.InUse != -1 || adjust.Table != table || adjust.Round != round) continue;
    // An adjustment that is not a number (a damaged record) counts as 0.
    if (m != 0 && std::isfinite(adjust.NSAdjust)) tables.round_score(round, m) += adjust.NSAdjust;
    if (n != 0 && std::isfinite(adjust.EWAdjust)) tables.round_score(round, n) += adjust.EWAdjust;
  }
  return shown;
}

}  // namespace swisspairs
