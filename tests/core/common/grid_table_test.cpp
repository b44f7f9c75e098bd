/*
 * Checks SortGridRows, which reorders a GridTable's rows in place by one column, starting from a
 * given row. Numbers sort by value ahead of text, text compares without case, equal cells keep
 * their order, and each row's merged and bold marks move with it. A start row or column out of
 * range leaves the table unchanged.
 */
#include "common/grid_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace swisspairs {
namespace {

std::vector<std::string> Column(const GridTable& t, std::size_t c) {
  std::vector<std::string> v;
  for (const auto& r : t.rows) v.push_back(c < r.size() ? r[c] : "<none>");
  return v;
}

TEST(SortGridRows, ComparesNumbersAsNumbersAndTextsIgnoringCase) {
  struct Case {
    const char* name;
    std::vector<std::string> cells;
    bool descending;
    std::vector<std::string> sorted;
  };
  // A leading space still reads as a number, so " 9" sorts as 9. An empty cell sorts after numbers
  // but before text, and descending order does not reverse equal cells.
  const Case cases[] = {
      {"numbers by value, not by text", {"10", " 9", "-2.5", "100"}, false, {"-2.5", " 9", "10", "100"}},
      {"descending", {"10", " 9", "-2.5", "100"}, true, {"100", "10", " 9", "-2.5"}},
      {"numbers before texts", {"b", "3", "", "A"}, false, {"3", "", "A", "b"}},
      {"texts ignore case", {"smith", "Adams", "brown"}, false, {"Adams", "brown", "smith"}},
      {"equal cells keep their order", {"1 x", "1 X", "0"}, false, {"0", "1 x", "1 X"}},
      {"equal cells keep their order descending", {"b x", "B X", "c"}, true, {"c", "b x", "B X"}},
      {"a number with text after it is text", {"12a", "3"}, false, {"3", "12a"}},
  };
  for (const auto& c : cases) {
    GridTable t{"T", "t", {"Cell"}, {}};
    for (const auto& cell : c.cells) t.rows.push_back({cell});
    SortGridRows(t, 0, 0, c.descending);
    EXPECT_EQ(Column(t, 0), c.sorted) << c.name;
  }
}

// Under a merged title row the first data row holds the column headings
// and stays; each row's merged and bold marks move with it; short rows
// sort as empty cells.
TEST(SortGridRows, SortsBelowTheHeadingsAndMovesTheRowMarks) {
  GridTable t{"Pairs", "Pairs", {"Title", "Title"}, {}};
  t.heading_merged = true;
  t.rows = {{"Pair", "Score"}, {"Group", "Group"}, {"3", "12.5"}, {"1"}, {"2", "40"}};
  t.merged_rows = {false, true, false, false, false};
  t.bold_rows = {false, false, true, false, false};
  ASSERT_EQ(t.FirstSortableRow(), 1u);
  // Sorting by Score: 12.5 and 40 are numbers, the short row's missing cell sorts as empty and
  // Group is text, so the pairs come out as 3, 2, 1, then Group.
  SortGridRows(t, t.FirstSortableRow(), 1, false);
  EXPECT_EQ(Column(t, 0), (std::vector<std::string>{"Pair", "3", "2", "1", "Group"}));
  EXPECT_EQ(t.rows[3].size(), 1u);  // the short row is moved, not padded
  EXPECT_EQ(t.merged_rows, (std::vector<bool>{false, false, false, false, true}));
  EXPECT_EQ(t.bold_rows, (std::vector<bool>{false, true, false, false, false}));
}

TEST(SortGridRows, OutOfRangeChangesNothing) {
  GridTable t{"T", "t", {"A", "B"}, {{"2", "x"}, {"1", "y"}}};
  const GridTable before = t;
  // A column past the width, a start equal to the row count and a start beyond it are all ignored.
  for (const auto& [first, column] : {std::pair{0u, 2u}, std::pair{2u, 0u}, std::pair{9u, 0u}}) {
    SortGridRows(t, first, column, false);
    EXPECT_EQ(t.rows, before.rows) << first << "," << column;
  }
  GridTable empty{"T", "t", {}, {}};
  SortGridRows(empty, 0, 0, true);
  EXPECT_TRUE(empty.rows.empty());
}

}  // namespace
}  // namespace swisspairs
