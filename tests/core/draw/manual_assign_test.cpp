/*
 * Tests the manual assignment path. AssignmentGrid gives one editable row per table for a round,
 * and SetManualAssignments checks the typed NS and EW strings, refusing bad input before anything
 * is asked. When the input is accepted, it lists repeats, duplicates and omissions with the
 * standings' VPs, asks for confirmation, and then writes the movement, the board records and a
 * report file. The later suite covers PasteGrid and CopyGrid, which fill and read the grid as tab-
 * and carriage-return-separated text starting from a chosen cell. Each test checks the prompter
 * texts, the outcome and what was stored.
 */
#include "draw/manual_assign.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/draw/draw_fixture.h"
#include "store/numbering.h"
#include "support/temp_folder.h"

namespace swisspairs {
namespace {

using test::MakeDrawEvent;
using test::SeatRound;
using test::SectionSpec;

// missing lists pairs marked absent. lines is the expected report when the input is accepted.
struct GridCase {
  std::string name;
  std::vector<std::pair<std::string, std::string>> cells;  // tables 1..5 of round 2
  std::vector<int> missing;
  std::vector<std::string> messages;  // refusal, or empty when the report is made
  std::vector<std::string> lines;
};

class ManualGrid : public ::testing::TestWithParam<GridCase> {};

// Round 1 seats 1-2, 3-4, 5-6, 7-8, 9-10, and the repeat lines in the cases refer back to it. The
// report shows pair 1 at 23.5 VPs, pair 2 at 20, and every other pair at 0.
TEST_P(ManualGrid, ChecksAndReports) {
  const GridCase& c = GetParam();
  LoadedEvent ev = MakeDrawEvent({SectionSpec{.pairs = 10}});
  // Five tables make the grid exactly five rows, checked next.
  ev.Master().event.Tables = 5;
  SeatRound(ev, 1, 1, {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}});
  // Round 1 counts as drawn, so round 2 is the one being entered.
  ev.Master().event.LastAssignedRound = 1;
  for (std::size_t i = 0; i < c.missing.size(); ++i) ev.Master().event.MissingPairs[i] = std::int16_t(c.missing[i]);
  std::vector<GridRow> rows = AssignmentGrid(ev, 2);
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[0].label, "A 1        ");
  // Only the first cells.size() rows are overwritten; the rest keep what AssignmentGrid produced.
  for (std::size_t i = 0; i < c.cells.size(); ++i) std::tie(rows[i].ns, rows[i].ew) = c.cells[i];
  GivenStandings standings({}, {{1, 23.5}, {2, 20}, {12, 7.25}});
  // Refused cases expect the refusal to be the only prompt, so validation runs before the single
  // Yes would be used.
  ScriptedPrompter prompter({Answer::Yes});
  test::TempFolder tmp;
  const ManualOutcome out = SetManualAssignments(ev, 2, rows, standings, prompter, tmp.path() / "AssignReport.txt");
  if (!c.messages.empty()) {
    EXPECT_EQ(prompter.Texts(), c.messages);
    EXPECT_FALSE(out.written);
    // A refusal must leave table 1 of round 2 unseated.
    EXPECT_EQ(GetMovement(ev.Master().event, 2, 1).ns_pair, 0);
    return;
  }
  // Report lines are compared exactly, including the trailing space after "Not Assigned".
  EXPECT_EQ(out.lines, c.lines);
  EXPECT_TRUE(out.written);
  EXPECT_EQ(ev.Master().event.LastAssignedRound, 2);
}

// In "clean", absent pair 10 keeps 9's bye out of the report. A blank " " counts as empty, so
// present pair 10 is reported unassigned. Pair 1 typed at tables 1 and 4 gives two lines, with the
// later table first; 9-10 repeats round 1. Decimals and letters get the generic numeric message. A
// negative entry or 40000 names the table and column. Pair 11 is beyond the ten pairs.
INSTANTIATE_TEST_SUITE_P(
    Cases, ManualGrid,
    ::testing::Values(
        GridCase{"clean", {{"1", "3"}, {"2", "4"}, {"5", "7"}, {"6", "8"}, {"9", ""}}, {10}, {}, {}},
        GridCase{"left_out_present_pair",
                 {{"1", "3"}, {"2", "4"}, {"5", "7"}, {"6", "8"}, {"9", " "}},
                 {},
                 {},
                 {"Pair 10 (0 VPs) - Not Assigned "}},
        GridCase{"typed_twice",
                 {{"1", "3"}, {"2", "4"}, {"5", "7"}, {"6", "1"}, {"9", "10"}},
                 {8},
                 {},
                 {"Pair 1 (23.5 VPs) assigned against Pair 6 (0 VPs) at Table A 4",
                  "Pair 1 (23.5 VPs) assigned against Pair 3 (0 VPs) at Table A 1",
                  "Pair 9 (0 VPs) already played Pair 10(0 VPs) at Table A 5",
                  "Pair 10 (0 VPs) already played Pair 9(0 VPs) at Table A 5"}},
        GridCase{"repeat_of_round_one",
                 {{"1", "2"}, {"3", "5"}, {"4", "6"}, {"7", "9"}, {"8", "10"}},
                 {},
                 {},
                 {"Pair 1 (23.5 VPs) already played Pair 2(20 VPs) at Table A 1",
                  "Pair 2 (20 VPs) already played Pair 1(23.5 VPs) at Table A 1"}},
        GridCase{"decimal", {{"3.5", "1"}}, {}, {"Entries must be Numeric"}, {}},
        GridCase{"letters", {{"1", "x"}}, {}, {"Entries must be Numeric"}, {}},
        GridCase{"negative", {{"1", "2"}, {"-3", "4"}}, {}, {"Table 2 Col 1 entry invalid"}, {}},
        GridCase{"too_big", {{"1", "40000"}}, {}, {"Table 1 Col 2 entry invalid"}, {}},
        GridCase{"beyond_the_tables", {{"1", "11"}}, {}, {"Invalid Pair 11"}, {}}),
    [](const auto& info) { return info.param.name; });

TEST(ManualAssign, WritesBoardsAndKeepsTheNextRound) {
  // Five pairs at three tables, 6 boards per round, so round 2 uses boards 7..12.
  LoadedEvent ev = MakeDrawEvent({SectionSpec{.pairs = 5, .tables = 3}}, 10, 6);
  // The 9-9 seating in round 3 is a marker that writing round 2 must leave intact.
  SeatRound(ev, 1, 3, {{9, 9}});  // round 3 must survive
  EventRecord& rec = ev.Master().event;
  // Triple arrays are indexed by round minus one, so these mark tables 2 and 3 as round 2's
  // triple.
  rec.TripleTable1[1] = 2;
  rec.TripleTable2[1] = 3;
  std::vector<GridRow> rows = AssignmentGrid(ev, 2);
  // Table 1 is a bye for pair 5, and tables 2 and 3 share pair 1.
  rows[0].ns = "5";
  rows[0].ew = "";
  rows[1].ns = "1";
  rows[1].ew = "2";
  rows[2].ns = "1";
  rows[2].ew = "3";
  GivenStandings standings({});
  ScriptedPrompter prompter({Answer::Yes});
  test::TempFolder tmp;
  // The test never creates folder "r", yet reads the report from it afterwards, so the write must
  // create it.
  const ManualOutcome out = SetManualAssignments(ev, 2, rows, standings, prompter, tmp.path() / "r" / "AssignReport.txt");
  ASSERT_TRUE(out.written);
  // The triple's shared pair is reported like any pair typed twice.
  EXPECT_EQ(out.lines, (std::vector<std::string>{"Pair 1 (0 VPs) assigned against Pair 3 (0 VPs) at Table A 3",
                                                 "Pair 1 (0 VPs) assigned against Pair 2 (0 VPs) at Table A 2",
                                                 "Pair 4 (0 VPs) - Not Assigned "}));
  EXPECT_EQ(prompter.Texts(), (std::vector<std::string>{"Confirm you wish to write these Round 2 assignments?",
                                                        "Assignments have been written"}));
  // A bye row is stored with EW 0 and still gets board set 2.
  const MovementEntry bye = GetMovement(rec, 2, 1);
  EXPECT_EQ(bye.ns_pair, 5);
  EXPECT_EQ(bye.ew_pair, 0);
  EXPECT_EQ(bye.board_set, 2);
  // Boards 7..12; the triple tables take 7-9 and 10-12.
  EXPECT_EQ(ev.Master().board.At(9, 2).EWPair, 2);
  EXPECT_EQ(ev.Master().board.At(10, 2).EWPair, 0);
  EXPECT_EQ(ev.Master().board.At(10, 3).EWPair, 3);
  EXPECT_EQ(ev.Master().board.At(9, 3).EWPair, 0);
  EXPECT_EQ(GetMovement(rec, 3, 1).ns_pair, 9);
  EXPECT_EQ(rec.TripleTable1[1], 2);
  std::ifstream report(tmp.path() / "r" / "AssignReport.txt");
  std::string first;
  std::getline(report, first);
  // Report lines end in CR LF; getline strips only the LF, leaving "\r".
  EXPECT_EQ(first, "Assignment Duplications and Omissions\r");
}

// Round 0 is refused with a message. A No to the confirmation then leaves round 1 unwritten and
// LastAssignedRound at 0.
TEST(ManualAssign, NoRoundChosenAndNoAreRefusals) {
  LoadedEvent ev = MakeDrawEvent({SectionSpec{.pairs = 4}});
  GivenStandings standings({});
  ScriptedPrompter prompter({Answer::No});
  test::TempFolder tmp;
  EXPECT_FALSE(SetManualAssignments(ev, 0, {}, standings, prompter, tmp.path() / "a.txt").written);
  EXPECT_EQ(prompter.LastText(), "Pls set Round number");
  std::vector<GridRow> rows = AssignmentGrid(ev, 1);
  rows[0].ns = "1";
  rows[0].ew = "2";
  EXPECT_FALSE(SetManualAssignments(ev, 1, rows, standings, prompter, tmp.path() / "a.txt").written);
  EXPECT_EQ(GetMovement(ev.Master().event, 1, 1).ns_pair, 0);
  EXPECT_EQ(ev.Master().event.LastAssignedRound, 0);
}

}  // namespace
}  // namespace swisspairs

namespace swisspairs {
namespace {

struct PasteCase {
  std::string name;
  // row and col pick the starting cell: col 1 is the NS column and col 2 the EW column.
  int row, col;
  std::string text;
  std::vector<std::pair<std::string, std::string>> expected;
};

class GridPaste : public ::testing::TestWithParam<PasteCase> {};

TEST_P(GridPaste, FillsFromTheCellCutAtTheEdges) {
  const PasteCase& c = GetParam();
  std::vector<GridRow> rows(3);
  // Every cell starts as "0" so untouched cells stay visible in the result.
  for (auto& r : rows) r.ns = r.ew = "0";
  PasteGrid(rows, c.row, c.col, c.text);
  std::vector<std::pair<std::string, std::string>> got;
  for (const auto& r : rows) got.push_back({r.ns, r.ew});
  EXPECT_EQ(got, c.expected);
}

// Rows are split on \r and stray \n is dropped. Fields past the third row or past the EW column
// are discarded. An empty field between tabs sets the cell to "".
INSTANTIATE_TEST_SUITE_P(
    Cases, GridPaste,
    ::testing::Values(PasteCase{"two_rows", 0, 1, "1\t2\r3\t4\r", {{"1", "2"}, {"3", "4"}, {"0", "0"}}},
                      PasteCase{"line_feeds_dropped", 1, 1, "5\t6\r\n7\t8\r\n", {{"0", "0"}, {"5", "6"}, {"7", "8"}}},
                      PasteCase{"cut_at_the_bottom", 2, 1, "1\t2\r3\t4", {{"0", "0"}, {"0", "0"}, {"1", "2"}}},
                      PasteCase{"cut_at_the_right", 0, 2, "9\t10\t11", {{"0", "9"}, {"0", "0"}, {"0", "0"}}},
                      PasteCase{"empty_cell", 0, 1, "\t4", {{"", "4"}, {"0", "0"}, {"0", "0"}}}),
    [](const auto& info) { return info.param.name; });

TEST(GridCopy, IsTheFormPasteReads) {
  std::vector<GridRow> rows(2);
  rows[0].ns = "1";
  rows[0].ew = "2";
  rows[1].ns = "3";
  rows[1].ew = "";
  // Each row is written as NS, tab, EW, CR, so an empty EW yields "3\t\r", and pasting that text
  // back restores the cells.
  const std::string text = CopyGrid(rows, 0, 1);
  EXPECT_EQ(text, "1\t2\r3\t\r");
  std::vector<GridRow> back(2);
  PasteGrid(back, 0, 1, text);
  EXPECT_EQ(back[0].ew, "2");
  EXPECT_EQ(back[1].ns, "3");
  EXPECT_EQ(back[1].ew, "");
}

}  // namespace
}  // namespace swisspairs
