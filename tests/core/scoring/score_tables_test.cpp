/*
 * Checks the ScoreTables built by InitialiseScores: the sizes of its text lists and legal-score
 * maps, the codes EncodeContract, EncodeResult and EncodeLead give to entry texts, and how
 * ContractText, ResultText and LeadText map codes back. It also checks Legal's verdicts per board
 * with and without the vulnerability check. The legal-score maps key each score to its position in
 * ascending order of value.
 */
#include "scoring/score_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/text_concat.h"

namespace swisspairs {
namespace {

// Google Test builds a fresh fixture for each TEST_F, so every test gets its own tables_.
class ScoreTablesTest : public ::testing::Test {
 protected:
  const ScoreTables tables_ = InitialiseScores();
};

TEST_F(ScoreTablesTest, ListsHaveTheirSizes) {
  // The 107 contract codes are blank, PASS and 105 contracts (7 levels × 5 denominations × 3
  // doublings). The 21 result codes are blank, 13 downs, made and 6 overtricks. The 117 leads are
  // blank, 52 suit-then-rank, 52 rank-then-suit, 4 suit-only and 8 using T.
  EXPECT_EQ(tables_.contract_texts().size(), 107u);
  EXPECT_EQ(tables_.result_texts().size(), 21u);
  EXPECT_EQ(tables_.lead_texts().size(), 117u);
}

TEST_F(ScoreTablesTest, LegalSetsHaveTheirSizes) {
  EXPECT_EQ(tables_.made_not_vulnerable().size(), 118u);
  EXPECT_EQ(tables_.made_vulnerable().size(), 148u);
  EXPECT_EQ(tables_.penalty_not_vulnerable().size(), 34u);
  EXPECT_EQ(tables_.penalty_vulnerable().size(), 33u);
  EXPECT_TRUE(tables_.made_not_vulnerable().contains(0));
  EXPECT_TRUE(tables_.made_vulnerable().contains(0));
  EXPECT_EQ(tables_.penalty_vulnerable().rbegin()->first, 7600);
  EXPECT_EQ(tables_.penalty_not_vulnerable().rbegin()->first, 7000);
  EXPECT_EQ(tables_.made_vulnerable().rbegin()->first, 3160);  // 1NTxx+6
  // Positions run in ascending order of value.
  EXPECT_EQ(tables_.made_not_vulnerable().at(0), 0);
  // Penalty maps store positive amounts: 50 is at position 0 and 7000 at position 33, the last of
  // 34.
  EXPECT_EQ(tables_.penalty_not_vulnerable().at(50), 0);
  EXPECT_EQ(tables_.penalty_not_vulnerable().at(7000), 33);
}

TEST_F(ScoreTablesTest, EncodeContract) {
  struct Case { std::string text; int code; };
  // Letters must be upper case and doubling a lower-case x, so "3n", "pass" and "4SX" give 0.
  // Spaces are skipped and N means NT, so 3NT is 2 + 5 × 2 + 4 = 16 and 3Nx is 16 + 35 = 51.
  const std::vector<Case> cases = {
      {"", 0},        {" ", 0},       {"PASS", 1},     {"1C", 2},      {"1NT", 6},
      {"3N", 16},     {"3NT", 16},    {"3 N T", 16},   {"3n", 0},      {"3nt", 0},
      {"7NT", 36},    {"1Cx", 37},    {"3Nx", 51},     {"3NTx", 51},   {"7NTx", 71},
      {"1Cxx", 72},   {"7NTxx", 106}, {"7Nxx", 106},   {"4 S x", 55},  {"4SX", 0},
      {"8S", 0},      {"4Sxxx", 0},   {"pass", 0},     {"N", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(tables_.EncodeContract(c.text), c.code) << c.text;
  // The code formula 2 + 5 (level - 1) + denomination + 35 doubling.
  const std::string denoms[] = {"C", "D", "H", "S", "NT"};
  const std::string doublings[] = {"", "x", "xx"};
  for (int level = 1; level <= 7; ++level) {
    for (int d = 0; d < 5; ++d) {
      for (int x = 0; x < 3; ++x) {
        const std::string text = std::to_string(level) + denoms[d] + doublings[x];
        const int code = 2 + 5 * (level - 1) + d + 35 * x;
        EXPECT_EQ(tables_.EncodeContract(text), code) << text;
        EXPECT_EQ(tables_.ContractText(code), text);
      }
    }
  }
  // Codes 0, 107 and -1 all come back as a single space.
  EXPECT_EQ(tables_.ContractText(0), " ");
  EXPECT_EQ(tables_.ContractText(107), " ");
  EXPECT_EQ(tables_.ContractText(-1), " ");
}

TEST_F(ScoreTablesTest, EncodeResult) {
  struct Case { std::string text; int code; };
  // Spaces are skipped, so " + 2" is 16, while +7, -14, +0 and an unsigned 1 give 0.
  const std::vector<Case> cases = {
      {"", 0},   {"-1", 1},  {"-13", 13}, {"=", 14}, {"+1", 15}, {"+6", 20},
      {" + 2", 16}, {"+7", 0}, {"-14", 0}, {"+0", 0}, {"1", 0},  {"?", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(tables_.EncodeResult(c.text), c.code) << c.text;
  // Code k is k down for k = 1 ... 13 (as stored in the board files), made
  // exactly is 14 and 14 + k is k overtricks.
  for (int k = 1; k <= 13; ++k) {
    EXPECT_EQ(tables_.EncodeResult(Concat("-", std::to_string(k))), k);
    EXPECT_EQ(tables_.ResultText(k), Concat("-", std::to_string(k)));
  }
  for (int k = 1; k <= 6; ++k) {
    EXPECT_EQ(tables_.EncodeResult(Concat("+", std::to_string(k))), 14 + k);
    EXPECT_EQ(tables_.ResultText(14 + k), Concat("+", std::to_string(k)));
  }
  EXPECT_EQ(tables_.ResultText(21), "");
}

TEST_F(ScoreTablesTest, EncodeLead) {
  struct Case { std::string text; int code; };
  // C10 and CT both name the club ten but get codes 9 and 109, and lower-case text gives 0.
  const std::vector<Case> cases = {
      {"", 0},     {" ", 0},    {"C2", 1},    {"C10", 9},  {"CJ", 10},  {"CA", 13},
      {"D2", 14},  {"H2", 27},  {"SA", 52},   {"S A", 52}, {"2C", 53},  {"10C", 61},
      {"AC", 65},  {"2D", 66},  {"AS", 104},  {"C", 105},  {"S", 108},  {"CT", 109},
      {"ST", 112}, {"TC", 113}, {"TS", 116},  {"ca", 0},   {"S1", 0},   {"XYZ", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(tables_.EncodeLead(c.text), c.code) << c.text;
  // Every lead code, 0 included, must round-trip through LeadText and EncodeLead.
  for (int code = 0; code < ScoreTables::kLeadCodes; ++code) {
    EXPECT_EQ(tables_.EncodeLead(tables_.LeadText(code)), code) << code;
  }
}

TEST_F(ScoreTablesTest, Legal) {
  struct Case { int score; int board; bool omit; bool legal; };
  // The sign and the board decide whose vulnerability counts: 620 passes on board 2 but not 1, and
  // 7600 passes on boards 3 and 4 but not 1 or 2. Boards 0 and -1 fail.
  const std::vector<Case> cases = {
      {620, 1, false, false}, {420, 1, false, true},  {-620, 3, false, true},
      {-620, 2, false, false}, {620, 2, false, true}, {-420, 2, false, true},
      {0, 1, false, true},    {0, 4, false, true},    {7610, 1, true, false},
      {7610, 4, false, false}, {7600, 4, false, true}, {7600, 1, false, false},
      {-7600, 4, false, true}, {7600, 2, false, false}, {7600, 3, false, true},
      {-7600, 2, false, true}, {-7600, 3, false, false},
      {7000, 1, false, true}, {425, 1, true, false},  {1, 1, true, false},
      {100, 1, false, true},  {200, 3, false, true},  {-1100, 9, false, true},
      {17, 1, false, false},  {620, 0, true, false},  {420, -1, false, false},
      {-300, 1, false, true}, {-110, 1, false, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(tables_.Legal(c.score, c.board, c.omit), c.legal)
        << c.score << " on board " << c.board << (c.omit ? " without vulnerability" : "");
  }
  // On each of the 16 boards, skipping the check still rejects 7610 and INT32_MIN.
  for (int board = 1; board <= 16; ++board) {
    EXPECT_TRUE(tables_.Legal(620, board, true));
    EXPECT_TRUE(tables_.Legal(420, board, true));
    EXPECT_FALSE(tables_.Legal(7610, board, true));
    EXPECT_FALSE(tables_.Legal(-7610, board, false));
    EXPECT_FALSE(tables_.Legal(INT32_MIN, board, true));
  }
}

TEST_F(ScoreTablesTest, EveryLegalScoreIsAlsoLegalWithoutTheCheck) {
  for (int board = 1; board <= 16; ++board) {
    for (int score = -7600; score <= 7600; score += 10) {
      if (tables_.Legal(score, board, false)) {
        EXPECT_TRUE(tables_.Legal(score, board, true)) << score;
      }
    }
  }
}

}  // namespace
}  // namespace swisspairs
