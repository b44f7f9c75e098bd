/*
 * Tests the match-adjust and split-score rules kept on a section's EventRecord. MatchAdjustSet
 * checks each side's adjust against the scoring method's range, writes accepted values into one of
 * the section's twenty MatchAdjusts slots and calls a save callback; MatchAdjustShow and
 * MatchAdjustDelete find a slot by table and round. SplitScoreSet reads a weighted-scores box,
 * checks each score against the board through ScoreTables and checks that the percentages sum to
 * 100 per side, then fills one of five ArtificialScores slots and returns the code text.
 * PrintAssignedScores and its HTML form list the slots in use through a LineSink, and a
 * ScriptedPrompter records every message for comparison.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/prompter.h"
#include "scoring/board_field.h"
#include "scoring/match_adjusts.h"
#include "scoring/split_scores.h"
#include "store/board_record.h"
#include "store/event_record.h"

namespace swisspairs {
namespace {

// The list is "0", then falling half-point steps from the method's top down to 0.5, then -0.5 down
// to minus the top: a top of 20 gives 1 + 2 * 40 = 81 entries, and a top of 30 for percentages
// gives 1 + 2 * 60 = 121.
TEST(MatchAdjusts, ListTexts) {
  const std::vector<std::string> pairs = AdjustListTexts(kSwissPairs);
  ASSERT_EQ(pairs.size(), 81u);  // "0", 40 above, 40 below
  EXPECT_EQ(pairs[0], "0");
  EXPECT_EQ(pairs[1], "20");
  EXPECT_EQ(pairs[2], "19.5");
  EXPECT_EQ(pairs[40], "0.5");
  EXPECT_EQ(pairs[41], "-0.5");
  EXPECT_EQ(pairs[80], "-20");
  const std::vector<std::string> percents = AdjustListTexts(kSwissPercents);
  ASSERT_EQ(percents.size(), 121u);
  EXPECT_EQ(percents[1], "30");
  EXPECT_EQ(percents[120], "-30");
  EXPECT_EQ(AdjustListTexts(kButler).size(), 81u);
}

// messages holds the prompter texts expected, in order; an empty list means the set was silent.
struct SetCase {
  std::string label;
  int method;
  float ns_score, ew_score;
  AdjustChoice lists;
  AdjustChoice stored;  // 0/0 = nothing stored
  std::vector<std::string> messages;
};

// A side that breaks its range gets a warning and is stored as 0 while the other side is kept,
// e.g. NS 25 + 16 = 41 > 40 stores NS 0 and EW 1; EW 10 - 10.5 = -0.5 < 0 under percentages stores
// EW 0.
TEST(MatchAdjusts, SetChecksEachSide) {
  const std::vector<SetCase> cases = {
      {"plain", kSwissPairs, 19, 1, {2, -1}, {2, -1}, {}},
      // VPs + adjust must lie within -40 ... 40 (twice the list's 20).
      {"NS beyond 40", kSwissPairs, 25, 5, {16, 1}, {0, 1}, {"Warning: Invalid NS Adjust"}},
      {"EW below -40", kButler, 0, -25, {0, -16}, {0, 0}, {"Warning: Invalid EW Adjust"}},
      {"both at the edge", kButler, 20, -20, {20, -20}, {20, -20}, {}},
      // Percentages + adjust within 0 ... 100.
      {"percent over 100", kSwissPercents, 90, 10, {11, -10}, {0, -10}, {"Warning: Invalid NS Adjust"}},
      {"percent below 0", kSwissPercents, 90, 10, {10, -10.5f}, {10, 0}, {"Warning: Invalid EW Adjust"}},
  };
  for (const auto& c : cases) {
    EventRecord section;
    ScriptedPrompter prompter;
    int saves = 0;
    // The second argument is table 3, round 2, the method and the two sides' scores, as the slot
    // checks below confirm.
    AdjustChoice shown =
        MatchAdjustSet(section, {3, 2, c.method, c.ns_score, c.ew_score}, c.lists, prompter, [&] { ++saves; });
    EXPECT_EQ(prompter.Texts(), c.messages) << c.label;
    EXPECT_EQ(shown.ns, c.stored.ns) << c.label;
    EXPECT_EQ(shown.ew, c.stored.ew) << c.label;
    // When both sides end at 0 no slot is taken, so the slot stays free and the callback runs once
    // instead of twice.
    const bool stored = c.stored.ns != 0 || c.stored.ew != 0;
    EXPECT_EQ(section.MatchAdjusts[0].InUse, stored ? -1 : 0) << c.label;
    EXPECT_EQ(saves, stored ? 2 : 1) << c.label;
    if (stored) {
      EXPECT_EQ(section.MatchAdjusts[0].Table, 3) << c.label;
      EXPECT_EQ(section.MatchAdjusts[0].Round, 2) << c.label;
      EXPECT_EQ(section.MatchAdjusts[0].NSAdjust, c.stored.ns) << c.label;
      EXPECT_EQ(section.MatchAdjusts[0].EWAdjust, c.stored.ew) << c.label;
    }
  }
}

TEST(MatchAdjusts, ReplaceRemoveShowAndRunOutOfSlots) {
  EventRecord section;
  ScriptedPrompter prompter;
  // These calls pass an empty callback and are checked only through the slots they leave.
  MatchAdjustSet(section, {3, 2, kSwissPairs, 10, 10}, {2, -1}, prompter, {});
  MatchAdjustSet(section, {3, 2, kSwissPairs, 10, 10}, {1.5f, 0}, prompter, {});
  // The second replaced the first: still one slot in use.
  int used = 0;
  // A slot in use has InUse -1; counting them shows the second set overwrote the first rather than
  // taking a new slot.
  for (const auto& slot : section.MatchAdjusts) used += slot.InUse == -1;
  EXPECT_EQ(used, 1);
  AdjustChoice shown = MatchAdjustShow(section, 3, 2, kSwissPairs);
  EXPECT_EQ(shown.ns, 1.5f);
  EXPECT_EQ(shown.ew, 0.0f);
  // Show matches both table and round, so the same table in round 1 finds nothing and gives 0.
  EXPECT_EQ(MatchAdjustShow(section, 3, 1, kSwissPairs).ns, 0.0f);  // other round
  // "0" in both lists removes it.
  MatchAdjustSet(section, {3, 2, kSwissPairs, 10, 10}, {0, 0}, prompter, {});
  for (const auto& slot : section.MatchAdjusts) EXPECT_NE(slot.InUse, -1);
  EXPECT_TRUE(prompter.Texts().empty());

  // Values off the list are not selected.
  section.MatchAdjusts[4] = {-1, 5, 1, 2.25f, 25.0f};
  shown = MatchAdjustShow(section, 5, 1, kSwissPairs);
  EXPECT_EQ(shown.ns, 0.0f);
  EXPECT_EQ(shown.ew, 0.0f);
  EXPECT_EQ(MatchAdjustShow(section, 5, 1, kSwissPercents).ew, 25.0f);
  // Delete reports whether it found a slot, so a second delete of the same match returns false.
  EXPECT_TRUE(MatchAdjustDelete(section, 5, 1));
  EXPECT_FALSE(MatchAdjustDelete(section, 5, 1));

  // Twenty matches adjusted; the 21st is refused.
  for (int t = 1; t <= 20; ++t) MatchAdjustSet(section, {t, 1, kSwissPairs, 10, 10}, {1, 0}, prompter, {});
  EXPECT_TRUE(prompter.Texts().empty());
  // With all twenty slots full the 21st match gets the message and no slot is written, which the
  // loop below checks by table.
  MatchAdjustSet(section, {21, 1, kSwissPairs, 10, 10}, {1, 0}, prompter, {});
  EXPECT_EQ(prompter.LastText(), "Exceeded maximum Match adjusts per Section - 20");
  for (const auto& slot : section.MatchAdjusts) EXPECT_NE(slot.Table, 21);
}

// Fresh ScoreTables and an empty section for each test; cases that need their own section declare
// one locally.
class SplitScores : public ::testing::Test {
 protected:
  ScoreTables tables_;
  EventRecord section_;
};

TEST_F(SplitScores, SetChecksLegalityAndSums) {
  struct Case {
    std::string label;
    int board;
    WeightedBox box;
    std::string text;
    std::string message;
  };
  // A Both line counts toward both NS and EW, so one NS-only line at 100 leaves EW at 0 and is
  // refused, while 60 on Both gives 60/60, which is also not 100.
  const std::vector<Case> cases = {
      {"both sides 50/50", 1, {{{"50", "420", "Both"}, {"50", "-100", "Both"}}}, "8001", ""},
      {"NS only", 1, {{{"100", "420", "NS"}}}, "", "Please assign NS/EW Percents to 100% in the Weighted Scores box"},
      {"split 100 each", 1, {{{"100", "420", "NS"}, {"100", "-50", "EW"}}}, "8001", ""},
      // 620 is no score on board 1 (nobody vulnerable).
      {"illegal on board 1", 1, {{{"100", "620", "Both"}}}, "", "Illegal Score"},
      {"legal on board 2", 2, {{{"100", "620", "Both"}}}, "8001", ""},
      // A line without a side or with a non-numeric score is not used.
      {"unused lines", 1, {{{"100", "420", "Both"}, {"50", "abc", "Both"}, {"50", "-100", ""}}}, "8001", ""},
      {"sums 60/60", 1, {{{"60", "420", "Both"}}}, "", "Please assign NS/EW Percents to 100% in the Weighted Scores box"},
  };
  for (const auto& c : cases) {
    EventRecord section;
    // The table is 4 throughout; the returned text is "8001" for the first slot and empty when the
    // box is refused.
    SplitScoreOutcome out = SplitScoreSet(section, c.board, 4, c.box, tables_);
    EXPECT_EQ(out.score_text, c.text) << c.label;
    EXPECT_EQ(out.message, c.message) << c.label;
    // Only an accepted box marks slot 0 as used; a refused one leaves it free.
    EXPECT_EQ(section.ArtificialScores[0].InUse, c.text.empty() ? 0 : -1) << c.label;
  }
}

TEST_F(SplitScores, StoredEntriesShowAndDelete) {
  // The blank middle line is kept as an entry with zeros, as the Entries[1] check below shows.
  WeightedBox box{{{"50", "420", "Both"}, {"", "", ""}, {"50", "-100", "Both"}}};
  ASSERT_EQ(SplitScoreSet(section_, 1, 4, box, tables_).score_text, "8001");
  const ArtificialScoreSlot& slot = section_.ArtificialScores[0];
  EXPECT_EQ(slot.Board, 1);
  EXPECT_EQ(slot.Table, 4);
  EXPECT_EQ(slot.Entries[0].Percent, 50);
  EXPECT_EQ(slot.Entries[0].Score, 420);
  EXPECT_EQ(slot.Entries[0].Side, "Both");
  EXPECT_EQ(slot.Entries[1].Percent, 0);
  EXPECT_EQ(slot.Entries[2].Score, -100);

  // Storing again on the same board and table reuses the freed slot.
  ASSERT_EQ(SplitScoreSet(section_, 1, 4, {{{"100", "-50", "Both"}}}, tables_).score_text, "8001");
  // A different table takes the next slot, so its code text is 8002.
  ASSERT_EQ(SplitScoreSet(section_, 1, 5, box, tables_).score_text, "8002");

  ScriptedPrompter prompter;
  WeightedBox shown;
  ASSERT_TRUE(SplitScoreShow(section_, 1, 4, shown, prompter));
  EXPECT_EQ(shown[0].percent, "100");
  EXPECT_EQ(shown[0].score, "-50");
  EXPECT_EQ(shown[0].side, "Both");
  // An unused entry comes back with percent "0", an empty score and side "Both".
  EXPECT_EQ(shown[1].percent, "0");
  EXPECT_EQ(shown[1].score, "");
  EXPECT_EQ(shown[1].side, "Both");
  EXPECT_TRUE(prompter.Texts().empty());
  // No slot holds board 2 at table 4, so Show returns false and tells the user.
  EXPECT_FALSE(SplitScoreShow(section_, 2, 4, shown, prompter));
  EXPECT_EQ(prompter.LastText(), "This is not an Assigned Score");

  EXPECT_TRUE(SplitScoreDelete(section_, 1, 4));
  EXPECT_FALSE(SplitScoreDelete(section_, 1, 4));
  // Deleting board 1 table 4 frees only slot 0; slot 1, stored for table 5, stays in use.
  EXPECT_EQ(section_.ArtificialScores[1].InUse, -1);
}

TEST_F(SplitScores, SixthIsRefusedAndNothingChanges) {
  WeightedBox box{{{"100", "420", "Both"}}};
  for (int t = 1; t <= 5; ++t) ASSERT_EQ(SplitScoreSet(section_, 1, t, box, tables_).message, "");
  // A whole copy of the section lets the refused sixth set be shown to change no slot.
  const EventRecord before = section_;
  SplitScoreOutcome out = SplitScoreSet(section_, 1, 6, box, tables_);
  EXPECT_EQ(out.message, "Maximum of 5 artificial scores");
  EXPECT_EQ(out.score_text, "");
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(section_.ArtificialScores[k].InUse, before.ArtificialScores[k].InUse);
    EXPECT_EQ(section_.ArtificialScores[k].Table, before.ArtificialScores[k].Table);
  }
}

// Collects every line the printers emit, in order.
class Lines : public LineSink {
 public:
  void Line(std::string_view text) override { lines.emplace_back(text); }
  std::vector<std::string> lines;
};

// Slots are listed in slot order, not board order, so board 3 in slot 0 prints before board 1 in
// slot 2; the freed slot 3 and slot 4 with board 9 outside 1...8 are skipped.
TEST_F(SplitScores, PrintedListsInSlotOrderWithinTheBoardRange) {
  auto boards = std::make_unique<BoardRecord>();
  boards->At(3, 2) = {5, 6, 0};
  boards->At(1, 1) = {1, 2, 0};
  section_.ArtificialScores[0].InUse = -1;
  section_.ArtificialScores[0].Board = 3;
  section_.ArtificialScores[0].Table = 2;
  section_.ArtificialScores[0].Entries[0] = {60, 420, "Both"};
  section_.ArtificialScores[0].Entries[1] = {40, -100, "NS"};
  section_.ArtificialScores[0].Entries[2] = {40, 50, "EW"};
  section_.ArtificialScores[2].InUse = -1;
  section_.ArtificialScores[2].Board = 1;
  section_.ArtificialScores[2].Table = 1;
  section_.ArtificialScores[2].Entries[0] = {100, 0, "Both"};
  section_.ArtificialScores[3] = section_.ArtificialScores[2];
  section_.ArtificialScores[3].InUse = 0;  // freed: not listed
  section_.ArtificialScores[4] = section_.ArtificialScores[2];
  section_.ArtificialScores[4].Board = 9;  // beyond the range

  Lines text;
  PrintAssignedScores(section_, *boards, 1, 8, text);
  // The NS and EW pairs come from the BoardRecord entry for the slot's board and table, and every
  // entry but the last is followed by padding.
  EXPECT_EQ(text.lines, (std::vector<std::string>{
                            "Assigned Scores: ",
                            "Board 3  NS5  EW6  60% Score = 420 to Both  40% Score = -100 to NS    40% Score = 50 to EW  ",
                            "Board 1  NS1  EW2  100% Score = 0 to Both",
                        }));

  Lines none;
  // When no slot falls in the range, not even the heading line is written.
  PrintAssignedScores(section_, *boards, 10, 20, none);
  EXPECT_TRUE(none.lines.empty());

  Lines html;
  AssignedScoreColours colours;
  colours.heading_background = "#112233";
  // In the range 1...2 only board 1 qualifies, giving a heading row spanning six columns in the
  // given colour, one row for that slot and the closing tag.
  PrintAssignedScoresHtml(section_, *boards, 1, 2, colours, html);
  ASSERT_EQ(html.lines.size(), 3u);
  EXPECT_NE(html.lines[0].find("colspan=\"6\""), std::string::npos);
  EXPECT_NE(html.lines[0].find("#112233"), std::string::npos);
  EXPECT_NE(html.lines[0].find("Assigned Scores: "), std::string::npos);
  EXPECT_NE(html.lines[1].find("Board 1"), std::string::npos);
  EXPECT_NE(html.lines[1].find("100% Score = 0 to Both"), std::string::npos);
  EXPECT_EQ(html.lines[2], "</table>");
}

}  // namespace
}  // namespace swisspairs
