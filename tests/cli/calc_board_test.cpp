// Runs the real swisspairs-cli binary: calc board.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/cli_run.h"
#include "support/temp_folder.h"

namespace {

using swisspairs::test::CliRun;

// Each run gets a fresh data folder.
CliRun RunCli(const std::vector<std::string>& args) {
  // Each call builds its own TempFolder and hands its path to the binary, so no run sees files
  // left by another; the folder object lives only until the run has returned.
  swisspairs::test::TempFolder data;
  return swisspairs::test::RunCli(data.path(), args);
}

nlohmann::json Json(const std::vector<std::string>& args) {
  // The global --json switch goes ahead of the subcommand, and the caller's arguments follow calc
  // board unchanged, so options and results arrive exactly as each test lists them.
  std::vector<std::string> all = {"--json", "calc", "board"};
  all.insert(all.end(), args.begin(), args.end());
  CliRun run = RunCli(all);
  // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions returning
  // void; a failed run still reaches the parse below.
  EXPECT_EQ(run.code, 0) << run.out;
  // The non-throwing parse returns a discarded value on bad output, which each test checks with
  // is_discarded before indexing into it.
  return nlohmann::json::parse(run.out, nullptr, false);
}

TEST(CliCalcBoard, FourTablesMatchpointsAndFrequencies) {
  // Top 6: 620 x2 score 5 each, 170 scores 2, -100 scores 0.
  nlohmann::json j = Json({"--method", "0", "--expected", "4", "620", "170", "-100", "620"});
  ASSERT_FALSE(j.is_discarded());
  EXPECT_EQ(j["top"], 6);
  EXPECT_TRUE(j["datum_ns"].is_null());
  EXPECT_TRUE(j["datum_ew"].is_null());
  ASSERT_EQ(j["results"].size(), 4u);
  // Results come back in input order, duplicates included, and each NS and EW pair adds up to the
  // top: 5+1, 2+4, 0+6.
  const std::vector<std::pair<std::string, std::pair<double, double>>> expected_results = {
      {"620", {5, 1}}, {"170", {2, 4}}, {"-100", {0, 6}}, {"620", {5, 1}}};
  for (std::size_t i = 0; i < expected_results.size(); ++i) {
    EXPECT_EQ(j["results"][i]["input"], expected_results[i].first);
    EXPECT_DOUBLE_EQ(j["results"][i]["ns"].get<double>(), expected_results[i].second.first);
    EXPECT_DOUBLE_EQ(j["results"][i]["ew"].get<double>(), expected_results[i].second.second);
  }
  // Frequencies merge equal scores, so four results give three rows, highest score first: 620 with
  // count 2 at index 0, -100 at index 2.
  ASSERT_EQ(j["frequencies"].size(), 3u);
  EXPECT_EQ(j["frequencies"][0]["score"], 620);
  EXPECT_DOUBLE_EQ(j["frequencies"][0]["count"].get<double>(), 2.0);
  EXPECT_EQ(j["frequencies"][0]["results"], 2);
  EXPECT_EQ(j["frequencies"][2]["score"], -100);
  EXPECT_DOUBLE_EQ(j["frequencies"][2]["ew"].get<double>(), 6.0);
}

TEST(CliCalcBoard, ResultKindsAndOptions) {
  struct Case {
    std::vector<std::string> args;
    std::size_t result;  // which result to look at
    double ns;
    double ew;
    // Null for the matchpoint and cross-IMP cases, where the JSON carries no datum; EXPECT_EQ then
    // compares JSON null with JSON null.
    nlohmann::json datum_ns;
  };
  const std::vector<Case> cases = {
      // Neuberg on E 4 with three results: 620 -> 5.6667.
      {{"--method", "0", "--expected", "4", "620", "170", "-100"}, 0, 5.6667, 0.3333, nullptr},
      // Lone fouled result: 60 % of 6 each.
      {{"--method", "0", "--expected", "4", "F420"}, 0, 3.6, 3.6, nullptr},
      // 60/40 on a top of 10.
      {{"--method", "0", "--expected", "6", "620", "60/40"}, 1, 6, 4, nullptr},
      // Butler 60/40: +-2 IMPs; datum from 620 alone = 620.
      {{"--method", "2", "--expected", "6", "620", "60/40"}, 1, 2, -2, 620},
      // Fixed datum 400: 620 -> +220 = 6, EW -620+(-(-400)) = -220 -> -6.
      {{"--method", "2", "--expected", "4", "--fixed-datum", "400", "620", "170"}, 0, 6, -6, 400},
      // Drops: eight results, 12.5 % drops -> datum 270, 620 -> +350 = 8.
      {{"--method", "2", "--expected", "8", "--drops", "0", "--", "620", "620", "620", "170", "170", "140", "-100",
        "-200"},
       0, 8, -8, 270},
      // Cross-IMP raw: 620 vs 170 and -100 on E 4: 22 * 4/3 = 29.3333.
      {{"--method", "5", "--expected", "4", "620", "170", "-100"}, 0, 29.3333, -29.3333, nullptr},
  };
  for (const auto& c : cases) {
    nlohmann::json j = Json(c.args);
    ASSERT_FALSE(j.is_discarded());
    // A 1e-9 tolerance against four-decimal expectations such as 5.6667 means the JSON must hold
    // values already rounded to four places; the last argument labels the failing case.
    EXPECT_NEAR(j["results"][c.result]["ns"].get<double>(), c.ns, 1e-9) << c.args.back();
    EXPECT_NEAR(j["results"][c.result]["ew"].get<double>(), c.ew, 1e-9) << c.args.back();
    EXPECT_EQ(j["datum_ns"], c.datum_ns) << c.args.back();
  }
}

// Every refusal must exit with code 2 and write nothing to standard output, whichever argument is
// at fault.
TEST(CliCalcBoard, RefusesBadInput) {
  const std::vector<std::vector<std::string>> cases = {
      {"calc", "board", "--expected", "4", "620"},                       // no method
      {"calc", "board", "--method", "9", "--expected", "4", "620"},      // unknown method
      {"calc", "board", "--method", "0", "--expected", "0", "620"},      // no tables
      {"calc", "board", "--method", "0", "--expected", "4"},             // no results
      {"calc", "board", "--method", "0", "--expected", "4", "625"},      // not a bridge score
      {"calc", "board", "--method", "0", "--expected", "4", "7610"},     // too big
      {"calc", "board", "--method", "0", "--expected", "4", "120/40"},   // not a percentage
      {"calc", "board", "--method", "0", "--expected", "4", "Fxyz"},     // not a fouled score
      {"calc", "board", "--method", "2", "--expected", "4", "--drops", "6", "620"},
      {"calc", "board", "--method", "0", "--expected", "4", "--bogus", "620"},
  };
  for (const auto& args : cases) {
    CliRun run = RunCli(args);
    // The last two arguments are printed because several cases share the final 620 and would
    // otherwise look alike.
    EXPECT_EQ(run.code, 2) << args.back() << " " << args[args.size() - 2];
    EXPECT_TRUE(run.out.empty());
  }
}

TEST(CliCalcBoard, PlainTextListsResultsAndRows) {
  CliRun run = RunCli({"calc", "board", "--method", "0", "--expected", "4", "620", "620", "170", "-100"});
  EXPECT_EQ(run.code, 0);
  EXPECT_NE(run.out.find("Top 6"), std::string::npos) << run.out;
  // Pins the exact column spacing of a results row, with four decimals for both NS and EW.
  EXPECT_NE(run.out.find("620          5.0000     1.0000"), std::string::npos) << run.out;
}

}  // namespace
