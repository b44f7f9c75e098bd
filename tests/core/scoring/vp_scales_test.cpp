/*
 * Checks the victory-point conversions. One group maps matchpoint percentages for Swiss Pairs
 * matches and triple half-matches. One group maps IMP margins through threshold rows per board
 * count (RVO, SBU, WBF, IRL, Warwickshire). The last group covers the WBF continuous and discrete
 * scales, each built as an integer table, corrected by its CC function, then read. Most cases sit
 * on a threshold and just past it, and symmetry checks hold that both sides of a match share the
 * VPs. Several tests run every board count twice, because the conversions keep the rows they build
 * and a kept row must give the same answer again.
 */
#include "scoring/vp_scales.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "scoring/wbf_scales.h"

namespace swisspairs {
namespace {

// VPIndex returns the index of the first of the first k thresholds that is not below the margin,
// or k if none is. Here 0.5 gives 1 (t[1] = 2), and 7.5 gives 4. k is held to 0..size: 99 acts as
// 4, so margin 5 gives 3, and -1 gives 0.
TEST(VPIndex, FirstThresholdNotBelowTheMargin) {
  const std::vector<float> t = {0, 2, 4, 7};
  struct Case { float margin; int k; int index; };
  const std::vector<Case> cases = {
      {0, 4, 0}, {0.5f, 4, 1}, {2, 4, 1}, {2.01f, 4, 2}, {7, 4, 3}, {7.5f, 4, 4},
      {100, 4, 4}, {5, 2, 2}, {5, 99, 3}, {5, -1, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(VPIndex(t, c.margin, c.k), c.index) << c.margin;
}

// Each threshold percentage is the top of its step. Over 8 boards 53.33 gives 12 and 53.34 gives
// 13, with 50 giving 10 and results held to 0..20. Over 0 boards any percentage gives 10. 64
// boards shares the 57.54 threshold of 55.
TEST(SwissPairsScale, PercentagesAtTheThresholds) {
  struct Case { float percent; int boards; float vps; };
  const std::vector<Case> cases = {
      {50, 8, 10},     {53.33f, 8, 12}, {53.34f, 8, 13}, {80, 8, 20},  {40, 8, 3},
      {30, 8, 0},      {46.67f, 8, 8},  {46.66f, 8, 7},  {50.65f, 8, 10}, {50.66f, 8, 11},
      {68.35f, 8, 19}, {68.36f, 8, 20}, {31.65f, 8, 1},  {31.64f, 8, 0},
      {50.92f, 1, 10}, {50.93f, 4, 11}, {75.96f, 4, 20}, {75.95f, 4, 19},
      {50.79f, 5, 11}, {50.78f, 6, 10}, {72.14f, 6, 20},
      {50.55f, 10, 11}, {65.3f, 13, 19}, {65.31f, 13, 20},
      {50.45f, 14, 10}, {62.79f, 19, 20}, {50.39f, 20, 11}, {60.71f, 27, 19},
      {50.33f, 28, 11}, {58.97f, 39, 19}, {50.28f, 40, 11}, {57.54f, 55, 20},
      {57.54f, 64, 20}, {57.53f, 64, 19}, {100, 8, 20}, {0, 8, 0}, {60, 0, 10},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MpsToVps(c.percent, c.boards), c.vps) << c.percent << "% over " << c.boards;
  }
}

TEST(SwissPairsScale, TripleHalfMatches) {
  struct Case { float percent; int boards; float vps; };
  const std::vector<Case> cases = {
      {50, 4, 5},      {51.32f, 4, 5},  {51.33f, 4, 6},  {66.38f, 4, 9},  {66.39f, 4, 10},
      {33.62f, 4, 1},  {33.61f, 4, 0},  {51.87f, 0, 6},  {73.16f, 2, 10}, {51.6f, 3, 6},
      {51.1f, 5, 6},   {63.66f, 6, 9},  {50.93f, 7, 6},  {61.42f, 9, 10}, {50.77f, 13, 5},
      {59.57f, 13, 10}, {59.57f, 20, 10}, {59.56f, 20, 9},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MpsToVpsShort(c.percent, c.boards), c.vps) << c.percent << "% over " << c.boards;
  }
}

// p runs from 50.00 to 100.00 in hundredths. q comes from the integer hundredths, so it is the
// float nearest the true complement, not 100 - p. The sums must be exactly 20 and 10, and triples
// use half the boards.
TEST(SwissPairsScale, BothSidesOfAMatchShareTheVPs) {
  // Every two-decimal percentage: the loser's VPs mirror the winner's even
  // where 100 - p is not exact in single precision.
  for (int boards : {2, 4, 8, 12, 16, 24, 32, 48}) {
    for (int hundredths = 5000; hundredths <= 10000; ++hundredths) {
      const float p = hundredths / 100.0f;
      const float q = (10000 - hundredths) / 100.0f;
      ASSERT_EQ(MpsToVps(p, boards) + MpsToVps(q, boards), 20.0f) << p << " over " << boards;
      ASSERT_EQ(MpsToVpsShort(p, boards / 2) + MpsToVpsShort(q, boards / 2), 10.0f)
          << p << " over " << boards / 2;
    }
  }
}

struct ScaleCase {
  float margin;
  int boards;
  float vps;
};

// Each case is compared with exact float equality, so a scale must return its step values exactly.
void CheckScale(const std::function<float(float, int)>& scale, const std::vector<ScaleCase>& cases,
                const std::string& name) {
  for (const auto& c : cases) {
    EXPECT_EQ(scale(c.margin, c.boards), c.vps)
        << name << ": margin " << c.margin << " over " << c.boards << " boards";
  }
}

// A fractional margin counts as the next step: 0.5 over 6 boards gives 11, and 1.5 over 20 boards
// gives 11 while 1 stays at 10. Losses mirror wins: -1 gives 9 and -25 over 8 gives 0. Over 0
// boards the result is 10.
TEST(ImpScales, Rvo) {
  CheckScale(ImpsToRVOVPs,
             {{0, 8, 10}, {1, 8, 11}, {24, 8, 19}, {25, 8, 20}, {-25, 8, 0}, {21, 6, 20},
              {20, 6, 19}, {0.5f, 6, 11}, {-1, 8, 9}, {29, 13, 19}, {30, 10, 20}, {35, 19, 19},
              {1, 20, 10}, {1.5f, 20, 11}, {50, 39, 19}, {61, 55, 20}, {60, 99, 19}, {5, 0, 10}},
             "RVO");
  CheckScale(ImpsToRVOVPTriple,
             {{0, 2, 5}, {9, 3, 9}, {10, 3, 10}, {11, 4, 9}, {12, 4, 10}, {13, 6, 9},
              {1, 7, 5}, {15, 9, 9}, {19, 13, 9}, {23, 19, 9}, {27, 27, 9}, {28, 40, 10},
              {-28, 40, 0}},
             "RVO triple");
}

// Over 19 boards a loss of 1 still gives 10, like a small win. The triple scale at 19 boards gives
// 5 for -2 and 4 for -3.
TEST(ImpScales, Sbu) {
  CheckScale(ImpsToSBUVPs,
             {{0, 4, 10}, {19, 4, 19}, {20, 4, 20}, {24, 6, 19}, {29, 9, 19}, {34, 13, 19},
              {35, 13, 20}, {1, 14, 10}, {39, 19, 19}, {49, 27, 19}, {59, 39, 19}, {69, 55, 19},
              {70, 60, 20}, {-70, 60, 0}, {-1, 19, 10}},
             "SBU");
  CheckScale(ImpsToSBUVPTriple,
             {{11, 3, 9}, {12, 3, 10}, {13, 4, 9}, {1, 5, 5}, {17, 9, 9}, {23, 13, 9},
              {27, 19, 9}, {28, 25, 10}, {-2, 19, 5}, {-3, 19, 4}},
             "SBU triple");
}

// The WBF scale runs from 15 for a level match up to 25. The floor depends on the boards: -50 over
// 8 gives 1 and -51 gives 0, while -123 over 48 gives 1 and -124 over 64 gives 0. The IRL cases at
// 49, 60 and 99 boards show where its -135/-136 boundary sits.
TEST(ImpScales, WbfPre2013AndIrl) {
  CheckScale(ImpsToWBFVPs,
             {{33, 8, 25}, {50, 8, 25}, {-50, 8, 1}, {51, 8, 25}, {-51, 8, 0}, {0, 8, 15},
              {1, 8, 15}, {2, 8, 16}, {-2, 8, 14}, {29, 8, 24}, {-29, 8, 6}, {-33, 8, 5},
              {41, 5, 25}, {55, 10, 25}, {-55, 10, 1}, {-61, 12, 1}, {-66, 14, 1},
              {-71, 16, 1}, {-79, 20, 1}, {-87, 24, 1}, {-94, 28, 1}, {-100, 32, 1},
              {-106, 36, 1}, {-112, 40, 1}, {-123, 48, 1}, {-124, 64, 0}},
             "WBF");
  CheckScale(ImpsToIRLVPs,
             {{-41, 5, 1}, {-50, 8, 1}, {-61, 9, 1}, {-61, 12, 1}, {-66, 13, 1},
              {-123, 48, 1}, {-135, 49, 1}, {-136, 60, 0}, {-135, 99, 1}, {4, 60, 15},
              {5, 60, 16}},
             "IRL");
}

// Up to 13 boards the scale is 0..20, with 33 IMPs giving 20. From 14 boards it is 0..30 around
// 15: 45 gives 30, and 3 over 40 boards gives 17.
TEST(ImpScales, Warwickshire) {
  CheckScale(ImpsToWRLVPs,
             {{0, 13, 10}, {32, 13, 19}, {33, 13, 20}, {-33, 13, 0}, {44, 14, 29},
              {45, 14, 30}, {-45, 14, 0}, {44, 40, 29}, {45, 40, 30}, {3, 40, 17}, {3, 8, 12}},
             "Warwickshire");
}

// A half-IMP margin takes the VPs of its even neighbour: 2.5 reads as 2 and 3.5 as 4.
TEST(WbfContinuous, EightBoards) {
  CheckScale(ImpsToWBFCVPs,
             {{0, 8, 10.0f}, {1, 8, 10.44f}, {3, 8, 11.27f}, {-1, 8, 9.56f}, {44, 8, 20.0f},
              {100, 8, 20.0f}, {-44, 8, 0.0f}, {2.5f, 8, ImpsToWBFCVPs(2, 8)},
              {3.5f, 8, ImpsToWBFCVPs(4, 8)}},
             "WBF continuous");
  EXPECT_LT(ImpsToWBFCVPs(43, 8), 20.01f);
}

// The raw table has floor(15√boards) + 2 entries: 8 boards gives 42 + 2 = 44. After correction it
// starts at 1000, its steps never grow, and no entry passes 2000. With 0 boards the table is empty
// and the conversion gives 10, as it does for a NaN margin.
TEST(WbfContinuous, TableIsConcaveAndCapped) {
  for (int boards : {1, 2, 5, 8, 12, 16, 24, 32, 64}) {
    auto table = WBFContinuous(boards, 10);
    ASSERT_EQ(table.size(), static_cast<size_t>(15.0 * std::sqrt(boards)) + 2);
    WBFContinuousCC(table, 10);
    EXPECT_EQ(table.front(), 1000);
    for (size_t i = 1; i + 1 < table.size(); ++i) {
      EXPECT_LE(table[i + 1] - table[i], table[i] - table[i - 1]) << boards << " at " << i;
      EXPECT_LE(table[i], 2000);
    }
    // Symmetry: the two sides of a match share 20 VPs.
    for (float m : {0.0f, 1.0f, 7.0f, 13.0f, 30.0f}) {
      EXPECT_FLOAT_EQ(ImpsToWBFCVPs(m, boards) + ImpsToWBFCVPs(-m, boards), 20.0f);
    }
  }
  EXPECT_TRUE(WBFContinuous(0, 10).empty());
  EXPECT_EQ(ImpsToWBFCVPs(5, 0), 10.0f);
  EXPECT_EQ(ImpsToWBFCVPs(std::nanf(""), 8), 10.0f);
}

TEST(WbfContinuous, CorrectionMatchesTheRestartingScan) {
  // The correction as written for the scorer: after each change the scan
  // starts again from 1.
  auto restarting = [](std::vector<int> t) {
    const int c = static_cast<int>(t.size()) - 1;
    bool changed = true;
    while (changed) {
      changed = false;
      for (int i = 1; i <= c - 1; ++i) {
        if (t[i + 1] - t[i] > t[i] - t[i - 1]) {
          ++t[i];
          changed = true;
          break;
        }
      }
    }
    // The last entry is dropped only when both it and the one before it sit at 2000.
    if (c >= 1 && t[c] == 2000 && t[c - 1] == 2000) t.pop_back();
    return t;
  };
  for (int boards = 1; boards <= 64; ++boards) {
    const auto raw = WBFContinuous(boards, 10);
    auto fast = raw;
    // The in-place correction must give the reference's exact table for every count from 1 to 64
    // boards.
    WBFContinuousCC(fast, 10);
    EXPECT_EQ(fast, restarting(raw)) << boards;
  }
}

TEST(WbfContinuous, TripleHalfMatchUsesHalfTheBoards) {
  // A triple over 8 boards reads a table built for 4 boards with a half-range of 5, so its results
  // run 0..10.
  auto table = WBFContinuous(4.0, 5);
  WBFContinuousCC(table, 5);
  for (float m : {0.0f, 1.0f, 3.0f, -2.0f, 10.0f, 40.0f, -40.0f}) {
    EXPECT_EQ(ImpsToWBFCTVPs(m, 8), WBFContinuousVPs(table, m, 5)) << m;
  }
  EXPECT_EQ(ImpsToWBFCTVPs(0, 8), 5.0f);
  EXPECT_EQ(ImpsToWBFCTVPs(100, 8), 10.0f);
  EXPECT_EQ(ImpsToWBFCTVPs(-100, 8), 0.0f);
}

TEST(WbfDiscrete, EightBoards) {
  // After correction there are 10 thresholds. A margin up to table[k] gives 10 + k: 3 gives 11, 4
  // gives 12, and 39 passes 38 to give 20. Any fraction beyond a threshold moves up, so 0.5 gives
  // 11 and -38.5 gives 0.
  auto table = WBFDiscrete(8, 10);
  WBFDiscreteCC(table);
  EXPECT_EQ(table, (std::vector<int>{0, 3, 6, 9, 12, 16, 20, 25, 30, 38}));
  CheckScale(ImpsToWBFDVPs,
             {{0, 8, 10}, {3, 8, 11}, {4, 8, 12}, {38, 8, 19}, {39, 8, 20}, {-3, 8, 9},
              {-39, 8, 0}, {0.5f, 8, 11}, {-38.5f, 8, 0}},
             "WBF discrete");
}

// The table length equals the half-range. The first step is at least 2·table[0] + 1, and no later
// step is smaller than the one before it.
TEST(WbfDiscrete, StepsNeverShrink) {
  for (int boards : {1, 2, 3, 5, 8, 12, 16, 24, 32, 64}) {
    for (int half : {5, 10}) {
      auto table = WBFDiscrete(boards, half);
      WBFDiscreteCC(table);
      ASSERT_EQ(table.size(), static_cast<size_t>(half));
      EXPECT_GE(table[1] - table[0], 2 * table[0] + 1) << boards;
      for (int i = 1; i + 1 < half; ++i) {
        EXPECT_GE(table[i + 1] - table[i], table[i] - table[i - 1]) << boards << " at " << i;
      }
    }
  }
  EXPECT_EQ(ImpsToWBFDVPs(5, 0), 10.0f);
  // A triple over 8 boards reads the discrete table built for 4 boards with a half-range of 5.
  auto half_table = WBFDiscrete(4.0, 5);
  WBFDiscreteCC(half_table);
  for (float m : {0.0f, 2.0f, 5.0f, -7.0f, 30.0f}) {
    EXPECT_EQ(ImpsToWBFDTVPs(m, 8), WBFDiscreteVPs(half_table, m, 5)) << m;
  }
}

// The conversions keep the rows they have built; every number of boards
// must still get the row the scale gives it, first use or not, and the
// same answer the second time it is asked.
TEST(ImpScales, EveryNumberOfBoardsUsesItsOwnRow) {
  struct Scale {
    const char* name;
    std::vector<float> (*set)(int);
    float (*vps)(float, int);
    float base;  // of a row of ten steps; Warwickshire's rows of fifteen are worth 15
    float cap;
  };
  const std::vector<Scale> scales = {
      {"RVO", SetRVOScale, ImpsToRVOVPs, 10, 20},
      {"RVO triple", SetTripleRVOScale, ImpsToRVOVPTriple, 5, 10},
      {"WBF", SetWBFScale, ImpsToWBFVPs, 15, 25},
      {"IRL", SetIRLScale, ImpsToIRLVPs, 15, 25},
      {"Warwickshire", SetWRLScale, ImpsToWRLVPs, 10, 20},
      {"SBU", SetSBUScale, ImpsToSBUVPs, 10, 20},
      {"SBU triple", SetSBUTripleScale, ImpsToSBUVPTriple, 5, 10},
  };
  for (const Scale& scale : scales) {
    for (int pass = 0; pass < 2; ++pass) {
      for (int boards = -3; boards <= 80; ++boards) {
        // Board counts from -3 to 0 may get an empty row. With an empty row every margin gives the
        // base.
        const std::vector<float> row = scale.set(boards);
        // A Warwickshire row longer than ten belongs to the 0..30 scale, based at 15 and capped at
        // 30.
        const bool wide = scale.set == SetWRLScale && row.size() > 10;
        const float base = wide ? 15 : scale.base;
        const float cap = wide ? 30 : scale.cap;
        if (row.empty()) {
          ASSERT_EQ(scale.vps(7.0f, boards), base) << scale.name << " " << boards;
        }
        // Each threshold is the last margin of its step; half an IMP more is the next step.
        for (std::size_t i = 0; i < row.size(); ++i) {
          const float step = static_cast<float>(i);
          ASSERT_EQ(scale.vps(row[i], boards), std::min(base + step, cap)) << scale.name << " " << boards;
          ASSERT_EQ(scale.vps(row[i] + 0.5f, boards), std::min(base + step + 1, cap)) << scale.name << " " << boards;
          // Losses are not capped below; a step past threshold i must give exactly base - i - 1.
          ASSERT_EQ(scale.vps(-row[i] - 0.5f, boards), base - step - 1) << scale.name << " " << boards;
        }
      }
    }
  }
}

TEST(SwissPairsScale, EveryNumberOfBoardsUsesItsOwnRow) {
  struct Scale {
    const char* name;
    std::vector<float> (*set)(int);
    float (*vps)(float, int);
    float base;
  };
  const std::vector<Scale> scales = {{"match", SetSwissPairsScale, MpsToVps, 10},
                                     {"triple", SetSwissPScaleTriple, MpsToVpsShort, 5}};
  for (const Scale& scale : scales) {
    for (int pass = 0; pass < 2; ++pass) {
      for (int boards = -3; boards <= 80; ++boards) {
        // Each threshold is rounded to whole hundredths. At a threshold the result is base + i,
        // one hundredth above it moves to the next step, and the complement percentage gives base
        // - i.
        const std::vector<float> row = scale.set(boards);
        for (std::size_t i = 0; i < row.size(); ++i) {
          // The thresholds are hundredths: the one above is the next step.
          const long hundredths = std::lround(row[i] * 100.0f);
          const float at = static_cast<float>(hundredths) / 100.0f;
          const float above = static_cast<float>(hundredths + 1) / 100.0f;
          const float loser = static_cast<float>(10000 - hundredths) / 100.0f;
          const float step = static_cast<float>(i);
          ASSERT_EQ(scale.vps(at, boards), scale.base + step) << scale.name << " " << at << " " << boards;
          ASSERT_EQ(scale.vps(above, boards), scale.base + step + 1) << scale.name << " " << above << " " << boards;
          ASSERT_EQ(scale.vps(loser, boards), scale.base - step) << scale.name << " " << loser << " " << boards;
        }
      }
    }
  }
}

TEST(WbfScales, ConversionsUseTheTableOfTheirNumberOfBoards) {
  for (int pass = 0; pass < 2; ++pass) {
    for (int boards = -2; boards <= 70; ++boards) {
      auto continuous = WBFContinuous(boards, 10);
      WBFContinuousCC(continuous, 10);
      // Triples build their tables from boards / 2.0, so an odd count such as 7 uses 3.5 boards.
      auto continuous_half = WBFContinuous(boards / 2.0, 5);
      WBFContinuousCC(continuous_half, 5);
      auto discrete = WBFDiscrete(boards, 10);
      WBFDiscreteCC(discrete);
      auto discrete_half = WBFDiscrete(boards / 2.0, 5);
      WBFDiscreteCC(discrete_half);
      // Margins run from -130 to 130 in half IMPs. Each conversion must equal a read of the table
      // freshly built and corrected for that count.
      for (int tenths = -1300; tenths <= 1300; tenths += 5) {
        const float m = static_cast<float>(tenths) / 10.0f;
        ASSERT_EQ(ImpsToWBFCVPs(m, boards), WBFContinuousVPs(continuous, m, 10)) << m << " over " << boards;
        ASSERT_EQ(ImpsToWBFCTVPs(m, boards), WBFContinuousVPs(continuous_half, m, 5)) << m << " over " << boards;
        ASSERT_EQ(ImpsToWBFDVPs(m, boards), WBFDiscreteVPs(discrete, m, 10)) << m << " over " << boards;
        ASSERT_EQ(ImpsToWBFDTVPs(m, boards), WBFDiscreteVPs(discrete_half, m, 5)) << m << " over " << boards;
      }
    }
  }
}

// Codes 7 and -1 both map to the discrete scale. ImpsToVPsTriple gives a false result for the WBF,
// IRL and Warwickshire scales, which have no triple form here. The list order starts with the
// discrete scale and ends with WBF.
TEST(ImpScales, DispatchByCode) {
  EXPECT_EQ(ImpScaleFromCode(0), ImpScale::kRvo);
  EXPECT_EQ(ImpScaleFromCode(5), ImpScale::kWbfContinuous);
  EXPECT_EQ(ImpScaleFromCode(7), ImpScale::kWbfDiscrete);
  EXPECT_EQ(ImpScaleFromCode(-1), ImpScale::kWbfDiscrete);
  EXPECT_EQ(ImpsToVPs(ImpScale::kRvo, 25, 8), 20.0f);
  EXPECT_EQ(ImpsToVPs(ImpScale::kWbf, 51, 8), 25.0f);
  EXPECT_EQ(ImpsToVPs(ImpScale::kWbfContinuous, 1, 8), 10.44f);
  EXPECT_EQ(ImpsToVPs(ImpScale::kWbfDiscrete, 4, 8), 12.0f);
  EXPECT_EQ(ImpsToVPsTriple(ImpScale::kRvo, 10, 3), 10.0f);
  EXPECT_EQ(ImpsToVPsTriple(ImpScale::kSbu, 12, 3), 10.0f);
  EXPECT_FALSE(ImpsToVPsTriple(ImpScale::kWbf, 10, 8));
  EXPECT_FALSE(ImpsToVPsTriple(ImpScale::kIrl, 10, 8));
  EXPECT_FALSE(ImpsToVPsTriple(ImpScale::kWarwickshire, 10, 8));
  EXPECT_EQ(ImpScaleListText(ImpScale::kRvo), "RVO (pre-Sep2013)");
  EXPECT_EQ(ImpScaleChartName(ImpScale::kWarwickshire), "WRK");
  EXPECT_EQ(ImpScaleListOrder().front(), ImpScale::kWbfDiscrete);
  EXPECT_EQ(ImpScaleListOrder().back(), ImpScale::kWbf);
}

}  // namespace
}  // namespace swisspairs
