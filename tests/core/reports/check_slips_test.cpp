#include "reports/check_slips.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include <string>
#include <vector>

#include "common/prompter.h"
#include "players/name_tables.h"
#include "reports/report_writer.h"
#include "store/numbering.h"

namespace swisspairs {
namespace {

struct ViewCase {
  std::int16_t code;
  const char* ns_view;
  const char* ew_view;
};

TEST(PairViewScore, EachSideSeesItsOwnScore) {
  const ViewCase cases[] = {
      {420, "420", "-420"},     {-100, "-100", "100"},  {0, "Pass", "Pass"},      {1, "--", "--"},
      {8001, "Art", "Art"},     {8005, "Art", "Art"},   {16040, "60/40", "40/60"}, {10505, "05/05", "05/05"},
      {-19580, "F420", "F420"}, {-20420, "F-420", "F-420"},
      // Damaged codes: in none of the ranges.
      {8000, "?", "?"},         {8006, "?", "?"},       {9999, "?", "?"},         {-7610, "?", "?"},
      {-12399, "?", "?"},
  };
  for (const ViewCase& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(PairViewScore(c.code, true), c.ns_view);
    EXPECT_EQ(PairViewScore(c.code, false), c.ew_view);
  }
}

struct CellCase {
  std::int16_t code;
  const char* plus;
  const char* minus;
  bool scored;
};

TEST(CheckSlipCells, TwelveCharacterCells) {
  const CellCase cases[] = {
      {420, "         420", "            ", true},
      {7600, "        7600", "            ", true},
      {-620, "            ", "        -620", true},
      {0, "     Pass   ", "            ", true},
      {8003, "      Art   ", "            ", true},
      {16040, "     60/40  ", "            ", true},
      {1, "            ", "            ", false},
      // Fouled: NS scored "F420" to the left, NS lost "F-420" to the right,
      // both in the NS+ cell.
      {-19580, "  F420      ", "            ", true},
      {-20420, "       F-420", "            ", true},
      {8000, "           ?", "            ", false},
      {-9000, "           ?", "            ", false},
  };
  for (const CellCase& c : cases) {
    SCOPED_TRACE(c.code);
    const auto [plus, minus] = CheckSlipCells(c.code);
    EXPECT_EQ(plus, c.plus);
    EXPECT_EQ(minus, c.minus);
    EXPECT_EQ(plus.size(), 12u);
    EXPECT_EQ(minus.size(), 12u);
    EXPECT_EQ(CheckSlipScored(c.code), c.scored);
  }
}

struct PagesCase {
  const char* name;
  int rows, per_page;
  bool collated;
  std::vector<std::vector<int>> want;
};

TEST(CheckSlipPages, RowsOnEachPrintedPage) {
  const PagesCase cases[] = {
      {"10 tables collated 4 a page", 10, 4, true, {{1, 4, 7, 9}, {2, 5, 8, 10}, {3, 6}}},
      {"10 tables one per row: 2 a page in order", 10, 2, false, {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}}},
      {"10 tables collated 5 a page", 10, 5, true, {{1, 3, 5, 7, 9}, {2, 4, 6, 8, 10}}},
      {"7 tables collated 3 a page", 7, 3, true, {{1, 4, 6}, {2, 5, 7}, {3}}},
      {"fewer tables than a page", 3, 5, true, {{1, 2, 3}}},
      {"one table", 1, 4, true, {{1}}},
      {"no paging", 4, 0, true, {{1, 2, 3, 4}}},
      {"no rows", 0, 4, true, {}},
      {"not collated", 5, 2, false, {{1, 2}, {3, 4}, {5}}},
  };
  for (const PagesCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto pages = CheckSlipPages(c.rows, c.per_page, c.collated);
    EXPECT_EQ(pages, c.want);
    // Every row exactly once.
    std::vector<int> seen;
    for (const auto& page : pages) seen.insert(seen.end(), page.begin(), page.end());
    std::sort(seen.begin(), seen.end());
    std::vector<int> all;
    for (int t = 1; t <= c.rows; ++t) all.push_back(t);
    EXPECT_EQ(seen, all);
  }
}

}  // namespace
}  // namespace swisspairs


namespace swisspairs {
namespace {

// Event 4, made the current one: section "A" of 3 tables (the first table
// 1, the first round 1, board 1 the lowest) with `pairs` pairs and `rounds`
// rounds of `per_round` boards, `assigned` of them drawn, scored to VPs
// and drawn round by round.
EventRecords& SectionOfThreeTables(LoadedEvent& ev, int pairs, int rounds, int assigned, int per_round) {
  ev.current_event_number = 4;
  EventRecords& r = ev.records[4];
  EventRecord& rec = r.event;
  rec.EventNumber = 4;
  rec.EventKind = kKindSection;
  rec.SectionName = 'A';
  rec.Pairs = static_cast<std::int16_t>(pairs);
  rec.Tables = 3;
  rec.FirstTable = 1;
  rec.FirstRound = 1;
  rec.LastRound = static_cast<std::uint8_t>(rounds);
  rec.Rounds = static_cast<std::uint8_t>(rounds);
  rec.LastAssignedRound = static_cast<std::uint8_t>(assigned);
  rec.LowBoard = 1;
  rec.BoardsPerRound = static_cast<std::uint8_t>(per_round);
  rec.Boards = static_cast<std::uint8_t>(rounds * per_round);
  rec.ConvertToVPs = true;
  rec.DrawTiming = 1;
  return r;
}

// One section of 3 tables, 2 boards a round; round 1 played with a damaged
// score code on board 2 at table 1; round 2 drawn without pair 6.
struct TwoRounds {
  TwoRounds() {
    EventRecords& r = SectionOfThreeTables(ev, 6, 3, 2, 2);
    EventRecord& rec = r.event;
    const int seats[3][2] = {{1, 2}, {3, 4}, {5, 6}};
    for (int t = 1; t <= 3; ++t) {
      SetMovement(rec, 1, t, {static_cast<std::int16_t>(seats[t - 1][0]), static_cast<std::int16_t>(seats[t - 1][1]), 1});
      for (int b = 1; b <= 2; ++b) {
        r.board.At(b, t) = {static_cast<std::int16_t>(seats[t - 1][0]), static_cast<std::int16_t>(seats[t - 1][1]), 0};
        r.contract.At(b, t).ScoreCode = static_cast<std::int16_t>(t == 1 && b == 2 ? 9000 : 100 * t);
      }
    }
    SetMovement(rec, 2, 1, {1, 3, 2});
    SetMovement(rec, 2, 2, {2, 5, 2});
    SetMovement(rec, 2, 3, {4, 0, 2});
  }
  LoadedEvent ev;
  NameTables names;
  ScriptedPrompter prompter;
};

TEST(ReportCheckSlips, LaidOutByTheNextRoundAndDamagedCodesNotEntered) {
  TwoRounds f;
  ReportContext ctx{f.ev, f.names, f.prompter, {}};
  Ranking ranking(f.prompter);
  SeatTable seats;
  CheckSlipsOptions o;
  o.round = 1;
  ReportWriter w(1);
  ASSERT_TRUE(ReportCheckSlips(ctx, w, o, ranking, seats));
  const std::string text = w.Text();
  // Pair 6 has no seat in round 2: no slip.  The others name round 2.
  for (const char* header : {"MATCH 2 A TABLE 1 NS 1 ", "MATCH 2 A TABLE 1 EW 3 ", "MATCH 2 A TABLE 2 NS 2 ",
                             "MATCH 2 A TABLE 2 EW 5 ", "MATCH 2 A TABLE 3 NS 4 "}) {
    EXPECT_NE(text.find(header), std::string::npos) << header;
  }
  EXPECT_EQ(text.find(" 6  &"), std::string::npos);
  EXPECT_EQ(text.find("MATCH 2 A TABLE 3 EW"), std::string::npos);
  // Board 2 at table 1 holds a damaged code: not entered on both slips.
  EXPECT_NE(text.find("SCR   100    --"), std::string::npos) << text;
  EXPECT_NE(text.find("SCR  -100    --"), std::string::npos) << text;
}

}  // namespace
}  // namespace swisspairs

namespace swisspairs {
namespace {

// One section of 3 tables and 7-board rounds, round 1 only: 1 v 2 at
// table 1 on every board; a triple at tables 2 and 3, where pair 3 meets 4
// on boards 1-3 and 5 on boards 5-7.  On board 2 pairs 3 and 4 sat the
// other way round (pair 4 held the NS cards and scored 420).
struct TripleRound {
  TripleRound() {
    EventRecords& r = SectionOfThreeTables(ev, 5, 2, 1, 7);
    EventRecord& rec = r.event;
    for (auto& c : r.contract.entries) c.ScoreCode = 1;
    SetMovement(rec, 1, 1, {1, 2, 1});
    SetMovement(rec, 1, 2, {3, 4, 1});
    SetMovement(rec, 1, 3, {3, 5, 1});
    rec.TripleTable1[0] = 2;
    rec.TripleTable2[0] = 3;
    auto play = [&](int board, int table, std::int16_t ns, std::int16_t ew, std::int16_t code) {
      r.board.At(board, table) = {ns, ew, 0};
      r.contract.At(board, table).ScoreCode = code;
    };
    for (int b = 1; b <= 7; ++b) play(b, 1, 1, 2, 100);
    play(1, 2, 3, 4, 420);
    play(2, 2, 4, 3, 420);
    play(3, 2, 3, 4, -100);
    play(5, 3, 3, 5, -200);
    play(6, 3, 3, 5, 420);
    play(7, 3, 3, 5, 420);
  }
  // Every slip alone (one per row), each as its lines.
  std::map<int, std::vector<std::string>> Slips(bool expanded) {
    ReportContext ctx{ev, names, prompter, {}};
    Ranking ranking(prompter);
    SeatTable seats;
    CheckSlipsOptions o;
    o.round = 1;
    o.one_per_row = true;
    o.expanded = expanded;
    ReportWriter w(1);
    EXPECT_TRUE(ReportCheckSlips(ctx, w, o, ranking, seats));
    std::map<int, std::vector<std::string>> slips;
    int pair = 0;
    for (const std::string& line : w.lines()) {
      if (line.starts_with("MATCH ")) pair = std::stoi(line.substr(line.find(" NS ") != std::string::npos
                                                                       ? line.find(" NS ") + 4
                                                                       : line.find(" EW ") + 4));
      if (pair != 0 && !line.empty()) slips[pair].push_back(line);
    }
    return slips;
  }
  LoadedEvent ev;
  NameTables names;
  ScriptedPrompter prompter;
};

std::string LineStarting(const std::vector<std::string>& lines, const std::string& start) {
  for (const std::string& l : lines) {
    if (l.starts_with(start)) return l;
  }
  return "";
}

std::string LineHolding(const std::vector<std::string>& lines, const std::string& part) {
  for (const std::string& l : lines) {
    if (l.find(part) != std::string::npos) return l;
  }
  return "";
}

// Each pair's figures are its own: on a board it played the other way
// round it sees its own score and value, so the board values add up to the
// total; the shared pair's halves are each a share of that half's top.
TEST(ReportCheckSlips, TripleHalvesAndSwitchedBoardsFromEachPairsSide) {
  TripleRound f;
  struct Case {
    int pair;
    const char* scr;
    const char* mps;
    const char* total;  // start of the expanded total line, centred
  };
  const Case cases[] = {
      {1, "SCR   100   100   100   100   100   100   100", "MPs  0.50  0.50  3.50  2.00  3.50  0.50  0.50   11.0",
       "Total 11.0,39.29% VPs "},
      {2, "SCR  -100  -100  -100  -100  -100  -100  -100", "MPs  3.50  3.50  0.50  2.00  0.50  3.50  3.50   17.0",
       "Total 17.0,60.71% VPs "},
      // The middle board 4 is read at the first triple table, where nobody
      // played it.
      {3, "SCR   420  -420  -100    --  -200   420   420", "MPs  3.50  0.50  0.50    --  0.50  3.50  3.50 4.5/7.5",
       "Total 4.5/7.5,37.50%/62.50% VPs "},
      {4, "SCR  -420   420   100    --    --    --    --", "MPs  0.50  3.50  3.50    --    --    --    --    7.5",
       "Total 7.5,62.50% VPs "},
      {5, "SCR    --    --    --    --   200  -420  -420", "MPs    --    --    --    --  3.50  0.50  0.50    4.5",
       "Total 4.5,37.50% VPs "},
  };
  auto compact = f.Slips(false);
  auto expanded = f.Slips(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pair);
    EXPECT_EQ(LineStarting(compact[c.pair], "SCR"), c.scr);
    EXPECT_TRUE(LineStarting(compact[c.pair], "MPs").starts_with(c.mps)) << LineStarting(compact[c.pair], "MPs");
    const std::string total = LineHolding(expanded[c.pair], "Total ");
    const std::size_t at = total.find("Total");
    ASSERT_NE(at, std::string::npos) << total;
    EXPECT_TRUE(total.substr(at).starts_with(c.total)) << total;
  }
  // Board 2 was played the other way round by pairs 3 and 4: both board
  // values carry "A" on both their slips.
  for (int pair : {3, 4}) {
    const std::string board2 = LineStarting(expanded[pair], "  2 ");
    EXPECT_TRUE(board2.ends_with("    3.50A    0.50A")) << pair << ": " << board2;
  }
  const std::string unswitched = LineStarting(expanded[1], "  2 ");
  EXPECT_EQ(std::count(unswitched.begin(), unswitched.end(), 'A'), 0) << unswitched;
}

}  // namespace
}  // namespace swisspairs
