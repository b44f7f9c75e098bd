#include "reports/traveller_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/prompter.h"
#include "players/name_tables.h"
#include "ranking/ranking.h"
#include "store/loaded_event.h"
#include "store/numbering.h"
#include "support/temp_folder.h"

namespace swisspairs {
namespace {

TEST(TravellerScoreCell, TextAndHtmlOfEveryRange) {
  struct Case {
    int code;
    const char* text;
    const char* plus;
    const char* minus;
    bool entered;
  };
  const std::vector<Case> cases = {
      {16040, "    60/40  ", "60/40", "", true},
      {10505, "    05/05  ", "05/05", "", true},
      {8003, "    Art    ", "Art", "", true},
      {420, "   420     ", "420", "", true},
      {7600, "  7600     ", "7600", "", true},
      {10, "    10     ", "10", "", true},
      {1, "           ", " ", " ", false},
      {0, "    Pass   ", "Pass", "", true},
      {-19580, "  F420     ", "F420", "", true},
      {-20000, "    F0     ", "F0", "", true},
      {-12400, " F7600     ", "F7600", "", true},
      {-20420, "       F420", "", "F420", true},
      {-50, "         50", "", "50", true},
      {-7600, "       7600", "", "7600", true},
      // Codes in none of the ranges: "?" and not entered.
      {5, "     ?     ", "?", "", false},
      {-5, "     ?     ", "?", "", false},
      {7601, "     ?     ", "?", "", false},
      {8000, "     ?     ", "?", "", false},
      {8006, "     ?     ", "?", "", false},
      {9999, "     ?     ", "?", "", false},
      {-7601, "     ?     ", "?", "", false},
      {-12399, "     ?     ", "?", "", false},
  };
  for (const auto& c : cases) {
    const auto code = static_cast<std::int16_t>(c.code);
    EXPECT_EQ(PrintTScore(code), c.text) << c.code;
    EXPECT_EQ(PrintTScore(code).size(), 11u) << c.code;
    const auto [plus, minus] = PrintTScoreHTM(code);
    EXPECT_EQ(plus, c.plus) << c.code;
    EXPECT_EQ(minus, c.minus) << c.code;
    EXPECT_EQ(TravellerScoreEntered(code), c.entered) << c.code;
  }
}

TEST(TravellerOrder, RowOrders) {
  // Table, NS pair (0 = not played), contract, declarer.
  const std::vector<TravellerTable> board = {
      {1, 7, "4S", "E"}, {2, 3, "3NT", "N"}, {3, 0, "", ""},    {4, 5, "PASS", ""},
      {5, 1, "2C", "S"}, {6, 9, "4S", "N"},  {7, 2, "4H", "W"}, {8, 4, "3NT", "S"},
  };
  struct Case {
    bool ns_order;
    bool suit_order;
    std::vector<int> tables;
    std::vector<int> starred;
  };
  const std::vector<Case> cases = {
      {false, false, {1, 2, 3, 4, 5, 6, 7, 8}, {}},
      // By NS pair; table 3 was not played and is left out.
      {true, false, {5, 7, 2, 8, 4, 1, 6}, {}},
      // C, D, H, S, N; N S E W within; passed out and blank after, by table.
      // Spades were declared by both sides: both spade declarers starred.
      {false, true, {5, 7, 6, 1, 2, 8, 3, 4}, {6, 1}},
      {true, true, {5, 7, 6, 1, 2, 8, 3, 4}, {6, 1}},
  };
  for (const auto& c : cases) {
    const TravellerOrder o = Order(board, c.ns_order, c.suit_order);
    EXPECT_EQ(o.tables, c.tables) << c.ns_order << c.suit_order;
    EXPECT_EQ(o.starred, c.starred) << c.ns_order << c.suit_order;
  }
}

TEST(TravellerOrder, StarOnlyWhereBothSidesDeclaredTheDenomination) {
  struct Case {
    std::vector<TravellerTable> board;
    std::vector<int> starred;
  };
  const std::vector<Case> cases = {
      {{{1, 1, "4S", "N"}, {2, 2, "4S", "S"}}, {}},
      {{{1, 1, "4S", "N"}, {2, 2, "4Sx", "W"}}, {1, 2}},
      {{{1, 1, "4S", "N"}, {2, 2, "4H", "W"}}, {}},
      {{{1, 1, "3NT", "E"}, {2, 2, "1NT", "S"}, {3, 3, "2D", "N"}}, {2, 1}},
      {{{1, 1, "PASS", ""}, {2, 2, "", ""}}, {}},
  };
  for (std::size_t k = 0; k < cases.size(); ++k) {
    EXPECT_EQ(Order(cases[k].board, false, true).starred, cases[k].starred) << k;
  }
}

}  // namespace
}  // namespace swisspairs

// --- the reports on a small event built in memory ---------------------------

namespace swisspairs {
namespace {

// One section of `tables` tables, round 1 only: pair 2t-1 (NS) against 2t
// (EW) at table t on boards 1 and 2; every table scores 420 and 140 unless
// told otherwise.
struct OneRound {
  explicit OneRound(int tables) {
    ev.current_event_number = 1;
    EventRecords& r = ev.records[1];
    EventRecord& m = r.event;
    m.EventNumber = 1;
    m.EventKind = kKindSection;
    m.SectionName = "A";
    m.Pairs = static_cast<std::int16_t>(2 * tables);
    m.Tables = static_cast<std::int16_t>(tables);
    m.FirstPair = m.FirstTable = m.FirstRound = 1;
    m.LastRound = m.Rounds = 2;
    m.LastAssignedRound = 1;
    m.Session = m.Sessions = 1;
    m.ConvertToVPs = true;
    m.BoardsPerRound = 2;
    m.LowBoard = 1;
    m.Boards = 4;
    for (auto& c : r.contract.entries) c.ScoreCode = 1;
    for (int t = 1; t <= tables; ++t) {
      SetMovement(m, 1, t, {static_cast<std::int16_t>(2 * t - 1), static_cast<std::int16_t>(2 * t), 1});
      for (int b = 1; b <= 2; ++b) {
        r.board.At(b, t) = {static_cast<std::int16_t>(2 * t - 1), static_cast<std::int16_t>(2 * t), 0};
        r.contract.At(b, t).ScoreCode = static_cast<std::int16_t>(b == 1 ? 420 - 10 * t : 140);
      }
    }
    ev.report_heading = "Riverside BC Test 13/12/2026";
  }
  EventRecords& rec() { return ev.records[1]; }

  std::vector<std::string> TableScores() {
    ReportWriter w(1);
    ReportContext ctx{ev, names, prompter, {}};
    TableScoresOptions o;
    o.round = 1;
    EXPECT_TRUE(ReportTableScores(ctx, w, o, ranking));
    return w.lines();
  }
  std::vector<std::string> Travellers(TravellerOptions o) {
    ReportWriter w(1);
    ReportContext ctx{ev, names, prompter, {}};
    o.round = 1;
    EXPECT_TRUE(ReportTravellers(ctx, w, o));
    return w.lines();
  }

  LoadedEvent ev;
  NameTables names;
  ScriptedPrompter prompter;
  Ranking ranking{prompter};
};

int Count(const std::vector<std::string>& lines, const std::string& part) {
  return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                        [&](const std::string& l) { return l.find(part) != std::string::npos; }));
}

TEST(TableScores, TablesSideBySideTheOddLastAloneAndNothingPastTheSection) {
  struct Case {
    int tables;
    int side_by_side;  // header lines holding two tables
    int alone;         // header lines holding one
  };
  for (const Case c : {Case{1, 0, 1}, Case{2, 1, 0}, Case{5, 2, 1}, Case{100, 50, 0}}) {
    OneRound e(c.tables);
    if (c.tables < 100) {
      // A seat past the section's last table is never read.
      SetMovement(e.rec().event, 1, c.tables + 1, {901, 902, 1});
    }
    const auto lines = e.TableScores();
    int two = 0, one = 0;
    for (const auto& l : lines) {
      if (l.rfind("TABLE ", 0) != 0) continue;
      (l.find("TABLE ", 60) != std::string::npos ? two : one) += 1;
    }
    EXPECT_EQ(two, c.side_by_side) << c.tables;
    EXPECT_EQ(one, c.alone) << c.tables;
    EXPECT_EQ(Count(lines, "901"), 0) << c.tables;
  }
}

TEST(TableScores, TriplesSwitchedBoardsAndTablesWithoutAMatch) {
  OneRound e(4);
  EventRecord& m = e.rec().event;
  m.TripleTable1[0] = 1;
  // Table 2's EW pair held the NS cards on board 2.
  e.rec().board.At(2, 2) = {4, 3, 0};
  // Tables 3 and 4 have no match: one seat empty, one pair beyond the event.
  SetMovement(m, 1, 3, {5, 0, 1});
  SetMovement(m, 1, 4, {1001, 8, 1});
  const auto lines = e.TableScores();
  ASSERT_GE(Count(lines, "TABLE 1"), 1);
  EXPECT_EQ(Count(lines, "(+7)"), 1);
  for (const auto& l : lines) {
    if (l.rfind("   1 ", 0) == 0) {
      EXPECT_EQ(std::count(l.begin(), l.end(), 'A'), 0) << l;
    }
    // Board 2: four equal results, top 6, each side 3.
    if (l.rfind("   2 ", 0) == 0) {
      EXPECT_EQ(l.substr(l.size() - 16), "   3.00A   3.00A") << l;
    }
  }
  EXPECT_EQ(Count(lines, "TABLE 3"), 0);
  EXPECT_EQ(Count(lines, "TABLE 4"), 0);
  // Without the VPs there is no "(+7)".
  m.ConvertToVPs = false;
  EXPECT_EQ(Count(e.TableScores(), "(+7)"), 0);
}

TEST(Travellers, HostileRecordsAreLeftOutAndMissingHandsWarnOnce) {
  OneRound e(3);
  EventRecords& r = e.rec();
  r.event.DealFile = "../../etc/passwd";
  r.contract.At(1, 2).ScoreCode = 9000;  // damaged
  r.contract.At(1, 2).ContractCode = 250;  // beyond the contract list
  r.contract.At(1, 2).LeadCode = 250;
  r.board.At(1, 2).ResultCode = 250;
  TravellerOptions o;
  o.hand_records = true;
  o.data_folder = "/nonexistent-data-folder";
  o.suit_order = true;
  const auto lines = e.Travellers(o);
  ASSERT_EQ(e.prompter.entries().size(), 1u);
  EXPECT_EQ(e.prompter.LastText(), "Warning: No Hand Records imported for Session 1?");
  EXPECT_EQ(Count(lines, "     ?     "), 1);
  EXPECT_EQ(Count(lines, "BOARD 1 "), 1);
}

// A damaged deal file gives its reader's message once; the report carries
// on without hand records.
TEST(Travellers, CorruptDealFileGivesTheReadersMessageAndCarriesOn) {
  test::TempFolder tmp;
  std::filesystem::create_directories(tmp.path() / "Deals");
  std::ofstream(tmp.path() / "Deals" / "week1.dlm", std::ios::binary) << "From board=1\nTo board=1\nBoard 01=fokfapmnnk\n";
  OneRound e(2);
  e.rec().event.DealFile = "week1.dlm";
  TravellerOptions o;
  o.hand_records = true;
  o.data_folder = tmp.path();
  const auto lines = e.Travellers(o);
  ASSERT_EQ(e.prompter.entries().size(), 1u);
  EXPECT_NE(e.prompter.LastText().find("SetDealDLM"), std::string::npos) << e.prompter.LastText();
  EXPECT_EQ(Count(lines, "BOARD 1 "), 1);
  EXPECT_EQ(Count(lines, "Dealer"), 0);
}

}  // namespace
}  // namespace swisspairs
