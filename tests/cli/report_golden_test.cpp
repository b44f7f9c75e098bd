// Golden files of the rank, match-score, history and opponents reports, made
// by the real swisspairs-cli on small events and compared byte for byte
// (Windows-1252, trailing blanks included).  SP_UPDATE_GOLDEN=1 rewrites
// them instead; a rewritten file is read line by line before it is kept.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "cli/report_world.h"
#include "common/prompter.h"
#include "common/settings_store.h"
#include "scoring/score_tables.h"
#include "store/event_store.h"
#include "support/poppler.h"

namespace swisspairs {
namespace {

using test::CliRun;
using test::ReportWorld;

using test::DrawAndPlayTwoSessions;
using test::EditEvent;
using test::ExpectGolden;
using test::Names;
// kGolden is the directory the goldens are kept in, which FindPlayer uses directly; kNow is the
// fixed time passed with --now to the runs this file makes outside ExpectGolden.
const std::filesystem::path& kGolden = test::kReportGolden;
constexpr const char* kNow = test::kReportNow;

// Round robin of 3 tables with named pairs (accents included), staff and
// two rounds of results: 6 beats 1, 5 beats 2, 4-3 drawn; then 6 beats 2,
// 3 beats 1 narrowly, 5-4 drawn.
class RoundRobinGolden : public ::testing::Test {
 protected:
  // Three tables give six pairs, and 2 boards a round over low_board 1 put round r on boards 2r-1
  // and 2r. The scorer's name holds "<" and ">", so the HTML goldens also pin down how such text
  // comes out in a page.
  static constexpr const char* kEvent = R"({"club_name": "Riverside BC", "event_name": "Round Robin",
      "date": "13/12/2026", "country": "England", "event_code": 0, "scoring_method": 0,
      "convert_to_vps": true, "boards_per_round": 2, "round_robin": true,
      "director": "Ann Dir", "scorer": "Sam <Scorer>",
      "sessions": [ { "rounds": 5, "low_board": 1 } ], "sections": [ { "name": "A", "tables": 3 } ] })";
  // Each TEST_F gets a new fixture, so the world is built from kEvent, named and scored afresh
  // before every test; edits made by one test never reach another.
  RoundRobinGolden() : world_(kEvent) {}
  void SetUp() override {
    // Pair 3's accented names are what the PDF test looks for and what FindPlayer matches with
    // "JOSÉ".
    Names(world_, 1, 1, "Ann Smith", "Bob Jones");
    Names(world_, 1, 2, "Cy Young", "Di Prince");
    Names(world_, 1, 3, "José Núñez", "Zoë Ångström");
    Names(world_, 1, 4, "Ed Brown", "Flo Green");
    Names(world_, 1, 5, "Gus White", "Hal Black");
    Names(world_, 1, 6, "Ida Grey", "Jo Stone");
    // Round 1: 6-1, 5-2, 4-3; round 2: 6-2, 1-3, 5-4 (NS first).
    world_.Enter(1, 1, 1, {"420", "140"});
    world_.Enter(1, 1, 2, {"-100", "-620"});
    // The two scores cancel, 110 - 110 = 0, which gives the drawn 4-3 match; round 2's table 3
    // does the same with 170 and -170.
    world_.Enter(1, 1, 3, {"110", "-110"});
    world_.Enter(1, 2, 1, {"600", "-50"});
    world_.Enter(1, 2, 2, {"-120", "100"});
    world_.Enter(1, 2, 3, {"170", "-170"});
  }
  // The world every test of the fixture runs the CLI against; SetUp has already drawn names and
  // two rounds into it.
  ReportWorld world_;
};

TEST_F(RoundRobinGolden, Ranks) {
  // Every ranks option at once, so the plain golden covers them all and each variant below differs
  // from it only by the flags appended.
  const std::vector<std::string> all = {"ranks", "1", "--round", "2", "--tie-break", "--win-draw", "--match-scores",
                                        "--boards", "--assigns", "--note", "Thanks & welcome"};
  // extra is taken by value and appended to a copy of all, so all stays the same for the next
  // call.
  auto with = [&](std::vector<std::string> extra) {
    std::vector<std::string> a = all;
    a.insert(a.end(), extra.begin(), extra.end());
    return a;
  };
  ExpectGolden(world_, "ranks_rr.txt", all);
  ExpectGolden(world_, "ranks_rr_print.txt", with({"--lines", "60"}));
  ExpectGolden(world_, "ranks_rr.htm", with({"--format", "html"}));
  ExpectGolden(world_, "ranks_rr.csv", with({"--format", "csv"}));
  // This list is not built from all: round 1 only, with --latest and --pair-order, so it tests a
  // different ordering from the same entered data.
  ExpectGolden(world_, "ranks_rr_latest.txt", {"ranks", "1", "--round", "1", "--latest", "--pair-order"});
}

// Each variant pins one option against round 2's data, except csv and --results-only, which use
// round 1 so that a single-round chart is covered too.
TEST_F(RoundRobinGolden, MatchScores) {
  ExpectGolden(world_, "matchscores_rr.txt", {"matchscores", "1", "--round", "2", "--names"});
  ExpectGolden(world_, "matchscores_rr_print.txt", {"matchscores", "1", "--round", "2", "--lines", "40"});
  ExpectGolden(world_, "matchscores_rr.htm", {"matchscores", "1", "--round", "2", "--format", "html"});
  ExpectGolden(world_, "matchscores_rr.csv", {"matchscores", "1", "--round", "1", "--format", "csv"});
  ExpectGolden(world_, "matchscores_rr_results.txt", {"matchscores", "1", "--round", "1", "--results-only"});
}

// History and opponents use round 2, so both rounds played show; properties takes no round.
TEST_F(RoundRobinGolden, HistoryAndOpponents) {
  ExpectGolden(world_, "history_rr.txt", {"history", "1", "--round", "2"});
  ExpectGolden(world_, "history_rr_print.txt", {"history", "1", "--round", "2", "--lines", "60"});
  ExpectGolden(world_, "history_rr.htm", {"history", "1", "--round", "2", "--format", "html"});
  ExpectGolden(world_, "history_rr.csv", {"history", "1", "--round", "2", "--format", "csv"});
  ExpectGolden(world_, "opponents_rr.txt", {"opponents", "1", "--round", "2"});
  ExpectGolden(world_, "opponents_rr.htm", {"opponents", "1", "--round", "2", "--format", "html"});
  ExpectGolden(world_, "properties_rr.txt", {"properties", "1"});
  ExpectGolden(world_, "properties_rr.csv", {"properties", "1", "--format", "csv"});
}


// Round 2's contracts: spades declared by both sides on board 3.
void RoundTwoContracts(LoadedEvent& ev) {
  // Turns the text forms of contract, result and lead into the codes stored in the records.
  const ScoreTables tables;
  struct Slot { int board, table; const char* contract; const char* result; const char* declarer; const char* lead; };
  // Boards 3 and 4 are round 2's boards (2r-1 and 2r for r = 2), one slot per table, so every
  // table of round 2 gets a contract.
  const std::vector<Slot> slots = {
      {3, 1, "4S", "+1", "N", "HK"}, {3, 2, "3S", "=", "E", "C2"},  {3, 3, "2S", "+1", "S", "DA"},
      {4, 1, "3NT", "-1", "N", "S4"}, {4, 2, "2H", "-1", "W", "CT"}, {4, 3, "3C", "+1", "E", "H9"},
  };
  // at throws if the current event has no records, which would end the edit instead of writing to
  // a missing entry.
  EventRecords& r = ev.records.at(ev.current_event_number);
  for (const Slot& s : slots) {
    // The contract, declarer and lead go into the contract record, but the result code goes into
    // the board record at the same board and table.
    ContractEntry& c = r.contract.At(s.board, s.table);
    c.ContractCode = tables.EncodeContract(s.contract);
    c.Declarer = s.declarer;
    c.LeadCode = tables.EncodeLead(s.lead);
    r.board.At(s.board, s.table).ResultCode = tables.EncodeResult(s.result);
  }
}

TEST_F(RoundRobinGolden, TravellersFrequenciesAndTableScores) {
  // EditEvent changes the stored event before any report reads it, so every golden below includes
  // the round 2 contracts.
  EditEvent(world_, 1, RoundTwoContracts);
  const std::vector<std::string> round2 = {"1", "--round", "2"};
  // Appends more to args; nested calls build full command lines, e.g. with({"travellers"},
  // with(round2, {"--names"})) gives travellers 1 --round 2 --names.
  auto with = [](std::vector<std::string> args, std::vector<std::string> more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
  };
  ExpectGolden(world_, "travellers_rr.txt", with({"travellers"}, with(round2, {"--names"})));
  ExpectGolden(world_, "travellers_rr_print.txt", with({"travellers"}, with(round2, {"--lines", "30"})));
  ExpectGolden(world_, "travellers_rr.htm", with({"travellers"}, with(round2, {"--format", "html"})));
  ExpectGolden(world_, "travellers_rr.csv", with({"travellers"}, with(round2, {"--format", "csv"})));
  ExpectGolden(world_, "travellers_rr_suit.txt", with({"travellers"}, with(round2, {"--suit-order"})));
  ExpectGolden(world_, "travellers_rr_ns.txt",
               with({"travellers"}, with(round2, {"--ns-order", "--condensed", "--group-sections"})));
  // Without --round the travellers cover every round entered; only round 2 has contracts, so round
  // 1's boards show without them.
  ExpectGolden(world_, "travellers_rr_all.txt", {"travellers", "1", "--condensed"});
  ExpectGolden(world_, "frequencies_rr.txt", with({"frequencies"}, round2));
  ExpectGolden(world_, "frequencies_rr_print.txt", {"frequencies", "1", "--lines", "30"});
  ExpectGolden(world_, "frequencies_rr.htm", with({"frequencies"}, with(round2, {"--format", "html"})));
  ExpectGolden(world_, "frequencies_rr.csv", with({"frequencies"}, with(round2, {"--format", "csv"})));
  ExpectGolden(world_, "tablescores_rr.txt", with({"tablescores"}, round2));
  ExpectGolden(world_, "tablescores_rr_print.txt", {"tablescores", "1", "--lines", "30"});
  ExpectGolden(world_, "tablescores_rr.htm", with({"tablescores"}, with(round2, {"--format", "html"})));
  ExpectGolden(world_, "tablescores_rr.csv", with({"tablescores"}, with(round2, {"--format", "csv"})));

  // The screen's file name and refusal.
  const CliRun named = world_.Run({"report", "travellers", "1", "--round", "2", "--now", kNow});
  ASSERT_EQ(named.code, 0) << named.err;
  EXPECT_EQ(named.out, (world_.reports() / "TravellersR2-1.txt").string() + "\n");
  // Only rounds 1 and 2 have results, so asking for round 3 must fail with exit code 1 and name
  // the round in the error.
  for (const char* report : {"travellers", "frequencies", "tablescores"}) {
    const CliRun refused = world_.Run({"report", report, "1", "--round", "3"});
    EXPECT_EQ(refused.code, 1) << report;
    EXPECT_NE(refused.err.find("Round 3 not yet started"), std::string::npos) << report << refused.err;
  }
}

// The club print (ranks, travellers and match scores in one file) and the
// default results page, under the screen's names; other formats refused.
TEST_F(RoundRobinGolden, ClubPrintAndResults) {
  // The club print combines travellers with the other reports, so it needs the same round 2
  // contracts as the traveller goldens.
  EditEvent(world_, 1, RoundTwoContracts);
  ExpectGolden(world_, "clubprint_rr.txt",
               {"clubprint", "1", "--round", "2", "--tie-break", "--traveller-names", "--match-names"});
  ExpectGolden(world_, "clubprint_rr_print.txt", {"clubprint", "1", "--round", "2", "--lines", "40"});
  ExpectGolden(world_, "clubprint_rr.htm", {"clubprint", "1", "--round", "2", "--format", "html"});
  ExpectGolden(world_, "results_rr.htm", {"results", "1"});

  // The expected file names carry the event date 13/12/2026, written as 2026-12-13 or Dec13-2026;
  // clubprint without --session has S0 in its name, where MultiSession gets S2 with --session 2.
  struct Named {
    std::vector<std::string> args;
    std::string file;
  };
  for (const Named& n : {Named{{"clubprint", "1"}, "ClubPrint2026-12-13S0-1.txt"},
                         Named{{"clubprint", "1", "--format", "html"}, "ClubPrint2026-12-13S0-1.htm"},
                         Named{{"results", "1"}, "Results1-Dec13-2026.htm"}}) {
    // --json goes before "report" so that the run's JSON output holds the written file's path.
    std::vector<std::string> args = {"--json", "report"};
    args.insert(args.end(), n.args.begin(), n.args.end());
    const CliRun run = world_.Run(args);
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.Json()["file"], (world_.reports() / n.file).string());
    EXPECT_TRUE(std::filesystem::exists(world_.reports() / n.file)) << n.file;
  }
  // The results page warns when the event has no masterpoint scale and
  // carries on.
  EditEvent(world_, 1, [](LoadedEvent& ev) { ev.records.at(ev.current_event_number).event.MPScale = "No"; });
  const CliRun results = world_.Run({"--json", "report", "results", "1", "--now", kNow});
  ASSERT_EQ(results.code, 0) << results.err;
  EXPECT_EQ(results.Json()["warnings"], nlohmann::json({"Warning - No MP Scale specified"}));
  // Each of these combinations is refused with exit code 2, unlike the code 1 of the runtime
  // refusals above; the message names the report and the last argument.
  for (const std::vector<std::string>& refused :
       {std::vector<std::string>{"report", "clubprint", "1", "--format", "csv"},
        {"report", "clubprint", "1", "--format", "pdf"},
        {"report", "clubprint", "1", "--names"},
        {"report", "results", "1", "--format", "txt"},
        {"report", "results", "1", "--round", "2"}}) {
    EXPECT_EQ(world_.Run(refused).code, 2) << refused[1] << " " << refused.back();
  }
}

// Codes in none of the ranges print "?" and count as not entered.
TEST_F(RoundRobinGolden, TravellerOfDamagedScoreCodes) {
  // Board 1 table 3 and board 2 table 2 are round 1 slots, which is why both goldens ask for round
  // 1; one code is too high and one too low.
  EditEvent(world_, 1, [](LoadedEvent& ev) {
    ContractRecord& c = ev.records.at(ev.current_event_number).contract;
    c.At(1, 3).ScoreCode = 7777;
    c.At(2, 2).ScoreCode = -9000;
  });
  ExpectGolden(world_, "travellers_rr_damaged.txt", {"travellers", "1", "--round", "1"});
  ExpectGolden(world_, "tablescores_rr_damaged.txt", {"tablescores", "1", "--round", "1"});
}

// Hand records from the project's own deal file, named by a path from
// elsewhere: only its file name is read, inside Deals.  A missing file
// warns once and the report carries on.
TEST_F(RoundRobinGolden, HandRecords) {
  // The deal file is copied under Deals with a name of its own, so a report can only find it
  // through that directory.
  std::filesystem::create_directories(world_.data() / "Deals");
  std::filesystem::copy_file(std::filesystem::path(SP_TEST_DATA_DIR) / "deals" / "four.pbn",
                             world_.data() / "Deals" / "week1.pbn");
  EditEvent(world_, 1, [](LoadedEvent& ev) {
    // The directory part of this path does not exist in the test world, so finding the deals shows
    // that only week1.pbn is used.
    ev.records.at(ev.current_event_number).event.DealFile = "C:\\Scoring\\..\\week1.pbn";
    RoundTwoContracts(ev);
  });
  ExpectGolden(world_, "travellers_rr_hands.txt", {"travellers", "1", "--hand-records"});
  ExpectGolden(world_, "travellers_rr_hands.htm", {"travellers", "1", "--round", "1", "--hand-records", "--format", "html"});
  ExpectGolden(world_, "frequencies_rr_hands.txt", {"frequencies", "1", "--round", "2", "--hand-records"});

  // The file name now names nothing inside Deals; each of the two reports must still exit 0 and
  // give exactly one warning.
  EditEvent(world_, 1, [](LoadedEvent& ev) { ev.records.at(ev.current_event_number).event.DealFile = "../week1.pbn.gone"; });
  for (const char* report : {"travellers", "frequencies"}) {
    const CliRun run = world_.Run({"--json", "report", report, "1", "--hand-records", "--now", kNow});
    ASSERT_EQ(run.code, 0) << report << run.err;
    EXPECT_EQ(run.Json()["warnings"], nlohmann::json({"Warning: No Hand Records imported for Session 1?"}))
        << report;
  }
}

// Each report as our "PDF File": poppler reads back as many pages as the
// command says, every page's text, the accented names, and no ink on the
// right or bottom edge of any page.
TEST_F(RoundRobinGolden, PdfPagesReadBack) {
  // GTEST_SKIP ends the test at once, before any report is written.
  if (!test::HavePoppler()) GTEST_SKIP() << "poppler-utils are not installed";
  const std::vector<std::vector<std::string>> reports = {
      {"ranks", "1", "--round", "2", "--tie-break", "--win-draw", "--match-scores", "--boards"},
      {"matchscores", "1", "--names"},
      {"history", "1", "--round", "2"},
      {"opponents", "1"},
      {"travellers", "1", "--names"},
      {"frequencies", "1"},
      {"tablescores", "1"},
  };
  for (const auto& report : reports) {
    std::vector<std::string> args = {"--json", "report"};
    args.insert(args.end(), report.begin(), report.end());
    // --now fixes the time so that the titles found in the text do not depend on the clock.
    args.insert(args.end(), {"--format", "pdf", "--now", kNow});
    const CliRun run = world_.Run(args);
    ASSERT_EQ(run.code, 0) << run.err;
    const auto j = run.Json();
    // The pdf field holds the written file's path and pages the count the command claims, which
    // pdfinfo and pdftotext then check.
    const std::string pdf = j["pdf"].get<std::string>();
    const int pages = j["pages"].get<int>();
    EXPECT_GE(pages, 1) << report[0];
    const std::string info = test::Capture("pdfinfo '" + pdf + "'");
    const std::size_t at = info.find("Pages:");
    ASSERT_NE(at, std::string::npos) << info;
    // Adding 6 steps past "Pages:"; stoi skips the blanks before the number.
    EXPECT_EQ(std::stoi(info.substr(at + 6)), pages) << report[0];
    const std::string text = test::Capture("pdftotext -layout '" + pdf + "' -");
    // pdftotext ends each page with a form feed, so the count of '\f' must match the page count.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), pages) << report[0];
    // Table scores start with the coverage heading, the others with the title.
    EXPECT_NE(text.find(report[0] == "tablescores" ? "Session 1 Section A" : "Riverside BC Round Robin 13/12/2026"),
              std::string::npos)
        << report[0];
    // Opponents and frequencies are left out of the accented-name check; all the others must carry
    // pair 3's name through to the PDF text.
    if (report[0] != "opponents" && report[0] != "frequencies") {
      EXPECT_NE(text.find("José Núñez"), std::string::npos) << report[0];
    }
    // Each report's page images go under a prefix of their own, so one report's pages never
    // overwrite another's.
    test::ExpectPagesInsideMargins(pdf, world_.home() / ("page-" + report[0]), pages);
  }
}

// "Find Player" writes the histories of the pairs it found into Player.txt.
TEST_F(RoundRobinGolden, FindPlayer) {
  struct Case {
    std::string text;
    int code;
    std::string message;
  };
  // An empty search text and a name no pair has are both refused with exit code 1, each with its
  // own message.
  const std::vector<Case> refusals = {{"", 1, "Pls specify part of/full Player Name"},
                                      {"Nobody", 1, "No match with any player name"}};
  for (const Case& c : refusals) {
    const CliRun run = world_.Run({"report", "findplayer", "1", c.text});
    EXPECT_EQ(run.code, c.code) << c.text;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
  // The upper-case "JOSÉ" must still find pair 3's "José Núñez", and only that pair.
  const CliRun run = world_.Run({"--json", "report", "findplayer", "1", "JOSÉ"});
  ASSERT_EQ(run.code, 0) << run.err;
  const auto j = run.Json();
  EXPECT_EQ(j["pairs"], nlohmann::json({3}));
  const std::filesystem::path file = world_.reports() / "Player.txt";
  EXPECT_EQ(j["file"], file.string());
  const std::filesystem::path golden = kGolden / "player_rr.txt";
  // Player.txt is compared here instead of through ExpectGolden, so setting SP_UPDATE_GOLDEN
  // copies the written file over the golden byte for byte.
  if (std::getenv("SP_UPDATE_GOLDEN") != nullptr) {
    std::ofstream(golden, std::ios::binary) << ReportWorld::Slurp(file);
  } else {
    EXPECT_EQ(ReportWorld::Slurp(file), ReportWorld::Slurp(golden));
  }
}

// Two sections drawn across the field with three pairs missing, so one
// pair of section B sits out.
TEST(ReportGolden, TwoSectionsWithASitOut) {
  // Sections of 4 and 3 tables seat 14 pairs; within_sections and round_robin false make it a
  // drawn event rather than a fixed round robin.
  ReportWorld world(R"({"club_name": "Riverside BC", "event_name": "Two Sections", "date": "13/12/2026",
      "country": "England", "event_code": 0, "scoring_method": 0, "convert_to_vps": true,
      "within_sections": true, "boards_per_round": 2, "round_robin": false,
      "sessions": [ { "rounds": 4, "low_board": 1 } ],
      "sections": [ { "name": "A", "tables": 4 }, { "name": "B", "tables": 3 } ] })");
  // Marking pairs 8, 13 and 14 as missing leaves 11 pairs, an odd number, so the draw must give
  // one pair a sit-out; --yes answers the prompts.
  ASSERT_EQ(world.Run({"--yes", "missing", "3", "--add", "8", "--add", "13", "--add", "14"}).code, 0);
  // The draw runs after the missing pairs are marked, so it seats only the pairs left; --no-triple
  // is passed to the draw.
  ASSERT_EQ(world.Run({"--yes", "draw", "3", "--no-triple"}).code, 0);
  for (int t = 1; t <= 4; ++t) {
    // "--" ends the options, so the negative scores are read as scores. Odd tables get 100 and
    // -100, even tables -200 and -100: t = 1 gives 100/-100 and t = 2 gives -200/-100.
    ASSERT_EQ(world.Run({"--yes", "scores", "enter", "3", "--round", "1", "--section", "1", "--table",
                         std::to_string(t), "--omit-vul-check", "--", t % 2 ? "100" : "-200", "-100"})
                  .code,
              0);
  }
  // --latest is used for the whole field and --section B for one section; the other goldens show
  // the whole field of round 1.
  ExpectGolden(world, "ranks_2s.txt", {"ranks", "3", "--round", "1", "--latest"});
  ExpectGolden(world, "ranks_2s_b.txt", {"ranks", "3", "--round", "1", "--section", "B"});
  ExpectGolden(world, "matchscores_2s.txt", {"matchscores", "3", "--round", "1"});
  ExpectGolden(world, "travellers_2s.txt", {"travellers", "3", "--round", "1", "--group-sections"});
  ExpectGolden(world, "tablescores_2s.txt", {"tablescores", "3", "--round", "1"});
  // Without a session: one chart for the round (the first section's).
  ExpectGolden(world, "frequencies_2s.txt", {"frequencies", "3", "--round", "1"});
  ExpectGolden(world, "clubprint_2s.txt", {"clubprint", "3", "--round", "1"});
  ExpectGolden(world, "results_2s.htm", {"results", "3"});
}

// Odd pairs and even pairs ranked apart.
TEST(ReportGolden, SplitField) {
  // split_field ranks odd and even pairs apart; only round 1 is entered, with the same scores as
  // the round robin fixture.
  ReportWorld world(R"({"club_name": "Riverside BC", "event_name": "Split", "date": "13/12/2026",
      "country": "England", "event_code": 0, "scoring_method": 0, "convert_to_vps": true,
      "split_field": true, "boards_per_round": 2, "round_robin": true,
      "sessions": [ { "rounds": 5, "low_board": 1 } ], "sections": [ { "name": "A", "tables": 3 } ] })");
  world.Enter(1, 1, 1, {"420", "140"});
  world.Enter(1, 1, 2, {"-100", "-620"});
  world.Enter(1, 1, 3, {"110", "-110"});
  ExpectGolden(world, "ranks_split.txt", {"ranks", "1", "--round", "1"});
}

// Two sessions of two rounds each (master 3 over sections 1 and 2), drawn
// round by round; three rounds played.
TEST(ReportGolden, MultiSession) {
  ReportWorld world(ReportWorld::kTwoSessions);
  // The helper's failed assertions end only the helper, so the test checks for a fatal failure and
  // stops rather than comparing reports of a half-played event.
  DrawAndPlayTwoSessions(world, 3);
  if (HasFatalFailure()) return;
  // Three rounds played means round 3 is session 2's first round, so the session reports below see
  // it partly played.
  ExpectGolden(world, "ranks_ms_sessions.txt", {"ranks", "3", "--round", "3", "--all-sessions"});
  ExpectGolden(world, "ranks_ms_cf.txt", {"ranks", "3", "--round", "3", "--session-cf"});
  ExpectGolden(world, "ranks_ms_session2.txt", {"ranks", "3", "--session", "2", "--match-scores"});
  ExpectGolden(world, "travellers_ms_session2.txt", {"travellers", "3", "--session", "2"});
  ExpectGolden(world, "tablescores_ms.txt", {"tablescores", "3"});
  // With a session: a chart per section and round of that session.
  ExpectGolden(world, "frequencies_ms_session2.txt", {"frequencies", "3", "--session", "2"});
  ExpectGolden(world, "matchscores_ms_session2.txt", {"matchscores", "3", "--session", "2", "--results-only"});
  ExpectGolden(world, "clubprint_ms_session2.htm", {"clubprint", "3", "--session", "2", "--format", "html"});
  ExpectGolden(world, "results_ms.htm", {"results", "3"});
  // The file name carries S2 from --session 2, where clubprint without a session carries S0.
  const CliRun session2 = world.Run({"--json", "report", "clubprint", "3", "--session", "2", "--now", kNow});
  ASSERT_EQ(session2.code, 0) << session2.err;
  EXPECT_EQ(session2.Json()["file"], (world.reports() / "ClubPrint2026-12-13S2-3.txt").string());
  // A section narrows the master to one session while the report runs; the
  // note saves the event, which must keep both sessions' sections.
  ExpectGolden(world, "ranks_ms_section.txt", {"ranks", "3", "--round", "3", "--section", "A", "--note", "Day 2"});
  // The note "Day 2" must be saved with the event and show up when the event is read back.
  const CliRun shown = world.Run({"--json", "event", "show", "3"});
  ASSERT_EQ(shown.code, 0) << shown.err;
  EXPECT_NE(shown.out.find("\"Day 2\""), std::string::npos);
  // The events listing must still hold "1 2" after the narrowed save, so the master keeps both
  // sessions' sections.
  const CliRun events = world.Run({"events"});
  EXPECT_NE(events.out.find("1 2"), std::string::npos) << events.out;
}

// Butler: each table shows the boards' datums.
TEST(ReportGolden, ButlerDatum) {
  // scoring_method 2 with convert_to_vps false is the Butler event; only round 1 is entered, with
  // the same three tables as the round robin.
  ReportWorld world(R"({"club_name": "Riverside BC", "event_name": "Butler", "date": "13/12/2026",
      "country": "England", "event_code": 0, "scoring_method": 2, "convert_to_vps": false,
      "boards_per_round": 2, "round_robin": true,
      "sessions": [ { "rounds": 5, "low_board": 1 } ], "sections": [ { "name": "A", "tables": 3 } ] })");
  world.Enter(1, 1, 1, {"420", "140"});
  world.Enter(1, 1, 2, {"-100", "-620"});
  world.Enter(1, 1, 3, {"110", "-110"});
  ExpectGolden(world, "matchscores_butler.txt", {"matchscores", "1", "--round", "1"});
  ExpectGolden(world, "ranks_butler.txt", {"ranks", "1", "--round", "1", "--latest"});
  ExpectGolden(world, "travellers_butler.txt", {"travellers", "1", "--round", "1"});
  ExpectGolden(world, "frequencies_butler.txt", {"frequencies", "1", "--round", "1"});
  ExpectGolden(world, "tablescores_butler.txt", {"tablescores", "1", "--round", "1"});
}

// Butler with preset datums: the travellers and charts show both datums.
TEST(ReportGolden, ButlerPresetDatums) {
  ReportWorld world(R"({"club_name": "Riverside BC", "event_name": "Butler", "date": "13/12/2026",
      "country": "England", "event_code": 0, "scoring_method": 2, "convert_to_vps": false,
      "preset_datums": true, "boards_per_round": 2, "round_robin": true,
      "sessions": [ { "rounds": 5, "low_board": 1 } ], "sections": [ { "name": "A", "tables": 3 } ] })");
  // The datums are set before any result goes in; entries 0 and 1 give NS and EW figures of
  // opposite sign.
  EditEvent(world, 1, [](LoadedEvent& ev) {
    EventRecord& r = ev.records.at(ev.current_event_number).event;
    r.DatumNS[0] = 150;
    r.DatumEW[0] = -150;
    r.DatumNS[1] = -200;
    r.DatumEW[1] = 200;
  });
  world.Enter(1, 1, 1, {"420", "140"});
  world.Enter(1, 1, 2, {"-100", "-620"});
  world.Enter(1, 1, 3, {"110", "-110"});
  ExpectGolden(world, "travellers_butler_preset.txt", {"travellers", "1", "--round", "1"});
  ExpectGolden(world, "frequencies_butler_preset.txt", {"frequencies", "1", "--round", "1"});
  ExpectGolden(world, "tablescores_butler_preset.txt", {"tablescores", "1", "--round", "1"});
}

}  // namespace
}  // namespace swisspairs
