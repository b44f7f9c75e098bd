// The score-entry controller: typed entries and commands, the grid, the
// after-entry step, the adjust lists, clearing, the missing-scores listing,
// the options, and what is saved (and not saved) after each change.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "common/prompter.h"
#include "core/scoring/scoring_fixture.h"
#include "scoring/score_code.h"
#include "scoring/score_entry.h"
#include "store/event_checks.h"
#include "store/event_store.h"
#include "store/numbering.h"
#include "support/temp_folder.h"

namespace swisspairs {
namespace {

using test::ScoringFixture;

// Round 1 of a section of `tables` tables and 4 boards a round: table t
// has NS pair t and EW pair t + tables playing board set 1.
void SeatRound(ScoringFixture& f, int s, int tables, int round = 1, int board_set = 1) {
  // Fixes the section at 4 boards a round, 12 boards and 3 rounds, so board set n covers boards
  // 4n-3..4n, e.g. set 1 -> boards 1-4.
  EventRecord& rec = f.section(s);
  rec.BoardsPerRound = 4;
  rec.Boards = 12;
  rec.Rounds = 3;
  rec.LastRound = 3;
  // Each table gets both a movement entry and a per-board seating; a board whose seating has no
  // pairs shows as not in play, as the later tests show.
  for (int t = 1; t <= tables; ++t) {
    const auto ns = static_cast<int16_t>(t), ew = static_cast<int16_t>(t + tables);
    SetMovement(rec, round, t, {ns, ew, static_cast<int16_t>(board_set)});
    for (int b = 1; b <= 4; ++b) {
      const int board = (board_set - 1) * 4 + b;
      f.boards(s).At(board, t).NSPair = ns;
      f.boards(s).At(board, t).EWPair = ew;
    }
  }
}

// Stands in for the store: it serves the fixture's view for any session, records every set of
// changed records it is asked to save, and can be told to fail a save so refusals can be tested.
class FakeAccess : public ScoreEntryAccess {
 public:
  explicit FakeAccess(ScoringFixture& f) : f_(f) {}
  // Logs which session was asked for and returns the same fixture view every time.
  ScoringEvent SessionView(int session) override {
    sessions.push_back(session);
    return f_.View();
  }
  // Keeps every ChangedRecords passed in, so a test can compare what was saved with what really
  // changed; returns false while fail is set.
  bool SaveRecords(const ScoringEvent&, const ChangedRecords& changed) override {
    saved.push_back(changed);
    return !fail;
  }
  std::string Caption() override { return "Event 1   Test"; }
  // Counts calls, so a test can check that Return leaves the screen once.
  void Leave() override { ++left; }

  std::vector<int> sessions;
  std::vector<ChangedRecords> saved;
  bool fail = false;
  int left = 0;

 private:
  ScoringFixture& f_;
};

// One section of four tables, round 1 seated, the controller open on
// table 1 round 1.
struct Desk {
  // The controller is declared last, so access, score_tables and prompter are constructed before
  // it is; Open runs only after round 1 is seated.
  explicit Desk(int method = kSwissPairs, ScoreEntrySettings settings = {}, int tables = 4)
      : f({tables}, method), access(f), controller(access, score_tables, prompter, settings, nullptr) {
    f.section(0).SectionName = 'A';
    SeatRound(f, 0, tables);
    controller.Open();
  }
  const ContractEntry& Slot(int board, int table = 1) { return f.contracts(0).At(board, table); }
  // Finds a row by its board number, not its position, and throws std::out_of_range when no shown
  // row has that board.
  const ScoreRow& Row(int board) {
    for (const ScoreRow& r : controller.rows()) {
      if (r.board == board) return r;
    }
    throw std::out_of_range("no row");
  }
  // Types `text` into row `row` and presses Enter.
  EntryOutcome Type(int row, const std::string& text) {
    // Rows are zero-based: row 0 is board 1 of the seated set.
    controller.SetCurrentRow(row);
    controller.SetEditor(text);
    return controller.PressEnter();
  }

  ScoreTables score_tables;
  ScriptedPrompter prompter;
  ScoringFixture f;
  FakeAccess access;
  ScoreEntryController controller;
};

TEST(ScoreEntryGrid, OpensOnTheFirstTableAndRoundWithHeadingsByMethod) {
  struct Case {
    int method;
    std::string ns, ew, vps, top;
  };
  // Column headings depend on the scoring method; only Swiss Pairs shows a top label.
  const std::vector<Case> cases = {
      {kSwissPairs, "NSmp", "EWmp", "VPs", "Top = 6"},  {kSwissPercents, "NSmp", "EWmp", "%", ""},
      {kButler, "NSImp", "EWImp", "VPs", ""},           {kCrossImpComparisons, "NSXc", "EWXc", "VPs", ""},
      {kCrossImpSqrt, "NSXq", "EWXq", "VPs", ""},       {kCrossImpRaw, "NSXn", "EWXn", "VPs", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    Desk d(c.method);
    EXPECT_EQ(d.controller.table(), 1);
    EXPECT_EQ(d.controller.round(), 1);
    EXPECT_EQ(d.controller.rounds(), (std::vector<int>{1, 2, 3}));
    const auto h = d.controller.Headings();
    // Headings 7 and 8 are the per-board NS and EW value columns, named by the method.
    EXPECT_EQ(h[7], c.ns);
    EXPECT_EQ(h[8], c.ew);
    EXPECT_EQ(d.controller.MatchHeadings()[2], c.vps);
    EXPECT_EQ(d.controller.TopLabel(), c.top);  // 4 tables: top 2 * 4 - 2
    ASSERT_EQ(d.controller.rows().size(), 4u);
    // Row 1 shows board 2 and its vulnerability, NS.
    EXPECT_EQ(d.controller.rows()[1].cells[0], "2");
    EXPECT_EQ(d.controller.rows()[1].cells[1], "NS");
    // The match rows list the NS pair, then the EW pair: table 1 seats pair 1 against 1 + 4 = 5.
    EXPECT_EQ(d.controller.match_rows()[0].pair, 1);
    EXPECT_EQ(d.controller.match_rows()[1].pair, 5);
    // Opening sound records asks no question.
    EXPECT_TRUE(d.prompter.Texts().empty());
  }
}

TEST(ScoreEntryGrid, QuickTableSelectColumnsRoundHalvesToEven) {
  // CInt((tables + 3) / 4 + 1): 2.5 -> 2, 3.5 -> 4, 4.5 -> 4.
  const std::vector<std::pair<int, int>> cases = {{1, 2}, {2, 2}, {3, 2}, {4, 3}, {5, 3}, {7, 4},
                                                  {9, 4}, {11, 4}, {13, 5}, {15, 6}, {100, 27}};
  // E.g. 7 tables: (7 + 3) / 4 + 1 = 3.5, rounded to even gives 4; 11 tables give 4.5 -> 4; 100
  // tables give 26.75 -> 27.
  for (auto [tables, columns] : cases) {
    Desk d(kSwissPairs, {}, tables);
    EXPECT_EQ(d.controller.table_count(), tables);
    EXPECT_EQ(d.controller.quick_columns(), columns) << tables << " tables";
  }
}

// One typed entry: its text and options, the refusal expected, the slot's code afterwards, and the
// grid's contract, declarer, lead and NS plus and minus cells.
struct EntryCase {
  std::string label;
  int board;
  std::string text;
  ScoreEntryOptions options;
  std::string message;  // "" = stored
  int code;             // the slot's code afterwards
  std::string contract, declarer, lead, ns_plus, ns_minus;
};

TEST(ScoreEntryTyping, EntriesAreDecodedCheckedAndShown) {
  // ScoreEntryOptions takes us_style, omit_last_zero and omit_vul_check in that order, as the
  // three named sets show.
  const ScoreEntryOptions plain{}, us{true, false, false}, no_zero{false, true, false}, no_vul{false, false, true};
  // A refused entry leaves code 1, the not-entered value; a pass shows as Pass and Out, and a
  // percentage as two percent cells; with omit_last_zero, 42 becomes 420, but a contract entry is
  // scored, not multiplied.
  const std::vector<EntryCase> cases = {
      {"plain score", 1, "420", plain, "", 420, "", "", "", "420", ""},
      {"negative score", 1, "-100", plain, "", -100, "", "", "", "", "100"},
      {"omit last zero multiplies", 1, "42", no_zero, "", 420, "", "", "", "420", ""},
      {"contract entry not multiplied", 1, "4S=N", no_zero, "", 420, "4S=", "N", "", "420", ""},
      {"620 needs vulnerability", 1, "620", plain, "Illegal Score", 1, "", "", "", "", ""},
      {"620 without the check", 1, "620", no_vul, "", 620, "", "", "", "620", ""},
      {"7610 never", 1, "7610", no_vul, "Illegal Score", 1, "", "", "", "", ""},
      {"pass", 1, "0", plain, "", 0, "", "", "", "Pass", "Out"},
      {"60/40", 1, "60/40", plain, "", 16040, "", "", "", "60%", "40%"},
      {"50/50", 1, "50/50", plain, "", 15050, "", "", "", "50%", "50%"},
      {"rubbish", 1, "XYZ", plain, "Invalid contract details", 1, "", "", "", "", ""},
      {"contract that cannot be", 1, "8S=N", plain, "Invalid contract details", 1, "", "", "", "", ""},
      // The help's examples, board 1 (nobody vulnerable).
      {"1N+1W6H", 1, "1N+1W6H", plain, "", -120, "1NT+1", "W", "6H", "", "120"},
      {"4H=S AC", 1, "4H=S AC", plain, "", 420, "4H=", "S", "AC", "420", ""},
      {"3Nx-2N", 1, "3Nx-2N", plain, "", -300, "3NTx-2", "N", "", "", "300"},
      {"2S10E", 1, "2S10E", plain, "", -170, "2S+2", "E", "", "", "170"},
      {"6Dxx13W", 1, "6Dxx13W", plain, "", -1580, "6Dxx+1", "W", "", "", "1580"},
      {"3NT**-2E", 1, "3NT**-2E", plain, "", 600, "3NTxx-2", "E", "", "600", ""},
      {"US 1N2N", 1, "1N2N", us, "", 120, "1NT+1", "N", "", "120", ""},
      {"US 4H4SS3", 1, "4H4SS3", us, "", 420, "4H=", "S", "S3", "420", ""},
      {"US 6Dx-2N", 1, "6Dx-2N", us, "", -300, "6Dx-2", "N", "", "", "300"},
      // Board 2: NS vulnerable.
      {"vulnerable game", 2, "4S=N", plain, "", 620, "4S=", "N", "", "620", ""},
  };
  for (const EntryCase& c : cases) {
    SCOPED_TRACE(c.label);
    ScoreEntrySettings settings;
    settings.entry = c.options;
    Desk d(kSwissPairs, settings);
    // Board b is on row b - 1, since round 1 plays board set 1.
    const EntryOutcome out = d.Type(c.board - 1, c.text);
    // A refusal gives exactly one message; a stored entry gives none.
    EXPECT_EQ(out.messages, c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
    EXPECT_EQ(out.refused, !c.message.empty());
    EXPECT_EQ(d.Slot(c.board).ScoreCode, c.code);
    EXPECT_EQ(out.score_code, c.code);
    const ScoreRow& row = d.Row(c.board);
    EXPECT_EQ(row.cells[2], c.contract);
    EXPECT_EQ(row.cells[3], c.declarer);
    EXPECT_EQ(row.cells[4], c.lead);
    EXPECT_EQ(row.cells[5], c.ns_plus);
    EXPECT_EQ(row.cells[6], c.ns_minus);
    // A stored entry moves down a row; a refused one keeps it and saves nothing.
    EXPECT_EQ(d.controller.current_row(), c.message.empty() ? c.board : c.board - 1);
    if (!c.message.empty()) {
      EXPECT_TRUE(d.access.saved.empty());
    }
  }
}

// The help's decoding examples as stored: score code, contract code (the
// undoubled, doubled and redoubled blocks of 35), declarer, result code
// (1..13 down, 14 made, 15.. over) and lead code.
TEST(ScoreEntryTyping, HelpExamplesStoreTheirCodes) {
  struct Case {
    std::string text;
    bool us_style;
    int score, contract, result, lead;
    std::string declarer;
  };
  // E.g. 4H=S makes exactly, result 14; 3Nx-2N is two down, result 2; 2S10E takes 10 tricks, two
  // over, result 16; with no lead given the lead code is 0; 3Nx (51) and 3NT** (86) lie one block
  // of 35 apart.
  const std::vector<Case> cases = {
      {"1N+1W6H", false, -120, 6, 15, 83, "W"},   {"4H=S AC", false, 420, 19, 14, 65, "S"},
      {"3Nx-2N", false, -300, 51, 2, 0, "N"},     {"2S10E", false, -170, 10, 16, 0, "E"},
      {"6Dxx13W", false, -1580, 98, 15, 0, "W"},  {"3NT**-2E", false, 600, 86, 2, 0, "E"},
      {"1N2N", true, 120, 6, 15, 0, "N"},         {"4H4SS3", true, 420, 19, 14, 41, "S"},
      {"6Dx-2N", true, -300, 63, 2, 0, "N"},      {"4S=N", false, 420, 20, 14, 0, "N"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ScoreEntrySettings settings;
    settings.entry.us_style = c.us_style;
    Desk d(kSwissPairs, settings);
    d.Type(0, c.text);
    EXPECT_EQ(d.Slot(1).ScoreCode, c.score);
    EXPECT_EQ(d.Slot(1).ContractCode, c.contract);
    EXPECT_EQ(d.Slot(1).Declarer, c.declarer);
    EXPECT_EQ(d.f.boards(0).At(1, 1).ResultCode, c.result);
    EXPECT_EQ(d.Slot(1).LeadCode, c.lead);
  }
}

TEST(ScoreEntryGrid, ButlerDatumAndTheHalfMatchOfATriple) {
  Desk butler(kButler);
  // Under Butler, column 9 shows each board's datum; board 1 has 420, 400 and -100 at tables 2-4
  // and 450 typed at table 1, so its datum is nonzero; board 2, with nothing entered, shows 0.
  butler.f.SetCodes(0, 1, {1, 420, 400, -100});
  butler.Type(0, "450");
  ASSERT_TRUE(butler.Row(1).datum.has_value());
  EXPECT_EQ(butler.Row(1).cells[9], std::to_string(*butler.Row(1).datum));
  EXPECT_NE(*butler.Row(1).datum, 0);
  EXPECT_EQ(butler.Row(2).cells[9], "0");
  Desk pairs;
  // Swiss Pairs leaves the datum column blank.
  EXPECT_EQ(pairs.Row(1).cells[9], "");

  // Tables 2 and 3 form the round's triple: pair 2 sits NS at both, the
  // first half (boards 1-2) against 6, the second (boards 3-4) against 7.
  Desk d;
  EventRecord& rec = d.f.section(0);
  rec.TripleTable1[0] = 2;
  rec.TripleTable2[0] = 3;
  // Table 3 gets the same board set 1, so both triple tables hold boards 1-4 in the movement, and
  // the per-board seating decides which half each one plays.
  SetMovement(rec, 1, 3, {2, 7, 1});
  for (int b = 1; b <= 4; ++b) {
    // A default BoardEntry seats nobody, so table 2 plays only boards 1-2 and table 3 only boards
    // 3-4.
    d.f.boards(0).At(b, 2) = b <= 2 ? BoardEntry{2, 6, 0} : BoardEntry{};
    d.f.boards(0).At(b, 3) = b >= 3 ? BoardEntry{2, 7, 0} : BoardEntry{};
  }
  // Tables 1 and 4 get scores for the typed 110s to be compared with; tables 2 and 3 stay blank
  // for typing.
  for (int b = 1; b <= 4; ++b) d.f.SetCodes(0, b, {-100, 1, 1, 170});
  d.controller.SelectTable(2);
  d.Type(0, "110");
  d.Type(1, "110");
  d.controller.SelectTable(3);
  // Board 1 is not in play at table 3, since nobody sits there for it.
  EXPECT_FALSE(d.Row(1).in_play);
  d.Type(2, "110");
  d.Type(3, "110");
  const auto& ns = d.controller.match_rows()[0];
  EXPECT_EQ(ns.pair, 2);
  // The second half alone: this table's two boards.
  EXPECT_FLOAT_EQ(ns.mps, d.Row(3).ns_value + d.Row(4).ns_value);
  EXPECT_EQ(d.controller.match_rows()[1].pair, 7);
  d.controller.SelectTable(2);
  // Back at table 2, the NS matchpoints cover only its first-half boards.
  EXPECT_FLOAT_EQ(d.controller.match_rows()[0].mps, d.Row(1).ns_value + d.Row(2).ns_value);
  EXPECT_FALSE(d.Row(3).in_play);
}

TEST(ScoreEntryTyping, PlainScoreClearsTheContractDetails) {
  Desk d;
  d.Type(0, "4H=S AC");
  ASSERT_NE(d.Slot(1).ContractCode, 0);
  // A bare score wipes the contract, declarer, lead and result, so no detail of the earlier
  // contract is left beside the new score.
  d.Type(0, "450");
  EXPECT_EQ(d.Slot(1).ScoreCode, 450);
  EXPECT_EQ(d.Slot(1).ContractCode, 0);
  EXPECT_EQ(d.Slot(1).Declarer, "");
  EXPECT_EQ(d.Slot(1).LeadCode, 0);
  EXPECT_EQ(d.f.boards(0).At(1, 1).ResultCode, 0);
}

TEST(ScoreEntryKeys, CommandKeysSignKeysAndRowWrap) {
  Desk d;
  // A command key into an empty box runs at once.
  d.controller.SetCurrentRow(0);
  EntryOutcome out;
  // Digits go into the editor box, and TypeKey returns false while no command has run.
  for (char k : std::string("420")) EXPECT_FALSE(d.controller.TypeKey(k));
  EXPECT_EQ(d.controller.editor(), "420");
  EXPECT_FALSE(d.controller.PressEnter().refused);
  EXPECT_EQ(d.Slot(1).ScoreCode, 420);
  // "100" then "-" enters -100; "+" enters unchanged.
  for (char k : std::string("100")) d.controller.TypeKey(k);
  // With digits in the box, '-' stores the score negated and moves on, so board 2 gets -100; '+'
  // then stores 110 as typed on board 3.
  EXPECT_TRUE(d.controller.TypeKey('-', &out));
  EXPECT_EQ(d.Slot(2).ScoreCode, -100);
  for (char k : std::string("110")) d.controller.TypeKey(k);
  EXPECT_TRUE(d.controller.TypeKey('+', &out));
  EXPECT_EQ(d.Slot(3).ScoreCode, 110);
  // "-" into an empty box is just typed.
  EXPECT_FALSE(d.controller.TypeKey('-'));
  EXPECT_EQ(d.controller.editor(), "-");
  d.controller.SetEditor("");
  // "d" (any case) deletes at once.
  d.controller.SetCurrentRow(0);
  EXPECT_TRUE(d.controller.TypeKey('d', &out));
  EXPECT_EQ(d.Slot(1).ScoreCode, 1);
  // Up from the first row goes to the last, down from the last to the first.
  d.controller.SetCurrentRow(0);
  d.controller.PressUp();
  EXPECT_EQ(d.controller.current_row(), 3);
  d.controller.PressDown();
  EXPECT_EQ(d.controller.current_row(), 0);
}

TEST(ScoreEntryKeys, EnterRepeatsOnlyOnAnEmptyRowAndForgetsOnTableChange) {
  Desk d;
  d.Type(0, "4S=N");
  EXPECT_EQ(d.controller.current_row(), 1);
  // Empty Enter on a not-entered row repeats.
  const EntryOutcome rep = d.controller.PressEnter();
  EXPECT_FALSE(rep.refused);
  // The repeated 4S=N is scored again on board 2, where NS are vulnerable, so it gives 620, not
  // 420.
  EXPECT_EQ(d.Slot(2).ScoreCode, 620);
  // Empty Enter on a scored row stores nothing and moves down.
  d.controller.SetCurrentRow(0);
  const std::size_t saves = d.access.saved.size();
  EXPECT_FALSE(d.controller.PressEnter().refused);
  EXPECT_EQ(d.Slot(1).ScoreCode, 420);
  EXPECT_EQ(d.controller.current_row(), 1);
  // An Enter that changes nothing makes no save.
  EXPECT_EQ(d.access.saved.size(), saves);
  // "." and "R" repeat too.
  d.controller.SetCurrentRow(2);
  d.controller.TypeKey('.');
  EXPECT_EQ(d.Slot(3).ScoreCode, 420);  // EW vulnerable: NS's game is worth 420
  EXPECT_EQ(d.Row(3).cells[2], "4S=");
  // A new table forgets the last entry.
  d.controller.SelectTable(2);
  EXPECT_EQ(d.controller.current_row(), 0);
  // With nothing remembered, an empty Enter has nothing to repeat and is refused as an invalid
  // contract.
  const EntryOutcome none = d.controller.PressEnter();
  EXPECT_TRUE(none.refused);
  EXPECT_EQ(none.messages, std::vector<std::string>{"Invalid contract details"});
  EXPECT_EQ(d.Slot(1, 2).ScoreCode, 1);
}

// Repeating a contract scores it again on the board it is repeated on.
TEST(ScoreEntryFaults, RepeatOfAContractIsScoredOnTheCurrentBoard) {
  struct Case {
    std::string first;
    int repeat_board;
    int code;  // 1 = refused
    std::string contract;
  };
  const std::vector<Case> cases = {
      {"4S=N", 2, 620, "4S="},      // NS vulnerable on board 2
      {"4S=N", 3, 420, "4S="},      // EW vulnerable: NS not
      {"3NX-2N", 4, -500, "3NTx-2"},  // all vulnerable
      {"4S=E", 2, -420, "4S="},     // EW not vulnerable on board 2
      {"110", 2, 110, ""},          // a plain score is taken as it is
  };
  // The contract, not its score, is remembered, so the repeat follows the new board's
  // vulnerability: 3NX-2N on board 4, all vulnerable, gives -500.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first + " then board " + std::to_string(c.repeat_board));
    Desk d;
    d.Type(0, c.first);
    d.controller.SetCurrentRow(c.repeat_board - 1);
    d.controller.TypeKey('R');
    EXPECT_EQ(d.Slot(c.repeat_board).ScoreCode, c.code);
    EXPECT_EQ(d.Row(c.repeat_board).cells[2], c.contract);
  }
  // A plain score that is illegal on the new board is refused.
  ScoreEntrySettings no_vul;
  no_vul.entry.omit_vul_check = true;
  Desk d(kSwissPairs, no_vul);
  // 620 is stored on board 2 with the vulnerability check off; once the check is back on,
  // repeating it onto board 1, where nobody is vulnerable, is refused.
  d.Type(1, "620");
  // settings() gives a writable reference, so options can change while the controller is open.
  d.controller.settings().entry.omit_vul_check = false;
  d.controller.SetCurrentRow(0);
  const EntryOutcome out = d.controller.PressEnter();
  EXPECT_EQ(out.messages, std::vector<std::string>{"Illegal Score"});
  EXPECT_EQ(d.Slot(1).ScoreCode, 1);
}

TEST(ScoreEntryCommands, FoulToggleAndItsRefusals) {
  struct Case {
    std::string label;
    int method;
    std::string before;  // "" = leave blank
    int code;
    std::string message, ns_plus, ns_minus;
  };
  // Fouling subtracts 20000 from a bridge score, and the grid appends F; a blank or percentage row
  // is refused, and Butler and Swiss Percents refuse it outright, keeping the score.
  const std::vector<Case> cases = {
      {"pass fouled", kSwissPairs, "0", -20000, "", "0 F", ""},
      {"plus fouled", kSwissPairs, "420", 420 - 20000, "", "420 F", ""},
      {"minus fouled", kSwissPairs, "-100", -100 - 20000, "", "", "100 F"},
      {"blank", kSwissPairs, "", 1, "A fouled board must have a valid bridge score", "", ""},
      {"percentage", kSwissPairs, "60/40", 16040, "A fouled board must have a valid bridge score", "60%", "40%"},
      {"Butler", kButler, "420", 420, "Fouled Boards only used for Pairs Scoring", "420", ""},
      {"Swiss Percents", kSwissPercents, "420", 420, "Fouled Boards only used for Pairs Scoring", "420", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Desk d(c.method);
    if (!c.before.empty()) d.Type(0, c.before);
    d.controller.SetCurrentRow(0);
    EntryOutcome out;
    // TypeKey fills in the outcome when it is given one.
    d.controller.TypeKey('F', &out);
    EXPECT_EQ(d.Slot(1).ScoreCode, c.code);
    EXPECT_EQ(out.messages, c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
    EXPECT_EQ(d.Row(1).cells[5], c.ns_plus);
    EXPECT_EQ(d.Row(1).cells[6], c.ns_minus);
  }
  // F again restores the score; the contract details stay.
  Desk d;
  d.Type(0, "4H=S AC");
  d.controller.SetCurrentRow(0);
  d.controller.TypeKey('F');
  EXPECT_EQ(d.Slot(1).ScoreCode, 420 - 20000);
  EXPECT_EQ(d.Row(1).cells[2], "4H=");
  d.controller.SetCurrentRow(0);
  d.controller.TypeKey('F');
  EXPECT_EQ(d.Slot(1).ScoreCode, 420);
  EXPECT_EQ(d.Row(1).cells[4], "AC");
}

TEST(ScoreEntryCommands, ArrowSwitchAsksAndCreditsThePairsAsTheySat) {
  Desk d;
  d.Type(0, "420");
  // Answering No declines and leaves the seating as it was.
  d.prompter.PlanAnswers({Answer::No});
  d.controller.SetCurrentRow(0);
  EntryOutcome out;
  d.controller.TypeKey('A', &out);
  EXPECT_TRUE(out.declined);
  EXPECT_EQ(d.f.boards(0).At(1, 1).NSPair, 1);
  d.prompter.PlanAnswers({Answer::Yes});
  d.controller.SetCurrentRow(0);
  d.controller.TypeKey('a', &out);
  EXPECT_FALSE(out.refused);
  EXPECT_EQ(out.messages, std::vector<std::string>{"Pls confirm Arrowswitch"});
  // The confirmation defaults to No.
  EXPECT_EQ(d.prompter.entries().back().default_answer, Answer::No);
  // Yes swaps the board's seated pairs, 1 and 5, marks the row with an A in column 7 and saves the
  // board record; other boards keep their seating.
  EXPECT_EQ(d.f.boards(0).At(1, 1).NSPair, 5);
  EXPECT_EQ(d.f.boards(0).At(1, 1).EWPair, 1);
  EXPECT_TRUE(d.Row(1).arrow);
  EXPECT_EQ(d.Row(1).cells[7].substr(0, 1), "A");
  EXPECT_FALSE(d.Row(2).arrow);
  EXPECT_EQ(d.access.saved.back().sections[0] & kSaveBoardRecord, kSaveBoardRecord);
}

TEST(ScoreEntryCommands, WeightedScoresStoreShowAndRepeat) {
  Desk d;
  // Scores that can happen whoever is vulnerable.
  d.controller.weighted_box()[0] = {"50", "110", "Both"};
  d.controller.weighted_box()[1] = {"50", "-100", "Both"};
  d.controller.SetCurrentRow(0);
  EntryOutcome out;
  // W stores the box as artificial slot 1, code 8001, and marks that slot in use in the section
  // record.
  d.controller.TypeKey('W', &out);
  EXPECT_FALSE(out.refused);
  EXPECT_EQ(d.Slot(1).ScoreCode, 8001);
  EXPECT_EQ(d.Row(1).cells[5], "Artf");
  EXPECT_EQ(d.f.section(0).ArtificialScores[0].InUse, -1);
  // R after a weighted score stores the box again on the next board.
  d.controller.TypeKey('R', &out);
  // R stores the box into a new slot, so board 2 gets 8002.
  EXPECT_EQ(d.Slot(2).ScoreCode, 8002);
  // S shows it and leaves the row where it is.
  d.controller.weighted_box() = {};
  d.controller.SetCurrentRow(0);
  d.controller.TypeKey('S', &out);
  // S reloads the emptied box from the stored slot.
  EXPECT_EQ(d.controller.weighted_box()[1].score, "-100");
  EXPECT_EQ(d.controller.current_row(), 0);
  // Another value frees the artificial score.
  d.Type(0, "420");
  // Overwriting the artificial code frees its slot, after which S has nothing to show.
  EXPECT_EQ(d.f.section(0).ArtificialScores[0].InUse, 0);
  d.controller.SetCurrentRow(0);
  d.controller.TypeKey('S', &out);
  EXPECT_EQ(out.messages, std::vector<std::string>{"This is not an Assigned Score"});
  // A single NS line is refused and changes nothing.
  d.controller.weighted_box() = {};
  // With a single NS line the EW side gets no weight, so the box is refused and board 3 stays
  // blank.
  d.controller.weighted_box()[0] = {"100", "420", "NS"};
  d.controller.SetCurrentRow(2);
  d.controller.TypeKey('W', &out);
  EXPECT_EQ(out.messages,
            std::vector<std::string>{"Please assign NS/EW Percents to 100% in the Weighted Scores box"});
  EXPECT_EQ(d.Slot(3).ScoreCode, 1);
}

TEST(ScoreEntryFaults, RowsWithoutPairsShowNothingAndTakeNoEntry) {
  Desk d;
  // A triple's middle board: nobody sat at board 3 of table 2.
  d.f.boards(0).At(3, 2).NSPair = 0;
  d.f.boards(0).At(3, 2).EWPair = 0;
  d.controller.SelectTable(2);
  ASSERT_EQ(d.controller.rows().size(), 4u);
  EXPECT_FALSE(d.Row(3).in_play);
  for (const std::string& cell : d.Row(3).cells) EXPECT_EQ(cell, "");
  // Scores, commands and an empty Enter all fail on a row without pairs; a Yes is planned for
  // each, so a refusal is not just a declined prompt.
  for (std::string text : {"420", "F", "D", "A", "W", "0", ""}) {
    SCOPED_TRACE(text);
    d.prompter.PlanAnswers({Answer::Yes});
    const EntryOutcome out = d.Type(2, text);
    EXPECT_EQ(d.Slot(3, 2).ScoreCode, 1);
    EXPECT_EQ(d.f.boards(0).At(3, 2).NSPair, 0);
    if (!text.empty()) {
      EXPECT_TRUE(out.refused);
    }
  }
  // None of these attempts saved anything.
  EXPECT_TRUE(d.access.saved.empty());
  // A bye shows no boards at all.
  SetMovement(d.f.section(0), 1, 3, {3, 0, 1});
  d.controller.SelectTable(3);
  EXPECT_TRUE(d.controller.rows().empty());
  EXPECT_TRUE(d.Type(0, "420").refused);
}

TEST(ScoreEntryFaults, AutoNextTableCountsOnlyBoardsSomebodyPlayed) {
  ScoreEntrySettings settings;
  settings.auto_next_table = true;
  Desk d(kSwissPairs, settings, 2);
  // Table 2 is a triple's table whose middle board nobody plays.
  d.f.boards(0).At(3, 2).NSPair = 0;
  d.f.boards(0).At(3, 2).EWPair = 0;
  // The one Yes answers the move-to-next question asked once table 1's four boards are scored.
  d.prompter.PlanAnswers({Answer::Yes});
  for (int row = 0; row < 4; ++row) d.Type(row, "110");
  // Table 1 complete: the next is table 2.
  EXPECT_EQ(d.prompter.LastText(), "Move to next unscored Table?");
  EXPECT_EQ(d.controller.table(), 2);
  d.Type(0, "110");
  d.Type(1, "110");
  // Table 2's unplayed board 3 is not counted, so boards 1, 2 and 4 complete the round.
  const EntryOutcome last = d.Type(3, "110");
  EXPECT_EQ(last.messages, std::vector<std::string>{"All Tables in Section A scored for Round 1"});
  EXPECT_EQ(d.Slot(3, 2).ScoreCode, 1);
}

TEST(ScoreEntryAfter, NoToMoveGoesDownARowAndWithoutAutoNextRowsWrap) {
  ScoreEntrySettings settings;
  settings.auto_next_table = true;
  Desk d(kSwissPairs, settings, 2);
  d.Type(0, "110");
  d.Type(1, "110");
  d.Type(2, "110");
  // Answering No keeps table 1, and the row moves down from the last one, wrapping to row 0.
  d.prompter.PlanAnswers({Answer::No});
  d.Type(3, "110");
  EXPECT_EQ(d.prompter.LastText(), "Move to next unscored Table?");
  EXPECT_EQ(d.controller.table(), 1);
  EXPECT_EQ(d.controller.current_row(), 0);
  // Within the table, while it has blank boards, no question.
  d.controller.SelectTable(2);
  d.prompter.Clear();
  d.Type(0, "420");
  // While the table still has blank boards, no question is asked.
  EXPECT_TRUE(d.prompter.Texts().empty());
  EXPECT_EQ(d.controller.current_row(), 1);
}

TEST(ScoreEntryLists, NextAndPreviousTablesWrap) {
  Desk d;
  EntryOutcome out;
  // P and / go back a table, and N and * go forward; both wrap across the four tables.
  d.controller.TypeKey('P', &out);
  EXPECT_EQ(d.controller.table(), 4);
  d.controller.TypeKey('*', &out);
  EXPECT_EQ(d.controller.table(), 1);
  d.controller.TypeKey('N', &out);
  EXPECT_EQ(d.controller.table(), 2);
  d.controller.TypeKey('/', &out);
  EXPECT_EQ(d.controller.table(), 1);
  // A table whose first boards are scored opens on the first blank one.
  d.Type(0, "110");
  d.Type(1, "110");
  d.controller.SelectTable(2);
  d.controller.SelectTable(1);
  // Selecting a table again puts the cursor on its first blank board, here board 3.
  EXPECT_EQ(d.controller.current_row(), 2);
}

TEST(ScoreEntryAdjust, ListsByMethodPickAndBusyFlag) {
  Desk percents(kSwissPercents);
  // The adjust list depends on the method: its second entry is 30 under Swiss Percents and 20
  // under Swiss Pairs.
  EXPECT_EQ(percents.controller.AdjustTexts()[1], "30");
  // NS tops every board: 100 %, so any plus adjustment is refused.
  for (int b = 1; b <= 4; ++b) percents.f.SetCodes(0, b, {1, -100, -100, -100});
  for (int row = 0; row < 4; ++row) percents.Type(row, "110");
  EXPECT_EQ(percents.controller.match_rows()[0].cells[2], "100");
  // A plus NS adjustment on 100 % is refused with a warning, but the EW part is still stored and
  // shown.
  const EntryOutcome warned = percents.controller.PickAdjust(0.5f, 1);
  EXPECT_TRUE(warned.refused);
  EXPECT_EQ(warned.messages, std::vector<std::string>{"Warning: Invalid NS Adjust"});
  EXPECT_EQ(percents.f.section(0).MatchAdjusts[0].NSAdjust, 0);
  EXPECT_EQ(percents.f.section(0).MatchAdjusts[0].EWAdjust, 1);
  EXPECT_EQ(percents.controller.match_rows()[1].cells[3], "1");
  Desk d;
  EXPECT_EQ(d.controller.AdjustTexts()[1], "20");
  for (int row = 0; row < 4; ++row) d.Type(row, "110");
  // While the busy flag is set, a pick is ignored.
  d.controller.SetAdjustBusy(true);
  d.controller.PickAdjust(2, -1);
  EXPECT_EQ(d.f.section(0).MatchAdjusts[0].InUse, 0);
  d.controller.SetAdjustBusy(false);
  // A pick takes the first adjust slot, stores both parts, shows them in the match rows and saves
  // only the section's event record.
  const EntryOutcome out = d.controller.PickAdjust(2, -1);
  EXPECT_TRUE(out.messages.empty());
  EXPECT_EQ(d.f.section(0).MatchAdjusts[0].InUse, -1);
  EXPECT_EQ(d.controller.match_rows()[0].cells[3], "2");
  EXPECT_EQ(d.controller.match_rows()[1].cells[3], "-1");
  EXPECT_EQ(d.access.saved.back().sections[0], kSaveEventRecord);
  // Picking 0 and 0 frees the slot again.
  d.controller.PickAdjust(0, 0);
  for (const MatchAdjust& a : d.f.section(0).MatchAdjusts) EXPECT_NE(a.InUse, -1);
}

TEST(ScoreEntryClear, ClearsEveryBoardOfTheTableAfterYes) {
  Desk d;
  d.Type(0, "4H=S AC");
  d.controller.weighted_box()[0] = {"100", "420", "Both"};
  d.controller.SetCurrentRow(1);
  // Board 2 gets a weighted score, so clearing must also free its artificial slot.
  d.controller.TypeKey('W');
  d.Type(0, "4H=S AC");
  d.controller.SelectTable(2);
  d.Type(0, "420");
  d.controller.SelectTable(1);
  d.prompter.PlanAnswers({Answer::No});
  // No declines, and nothing is cleared.
  EXPECT_TRUE(d.controller.ClearAllScores().declined);
  EXPECT_EQ(d.Slot(1).ScoreCode, 420);
  d.prompter.PlanAnswers({Answer::Yes});
  d.controller.ClearAllScores();
  EXPECT_EQ(d.prompter.LastText(), "Pls confirm you want to clear all the displayed scores?");
  // Every board returns to not entered, with its contract and result wiped.
  for (int b = 1; b <= 4; ++b) {
    EXPECT_EQ(d.Slot(b).ScoreCode, 1);
    EXPECT_EQ(d.Slot(b).ContractCode, 0);
    EXPECT_EQ(d.f.boards(0).At(b, 1).ResultCode, 0);
  }
  EXPECT_EQ(d.f.section(0).ArtificialScores[0].InUse, 0);
  EXPECT_EQ(d.Slot(1, 2).ScoreCode, 420);  // other tables keep theirs
}

// Every change saves exactly the records that differ afterwards; a failed
// save changes nothing in memory and refuses the entry.
TEST(ScoreEntrySaving, SavesExactlyTheChangedRecords) {
  // Runs within sections and across the field, each with and without the leader's Butler datum,
  // over three sections of two tables.
  for (bool in_sections : {true, false}) {
    for (bool leaders : {false, true}) {
      SCOPED_TRACE(std::string(in_sections ? "within sections" : "across the field") +
                   (leaders ? ", leader's datum" : ""));
      ScoringFixture f({2, 2, 2}, leaders ? kButler : kSwissPairs);
      for (int s = 0; s < 3; ++s) {
        SeatRound(f, s, 2);
        f.section(s).InSections = in_sections;
        f.section(s).SectionName = std::string(1, static_cast<char>('A' + s));
      }
      f.master().InSections = in_sections;
      f.master().LeadersButler = leaders;
      f.master().EventKind = kKindMultiSection;
      f.SetResult(0, 1, 1, 420, 1, 3);
      ScoreTables tables;
      ScriptedPrompter prompter;
      FakeAccess access(f);
      ScoreEntryController c(access, tables, prompter, {}, nullptr);
      // Encodes the master and then each section's three records in a fixed order: index 0 is the
      // master, and 1 + 3s, 2 + 3s and 3 + 3s are section s's event, board and contract records.
      auto encode = [&] {
        std::vector<std::vector<std::uint8_t>> out{EncodeEventRecord(f.master())};
        for (int s = 0; s < 3; ++s) {
          out.push_back(EncodeEventRecord(f.section(s)));
          out.push_back(EncodeBoardRecord(f.boards(s)));
          out.push_back(EncodeContractRecord(f.contracts(s)));
        }
        return out;
      };
      // What the files hold: the records as they were before the screen
      // opened, then as each save left them.
      auto disk = encode();
      c.Open();
      int master_saves = 0, other_section_saves = 0;
      // Section A first (the leader's section), then B.
      for (const char* text : {"4S=N", "-100", "SECTION B", "4S=N", "-100", "D", "4S=N"}) {
        // SelectSection counts from 1, so 2 is section B; the entries after it go to B's table 1.
        if (std::string(text) == "SECTION B") {
          c.SelectSection(2);
          continue;
        }
        const auto before = disk;
        access.saved.clear();
        c.SetCurrentRow(0);
        c.SetEditor(text);
        const EntryOutcome out = c.PressEnter();
        ASSERT_FALSE(out.refused) << text;
        const auto after = encode();
        ASSERT_EQ(access.saved.size(), 1u) << text;
        const ChangedRecords& saved = access.saved[0];
        // A record must be flagged exactly when its encoding changed since the previous entry.
        EXPECT_EQ(saved.master_event, before[0] != after[0]) << text;
        for (int s = 0; s < 3; ++s) {
          const auto i = static_cast<std::size_t>(1 + 3 * s);
          // Sections past the end of the mask vector count as not saved.
          const unsigned mask = s < static_cast<int>(saved.sections.size()) ? saved.sections[s] : 0;
          EXPECT_EQ((mask & kSaveEventRecord) != 0, before[i] != after[i]) << text << " section " << s;
          EXPECT_EQ((mask & kSaveBoardRecord) != 0, before[i + 1] != after[i + 1]) << text << " section " << s;
          EXPECT_EQ((mask & kSaveContractRecord) != 0, before[i + 2] != after[i + 2]) << text << " section " << s;
          // Any save that touches a section other than the one on screen is counted.
          if (s + 1 != c.section_position() && mask != 0) ++other_section_saves;
        }
        if (saved.master_event) ++master_saves;
        disk = after;
      }
      // The leader's datum moves the master; nothing here moves another
      // section's records.
      EXPECT_EQ(master_saves > 0, leaders);
      EXPECT_EQ(other_section_saves, 0);
      // A failed save: refused, and every record as before.
      const auto before = encode();
      // A failing save must leave memory as it was and keep the cursor on its row.
      access.fail = true;
      c.SetCurrentRow(1);
      c.SetEditor("4H=S AC");
      const EntryOutcome out = c.PressEnter();
      EXPECT_TRUE(out.refused);
      EXPECT_EQ(encode(), before);
      EXPECT_EQ(c.current_row(), 1);
      // ... and it is not remembered for a repeat.
      access.fail = false;
      c.SetCurrentRow(1);
      c.SetEditor("R");
      c.PressEnter();
      // R repeats the last stored 4S=N onto board 2, where NS are vulnerable, giving 620, not the
      // refused 4H=S AC.
      EXPECT_EQ(f.contracts(1).At(2, 1).ScoreCode, 620);
      EXPECT_EQ(f.contracts(1).At(2, 1).ContractCode, tables.EncodeContract("4S"));
    }
  }
}

TEST(ScoreEntryMissing, ListsBlankBoardsOfSeatedSlotsWithTripleMarks) {
  ScoringFixture f({3});
  f.section(0).SectionName = "A";
  SeatRound(f, 0, 3);
  f.section(0).TripleTable1[0] = 2;
  f.section(0).TripleTable2[0] = 3;
  f.boards(0).At(3, 2) = {};  // the middle board nobody plays
  f.boards(0).At(3, 3) = {};
  f.SetResult(0, 1, 1, 420, 1, 4);
  const auto missing = ListMissingScores(f.View(), std::nullopt, false);
  // Without the flag, three rows per table are listed; with it, table 1 gets one more.
  EXPECT_EQ(missing.size(), 3u + 3u + 3u);
  EXPECT_EQ(missing[0].Cells(), (std::array<std::string, 6>{"A -  1", " 1", " 1", " 4", " 2", ""}));
  EXPECT_EQ(missing[3].Cells(), (std::array<std::string, 6>{"A -  2", " 1", " 2", " 5", " 1", "Triple1"}));
  EXPECT_EQ(missing.back().Cells()[5], "Triple2");
  EXPECT_EQ(ListMissingScores(f.View(), std::nullopt, true).size(), 4u + 3u + 3u);
  EXPECT_TRUE(ListMissingScores(f.View(), 2, true).empty());
  auto rows = missing;
  // The flag reverses the order: with true, board 4 comes first; with false, board 1 does.
  SortMissingRows(rows, 4, true);
  EXPECT_EQ(rows.front().board, 4);
  SortMissingRows(rows, 4, false);
  EXPECT_EQ(rows.front().board, 1);
}

TEST(ScoreEntryOptions, ReadOnOpeningWrittenByReturn) {
  test::TempFolder temp;
  SettingsStore settings(temp.path());
  settings.Save("KVD", "Scoring", "AUTOBOARD", "1");
  settings.Save("KVD", "Scoring", "USStyle", "1");
  // Only the two saved keys are set; the others read as off.
  ScoreEntrySettings read = ReadScoreEntrySettings(settings);
  EXPECT_TRUE(read.auto_next_table);
  EXPECT_TRUE(read.entry.us_style);
  EXPECT_FALSE(read.entry.omit_last_zero);
  EXPECT_FALSE(read.entry.omit_vul_check);
  ScoringFixture f({2});
  SeatRound(f, 0, 2);
  ScoreTables tables;
  ScriptedPrompter prompter;
  FakeAccess access(f);
  ScoreEntryMemory memory;
  ScoreEntryController c(access, tables, prompter, read, &memory);
  c.Open();
  c.settings().entry.omit_last_zero = true;
  c.settings().auto_next_table = false;
  // Return writes the changed options back, records the section position in memory and leaves the
  // screen once.
  c.Return(settings);
  EXPECT_EQ(access.left, 1);
  EXPECT_EQ(memory.section_position, 1);
  EXPECT_EQ(settings.Get("KVD", "Scoring", "Autoboard"), "0");
  EXPECT_EQ(settings.Get("KVD", "Scoring", "NoTrailZeros"), "1");
  const ScoreEntrySettings again = ReadScoreEntrySettings(settings);
  EXPECT_TRUE(again.entry.omit_last_zero);
  EXPECT_FALSE(again.auto_next_table);
}

TEST(ScoreEntryHelp, RowsAndOurWordingForThePreviousTable) {
  const auto rows = ScoreEntryHelpRows();
  ASSERT_EQ(rows.size(), 24u);
  EXPECT_EQ(rows[4][0], " P or /");
  EXPECT_EQ(rows[4][1], " Previous Board in nonSwiss, Previous Table in Swiss");
  EXPECT_EQ(rows[20][1], "");
}

// Hostile records: nothing crashes and nothing is written outside the
// record's limits.
TEST(ScoreEntryHostile, BadRecordsNeverCrash) {
  struct Case {
    std::string label;
    void (*spoil)(ScoringFixture&);
    std::vector<std::string> opening;
  };
  // Each case spoils the seated records before Open; only the unknown method is expected to ask a
  // question on opening.
  const std::vector<Case> cases = {
      {"movement pairs beyond 1000", [](ScoringFixture& f) { SetMovement(f.section(0), 1, 1, {5000, -3, 1}); }, {}},
      {"board set past board 64",
       [](ScoringFixture& f) {
         f.section(0).LowBoard = 60;
         SetMovement(f.section(0), 1, 1, {1, 5, 2});
       },
       {}},
      {"board pairs out of range",
       [](ScoringFixture& f) {
         f.boards(0).At(1, 1).NSPair = 30000;
         f.boards(0).At(2, 1).EWPair = -7;
       },
       {}},
      {"method 9", [](ScoringFixture& f) { f.master().ScoringMethod = 9; }, {"Warning - Score Method unrecognised?"}},
      {"tables and rounds out of range",
       [](ScoringFixture& f) {
         f.section(0).Tables = 30000;
         f.section(0).FirstRound = 0;
         f.section(0).LastRound = 200;
         f.section(0).BoardsPerRound = 200;
       },
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ScoringFixture f({4});
    SeatRound(f, 0, 4);
    c.spoil(f);
    ScoreTables tables;
    // Three Yes answers are ready, so commands that ask can go ahead.
    ScriptedPrompter prompter({Answer::Yes, Answer::Yes, Answer::Yes});
    FakeAccess access(f);
    ScoreEntryController ctl(access, tables, prompter, {}, nullptr);
    ctl.Open();
    EXPECT_EQ(prompter.Texts(), c.opening);
    // Rows 0..5 run past the four shown, and every command is tried on each row.
    for (int row = 0; row < 6; ++row) {
      for (std::string text : {"420", "4S=N", "A", "F", "W", "R", "D", "N"}) {
        ctl.SetCurrentRow(row);
        ctl.SetEditor(text);
        ctl.PressEnter();
      }
    }
    ctl.PickAdjust(2, 2);
    // Afterwards every stored code must still be a valid score code.
    for (const auto& e : f.contracts(0).entries) EXPECT_TRUE(ScoreCode(e.ScoreCode).IsValid());
  }
}

// Long random key sequences leave records that pass the store's checks,
// valid score codes everywhere and nothing on tables or boards outside the
// ones the screen showed.
TEST(ScoreEntryHostile, RandomKeySequencesKeepTheRecordsSound) {
  std::mt19937 rng(20261213);
  // The key set mixes digits, signs, the command letters, other letters and spaces.
  const std::string keys = "0123456789-+/.*RNPDWSAFXxH=  ";
  for (int trial = 0; trial < 8; ++trial) {
    ScoringFixture f({4});
    SeatRound(f, 0, 4);
    f.section(0).EventKind = kKindSection;
    f.section(0).EventNumber = 1;
    f.section(0).Pairs = 8;
    ScoreTables tables;
    // There are enough Yes answers that no prompt runs dry within 3000 steps.
    ScriptedPrompter prompter(std::vector<Answer>(5000, Answer::Yes));
    FakeAccess access(f);
    ScoreEntryController c(access, tables, prompter, {}, nullptr);
    c.Open();
    c.weighted_box()[0] = {"50", "420", "Both"};
    c.weighted_box()[1] = {"50", "-100", "Both"};
    for (int step = 0; step < 3000; ++step) {
      // About 8 % of steps press Enter, 3 % each go up or down, 1 % pick an adjustment, 1 % clear,
      // and the rest type a random key.
      const auto r = rng() % 100;
      if (r < 8) {
        c.PressEnter();
      } else if (r < 11) {
        c.PressUp();
      } else if (r < 14) {
        c.PressDown();
      } else if (r < 15) {
        // Each adjustment part ranges over -20..20 in steps of a half.
        c.PickAdjust(static_cast<float>(rng() % 81) / 2 - 20, static_cast<float>(rng() % 81) / 2 - 20);
      } else if (r < 16) {
        c.ClearAllScores();
      } else {
        c.TypeKey(keys[rng() % keys.size()]);
      }
    }
    // The section record must still pass the store's own check.
    EXPECT_EQ(CheckEventRecord(f.section(0), 1), std::nullopt);
    for (int b = 1; b <= kMaxBoards; ++b) {
      for (int t = 1; t <= kMaxSectionTables; ++t) {
        const ContractEntry& e = f.contracts(0).At(b, t);
        ASSERT_TRUE(ScoreCode(e.ScoreCode).IsValid());
        // Only tables 1-4 and boards 1-4 were shown, so every other slot must still hold 1.
        if (b > 4 || t > 4) {
          ASSERT_EQ(e.ScoreCode, 1) << b << "/" << t;
        }
      }
    }
  }
}

}  // namespace
}  // namespace swisspairs
