/*
 * Checks the text layout helpers of the reports. TextWidth counts UTF-8 characters and not bytes.
 * The align functions pad to a width but never shorten, while CutTo shortens. FormatDecimals and
 * FormatShortest round halves away from zero, drop a minus sign from a result that rounds to zero,
 * and FormatShortest drops trailing zeros after at most two decimals.
 */
#include "reports/report_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace swisspairs {
namespace {

TEST(ReportLayout, WidthsCountCharactersNotBytes) {
  struct Case { std::string text; std::size_t width; };
  // A lone UTF-8 lead byte, and 0xFF, which never starts a UTF-8 sequence, count as one character
  // each.
  const std::vector<Case> cases = {
      {"", 0}, {"Ann", 3}, {"Zoë", 3}, {"José Müller", 11}, {"€5", 2},
      {"\xC3", 1}, {"a\xFFz", 3},  // stray bytes count one each
  };
  for (const auto& c : cases) EXPECT_EQ(TextWidth(c.text), c.width) << c.text;
}

TEST(ReportLayout, AligningPadsAndNeverCuts) {
  struct Case { std::string got; std::string want; };
  const std::vector<Case> cases = {
      {AlignLeft("Ann", 6), "Ann   "},
      {AlignLeft("Zoë", 5), "Zoë  "},
      {AlignLeft("Margaret", 4), "Margaret"},
      {AlignRight("12", 5), "   12"},
      {AlignRight("123456", 3), "123456"},
      {AlignCentre("ab", 5), " ab  "},
      {AlignCentre("abcdef", 2), "abcdef"},
      {RightAfterBlank("7", 4), "   7"},
      {RightAfterBlank("62.25", 6), " 62.25"},
      {RightAfterBlank("123456", 4), " 123456"},
      {RightAfterBlank("5", 0), " 5"},
      {CutTo("Margaret", 4), "Marg"},
      {CutTo("Zoë Smith", 3), "Zoë"},
      {CutTo("Al", 4), "Al"},
      {TrimText("  DATUM  "), "DATUM"},
      {TrimText(" \t "), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(ReportLayout, NumbersRoundHalvesAwayFromZero) {
  struct Case { std::string got; std::string want; };
  const std::vector<Case> cases = {
      {FormatDecimals(1.235, 2), "1.24"},
      {FormatDecimals(-1.235, 2), "-1.24"},
      {FormatDecimals(2.675f, 2), "2.68"},
      {FormatDecimals(5.5, 2), "5.50"},
      {FormatDecimals(5.0, 0), "5"},
      {FormatDecimals(0.5, 0), "1"},
      {FormatDecimals(-0.004, 2), "0.00"},
      {FormatDecimals(62.25f, 1), "62.3"},
      {FormatShortest(5.0), "5"},
      {FormatShortest(5.5), "5.5"},
      {FormatShortest(62.25), "62.25"},
      {FormatShortest(1.235), "1.24"},
      {FormatShortest(53.33f), "53.33"},
      {FormatShortest(-0.001), "0"},
      {FormatShortest(10.0), "10"},
      {FormatShortest(100.005), "100.01"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

}  // namespace
}  // namespace swisspairs
