/*
 * Checks bridge scoring against expectations written independently of it: DuplicateScore against
 * known scores, CalculateScore against ReferenceDeclarerScore for every contract, result, declarer
 * and vulnerability, then inputs CalculateScore must refuse. Further tests fix the sixteen-board
 * vulnerability cycle and how DecodeContract reads compact typed entries. Decoded entries are then
 * scored, so both stages are checked together. A score of 1 is how the code under test signals a
 * contract, result, declarer or board it will not score.
 */
#include "scoring/bridge_score.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "common/text_concat.h"
#include "scoring/vulnerability.h"

namespace swisspairs {
namespace {

// Reference scoring, written from the printed table of the Laws rather than
// from the code under test: per-trick values, the bonus rows and the
// cumulative undertrick columns as they are printed.
int ReferenceDeclarerScore(int level, char denom, int doubling, int over, bool vul) {
  // over < 0 means undertricks. Undoubled penalties are linear, while doubled and redoubled ones
  // are looked up, so down runs 1..13 and indexes down - 1.
  if (over < 0) {
    const int down = -over;
    // Cumulative penalties for 1 ... 13 down, straight from the table.
    static constexpr std::array<int, 13> kDoubledNv = {100,  300,  500,  800,  1100, 1400, 1700,
                                                       2000, 2300, 2600, 2900, 3200, 3500};
    static constexpr std::array<int, 13> kDoubledVul = {200,  500,  800,  1100, 1400, 1700, 2000,
                                                        2300, 2600, 2900, 3200, 3500, 3800};
    static constexpr std::array<int, 13> kRedoubledNv = {200,  600,  1000, 1600, 2200, 2800, 3400,
                                                         4000, 4600, 5200, 5800, 6400, 7000};
    static constexpr std::array<int, 13> kRedoubledVul = {400,  1000, 1600, 2200, 2800, 3400, 4000,
                                                          4600, 5200, 5800, 6400, 7000, 7600};
    switch (doubling) {
      case 0: return -(vul ? 100 : 50) * down;
      case 1: return -(vul ? kDoubledVul : kDoubledNv)[down - 1];
      default: return -(vul ? kRedoubledVul : kRedoubledNv)[down - 1];
    }
  }
  // odd_trick is 20 in minors and 30 otherwise, and only no-trump's first trick differs (40).
  // Worked: 2 S doubled +1 vulnerable is 60 doubled to 120, plus 500 game, 50 for the double and
  // 200 for the overtrick, 870, as in the known scores.
  int odd_trick = (denom == 'C' || denom == 'D') ? 20 : 30;
  int first_trick = denom == 'N' ? 40 : odd_trick;
  int trick_score = first_trick + odd_trick * (level - 1);
  if (doubling == 1) trick_score *= 2;
  if (doubling == 2) trick_score *= 4;
  int total = trick_score;
  // The bonus is chosen on the trick score after doubling: 1 C doubled (40) takes the 50
  // part-score bonus plus 50 for the double, 140.
  if (trick_score < 100) total += 50;
  else total += vul ? 500 : 300;
  if (level == 6) total += vul ? 750 : 500;
  if (level == 7) total += vul ? 1500 : 1000;
  if (doubling == 1) total += 50;
  if (doubling == 2) total += 100;
  // Doubled overtricks are flat, 100 or 200 a trick, and redoubled ones 200 or 400, whatever the
  // denomination.
  int per_overtrick = odd_trick;
  if (doubling == 1) per_overtrick = vul ? 200 : 100;
  if (doubling == 2) per_overtrick = vul ? 400 : 200;
  return total + over * per_overtrick;
}

// denom is an index: 1 NT = 90 fixes 4 as no-trump, 5 C = 400 fixes 0 as clubs and 2 S = 110 fixes
// 3 as spades.
TEST(DuplicateScoreTable, WellKnownScores) {
  struct Case { int level; int denom; int doubling; int over; bool vul; int score; };
  const std::vector<Case> cases = {
      {1, 4, 0, 0, false, 90},    {2, 3, 0, 0, false, 110},  {3, 4, 0, 0, false, 400},
      {3, 4, 0, 0, true, 600},    {4, 3, 0, 0, false, 420},  {4, 3, 0, 0, true, 620},
      {5, 0, 0, 0, false, 400},   {6, 4, 0, 0, true, 1440},  {7, 4, 0, 0, true, 2220},
      {7, 4, 2, 0, true, 2980},   {1, 0, 1, 0, false, 140},  {1, 0, 2, 0, false, 230},
      {2, 3, 1, 0, false, 470},   {2, 3, 1, 1, true, 870},   {1, 4, 2, 6, true, 3160},
      {4, 2, 0, -1, false, -50},  {4, 2, 1, -3, false, -500}, {4, 2, 1, -3, true, -800},
      {7, 4, 2, -13, true, -7600}, {3, 4, 0, 2, false, 460},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DuplicateScore(c.level, c.denom, c.doubling, c.over, c.vul), c.score)
        << c.level << " " << c.denom << " x" << c.doubling << " " << c.over << " vul " << c.vul;
  }
}

std::string ResultText(int over) {
  if (over == 0) return "=";
  return Concat(over > 0 ? "+" : "-", std::to_string(over > 0 ? over : -over));
}

TEST(CalculateScore, EveryContractResultDeclarerAndVulnerability) {
  const std::array<std::string, 5> names = {"C", "D", "H", "S", "NT"};
  const std::array<std::string, 3> doublings = {"", " x", " xx"};
  const std::array<std::string, 6> declarers = {"N", "S", "NS", "E", "W", "EW"};
  int checked = 0;
  for (int board = 1; board <= 16; ++board) {
    for (int level = 1; level <= 7; ++level) {
      for (int d = 0; d < 5; ++d) {
        for (int dbl = 0; dbl < 3; ++dbl) {
          for (const auto& declarer : declarers) {
            // N or S in the declarer, as in NS, means North-South declare. E, W and EW score for
            // East-West, so the reference is negated for them.
            const bool ns = declarer.find('N') != std::string::npos ||
                            declarer.find('S') != std::string::npos;
            const bool vul = ns ? NsVulnerable(board) : EwVulnerable(board);
            const std::string contract = std::to_string(level) + " " + names[d] + doublings[dbl];
            // Only results with 0..13 tricks are valid. For every level that leaves 14 of these 20
            // results, which is the 14 in the final count.
            for (int over = -13; over <= 6; ++over) {
              const CalculatedScore got = CalculateScore(board, contract, declarer, ResultText(over));
              // level + over is tricks above book: above 7 is more than 13 tricks, below -6 is
              // fewer than none, and both must give 1.
              if (level + over > 7 || level + over < -6) {
                EXPECT_EQ(got.score, 1) << contract << " " << over;
                continue;
              }
              const int own = ReferenceDeclarerScore(level, names[d][0], dbl, over, vul);
              ASSERT_EQ(got.score, ns ? own : -own)
                  << "board " << board << " " << contract << " by " << declarer << " " << over;
              EXPECT_EQ(got.overtricks, over);
              EXPECT_EQ(got.denomination, names[d]);
              ++checked;
            }
          }
        }
      }
    }
  }
  // 35 contracts x 3 doublings x 14 results x 6 declarers x 16 boards.
  EXPECT_EQ(checked, 35 * 3 * 14 * 6 * 16);
}

// Accepted: PASS with spaces and no declarer scores 0, and 3 N, 3 NT and 3NT are the same. Refused
// with 1: Pass, lower case, results 0, +0, -0, blank or with junk, unknown declarers, levels 0 and
// 8, X or xxx, and boards below 1. Boards wrap after 16: 17 scores as 1 and 20 as 4.
TEST(CalculateScore, EdgeCases) {
  struct Case { int board; std::string contract; std::string declarer; std::string result; int score; };
  const std::vector<Case> cases = {
      {1, "PASS", "", "", 0},        {1, "  PASS ", "N", "=", 0},
      {2, "4 S", "S", "=", 620},     {2, "4 S", "E", "=", -420},
      {1, "3 N", "N", "=", 400},     {1, "3 NT", "N", "=", 400},
      {1, "3NT", "N", "=", 400},     {1, "3 NT x", "W", "-2", 300},
      {1, "7 NT xx", "N", "+1", 1},  {1, "1 C", "N", "-8", 1},
      {1, "1 C", "N", "-7", -350},   {1, "4 S", "N", "+0", 1},
      {1, "4 S", "N", "-0", 1},      {1, "4 S", "N", "0", 1},
      {1, "4 S", "N", "", 1},        {1, "4 S", "N", "+1a", 1},
      {1, "4 S", "N", "+", 1},       {1, "4 S", "", "=", 1},
      {1, "4 S", "n", "=", 1},       {1, "4 S", "NE", "=", 1},
      {1, "4 s", "N", "=", 1},       {1, "8 S", "N", "=", 1},
      {1, "0 S", "N", "=", 1},       {1, "4 S X", "N", "=", 1},
      {1, "4 S xxx", "N", "=", 1},   {1, "4 Z", "N", "=", 1},
      {1, "S 4", "N", "=", 1},       {1, "", "N", "=", 1},
      {1, "4", "N", "=", 1},         {1, "Pass", "N", "=", 1},
      {0, "4 S", "N", "=", 1},       {-3, "4 S", "N", "=", 1},
      {17, "4 S", "N", "=", 420},    {20, "4 S", "N", "=", 620},
      {20, "4 S", "E", "=", -620},   {4, "7 NT xx", "N", "-13", -7600},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CalculateScore(c.board, c.contract, c.declarer, c.result).score, c.score)
        << "board " << c.board << " '" << c.contract << "' by '" << c.declarer << "' '"
        << c.result << "'";
  }
  // A refused score carries no partial parse: overtricks stay 0 and the denomination empty.
  const CalculatedScore refused = CalculateScore(1, "4 Z", "N", "=");
  EXPECT_EQ(refused.overtricks, 0);
  EXPECT_EQ(refused.denomination, "");
}

// Boards up to 64 are checked against entry (board - 1) % 16. Boards 0 and below give empty names
// and no vulnerability.
TEST(Vulnerability, CycleOfSixteen) {
  const std::array<std::string_view, 16> shorts = {"-",  "NS", "EW", "All", "NS", "EW", "All", "-",
                                                   "EW", "All", "-", "NS", "All", "-", "NS", "EW"};
  for (int board = 1; board <= 64; ++board) {
    const std::string_view expected = shorts[(board - 1) % 16];
    EXPECT_EQ(VulShortName(board), expected) << board;
    EXPECT_EQ(NsVulnerable(board), expected == "NS" || expected == "All") << board;
    EXPECT_EQ(EwVulnerable(board), expected == "EW" || expected == "All") << board;
  }
  EXPECT_EQ(VulLongName(1), "Love All");
  EXPECT_EQ(VulLongName(2), "NS Game");
  EXPECT_EQ(VulLongName(3), "EW Game");
  EXPECT_EQ(VulLongName(4), "Game All");
  EXPECT_EQ(VulLongName(17), VulLongName(1));
  EXPECT_EQ(VulLongName(20), VulLongName(4));
  EXPECT_EQ(VulShortName(0), "");
  EXPECT_EQ(VulLongName(-5), "");
  EXPECT_FALSE(NsVulnerable(0));
}

// Without us, a bare number counts all tricks (4H10S made, 4H8S two down, 2S10E two over). With us
// it counts tricks above book (4H4S made, 1N2N one over), and 4H2S gives ?. Typed =, + and -
// results are kept as they stand, N means NT, X, XX, ** and *X mark doublings, and letters after
// the declarer become the lead.
TEST(DecodeContract, TypedEntries) {
  struct Case { std::string entry; bool us; std::string contract, declarer, result, lead; };
  const std::vector<Case> cases = {
      {"4S=N", false, "4 S", "N", "=", ""},
      {"3NTX-2E", false, "3 NT x", "E", "-2", ""},
      {"4H10SCA", false, "4 H", "S", "=", "CA"},
      {"4H4S", true, "4 H", "S", "=", ""},
      {"1N+1W6H", false, "1 NT", "W", "+1", "6H"},
      {"4H=SAC", false, "4 H", "S", "=", "AC"},
      {"3NX-2N", false, "3 NT x", "N", "-2", ""},
      {"2S10E", false, "2 S", "E", "+2", ""},
      {"6DXX13W", false, "6 D xx", "W", "+1", ""},
      {"3NT**-2E", false, "3 NT xx", "E", "-2", ""},
      {"3N*X-2E", false, "3 NT xx", "E", "-2", ""},
      {"1N2N", true, "1 NT", "N", "+1", ""},
      {"4H4SS3", true, "4 H", "S", "=", "S3"},
      {"6DX-2N", true, "6 D x", "N", "-2", ""},
      {"4H2S", true, "4 H", "S", "?", ""},
      {"4H2SCA", true, "4 H", "S", "?", ""},
      {"4H8S", false, "4 H", "S", "-2", ""},
      {"4H0S", false, "4 H", "S", "-10", ""},
      {"4S-10N", false, "4 S", "N", "-10", ""},
      {"4SN", false, "4 S", "N", "=", ""},
      {"4SNCA", false, "4 S", "N", "=", "CA"},
      {"4S", false, "4 S", "", "=", ""},
      {"4S=", false, "4 S", "", "=", ""},
      {"4S+XN", false, "4 S", "N", "+X", ""},
      {"4S+", false, "4 S", "", "+", ""},
      {"7NT13S", false, "7 NT", "S", "=", ""},
      {"7NT7S", true, "7 NT", "S", "=", ""},
      {"1C14N", false, "1 C", "N", "+7", ""},
      {"4", false, "4 ", "", "=", ""},
  };
  for (const auto& c : cases) {
    const DecodedContract got = DecodeContract(c.entry, c.us);
    EXPECT_EQ(got.contract, c.contract) << c.entry;
    EXPECT_EQ(got.declarer, c.declarer) << c.entry;
    EXPECT_EQ(got.result, c.result) << c.entry;
    EXPECT_EQ(got.lead, c.lead) << c.entry;
  }
}

// Worked: 6DXX13W on board 16, East-West vulnerable, is 120 redoubled to 480, plus 500 game, 750
// slam, 100 for the redouble and 400 for the overtrick, 2230, negated for West. 6DX-2N gives -300
// whatever us is.
TEST(DecodeContract, DecodedEntriesScore) {
  struct Case { std::string entry; bool us; int board; int score; };
  const std::vector<Case> cases = {
      {"4S=N", false, 1, 420},      {"3NTX-2E", false, 1, 300},  {"4H10SCA", false, 2, 620},
      {"4H4S", true, 2, 620},       {"4H2S", true, 2, 1},        {"4S", false, 1, 1},
      {"1C14N", false, 1, 1},       {"4S+XN", false, 1, 1},      {"2S10E", false, 3, -170},
      {"6DXX13W", false, 16, -2230}, {"6DX-2N", true, 1, -300},  {"6DX-2N", false, 1, -300},
  };
  for (const auto& c : cases) {
    const DecodedContract d = DecodeContract(c.entry, c.us);
    EXPECT_EQ(CalculateScore(c.board, d.contract, d.declarer, d.result).score, c.score) << c.entry;
  }
}

}  // namespace
}  // namespace swisspairs
