#include "reports/check_slips.h"

#include <gtest/gtest.h>

#include <algorithm>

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

class SilentPrompter : public Prompter {
 public:
  void Message(std::string_view, Icon) override {}
  Answer Ask(std::string_view, Buttons, Answer default_answer, Icon) override { return default_answer; }
};

// One section of 3 tables, 2 boards a round; round 1 played with a damaged
// score code on board 2 at table 1; round 2 drawn without pair 6.
struct TwoRounds {
  TwoRounds() {
    ev.current_event_number = 4;
    EventRecords& r = ev.records[4];
    EventRecord& rec = r.event;
    rec.EventNumber = 4;
    rec.EventKind = kKindSection;
    rec.SectionName = "A";
    rec.Pairs = 6;
    rec.Tables = 3;
    rec.FirstTable = 1;
    rec.FirstRound = 1;
    rec.LastRound = 3;
    rec.Rounds = 3;
    rec.LastAssignedRound = 2;
    rec.LowBoard = 1;
    rec.BoardsPerRound = 2;
    rec.Boards = 6;
    rec.ConvertToVPs = true;
    rec.DrawTiming = 1;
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
  SilentPrompter prompter;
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
