// Printed pages through the real swisspairs-cli, as a user gets them: the
// entries per page chosen with "report settings", check slips collated for
// the guillotine and the assignments list written for printing (--lines)
// and as PDF files, and each seating report's PDF rendered by poppler.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "cli/report_world.h"
#include "support/poppler.h"

namespace swisspairs {
namespace {

using test::CliRun;
using test::ReportWorld;

using Pages = std::vector<std::vector<int>>;

// Ten tables, twenty pairs, round 1 drawn: pair 2t - 1 sits NS and 2t EW at
// table t.
constexpr const char* kTenTables = R"({"club_name": "Riverside BC", "event_name": "Ten Tables",
    "date": "13/12/2026", "country": "England", "event_code": 0, "scoring_method": 0,
    "convert_to_vps": true, "boards_per_round": 2, "round_robin": false,
    "sessions": [ { "rounds": 4, "low_board": 1 } ], "sections": [ { "name": "A", "tables": 10 } ] })";

bool HavePdfTools() { return test::HavePoppler() && std::system("command -v pdfinfo >/dev/null 2>&1") == 0; }

std::vector<std::string> Split(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  for (std::size_t at; (at = text.find(separator, from)) != std::string::npos; from = at + separator.size()) {
    parts.push_back(text.substr(from, at - from));
  }
  parts.push_back(text.substr(from));
  return parts;
}

// Numbers caught by `pattern` on each page, pages in order; a page without
// any (the text after the last page end) is left out.
Pages Caught(const std::vector<std::string>& pages, const std::regex& pattern) {
  Pages caught;
  for (const std::string& page : pages) {
    std::vector<int> numbers;
    for (std::sregex_iterator it(page.begin(), page.end(), pattern), end; it != end; ++it) {
      numbers.push_back(std::stoi((*it)[1].str()));
    }
    if (!numbers.empty()) caught.push_back(numbers);
  }
  return caught;
}

// The pages of a paginated text report: every 80-dot line ends one.
std::vector<std::string> TextPages(const std::filesystem::path& file) {
  return Split(ReportWorld::Slurp(file), std::string(80, '.') + "\n");
}

int PdfInfoPages(const std::string& pdf) {
  const std::string info = test::Capture("pdfinfo '" + pdf + "'");
  const std::size_t at = info.find("Pages:");
  return at == std::string::npos ? -1 : std::stoi(info.substr(at + 6));
}

// The text of each PDF page, as pdftotext ends every page with a form feed.
std::vector<std::string> PdfPages(const std::string& pdf) {
  std::vector<std::string> pages = Split(test::Capture("pdftotext -layout '" + pdf + "' -"), "\f");
  if (!pages.empty() && pages.back().empty()) pages.pop_back();
  return pages;
}

// The NS slip's header names the table each row of slips belongs to.
const std::regex kSlipTable("MATCH 1 A TABLE ([0-9]+) NS");
// The first column of an assignments line is the pair.
const std::regex kAssignedPair("\n *([0-9]+)   &");

class TenTables : public ::testing::Test {
 protected:
  TenTables() : world_(kTenTables) {}
  void SetUp() override {
    const CliRun drawn = world_.Run({"--yes", "draw", "1"});
    ASSERT_EQ(drawn.code, 0) << drawn.err;
  }
  void Settings(const std::vector<std::string>& args) {
    std::vector<std::string> all = {"report", "settings"};
    all.insert(all.end(), args.begin(), args.end());
    const CliRun run = world_.Run(all);
    ASSERT_EQ(run.code, 0) << run.err;
  }
  // Runs a report with --json; its JSON output.
  nlohmann::json Report(std::vector<std::string> args) {
    args.insert(args.begin(), {"--json", "report"});
    const CliRun run = world_.Run(args);
    EXPECT_EQ(run.code, 0) << run.err;
    return run.Json();
  }
  ReportWorld world_;
};

TEST_F(TenTables, CheckSlipsPagedAndCollatedForTheGuillotine) {
  struct Case {
    const char* name;
    const char* per_page;
    std::vector<std::string> boxes;
    Pages pages;
  };
  const Case cases[] = {
      // Stacking the strips cut from the sheets gives 1..10 again.
      {"collated, 4 a page", "4", {"--collated"}, {{1, 4, 7, 9}, {2, 5, 8, 10}, {3, 6}}},
      {"collated, 3 a page", "3", {"--collated"}, {{1, 5, 8}, {2, 6, 9}, {3, 7, 10}, {4}}},
      {"collated, expanded", "4", {"--collated", "--expanded"}, {{1, 4, 7, 9}, {2, 5, 8, 10}, {3, 6}}},
      {"one per row: half the page, table order", "4", {"--collated", "--one-per-row"},
       {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}}},
      // Not collated the setting plays no part: table order, cut where a
      // row no longer fits.
      {"not collated", "4", {}, {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Settings({"--check-per-page", c.per_page});
    std::vector<std::string> args = {"checkslips", "1", "--round", "1"};
    args.insert(args.end(), c.boxes.begin(), c.boxes.end());

    std::vector<std::string> text_args = args;
    text_args.insert(text_args.end(), {"--lines", "60"});
    const auto text = Report(text_args);
    EXPECT_EQ(text["pages"], c.pages.size());
    EXPECT_EQ(Caught(TextPages(text["file"].get<std::string>()), kSlipTable), c.pages);

    if (!HavePdfTools()) continue;
    std::vector<std::string> pdf_args = args;
    pdf_args.insert(pdf_args.end(), {"--format", "pdf"});
    const auto pdf = Report(pdf_args);
    const std::string file = pdf["pdf"].get<std::string>();
    EXPECT_EQ(pdf["pages"], c.pages.size());
    EXPECT_EQ(PdfInfoPages(file), static_cast<int>(c.pages.size()));
    EXPECT_EQ(Caught(PdfPages(file), kSlipTable), c.pages);
  }
  if (!HavePdfTools()) GTEST_SKIP() << "poppler-utils are not installed: the PDF pages were not read back";
}

TEST_F(TenTables, CollatedCheckSlipsNeedAPageSize) {
  Settings({"--check-per-page", "auto"});
  const CliRun refused = world_.Run({"report", "checkslips", "1", "--round", "1", "--collated", "--lines", "60"});
  EXPECT_EQ(refused.code, 1);
  EXPECT_NE((refused.out + refused.err).find(
                "Please specify CheckSlips per page (Printer Settings) for collated output!"),
            std::string::npos)
      << refused.out << refused.err;
  EXPECT_FALSE(std::filesystem::exists(world_.reports() / "CheckSlips1.txt"));
  // Not collated, "Auto" asks for nothing and leaves the rows in order.
  const auto plain = Report({"checkslips", "1", "--round", "1", "--lines", "60"});
  EXPECT_EQ(Caught(TextPages(plain["file"].get<std::string>()), kSlipTable),
            (Pages{{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10}}));
}

TEST_F(TenTables, AssignmentsBreakAPageAfterEachGroup) {
  struct Case {
    const char* per_page;
    Pages pages;
  };
  const Case cases[] = {
      {"6", {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}, {13, 14, 15, 16, 17, 18}, {19, 20}}},
      {"10", {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {11, 12, 13, 14, 15, 16, 17, 18, 19, 20}}},
      {"auto", {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.per_page);
    Settings({"--assigns-per-page", c.per_page});
    const auto text = Report({"assignments", "1", "--round", "1", "--lines", "60"});
    EXPECT_EQ(text["pages"], c.pages.size());
    const std::vector<std::string> pages = TextPages(text["file"].get<std::string>());
    EXPECT_EQ(Caught(pages, kAssignedPair), c.pages);
    // Every page starts with the headings again.
    for (std::size_t p = 0; p < c.pages.size(); ++p) {
      EXPECT_EQ(pages[p].rfind("Riverside BC Ten Tables 13/12/2026\nROUND 1 ASSIGNMENTS\nOverall\n", 0), 0u) << p;
    }
    // On screen the list is never cut.
    const auto shown = Report({"assignments", "1", "--round", "1"});
    EXPECT_EQ(TextPages(shown["file"].get<std::string>()).size(), 1u);

    if (!HavePdfTools()) continue;
    const auto pdf = Report({"assignments", "1", "--round", "1", "--format", "pdf"});
    const std::string file = pdf["pdf"].get<std::string>();
    EXPECT_EQ(PdfInfoPages(file), static_cast<int>(c.pages.size()));
    EXPECT_EQ(Caught(PdfPages(file), std::regex("\n *([0-9]+) +& ")), c.pages);
  }
  if (!HavePdfTools()) GTEST_SKIP() << "poppler-utils are not installed: the PDF pages were not read back";
}

// One PDF of each seating report: every page renders with ink and none
// runs off the right or bottom edge.
TEST_F(TenTables, SeatingReportPdfsRender) {
  if (!HavePdfTools()) GTEST_SKIP() << "poppler-utils are not installed";
  Settings({"--check-per-page", "4"});
  const std::vector<std::vector<std::string>> reports = {
      {"checkslips", "1", "--round", "1", "--collated", "--expanded"},
      {"movement", "1"},
      {"lineup", "1", "--round", "1"},
      {"lineup", "1", "--draw-slips"},
      {"assignments", "1", "--round", "1"},
  };
  for (const auto& report : reports) {
    const std::string name = report[0] + std::to_string(report.size());
    SCOPED_TRACE(name);
    std::vector<std::string> args = report;
    args.insert(args.end(), {"--format", "pdf", "--out", (world_.home() / (name + ".txt")).string()});
    const auto j = Report(args);
    const std::string pdf = j["pdf"].get<std::string>();
    const int pages = PdfInfoPages(pdf);
    EXPECT_EQ(j["pages"], pages);
    ASSERT_GE(pages, 1);
    test::ExpectPagesInsideMargins(pdf, world_.home() / ("page-" + name), pages);
  }
}

}  // namespace
}  // namespace swisspairs
