// The order of the field, its ties and head-to-head, from match results put
// straight into the ranking's tables.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ranking_fixture.h"

namespace swisspairs {
namespace {

using test::RankFixture;

struct Seat {
  int round, table, ns, ew;
  float ns_score, ew_score;
};

struct OrderCase {
  std::string label;
  int pairs;
  int rounds;
  std::vector<Seat> seats;
  std::vector<int> order;
  std::vector<std::string> ranks;
};

// A table with an NS pair and no EW pair is a bye: the pair has no opponent.
TEST(GetRanks, OrdersTheFieldAndItsTies) {
  const std::vector<OrderCase> cases = {
      {"two equal scores share 3=, the next pair is 5",
       8, 1,
       {{1, 1, 1, 2, 18, 2}, {1, 2, 3, 4, 16, 4}, {1, 3, 5, 6, 14, 6}, {1, 4, 7, 8, 14, 6}},
       {1, 3, 5, 7, 6, 8, 4, 2},
       {"1", "2", "3=", "3=", "5=", "5=", "7", "8"}},
      // 3 and 4 both total 24; 3 has the better tie-break points (34 to 26)
      // but 4 won their round-2 meeting 12 to 8.
      {"head to head puts the winner of the meeting first",
       6, 2,
       {{1, 1, 1, 2, 20, 0}, {1, 2, 3, 5, 16, 10}, {1, 3, 4, 6, 12, 2},
        {2, 1, 1, 5, 20, 0}, {2, 2, 2, 6, 20, 0}, {2, 3, 3, 4, 8, 12}},
       {1, 4, 3, 2, 5, 6},
       {"1", "2=", "2=", "4", "5", "6"}},
      {"three tied: tie-break points decide, no head to head",
       6, 1,
       {{1, 1, 1, 2, 15, 5}, {1, 2, 3, 4, 15, 3}, {1, 3, 5, 6, 15, 7}},
       {5, 1, 3, 6, 2, 4},
       {"1=", "1=", "1=", "4", "5", "6"}},
      // Everyone totals 20 and every tie-break is 40; 2 beat 1 in round 1,
      // but a group of four keeps the order of pair numbers.
      {"a group of four ignores its meetings",
       4, 2,
       {{1, 1, 1, 2, 8, 12}, {1, 2, 3, 4, 8, 12}, {2, 1, 1, 4, 12, 8}, {2, 2, 2, 3, 8, 12}},
       {1, 2, 3, 4},
       {"1=", "1=", "1=", "1="}},
      // Byes only, so every tie-break is 0: wins, then draws, then number.
      {"equal totals and tie-breaks: wins, draws, pair number",
       4, 3,
       {{1, 1, 1, 0, 11, 0}, {2, 1, 1, 0, 9, 0}, {3, 1, 1, 0, 0, 0},
        {1, 2, 2, 0, 10, 0}, {2, 2, 2, 0, 10, 0}, {3, 2, 2, 0, 0, 0},
        {1, 3, 3, 0, 10, 0}, {2, 3, 3, 0, 10.5f, 0}, {3, 3, 3, 0, -0.5f, 0},
        {1, 4, 4, 0, 11, 0}, {2, 4, 4, 0, 9, 0}, {3, 4, 4, 0, 0, 0}},
       {3, 1, 4, 2},
       {"1=", "1=", "1=", "1="}},
      // The fixed weights of a single key (wins / 1000) would put pair 2,
      // 0.01 behind with 11 more wins, above pair 1.
      {"0.01 ahead beats any number of wins",
       2, 12,
       {{1, 1, 1, 0, 126.01f, 0}, {1, 2, 2, 0, 10.5f, 0}, {2, 2, 2, 0, 10.5f, 0}, {3, 2, 2, 0, 10.5f, 0},
        {4, 2, 2, 0, 10.5f, 0}, {5, 2, 2, 0, 10.5f, 0}, {6, 2, 2, 0, 10.5f, 0}, {7, 2, 2, 0, 10.5f, 0},
        {8, 2, 2, 0, 10.5f, 0}, {9, 2, 2, 0, 10.5f, 0}, {10, 2, 2, 0, 10.5f, 0}, {11, 2, 2, 0, 10.5f, 0},
        {12, 2, 2, 0, 10.5f, 0}},
       {1, 2},
       {"1", "2"}},
      // 1234.56 + 500.00 / 100000 and 1234.56 + 500.01 / 100000 are the same
      // float: a single key loses this tie-break difference.
      {"a hundredth of tie-break points still counts",
       4, 1,
       {{1, 1, 1, 3, 1234.56f, 500}, {1, 2, 2, 4, 1234.56f, 500.01f}},
       {2, 1, 4, 3},
       {"1=", "1=", "3", "4"}},
  };
  for (const OrderCase& c : cases) {
    SCOPED_TRACE(c.label);
    RankFixture fx(c.pairs, c.rounds);
    for (const Seat& s : c.seats) fx.Match(s.round, s.table, s.ns, s.ew, s.ns_score, s.ew_score);
    ASSERT_TRUE(fx.Rank(c.rounds));
    EXPECT_EQ(fx.Order(), c.order);
    EXPECT_EQ(fx.Ranks(), c.ranks);
  }
}

TEST(GetRanks, TheKeyWeightsReallyWouldHaveOrderedTheseCasesOtherwise) {
  // The two hostile cases above are only proof when a single float key
  // would have got them wrong.
  EXPECT_GT(126.0f + 12 / 1000.0f, 126.01f + 1 / 1000.0f);
  EXPECT_EQ(1234.56f + 500.0f / 100000.0f, 1234.56f + 500.01f / 100000.0f);
}

TEST(GetRanks, TotalsAreComparedAtTwoDecimals) {
  // 30.10 + 0.20 is not the float 30.30: rounded, the three pairs tie.
  ASSERT_NE(30.1f + 0.2f, 30.3f);
  RankFixture fx(3, 1);
  fx.Match(1, 1, 1, 0, 30.1f, 0);
  fx.Match(1, 2, 2, 0, 30.3f, 0);
  fx.Match(1, 3, 3, 0, 30.1f, 0);
  fx.master().CarryForward[0] = 0.2f;
  fx.master().PairAdjust[2] = 0.2f;
  ASSERT_TRUE(fx.Rank(1));
  EXPECT_EQ(fx.Ranks(), (std::vector<std::string>{"1=", "1=", "1="}));
  EXPECT_EQ(fx.Order(), (std::vector<int>{1, 2, 3}));
  for (int p = 1; p <= 3; ++p) EXPECT_FLOAT_EQ(fx.ranking.Score(p), 30.3f) << p;
  EXPECT_TRUE(fx.ranking.adjustments_present());
  EXPECT_TRUE(fx.ranking.carry_forward_present());
}

TEST(GetRanks, CarryForwardCountsOnlyAboveZero) {
  struct Case {
    float carry;
    float score;
    bool present;
  };
  for (const Case& c : std::vector<Case>{{-5, 20, false}, {0, 20, false}, {2.5f, 22.5f, true}}) {
    SCOPED_TRACE(c.carry);
    RankFixture fx(2, 1);
    fx.Match(1, 1, 1, 2, 20, 0);
    fx.master().CarryForward[0] = c.carry;
    ASSERT_TRUE(fx.Rank(1));
    EXPECT_FLOAT_EQ(fx.ranking.CarryForward(1), c.present ? c.carry : 0);
    EXPECT_FLOAT_EQ(fx.ranking.Score(1), c.score);
    EXPECT_EQ(fx.ranking.carry_forward_present(), c.present);
  }
}

// Pairs 1..4 scoring 40, 30, 20, 10; 2 is missing.
TEST(GetRanks, MissingPairsRankBelowLeftOutOnes) {
  RankFixture fx(4, 1);
  fx.Match(1, 1, 1, 2, 40, 30);
  fx.Match(1, 2, 3, 4, 20, 10);
  fx.master().MissingPairs[0] = 2;
  ASSERT_TRUE(fx.Rank(1));
  EXPECT_EQ(fx.Order(), (std::vector<int>{1, 3, 4, 2}));
  EXPECT_FLOAT_EQ(fx.ranking.RankingScore(2), kMissingScore);
  EXPECT_FLOAT_EQ(fx.ranking.Score(2), 30);  // still shown

  fx.ranking.RankSubset(fx.ev, [](int p) { return p == 4 || p == 3; });
  EXPECT_EQ(fx.Order(), (std::vector<int>{3, 4, 1, 2}));
  EXPECT_EQ(fx.ranking.RankTied(3), 1);
  EXPECT_EQ(fx.ranking.RankTied(4), 2);
  EXPECT_FLOAT_EQ(fx.ranking.RankingScore(1), kLeftOutTotal);
  // The left-out totals come back afterwards.
  EXPECT_FLOAT_EQ(fx.ranking.PairTotal(1), 40);
  EXPECT_FLOAT_EQ(fx.ranking.Score(1), 40);
}

TEST(GetRanks, HeadToHeadAlsoOrdersTwoLeftOutPairs) {
  // 1 and 2 are left out and so tie on -1000; 2 won their meeting.
  RankFixture fx(4, 1);
  fx.Match(1, 1, 1, 2, 15, 5);
  fx.Match(1, 2, 3, 4, 12, 8);
  ASSERT_TRUE(fx.Rank(1));
  EXPECT_EQ(fx.Order(), (std::vector<int>{1, 3, 4, 2}));
  fx.ranking.match_tables().round_score(1, 2) = 25;  // now 2 won it
  ASSERT_TRUE(fx.Rank(1));
  fx.ranking.RankSubset(fx.ev, [](int p) { return p >= 3; });
  EXPECT_EQ(fx.Order(), (std::vector<int>{3, 4, 2, 1}));
  EXPECT_EQ(fx.ranking.RankTied(1), 3);
  EXPECT_EQ(fx.ranking.EqualCompRank(3), 2);
}

// Ranked at round 3 of an event whose last assigned round is 5: the wins,
// draws and meetings of rounds 4 and 5 count.
TEST(GetRanks, WinsAndMeetingsCountToTheLastAssignedRound) {
  RankFixture fx(4, 5);
  for (int r = 1; r <= 3; ++r) {
    fx.Match(r, 1, 1, 3, 10, 10);  // draws
    fx.Match(r, 2, 2, 4, 10, 10);
  }
  fx.Match(4, 1, 1, 2, 5, 15);  // 2 beats 1 in round 4
  fx.Match(4, 2, 3, 4, 11, 9);
  fx.Match(5, 1, 1, 4, 12, 8);
  fx.Match(5, 2, 2, 3, 10, 10);
  ASSERT_TRUE(fx.Rank(3));
  EXPECT_EQ(fx.ranking.Wins(1), 1);
  EXPECT_EQ(fx.ranking.Draws(1), 3);
  EXPECT_EQ(fx.ranking.Wins(2), 1);
  EXPECT_EQ(fx.ranking.Draws(2), 4);
  EXPECT_EQ(fx.ranking.Wins(3), 1);
  EXPECT_EQ(fx.ranking.Draws(3), 4);
  // All four total 30 at round 3 with equal tie-breaks: one group of four,
  // ordered by wins, then draws.
  EXPECT_EQ(fx.Ranks(), (std::vector<std::string>{"1=", "1=", "1=", "1="}));
  EXPECT_EQ(fx.Order(), (std::vector<int>{2, 3, 1, 4}));

  // A two-way tie at round 3 decided by a meeting in round 4.
  RankFixture two(2, 5);
  two.Match(1, 1, 1, 0, 12, 0);
  two.Match(1, 2, 2, 0, 12, 0);
  two.Match(4, 1, 1, 2, 5, 15);
  two.Match(5, 1, 1, 0, 15, 0);  // two wins each
  two.Match(5, 2, 2, 0, 5, 0);
  ASSERT_TRUE(two.Rank(3));
  EXPECT_EQ(two.Order(), (std::vector<int>{2, 1}));
  EXPECT_EQ(two.Ranks(), (std::vector<std::string>{"1=", "1="}));
}

TEST(GetRanks, DrawValueFollowsTheScoring) {
  struct Case {
    int method;
    bool convert;
    int scale;
    int boards_per_round;
    float draw;
  };
  const std::vector<Case> cases = {
      {0, true, 0, 4, 10},  {0, false, 0, 4, 0},   {1, false, 0, 4, 50},  {1, true, 0, 4, 50},
      {2, false, 1, 4, 0},  {2, true, 1, 4, 15},   {3, true, 2, 4, 15},   {4, true, 3, 13, 10},
      {5, true, 3, 14, 15}, {2, true, 0, 4, 10},   {3, true, 4, 4, 10},   {4, true, 5, 4, 10},
      {5, true, 6, 20, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.method) + "/" + std::to_string(c.convert) + "/" + std::to_string(c.scale) +
                 "/" + std::to_string(c.boards_per_round));
    EventRecord master;
    master.ScoringMethod = static_cast<std::uint8_t>(c.method);
    master.ConvertToVPs = c.convert;
    master.VPScale = static_cast<std::uint8_t>(c.scale);
    master.BoardsPerRound = static_cast<std::uint8_t>(c.boards_per_round);
    EXPECT_FLOAT_EQ(Ranking::DrawValue(master), c.draw);
  }
}

}  // namespace
}  // namespace swisspairs
