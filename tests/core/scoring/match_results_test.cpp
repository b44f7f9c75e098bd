// Matches on a one-section event of 6 tables (top 10).  On every board the
// six tables hold six different scores, so a table's NS matchpoints are
// 10 - 2 x its rank (rank 0 = best).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scoring/match_results.h"
#include "scoring_fixture.h"
#include "store/numbering.h"

namespace swisspairs {
namespace {

using test::ScoringFixture;

constexpr std::array<int16_t, 6> kScores = {600, 500, 400, 300, 200, 100};

// Board `board`: `table` gets the score of `rank`, the others the rest.
void Rank(ScoringFixture& fx, int board, int table, int rank) {
  int next = 0;
  for (int t = 1; t <= 6; ++t) {
    if (next == rank) ++next;
    const int16_t code = t == table ? kScores[rank] : kScores[next++];
    fx.contracts(0).At(board, t).ScoreCode = code;
  }
}

struct Match {
  int table;
  int ns;
  int ew;
  int board_set;
};

class MatchFixture {
 public:
  explicit MatchFixture(int method, int boards_per_round = 8) : fx({6}, method) {
    fx.section(0).BoardsPerRound = static_cast<uint8_t>(boards_per_round);
    fx.section(0).Rounds = 2;
    fx.section(0).LastRound = 2;
  }
  void Play(int round, const Match& m, bool seat_boards = true) {
    SetMovement(fx.section(0), round, m.table, {int16_t(m.ns), int16_t(m.ew), int16_t(m.board_set)});
    if (!seat_boards) return;
    const int per_round = fx.section(0).BoardsPerRound;
    for (int b = 1 + (m.board_set - 1) * per_round; b <= m.board_set * per_round; ++b) {
      fx.boards(0).At(b, m.table).NSPair = static_cast<int16_t>(m.ns);
      fx.boards(0).At(b, m.table).EWPair = static_cast<int16_t>(m.ew);
    }
  }
  // NS matchpoints per board of table 1, boards 1..n, as ranks.
  void RankTable(int table, int first_board, const std::vector<int>& ranks) {
    for (std::size_t i = 0; i < ranks.size(); ++i) Rank(fx, first_board + static_cast<int>(i), table, ranks[i]);
  }
  MatchVps Compute(int table, int round, bool omit = false) {
    ScoringEvent view = fx.View();
    for (int b = 1; b <= 16; ++b) scores.SetBoardMPs(view, b, 0, nullptr);
    MatchOptions options;
    options.omit_matches_in_play = omit;
    return SetMatchVPs(view, scores, 1, table, round, options, tables);
  }

  ScoringFixture fx;
  BoardScores scores{1};
  MatchTables tables;
};

// NS matchpoints 10,10,10,10,6,6,0,0 = 52 of 80; EW 28.
const std::vector<int> k52 = {0, 0, 0, 0, 2, 2, 5, 5};

struct PairsCase {
  std::string label;
  int method;
  bool convert;
  bool blank_board_8;
  bool omit;
  float ns_round, ew_round, ns_match, ew_match;
  int16_t top;
  int16_t boards;
  int16_t incomplete;
};

TEST(SetMatchVPs, MatchpointMethods) {
  const std::vector<PairsCase> cases = {
      // 65 % on 8 boards: index 9 of the 7-9 row -> 19 - 1.
      {"Swiss Pairs VPs", kSwissPairs, true, false, false, 19, 1, 52, 28, 80, 8, 0},
      // Board 8 not entered, kept: 52 of 70 = 74.29 % -> 20 - 0.
      {"in play, kept", kSwissPairs, true, true, false, 20, 0, 52, 18, 70, 7, 0},
      {"in play, omitted", kSwissPairs, true, true, true, 0, 0, 0, 0, 0, 7, -1},
      {"Swiss Percents", kSwissPercents, true, false, false, 65, 35, 52, 28, 80, 8, 0},
      {"no conversion", kSwissPairs, false, false, false, 52, 28, 52, 28, 80, 8, 0},
  };
  for (const auto& c : cases) {
    MatchFixture mf(c.method);
    mf.fx.master().ConvertToVPs = c.convert;
    mf.Play(1, {1, 1, 2, 1});
    mf.RankTable(1, 1, k52);
    if (c.blank_board_8) mf.fx.contracts(0).At(8, 1).ScoreCode = 1;
    MatchVps shown = mf.Compute(1, 1, c.omit);
    EXPECT_FLOAT_EQ(shown.ns, c.ns_round) << c.label;
    EXPECT_FLOAT_EQ(shown.ew, c.ew_round) << c.label;
    EXPECT_FLOAT_EQ(mf.tables.round_score(1, 1), c.ns_round) << c.label;
    EXPECT_FLOAT_EQ(mf.tables.round_score(1, 2), c.ew_round) << c.label;
    EXPECT_FLOAT_EQ(mf.tables.match_score(1, 1), c.ns_match) << c.label;
    EXPECT_FLOAT_EQ(mf.tables.match_score(1, 2), c.ew_match) << c.label;
    if (!c.omit) {
      EXPECT_EQ(mf.tables.match_top(1, 1), c.top) << c.label;
    }
    EXPECT_EQ(mf.tables.boards_played(1, 1), c.boards) << c.label;
    EXPECT_EQ(mf.tables.event_boards_played(2), c.boards) << c.label;
    EXPECT_EQ(mf.tables.incomplete(1, 1), c.incomplete) << c.label;
    EXPECT_EQ(mf.tables.incomplete(1, 2), c.incomplete) << c.label;
  }
}

TEST(SetMatchVPs, ArrowSwitchCreditsThePairsAsTheySat) {
  MatchFixture mf(kSwissPairs);
  mf.Play(1, {1, 1, 2, 1});
  mf.RankTable(1, 1, k52);
  // Board 8 was played with pair 2 holding the NS cards: its NS 0 goes to
  // pair 2 and its EW 10 to pair 1: 62 - 18 of 80 -> 77.5 % -> 20 - 0.
  mf.fx.boards(0).At(8, 1).NSPair = 2;
  mf.fx.boards(0).At(8, 1).EWPair = 1;
  mf.Compute(1, 1);
  EXPECT_FLOAT_EQ(mf.tables.match_score(1, 1), 62);
  EXPECT_FLOAT_EQ(mf.tables.match_score(1, 2), 18);
  EXPECT_FLOAT_EQ(mf.tables.round_score(1, 1), 20);
  EXPECT_FLOAT_EQ(mf.tables.round_score(1, 2), 0);
}

TEST(SetMatchVPs, ImpMethodsConvertTheMargin) {
  struct Case {
    std::string label;
    bool convert;
    uint8_t scale;
    float ns, ew;
  };
  // Datum preset 0 everywhere; table 1 scores +50 on every board: 2 IMPs a
  // board, 16 - -16 over 8 boards.  RVO 7-9 boards: 16 <= 19 at index 8 ->
  // 18 - 2.  WBF pre-2013 row B (6-8 boards): 16 <= 17 at index 5 -> 20 - 10.
  const std::vector<Case> cases = {
      {"RVO", true, 0, 18, 2},
      {"WBF pre-2013", true, 1, 20, 10},
      {"raw margin", false, 0, 16, -16},
  };
  for (const auto& c : cases) {
    MatchFixture mf(kButler);
    mf.fx.master().FixedDatums = true;
    mf.fx.master().ConvertToVPs = c.convert;
    mf.fx.master().VPScale = c.scale;
    mf.Play(1, {1, 1, 2, 1});
    for (int b = 1; b <= 8; ++b) mf.fx.contracts(0).At(b, 1).ScoreCode = 50;
    mf.Compute(1, 1);
    EXPECT_FLOAT_EQ(mf.tables.match_score(1, 1), 16) << c.label;
    EXPECT_FLOAT_EQ(mf.tables.match_score(1, 2), -16) << c.label;
    EXPECT_EQ(mf.tables.match_top(1, 1), 0) << c.label;
    EXPECT_FLOAT_EQ(mf.tables.round_score(1, 1), c.ns) << c.label;
    EXPECT_FLOAT_EQ(mf.tables.round_score(1, 2), c.ew) << c.label;
  }
}

TEST(SetMatchVPs, Byes) {
  struct Case {
    std::string label;
    int method;
    bool convert;
    uint8_t scale;
    int boards_per_round;
    float vps;
  };
  const std::vector<Case> cases = {
      {"Swiss Pairs VPs", kSwissPairs, true, 0, 8, 14},
      {"Swiss Pairs raw", kSwissPairs, false, 0, 8, 0},
      {"Swiss Percents", kSwissPercents, true, 0, 8, 60},
      {"Butler WBF pre-2013", kButler, true, 1, 8, 18},
      {"Butler IRL", kButler, true, 2, 8, 18},
      {"Warwickshire short", kButler, true, 3, 8, 14},
      {"Warwickshire long", kButler, true, 3, 14, 18},
      {"RVO", kCrossImpRaw, true, 0, 8, 14},
      {"WBF discrete", kCrossImpSqrt, true, 6, 8, 14},
      {"Butler raw", kButler, false, 1, 8, 0},
  };
  for (const auto& c : cases) {
    for (bool ns_side : {true, false}) {
      MatchFixture mf(c.method, c.boards_per_round);
      mf.fx.master().ConvertToVPs = c.convert;
      mf.fx.master().VPScale = c.scale;
      mf.tables.match_score(1, 7) = 99;  // left over from an earlier run
      mf.Play(1, ns_side ? Match{3, 7, 0, 1} : Match{3, 0, 7, 1}, false);
      MatchVps shown = mf.Compute(3, 1);
      EXPECT_FLOAT_EQ(mf.tables.round_score(1, 7), c.vps) << c.label;
      EXPECT_FLOAT_EQ(ns_side ? shown.ns : shown.ew, c.vps) << c.label;
      EXPECT_FLOAT_EQ(ns_side ? shown.ew : shown.ns, 0) << c.label;
      EXPECT_FLOAT_EQ(mf.tables.match_score(1, 7), 0) << c.label;
    }
  }
}

TEST(SetMatchVPs, TripleHalvesAndTheirSum) {
  MatchFixture mf(kSwissPairs);
  mf.fx.section(0).TripleTable1[0] = 1;
  mf.fx.section(0).TripleTable2[0] = 2;
  mf.Play(1, {1, 1, 2, 1});
  mf.Play(1, {2, 1, 3, 1});
  // Table 1 plays boards 1-4: 10,10,6,0 = 26 of 40 = 65 % -> 4-board half
  // row, index 4 -> 9; pair 2: 35 % -> 1, plus 7 = 8.
  mf.RankTable(1, 1, {0, 0, 2, 5});
  // Table 2 plays boards 5-8: 6,6,4,4 = 20 of 40 = 50 % -> 5 each; pair 3: 12.
  mf.RankTable(2, 5, {2, 2, 3, 3});
  mf.Compute(1, 1);
  EXPECT_FLOAT_EQ(mf.tables.half_vps1(1, 1), 9);
  EXPECT_FLOAT_EQ(mf.tables.round_score(1, 2), 8);
  EXPECT_EQ(mf.tables.boards_played(1, 1), 4);
  mf.Compute(2, 1);
  EXPECT_FLOAT_EQ(mf.tables.half_score1(1, 1), 26);
  EXPECT_FLOAT_EQ(mf.tables.half_score2(1, 1), 20);
  EXPECT_FLOAT_EQ(mf.tables.half_vps2(1, 1), 5);
  EXPECT_FLOAT_EQ(mf.tables.match_score(1, 1), 46);
  EXPECT_EQ(mf.tables.match_top(1, 1), 80);
  EXPECT_FLOAT_EQ(mf.tables.round_score(1, 1), 14);
  EXPECT_FLOAT_EQ(mf.tables.round_score(1, 3), 12);
  EXPECT_FLOAT_EQ(mf.tables.round_score(1, 2), 8);
}

TEST(SetMatchVPs, TripleUnderPercentsAndUnderScalesWithoutHalves) {
  {
    MatchFixture mf(kSwissPercents);
    mf.fx.section(0).TripleTable1[0] = 1;
    mf.fx.section(0).TripleTable2[0] = 2;
    mf.Play(1, {1, 1, 2, 1});
    mf.Play(1, {2, 1, 3, 1});
    mf.RankTable(1, 1, {0, 0, 2, 5});  // 65 %
    mf.RankTable(2, 5, {2, 2, 3, 4});  // 6+6+4+2 = 18 of 40 = 45 %
    mf.Compute(1, 1);
    mf.Compute(2, 1);
    EXPECT_FLOAT_EQ(mf.tables.round_score(1, 1), 55);  // (65 + 45) / 2
    EXPECT_FLOAT_EQ(mf.tables.round_score(1, 2), 35);
    EXPECT_FLOAT_EQ(mf.tables.round_score(1, 3), 55);
  }
  {
    // WBF pre-2013 has no half-match scale: the triple's round scores stay 0.
    MatchFixture mf(kButler);
    mf.fx.master().FixedDatums = true;
    mf.fx.master().VPScale = 1;
    mf.fx.section(0).TripleTable1[0] = 1;
    mf.Play(1, {1, 1, 2, 1});
    for (int b = 1; b <= 4; ++b) mf.fx.contracts(0).At(b, 1).ScoreCode = 50;
    mf.Compute(1, 1);
    EXPECT_FLOAT_EQ(mf.tables.match_score(1, 1), 8);
    EXPECT_FLOAT_EQ(mf.tables.round_score(1, 1), 0);
    EXPECT_FLOAT_EQ(mf.tables.round_score(1, 2), 0);
  }
}

TEST(SetMatchVPs, AdjustmentsAddToTheirMatchOnly) {
  MatchFixture mf(kSwissPairs);
  mf.Play(1, {1, 1, 2, 1});
  mf.Play(2, {1, 1, 2, 1});
  mf.RankTable(1, 1, k52);
  auto& adjusts = mf.fx.section(0).MatchAdjusts;
  adjusts[3] = {-1, 1, 1, 2.0f, -1.0f};
  adjusts[4] = {0, 1, 1, 5.0f, 5.0f};    // a free slot: ignored
  adjusts[5] = {-1, 2, 1, 3.0f, 3.0f};   // another table
  adjusts[6] = {-1, 1, 2, 4.0f, 4.0f};   // another round
  MatchVps shown = mf.Compute(1, 1);
  EXPECT_FLOAT_EQ(shown.ns, 19);
  EXPECT_FLOAT_EQ(shown.ew, 1);
  EXPECT_FLOAT_EQ(mf.tables.round_score(1, 1), 21);
  EXPECT_FLOAT_EQ(mf.tables.round_score(1, 2), 0);
}

TEST(SetMatchVPs, NothingHappensForAnEmptyTableOrBadNumbers) {
  MatchFixture mf(kSwissPairs);
  mf.tables.round_score(1, 1) = 5;
  mf.Compute(4, 1);  // nobody at table 4
  MatchVps shown = mf.Compute(101, 1);
  EXPECT_FLOAT_EQ(shown.ns, 0);
  mf.Compute(1, 0);
  mf.Compute(1, 41);
  EXPECT_FLOAT_EQ(mf.tables.round_score(1, 1), 5);
  // Pair numbers beyond the tables are ignored.
  mf.Play(1, {1, 1200, -4, 1});
  mf.Compute(1, 1);
  EXPECT_FLOAT_EQ(mf.tables.round_score(1, 1), 5);
}

// A section of a second session plays event rounds 3 and 4: its movement and
// triple tables are kept at those event rounds, while its board sets count
// from 1 within the session.
TEST(SetMatchVPs, LaterSessionReadsTheMovementAtTheEventRound) {
  struct Case {
    std::string label;
    bool triple;
    int16_t boards;
    float ns_match;
  };
  // Tri-1 plays the first half of the set only: boards 1-4, all tops.
  const std::vector<Case> cases = {
      {"plain match", false, 8, 52},
      {"first triple table", true, 4, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    MatchFixture mf(kSwissPairs);
    EventRecord& sec = mf.fx.section(0);
    sec.Session = 2;
    sec.FirstRound = 3;
    sec.LastRound = 4;
    mf.Play(3, {1, 1, 2, 1});
    mf.RankTable(1, 1, k52);
    if (c.triple) sec.TripleTable1[2] = 1;
    mf.Compute(1, 3);
    EXPECT_EQ(mf.tables.boards_played(3, 1), c.boards);
    EXPECT_FLOAT_EQ(mf.tables.match_score(3, 1), c.ns_match);
    if (c.triple) {
      EXPECT_FLOAT_EQ(mf.tables.half_score1(3, 1), 40);
    } else {
      EXPECT_FLOAT_EQ(mf.tables.round_score(3, 1), 19);
    }
    // Nothing lands in the round the session's round counts as.
    EXPECT_EQ(mf.tables.boards_played(1, 1), 0);
  }
}

}  // namespace
}  // namespace swisspairs
