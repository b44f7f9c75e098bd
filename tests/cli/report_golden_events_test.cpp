// Golden files of the board and pair reports on events of less common
// shapes: a real triple, Butler with VPs and a match adjustment, a
// multi-session event of two sections, a round in arrears, and a damaged
// deal file.  Made by the real swisspairs-cli and compared byte for byte;
// SP_UPDATE_GOLDEN=1 rewrites them, and a rewritten file is read line by
// line before it is kept.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli/report_world.h"

namespace swisspairs {
namespace {

using test::CliRun;
using test::DrawThirdRoundInArrears;
using test::EditEvent;
using test::ExpectGolden;
using test::Names;
using test::ReportWorld;

constexpr const char* kNow = test::kReportNow;

// Enters `entries` at one table of master `event`, from board `board` on.
void EnterAt(const ReportWorld& w, int event, int round, int section, int table, int board,
             const std::vector<std::string>& entries) {
  std::vector<std::string> args = {"--yes", "scores", "enter", std::to_string(event), "--round",
                                   std::to_string(round), "--section", std::to_string(section), "--table",
                                   std::to_string(table), "--board", std::to_string(board), "--omit-vul-check", "--"};
  args.insert(args.end(), entries.begin(), entries.end());
  const CliRun run = w.Run(args);
  ASSERT_EQ(run.code, 0) << run.err << run.out;
}

// Two sections of 3 tables with 7-board rounds and pair 12 missing, so
// round 1's draw puts a triple in section B: 9 meets 10 on boards 1-3 at
// table 2 and 11 on boards 5-7 at table 3; board 4 is played at neither.
// On board 3 pairs 9 and 10 sat the other way round (an arrow switch).
// Round 2 is drawn across the field, again with a triple (2 v 5 and 7 in B).
class TripleGolden : public ::testing::Test {
 protected:
  TripleGolden()
      : world_(R"({"club_name": "Riverside BC", "event_name": "Triple", "date": "13/12/2026",
      "country": "England", "event_code": 0, "scoring_method": 0, "convert_to_vps": true,
      "within_sections": true, "boards_per_round": 7, "round_robin": false,
      "sessions": [ { "rounds": 3, "low_board": 1 } ],
      "sections": [ { "name": "A", "tables": 3 }, { "name": "B", "tables": 3 } ] })") {}
  void SetUp() override {
    ASSERT_EQ(world_.Run({"--yes", "missing", "3", "--add", "12"}).code, 0);
    const CliRun drawn = world_.Run({"--yes", "draw", "3", "--triple"});
    ASSERT_EQ(drawn.code, 0) << drawn.err;
    ASSERT_NE(drawn.out.find("B 2        : Tri-1     9   10"), std::string::npos) << drawn.out;
    ASSERT_NE(drawn.out.find("B 3        : Tri-2     9   11"), std::string::npos) << drawn.out;
    Names(world_, 2, 9, "Ann Smith", "Bob Jones");
    Names(world_, 2, 10, "Cy Young", "Di Prince");
    Names(world_, 2, 11, "Ed Brown", "Flo Green");
    EnterAt(world_, 3, 1, 1, 1, 1, {"4S=N HK", "140", "-100", "3NT+1S D4", "110", "-620", "50"});
    EnterAt(world_, 3, 1, 1, 2, 1, {"4S+1N HK", "-110", "-100", "3NT-1S D4", "140", "-650", "100"});
    EnterAt(world_, 3, 1, 1, 3, 1, {"4S-1N HK", "110", "-200", "400", "-140", "-600", "-50"});
    EnterAt(world_, 3, 1, 2, 1, 1, {"420", "140", "-100", "430", "110", "-620", "50"});
    EnterAt(world_, 3, 1, 2, 2, 1, {"3S+1N C2", "3NT-1E S4", "2H+1S DA"});
    EnterAt(world_, 3, 1, 2, 2, 3, {"A"});
    EnterAt(world_, 3, 1, 2, 3, 5, {"420", "-100", "140"});
    const CliRun second = world_.Run({"--yes", "draw", "3", "--across", "--triple"});
    ASSERT_EQ(second.code, 0) << second.err;
    ASSERT_NE(second.out.find("B 2        : Tri-1     2    5"), std::string::npos) << second.out;
  }
  ReportWorld world_;
};

TEST_F(TripleGolden, TravellersTableScoresAndMovement) {
  // Boards 1-3 at table 2 (board 3 as 10 v 9), 5-7 at table 3, board 4
  // only at table 1.
  ExpectGolden(world_, "travellers_triple.txt", {"travellers", "3", "--round", "1", "--section", "B"});
  // The halves' VPs with "(+7)"; "A" after both values of board 3.
  ExpectGolden(world_, "tablescores_triple.txt", {"tablescores", "3", "--round", "1", "--section", "B"});
  // 1- 3 and 5- 7, then 8-10 and 12-14: the middle board at neither table.
  ExpectGolden(world_, "movement_triple.txt", {"movement", "3", "--section", "B"});
  // The shared pair 2 sits at B 2/3 against 5/7.
  ExpectGolden(world_, "assigns_triple.txt", {"assignments", "3", "--round", "2", "--section", "B"});
}

TEST_F(TripleGolden, CheckSlips) {
  // Pairs 9 and 10 sit in A in round 2, so A's slips carry round 1's
  // triple: 9's halves "1.5/10.5", the middle board read at table 2.
  ExpectGolden(world_, "checkslips_triple.txt", {"checkslips", "3", "--round", "1", "--section", "A"});
  ExpectGolden(world_, "checkslips_triple_expanded.txt",
               {"checkslips", "3", "--round", "1", "--section", "A", "--expanded"});
  // Round 2's triple in B: the shared pair 2 is seated at two tables but
  // gets one slip in pair order, headed by its first table.
  ExpectGolden(world_, "checkslips_triple_b_pair_order.txt",
               {"checkslips", "3", "--round", "1", "--section", "B", "--pair-order"});
}

// Butler scored to VPs; round 1 played with a match adjustment at table 2
// (NS +2, EW -1).
TEST(ReportGoldenEvents, ButlerCheckSlipsAndMatchAdjustment) {
  ReportWorld world(R"({"club_name": "Riverside BC", "event_name": "Butler", "date": "13/12/2026",
      "country": "England", "event_code": 0, "scoring_method": 2, "convert_to_vps": true,
      "boards_per_round": 2, "round_robin": true,
      "sessions": [ { "rounds": 5, "low_board": 1 } ], "sections": [ { "name": "A", "tables": 3 } ] })");
  world.Enter(1, 1, 1, {"4S=N HK", "140"});
  world.Enter(1, 1, 2, {"-100", "3NTX-2E SQ"});
  world.Enter(1, 1, 3, {"110", "-110"});
  const CliRun adjusted = world.Run({"--yes", "scores", "adjust", "1", "--round", "1", "--table", "2", "2", "-1"});
  ASSERT_EQ(adjusted.code, 0) << adjusted.err << adjusted.out;
  // DAT line and " Adj" on the match line; DATUM column and "Adj=".
  ExpectGolden(world, "checkslips_butler.txt", {"checkslips", "1", "--round", "1"});
  ExpectGolden(world, "checkslips_butler_expanded.txt", {"checkslips", "1", "--round", "1", "--expanded"});
  ExpectGolden(world, "tablescores_butler_adjust.txt", {"tablescores", "1", "--round", "1"});
}

// Two sessions (rounds 1-2 on boards 1-4, round 3 on boards 5-6) of two
// sections each: with a session chosen, one chart per section and round.
TEST(ReportGoldenEvents, FrequenciesOfASessionOfTwoSections) {
  ReportWorld world(R"({"club_name": "Riverside BC", "event_name": "Two Sessions", "date": "13/12/2026",
      "country": "England", "event_code": 0, "scoring_method": 0, "convert_to_vps": true,
      "within_sections": true, "boards_per_round": 2, "round_robin": false,
      "sessions": [ { "rounds": 2, "low_board": 1 }, { "rounds": 1, "low_board": 5 } ],
      "sections": [ { "name": "A", "tables": 3 }, { "name": "B", "tables": 3 } ] })");
  // Section A of each session scores 420 / 100 / -50 on its first board,
  // section B 620 / 110 / -100; the second board is 50 * the round.
  const char* first[2][3] = {{"420", "100", "-50"}, {"620", "110", "-100"}};
  for (int round = 1; round <= 3; ++round) {
    const CliRun drawn = world.Run({"--yes", "draw", "5"});
    ASSERT_EQ(drawn.code, 0) << drawn.err;
    for (int section = 1; section <= 2; ++section) {
      for (int t = 1; t <= 3; ++t) {
        const CliRun run = world.Run({"--yes", "scores", "enter", "5", "--session", round <= 2 ? "1" : "2",
                                      "--round", std::to_string(round), "--section", std::to_string(section),
                                      "--table", std::to_string(t), "--omit-vul-check", "--",
                                      first[section - 1][t - 1], std::to_string(50 * round)});
        ASSERT_EQ(run.code, 0) << run.err << run.out;
      }
    }
  }
  ExpectGolden(world, "frequencies_ms2s_session1.txt", {"frequencies", "5", "--session", "1"});
  ExpectGolden(world, "frequencies_ms2s_session2_b.txt", {"frequencies", "5", "--session", "2", "--section", "B"});
}

// Round in arrears: rounds 1 and 2 drawn together, round 1 played, round 3
// drawn while round 2 is in play with one table entered.
TEST(ReportGoldenEvents, TravellersOfARoundInArrears) {
  ReportWorld world(ReportWorld::kArrears);
  DrawThirdRoundInArrears(world);
  if (HasFatalFailure()) return;
  world.Enter(1, 2, 1, {"-450", "100"});
  // Round 1 complete, round 2 with one table, round 3 seated only.
  ExpectGolden(world, "travellers_arrears.txt", {"travellers", "1"});
  const CliRun refused = world.Run({"report", "travellers", "1", "--round", "3"});
  EXPECT_EQ(refused.code, 1);
  EXPECT_NE(refused.err.find("Round 3 not yet started"), std::string::npos) << refused.err;
}

// A deal file that cannot be read: its reader's message is the one warning,
// the command succeeds, and the report is the one without hand records.
TEST(ReportGoldenEvents, DamagedDealFile) {
  ReportWorld world;
  world.Enter(1, 1, 1, {"420", "140"});
  world.Enter(1, 1, 2, {"-100", "-620"});
  world.Enter(1, 1, 3, {"110", "-110"});
  std::filesystem::create_directories(world.data() / "Deals");
  std::ofstream(world.data() / "Deals" / "week1.dlm", std::ios::binary)
      << "From board=1\nTo board=2\nBoard 01=fokfapmnnk\n";
  EditEvent(world, 1, [](LoadedEvent& ev) { ev.records.at(ev.current_event_number).event.DealFile = "week1.dlm"; });
  for (const auto& [report, heading] : {std::pair{"travellers", "BOARD 1"}, std::pair{"frequencies", "Board 1"}}) {
    SCOPED_TRACE(report);
    const std::filesystem::path with = world.home() / "with.txt";
    const std::filesystem::path without = world.home() / "without.txt";
    const CliRun run = world.Run({"--json", "report", report, "1", "--round", "1", "--hand-records", "--out",
                                  with.string(), "--now", kNow});
    ASSERT_EQ(run.code, 0) << run.err;
    const auto warnings = run.Json()["warnings"];
    ASSERT_EQ(warnings.size(), 1u) << warnings.dump();
    EXPECT_NE(warnings[0].get<std::string>().find("SetDealDLM"), std::string::npos) << warnings.dump();
    const CliRun plain = world.Run({"report", report, "1", "--round", "1", "--out", without.string(), "--now", kNow});
    ASSERT_EQ(plain.code, 0) << plain.err;
    const std::string text = ReportWorld::Slurp(with);
    EXPECT_NE(text.find(heading), std::string::npos) << text;
    EXPECT_EQ(text, ReportWorld::Slurp(without));
  }
}

}  // namespace
}  // namespace swisspairs
