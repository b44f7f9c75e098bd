/*
 * Checks the victory-point chart that DisplayVPScalesSP builds from a scoring method, a scale
 * code, the boards per match and a top. Refused requests give only a message. Method 0 gives a
 * main section and a triples section, both with matchpoint ranges. Methods 2 and 3 give one
 * section of IMP ranges, headed by the chart name of the scale code. Lines() turns the message or
 * the sections into text, and its layout is checked last.
 */
#include "scoring/vp_chart.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace swisspairs {
namespace {

using Row = std::array<std::string, 2>;

// A refusal leaves the sections empty and Lines() gives just the message. Method 1 is refused with
// 0 boards as well as with 8. Method 0 with no boards gets its own note, while methods 2 and 5
// share one for zero or negative boards.
TEST(VPChart, RefusalsAndNotes) {
  struct Case { int method; int boards; std::string message; };
  const std::vector<Case> cases = {
      {1, 8, "VPs not applicable to Swiss Percents"},
      {1, 0, "VPs not applicable to Swiss Percents"},
      {0, 0, "  Please set Boards per Match to get a VP Scale"},
      {2, 0, "Pls specify Number of Boards per Match"},
      {5, -3, "Pls specify Number of Boards per Match"},
  };
  // The scale code and the top take no part in these refusals, so they are held at 0 and 10.
  for (const auto& c : cases) {
    const VPScaleChart chart = DisplayVPScalesSP(c.method, 0, c.boards, 10);
    EXPECT_EQ(chart.message, c.message);
    EXPECT_TRUE(chart.sections.empty());
    EXPECT_EQ(chart.Lines(), std::vector<std::string>{c.message});
  }
}

// The ranges run from half the total to the total, where the total is boards times top: 8 × 10 =
// 80, so row 0 starts at 40.00 and row 10 ends at 80.00. The triples section uses half the boards,
// 4 × 10 = 40, so it runs from 20.00 to 40.00 on a 5-5 to 10-0 scale.
TEST(VPChart, SwissPairsEightBoardsTopTen) {
  const VPScaleChart chart = DisplayVPScalesSP(0, 0, 8, 10);
  ASSERT_EQ(chart.sections.size(), 2u);
  const VPChartSection& main = chart.sections[0];
  EXPECT_EQ(main.heading, (std::vector<std::string>{"VP Scale", "Swiss Pairs Top = 10",
                                                    "Matches of 8 Boards"}));
  EXPECT_EQ(main.columns, (std::array<std::string, 2>{"Victory Pts", "Matchpoints"}));
  ASSERT_EQ(main.rows.size(), 11u);
  EXPECT_EQ(main.rows[0], (Row{"10 - 10", "40.00 - 40.52"}));
  EXPECT_EQ(main.rows[1], (Row{"11 - 9", "40.53 - 41.58"}));
  EXPECT_EQ(main.rows[2], (Row{"12 - 8", "41.59 - 42.66"}));
  EXPECT_EQ(main.rows[9], (Row{"19 - 1", "51.53 - 54.68"}));
  EXPECT_EQ(main.rows[10], (Row{"20 - 0", "54.69 - 80.00"}));

  const VPChartSection& triple = chart.sections[1];
  EXPECT_EQ(triple.heading, (std::vector<std::string>{"VP Scale (Triples)", "Swiss Pairs Top = 10",
                                                      "Matches of 4 Boards"}));
  ASSERT_EQ(triple.rows.size(), 6u);
  EXPECT_EQ(triple.rows[0], (Row{"5 - 5", "20.00 - 20.53"}));
  EXPECT_EQ(triple.rows[5], (Row{"10 - 0", "26.56 - 40.00"}));
}

// A top of 0 is charted as 100: 4 boards × 100 = 400, so the ranges run from 200.00 to 400.00.
TEST(VPChart, SwissPairsWithoutATopChartsOnAHundred) {
  const VPScaleChart chart = DisplayVPScalesSP(0, 0, 4, 0);
  ASSERT_EQ(chart.sections.size(), 2u);
  EXPECT_EQ(chart.sections[0].heading[1], "Swiss Pairs Top = 100");
  EXPECT_EQ(chart.sections[0].rows[0], (Row{"10 - 10", "200.00 - 203.68"}));
  EXPECT_EQ(chart.sections[0].rows[10][1], "303.81 - 400.00");
}

// Method 2 is headed Butler and method 3 Cross-Imp. The last row of each scale gives its margin
// open-ended as "N + ". Code 1 gives 16 rows from 15-15 to 25-0. Code 3 (WRK) at 40 boards gives
// 16 rows up to 30-0. An unknown code such as 42 is headed as WBF-D.
TEST(VPChart, TableScales) {
  const VPScaleChart rvo = DisplayVPScalesSP(2, 0, 8, 0);
  ASSERT_EQ(rvo.sections.size(), 1u);
  EXPECT_EQ(rvo.sections[0].heading,
            (std::vector<std::string>{"Victory Point Scale", "VPScale : RVO", "Scoring: Butler",
                                      "Matches of 8 Boards"}));
  EXPECT_EQ(rvo.sections[0].columns,
            (std::array<std::string, 2>{"Victory Points", "Imp Difference"}));
  const std::vector<Row> expected_rvo = {
      {"10 - 10", "0 - 0"}, {"11 - 9", "1 - 2"},   {"12 - 8", "3 - 4"},   {"13 - 7", "5 - 6"},
      {"14 - 6", "7 - 8"},  {"15 - 5", "9 - 10"},  {"16 - 4", "11 - 12"}, {"17 - 3", "13 - 15"},
      {"18 - 2", "16 - 19"}, {"19 - 1", "20 - 24"}, {"20 - 0", "25 + "},
  };
  EXPECT_EQ(rvo.sections[0].rows, expected_rvo);

  const VPScaleChart wbf = DisplayVPScalesSP(3, 1, 8, 0);
  const auto& rows = wbf.sections[0].rows;
  ASSERT_EQ(rows.size(), 16u);
  EXPECT_EQ(wbf.sections[0].heading[2], "Scoring: Cross-Imp / comparisons");
  EXPECT_EQ(rows[0], (Row{"15 - 15", "0 - 1"}));
  EXPECT_EQ(rows[10], (Row{"25 - 5", "30 - 33"}));
  EXPECT_EQ(rows[14], (Row{"25 - 1", "46 - 50"}));
  EXPECT_EQ(rows[15], (Row{"25 - 0", "51 + "}));

  const VPScaleChart wrk = DisplayVPScalesSP(2, 3, 40, 0);
  EXPECT_EQ(wrk.sections[0].heading[1], "VPScale : WRK");
  ASSERT_EQ(wrk.sections[0].rows.size(), 16u);
  EXPECT_EQ(wrk.sections[0].rows[15], (Row{"30 - 0", "45 + "}));

  const VPScaleChart unknown = DisplayVPScalesSP(2, 42, 8, 0);
  EXPECT_EQ(unknown.sections[0].heading[1], "VPScale : WBF-D");
}

// Code 6 rows come from the discrete table for 8 boards, {0,3,6,…,38} in vp_scales_test. Row k
// spans table[k-1]+1 to table[k], e.g. 4 - 6 for 12 - 8. Above the last entry comes "39 +".
TEST(VPChart, WbfDiscreteFromTheConversion) {
  const VPScaleChart chart = DisplayVPScalesSP(2, 6, 8, 0);
  const std::vector<Row> expected = {
      {"10 - 10", "0 - 0"},  {"11 - 9", "1 - 3"},   {"12 - 8", "4 - 6"},   {"13 - 7", "7 - 9"},
      {"14 - 6", "10 - 12"}, {"15 - 5", "13 - 16"}, {"16 - 4", "17 - 20"}, {"17 - 3", "21 - 25"},
      {"18 - 2", "26 - 30"}, {"19 - 1", "31 - 38"}, {"20 - 0", "39 + "},
  };
  ASSERT_EQ(chart.sections.size(), 1u);
  EXPECT_EQ(chart.sections[0].heading[1], "VPScale : WBF-D");
  EXPECT_EQ(chart.sections[0].rows, expected);
}

// Code 5 gives one row per whole-IMP margin, with the VPs right-aligned to two decimals in eight
// characters. The last row is the first margin to reach 20.00, written "N+" with N = rows - 1. The
// row before it must still be below 20.
TEST(VPChart, WbfContinuousOneRowPerMargin) {
  const VPScaleChart chart = DisplayVPScalesSP(2, 5, 8, 0);
  ASSERT_EQ(chart.sections.size(), 1u);
  const auto& rows = chart.sections[0].rows;
  ASSERT_GE(rows.size(), 3u);
  EXPECT_EQ(rows[0], (Row{"   10.00", "0"}));
  EXPECT_EQ(rows[1], (Row{"   10.44", "1"}));
  EXPECT_EQ(rows[3], (Row{"   11.27", "3"}));
  EXPECT_EQ(rows.back()[0], "   20.00");
  EXPECT_EQ(rows.back()[1], std::to_string(rows.size() - 1) + "+");
  EXPECT_NE(rows[rows.size() - 2][0], "   20.00");
  EXPECT_LE(rows.size(), 45u);  // 8 boards: 20 VPs above 43 IMPs at the latest
}

// The lines are: the headings, a blank line, the column titles, then the rows. For the IMP chart
// the second column starts at character 18: "Victory Points" is 14 characters plus 4 spaces. The
// trailing space of "25 + " is dropped.
TEST(VPChart, TextLines) {
  const std::vector<std::string> lines = DisplayVPScalesSP(2, 0, 8, 0).Lines();
  ASSERT_EQ(lines.size(), 4u + 1u + 1u + 11u);
  EXPECT_EQ(lines[0], "Victory Point Scale");
  EXPECT_EQ(lines[3], "Matches of 8 Boards");
  EXPECT_EQ(lines[4], "");
  EXPECT_EQ(lines[5], "Victory Points    Imp Difference");
  EXPECT_EQ(lines[6], "10 - 10           0 - 0");
  EXPECT_EQ(lines[16], "20 - 0            25 +");

  const std::vector<std::string> pairs = DisplayVPScalesSP(0, 0, 8, 10).Lines();
  // Sections are separated by a blank line. Index 17 = 3 + 1 + 1 + 11 + 1 is therefore the triples
  // heading.
  ASSERT_EQ(pairs.size(), 3u + 1u + 1u + 11u + 1u + 3u + 1u + 1u + 6u);
  EXPECT_EQ(pairs[5], "10 - 10        40.00 - 40.52");
  EXPECT_EQ(pairs[17], "VP Scale (Triples)");
}

}  // namespace
}  // namespace swisspairs
