// Cumulative scores, pair totals, tie-break points, the opponent table and
// the per-pair data read from the event's records.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "ranking/two_decimals.h"
#include "common/rounding.h"
#include "ranking_fixture.h"

namespace swisspairs {
namespace {

using test::RankFixture;

TEST(GetRankVPs, SwissPercentsIsTheShareOfAllMatchpoints) {
  // 10 boards of top 8 scored 50 of 80, then 12 boards of top 10 scored 90
  // of 120: 140 of 200 is 70.00, not the mean of 62.5 and 75.
  RankFixture fx(2, 2, kSwissPercents);
  MatchTables& t = fx.ranking.match_tables();
  t.match_score(1, 1) = 50;
  t.match_top(1, 1) = 80;
  t.round_score(1, 1) = 62.5f;
  t.match_score(2, 1) = 90;
  t.match_top(2, 1) = 120;
  t.round_score(2, 1) = 75;
  ASSERT_TRUE(fx.Rank(2));
  EXPECT_FLOAT_EQ(fx.ranking.Cumulative(1, 1), 62.5f);
  EXPECT_FLOAT_EQ(fx.ranking.Cumulative(2, 1), 70.0f);
  EXPECT_FLOAT_EQ(fx.ranking.PairTotal(1), 70.0f);
  // No top yet: 0, not a division by zero.
  EXPECT_FLOAT_EQ(fx.ranking.Cumulative(2, 2), 0.0f);
  // A bye's 60 % has no matchpoints or top behind it, so it does not reach
  // the cumulative percentage.
  fx.Match(1, 1, 2, 0, 60, 0);
  ASSERT_TRUE(fx.Rank(1));
  EXPECT_FLOAT_EQ(fx.ranking.Cumulative(1, 2), 0.0f);
}

TEST(GetRankVPs, RunningSumStaysUnroundedAndTotalsAddTheAdjustment) {
  RankFixture fx(2, 3);
  fx.Match(1, 1, 1, 2, 10.004f, 0);
  fx.Match(2, 1, 1, 2, 10.004f, 0);
  fx.Match(3, 1, 1, 2, 10.004f, 0);
  fx.master().PairAdjust[0] = -1.5f;
  ASSERT_TRUE(fx.Rank(3));
  EXPECT_FLOAT_EQ(fx.ranking.Cumulative(1, 1), 10.0f);
  EXPECT_FLOAT_EQ(fx.ranking.Cumulative(2, 1), 20.01f);  // 20.008, not 10.00 + 10.00
  EXPECT_FLOAT_EQ(fx.ranking.Cumulative(3, 1), 30.01f);
  EXPECT_FLOAT_EQ(fx.ranking.PairTotal(1), 28.51f);
}

TEST(GetRankVPs, TieBreakPointsStartAtRoundOneInASessionRanking) {
  // Pair 1 meets 2, 3 and 4 in rounds 1..3; ranked over round 3 alone, its
  // opponents' cumulative scores are their round-3 scores, but all three
  // rounds' opponents count.
  RankFixture fx(4, 3);
  fx.Match(1, 1, 1, 2, 10, 10);
  fx.Match(1, 2, 3, 4, 10, 10);
  fx.Match(2, 1, 1, 3, 10, 10);
  fx.Match(2, 2, 2, 4, 10, 10);
  fx.Match(3, 1, 1, 4, 12, 8);
  fx.Match(3, 2, 2, 3, 15, 5);
  fx.master().PairAdjust[1] = 1;  // the opponent's adjustment counts too
  ASSERT_TRUE(fx.Rank(3, 3));
  EXPECT_FLOAT_EQ(fx.ranking.PairTotal(1), 12);
  EXPECT_FLOAT_EQ(fx.ranking.TieBreakPoints(1), 15 + 1 + 5 + 8);
  EXPECT_EQ(fx.ranking.low_round(), 3);
  // Ranked from round 1 the same pairs use whole-event totals.
  ASSERT_TRUE(fx.Rank(3));
  EXPECT_FLOAT_EQ(fx.ranking.TieBreakPoints(1), 35 + 1 + 25 + 28);
}

TEST(GetRankVPs, RoundZeroIsRefusedAndLeavesTheRankingAlone) {
  RankFixture fx(2, 1);
  fx.Match(1, 1, 1, 2, 5, 15);
  ASSERT_TRUE(fx.Rank(1));
  fx.prompter.Clear();
  EXPECT_FALSE(fx.Rank(0));
  EXPECT_EQ(fx.prompter.Texts(), std::vector<std::string>{"Invalid Round (=0)"});
  EXPECT_EQ(fx.Order(), (std::vector<int>{2, 1}));
  EXPECT_EQ(fx.ranking.at_round(), 1);
  EXPECT_FALSE(fx.Rank(41));
}

TEST(GetRankVPs, RankHistoryOneRoundAtATime) {
  RankFixture fx(2, 2);
  fx.Match(1, 1, 1, 2, 15, 5);
  fx.Match(2, 1, 1, 2, 0, 20);
  fx.Rank(1);
  fx.Rank(2);
  EXPECT_EQ(fx.ranking.RankHistory(1, 1), 1);
  EXPECT_EQ(fx.ranking.RankHistory(1, 2), 2);
  EXPECT_EQ(fx.ranking.RankHistory(2, 1), 2);
  EXPECT_EQ(fx.ranking.RankHistory(2, 2), 1);
  // Going back to round 1 uses round 1's sums, not round 2's.
  fx.Rank(1);
  EXPECT_FLOAT_EQ(fx.ranking.PairTotal(1), 15);
  // A change of the results is seen by the next call.
  fx.ranking.match_tables().round_score(1, 1) = 1;
  fx.Rank(1);
  EXPECT_FLOAT_EQ(fx.ranking.PairTotal(1), 1);
}

TEST(SetOpponents, FillsFromTheMovementAndClearsFirst) {
  RankFixture fx(5, 2);
  // Round 1: a triple at tables 1 and 2 (pair 1 shared), 4 v 5.
  fx.Match(1, 1, 1, 2, 0, 0);
  fx.Match(1, 2, 1, 3, 0, 0);
  fx.Match(1, 3, 4, 5, 0, 0);
  // Round 2: 2 v 5, 3 v 4, pair 1 has a bye.
  fx.Match(2, 1, 2, 5, 0, 0);
  fx.Match(2, 2, 3, 4, 0, 0);
  fx.Match(2, 3, 1, 0, 0, 0);
  fx.ranking.SetOpponents(fx.ev);
  struct Case {
    int round, pair, opponent;
  };
  const std::vector<Case> cases = {
      {1, 1, 3}, {1, 2, 1}, {1, 3, 1}, {1, 4, 5}, {1, 5, 4},
      {2, 1, 0}, {2, 2, 5}, {2, 5, 2}, {2, 3, 4}, {2, 4, 3},
  };
  for (const Case& c : cases) EXPECT_EQ(fx.ranking.Opponent(c.round, c.pair), c.opponent) << c.round << "/" << c.pair;
  // Pair 4 loses its round-2 seat: its old opponent is not left behind.
  SetMovement(fx.master(), 2, 2, {3, 0, 2});
  fx.ranking.SetOpponents(fx.ev);
  EXPECT_EQ(fx.ranking.Opponent(2, 4), 0);
  EXPECT_EQ(fx.ranking.Opponent(2, 3), 0);
}

// Two sections of 4 and 6 pairs under one master: the second section's
// local pairs are event pairs 5..10.
TEST(SetArrays, LocalPairsBecomeEventPairs) {
  struct Case {
    std::string label;
    std::uint8_t kind;
    int second_session;
    std::vector<std::pair<int, float>> adjusts;  // event pair, expected adjustment
    std::vector<std::pair<int, float>> carries;
  };
  const std::vector<Case> cases = {
      {"two sections", kKindMultiSection, 1, {{1, 2}, {5, 3}, {10, -1}}, {{4, 1.5f}, {6, 2.5f}}},
      // Per-pair data of a multi-session event lives in session 1 only.
      {"second section in session 2", kKindMultiSession, 2, {{1, 2}, {5, 0}, {10, 0}}, {{4, 1.5f}, {6, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ScriptedPrompter prompter;
    Ranking ranking(prompter);
    LoadedEvent ev;
    ev.current_event_number = 9;
    EventRecord& master = ev.records[9].event;
    master.EventKind = c.kind;
    master.ComponentCount = 2;
    master.Components[0] = 3;
    master.Components[1] = 4;
    ev.session_components = {3, 4};
    EventRecord& a = ev.records[3].event;
    EventRecord& b = ev.records[4].event;
    a.Pairs = 4;
    a.Session = 1;
    b.Pairs = 6;
    b.Session = static_cast<std::int16_t>(c.second_session);
    a.PairAdjust[0] = 2;
    b.PairAdjust[0] = 3;
    b.PairAdjust[5] = -1;
    a.CarryForward[3] = 1.5f;
    b.CarryForward[1] = 2.5f;
    b.CarryForward[2] = -4;
    ranking.SetArrayAdjust(ev, 1, false);
    ranking.SetArrayCarry(ev);
    for (const auto& [pair, value] : c.adjusts) EXPECT_FLOAT_EQ(ranking.Adjustment(pair), value) << pair;
    for (const auto& [pair, value] : c.carries) EXPECT_FLOAT_EQ(ranking.CarryForward(pair), value) << pair;
    EXPECT_FLOAT_EQ(ranking.CarryForward(7), 0);
    ranking.SetArrayAdjust(ev, 1, true);
    EXPECT_FLOAT_EQ(ranking.Adjustment(1), 0);
    EXPECT_FALSE(ranking.adjustments_present());
  }
}

TEST(SetArrays, MissingListStopsAtTheFirstEmptySlot) {
  EventRecord master;
  master.MissingPairs[0] = 4;
  master.MissingPairs[1] = 1500;  // out of range: ignored, not the end
  master.MissingPairs[2] = 7;
  master.MissingPairs[3] = 0;
  master.MissingPairs[4] = 9;
  ScriptedPrompter prompter;
  Ranking ranking(prompter);
  ranking.SetArrayMissing(master);
  EXPECT_TRUE(ranking.Missing(4));
  EXPECT_TRUE(ranking.Missing(7));
  EXPECT_FALSE(ranking.Missing(9));
  EXPECT_FALSE(ranking.Missing(1500));
}

TEST(RoundTwoDecimals, AgreesWithTheDecimalRounding) {
  // Every float from -20000 to 20000 in steps that hit halves, thirds and
  // binary tails, plus a sweep of bit patterns over the ranges scores use.
  std::vector<float> values = {0.005f, -0.005f, 1.235f, -1.235f, 2.675f, 9999.995f, 9999.9995f, 0.001f,
                               0.0009999f, 1e-7f, 1e4f, 12345.678f, 30.1f + 0.2f, 126.01f, 1234.56f};
  for (int i = -2000000; i <= 2000000; i += 7) values.push_back(static_cast<float>(i) / 1000.0f);
  for (int i = -300000; i <= 300000; i += 3) values.push_back(static_cast<float>(i) / 30.0f);
  for (std::uint32_t bits = 0x3a800000u; bits < 0x461c4000u; bits += 977) {
    float f;
    std::memcpy(&f, &bits, sizeof f);
    values.push_back(f);
    values.push_back(-f);
  }
  int mismatches = 0;
  for (float v : values) {
    const float fast = RoundTwoDecimals(v);
    const float slow = RoundHalfAway(v, 2);
    if (!(fast == slow || (std::isnan(fast) && std::isnan(slow)))) {
      if (++mismatches < 10) ADD_FAILURE() << v << ": " << fast << " vs " << slow;
    }
  }
  EXPECT_EQ(mismatches, 0);
  EXPECT_TRUE(std::isnan(RoundTwoDecimals(std::nanf(""))));
}

}  // namespace
}  // namespace swisspairs
