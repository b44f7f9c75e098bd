// Runs reports of an event through the real swisspairs-cli as "Display On
// Screen" does: refusals and their exit codes, file names, formats, pages
// and the --json answer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/report_world.h"

namespace swisspairs {
namespace {

using test::CliRun;
using test::ReportWorld;

// Fixed clock handed to --now in the JSON runs, so the time a report prints does not depend on
// when the test runs.
constexpr const char* kNow = "2026-12-13T14:22:33";

// Round robin with results in rounds 1 and 2 only.
class ReportRunCli : public ::testing::Test {
 protected:
  // Gives event 1 scores for rounds 1 and 2 only, leaving rounds 3 to 5 of the five-round movement
  // unplayed, which the "Round 3 not yet started" refusal relies on.
  void SetUp() override {
    // Indexed by table minus one: table 1 scores 400, table 2 scores 100, table 3 scores -100.
    const char* scores[] = {"400", "100", "-100"};
    for (int round = 1; round <= 2; ++round) {
      // The same score goes on both boards of the round, because kRoundRobin plays 2 boards a
      // round; for example t = 2 enters {"100", "100"}.
      for (int t = 1; t <= 3; ++t) world_.Enter(1, round, t, {scores[t - 1], scores[t - 1]});
    }
  }
  // Default-constructed, so it holds kRoundRobin: 3 tables, 6 pairs.
  ReportWorld world_;
};

// Exit code 1 marks a value the event does not have (round, event, section or session), and 2
// marks a malformed command line; a message is matched as a substring, not as the whole of
// standard error.
TEST_F(ReportRunCli, RefusalsAndUsageGiveTheirExitCodes) {
  struct Case {
    std::vector<std::string> args;
    int code;
    std::string message;  // in standard error, when not empty
  };
  // Round 6 lies past the five rounds, event 9 was never created, --lines cannot be combined with
  // html, month 13 makes --now invalid, and the last case leaves out the event number.
  const std::vector<Case> cases = {
      {{"report", "ranks", "1", "--round", "3"}, 1, "Round 3 not yet started"},
      {{"report", "ranks", "1", "--round", "6"}, 1, "Round 6 has not been assigned"},
      {{"report", "ranks", "9"}, 1, ""},
      {{"report", "ranks", "1", "--section", "Z"}, 1, "Event 1 has no section Z"},
      {{"report", "ranks", "1", "--session", "2"}, 1, "Event 1 has no session 2"},
      {{"report", "league", "1"}, 2, "unknown report 'league'"},
      {{"report", "ranks", "1", "--names"}, 2, ""},
      {{"report", "matchscores", "1", "--tie-break"}, 2, ""},
      {{"report", "ranks", "1", "--format", "doc"}, 2, ""},
      {{"report", "ranks", "1", "--format", "html", "--lines", "60"}, 2, ""},
      {{"report", "ranks", "1", "--lines", "4"}, 2, "--lines must be at least 5"},
      {{"report", "ranks", "1", "--now", "2026-13-01T00:00:00"}, 2, ""},
      {{"report", "ranks"}, 2, ""},
  };
  for (const Case& c : cases) {
    const CliRun run = world_.Run(c.args);
    // Printing the arguments names the failing case, since all the cases share one loop.
    EXPECT_EQ(run.code, c.code) << testing::PrintToString(c.args) << run.err;
    if (!c.message.empty()) {
      EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
  }
}

// A Swiss event has no seating until it is drawn, so ranks are refused before anything is written.
TEST_F(ReportRunCli, NoRoundAssignedIsRefused) {
  ReportWorld fresh(R"({"club_name": "Riverside BC", "event_name": "Swiss", "date": "13/12/2026",
      "country": "England", "event_code": 0, "scoring_method": 0, "convert_to_vps": true,
      "boards_per_round": 2, "round_robin": false,
      "sessions": [ { "rounds": 5, "low_board": 1 } ], "sections": [ { "name": "A", "tables": 3 } ] })");
  const CliRun run = fresh.Run({"report", "ranks", "1"});
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.err.find("Please assign Round 1"), std::string::npos) << run.err;
  // The refusal must come before the report file is opened, not after a partial write.
  EXPECT_FALSE(std::filesystem::exists(fresh.reports() / "Ranks1.txt"));
}

// Without --out the file is named Ranks plus the event number, and the extension comes from the
// format: html gives .htm.
TEST_F(ReportRunCli, FilesFormatsAndJson) {
  struct Case {
    std::vector<std::string> extra;
    std::string file;
    std::string format;
    bool pages;
  };
  const std::vector<Case> cases = {
      {{}, "Ranks1.txt", "txt", false},
      {{"--format", "html"}, "Ranks1.htm", "html", false},
      {{"--format", "xls"}, "Ranks1.xls", "xls", false},
      {{"--format", "csv"}, "Ranks1.csv", "csv", false},
      {{"--lines", "20"}, "Ranks1.txt", "txt", true},
      {{"--format", "pdf"}, "Ranks1.txt", "pdf", true},
  };
  for (const Case& c : cases) {
    // --json goes before the subcommand, and --round 2 takes in both rounds that have scores.
    std::vector<std::string> args = {"--json", "report", "ranks", "1", "--round", "2", "--now", kNow};
    args.insert(args.end(), c.extra.begin(), c.extra.end());
    const CliRun run = world_.Run(args);
    ASSERT_EQ(run.code, 0) << run.err;
    const auto j = run.Json();
    const std::filesystem::path file = world_.reports() / c.file;
    EXPECT_EQ(j["report"], "ranks");
    EXPECT_EQ(j["event"], 1);
    EXPECT_EQ(j["file"], file.string());
    EXPECT_EQ(j["format"], c.format);
    // With every table of both rounds entered, no warning is expected.
    EXPECT_EQ(j["warnings"], nlohmann::json::array());
    // "pages" is null unless the output is paginated (--lines or pdf); six pairs fit on a single
    // page.
    EXPECT_EQ(j["pages"].is_null(), !c.pages) << j.dump();
    if (c.pages) {
      EXPECT_EQ(j["pages"], 1) << j.dump();
    }
    EXPECT_TRUE(std::filesystem::exists(file)) << file;
    // For pdf the JSON still names the .txt file, and the .pdf is written beside it.
    if (c.format == "pdf") {
      EXPECT_TRUE(std::filesystem::exists(world_.reports() / "Ranks1.pdf"));
    }
  }
}

// --out replaces the Reports path; without --json, standard output is just the written path and a
// newline.
TEST_F(ReportRunCli, OutNamesTheFileAndPlainOutputPrintsIt) {
  const auto out = world_.home() / "mine.txt";
  const CliRun run = world_.Run({"report", "ranks", "1", "--round", "2", "--out", out.string()});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out, out.string() + "\n");
  EXPECT_TRUE(std::filesystem::exists(out));
  EXPECT_FALSE(std::filesystem::exists(world_.reports() / "Ranks1.txt"));
}

}  // namespace
}  // namespace swisspairs
