// GetTotals over events held in memory: scoring session by session, the
// master left as it was, and values that cannot be trusted.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "common/error_report.h"
#include "ranking/ranking.h"
#include "ranking/ranking_names.h"
#include "store/numbering.h"
#include "store/player_store.h"
#include "support/temp_folder.h"

namespace swisspairs {
namespace {

// A section record of two tables (pairs 1..4) playing one round of two
// boards at event round `round`.
EventRecords Section(int session, int round) {
  EventRecords r;
  EventRecord& e = r.event;
  e.EventKind = kKindSection;
  e.Session = static_cast<std::int16_t>(session);
  e.Tables = 2;
  e.Pairs = 4;
  e.FirstPair = 1;
  e.FirstTable = 1;
  e.FirstRound = static_cast<std::uint8_t>(round);
  e.LastRound = static_cast<std::uint8_t>(round);
  e.Rounds = 1;
  e.BoardsPerRound = 2;
  e.Boards = 2;
  e.LowBoard = 1;
  for (auto& c : r.contract.entries) c.ScoreCode = 1;
  return r;
}

// Table t plays ns v ew in `round` with these NS scores on boards 1 and 2.
void Play(EventRecords& r, int round, int t, int ns, int ew, std::int16_t b1, std::int16_t b2) {
  SetMovement(r.event, round, t, {static_cast<std::int16_t>(ns), static_cast<std::int16_t>(ew), 1});
  for (int b = 1; b <= 2; ++b) {
    r.board.At(b, t).NSPair = static_cast<std::int16_t>(ns);
    r.board.At(b, t).EWPair = static_cast<std::int16_t>(ew);
    r.contract.At(b, t).ScoreCode = b == 1 ? b1 : b2;
  }
}

// Event 10: session 1 is section 11 (round 1), session 2 section 12
// (round 2), Swiss Pairs in matchpoints (top 2 a board).
LoadedEvent TwoSessions() {
  LoadedEvent ev;
  ev.current_event_number = 10;
  EventRecord& m = ev.records[10].event;
  m.EventNumber = 10;
  m.EventKind = kKindMultiSession;
  m.Sessions = 2;
  m.Pairs = 4;
  m.LastAssignedRound = 2;
  m.ScoringMethod = 0;
  m.ConvertToVPs = false;
  m.Tables = 2;
  m.BoardsPerRound = 2;
  m.Boards = 2;
  m.LowBoard = 1;
  m.ComponentCount = 2;
  m.Components[0] = 11;
  m.Components[1] = 12;
  ev.session_components = {11, 12};
  ev.records[11] = Section(1, 1);
  ev.records[12] = Section(2, 2);
  // Round 1: 1 beats 3's table on both boards; 4 (EW) beats 2.
  Play(ev.records[11], 1, 1, 1, 2, 100, 100);
  Play(ev.records[11], 1, 2, 3, 4, 50, 50);
  // Round 2: one board each way.
  Play(ev.records[12], 2, 1, 1, 3, 100, 50);
  Play(ev.records[12], 2, 2, 2, 4, 50, 100);
  return ev;
}

TEST(GetTotals, ScoresEachSessionAndLeavesTheMasterAsItWas) {
  struct Case {
    int at_round;
    std::vector<float> totals;  // pairs 1..4
    std::vector<float> round2;
  };
  const std::vector<Case> cases = {
      {1, {4, 0, 0, 4}, {0, 0, 0, 0}},  // session 2 not scored yet
      {2, {6, 2, 2, 6}, {2, 2, 2, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.at_round);
    LoadedEvent ev = TwoSessions();
    ScriptedPrompter prompter;
    Ranking ranking(prompter);
    ASSERT_TRUE(ranking.GetTotals(ev, 1, c.at_round, false));
    for (int p = 1; p <= 4; ++p) {
      EXPECT_FLOAT_EQ(ranking.PairTotal(p), c.totals[p - 1]) << p;
      EXPECT_FLOAT_EQ(ranking.match_tables().round_score(2, p), c.round2[p - 1]) << p;
    }
    EXPECT_EQ(ranking.Opponent(2, 1), 3);
    const EventRecord& m = ev.records.at(10).event;
    EXPECT_EQ(m.ComponentCount, 2);
    EXPECT_EQ(m.Components[0], 11);
    EXPECT_EQ(m.Components[1], 12);
    EXPECT_TRUE(prompter.Texts().empty());
  }
}

TEST(GetTotals, LoadsThePairNamesOfTheEventItRanks) {
  using Names = std::pair<std::string, std::string>;
  test::TempFolder folder;
  PlayerStore players(folder.path() / "SPMembers.dat");
  PlayerRecord jose = InitialiseMember();
  jose.FirstName = "José";
  jose.Surname = "Muñoz";
  jose.NBONumber = "12345";
  ASSERT_EQ(players.AddMember(jose), 1);
  ScriptedPrompter prompter;
  NameDecoder decoder(players, prompter, NameOptions{});

  LoadedEvent ev = TwoSessions();
  ev.records[11].names.FirstPlayer[0] = "12345";
  ev.records[11].names.SecondPlayer[0] = "Ann Lee";
  ev.records[11].names.FirstPlayer[3] = "Zoë Brontë";
  ev.records[12].names.FirstPlayer[0] = "Session Two";  // pairs are named in session 1
  Ranking ranking(prompter);
  NameTables tables;
  LoadPairNames(ranking, decoder, tables);
  EXPECT_EQ(tables.pair_count(), 0);

  ASSERT_TRUE(ranking.GetTotals(ev, 1, 2, false));
  EXPECT_EQ(tables.pair_count(), 4);
  EXPECT_EQ(tables.PairPlayerNames(1), (Names{"José Muñoz", "Ann Lee"}));
  EXPECT_EQ(tables.PairPlayerNames(4), (Names{"Zoë Brontë", ""}));
  EXPECT_EQ(tables.PairPlayerNames(2), (Names{"", ""}));
  EXPECT_EQ(ranking.CompRanked(1), 1);  // 1 and 4 share the lead
  EXPECT_EQ(ranking.CompRanked(2), 4);

  // A name typed and a player renamed since are in the next ranking's names.
  ev.records[11].names.SecondPlayer[0] = "Bob Ray";
  jose.FirstName = "Josep";
  players.SaveMember(jose);
  ASSERT_TRUE(ranking.GetTotals(ev, 1, 1, false));
  EXPECT_EQ(tables.PairPlayerNames(1), (Names{"Josep Muñoz", "Bob Ray"}));
  EXPECT_TRUE(prompter.Texts().empty());
}

TEST(GetTotals, SessionRankingCoversTheSessionOnly) {
  // As the rank report does for session 2: the totals of round 1 .. 2, then
  // the session's own rounds.
  LoadedEvent ev = TwoSessions();
  ScriptedPrompter prompter;
  Ranking ranking(prompter);
  ASSERT_TRUE(ranking.GetTotals(ev, 1, 2, false));
  ASSERT_TRUE(ranking.GetRankVPs(ev, 2, 2));
  for (int p = 1; p <= 4; ++p) EXPECT_FLOAT_EQ(ranking.PairTotal(p), 2) << p;
  EXPECT_FLOAT_EQ(ranking.Cumulative(1, 1), 4);  // kept from the first call
}

TEST(GetTotals, ValuesThatAreNotNumbersCountZeroAndAreReportedOnce) {
  LoadedEvent ev = TwoSessions();
  EventRecord& s1 = ev.records[11].event;
  s1.PairAdjust[1] = std::nanf("");
  s1.CarryForward[2] = INFINITY;
  s1.MatchAdjusts[0] = {-1, 1, 1, std::nanf(""), 1.0f};
  // Pair numbers out of range in the movement, the boards and the missing list.
  SetMovement(ev.records[12].event, 2, 2, {2, 1200, 1});
  ev.records[12].board.At(2, 2).EWPair = 2000;
  ev.records[10].event.MissingPairs[0] = 1500;
  ev.records[10].event.MissingPairs[1] = 3;
  ScriptedPrompter prompter;
  Ranking ranking(prompter);
  ASSERT_TRUE(ranking.GetTotals(ev, 1, 2, false));
  ASSERT_TRUE(ranking.GetTotals(ev, 1, 2, false));
  const std::vector<std::string> expected = {
      "Event 10: PairAdjust of pair 2 is not a number and counts as 0",
      "Event 10: match adjustment of round 1 table 1 (NSAdjust) of pair 1 is not a number and counts as 0",
      "Event 10: CarryForward of pair 3 is not a number and counts as 0",
  };
  EXPECT_EQ(prompter.Texts(), expected);
  EXPECT_FLOAT_EQ(ranking.Adjustment(2), 0);
  EXPECT_FLOAT_EQ(ranking.CarryForward(3), 0);
  EXPECT_FLOAT_EQ(ranking.match_tables().round_score(1, 1), 4);
  EXPECT_FLOAT_EQ(ranking.match_tables().round_score(1, 2), 1);  // the finite EW half counts
  EXPECT_TRUE(ranking.Missing(3));
  EXPECT_EQ(ranking.CompRanked(4), 3);
  for (int p = 1; p <= 4; ++p) {
    EXPECT_TRUE(std::isfinite(ranking.Score(p))) << p;
    EXPECT_TRUE(std::isfinite(ranking.TieBreakPoints(p))) << p;
    EXPECT_GE(ranking.RankTied(p), 1) << p;
  }
}

TEST(GetTotals, AComponentNotInMemoryIsAnError) {
  LoadedEvent ev = TwoSessions();
  ev.records.erase(12);
  ScriptedPrompter prompter;
  Ranking ranking(prompter);
  EXPECT_THROW(ranking.GetTotals(ev, 1, 2, false), SpError);
}

}  // namespace
}  // namespace swisspairs
