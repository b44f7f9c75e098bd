/*
 * Tests the pagination of report text, where a line of 80 dots marks a place a page may break and
 * a line of 80 commas marks a break that must happen. PaginateLines drops the dot marks that are
 * not needed, turns forced breaks into dots and gives each kept mark's 1-based output position in
 * page_ends. FilePaginate does the same to a file in place, and SplitPages cuts marked text into
 * printed pages.
 */
#include "reports/paginate.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace swisspairs {
namespace {

const std::string kDot(80, '.');
const std::string kComma(80, ',');

// Lines written compactly: "." is a break point, "," a forced break,
// anything else an ordinary line.
std::vector<std::string> Lines(const std::vector<std::string>& compact) {
  std::vector<std::string> out;
  // Ordinary lines pass through unchanged, so both the inputs and the expected outputs can be
  // written in the compact form.
  for (const auto& s : compact) out.push_back(s == "." ? kDot : s == "," ? kComma : s);
  return out;
}

TEST(FilePaginate, KeepsOnlyTheMarksThatEndAPage) {
  struct Case {
    std::string name;
    std::vector<std::string> in;
    int lines_per_page;
    std::vector<std::string> out;
    std::vector<int> page_ends;
  };
  const std::vector<Case> cases = {
      // Lines per page 10 leaves room for 6: the second block (d e f and
      // its mark) would make 7 after a, b, c, so the first mark ends page 1.
      {"break when the next block would not fit", {"a", "b", "c", ".", "d", "e", "f", ".", "g", "h", "i"}, 10,
       {"a", "b", "c", ".", "d", "e", "f", "g", "h", "i"}, {4}},
      {"two blocks fit in twelve", {"a", "b", "c", ".", "d", "e", "f", ".", "g", "h", "i"}, 12,
       {"a", "b", "c", "d", "e", "f", ".", "g", "h", "i"}, {7}},
      {"everything fits", {"a", ".", "b", ".", "c"}, 60, {"a", "b", "c"}, {}},
      {"forced break always ends the page", {"a", ",", "b"}, 60, {"a", ".", "b"}, {2}},
      {"forced then break point", {"a", ",", "b", ".", "c"}, 60, {"a", ".", "b", "c"}, {2}},
      {"no marks", {"a", "b"}, 5, {"a", "b"}, {}},
      {"last line a mark is written once", {"a", "b", "."}, 60, {"a", "b", "."}, {3}},
      {"last line a forced break", {"a", ","}, 60, {"a", "."}, {2}},
      {"only a mark", {"."}, 60, {"."}, {1}},
      {"marks in a row", {"a", ".", ".", "b"}, 60, {"a", "b"}, {}},
      {"blank lines count", {"", "", "", ".", "", "", "", "."}, 10, {"", "", "", ".", "", "", "", "."}, {4, 8}},
  };
  for (const auto& c : cases) {
    const PaginateResult r = PaginateLines(Lines(c.in), c.lines_per_page);
    EXPECT_EQ(r.lines, Lines(c.out)) << c.name;
    EXPECT_EQ(r.page_ends, c.page_ends) << c.name;
  }
}

TEST(FilePaginate, NoPageHoldsMoreThanItsRoom) {
  // Random blocks that each fit: every paginated page keeps to lines per
  // page - 4, and every 80-dot line of the result is a page end.
  std::mt19937 rng(12);
  for (int lpp : {8, 20, 60}) {
    for (int trial = 0; trial < 200; ++trial) {
      std::vector<std::string> in;
      const int blocks = 1 + static_cast<int>(rng() % 30);
      for (int b = 0; b < blocks; ++b) {
        // Block sizes run from 1 to lpp-4, so each block fits a page alone; with lpp 8, rng() % 4
        // gives 1 to 4.
        const int size = 1 + static_cast<int>(rng() % static_cast<unsigned>(lpp - 4));
        for (int i = 0; i < size; ++i) in.push_back("line");
        // About one block in seven ends with a forced break, which must come out as a dot.
        in.push_back(rng() % 7 == 0 ? kComma : kDot);
      }
      const PaginateResult r = PaginateLines(in, lpp);
      int on_page = 0;
      std::size_t ends = 0;
      for (std::size_t i = 0; i < r.lines.size(); ++i) {
        // Each dot left in the output must be the next recorded page end, and it starts the line
        // count of a new page.
        if (r.lines[i] == kDot) {
          ASSERT_LT(ends, r.page_ends.size());
          EXPECT_EQ(r.page_ends[ends++], static_cast<int>(i) + 1);
          on_page = 0;
        } else {
          ASSERT_NE(r.lines[i], kComma);
          ++on_page;
          EXPECT_LE(on_page, lpp - 4) << "lpp " << lpp << " trial " << trial;
        }
      }
      EXPECT_EQ(ends, r.page_ends.size());
    }
  }
}

TEST(FilePaginate, RewritesTheFileAndLeavesAnEmptyOneAlone) {
  test::TempFolder tmp;
  const auto file = tmp.path() / "MatchScores12.txt";
  {
    std::ofstream out(file, std::ios::binary);
    out << "a\r\nb\r\n" << kComma << "\r\nc\xE9\r\n";
  }
  const PaginateResult r = FilePaginate(file, 60);
  EXPECT_EQ(r.page_ends, std::vector<int>{3});
  std::ifstream in(file, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_EQ(bytes, "a\nb\n" + kDot + "\nc\xE9\n");

  const auto empty = tmp.path() / "Empty.txt";
  // An empty file yields no lines and is not given even a newline, so its size stays 0.
  std::ofstream(empty).close();
  EXPECT_TRUE(FilePaginate(empty, 60).lines.empty());
  EXPECT_EQ(std::filesystem::file_size(empty), 0u);

  EXPECT_ANY_THROW(FilePaginate(tmp.path() / "missing.txt", 60));
}

TEST(SplitPages, PrintedPages) {
  struct Case {
    std::string name;
    std::vector<std::string> in;
    int lines_per_page;
    std::vector<std::vector<std::string>> pages;
  };
  // Here lines_per_page is the whole printed page, with no room held back. A mark on a page that
  // is already full or still empty starts no new page.
  const std::vector<Case> cases = {
      {"a mark starts a page and is not printed", {"a", ".", "b"}, 60, {{"a"}, {"b"}}},
      {"a full page breaks without a mark", {"a", "b", "c", "d", "e"}, 2, {{"a", "b"}, {"c", "d"}, {"e"}}},
      {"a mark right after a full page adds no blank page", {"a", "b", ".", "c"}, 2, {{"a", "b"}, {"c"}}},
      {"a page end at the end makes no blank page", {"a", "."}, 60, {{"a"}}},
      {"a mark at the start makes no blank page", {".", "a"}, 60, {{"a"}}},
      {"the comma line is printed", {"a", ","}, 60, {{"a", kComma}}},
      {"empty text is one empty page", {}, 60, {{}}},
      {"zero lines per page counts as one", {"a", "b"}, 0, {{"a"}, {"b"}}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitPages(Lines(c.in), c.lines_per_page), c.pages) << c.name;
}

}  // namespace
}  // namespace swisspairs
