/*
 * Table-driven test of DecodeScoreEntry. Each case pairs entry text, a board number and options
 * with the expected kind, message, value and the decoded contract, declarer, result and lead
 * texts. Tables from InitialiseScores are built once and passed to every call. The cases cover
 * blank text, signed plain scores, vulnerability and range checks, percentage splits, contracts in
 * both input styles and malformed entries.
 */
#include "scoring/score_entry_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace swisspairs {
namespace {

TEST(DecodeScoreEntry, TypedEntries) {
  const ScoreTables tables = InitialiseScores();
  // Entries that fail to decode are expected to leave value at 1 and all four decoded texts empty.
  struct Case {
    std::string text;
    int board;
    ScoreEntryOptions options;
    ScoreEntryKind kind;
    std::string message;
    int value;
    std::string contract, declarer, result, lead;
  };
  // plain keeps every option at its default, and each of the other three switches on one flag.
  const ScoreEntryOptions plain;
  const ScoreEntryOptions us{.us_style = true};
  const ScoreEntryOptions zeros{.omit_last_zero = true};
  const ScoreEntryOptions no_vul{.omit_vul_check = true};
  using K = ScoreEntryKind;
  // Worked values from the cases: "60/40" gives 10000 + 100 × 60 + 40 = 16040. In "2S10E" the 10
  // is tricks taken against 8 needed, so the result is +2, and East declaring makes the value
  // negative. In us_style, "1N2N" reads 2 as the level reached, giving +1. An oversized number
  // comes back as 99999 with Illegal Score. Kind can be kContract while message still reports
  // invalid details, as for "4S=", so callers must check message as well as kind.
  const std::vector<Case> cases = {
      {"", 1, plain, K::kEmpty, "", 1, "", "", "", ""},
      {"   ", 1, plain, K::kEmpty, "", 1, "", "", "", ""},
      {"420", 1, plain, K::kPlainScore, "", 420, "", "", "", ""},
      {" 420 ", 1, plain, K::kPlainScore, "", 420, "", "", "", ""},
      {"420+", 1, plain, K::kPlainScore, "", 420, "", "", "", ""},
      {"-100", 1, plain, K::kPlainScore, "", -100, "", "", "", ""},
      {"100-", 1, plain, K::kPlainScore, "", -100, "", "", "", ""},
      {"0", 1, plain, K::kPlainScore, "", 0, "", "", "", ""},
      {"620", 1, plain, K::kPlainScore, "Illegal Score", 620, "", "", "", ""},
      {"620", 1, no_vul, K::kPlainScore, "", 620, "", "", "", ""},
      {"620", 2, plain, K::kPlainScore, "", 620, "", "", "", ""},
      {"7610", 4, no_vul, K::kPlainScore, "Illegal Score", 7610, "", "", "", ""},
      {"99999999999999999999", 4, no_vul, K::kPlainScore, "Illegal Score", 99999, "", "", "", ""},
      {"425", 1, plain, K::kPlainScore, "Illegal Score", 425, "", "", "", ""},
      {"42", 1, zeros, K::kPlainScore, "", 420, "", "", "", ""},
      {"42", 1, plain, K::kPlainScore, "Illegal Score", 42, "", "", "", ""},
      {"60/40", 1, plain, K::kPercentage, "", 16040, "", "", "", ""},
      {"50/50", 1, plain, K::kPercentage, "", 15050, "", "", "", ""},
      {"4S=N", 1, plain, K::kContract, "", 420, "4 S", "N", "=", ""},
      {"4S=N", 1, zeros, K::kContract, "", 420, "4 S", "N", "=", ""},
      {"4s=n", 1, plain, K::kContract, "", 420, "4 S", "N", "=", ""},
      {"4H=S AC", 1, plain, K::kContract, "", 420, "4 H", "S", "=", "AC"},
      {"3Nx-2N", 1, plain, K::kContract, "", -300, "3 NT x", "N", "-2", ""},
      {"1N+1W6H", 1, plain, K::kContract, "", -120, "1 NT", "W", "+1", "6H"},
      {"2S10E", 1, plain, K::kContract, "", -170, "2 S", "E", "+2", ""},
      {"6Dxx13W", 1, plain, K::kContract, "", -1580, "6 D xx", "W", "+1", ""},
      {"3NT**-2E", 1, plain, K::kContract, "", 600, "3 NT xx", "E", "-2", ""},
      {"1N2N", 1, us, K::kContract, "", 120, "1 NT", "N", "+1", ""},
      {"4H4SS3", 1, us, K::kContract, "", 420, "4 H", "S", "=", "S3"},
      {"4H2S", 1, us, K::kContract, "Invalid contract details", 1, "", "", "", ""},
      {"4S", 1, plain, K::kInvalid, "Invalid contract details", 1, "", "", "", ""},
      {"4S=", 1, plain, K::kContract, "Invalid contract details", 1, "", "", "", ""},
      {"9S=N", 1, plain, K::kContract, "Invalid contract details", 1, "", "", "", ""},
      {"4/", 1, plain, K::kInvalid, "Invalid contract details", 1, "", "", "", ""},
      {"XYZ", 1, plain, K::kInvalid, "Invalid contract details", 1, "", "", "", ""},
      {"60/4", 1, plain, K::kContract, "Invalid contract details", 1, "", "", "", ""},
  };
  // Each expectation streams the entry text, so a failure names its case.
  for (const auto& c : cases) {
    const DecodedScoreEntry got = DecodeScoreEntry(c.text, c.board, c.options, tables);
    EXPECT_EQ(got.kind, c.kind) << c.text;
    EXPECT_EQ(got.message, c.message) << c.text;
    EXPECT_EQ(got.value, c.value) << c.text;
    EXPECT_EQ(got.contract, c.contract) << c.text;
    EXPECT_EQ(got.declarer, c.declarer) << c.text;
    EXPECT_EQ(got.result, c.result) << c.text;
    EXPECT_EQ(got.lead, c.lead) << c.text;
  }
}

}  // namespace
}  // namespace swisspairs
