#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/cli_run.h"
#include "support/temp_folder.h"

namespace {

const std::filesystem::path kFixtures = std::filesystem::path(SP_SHARED_TESTDATA_DIR) / "deals";

using swisspairs::test::CliRun;

// Each run gets a fresh data folder.
CliRun RunCli(const std::vector<std::string>& args) {
  swisspairs::test::TempFolder data;
  return swisspairs::test::RunCli(data.path(), args);
}

std::string Fixture(const char* name) { return (kFixtures / name).string(); }

TEST(DealCli, ShowJsonIsTheSameForEveryFormat) {
  CliRun pbn = RunCli({"deal", "show", Fixture("sixteen.pbn"), "--json"});
  ASSERT_EQ(pbn.code, 0) << pbn.err;
  auto json = nlohmann::json::parse(pbn.out);
  EXPECT_EQ(json["low"], 1);
  EXPECT_EQ(json["high"], 16);
  ASSERT_EQ(json["boards"].size(), 16u);
  EXPECT_EQ(json["boards"][0]["board"], 1);
  EXPECT_EQ(json["boards"][0]["north"], (nlohmann::json{"65", "A53", "JT7", "AK762"}));
  EXPECT_EQ(json["boards"][4]["east"][1], "-");
  for (const char* other : {"sixteen.dlm", "sixteen.dup", "sixteen.bri"}) {
    CliRun run = RunCli({"--json", "deal", "show", Fixture(other)});
    ASSERT_EQ(run.code, 0) << other << run.err;
    EXPECT_EQ(nlohmann::json::parse(run.out), json) << other;
  }
}

TEST(DealCli, PrintPutsBoardsSideBySide) {
  CliRun run = RunCli({"deal", "print", Fixture("sixteen.dlm"), "--per-row", "4", "--wide"});
  ASSERT_EQ(run.code, 0) << run.err;
  auto first_line = run.out.substr(0, run.out.find('\n'));
  EXPECT_EQ(first_line.find("Board 1 "), 1u);
  EXPECT_EQ(first_line.find("Board 2 "), 61u);
  EXPECT_EQ(first_line.find("Board 4 "), 181u);
  EXPECT_NE(run.out.find(" Board 13 "), std::string::npos);
}

TEST(DealCli, AnalyseGivesTricksAndParFromNorthSouthsSide) {
  swisspairs::test::TempFolder tmp;
  std::filesystem::copy_file(kFixtures / "sixteen.bri", tmp.path() / "s.bri");
  CliRun run = RunCli({"deal", "analyse", (tmp.path() / "s.bri").string(), "--json"});
  ASSERT_EQ(run.code, 0) << run.err;
  auto json = nlohmann::json::parse(run.out);
  ASSERT_EQ(json["boards"].size(), 16u);
  const auto& b1 = json["boards"][0];
  EXPECT_EQ(b1["board"], 1);
  EXPECT_EQ(b1["tricks"]["N"], (nlohmann::json{{"S", 3}, {"H", 4}, {"D", 5}, {"C", 6}, {"NT", 6}}));
  EXPECT_EQ(b1["tricks"]["W"]["S"], 10);
  EXPECT_EQ(b1["par_score"], -420);
  EXPECT_EQ(b1["par_contracts"], (nlohmann::json{"4S by EW"}));
  EXPECT_EQ(json["boards"][1]["par_score"], 800);  // board 2 NS vulnerable: 6H doubled by EW
  EXPECT_TRUE(std::filesystem::exists(tmp.path() / "s.bri.dd"));
  // The second run reads the cache and prints the same figures.
  CliRun again = RunCli({"deal", "analyse", (tmp.path() / "s.bri").string(), "--json"});
  EXPECT_EQ(again.out, run.out);
}

// Progress goes to standard error only when that is a terminal: on a
// pseudo-terminal the count runs to the end; into files nothing but the
// results is written.
TEST(DealCli, AnalyseShowsProgressOnATerminalOnly) {
  swisspairs::test::TempFolder tmp;
  std::filesystem::copy_file(kFixtures / "sixteen.pbn", tmp.path() / "s.pbn");
  const std::vector<std::string> analyse = {"deal", "analyse", (tmp.path() / "s.pbn").string()};
  CliRun piped = RunCli(analyse);
  ASSERT_EQ(piped.code, 0) << piped.err;
  EXPECT_EQ(piped.out.find("Analysing"), std::string::npos) << piped.out;
  EXPECT_EQ(piped.err.find("Analysing"), std::string::npos) << piped.err;

  std::filesystem::remove(tmp.path() / "s.pbn.dd");
  swisspairs::test::TempFolder data;
  CliRun terminal = swisspairs::test::RunCliOnTerminal(data.path(), analyse);
  ASSERT_EQ(terminal.code, 0) << terminal.out;
  EXPECT_NE(terminal.out.find("Analysing boards 0/16"), std::string::npos) << terminal.out;
  EXPECT_NE(terminal.out.find("\rAnalysing boards 16/16"), std::string::npos) << terminal.out;
  // The table follows on its own line.
  EXPECT_NE(terminal.out.find("16/16\r\n"), std::string::npos) << terminal.out;
}

TEST(DealCli, BadFilesAndArgumentsAreRefused) {
  swisspairs::test::TempFolder tmp;
  std::ofstream(tmp.path() / "bad.pbn") << "[Board \"300\"]\n";
  CliRun bad = RunCli({"deal", "show", (tmp.path() / "bad.pbn").string()});
  EXPECT_EQ(bad.code, 1);
  EXPECT_NE(bad.err.find("in procedure SetDealPBN of Module modDeal"), std::string::npos) << bad.err;
  CliRun none = RunCli({"deal", "show", (tmp.path() / "bad.txt").string()});
  EXPECT_EQ(none.code, 1);
  EXPECT_EQ(RunCli({"deal", "show"}).code, 2);
  EXPECT_EQ(RunCli({"deal", "shuffle", Fixture("sixteen.pbn")}).code, 2);
  EXPECT_EQ(RunCli({"deal", "print", Fixture("sixteen.pbn"), "--per-row", "0"}).code, 2);
  EXPECT_EQ(RunCli({"deal", "show", Fixture("sixteen.pbn"), "--wide"}).code, 2);
}

}  // namespace
