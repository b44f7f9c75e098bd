// Every value board scoring gives a mixed event, within sections and across
// the field, for every scoring method, compared with the values recorded in
// tests/data/scoring/board_scores_values.txt.  Guards speed work on board
// scoring: a faster path must give the very same floats, bit for bit.

#include <gtest/gtest.h>

#include <bit>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "scoring/board_field.h"
#include "scoring/board_scores.h"
#include "scoring_fixture.h"

namespace swisspairs {
namespace {

using test::ScoringFixture;

const std::filesystem::path kGolden =
    std::filesystem::path(SP_TEST_DATA_DIR) / "scoring" / "board_scores_values.txt";

constexpr int kBoards = 6;
const std::vector<int> kSectionTables = {3, 5, 7, 2};

// A draw of score codes as a real event has them: common contracts, blanks,
// passed out, fouled boards, assigned percentages, split scores and a few
// codes that are not scores at all.  mt19937's output is fixed by the
// standard, so the draw is the same everywhere (the distributions are not).
int16_t DrawCode(std::mt19937& rng) {
  static const int16_t kCommon[] = {620, 650, 170, 140, -100, -200, 420, 600, -50, 110, 1430, -1100, 0};
  const unsigned pick = rng() % 100;
  if (pick < 70) return kCommon[rng() % std::size(kCommon)];
  if (pick < 78) return 1;                                      // not played yet
  if (pick < 84) return static_cast<int16_t>(kCommon[rng() % 10] - 20000);  // fouled
  if (pick < 90) return static_cast<int16_t>(10000 + 100 * (40 + rng() % 21) + 40 + rng() % 21);
  if (pick < 96) return static_cast<int16_t>(8001 + rng() % 2);  // split scores
  return static_cast<int16_t>(7605 + rng() % 3);               // not a bridge score
}

std::string Bits(float value) {
  char text[48];
  std::snprintf(text, sizeof text, "%.9g/%08x", static_cast<double>(value), std::bit_cast<uint32_t>(value));
  return text;
}

// All values of one method, one way of fielding, as lines of text.
std::string ScoreEvent(int method, bool in_sections) {
  ScoringFixture fx(kSectionTables, method);
  fx.master().InSections = in_sections;
  std::mt19937 rng(20261213u + static_cast<unsigned>(method));
  for (int s = 0; s < static_cast<int>(kSectionTables.size()); ++s) {
    ArtificialScoreSlot& first = fx.section(s).ArtificialScores[0];
    first.Entries[0] = {60, 620, "Both"};
    first.Entries[1] = {40, 170, "Both"};
    ArtificialScoreSlot& second = fx.section(s).ArtificialScores[1];
    second.Entries[0] = {50, 420, "NS"};
    second.Entries[1] = {50, -100, "EW"};
    for (int b = 1; b <= kBoards; ++b) {
      std::vector<int16_t> codes;
      for (int t = 0; t < kSectionTables[static_cast<std::size_t>(s)]; ++t) codes.push_back(DrawCode(rng));
      fx.SetCodes(s, b, codes);
    }
  }
  ScoringEvent view = fx.View();
  BoardScores scores(static_cast<int>(kSectionTables.size()));
  for (int b = 1; b <= kBoards; ++b) scores.SetBoardMPs(view, b, 0, nullptr);

  std::ostringstream out;
  for (int s = 0; s < static_cast<int>(kSectionTables.size()); ++s) {
    out << "method " << method << (in_sections ? " within" : " across") << " section " << s << " top "
        << Bits(scores.SectionTop(s)) << '\n';
    for (int b = 1; b <= kBoards; ++b) {
      const Datums datum = scores.SectionDatum(s, b);
      out << "  board " << b << " results " << int(fx.section(s).BoardResults[b - 1]) << " datum " << datum.ns
          << ' ' << datum.ew << '\n';
      for (int t = 1; t <= kSectionTables[static_cast<std::size_t>(s)]; ++t) {
        out << "    table " << t << ' ' << Bits(scores.NS(s, b, t)) << ' ' << Bits(scores.EW(s, b, t)) << '\n';
      }
    }
  }
  return out.str();
}

TEST(BoardScoresValues, EveryMethodWithinAndAcrossGivesTheRecordedValues) {
  std::string actual;
  for (int method : {kSwissPairs, kSwissPercents, kButler, kCrossImpComparisons, kCrossImpSqrt, kCrossImpRaw}) {
    for (bool in_sections : {true, false}) actual += ScoreEvent(method, in_sections);
  }
  std::ifstream file(kGolden);
  EXPECT_TRUE(file) << "cannot read " << kGolden;
  std::stringstream expected;
  if (file) expected << file.rdbuf();
  if (actual == expected.str()) return;

  // Name the first line that differs and keep the whole text for a diff.
  const std::filesystem::path dump = std::filesystem::path(testing::TempDir()) / "board_scores_values.actual";
  std::ofstream(dump) << actual;
  std::istringstream a(actual), e(expected.str());
  std::string a_line, e_line;
  for (int line = 1;; ++line) {
    const bool more_a = static_cast<bool>(std::getline(a, a_line));
    const bool more_e = static_cast<bool>(std::getline(e, e_line));
    if (!more_a && !more_e) break;
    if (a_line != e_line || more_a != more_e) {
      FAIL() << "line " << line << ": expected \"" << e_line << "\", got \"" << a_line << "\" (all values in "
             << dump << ")";
    }
  }
}

}  // namespace
}  // namespace swisspairs
