// Expected values are worked out by hand from the scoring rules; the
// arithmetic is written next to each case.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/prompter.h"
#include "scoring/board_field.h"

namespace swisspairs {
namespace {

// Code 1 marks a slot with no result entered.
constexpr int16_t kBlank = 1;
// Fouled results are stored as the score minus 20000, so Foul(420) is -19580.
constexpr int16_t Foul(int score) { return static_cast<int16_t>(score - 20000); }
// Assigned percentages are stored as 10000 + 100 * NS + EW, so Pct(60, 40) is 16040.
constexpr int16_t Pct(int ns, int ew) { return static_cast<int16_t>(10000 + 100 * ns + ew); }

// Everything one run of the scorer produces: per-slot NS and EW values, the frequency table and
// the outcome counters.
struct Scored {
  std::vector<float> ns;
  std::vector<float> ew;
  FrequencyTable table;
  FieldOutcome outcome;
};

// Scores one board with one code per slot; drops defaults to 1, which under Butler drops nothing.
Scored ScoreBoard(int method, int expected, const std::vector<int16_t>& codes,
                  const std::vector<const WeightedParts*>& weighted = {}, int drops = 1,
                  Prompter* prompter = nullptr) {
  Scored s;
  // Every slot starts at -99, so any slot the scorer leaves unwritten fails the checks, which
  // expect 0 for blank and ignored slots.
  s.ns.assign(codes.size(), -99.0f);
  s.ew.assign(codes.size(), -99.0f);
  FieldSettings settings;
  settings.method = method;
  settings.expected = expected;
  settings.datum.drops = drops;
  BoardFieldScorer scorer;
  std::vector<const WeightedParts*> w = weighted;
  // Slots without weighted parts get nullptr, so callers list parts only up to the last artificial
  // slot.
  w.resize(codes.size(), nullptr);
  s.outcome = scorer.Score(settings, codes, w, s.ns, s.ew, s.table, prompter);
  return s;
}

void ExpectValues(const Scored& s, const std::vector<float>& ns, const std::vector<float>& ew,
                  const std::string& label) {
  ASSERT_EQ(s.ns.size(), ns.size()) << label;
  for (std::size_t i = 0; i < ns.size(); ++i) {
    EXPECT_NEAR(s.ns[i], ns[i], 1e-5) << label << " NS slot " << i;
    EXPECT_NEAR(s.ew[i], ew[i], 1e-5) << label << " EW slot " << i;
  }
}

// Checks the table's size, each row's score, count, NS and EW values and results, and that the row
// just past the last has count 0.
void ExpectRows(const FrequencyTable& t, const std::vector<FrequencyRow>& rows, const std::string& label) {
  ASSERT_EQ(t.size, static_cast<int>(rows.size())) << label;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    EXPECT_FLOAT_EQ(t.rows[r].score, rows[r].score) << label << " row " << r;
    EXPECT_NEAR(t.rows[r].count, rows[r].count, 1e-5) << label << " row " << r;
    EXPECT_NEAR(t.rows[r].ns, rows[r].ns, 1e-5) << label << " row " << r;
    EXPECT_NEAR(t.rows[r].ew, rows[r].ew, 1e-5) << label << " row " << r;
    EXPECT_NEAR(t.rows[r].results, rows[r].results, 1e-5) << label << " row " << r;
  }
  EXPECT_EQ(t.rows[rows.size()].count, 0.0f) << label << ": the table must end with a zero count";
}

struct ValueCase {
  std::string label;
  int method;
  int expected;
  std::vector<int16_t> codes;
  std::vector<float> ns;
  std::vector<float> ew;
};

// Neuberg: o starts at top + 1; each score gets o - c', then o = that - c'
// with c' = count * E / e.
TEST(BoardField, NeubergMatchpoints) {
  // The NS value of a slot is the matchpoints of its score and the EW value is top minus that,
  // e.g. 5 and 1 on a top of 6.
  const std::vector<ValueCase> cases = {
      // E 4, top 6: 620 x2 -> 7-2 = 5; 170 -> 3-1 = 2; -100 -> 1-1 = 0.
      {"all four played", kSwissPairs, 4, {620, 620, 170, -100}, {5, 5, 2, 0}, {1, 1, 4, 6}},
      // E 4, e 3, c' = 4/3: 620 -> 7-1.3333 = 5.6667; 170 -> 4.3333-1.3333 = 3;
      // -100 -> 1.6667-1.3333 = 0.3333.  The blank slot gets nothing.
      {"one missing", kSwissPairs, 4, {620, kBlank, 170, -100}, {5.6667f, 0, 3, 0.3333f},
       {0.3333f, 0, 3, 5.6667f}},
      // Passed out is a result: E 3, top 4: 50 -> 5-1 = 4; 0 x2 -> 3-2 = 1.
      {"passed out counts", kSwissPercents, 3, {0, 50, 0}, {1, 4, 1}, {3, 0, 3}},
      // Codes that are no result are left out: 15 is no bridge score, 9000
      // no code at all; E 4, e 2, c' 2: 400 -> 7-2 = 5, -50 -> 3-2 = 1.
      {"nonsense codes ignored", kSwissPairs, 4, {400, 15, 9000, -50}, {5, 0, 0, 1}, {1, 0, 0, 5}},
  };
  for (const auto& c : cases) {
    ExpectValues(ScoreBoard(c.method, c.expected, c.codes), c.ns, c.ew, c.label);
  }
}

// Rows run from the highest score down, the blank slot adds no row, and each count is scaled to c'
// = 4/3.
TEST(BoardField, FrequencyRowsHighestScoreFirst) {
  Scored s = ScoreBoard(kSwissPairs, 4, {170, 620, kBlank, -100});
  ExpectRows(s.table,
             {{620, 1.3333f, 5.6667f, 0.3333f, 1}, {170, 1.3333f, 3, 3, 1}, {-100, 1.3333f, 0.3333f, 5.6667f, 1}},
             "E 4 over 3 results");
  EXPECT_EQ(s.outcome.results, 3);
}

// The top is 2 * (E - 1), so E 4 gives 6, and it is 0 for one expected entry or fewer, including
// zero and negative counts.
TEST(BoardField, MatchpointTopFollowsExpectedEntries) {
  EXPECT_EQ(MatchpointTop(4), 6.0f);
  EXPECT_EQ(MatchpointTop(1), 0.0f);
  EXPECT_EQ(MatchpointTop(0), 0.0f);
  EXPECT_EQ(MatchpointTop(-3), 0.0f);
}

// Fouled results are matchpointed only among themselves and converted to percentages of the top;
// ordinary results form their own group with their own c'.
TEST(BoardField, FouledAndSmallGroups) {
  const std::vector<ValueCase> cases = {
      // The only result is fouled: group of 1 -> 60 % each of top 6.
      {"lone fouled result", kSwissPairs, 4, {Foul(420), kBlank, kBlank, kBlank}, {3.6f, 0, 0, 0}, {3.6f, 0, 0, 0}},
      // E 6, top 10, two fouled (E >= 3f): fouled table e 2, c' 3:
      // 420 -> 11-3 = 8 > 5 -> 65/55; 170 -> 5-3 = 2 -> 55/65.
      // Ordinary group of 4 > 3 by formula, c' 1.5: 620 9.5, 600 6.5, 500 3.5, 400 0.5.
      {"small fouled group of two", kSwissPairs, 6,
       {Foul(420), 620, Foul(170), 600, 500, 400}, {6.5f, 9.5f, 5.5f, 6.5f, 3.5f, 0.5f},
       {5.5f, 0.5f, 6.5f, 3.5f, 6.5f, 9.5f}},
      // E 8, top 14, four fouled (> 3): formula, c' 2: 420 x2 -> 15-4 = 11;
      // 400 -> 7-2 = 5; 50 -> 3-2 = 1.  Ordinary 100 x2 -> 11, -50 x2 -> 3.
      {"fouled group of four by formula", kSwissPairs, 8,
       {Foul(420), Foul(420), Foul(400), Foul(50), 100, 100, -50, -50}, {11, 11, 5, 1, 11, 11, 3, 3},
       {3, 3, 9, 13, 3, 3, 11, 11}},
      // E 10, top 18, seven fouled 400s (formula: 19-10 = 9 each) and an
      // ordinary group of three (E >= 9): c' 10/3; 620 15.6667 -> 3M = 47,
      // (47-7)/10 = 4 -> 70/50 = 12.6/9; 170 9 -> 27 -> 2 -> 60/60 = 10.8;
      // -100 2.3333 -> 7 -> 0 -> 50/70 = 9/12.6.
      {"ordinary group of three beside fouled results", kSwissPairs, 10,
       {620, 170, -100, Foul(400), Foul(400), Foul(400), Foul(400), Foul(400), Foul(400), Foul(400)},
       {12.6f, 10.8f, 9, 9, 9, 9, 9, 9, 9, 9},
       {9, 10.8f, 12.6f, 9, 9, 9, 9, 9, 9, 9}},
      // Fouled codes mean nothing to Butler: left at 0 and not counted; the
      // two ordinary results set the datum (mean 135 -> 136 -> 140).
      {"fouled under Butler ignored", kButler, 4, {Foul(420), 170, 100, kBlank}, {0, 1, -1, 0}, {0, -1, 1, 0}},
  };
  for (const auto& c : cases) {
    ExpectValues(ScoreBoard(c.method, c.expected, c.codes), c.ns, c.ew, c.label);
  }
}

// Fouled rows keep their fouled codes and precede the ordinary rows; each count is scaled by its
// group's c', e.g. two fouled 420s with E 8 over 4 fouled results give 2 * 2 = 4.
TEST(BoardField, FouledRowsComeFirstInCodeForm) {
  Scored s = ScoreBoard(kSwissPairs, 8, {Foul(420), Foul(420), Foul(400), Foul(50), 100, 100, -50, -50});
  ExpectRows(s.table,
             {{Foul(420), 4, 11, 3, 2},
              {Foul(400), 2, 5, 9, 1},
              {Foul(50), 2, 1, 13, 1},
              {100, 4, 11, 3, 2},
              {-50, 4, 3, 11, 2}},
             "fouled then ordinary");
  EXPECT_EQ(s.outcome.fouled_results, 4);
  EXPECT_EQ(s.outcome.results, 4);
}

// The same malformed code is tried in a slot beside one fouled and one plain result, and the
// result must match the board without it.
TEST(BoardField, MalformedCodesAreIgnoredAlike) {
  // Codes no bridge score can give (not a multiple of 10, or a fouled code
  // whose score lies outside -7600 ... 7600) count for nothing, whether they
  // stand as plain or as fouled results: the board scores as if they were blank.
  const std::vector<int16_t> malformed = {37, -25, Foul(415), Foul(-7610), -32768};
  for (int16_t bad : malformed) {
    SCOPED_TRACE(bad);
    const Scored clean = ScoreBoard(kSwissPairs, 4, {Foul(420), 170, kBlank, kBlank});
    const Scored with = ScoreBoard(kSwissPairs, 4, {Foul(420), 170, bad, kBlank});
    EXPECT_EQ(with.outcome.fouled_results, clean.outcome.fouled_results);
    EXPECT_EQ(with.outcome.results, clean.outcome.results);
    ExpectValues(with, {clean.ns[0], clean.ns[1], 0, 0}, {clean.ew[0], clean.ew[1], 0, 0},
                 "malformed code beside a fouled and a plain result");
    // The leaders' datum must skip the malformed code as well.
    EXPECT_EQ(LeadersDatum(std::vector<int16_t>{bad, 620, 170}), LeadersDatum(std::vector<int16_t>{620, 170}));
  }
}

// FoulBoardMPs takes the group size, a result's matchpoints, the top and E, and gives NS/EW
// percentages.
TEST(BoardField, FoulBoardMPsTable) {
  struct Case {
    int group;
    float mps;
    float top;
    int expected;
    int ns;
    int ew;
  };
  // Groups of three on E 10 (top 18): c' 10/3 each.  Alone at the top
  // 15.6667 -> (47-7)/10 = 4; tied top pair 12.3333 -> (37-7)/10 = 3; the
  // middle 9 -> 2; tied bottom pair 5.6667 -> (17-7)/10 = 1; alone at the
  // bottom 2.3333 -> 0.
  const std::vector<Case> cases = {
      {1, 3, 6, 4, 60, 60},        {2, 4, 6, 4, 65, 55},        {2, 3, 6, 4, 60, 60},
      {2, 2, 6, 4, 55, 65},        {3, 15.6667f, 18, 10, 70, 50}, {3, 12.3333f, 18, 10, 65, 55},
      {3, 9, 18, 10, 60, 60},      {3, 5.6667f, 18, 10, 55, 65}, {3, 2.3333f, 18, 10, 50, 70},
      {3, 5, 18, 0, 60, 60},       {4, 5, 18, 10, 60, 60},
  };
  for (const auto& c : cases) {
    PercentPair p = FoulBoardMPs(c.group, c.mps, c.top, c.expected);
    EXPECT_EQ(p.ns, c.ns) << c.group << " " << c.mps;
    EXPECT_EQ(p.ew, c.ew) << c.group << " " << c.mps;
  }
}

// An assigned percentage is not a result, so e is 2 and c' is 3, leaving the played results at 8
// and 2.
TEST(BoardField, AssignedPercentagesUnderEveryMethod) {
  // E 6 (top 10) with a 60/40 and two played results: c' 3,
  // 620 -> 11-3 = 8, 170 -> 5-3 = 2.
  struct Case {
    int method;
    int16_t code;
    float ns;
    float ew;
  };
  // Matchpoint methods take the percentage of the top, e.g. 60 % of 10 = 6; Butler takes (NS% -
  // 50) * 0.2 and rounds to whole IMPs.
  const std::vector<Case> cases = {
      {kSwissPairs, Pct(60, 40), 6, 4},
      {kSwissPercents, Pct(60, 40), 6, 4},
      {kSwissPairs, Pct(50, 50), 5, 5},
      {kButler, Pct(60, 40), 2, -2},           // +-10 * 0.2
      {kButler, Pct(57, 43), 1, -1},           // 1.4 -> 1
      {kButler, Pct(58, 42), 2, -2},           // 1.6 -> 2
      {kCrossImpComparisons, Pct(60, 40), 2, -2},  // 10 / 5
      {kCrossImpSqrt, Pct(60, 40), 2.582f, -2.582f},  // 2 * 5 / sqrt(15) = 2.58199
      {kCrossImpRaw, Pct(60, 40), 10, -10},    // 2 * (6 - 1)
      {kCrossImpRaw, Pct(40, 60), -10, 10},
  };
  for (const auto& c : cases) {
    Scored s = ScoreBoard(c.method, 6, {620, c.code, 170});
    const std::string label = "method " + std::to_string(c.method) + " code " + std::to_string(c.code);
    EXPECT_NEAR(s.ns[1], c.ns, 1e-5) << label;
    EXPECT_NEAR(s.ew[1], c.ew, 1e-5) << label;
    // Two played rows plus one row for the assigned code, which comes last with count 1.
    ASSERT_EQ(s.table.size, 3) << label;
    const FrequencyRow& last = s.table.rows[2];
    EXPECT_EQ(last.score, static_cast<float>(c.code)) << label;
    EXPECT_EQ(last.count, 1.0f) << label;
    EXPECT_NEAR(last.ns, c.ns, 1e-5) << label;
    EXPECT_NEAR(last.ew, c.ew, 1e-5) << label;
    EXPECT_EQ(s.outcome.percentages, 1) << label;
    if (IsMatchpointMethod(c.method)) {
      EXPECT_NEAR(s.ns[0], 8, 1e-5) << label;
      EXPECT_NEAR(s.ns[2], 2, 1e-5) << label;
    }
  }
}

TEST(BoardField, ButlerDatumEveryDropOption) {
  // Eight results, all tables: s = 1860 + 340 + 140 - 100 - 200 = 2040, g = 8.
  const std::vector<int16_t> codes = {620, 620, 620, 170, 170, 140, -100, -200};
  struct Case {
    int drops;
    int16_t datum;
    const char* why;
  };
  const std::vector<Case> cases = {
      {0, 270, "12.5%: d = 1; u = 1860 - 2*620 = 620, t = -200; 1620/6 = 270"},
      {1, 260, "none: 2040/8 = 255 -> 256 -> 260"},
      {2, 270, "2 scores: d = 1, as above"},
      {3, 280, "4 scores: u = 1860 - 620 = 1240, t = -300; 1100/4 = 275 -> 276 -> 280"},
      {4, 170, "6 scores: u = 1860, t = -160; 340/2 = 170 -> 171 -> 170"},
      {5, 260, "8 scores: g <= 2d so nothing is dropped"},
  };
  for (const auto& c : cases) {
    Scored s = ScoreBoard(kButler, 8, codes, {}, c.drops);
    EXPECT_TRUE(s.outcome.datums_formed) << c.why;
    // The EW datum is always the negative of the NS datum here.
    EXPECT_EQ(s.outcome.datums.ns, c.datum) << c.why;
    EXPECT_EQ(s.outcome.datums.ew, -c.datum) << c.why;
  }
}

// Each value is the IMP scale of the score minus the datum 270, e.g. 620 - 270 = 350 gives 8 for
// NS and -8 for EW.
TEST(BoardField, ButlerValuesAgainstTheDatum) {
  // Datum 270 (12.5 % drops): 620 -> +350 = 8 IMPs; 170 -> -100 = -3;
  // 140 -> -130 = -4; -100 -> -370 = -9; -200 -> -470 = -10.
  Scored s = ScoreBoard(kButler, 8, {620, 620, 620, 170, 170, 140, -100, -200}, {}, 0);
  ExpectValues(s, {8, 8, 8, -3, -3, -4, -9, -10}, {-8, -8, -8, 3, 3, 4, 9, 10}, "datum 270");
  ExpectRows(s.table,
             {{620, 3, 8, -8, 3}, {170, 2, -3, 3, 2}, {140, 1, -4, 4, 1}, {-100, 1, -9, 9, 1}, {-200, 1, -10, 10, 1}},
             "Butler rows");
}

// With drops 1 the datum is the plain mean of the two results, rounded to tens as shown, and with
// no results it is 0.
TEST(BoardField, ButlerDatumRoundsMeanToTens) {
  struct Case {
    std::vector<int16_t> codes;
    int16_t datum;
  };
  const std::vector<Case> cases = {
      {{40, 50}, 50},      // mean 45 -> 46 -> 50
      {{-40, -50}, -50},   // -45 -> -46 -> -50
      {{40, 48}, 40},      // 44 -> 40
      {{420, 450}, 440},   // g = 2: mean 435 -> 436 -> 440
      {{0, 0}, 0},         // 0 -> -1 -> 0
      {{kBlank, kBlank}, 0},  // nothing to average
  };
  for (const auto& c : cases) {
    Scored s = ScoreBoard(kButler, 2, c.codes, {}, 1);
    EXPECT_EQ(s.outcome.datums.ns, c.datum) << c.codes[0] << " " << c.codes[1];
  }
  // Rounding is symmetric in sign: 45 gives 50 and -45 gives -50, while 44 and -44 round toward
  // zero.
  EXPECT_EQ(DatumFromMean(45, true), 50);
  EXPECT_EQ(DatumFromMean(-45, true), -50);
  EXPECT_EQ(DatumFromMean(44, true), 40);
  EXPECT_EQ(DatumFromMean(-44, true), -40);
}

// A preset datum is used unchanged, NS and EW separately, even though the two are not negatives of
// each other; the last slot is blank.
TEST(BoardField, PresetDatumIsUsedAsGiven) {
  FieldSettings settings;
  settings.method = kButler;
  settings.expected = 4;
  settings.datum.preset = true;
  settings.datum.preset_ns = 400;
  settings.datum.preset_ew = -420;
  std::vector<int16_t> codes = {620, 420, -100, 1};
  std::vector<const WeightedParts*> weighted(4, nullptr);
  std::vector<float> ns(4), ew(4);
  FrequencyTable table;
  BoardFieldScorer scorer;
  FieldOutcome out = scorer.Score(settings, codes, weighted, ns, ew, table, nullptr);
  EXPECT_EQ(out.datums.ns, 400);
  EXPECT_EQ(out.datums.ew, -420);
  // 620-400 = 220 -> 6; -620+420 = -200 -> -5.  420: 20 -> 1; -420+420 = 0.
  // -100-400 = -500 -> -11; 100+420 = 520 -> 11.
  EXPECT_EQ(ns[0], 6);
  EXPECT_EQ(ew[0], -5);
  EXPECT_EQ(ns[1], 1);
  EXPECT_EQ(ew[1], 0);
  EXPECT_EQ(ns[2], -11);
  EXPECT_EQ(ew[2], 11);
}

// The datum is the mean of at most the first ten ordinary results, rounded to tens; with none the
// optional is empty.
TEST(BoardField, LeadersDatum) {
  struct Case {
    std::vector<int16_t> codes;
    std::optional<int16_t> datum;
    const char* why;
  };
  const std::vector<Case> cases = {
      {{420, 420, 420, 420, 420, 400, 400, 400, 400, 400, 2000, 2000}, 410,
       "only the first ten: mean 410 -> 411 -> 410"},
      {{kBlank, 620, Pct(60, 40), 8001, Foul(420), 170}, 400,
       "blanks, percentages, artificial and fouled codes skipped: 395 -> 396 -> 400"},
      {{kBlank, kBlank}, std::nullopt, "no ordinary result"},
      {{0, 0, 50}, 20, "17 (16.67) -> 20"},
  };
  for (const auto& c : cases) EXPECT_EQ(LeadersDatum(c.codes), c.datum) << c.why;
}

// Each cross-IMP value sums the IMPs of the slot against every other result, then scales that sum
// by the method.
TEST(BoardField, CrossImpMethods) {
  // 620, 170, -100 on E 4 (e 3): 620: Imps(450)+Imps(720) = 10+12 = 22;
  // 170: -10+7 = -3; -100: -12-7 = -19.  Raw: S*4/3; comparisons: /3;
  // sqr(rc/2): / sqrt(6).
  struct Case {
    int method;
    std::vector<float> values;
  };
  const std::vector<Case> cases = {
      {kCrossImpRaw, {29.3333f, -4, -25.3333f}},
      {kCrossImpComparisons, {9.7778f, -1.3333f, -8.4444f}},
      {kCrossImpSqrt, {11.9753f, -1.633f, -10.3423f}},
  };
  for (const auto& c : cases) {
    Scored s = ScoreBoard(c.method, 4, {620, 170, kBlank, -100});
    const std::string label = "method " + std::to_string(c.method);
    ExpectValues(s, {c.values[0], c.values[1], 0, c.values[2]}, {-c.values[0], -c.values[1], 0, -c.values[2]},
                 label);
    ASSERT_EQ(s.table.size, 3) << label;
    EXPECT_NEAR(s.table.rows[0].ns, c.values[0], 1e-5) << label;
    EXPECT_NEAR(s.table.rows[2].ew, -c.values[2], 1e-5) << label;
  }
  // A single result has nothing to compare with, so every method gives it 0.
  for (int method : {kCrossImpComparisons, kCrossImpSqrt, kCrossImpRaw}) {
    Scored single = ScoreBoard(method, 4, {620, kBlank, kBlank, kBlank});
    ExpectValues(single, {0, 0, 0, 0}, {0, 0, 0, 0}, "a single result");
  }
}

// Each Both part adds its percentage of one result to that score's weight, so 50 % of 420 joins
// two played 420s as 2.5.
TEST(BoardField, WeightedArtificialScoresBothSides) {
  // E 4, top 6.  420, 420, -100 and a Both 50 % 420 / Both 50 % -100.
  // Weights 420: 2.5, -100: 1.5; e 4 so c' = weight: 420 -> 7-2.5 = 4.5,
  // -100 -> 2-1.5 = 0.5.  Artificial NS = .5*4.5 + .5*.5 = 2.5, EW = .5*1.5 + .5*5.5 = 3.5.
  WeightedParts both{};
  both[0] = {50, 420, WeightSide::kBoth};
  both[1] = {50, -100, WeightSide::kBoth};
  // The artificial slot holds code 8001, and its parts pointer is passed in the matching position.
  Scored s = ScoreBoard(kSwissPairs, 4, {420, 8001, 420, -100}, {nullptr, &both});
  ExpectValues(s, {4.5f, 2.5f, 4.5f, 0.5f}, {1.5f, 3.5f, 1.5f, 5.5f}, "weighted, both sides");
  ExpectRows(s.table, {{420, 2.5f, 4.5f, 1.5f, 2.5f}, {-100, 1.5f, 0.5f, 5.5f, 1.5f}}, "one set of rows");
  EXPECT_FALSE(s.outcome.split);
  EXPECT_EQ(s.outcome.results, 4);
}

// NS and EW parts are weighted separately, so each side gets its own set of rows and its own
// matchpoints.
TEST(BoardField, WeightedArtificialScoreSplitBetweenSides) {
  // NS 100 % 420, EW 100 % -100 beside 420, 420, -100 (E 4, top 6).
  // NS weights 420: 3, -100: 1 -> 420 = 7-3 = 4, -100 = 1-1 = 0; artificial NS 4.
  // EW weights 420: 2, -100: 2 -> 420 = 5 (EW 1), -100 = 3-2 = 1 (EW 5); artificial EW 5.
  WeightedParts split{};
  split[0] = {100, 420, WeightSide::kNS};
  split[1] = {100, -100, WeightSide::kEW};
  Scored s = ScoreBoard(kSwissPairs, 4, {420, 420, -100, 8002}, {nullptr, nullptr, nullptr, &split});
  ExpectValues(s, {4, 4, 0, 4}, {1, 1, 5, 5}, "split");
  // In NS rows the EW value is kNotMeaningful, and the reverse in EW rows.
  ExpectRows(s.table,
             {{420, 3, 4, kNotMeaningful, 3},
              {-100, 1, 0, kNotMeaningful, 1},
              {420, 2, kNotMeaningful, 1, 2},
              {-100, 2, kNotMeaningful, 5, 2}},
             "NS rows then EW rows");
  EXPECT_TRUE(s.outcome.split);
}

// Butler weighting uses the same weights for the datum as for matchpoints, then averages the part
// values by their percentages.
TEST(BoardField, WeightedArtificialScoreUnderButler) {
  // Weights 420: 2.5, -100: 1.5, no drops: s = 1050 - 150 = 900, g = 4 ->
  // 225 -> 226 -> datum 230.  420: +190 = 5; -100: -330 = -8.
  // Artificial NS = .5*5 + .5*-8 = -1.5; EW = .5*-5 + .5*8 = 1.5.
  WeightedParts both{};
  both[0] = {50, 420, WeightSide::kBoth};
  both[1] = {50, -100, WeightSide::kBoth};
  Scored s = ScoreBoard(kButler, 4, {420, 8001, 420, -100}, {nullptr, &both}, 1);
  EXPECT_EQ(s.outcome.datums.ns, 230);
  EXPECT_EQ(s.outcome.datums.ew, -230);
  ExpectValues(s, {5, -1.5f, 5, -8}, {-5, 1.5f, -5, 8}, "Butler weighted");
}

// Scores fall by 10 from 3000, so all 206 are different and every one needs its own row.
TEST(BoardField, TooManyRowsStopsTheTable) {
  // 206 different scores: the table keeps 205 rows and says so.
  std::vector<int16_t> codes;
  for (int i = 0; i < 206; ++i) codes.push_back(static_cast<int16_t>(3000 - 10 * i));
  ScriptedPrompter prompter;
  // Passing a prompter lets the overflow message be read back.
  Scored s = ScoreBoard(kSwissPairs, 206, codes, {}, 1, &prompter);
  // kMaxFrequencyRows is 205, one row short.
  EXPECT_EQ(s.table.size, kMaxFrequencyRows);
  EXPECT_TRUE(s.outcome.too_many_rows);
  EXPECT_EQ(prompter.LastText(), "Too many board frequencies... > 205");
  // The lowest score found no row, so it has no value.
  EXPECT_EQ(s.ns.back(), 0.0f);
  // E 206 gives a top of 2 * 205 = 410, and the highest score beats every other one.
  EXPECT_EQ(s.ns.front(), 410.0f);  // top 410 on 206 entries, beats all
}

}  // namespace
}  // namespace swisspairs
