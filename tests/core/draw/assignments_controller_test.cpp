/*
 * Tests AssignmentsController, the screen that opens an event's draw state, draws or hand-enters a
 * round, and edits missing pairs and sitters. FakeAccess serves the event, counts backups as saves
 * and supplies standings from a given order. Screen wires the controller to a temp folder, a
 * settings store and scripted answers. Each test opens the controller first and then checks the
 * grid, lists, prompts, records and save count. The last suite feeds bad sitter and missing slots
 * straight to CheckDrawFields and expects one warning per fault.
 */
#include "draw/assignments_controller.h"

#include <gtest/gtest.h>

#include "core/draw/draw_fixture.h"
#include "store/numbering.h"
#include "support/temp_folder.h"

namespace swisspairs {
namespace {

using test::MakeDrawEvent;
using test::SeatRound;
using test::SectionSpec;

// BackupEvent always succeeds and only counts calls. MakeStandings reads order and scores when it
// is called, so a test sets them before drawing.
class FakeAccess : public AssignmentsEventAccess {
 public:
  FakeAccess(LoadedEvent& ev, std::filesystem::path reports) : ev_(ev), reports_(std::move(reports)) {}
  LoadedEvent& Event() override { return ev_; }
  bool BackupEvent() override {
    ++saves;
    return true;
  }
  std::filesystem::path ReportsFolder() override { return reports_; }
  std::unique_ptr<Standings> MakeStandings() override { return std::make_unique<GivenStandings>(order, scores); }

  // Tests read saves to tell whether an action wrote the event.
  int saves = 0;
  std::vector<int> order;
  std::unordered_map<int, double> scores;

 private:
  LoadedEvent& ev_;
  std::filesystem::path reports_;
};

// Pair p is named "Northp" and "Southp", which gives item texts such as "   8  North8 - South8".
NameTables Names(int pairs) {
  NameTables names;
  for (int p = 1; p <= pairs; ++p) {
    PairNameEntry e;
    e.player1.name = "North" + std::to_string(p);
    e.player2.name = "South" + std::to_string(p);
    names.Append(e);
  }
  return names;
}

// One section of `pairs` pairs, the controller opened over it.
struct Screen {
  // Members initialize in declaration order. tmp exists before settings and access use its path,
  // and EventPairs(ev) reads the member ev after the event has moved in. access keeps a reference
  // to ev, so ev must come before it.
  explicit Screen(LoadedEvent event, std::vector<Answer> answers = {})
      : ev(std::move(event)),
        settings(tmp.path() / "settings"),
        access(ev, tmp.path()),
        prompter(std::move(answers)),
        controller(access, settings, prompter, Names(EventPairs(ev))) {}
  test::TempFolder tmp;
  LoadedEvent ev;
  SettingsStore settings;
  FakeAccess access;
  ScriptedPrompter prompter;
  AssignmentsController controller;
};

std::vector<std::pair<std::string, std::string>> Cells(const AssignmentsController& c) {
  std::vector<std::pair<std::string, std::string>> out;
  for (const GridRow& r : c.grid()) out.emplace_back(r.ns, r.ew);
  return out;
}

// LastAssignedRound 1 selects round 1 and fills the grid from it. MissingPairs slot 0 removes pair
// 7 from present and leaves 7 pairs. Opening raises no prompt.
TEST(AssignmentsOpen, ReadsSettingsListsAndTheLastAssignedRound) {
  LoadedEvent ev = MakeDrawEvent({SectionSpec{.pairs = 8}});
  SeatRound(ev, 1, 1, {{1, 2}, {3, 4}, {5, 6}, {7, 8}});
  ev.Master().event.LastAssignedRound = 1;
  ev.Master().event.MissingPairs[0] = 7;
  Screen s(std::move(ev));
  s.settings.Save("SP", "Assigns", "Danish", "1");
  s.settings.Save("SP", "Assigns", "AllowTriple", "1");
  ASSERT_TRUE(s.controller.Open());
  EXPECT_TRUE(s.controller.option(DrawOption::kDanish));
  EXPECT_TRUE(s.controller.option(DrawOption::kAllowTriple));
  EXPECT_FALSE(s.controller.option(DrawOption::kTriplesAgain));
  EXPECT_FALSE(s.controller.option(DrawOption::kSittersInTriple));
  EXPECT_FALSE(s.controller.option(DrawOption::kUnfixTop));
  EXPECT_EQ(s.controller.chosen_round(), 1);
  EXPECT_EQ(Cells(s.controller), (std::vector<std::pair<std::string, std::string>>{
                                     {"1", "2"}, {"3", "4"}, {"5", "6"}, {"7", "8"}}));
  EXPECT_EQ(s.controller.grid()[0].label, "A 1        ");
  EXPECT_EQ(s.controller.present(), (std::vector<int>{1, 2, 3, 4, 5, 6, 8}));
  EXPECT_EQ(s.controller.missing(), (std::vector<int>{7}));
  EXPECT_EQ(s.controller.state().pairs, 7);
  EXPECT_EQ(s.controller.RoundItems().front(), "Round 1");
  EXPECT_EQ(s.controller.RoundItems().size(), 10u);
  EXPECT_EQ(s.controller.ItemText(8), "   8  North8 - South8");
  EXPECT_TRUE(s.prompter.Texts().empty());
}

// Before any draw, both round actions refuse; note the two differently worded texts. Neither
// saves.
TEST(AssignmentsOpen, NoRoundChosenBeforeTheFirstDraw) {
  Screen s(MakeDrawEvent({SectionSpec{.pairs = 8}}));
  ASSERT_TRUE(s.controller.Open());
  EXPECT_EQ(s.controller.chosen_round(), 0);
  EXPECT_TRUE(s.controller.grid().empty());
  EXPECT_EQ(s.controller.state().button, "Do Round 1 Draw");
  s.controller.DrawSelectedRound();
  EXPECT_EQ(s.prompter.LastText(), "Pls set Round number");
  EXPECT_FALSE(s.controller.RanksRound());
  EXPECT_EQ(s.prompter.LastText(), "Please set Round number");
  EXPECT_EQ(s.access.saves, 0);
}

// Nine pairs with triples allowed need five rows; tables 4 and 5 hold the triple, with 7 against 8
// and 9. Row 3's label gains ": Tri-1".
TEST(AssignmentsDraw, DrawsSavesAndShowsTheRound) {
  Screen s(MakeDrawEvent({SectionSpec{.pairs = 9}}));
  ASSERT_TRUE(s.controller.Open());
  s.controller.SetOption(DrawOption::kAllowTriple, true);
  ASSERT_TRUE(s.controller.Draw());
  EXPECT_EQ(s.access.saves, 1);
  EXPECT_EQ(s.prompter.LastText(), "Round 1 Assignments complete (Over All Sections, Current Round)");
  EXPECT_EQ(s.controller.chosen_round(), 1);
  EXPECT_EQ(Cells(s.controller), (std::vector<std::pair<std::string, std::string>>{
                                     {"1", "2"}, {"3", "4"}, {"5", "6"}, {"7", "8"}, {"7", "9"}}));
  EXPECT_EQ(s.controller.grid()[3].label, "A 4        : Tri-1");
  EXPECT_EQ(s.controller.state().state, "Round 1 Assigned");
}

// The first answer, No, leaves round 2 table 1 at 0. The standings put 8 first: 8 has met 7 so it
// plays 6, and 7 plays 5, giving the grid below. One backup is made.
TEST(AssignmentsDraw, SelectedRoundAsksFirstAndNoLeavesTheEventAlone) {
  LoadedEvent ev = MakeDrawEvent({SectionSpec{.pairs = 8}});
  SeatRound(ev, 1, 1, {{1, 2}, {3, 4}, {5, 6}, {7, 8}});
  ev.Master().event.LastAssignedRound = 1;
  Screen s(std::move(ev), {Answer::No, Answer::Yes, Answer::Yes, Answer::Yes});
  s.access.order = {8, 7, 6, 5, 4, 3, 2, 1};
  ASSERT_TRUE(s.controller.Open());
  s.controller.ChooseRound(2);
  EXPECT_FALSE(s.controller.DrawSelectedRound());
  EXPECT_EQ(s.prompter.LastText(), "Are you absolutely certain you wish to do a Round 2 Draw?");
  EXPECT_EQ(GetMovement(s.ev.Master().event, 2, 1).ns_pair, 0);
  // Yes, then Yes to the incomplete-results warning.
  EXPECT_TRUE(s.controller.DrawSelectedRound());
  EXPECT_EQ(Cells(s.controller), (std::vector<std::pair<std::string, std::string>>{
                                     {"8", "6"}, {"7", "5"}, {"4", "2"}, {"3", "1"}}));
  EXPECT_EQ(s.ev.Master().event.LastAssignedRound, 2);
  EXPECT_EQ(s.access.saves, 1);
}

// Turning arrears on sets DrawTiming to 0 and offers the up-one-table method for round 2, and it
// forces within. SetWithin(false) is then ignored. Turning arrears off sets DrawTiming to -1.
TEST(AssignmentsDraw, ArrearsFollowsIntoTheEventAndTheMethod) {
  LoadedEvent ev = MakeDrawEvent({SectionSpec{.name = "A", .pairs = 8}, SectionSpec{.name = "B", .pairs = 8}});
  SeatRound(ev, 2, 1, {{1, 2}, {3, 4}, {5, 6}, {7, 8}});
  SeatRound(ev, 3, 1, {{9, 10}, {11, 12}, {13, 14}, {15, 16}});
  for (int n : {1, 2, 3}) ev.At(n).event.LastAssignedRound = 1;
  Screen s(std::move(ev));
  ASSERT_TRUE(s.controller.Open());
  EXPECT_FALSE(s.controller.options().arrears);
  s.controller.SetArrears(true);
  EXPECT_EQ(s.ev.Master().event.DrawTiming, 0);
  EXPECT_EQ(s.controller.state().next_round, 2);
  EXPECT_EQ(s.controller.state().method_text, " up one table");
  EXPECT_TRUE(s.controller.options().within);
  // Across the field is not offered for the rotation.
  s.controller.SetWithin(false);
  EXPECT_TRUE(s.controller.options().within);
  s.controller.SetArrears(false);
  EXPECT_EQ(s.ev.Master().event.DrawTiming, -1);
}

struct KeyCase {
  std::string name;
  // "cell:r,c" reads single digits at positions 5 and 7, so rows and columns above 9 cannot be
  // written.
  std::vector<std::string> keys;  // "ch:x", "bs", "del", "enter", "code:n", "cell:r,c"
  std::pair<std::string, std::string> first_row;
  int row;
  int column;
};

class AssignmentsGridKeys : public ::testing::TestWithParam<KeyCase> {};

// The current cell starts at row 0, column 1 (the NS cell of the first table), which is why typing
// appends to "1". Column 0 holds the label.
TEST_P(AssignmentsGridKeys, EditTheCurrentCell) {
  LoadedEvent ev = MakeDrawEvent({SectionSpec{.pairs = 6}});
  SeatRound(ev, 1, 1, {{1, 2}, {3, 4}, {5, 6}});
  ev.Master().event.LastAssignedRound = 1;
  Screen s(std::move(ev));
  ASSERT_TRUE(s.controller.Open());
  for (const std::string& k : GetParam().keys) {
    if (k.rfind("ch:", 0) == 0) s.controller.TypeCharacter(static_cast<unsigned char>(k[3]));
    if (k.rfind("code:", 0) == 0) s.controller.TypeCharacter(std::stoi(k.substr(5)));
    if (k == "bs") s.controller.Backspace();
    if (k == "del") s.controller.DeleteCell();
    if (k == "enter") s.controller.Enter();
    if (k.rfind("cell:", 0) == 0) s.controller.SetCurrentCell(k[5] - '0', k[7] - '0');
  }
  EXPECT_EQ(Cells(s.controller)[0], GetParam().first_row);
  EXPECT_EQ(s.controller.current_row(), GetParam().row);
  EXPECT_EQ(s.controller.current_column(), GetParam().column);
}

// Enter moves from NS to EW, then on to the next row's NS, and from the last EW it wraps to row 0.
// Out-of-range or label cells in SetCurrentCell are ignored, so typing still goes to the cell that
// was current.
INSTANTIATE_TEST_SUITE_P(
    Cases, AssignmentsGridKeys,
    ::testing::Values(
        KeyCase{"typing_appends", {"ch:2", "ch:3"}, {"123", "2"}, 0, 1},
        KeyCase{"backspace_removes_last", {"ch:7", "bs", "bs"}, {"", "2"}, 0, 1},
        KeyCase{"code_127_is_backspace", {"code:127"}, {"", "2"}, 0, 1},
        KeyCase{"codes_outside_30_136_ignored", {"code:29", "code:137", "code:10"}, {"1", "2"}, 0, 1},
        KeyCase{"code_30_and_136_taken", {"code:30", "del", "code:136"}, {"\xcb\x86", "2"}, 0, 1},
        KeyCase{"delete_empties", {"enter", "del"}, {"1", ""}, 0, 2},
        KeyCase{"enter_to_next_row", {"enter", "enter"}, {"1", "2"}, 1, 1},
        KeyCase{"enter_from_last_row_wraps", {"cell:2,2", "enter"}, {"1", "2"}, 0, 1},
        KeyCase{"label_column_not_editable", {"cell:1,0", "ch:9"}, {"19", "2"}, 0, 1},
        KeyCase{"row_outside_grid_ignored", {"cell:3,1", "ch:9"}, {"19", "2"}, 0, 1},
        KeyCase{"backspace_on_empty_cell", {"del", "bs", "ch:4"}, {"4", "2"}, 0, 1}),
    [](const auto& info) { return info.param.name; });

TEST(AssignmentsClipboard, CopyCutAndPasteCutOffAtTheEdges) {
  LoadedEvent ev = MakeDrawEvent({SectionSpec{.pairs = 6}});
  SeatRound(ev, 1, 1, {{1, 2}, {3, 4}, {5, 6}});
  ev.Master().event.LastAssignedRound = 1;
  Screen s(std::move(ev));
  ASSERT_TRUE(s.controller.Open());
  // The arguments are first row, last row, first column, last column: rows 0-1 and columns 1-2
  // here. Cells are joined by tabs and each row ends with \r.
  EXPECT_EQ(s.controller.CopyCells(0, 1, 1, 2), "1\t2\r3\t4\r");
  // Rows 1..9 are cut back to 1..2 and columns 2..5 to column 2, which leaves only the EW cells 4
  // and 6.
  EXPECT_EQ(s.controller.CopyCells(1, 9, 2, 5), "4\r6\r");
  // Row 0 and column 2 only, so the cut empties just row 0's EW cell.
  EXPECT_EQ(s.controller.CutCells(0, 0, 2, 2), "2\r");
  EXPECT_EQ(Cells(s.controller)[0], (std::pair<std::string, std::string>{"1", ""}));
  s.controller.SetCurrentCell(1, 2);
  // Pasting starts at the current cell (1,2). Lines split at \r\n: the second field of each line
  // falls past the last column, and lines past the last row are dropped.
  s.controller.Paste("10\t11\r\n12\t13\r\n14\r\n15\r\n");
  EXPECT_EQ(Cells(s.controller), (std::vector<std::pair<std::string, std::string>>{
                                     {"1", ""}, {"3", "10"}, {"5", "12"}}));
}

TEST(AssignmentsManual, WritesTheTypedSeatingAfterTheReport) {
  LoadedEvent ev = MakeDrawEvent({SectionSpec{.pairs = 6}});
  SeatRound(ev, 1, 1, {{1, 2}, {3, 4}, {5, 6}});
  ev.Master().event.LastAssignedRound = 1;
  Screen s(std::move(ev), {Answer::Yes});
  ASSERT_TRUE(s.controller.Open());
  // After round 2 is chosen the cells hold "0", so the typed 1 and 2 become "01" and "02" at table
  // 1.
  s.controller.ChooseRound(2);
  // The cells hold "0": typing appends, so these read 01 and 02, 1 against 2 again.
  s.controller.TypeCharacter('1');
  s.controller.Enter();
  s.controller.TypeCharacter('2');
  s.controller.SetCurrentCell(1, 1);
  // Row 1 gets 3 against 5 and row 2 gets 4 against 6, so table 3's EW pair is 6.
  s.controller.Paste("3\t5\r4\t6\r");
  std::vector<std::filesystem::path> opened;
  // The callback receives the report path once. The write follows a single Yes to the confirm
  // prompt and saves once.
  ASSERT_TRUE(s.controller.SetManualAssignments([&](const std::filesystem::path& p) { opened.push_back(p); }));
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], s.tmp.path() / "AssignReport.txt");
  EXPECT_EQ(s.prompter.Texts(),
            (std::vector<std::string>{"Confirm you wish to write these Round 2 assignments?",
                                      "Assignments have been written"}));
  EXPECT_EQ(GetMovement(s.ev.Master().event, 2, 3).ew_pair, 6);
  EXPECT_EQ(s.ev.Master().event.LastAssignedRound, 2);
  EXPECT_EQ(s.access.saves, 1);
  EXPECT_EQ(s.controller.chosen_round(), 2);
  // Once written, the cells read 1 and 2 rather than the typed 01 and 02.
  EXPECT_EQ(Cells(s.controller)[0], (std::pair<std::string, std::string>{"1", "2"}));
}

TEST(AssignmentsManual, RefusedGridIsNotSaved) {
  LoadedEvent ev = MakeDrawEvent({SectionSpec{.pairs = 6}});
  SeatRound(ev, 1, 1, {{1, 2}, {3, 4}, {5, 6}});
  ev.Master().event.LastAssignedRound = 1;
  Screen s(std::move(ev));
  ASSERT_TRUE(s.controller.Open());
  // These keys turn the first NS cell "1" into "1.5", which is refused as not numeric.
  s.controller.TypeCharacter('.');
  s.controller.TypeCharacter('5');
  EXPECT_FALSE(s.controller.SetManualAssignments());
  EXPECT_EQ(s.prompter.Texts(), std::vector<std::string>{"Entries must be Numeric"});
  EXPECT_EQ(s.access.saves, 0);
}

TEST(AssignmentsPrint, GridTablesCarryTheirTitles) {
  LoadedEvent ev = MakeDrawEvent({SectionSpec{.pairs = 4}});
  SeatRound(ev, 1, 1, {{1, 2}, {3, 4}});
  ev.Master().event.LastAssignedRound = 1;
  ev.Master().event.Sitters[0] = 3;
  ev.Master().event.SitterTables[0] = 2;
  Screen s(std::move(ev));
  ASSERT_TRUE(s.controller.Open());
  const GridTable grid = s.controller.AssignmentsTable();
  EXPECT_EQ(grid.title, "Assignments List");
  EXPECT_EQ(grid.headers, (std::vector<std::string>{"TABLE", "NS", "EW"}));
  // Row 1 is table A 2; labels are padded as on screen.
  EXPECT_EQ(grid.rows[1], (std::vector<std::string>{"A 2        ", "3", "4"}));
  const GridTable sitters = s.controller.SittersTable();
  EXPECT_EQ(sitters.title, "List of Sitters and their Tables");
  // The sitters list pairs the pair's item text with its table label.
  EXPECT_EQ(sitters.rows, (std::vector<std::vector<std::string>>{{"   3  North3 - South3", "A 2"}}));
}

// Every record of the event holds the same missing and sitter slots.
void ExpectSlotsEverywhere(const LoadedEvent& ev, const std::vector<int>& missing,
                           const std::vector<std::pair<int, int>>& sitters) {
  // Every record is checked, including all 200 missing slots and all 60 sitter slots. Entries past
  // the given lists must be 0, so the slots are packed from the front in the order given.
  for (const auto& [number, recs] : ev.records) {
    SCOPED_TRACE("record " + std::to_string(number));
    for (std::size_t i = 0; i < 200; ++i) {
      EXPECT_EQ(recs.event.MissingPairs[i], i < missing.size() ? missing[i] : 0);
    }
    for (std::size_t i = 0; i < 60; ++i) {
      const auto want = i < sitters.size() ? sitters[i] : std::pair<int, int>{0, 0};
      EXPECT_EQ(recs.event.Sitters[i], want.first);
      EXPECT_EQ(recs.event.SitterTables[i], want.second);
    }
  }
}

// Pairs 1-12 cover both sections. The missing list comes back as {5, 12} though 12 was moved
// first, and 99 is ignored. A missing pair leaves mover_rows, and a pair moved back goes to the
// end of present.
TEST(AssignmentsLists, MovingPairsKeepsEveryRecordInStep) {
  Screen s(MakeDrawEvent({SectionSpec{.name = "A", .pairs = 6}, SectionSpec{.name = "B", .pairs = 6}}));
  ASSERT_TRUE(s.controller.Open());
  s.controller.MoveToMissing(12);
  s.controller.MoveToMissing(5);
  s.controller.MoveToMissing(99);  // not a present pair
  EXPECT_EQ(s.controller.missing(), (std::vector<int>{5, 12}));
  EXPECT_EQ(s.controller.state().pairs, 10);
  EXPECT_EQ(std::count(s.controller.mover_rows().begin(), s.controller.mover_rows().end(), 5), 0);
  ExpectSlotsEverywhere(s.ev, {5, 12}, {});
  s.controller.MoveToPresent(12);
  EXPECT_EQ(s.controller.missing(), (std::vector<int>{5}));
  EXPECT_EQ(s.controller.present().back(), 12);
  ExpectSlotsEverywhere(s.ev, {5}, {});
  EXPECT_EQ(s.access.saves, 0);  // written when the scorer returns
}

// 200 missing is the limit. At 200 the present list is disabled and a further move is ignored
// without a prompt; freeing one pair enables it again.
TEST(AssignmentsLists, TwoHundredMissingDisablePresent) {
  Screen s(MakeDrawEvent({SectionSpec{.name = "A", .pairs = 120}, SectionSpec{.name = "B", .pairs = 120}}));
  ASSERT_TRUE(s.controller.Open());
  for (int p = 1; p <= 200; ++p) s.controller.MoveToMissing(p);
  EXPECT_FALSE(s.controller.present_enabled());
  s.controller.MoveToMissing(201);
  EXPECT_EQ(s.controller.missing().size(), 200u);
  s.controller.MoveToPresent(7);
  EXPECT_TRUE(s.controller.present_enabled());
  EXPECT_TRUE(s.prompter.Texts().empty());
}

// Two six-pair sections give tables 1-6, where table 5 is B 2. Picks are by row index: mover row 8
// is pair 9 and table row 4 is table 5. A picked table leaves table_rows and its pair leaves
// mover_rows until the sitter is removed.
TEST(AssignmentsSitters, PickPairThenTableAndRemoveAgain) {
  Screen s(MakeDrawEvent({SectionSpec{.name = "A", .pairs = 6}, SectionSpec{.name = "B", .pairs = 6}}));
  ASSERT_TRUE(s.controller.Open());
  EXPECT_EQ(s.controller.table_rows(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(s.controller.TableLabel(5), "B 2");
  // A table before a pair does nothing.
  s.controller.PickTable(0);
  EXPECT_TRUE(s.controller.sitter_rows().empty());
  s.controller.PickMover(8);  // pair 9
  EXPECT_TRUE(s.controller.table_grid_enabled());
  s.controller.PickTable(4);  // table 5, "B 2"
  EXPECT_FALSE(s.controller.table_grid_enabled());
  EXPECT_EQ(s.controller.sitter_rows(), (std::vector<Sitter>{{9, 5}}));
  EXPECT_EQ(s.controller.table_rows(), (std::vector<int>{1, 2, 3, 4, 6}));
  EXPECT_EQ(std::count(s.controller.mover_rows().begin(), s.controller.mover_rows().end(), 9), 0);
  s.controller.PickMover(0);
  s.controller.PickTable(0);
  // Pair 1 is in slot 0 although it was picked after pair 9.
  ExpectSlotsEverywhere(s.ev, {}, {{1, 1}, {9, 5}});
  // Sitter row 1 is pair 9 here, so table 5 comes back.
  s.controller.PickSitter(1);
  EXPECT_EQ(s.controller.sitter_rows(), (std::vector<Sitter>{{1, 1}}));
  EXPECT_EQ(s.controller.table_rows(), (std::vector<int>{2, 3, 4, 5, 6}));
  ExpectSlotsEverywhere(s.ev, {}, {{1, 1}});
  // A missing sitter keeps its table in the slots but leaves the grids.
  s.controller.MoveToMissing(1);
  EXPECT_TRUE(s.controller.sitter_rows().empty());
  EXPECT_EQ(s.controller.table_rows().front(), 1);
  ExpectSlotsEverywhere(s.ev, {1}, {{1, 1}});
}

// 140 pairs are enough for 60 sitters. Picking row 0 each time takes a fresh pair and table,
// because each pick removes the previous ones from the grids.
TEST(AssignmentsSitters, SixtiethSlotDisablesThePairGrid) {
  LoadedEvent ev = MakeDrawEvent({SectionSpec{.name = "A", .pairs = 130}, SectionSpec{.name = "B", .pairs = 10}});
  Screen s(std::move(ev));
  ASSERT_TRUE(s.controller.Open());
  for (int i = 0; i < 60; ++i) {
    s.controller.PickMover(0);
    s.controller.PickTable(0);
  }
  EXPECT_EQ(s.controller.sitter_rows().size(), 60u);
  EXPECT_FALSE(s.controller.pair_grid_enabled());
  s.controller.PickMover(0);
  // With all 60 slots full, the pick is ignored and no mover stays picked.
  EXPECT_EQ(s.controller.picked_mover(), 0);
  s.controller.PickSitter(59);
  EXPECT_TRUE(s.controller.pair_grid_enabled());
}

// Both slots give table 3; opening warns once and keeps only the first pair as a sitter.
TEST(AssignmentsSitters, SecondSitterAtATakenTableIsNamedOnOpening) {
  LoadedEvent ev = MakeDrawEvent({SectionSpec{.pairs = 8}});
  EventRecord& m = ev.Master().event;
  m.Sitters[0] = 2;
  m.SitterTables[0] = 3;
  m.Sitters[1] = 5;
  m.SitterTables[1] = 3;
  Screen s(std::move(ev));
  ASSERT_TRUE(s.controller.Open());
  EXPECT_EQ(s.prompter.Texts(), std::vector<std::string>{
                                    "SitterTables gives table 3 (A 3) to pair 2 and to pair 5; pair 5 is not "
                                    "seated there"});
  EXPECT_EQ(s.controller.sitter_rows(), (std::vector<Sitter>{{2, 3}}));
}

// Return writes each option as "1" or "0" under SP/Assigns, which overwrites the AllowTriple value
// saved before opening, and it saves the event once.
TEST(AssignmentsReturn, WritesTheSettingsAndSaves) {
  Screen s(MakeDrawEvent({SectionSpec{.pairs = 8}}));
  s.settings.Save("SP", "Assigns", "AllowTriple", "1");
  ASSERT_TRUE(s.controller.Open());
  s.controller.SetOption(DrawOption::kDanish, true);
  s.controller.SetOption(DrawOption::kAllowTriple, false);
  ASSERT_TRUE(s.controller.Return());
  EXPECT_EQ(s.settings.Get("SP", "Assigns", "Danish"), "1");
  EXPECT_EQ(s.settings.Get("SP", "Assigns", "AllowTriple"), "0");
  EXPECT_EQ(s.access.saves, 1);
}

struct FieldCase {
  std::string name;
  std::vector<std::pair<int, int>> sitters;  // slots in order
  std::vector<int> missing;
  std::vector<std::string> warnings;
};

class DrawFieldChecks : public ::testing::TestWithParam<FieldCase> {};

TEST_P(DrawFieldChecks, NameEachBadField) {
  LoadedEvent ev = MakeDrawEvent({SectionSpec{.pairs = 8}});
  EventRecord& m = ev.Master().event;
  for (std::size_t i = 0; i < GetParam().sitters.size(); ++i) {
    // Record slots are 16-bit, so the values are cast down.
    m.Sitters[i] = static_cast<std::int16_t>(GetParam().sitters[i].first);
    m.SitterTables[i] = static_cast<std::int16_t>(GetParam().sitters[i].second);
  }
  for (std::size_t i = 0; i < GetParam().missing.size(); ++i) {
    m.MissingPairs[i] = static_cast<std::int16_t>(GetParam().missing[i]);
  }
  EXPECT_EQ(CheckDrawFields(ev), GetParam().warnings);
}

// A missing sitter no longer claims its table, so the other pair at table 3 draws no warning in
// either order. A repeated pair keeps its first table silently. Table 9 lies beyond the four
// tables of an eight-pair section.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrawFieldChecks,
    ::testing::Values(
        FieldCase{"clean", {{2, 3}, {5, 4}}, {}, {}},
        FieldCase{"second_sitter_at_a_table",
                  {{2, 3}, {5, 4}, {6, 3}},
                  {},
                  {"SitterTables gives table 3 (A 3) to pair 2 and to pair 6; pair 6 is not seated there"}},
        FieldCase{"missing_first_sitter_leaves_the_table_free", {{2, 3}, {6, 3}}, {2}, {}},
        FieldCase{"missing_second_sitter_is_not_seated_anyway", {{2, 3}, {6, 3}}, {6}, {}},
        FieldCase{"same_pair_twice_keeps_its_first_table", {{2, 3}, {2, 4}}, {}, {}},
        FieldCase{"pair_out_of_range",
                  {{1001, 3}},
                  {},
                  {"Sitters holds a pair number outside 1..1000; it is ignored"}},
        FieldCase{"table_out_of_range",
                  {{2, 9}},
                  {},
                  {"SitterTables holds a table outside the event's tables"}},
        FieldCase{"missing_out_of_range",
                  {},
                  {1200},
                  {"MissingPairs holds a pair number outside 1..1000; it is ignored"}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace swisspairs
