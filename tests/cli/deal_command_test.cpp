/*
 * Runs the tool's deal commands on fixture deals stored in four file formats and checks their
 * output and exit codes. Every run goes through RunCli below, which gives it a fresh empty data
 * folder, so runs share only files the tests put in their own temporary folders. The analyse tests
 * copy a fixture there first. Analysis writes a cache file, named by appending .dd to the deal
 * file, and later runs behave differently depending on whether that cache exists.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/cli_run.h"
#include "support/deal_fixtures.h"
#include "support/temp_folder.h"

namespace {

const std::filesystem::path kFixtures = swisspairs::test::OwnDeals();

using swisspairs::test::CliRun;

// Each run gets a fresh data folder.
CliRun RunCli(const std::vector<std::string>& args) {
  // The folder is removed when this returns; only the captured output and exit code come back.
  swisspairs::test::TempFolder data;
  return swisspairs::test::RunCli(data.path(), args);
}

std::string Fixture(const char* name) { return (kFixtures / name).string(); }

TEST(DealCli, ShowJsonIsTheSameForEveryFormat) {
  // The PBN result is the reference. Here --json comes after the command, and in the loop below it
  // comes before.
  CliRun pbn = RunCli({"deal", "show", Fixture("four.pbn"), "--json"});
  ASSERT_EQ(pbn.code, 0) << pbn.err;
  auto json = nlohmann::json::parse(pbn.out);
  EXPECT_EQ(json["low"], 1);
  EXPECT_EQ(json["high"], 4);
  ASSERT_EQ(json["boards"].size(), 4u);
  EXPECT_EQ(json["boards"][0]["board"], 1);
  // A hand lists its four suits in order, with a void written as -.
  EXPECT_EQ(json["boards"][0]["north"], (nlohmann::json{"AKQJT98765432", "-", "-", "-"}));
  EXPECT_EQ(json["boards"][1]["east"], (nlohmann::json{"A863", "AKQJ3", "KJ", "J8"}));
  EXPECT_EQ(json["boards"][1]["south"][1], "-");
  for (const char* other : {"four.dlm", "four.dup", "four.bri"}) {
    CliRun run = RunCli({"--json", "deal", "show", Fixture(other)});
    ASSERT_EQ(run.code, 0) << other << run.err;
    // Every other format must decode to the very same JSON object.
    EXPECT_EQ(nlohmann::json::parse(run.out), json) << other;
  }
}

TEST(DealCli, PrintPutsBoardsSideBySide) {
  CliRun run = RunCli({"deal", "print", Fixture("four.dlm"), "--per-row", "3", "--wide"});
  ASSERT_EQ(run.code, 0) << run.err;
  auto first_line = run.out.substr(0, run.out.find('\n'));
  // With --wide each board column is 60 characters wide, so after a leading space the boards start
  // at 1, 61 and 121.
  EXPECT_EQ(first_line.find("Board 1 "), 1u);
  EXPECT_EQ(first_line.find("Board 2 "), 61u);
  EXPECT_EQ(first_line.find("Board 3 "), 121u);
  // Board 4 opens the second row: twelve lines and two blank ones further.
  EXPECT_NE(run.out.find("\n\n\n Board 4 "), std::string::npos) << run.out;
  // Only four boards exist, so nothing past Board 4 is printed.
  EXPECT_EQ(run.out.find(" Board 5 "), std::string::npos);
}

TEST(DealCli, AnalyseGivesTricksAndParFromNorthSouthsSide) {
  swisspairs::test::TempFolder tmp;
  // The fixture is copied so the analysis cache is written in the temporary folder, not beside the
  // fixture.
  std::filesystem::copy_file(kFixtures / "four.bri", tmp.path() / "s.bri");
  CliRun run = RunCli({"deal", "analyse", (tmp.path() / "s.bri").string(), "--json"});
  ASSERT_EQ(run.code, 0) << run.err;
  auto json = nlohmann::json::parse(run.out);
  ASSERT_EQ(json["boards"].size(), 4u);
  // Board 1: each hand holds one whole suit (the figures follow by hand).
  const auto& b1 = json["boards"][0];
  EXPECT_EQ(b1["board"], 1);
  EXPECT_EQ(b1["tricks"]["N"], (nlohmann::json{{"S", 13}, {"H", 0}, {"D", 13}, {"C", 0}, {"NT", 0}}));
  EXPECT_EQ(b1["tricks"]["W"], (nlohmann::json{{"S", 0}, {"H", 13}, {"D", 0}, {"C", 13}, {"NT", 0}}));
  // Board 1 is not vulnerable, so seven spades made scores 210 for the tricks, 300 for the game
  // bonus and 1000 for the grand slam bonus: 1510 in all.
  EXPECT_EQ(b1["par_score"], 1510);
  EXPECT_EQ(b1["par_contracts"], (nlohmann::json{"7S by NS"}));
  EXPECT_EQ(json["boards"][3]["board"], 4);
  // The results are cached beside the deal, with .dd appended to its name.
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
  std::filesystem::copy_file(kFixtures / "four.pbn", tmp.path() / "s.pbn");
  const std::vector<std::string> analyse = {"deal", "analyse", (tmp.path() / "s.pbn").string()};
  CliRun piped = RunCli(analyse);
  ASSERT_EQ(piped.code, 0) << piped.err;
  // A plain run captures both streams through pipes, so neither may contain progress.
  EXPECT_EQ(piped.out.find("Analysing"), std::string::npos) << piped.out;
  EXPECT_EQ(piped.err.find("Analysing"), std::string::npos) << piped.err;

  // With the cache gone, the terminal run has to analyse again, so it shows its count.
  std::filesystem::remove(tmp.path() / "s.pbn.dd");
  swisspairs::test::TempFolder data;
  CliRun terminal = swisspairs::test::RunCliOnTerminal(data.path(), analyse);
  ASSERT_EQ(terminal.code, 0) << terminal.out;
  // On the pseudo-terminal everything the tool wrote is gathered in out. The count starts at 0/4,
  // and each update goes back to the start of the line with a carriage return.
  EXPECT_NE(terminal.out.find("Analysing boards 0/4"), std::string::npos) << terminal.out;
  EXPECT_NE(terminal.out.find("\rAnalysing boards 4/4"), std::string::npos) << terminal.out;
  // The table follows on its own line.
  EXPECT_NE(terminal.out.find("4/4\r\n"), std::string::npos) << terminal.out;
}

TEST(DealCli, BadFilesAndArgumentsAreRefused) {
  swisspairs::test::TempFolder tmp;
  // A PBN file whose only tag names board 300 must be refused while it is read.
  std::ofstream(tmp.path() / "bad.pbn") << "[Board \"300\"]\n";
  CliRun bad = RunCli({"deal", "show", (tmp.path() / "bad.pbn").string()});
  EXPECT_EQ(bad.code, 1);
  EXPECT_NE(bad.err.find("in procedure SetDealPBN of Module modDeal"), std::string::npos) << bad.err;
  // bad.txt is never created, so a missing file also gives exit 1.
  CliRun none = RunCli({"deal", "show", (tmp.path() / "bad.txt").string()});
  EXPECT_EQ(none.code, 1);
  // Argument errors give exit 2, unlike file errors: no file given, an unknown deal command, a row
  // width of zero, and --wide on show.
  EXPECT_EQ(RunCli({"deal", "show"}).code, 2);
  EXPECT_EQ(RunCli({"deal", "shuffle", Fixture("four.pbn")}).code, 2);
  EXPECT_EQ(RunCli({"deal", "print", Fixture("four.pbn"), "--per-row", "0"}).code, 2);
  EXPECT_EQ(RunCli({"deal", "show", Fixture("four.pbn"), "--wide"}).code, 2);
}

}  // namespace
