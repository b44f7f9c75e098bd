#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scoring/board_scores.h"
#include "scoring_fixture.h"

namespace swisspairs {
namespace {

using test::ScoringFixture;

struct FieldCase {
  std::string label;
  bool in_sections;
  int16_t tables_override;
  int section;  // argument of SetBoardMPs
  // NS and EW of section A tables 1, 2 and section B tables 1, 2.
  std::vector<float> ns;
  std::vector<float> ew;
  float top;
};

// Section A: 620, 170; section B: 620, -100 (two tables each, four in all).
TEST(BoardScores, WithinSectionsAcrossTheFieldAndOverride) {
  const std::vector<FieldCase> cases = {
      // Each section its own field, E 2, top 2: the better score 2-0.
      {"within sections", true, 0, 0, {2, 0, 2, 0}, {0, 2, 0, 2}, 2},
      // One field, E 4, top 6: 620 x2 -> 5, 170 -> 2, -100 -> 0.
      {"across the field", false, 0, 0, {5, 2, 5, 0}, {1, 4, 1, 6}, 6},
      // Override 3 tables, within sections: E 3, top 4, e 2, c' 1.5:
      // 620 -> 5-1.5 = 3.5, 170 -> 2-1.5 = 0.5.
      {"tables override", true, 3, 0, {3.5f, 0.5f, 3.5f, 0.5f}, {0.5f, 3.5f, 0.5f, 3.5f}, 4},
      // Override 5 across the field: E 5, top 8, e 4, c' 1.25: 620 x2 ->
      // 9-2.5 = 6.5; 170 -> 4-1.25 = 2.75; -100 -> 1.5-1.25 = 0.25.
      {"override across", false, 5, 0, {6.5f, 2.75f, 6.5f, 0.25f}, {1.5f, 5.25f, 1.5f, 7.75f}, 8},
      // Only section 2 asked for: section A keeps nothing.
      {"second section only", true, 0, 2, {0, 0, 2, 0}, {0, 0, 0, 2}, 2},
  };
  for (const auto& c : cases) {
    ScoringFixture fx({2, 2});
    fx.master().InSections = c.in_sections;
    fx.master().TablesOverride = c.tables_override;
    fx.SetCodes(0, 1, {620, 170});
    fx.SetCodes(1, 1, {620, -100});
    ScoringEvent view = fx.View();
    BoardScores scores(2);
    scores.SetBoardMPs(view, 1, c.section, nullptr);
    const std::vector<std::pair<int, int>> slots = {{0, 1}, {0, 2}, {1, 1}, {1, 2}};
    for (std::size_t i = 0; i < slots.size(); ++i) {
      EXPECT_NEAR(scores.NS(slots[i].first, 1, slots[i].second), c.ns[i], 1e-5) << c.label << " slot " << i;
      EXPECT_NEAR(scores.EW(slots[i].first, 1, slots[i].second), c.ew[i], 1e-5) << c.label << " slot " << i;
    }
    EXPECT_EQ(scores.top(), c.top) << c.label;
  }
}

TEST(BoardScores, SetBoardTopChoosesTheTableCount) {
  ScoringFixture fx({3, 5});
  ScoringEvent view = fx.View();
  BoardScores scores(2);
  EXPECT_EQ(scores.SetBoardTop(view, 2), 5);  // within sections: the section's
  EXPECT_EQ(scores.top(), 8.0f);
  EXPECT_EQ(scores.SetBoardTop(view, 0), 8);  // the whole event
  fx.master().InSections = false;
  EXPECT_EQ(scores.SetBoardTop(view, 1), 8);
  fx.master().TablesOverride = 6;
  EXPECT_EQ(scores.SetBoardTop(view, 1), 6);
  EXPECT_EQ(scores.top(), 10.0f);
  fx.master().TablesOverride = -2;  // nonsense counts as unused
  EXPECT_EQ(scores.SetBoardTop(view, 1), 8);
}

TEST(BoardScores, BoardResultsCountsResultsOfEachSection) {
  ScoringFixture fx({4, 3});
  fx.master().InSections = false;
  // Section A: a score, a percentage, an artificial score, a blank.
  // Section B: a fouled score (not counted), passed out, a blank.
  fx.SetCodes(0, 2, {420, 16040, 8001, 1});
  fx.SetCodes(1, 2, {static_cast<int16_t>(420 - 20000), 0, 1});
  fx.section(0).BoardResults[1] = 99;
  fx.section(1).BoardResults[1] = 99;
  ScoringEvent view = fx.View();
  BoardScores scores(2);
  scores.SetBoardMPs(view, 2, 0, nullptr);
  EXPECT_EQ(fx.section(0).BoardResults[1], 3);
  EXPECT_EQ(fx.section(1).BoardResults[1], 1);
}

TEST(BoardScores, LeadersDatumIsStoredAndTurnsPresetOn) {
  ScoringFixture fx({4}, kButler);
  fx.master().LeadersButler = true;
  // 620, 170, -100: mean 230 -> datum 230.  620 -> +390 = 9 IMPs;
  // 170 -> -60 = -2; -100 -> -330 = -8.
  fx.SetCodes(0, 3, {620, 170, 1, -100});
  ScoringEvent view = fx.View();
  BoardScores scores(1);
  scores.SetBoardMPs(view, 3, 0, nullptr);
  EXPECT_EQ(fx.section(0).DatumNS[2], 230);
  EXPECT_EQ(fx.section(0).DatumEW[2], -230);
  EXPECT_TRUE(fx.master().FixedDatums);
  EXPECT_EQ(scores.NS(0, 3, 1), 9);
  EXPECT_EQ(scores.EW(0, 3, 1), -9);
  EXPECT_EQ(scores.NS(0, 3, 2), -2);
  EXPECT_EQ(scores.NS(0, 3, 4), -8);
  EXPECT_EQ(scores.BoardDatum(3).ns, 230);
  EXPECT_EQ(scores.SessionDatum(1, 3), 230);
  // The option stays on once the leader's datum has been used.
  fx.master().LeadersButler = false;
  fx.SetCodes(0, 3, {1000, 1000, 1000, 1000});
  scores.SetBoardMPs(view, 3, 0, nullptr);
  EXPECT_EQ(scores.BoardDatum(3).ns, 230);
}

TEST(BoardScores, PresetDatumsComeFromTheFirstSection) {
  ScoringFixture fx({2, 2}, kButler);
  fx.master().InSections = false;
  fx.master().FixedDatums = true;
  fx.section(0).DatumNS[0] = 500;
  fx.section(0).DatumEW[0] = -300;
  fx.section(1).DatumNS[0] = 2000;  // not the first section: not used
  fx.SetCodes(0, 1, {620, 620});
  fx.SetCodes(1, 1, {620, 620});
  ScoringEvent view = fx.View();
  BoardScores scores(2);
  scores.SetBoardMPs(view, 1, 0, nullptr);
  // 620-500 = 120 -> 3 IMPs; -620+300 = -320 -> -8.
  EXPECT_EQ(scores.NS(1, 1, 2), 3);
  EXPECT_EQ(scores.EW(1, 1, 2), -8);
  EXPECT_EQ(scores.BoardDatum(1).ns, 500);
  EXPECT_EQ(scores.BoardDatum(1).ew, -300);
}

TEST(BoardScores, ArtificialScoreReadFromTheSectionRecord) {
  ScoringFixture fx({4});
  ArtificialScoreSlot& slot = fx.section(0).ArtificialScores[1];
  slot.InUse = -1;
  slot.Board = 1;
  slot.Table = 2;
  slot.Entries[0] = {50, 420, "Both"};
  slot.Entries[1] = {50, -100, "Both"};
  slot.Entries[2] = {30, 600, "Odd"};  // no known side: not used
  fx.SetCodes(0, 1, {420, 8002, 420, -100});
  ScoringEvent view = fx.View();
  BoardScores scores(1);
  scores.SetBoardMPs(view, 1, 0, nullptr);
  // As worked in the field tests: weights 420 2.5, -100 1.5 -> 4.5 and 0.5;
  // the artificial score .5*4.5 + .5*.5 = 2.5 and EW 3.5.
  EXPECT_NEAR(scores.NS(0, 1, 2), 2.5f, 1e-5);
  EXPECT_NEAR(scores.EW(0, 1, 2), 3.5f, 1e-5);
  EXPECT_NEAR(scores.NS(0, 1, 1), 4.5f, 1e-5);
}

// One BoardScores kept for many rescores while a section's table count
// changes: tables past the count the section has now read 0 on every board,
// whichever boards were scored with more tables before.
TEST(BoardScores, TablesPastASectionsCountReadZeroAfterItShrinks) {
  for (bool in_sections : {true, false}) {
    ScoringFixture fx({4, 3});
    fx.master().InSections = in_sections;
    for (int board : {1, 2}) {
      fx.SetCodes(0, board, {620, 170, -100, 420});
      fx.SetCodes(1, board, {650, 140, -50});
    }
    ScoringEvent view = fx.View();
    BoardScores scores(2);
    scores.SetBoardMPs(view, 1, 0, nullptr);
    ASSERT_NE(scores.EW(0, 1, 3), 0.0f);  // -100: EW beat someone either way
    ASSERT_NE(scores.NS(0, 1, 4), 0.0f);  // 420 beat -100

    fx.section(0).Tables = 2;
    scores.SetBoardMPs(view, 1, 0, nullptr);
    scores.SetBoardMPs(view, 2, 0, nullptr);
    for (int board : {1, 2}) {
      for (int table : {3, 4}) {
        EXPECT_EQ(scores.NS(0, board, table), 0.0f) << in_sections << " board " << board << " table " << table;
        EXPECT_EQ(scores.EW(0, board, table), 0.0f) << in_sections << " board " << board << " table " << table;
      }
      EXPECT_NE(scores.EW(0, board, 2), 0.0f) << in_sections << " board " << board;
    }

    // Grown back, the tables are scored again.
    fx.section(0).Tables = 4;
    scores.SetBoardMPs(view, 1, 0, nullptr);
    EXPECT_NE(scores.EW(0, 1, 4), 0.0f) << in_sections;
  }
}

TEST(BoardScores, OutOfRangeBoardsAndTablesAreHarmless) {
  ScoringFixture fx({2});
  fx.section(0).Tables = 500;  // corrupt: read as 100 tables
  ScoringEvent view = fx.View();
  BoardScores scores(1);
  scores.SetBoardMPs(view, 0, 0, nullptr);
  scores.SetBoardMPs(view, 65, 0, nullptr);
  scores.SetBoardMPs(view, 64, 0, nullptr);
  EXPECT_EQ(scores.NS(0, 65, 1), 0.0f);
  EXPECT_EQ(scores.NS(5, 1, 1), 0.0f);
  EXPECT_EQ(scores.NS(0, 1, 101), 0.0f);
}

}  // namespace
}  // namespace swisspairs
