// Runs the real swisspairs-cli binary for the report subcommands.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common/text_concat.h"
#include "support/cli_run.h"
#include "support/temp_folder.h"

namespace swisspairs {
namespace {

using test::CliRun;

// Reads the file in binary mode, so CRLF endings written by a test are compared exactly as they
// sit on disk.
std::string Slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs the binary with data and settings under `home`, which lives on
// between runs.
CliRun RunCli(const std::filesystem::path& home, const std::vector<std::string>& args) {
  // Data goes under home/data and settings under home/config through XDG_CONFIG_HOME. Runs that
  // share one TempFolder therefore see each other's saved settings, and the settings tests rely on
  // this.
  return test::RunCli(home / "data", args, {"XDG_CONFIG_HOME=" + (home / "config").string()});
}

const std::string kDot(80, '.');
const std::string kComma(80, ',');

TEST(ReportCli, PaginateInPlace) {
  test::TempFolder home;
  const auto file = home.path() / "MatchScores12.txt";
  {
    std::ofstream out(file, std::ios::binary);
    // Blocks of 4 lines; at 10 lines a page only one block fits a page.
    for (int b = 0; b < 4; ++b) {
      for (int i = 0; i < 4; ++i) out << "b" << b << " line " << i << "\r\n";
      out << kDot << "\r\n";
    }
    out << "last\r\n";
  }
  // --json makes the page ends and page count readable, while the file itself is rewritten in
  // place.
  const CliRun r = RunCli(home.path(), {"--json", "report", "paginate", file.string(), "--lines", "10"});
  ASSERT_EQ(r.code, 0) << r.err;
  const auto j = nlohmann::json::parse(r.out);
  EXPECT_EQ(j["page_ends"], nlohmann::json({5, 10, 15}));
  EXPECT_EQ(j["pages"], 4);
  std::string want;
  for (int b = 0; b < 4; ++b) {
    for (int i = 0; i < 4; ++i) want += Concat("b", std::to_string(b), " line ", std::to_string(i), "\n");
    if (b < 3) want += kDot + "\n";
  }
  EXPECT_EQ(Slurp(file), want + "last\n");
}

TEST(ReportCli, UsageAndRefusals) {
  test::TempFolder home;
  const auto file = home.path() / "r.txt";
  std::ofstream(file) << "a\n";
  struct Case { std::vector<std::string> args; int code; };
  const std::vector<Case> cases = {
      {{"report", "paginate", file.string(), "--lines", "4"}, 2},
      {{"report", "paginate", file.string()}, 2},
      {{"report", "paginate", file.string(), "--lines", "x"}, 2},
      {{"report", "paginate", (home.path() / "none.txt").string(), "--lines", "60"}, 1},
      {{"report", "pdf", (home.path() / "none.txt").string()}, 1},
      {{"report", "pdf", file.string(), "--size", "0"}, 2},
      {{"report", "settings", "--set-defaults", "letter"}, 2},
      {{"report", "nonsense"}, 2},
      {{"report"}, 2},
  };
  for (const auto& c : cases) {
    const CliRun r = RunCli(home.path(), c.args);
    // The last argument identifies the failing case in the message.
    EXPECT_EQ(r.code, c.code) << c.args.back() << ": " << r.err;
  }
}

// The single-line text has one dot row between "Page one" and "Page two", so two pages are
// expected. The PDF is written beside the input with its extension changed to .pdf, and the input
// file is kept.
TEST(ReportCli, PdfOfAText) {
  test::TempFolder home;
  const auto file = home.path() / "Ranks12.txt";
  {
    std::ofstream out(file, std::ios::binary);
    out << "Page one\n" << kDot << "\nPage two \xE9\n" << kDot << "\n";
  }
  const CliRun r = RunCli(home.path(), {"report", "pdf", file.string(), "--size", "12", "--landscape", "--json"});
  ASSERT_EQ(r.code, 0) << r.err;
  const auto j = nlohmann::json::parse(r.out);
  EXPECT_EQ(j["pages"], 2);
  EXPECT_EQ(j["file"], (home.path() / "Ranks12.pdf").string());
  EXPECT_EQ(Slurp(home.path() / "Ranks12.pdf").substr(0, 5), "%PDF-");
  EXPECT_TRUE(std::filesystem::exists(file));
}

TEST(ReportCli, SettingsShowAndSetDefaults) {
  test::TempFolder home;
  CliRun r = RunCli(home.path(), {"report", "settings", "--json"});
  ASSERT_EQ(r.code, 0) << r.err;
  auto j = nlohmann::json::parse(r.out);
  ASSERT_EQ(j["kinds"].size(), 10u);
  // On a fresh home the first of the ten kinds reads Ranks, Courier New, 11, orientation 1.
  EXPECT_EQ(j["kinds"][0], nlohmann::json({{"kind", "Ranks"}, {"font", "Courier New"}, {"size", 11}, {"orientation", 1}}));
  EXPECT_EQ(j["check_per_page"], 5);
  EXPECT_EQ(j["assigns_per_page"], 50);
  EXPECT_DOUBLE_EQ(j["left_margin"].get<double>(), 0.1);

  // The fanfold defaults change the Match kind to size 14 and set the entry counts to 6 and 20.
  r = RunCli(home.path(), {"report", "settings", "--set-defaults", "fanfold", "--json"});
  ASSERT_EQ(r.code, 0) << r.err;
  j = nlohmann::json::parse(r.out);
  EXPECT_EQ(j["kinds"][1], nlohmann::json({{"kind", "Match"}, {"font", "Courier New"}, {"size", 14}, {"orientation", 1}}));
  EXPECT_EQ(j["check_per_page"], 6);
  EXPECT_EQ(j["assigns_per_page"], 20);

  // This plain-text run has no set option, yet it still shows the fanfold values, so they were
  // saved. Orientation 1 is printed as "Landscape".
  r = RunCli(home.path(), {"report", "settings"});  // remembered
  EXPECT_NE(r.out.find("Match: Courier New 14 Landscape"), std::string::npos) << r.out;
}

// "Entries Per Page" from the command line: the lists' values are taken and
// kept for the next report, anything else is a usage error that changes
// nothing.
TEST(ReportCli, SettingsSetEntriesPerPage) {
  struct Case {
    std::vector<std::string> args;
    int code;
    int check, assigns;  // what the settings hold afterwards
  };
  // The cases run in order against one home, so each row's expected values build on the previous
  // row. Every refused row expects the 20 and 1 left by the last accepted row. The bounds shown
  // are 0 to 20 for checks, where "auto" stores 0, and 1 to 60 for assignments. In the last row
  // a3's defaults are applied before the 3, so check becomes 3 while assigns takes a3's 25.
  const Case cases[] = {
      // Saved as the screen's Return saves: the assignment groups missing
      // until now are written as the screen showed them (the A4 set's 17).
      {{"--check-per-page", "4"}, 0, 4, 17},
      {{"--assigns-per-page", "60"}, 0, 4, 60},
      {{"--check-per-page", "auto", "--assigns-per-page", "1"}, 0, 0, 1},
      {{"--check-per-page", "20"}, 0, 20, 1},
      {{"--check-per-page", "21"}, 2, 20, 1},
      {{"--check-per-page", "-1"}, 2, 20, 1},
      {{"--assigns-per-page", "61"}, 2, 20, 1},
      {{"--assigns-per-page", "six"}, 2, 20, 1},
      {{"--check-per-page"}, 2, 20, 1},
      // A default set first, then the list's choice.
      {{"--check-per-page", "3", "--set-defaults", "a3"}, 0, 3, 25},
  };
  test::TempFolder home;
  for (const Case& c : cases) {
    std::vector<std::string> args = {"report", "settings"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    // The values are read back in a separate run, so what is checked is the saved state and not
    // the output of the setting run.
    const CliRun set = RunCli(home.path(), args);
    EXPECT_EQ(set.code, c.code) << c.args[0] << " " << set.err;
    const CliRun shown = RunCli(home.path(), {"report", "settings", "--json"});
    ASSERT_EQ(shown.code, 0) << shown.err;
    const auto j = nlohmann::json::parse(shown.out);
    EXPECT_EQ(j["check_per_page"], c.check) << c.args[0];
    EXPECT_EQ(j["assigns_per_page"], c.assigns) << c.args[0];
  }
}

}  // namespace
}  // namespace swisspairs
