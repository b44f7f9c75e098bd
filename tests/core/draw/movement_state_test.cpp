/*
 * Tests SetAssignDetails, which summarises where a one-section event stands: the next round to
 * draw, the state text, the draw button label, which controls are enabled, and the method text.
 * RoundComplete and RoundStarted are tested separately. Each case draws rounds with DrawRound and
 * then marks scores with Score, so the state depends only on which played board-and-table entries
 * have a score written.
 */
#include <gtest/gtest.h>

#include "common/prompter.h"
#include "core/draw/draw_fixture.h"
#include "draw/swiss_draw.h"

namespace swisspairs {
namespace {

using test::MakeDrawEvent;
using test::SectionSpec;

// Enters a score at `count` played board-and-table entries of round r
// (every one when count < 0).
void Score(LoadedEvent& ev, int round, int count = -1) {
  EventRecords& recs = ev.Master();
  const int per = recs.event.BoardsPerRound;
  // Round r covers boards (r-1)*per+1 to r*per, so round 2 with 4 per round is boards 5..8.
  for (int b = 1 + (round - 1) * per; b <= round * per; ++b) {
    for (int t = 1; t <= recs.event.Tables; ++t) {
      // Checked before each entry. A negative count never reaches zero, so every played entry is
      // scored.
      if (count == 0) return;
      // Only entries with both pairs seated count, so bye and empty tables are skipped.
      if (recs.board.At(b, t).NSPair != 0 && recs.board.At(b, t).EWPair != 0) {
        recs.contract.At(b, t).ScoreCode = 420;
        --count;
      }
    }
  }
}

struct StateCase {
  std::string name;
  bool arrears;
  int drawn;         // rounds drawn
  int complete;      // rounds fully scored
  int started = 0;   // scores entered in the next round after those
  int next_round;
  std::string state;
  bool draw_enabled = true;
  std::string method_text = "";
  bool across_enabled = true;
};

class MovementStates : public ::testing::TestWithParam<StateCase> {};

TEST_P(MovementStates, FollowTheScores) {
  const StateCase& c = GetParam();
  // Eight pairs sit at four tables of four boards, 16 played entries per round, over three rounds.
  LoadedEvent ev = MakeDrawEvent({SectionSpec{.pairs = 8}}, 3);
  ev.Master().event.DrawTiming = c.arrears ? 0 : -1;
  GivenStandings order({1, 2, 3, 4, 5, 6, 7, 8});
  ScriptedPrompter prompter({Answer::Yes, Answer::Yes, Answer::Yes, Answer::Yes});
  for (int r = 1; r <= c.drawn; ++r) {
    // The within-sections option is used only for round 2 in arrears.
    ASSERT_TRUE(DrawRound(ev, r, DrawOptions{.arrears = c.arrears, .within = c.arrears && r == 2, .danish = true},
                          order, prompter)
                    .ok);
  }
  for (int r = 1; r <= c.complete; ++r) Score(ev, r);
  if (c.started > 0) Score(ev, c.complete + 1, c.started);
  const MovementState st = SetAssignDetails(ev, c.arrears);
  EXPECT_EQ(st.next_round, c.next_round);
  EXPECT_EQ(st.button, "Do Round " + std::to_string(c.next_round) + " Draw");
  EXPECT_EQ(st.state, c.state);
  EXPECT_EQ(st.draw_enabled, c.draw_enabled);
  EXPECT_EQ(st.method_text, c.method_text);
  EXPECT_EQ(st.across_enabled, c.across_enabled);
  // within_enabled may be true only in arrears.
  EXPECT_FALSE(st.within_enabled && !c.arrears);  // one section
  EXPECT_EQ(st.pairs, 8);
  EXPECT_EQ(st.last_complete, c.complete);
}

// 16 entries per round, so "started" scores 3 and 13 remain. With three rounds, the draw is
// disabled once round 3 has been drawn. In arrears, after two rounds drawn, the next round stays 2
// until round 1 is fully scored, and then becomes 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, MovementStates,
    ::testing::Values(
        StateCase{"new_event", false, 0, 0, 0, 1, "Round 1 awaiting  Assignments"},
        StateCase{"drawn_not_started", false, 1, 0, 0, 1, "Round 1 Assigned"},
        StateCase{"started", false, 1, 0, 3, 2, "Round 1 in progress awaiting 13 scores", true, " over all Sections"},
        StateCase{"complete", false, 1, 1, 0, 2, "Round 2 awaiting  Assignments over all Sections", true,
                  " over all Sections"},
        StateCase{"all_done", false, 3, 3, 0, 4, "Competition Complete", false, " over all Sections"},
        StateCase{"last_in_play", false, 3, 2, 1, 4, "Round 3 in progress", false, " over all Sections"},
        StateCase{"arrears_after_one", true, 1, 0, 0, 2, "Round 1 in progress awaiting 16 scores", true,
                  " up one table", false},
        // In arrears round 3 waits for round 1's scores.
        StateCase{"arrears_waiting", true, 2, 0, 0, 2, "Round 1 in progress awaiting 16 scores", true, " up one table",
                  false},
        StateCase{"arrears_ready", true, 2, 1, 0, 3, "Round 2 in progress awaiting 16 scores", true,
                  " over all Sections"},
        StateCase{"arrears_two_behind_done", true, 2, 2, 0, 3, "Round 3 awaiting  Assignments over all Sections",
                  true, " over all Sections"}),
    [](const auto& info) { return info.param.name; });

TEST(MovementStates, RoundCompleteCountsOutstandingEntries) {
  // Seven pairs: one bye, three played tables.
  LoadedEvent ev = MakeDrawEvent({SectionSpec{.pairs = 7}}, 3);
  GivenStandings order({});
  ScriptedPrompter prompter;
  ASSERT_TRUE(DrawRound(ev, 1, DrawOptions{}, order, prompter).ok);
  int outstanding = -1;
  EXPECT_FALSE(RoundComplete(ev, 1, &outstanding));
  EXPECT_EQ(outstanding, 12);  // three tables of four boards; the bye plays none
  // Round 0 counts as complete, with nothing outstanding.
  EXPECT_TRUE(RoundComplete(ev, 0, &outstanding));
  EXPECT_EQ(outstanding, 0);
  EXPECT_FALSE(RoundStarted(ev, 1));
  // One scored entry is enough to count a round as started.
  Score(ev, 1, 1);
  EXPECT_TRUE(RoundStarted(ev, 1));
  Score(ev, 1);
  EXPECT_TRUE(RoundComplete(ev, 1));
}

}  // namespace
}  // namespace swisspairs
