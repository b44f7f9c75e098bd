#include "reports/check_slips.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace swisspairs {
namespace {

struct ViewCase {
  std::int16_t code;
  const char* ns_view;
  const char* ew_view;
};

TEST(PairViewScore, EachSideSeesItsOwnScore) {
  const ViewCase cases[] = {
      {420, "420", "-420"},     {-100, "-100", "100"},  {0, "Pass", "Pass"},      {1, "--", "--"},
      {8001, "Art", "Art"},     {8005, "Art", "Art"},   {16040, "60/40", "40/60"}, {10505, "05/05", "05/05"},
      {-19580, "F420", "F420"}, {-20420, "F-420", "F-420"},
      // Damaged codes: in none of the ranges.
      {8000, "?", "?"},         {8006, "?", "?"},       {9999, "?", "?"},         {-7610, "?", "?"},
      {-12399, "?", "?"},
  };
  for (const ViewCase& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(PairViewScore(c.code, true), c.ns_view);
    EXPECT_EQ(PairViewScore(c.code, false), c.ew_view);
  }
}

struct CellCase {
  std::int16_t code;
  const char* plus;
  const char* minus;
  bool scored;
};

TEST(CheckSlipCells, TwelveCharacterCells) {
  const CellCase cases[] = {
      {420, "         420", "            ", true},
      {7600, "        7600", "            ", true},
      {-620, "            ", "        -620", true},
      {0, "     Pass   ", "            ", true},
      {8003, "      Art   ", "            ", true},
      {16040, "     60/40  ", "            ", true},
      {1, "            ", "            ", false},
      // Fouled: NS scored "F420" to the left, NS lost "F-420" to the right,
      // both in the NS+ cell.
      {-19580, "  F420      ", "            ", true},
      {-20420, "       F-420", "            ", true},
      {8000, "           ?", "            ", false},
      {-9000, "           ?", "            ", false},
  };
  for (const CellCase& c : cases) {
    SCOPED_TRACE(c.code);
    const auto [plus, minus] = CheckSlipCells(c.code);
    EXPECT_EQ(plus, c.plus);
    EXPECT_EQ(minus, c.minus);
    EXPECT_EQ(plus.size(), 12u);
    EXPECT_EQ(minus.size(), 12u);
    EXPECT_EQ(CheckSlipScored(c.code), c.scored);
  }
}

struct PagesCase {
  const char* name;
  int rows, per_page;
  bool collated;
  std::vector<std::vector<int>> want;
};

TEST(CheckSlipPages, RowsOnEachPrintedPage) {
  const PagesCase cases[] = {
      {"10 tables collated 4 a page", 10, 4, true, {{1, 4, 7, 9}, {2, 5, 8, 10}, {3, 6}}},
      {"10 tables one per row: 2 a page in order", 10, 2, false, {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}}},
      {"10 tables collated 5 a page", 10, 5, true, {{1, 3, 5, 7, 9}, {2, 4, 6, 8, 10}}},
      {"7 tables collated 3 a page", 7, 3, true, {{1, 4, 6}, {2, 5, 7}, {3}}},
      {"fewer tables than a page", 3, 5, true, {{1, 2, 3}}},
      {"one table", 1, 4, true, {{1}}},
      {"no paging", 4, 0, true, {{1, 2, 3, 4}}},
      {"no rows", 0, 4, true, {}},
      {"not collated", 5, 2, false, {{1, 2}, {3, 4}, {5}}},
  };
  for (const PagesCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto pages = CheckSlipPages(c.rows, c.per_page, c.collated);
    EXPECT_EQ(pages, c.want);
    // Every row exactly once.
    std::vector<int> seen;
    for (const auto& page : pages) seen.insert(seen.end(), page.begin(), page.end());
    std::sort(seen.begin(), seen.end());
    std::vector<int> all;
    for (int t = 1; t <= c.rows; ++t) all.push_back(t);
    EXPECT_EQ(seen, all);
  }
}

}  // namespace
}  // namespace swisspairs
