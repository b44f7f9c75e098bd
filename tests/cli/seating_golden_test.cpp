// Golden files of the seating lists -- movement, line-up with its draw
// slips, assignments (normal, condensed, scrolling page) -- made by the real
// swisspairs-cli on small events and compared byte for byte.
// SP_UPDATE_GOLDEN=1 rewrites them; a rewritten file is read line by line
// before it is kept.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "cli/report_world.h"

namespace swisspairs {
namespace {

using test::CliRun;
using test::ReportWorld;

using test::DrawAndPlayTwoSessions;
using test::DrawThirdRoundInArrears;
using test::ExpectGolden;
using test::Names;
const std::filesystem::path& kGolden = test::kReportGolden;
constexpr const char* kNow = test::kReportNow;

// The 3-table round robin with names and round 1 played: 6 beats 1, 5
// beats 2, 4-3 drawn.
class SeatingRoundRobin : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* names[][2] = {{"Ann Smith", "Bob Jones"}, {"Cy Young", "Di Prince"}, {"José Núñez", "Zoë Ångström"},
                              {"Ed Brown", "Flo Green"},  {"Gus White", "Hal Black"}, {"Ida Grey", "Jo Stone"}};
    for (int p = 1; p <= 6; ++p) Names(world_, 1, p, names[p - 1][0], names[p - 1][1]);
    world_.Enter(1, 1, 1, {"420", "140"});
    world_.Enter(1, 1, 2, {"-100", "-620"});
    world_.Enter(1, 1, 3, {"110", "-110"});
  }
  ReportWorld world_;
};

TEST_F(SeatingRoundRobin, Movement) {
  ExpectGolden(world_, "movement_rr.txt", {"movement", "1"});
  ExpectGolden(world_, "movement_rr_print.txt", {"movement", "1", "--lines", "60"});
  ExpectGolden(world_, "movement_rr.htm", {"movement", "1", "--format", "html"});
  ExpectGolden(world_, "movement_rr.csv", {"movement", "1", "--format", "csv"});
}

TEST_F(SeatingRoundRobin, LineUpAndDrawSlips) {
  ExpectGolden(world_, "lineup_rr.txt", {"lineup", "1", "--round", "2"});
  ExpectGolden(world_, "lineup_rr.htm", {"lineup", "1", "--round", "2", "--format", "html"});
  ExpectGolden(world_, "lineup_rr.csv", {"lineup", "1", "--round", "2", "--format", "csv"});
  ExpectGolden(world_, "drawslips_rr_print.txt", {"lineup", "1", "--draw-slips", "--lines", "60"});
}

TEST_F(SeatingRoundRobin, Assignments) {
  // Round 1 has no rank or total; round 2 brings round 1's.
  ExpectGolden(world_, "assigns_rr_r1.txt", {"assignments", "1", "--round", "1"});
  ExpectGolden(world_, "assigns_rr.txt", {"assignments", "1", "--round", "2"});
  ExpectGolden(world_, "assigns_rr.htm", {"assignments", "1", "--round", "2", "--format", "html"});
  ExpectGolden(world_, "assigns_rr.csv", {"assignments", "1", "--round", "2", "--format", "csv"});
  ExpectGolden(world_, "assigns_rr_condensed.txt", {"assignments", "1", "--round", "2", "--condensed"});
  ExpectGolden(world_, "assigns_rr_marquee.htm", {"assignments", "1", "--round", "2", "--marquee", "--format", "html"});
}

TEST_F(SeatingRoundRobin, PrintAllAssignments) {
  // The opponents table of every assigned round, then the movement.
  const CliRun run = world_.Run({"report", "allassignments", "1"});
  ASSERT_EQ(run.code, 0) << run.err;
  const std::filesystem::path file = world_.reports() / "MoveCards.txt";
  EXPECT_EQ(run.out, file.string() + "\n");
  const std::filesystem::path golden = kGolden / "movecards_rr.txt";
  if (std::getenv("SP_UPDATE_GOLDEN") != nullptr) {
    std::ofstream(golden, std::ios::binary) << ReportWorld::Slurp(file);
  } else {
    EXPECT_EQ(ReportWorld::Slurp(file), ReportWorld::Slurp(golden));
  }
}

TEST(SeatingGolden, PrintAllAssignmentsBeforeAnyRound) {
  ReportWorld world(R"({"club_name": "Riverside BC", "event_name": "Swiss", "date": "13/12/2026",
      "country": "England", "event_code": 0, "scoring_method": 0, "convert_to_vps": true,
      "boards_per_round": 2, "round_robin": false,
      "sessions": [ { "rounds": 4, "low_board": 1 } ], "sections": [ { "name": "A", "tables": 3 } ] })");
  const CliRun run = world.Run({"report", "allassignments", "1"});
  EXPECT_EQ(run.code, 1);
  EXPECT_NE((run.out + run.err).find("No assignments yet made"), std::string::npos) << run.out << run.err;
  EXPECT_FALSE(std::filesystem::exists(world.reports() / "MoveCards.txt"));
}

TEST_F(SeatingRoundRobin, MarqueeIsAnHtmlPageOnly) {
  const CliRun run = world_.Run({"report", "assignments", "1", "--round", "2", "--marquee"});
  EXPECT_NE(run.code, 0);
}

TEST_F(SeatingRoundRobin, CheckSlips) {
  // Round 1 complete: slips laid out by round 2's seating, "MATCH 2".
  ExpectGolden(world_, "checkslips_rr.txt", {"checkslips", "1", "--round", "1"});
  ExpectGolden(world_, "checkslips_rr_expanded.txt", {"checkslips", "1", "--round", "1", "--expanded"});
  ExpectGolden(world_, "checkslips_rr.htm", {"checkslips", "1", "--round", "1", "--format", "html"});
  ExpectGolden(world_, "checkslips_rr.csv", {"checkslips", "1", "--round", "1", "--format", "csv"});
  ExpectGolden(world_, "checkslips_rr_print.txt",
               {"checkslips", "1", "--round", "1", "--collated", "--lines", "60", "--no-leader"});
  ExpectGolden(world_, "checkslips_rr_pair_order.txt",
               {"checkslips", "1", "--round", "1", "--pair-order", "--one-per-row", "--expanded"});
  ExpectGolden(world_, "checkslips_rr_pair3.txt", {"checkslips", "1", "--round", "1", "--pair", "3"});
}

TEST_F(SeatingRoundRobin, CheckSlipsRefusals) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    int code;
    const char* says;
  };
  const Case cases[] = {
      {"a pair the event does not have", {"report", "checkslips", "1", "--round", "1", "--pair", "7"}, 1,
       "Event 1 has no pair 7"},
      {"round 2 not finished, not confirmed", {"report", "checkslips", "1", "--round", "3"}, 1,
       "Round 2 not yet finished - Confirm you still want to display ?"},
      {"confirmed with --yes", {"--yes", "report", "checkslips", "1", "--round", "3"}, 0, ""},
  };
  // Round 1 is complete; round 2 has no scores, so round 3's slips ask.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> args = c.args;
    if (c.code == 0) {
      args.insert(args.end(), {"--out", (world_.home() / "slips.txt").string()});
    }
    const CliRun run = world_.Run(args);
    EXPECT_EQ(run.code, c.code) << run.err;
    EXPECT_NE((run.out + run.err).find(c.says), std::string::npos) << run.out << run.err;
  }
}

// Round in arrears: round 3 is drawn while round 2 is in play, so round 1's
// slips name each pair's round-3 seat.
TEST(SeatingGolden, RoundInArrears) {
  ReportWorld world(ReportWorld::kArrears);
  DrawThirdRoundInArrears(world);
  if (HasFatalFailure()) return;
  ExpectGolden(world, "checkslips_arrears.txt", {"checkslips", "1", "--round", "1"});
  ExpectGolden(world, "assigns_arrears.txt", {"assignments", "1", "--round", "3"});
}

// Two sessions of two rounds each (master 3 over sections 1 and 2), drawn
// round by round; three rounds drawn.  Each session's sections come once,
// and only the first session's get draw slips.
TEST(SeatingGolden, MultiSession) {
  ReportWorld world(ReportWorld::kTwoSessions);
  DrawAndPlayTwoSessions(world, 3);
  if (HasFatalFailure()) return;
  ExpectGolden(world, "movement_ms.txt", {"movement", "3"});
  ExpectGolden(world, "lineup_ms.txt", {"lineup", "3"});
  ExpectGolden(world, "drawslips_ms.txt", {"lineup", "3", "--draw-slips"});
  ExpectGolden(world, "assigns_ms.txt", {"assignments", "3", "--round", "3"});
  ExpectGolden(world, "checkslips_ms.txt", {"checkslips", "3", "--round", "2"});
}

// Two sections of 7-board rounds drawn within sections, one pair missing in
// in A and two in B, so section B has a sit-out.
TEST(SeatingGolden, TwoSectionsWithASitOut) {
  ReportWorld world(R"({"club_name": "Riverside BC", "event_name": "Two Sections", "date": "13/12/2026",
      "country": "England", "event_code": 0, "scoring_method": 0, "convert_to_vps": true,
      "within_sections": true, "boards_per_round": 7, "round_robin": false,
      "sessions": [ { "rounds": 3, "low_board": 1 } ],
      "sections": [ { "name": "A", "tables": 3 }, { "name": "B", "tables": 3 } ] })");
  ASSERT_EQ(world.Run({"--yes", "missing", "3", "--add", "6", "--add", "11", "--add", "12"}).code, 0);
  ASSERT_EQ(world.Run({"--yes", "draw", "3"}).code, 0);
  ExpectGolden(world, "movement_2s.txt", {"movement", "3"});
  ExpectGolden(world, "movement_2s_b.txt", {"movement", "3", "--section", "B"});
  ExpectGolden(world, "lineup_2s.txt", {"lineup", "3"});
  ExpectGolden(world, "assigns_2s.txt", {"assignments", "3"});
  ExpectGolden(world, "assigns_2s_b_condensed.txt", {"assignments", "3", "--section", "B", "--condensed"});
  ExpectGolden(world, "drawslips_2s_b.txt", {"lineup", "3", "--draw-slips", "--section", "B"});
  ExpectGolden(world, "checkslips_2s.txt", {"checkslips", "3", "--round", "1", "--expanded"});
  ExpectGolden(world, "checkslips_2s_b.txt", {"checkslips", "3", "--round", "1", "--section", "B"});
}

}  // namespace
}  // namespace swisspairs
