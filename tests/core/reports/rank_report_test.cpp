// The rank report, the seat table and the history's climbers on small
// events made in memory: ties, captions, the category filter, the next
// round's seats of a triple, rounding, and bad numbers in the records.

#include "reports/rank_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/ranking/ranking_fixture.h"
#include "reports/club_print.h"
#include "reports/history_report.h"
#include "reports/match_score_report.h"
#include "reports/report_layout.h"
#include "store/numbering.h"
#include "support/temp_folder.h"

namespace swisspairs {
namespace {

// One section "A" of `tables` tables; round 1 seats 2t-1 (NS) against 2t
// (EW) at table t with board set 1, two boards a round, nothing entered.
struct SectionEvent {
  explicit SectionEvent(int tables, int rounds = 2) {
    ev.current_event_number = 1;
    EventRecords& r = ev.records[1];
    EventRecord& m = r.event;
    m.EventNumber = 1;
    m.EventKind = kKindSection;
    m.SectionName = "A";
    m.Pairs = static_cast<std::int16_t>(2 * tables);
    m.Tables = static_cast<std::int16_t>(tables);
    m.FirstPair = 1;
    m.FirstTable = 1;
    m.FirstRound = 1;
    m.LastRound = static_cast<std::uint8_t>(rounds);
    m.Rounds = static_cast<std::uint8_t>(rounds);
    m.LastAssignedRound = 1;
    m.Session = 1;
    m.Sessions = 1;
    m.ScoringMethod = 0;
    m.ConvertToVPs = true;
    m.BoardsPerRound = 2;
    m.LowBoard = 1;
    m.Boards = static_cast<std::uint8_t>(2 * rounds);
    for (auto& c : r.contract.entries) c.ScoreCode = 1;  // nothing entered
    for (int t = 1; t <= tables; ++t) Seat(1, t, 2 * t - 1, 2 * t);
    ev.report_heading = "Riverside BC Test 13/12/2026";
  }
  EventRecord& master() { return ev.records[1].event; }
  // Seats a table of a round and its board-record entries.
  void Seat(int round, int table, int ns, int ew) {
    SetMovement(master(), round, table,
                {static_cast<std::int16_t>(ns), static_cast<std::int16_t>(ew), static_cast<std::int16_t>(round)});
    const BoardRange b = BoardSetBoards(master(), round);
    for (int board = b.first; board <= b.last; ++board) {
      ev.records[1].board.At(board, table) = {static_cast<std::int16_t>(ns), static_cast<std::int16_t>(ew), 0};
    }
  }

  // The report as text lines.
  std::vector<std::string> Ranks(const RanksOptions& o) {
    ReportWriter w(1);
    ReportContext ctx{ev, names, prompter, {}};
    EXPECT_TRUE(ReportRanks(ctx, w, o, LocalTime{2026, 12, 13, 14, 22, 33}, ranking, seats));
    return w.lines();
  }

  LoadedEvent ev;
  NameTables names;
  ScriptedPrompter prompter;
  Ranking ranking{prompter};
  SeatTable seats;
};

bool Has(const std::vector<std::string>& lines, const std::string& text) {
  return std::find(lines.begin(), lines.end(), text) != lines.end();
}

// The rows of the first rank table: the lines between the second rule and
// the closing rule.
std::vector<std::string> Rows(const std::vector<std::string>& lines) {
  std::vector<std::string> rows;
  int rules = 0;
  for (const auto& l : lines) {
    if (!l.empty() && l.find_first_not_of('=') == std::string::npos) {
      if (++rules == 3) break;
      continue;
    }
    if (rules == 2) rows.push_back(l);
  }
  return rows;
}

TEST(RankReport, TiesShareTheFirstRankWithAnEqualsSign) {
  SectionEvent e(3);
  // No results yet: the adjustments alone order the field.
  const float adjust[] = {5, 3, 3, 0, 3, -1};
  for (int p = 1; p <= 6; ++p) e.master().PairAdjust[p - 1] = adjust[p - 1];
  const auto rows = Rows(e.Ranks({}));
  ASSERT_EQ(rows.size(), 6u);
  std::vector<std::string> ranks;
  for (const auto& r : rows) ranks.push_back(r.substr(0, 10));
  EXPECT_EQ(ranks, (std::vector<std::string>{"  1     1 ", "  2=    2 ", "  2=    3 ", "  2=    5 ",
                                             "  5     4 ", "  6     6 "}));
}

TEST(RankReport, CaptionNamesTheOutstandingScoresUnlessASectionIsPrinted) {
  struct Case {
    std::string section;
    std::string caption;
  };
  const std::vector<Case> cases = {
      {"", "Rankings - Round 1 awaiting 6 scores"},  // 3 tables x 2 boards, none entered
      {"A", "Rankings after Round 1"},
  };
  for (const Case& c : cases) {
    SectionEvent e(3);
    RanksOptions o;
    o.section = c.section;
    EXPECT_TRUE(Has(e.Ranks(o), c.caption)) << c.section;
  }
}

TEST(RankReport, CategoryFilterFindsTheCategoryWithinTheFilterText) {
  struct Case {
    std::string filter;
    std::vector<int> shown;
  };
  // Categories of pairs 1..6: A, B, AB, BC, none, a.
  const std::vector<Case> cases = {
      {"AB", {1, 2, 3, 6}},  // A, B, AB and a; not BC, not the pair without one
      {"bc", {2, 4}},
      {"", {1, 2, 3, 4, 5, 6}},
      {"Z", {}},
  };
  for (const Case& c : cases) {
    SectionEvent e(3);
    const char* cats[] = {"A", "B", "AB", "BC", "", "a"};
    for (int p = 1; p <= 6; ++p) e.master().Category[p - 1] = cats[p - 1];
    RanksOptions o;
    o.filter = c.filter;
    o.pair_order = true;
    std::vector<int> shown;
    for (const auto& row : Rows(e.Ranks(o))) shown.push_back(std::stoi(row.substr(4, 5)));
    EXPECT_EQ(shown, c.shown) << c.filter;
  }
}

TEST(RankReport, MissingPairsAreShownOnlyWhenIncluded) {
  struct Case {
    bool include;
    std::vector<int> shown;
  };
  for (const Case& c : {Case{false, {1, 2, 4, 5, 6}}, Case{true, {1, 2, 3, 4, 5, 6}}}) {
    SectionEvent e(3);
    e.master().MissingPairs[0] = 3;
    e.master().PairAdjust[2] = 9;  // would lead when counted
    RanksOptions o;
    o.include_missing = c.include;
    std::vector<int> shown;
    for (const auto& row : Rows(e.Ranks(o))) shown.push_back(std::stoi(row.substr(4, 5)));
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, c.shown) << c.include;
    EXPECT_EQ(e.ranking.CompRanked(1) == 3, c.include) << c.include;
  }
}

TEST(RankReport, NextRoundSeatOfATriplesSharedPair) {
  SectionEvent e(6, 3);
  e.master().LastAssignedRound = 2;
  // Round 2: pair 9 plays NS at tables 5 and 6 (the triple), 12 is absent.
  const int seating[6][2] = {{1, 4}, {3, 2}, {5, 8}, {7, 6}, {9, 10}, {9, 11}};
  for (int t = 1; t <= 6; ++t) e.Seat(2, t, seating[t - 1][0], seating[t - 1][1]);
  e.master().TripleTable1[1] = 5;
  e.master().TripleTable2[1] = 6;
  RanksOptions o;
  o.round = 1;
  o.assigns = true;
  o.pair_order = true;
  const auto rows = Rows(e.Ranks(o));
  ASSERT_GE(rows.size(), 11u);
  auto seat = [&](int pair) { return TrimText(rows[static_cast<std::size_t>(pair - 1)].substr(61)); };
  EXPECT_EQ(seat(9), "NS A 5/6");
  EXPECT_EQ(seat(10), "EW A 5");
  EXPECT_EQ(seat(11), "EW A 6");
  EXPECT_EQ(seat(2), "EW A 2");
  EXPECT_EQ(e.seats.Seat(2, 9).second_opponent, 11);
  EXPECT_EQ(e.seats.NSAt(2, 6), 9);
  EXPECT_EQ(e.seats.EWAt(2, 6), 11);
}

TEST(RankReport, SeatTableLeavesOutNumbersOutOfRange) {
  SectionEvent e(3);
  e.Seat(1, 1, 1500, 2);  // a pair number no event has
  e.Seat(1, 2, -3, 0);
  e.master().FirstTable = 499;  // running tables 499..501: the last is beyond the table
  e.seats.SetArrayPair(e.ev, 1);
  EXPECT_FALSE(e.seats.Seat(1, 1500).seated());
  EXPECT_EQ(e.seats.Seat(1, 2).opponent, 0);
  EXPECT_EQ(e.seats.NSAt(1, 499), 0);
  EXPECT_EQ(e.seats.EWAt(1, 499), 2);
  EXPECT_EQ(e.seats.NSAt(1, 501), 0);
  EXPECT_TRUE(e.seats.Seat(1, 5).seated());
  e.seats.SetArrayPair(e.ev, 0);
  e.seats.SetArrayPair(e.ev, 41);
  EXPECT_FALSE(e.seats.Filled(0));
  EXPECT_FALSE(e.seats.Seat(41, 5).seated());
  EXPECT_FALSE(e.seats.Seat(2, 5).seated());  // round 2 never filled
}

TEST(RankReport, ScoresAndAdjustmentsRoundHalvesAway) {
  SectionEvent e(3);
  e.master().PairAdjust[0] = 1.235f;
  e.master().PairAdjust[1] = -2.5f;
  RanksOptions o;
  o.pair_order = true;
  const auto rows = Rows(e.Ranks(o));
  ASSERT_EQ(rows.size(), 6u);
  // Total (6 wide) then the adjustment column (6 wide).
  EXPECT_EQ(rows[0].substr(rows[0].size() - 12), "  1.24  1.24");
  EXPECT_EQ(rows[1].substr(rows[1].size() - 12), "  -2.5  -2.5");
  EXPECT_EQ(rows[2].substr(rows[2].size() - 12), "     0      ");
}

TEST(RankReport, NoteChangesTheStoredNoteAndSavesOnce) {
  SectionEvent e(3);
  int saves = 0;
  ReportContext ctx{e.ev, e.names, e.prompter, [&](LoadedEvent&) { return ++saves > 0; }};
  RanksOptions o;
  o.note = "  Thanks  ";
  ReportWriter w(1);
  ASSERT_TRUE(ReportRanks(ctx, w, o, {}, e.ranking, e.seats));
  EXPECT_EQ(e.master().ReportNote, "Thanks");
  EXPECT_EQ(saves, 1);
  ReportWriter again(1);
  ASSERT_TRUE(ReportRanks(ctx, again, o, {}, e.ranking, e.seats));
  EXPECT_EQ(saves, 1);
  EXPECT_TRUE(Has(again.lines(), "  Note: Thanks"));
}

TEST(RankReport, RanksAtSelectedRoundShowTheRoundAndKeepTheNote) {
  SectionEvent e(3);
  e.master().ReportNote = "Keep me";
  int saves = 0;
  ReportContext ctx{e.ev, e.names, e.prompter, [&](LoadedEvent&) { return ++saves > 0; }};
  ReportWriter w(1);
  ASSERT_TRUE(ReportRanksAtRound(ctx, w, 1, LocalTime{2026, 12, 13, 14, 22, 33}, e.ranking, e.seats));
  EXPECT_EQ(e.master().ReportNote, "Keep me");
  EXPECT_EQ(saves, 0);
  const auto& lines = w.lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "Riverside BC Test 13/12/2026");
  EXPECT_TRUE(Has(lines, "Rank Pair Names                                          VPs  M1"));
  EXPECT_TRUE(Has(lines, "(printed 14:22:33 13/12/2026 Tavolark SwissPairs " SWISSPAIRS_VERSION " (c) 2026 Tavolark)"));
}

TEST(RankReport, MatchesInPlayAreOmittedForTheReportOnly) {
  SectionEvent e(3);
  e.Seat(1, 1, 1, 2);
  // Table 1 has one board of two entered: the match is in play; table 3
  // has both.
  e.ev.records[1].contract.At(1, 1).ScoreCode = 420;
  e.ev.records[1].contract.At(1, 3).ScoreCode = 110;
  e.ev.records[1].contract.At(2, 3).ScoreCode = -110;
  RanksOptions o;
  o.omit_in_play = true;
  o.match_scores = true;
  o.pair_order = true;
  const auto rows = Rows(e.Ranks(o));
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[0].substr(rows[0].size() - 4), "  --");
  // Pair 5's match is finished: its score, not "--".
  EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(rows[4].back()))) << rows[4];
  EXPECT_FALSE(e.ranking.match_options().omit_matches_in_play);
}

TEST(RankReport, RoundZeroGivesTheRankingsMessage) {
  SectionEvent e(3);
  e.master().LastAssignedRound = 0;
  ReportWriter w(1);
  ReportContext ctx{e.ev, e.names, e.prompter, {}};
  EXPECT_FALSE(ReportRanks(ctx, w, {}, {}, e.ranking, e.seats));
  EXPECT_EQ(e.prompter.Texts(), std::vector<std::string>{"Invalid Round (=0)"});
}

// Numbers out of range in the movement, the match adjustments, the triple
// tables and the board sets are left out; the rest of the round prints.
TEST(MatchScoreReport, BadNumbersInTheRecordsAreLeftOut) {
  SectionEvent e(3);
  e.Seat(1, 1, 1500, 2);
  SetMovement(e.master(), 1, 3, {5, 6, 45});  // no such board set
  e.master().MatchAdjusts[0] = {-1, 150, 1, 2.0f, 1.0f};
  e.master().MatchAdjusts[1] = {-1, 2, 1, 3.0f, -3.0f};
  e.master().TripleTable1[0] = 7;
  ReportWriter w(1);
  ReportContext ctx{e.ev, e.names, e.prompter, {}};
  MatchScoresOptions o;
  o.round = 1;
  ASSERT_TRUE(ReportMatchScores(ctx, w, o, e.ranking));
  const std::string text = w.Text();
  EXPECT_EQ(text.find("1500"), std::string::npos);
  EXPECT_NE(text.find("TABLE 2   BOARD        1      2"), std::string::npos) << text;
  EXPECT_NE(text.find("  Adj = 3"), std::string::npos) << text;
  EXPECT_NE(text.find("  Adj = -3"), std::string::npos) << text;
  EXPECT_NE(text.find("TABLE 3   BOARD     "), std::string::npos) << text;  // no boards listed
}

// Climbers: pairs 1..6 over 7 rounds; the rank history is filled by ranking
// at every round in turn, as the history report does.
TEST(HistoryReport, AscendersFromHalfwayAndTheRoundAfter) {
  test::RankFixture f(6, 7);
  // Pair 6 starts last and wins from round 4 on; pair 5 climbs from round 5.
  for (int r = 1; r <= 7; ++r) {
    f.Match(r, 1, 1, 2, r <= 3 ? 12 : 9, r <= 3 ? 8 : 11);
    f.Match(r, 2, 3, 4, 10, 10);
    f.Match(r, 3, 5, 6, r >= 5 ? 16 : 6, r >= 4 ? (r >= 5 ? 14 : 18) : 4);
  }
  for (int r = 1; r <= 7; ++r) ASSERT_TRUE(f.Rank(r));
  const int from3 = f.ranking.RankHistory(3, 6) - f.ranking.RankHistory(7, 6);
  const int from4 = f.ranking.RankHistory(4, 5) - f.ranking.RankHistory(7, 5);
  ASSERT_GT(from3, 0);
  ASSERT_GT(from4, 0);
  const auto lines = AscendersLines(f.ranking, 7);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "Ascenders Prize: Pair 6, climbed " + std::to_string(from3) + " places from Round 3 to Round 7");
  EXPECT_EQ(lines[1].rfind("Ascenders Prize: Pair ", 0), 0u);
  EXPECT_NE(lines[1].find(" places from Round 4 to Round 7"), std::string::npos);
  // Nobody climbs between a round and itself.
  EXPECT_TRUE(AscendersLines(f.ranking, 1).empty());
}

TEST(HistoryReport, FindPlayerMatchesEitherPlayerIgnoringCase) {
  NameTables names;
  names.Append({{"", 0, "José Núñez"}, {"", 0, "Ann Smith"}});
  names.Append({{"", 0, "Bob Jones"}, {"", 0, "Zoë Ångström"}});
  names.Append({{"", 0, "Cy Young"}, {"", 0, "Jo Sé"}});
  EXPECT_EQ(FindPlayerPairs(names, "JOSÉ"), std::vector<int>{1});
  EXPECT_EQ(FindPlayerPairs(names, "ångs"), std::vector<int>{2});
  EXPECT_EQ(FindPlayerPairs(names, "o"), (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(FindPlayerPairs(names, "xyz").empty());
  EXPECT_TRUE(FindPlayerPairs(names, "").empty());
}

// The club print: ranks, travellers and match scores in one file, each in
// its club-print form -- one page head, the parts linked in order and the
// page closed at the end; in text one title line and no title of their own
// for the travellers and the match scores.
TEST(ClubPrint, ThePartsFollowInOneFileEachInItsClubPrintForm) {
  SectionEvent e(3);
  ReportContext ctx{e.ev, e.names, e.prompter, {}};
  const LocalTime now{2026, 12, 13, 14, 22, 33};
  auto count = [](const std::vector<std::string>& lines, const std::string& text) {
    return std::count_if(lines.begin(), lines.end(),
                         [&](const std::string& l) { return l.find(text) != std::string::npos; });
  };
  auto at = [](const std::vector<std::string>& lines, const std::string& text) {
    return std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) == 0; }) -
           lines.begin();
  };

  ReportWriter html(2);
  ASSERT_TRUE(ReportClubPrint(ctx, html, {}, now, e.ranking, e.seats));
  const std::vector<std::string>& h = html.lines();
  EXPECT_EQ(count(h, "<!DOCTYPE"), 1);
  EXPECT_EQ(count(h, "<TITLE>"), 1);
  const auto ranks = at(h, "<h2><b><a name=Ranks>");
  const auto travellers = at(h, "<h2><b><a name=Travellers>");
  const auto match = at(h, "<h2><b><a name=MatchScores>");
  const auto closing = at(h, "<h2><b><a href='#Ranks'>");
  const auto size = static_cast<long>(h.size());
  EXPECT_LT(ranks, travellers);
  EXPECT_LT(travellers, match);
  EXPECT_LT(match, closing);
  EXPECT_LT(closing, size);
  EXPECT_LT(at(h, "<CAPTION><B>Rankings - Round 1 awaiting 6 scores"), travellers);
  EXPECT_LT(travellers, at(h, "<CAPTION><B>ROUND 1"));  // the match table
  EXPECT_EQ(h.back(), "</BODY></HTML>");
  EXPECT_EQ(count(h, "<H2>Travellers</H2>") + count(h, "<H2>Match Scores</H2>") + count(h, "<H2>Ranks</H2>"), 0);

  ReportWriter text(1);
  ASSERT_TRUE(ReportClubPrint(ctx, text, {}, now, e.ranking, e.seats));
  const std::vector<std::string>& t = text.lines();
  EXPECT_EQ(count(t, "Riverside BC Test 13/12/2026"), 1);
  EXPECT_EQ(count(t, "(printed 14:22:33 13/12/2026"), 1);
  EXPECT_LT(at(t, "Rankings - Round 1 awaiting 6 scores"), at(t, "BOARD 1"));
  EXPECT_LT(at(t, "BOARD 1"), at(t, "TABLE 1"));
  EXPECT_EQ(count(t, std::string(80, ',')), 0);

  // For printing: the ranks end with a forced break before the travellers.
  ClubPrintOptions printed;
  printed.ranks.line_print = printed.travellers.line_print = printed.match_scores.line_print = true;
  ReportWriter lines(1);
  ASSERT_TRUE(ReportClubPrint(ctx, lines, printed, now, e.ranking, e.seats));
  const std::vector<std::string>& p = lines.lines();
  const auto forced = at(p, std::string(80, ','));
  EXPECT_LT(at(p, "(printed "), forced);
  EXPECT_LT(forced, at(p, "BOARD 1"));
}

// A part that declines ends the club print there; the results page is the
// club print of the whole event named by the event's date.
TEST(ClubPrint, DeclinedPartsAndTheDefaultResultsPage) {
  SectionEvent e(3);
  ReportContext ctx{e.ev, e.names, e.prompter, {}};
  e.master().LastAssignedRound = 0;
  ReportWriter declined(2);
  EXPECT_FALSE(ReportClubPrint(ctx, declined, {}, {}, e.ranking, e.seats));
  EXPECT_EQ(std::count(declined.lines().begin(), declined.lines().end(), "<h2><b><a name=Travellers>Travellers</a>"
                                                                          "&nbsp;&nbsp;&nbsp;&nbsp;</b></h2>"),
            0);

  e.master().LastAssignedRound = 2;
  e.Seat(2, 1, 1, 4);
  e.Seat(2, 2, 3, 6);
  e.Seat(2, 3, 5, 2);
  e.master().EventDate = "13/12/2026";
  e.master().MPScale = "No";
  e.master().ReportNote = "Kept";
  test::TempFolder tmp;
  const std::filesystem::path file =
      ReportDefault(ctx, tmp.path() / "Reports", HtmlStyle{}, {}, tmp.path(), e.ranking, e.seats);
  EXPECT_EQ(file, tmp.path() / "Reports" / "Results1-Dec13-2026.htm");
  ASSERT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(e.prompter.Texts(), (std::vector<std::string>{"Invalid Round (=0)", "Warning - No MP Scale specified"}));
  EXPECT_EQ(e.master().ReportNote, "Kept");
  std::ifstream in(file, std::ios::binary);
  const std::string page{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // Ranks after the last assigned round with its match score, then both
  // rounds' travellers and match tables.
  EXPECT_NE(page.find("Rankings - Round 2 awaiting"), std::string::npos) << page;
  EXPECT_NE(page.find("<TH ALIGN=CENTER>M2</TH>"), std::string::npos) << page;
  for (const char* text : {"<CAPTION><B>ROUND 1</B></CAPTION>", "<CAPTION><B>ROUND 2</B></CAPTION>", "Board 3&nbsp;"}) {
    EXPECT_NE(page.find(text), std::string::npos) << text;
  }
  EXPECT_EQ(page.substr(page.size() - 15), "</BODY></HTML>\n");
}

}  // namespace
}  // namespace swisspairs
