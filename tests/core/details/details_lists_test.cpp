/*
 * Checks the fixed choice lists behind the details screen: the country list and its fallback, the
 * VP scale's two-way mapping between list position and stored code, how stored codes outside a
 * list are clamped, and event dates written as day/month/year text.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "details/details_lists.h"

namespace swisspairs {
namespace {

TEST(DetailsLists, CountriesAreSortedAndUnknownOnesBecomeEngland) {
  const auto& countries = CountryList();
  EXPECT_EQ(countries.size(), 133u);
  EXPECT_TRUE(std::is_sorted(countries.begin(), countries.end()));
  EXPECT_EQ(countries.front(), "Albania");
  EXPECT_EQ(countries.back(), "Zimbabwe");
  // Any name that is not in the list comes back as England, including the empty string.
  EXPECT_EQ(CountryOrEngland("Scotland"), "Scotland");
  EXPECT_EQ(CountryOrEngland("Atlantis"), "England");
  EXPECT_EQ(CountryOrEngland(""), "England");
  EXPECT_EQ(CountryOrEngland("scotland"), "England");  // the list compares exactly
}

TEST(DetailsLists, VpScalePositionsAndCodesMapBothWays) {
  struct Case {
    int position;
    int code;
    std::string_view text;
  };
  // Screen order and stored code differ: position 0 holds code 6 and code 0 sits at position 5.
  // Both directions are therefore checked for all seven entries.
  const Case cases[] = {{0, 6, "WBF Discrete Scale"}, {1, 5, "WBF Continuous Scale"},
                        {2, 4, "SBU"},                {3, 2, "IRL"},
                        {4, 3, "Warwickshire"},       {5, 0, "RVO (pre-Sep2013)"},
                        {6, 1, "WBF (Pre-2013)"}};
  for (const auto& c : cases) {
    EXPECT_EQ(VpScaleCode(c.position), c.code) << c.position;
    EXPECT_EQ(VpScalePosition(c.code), c.position) << c.code;
    EXPECT_EQ(VpScaleTexts()[static_cast<std::size_t>(c.position)], c.text);
  }
  // Codes past the last entry, such as 7 or 255, map back to position 0 rather than failing.
  EXPECT_EQ(VpScalePosition(7), 0);
  EXPECT_EQ(VpScalePosition(255), 0);
}

TEST(DetailsLists, StoredCodesOutsideTheListsShowTheFirstEntry) {
  // Each Position call returns the code itself when it lies inside its list, and 0 otherwise.
  // Scoring methods run 0 to 5 and the tables override 0 to 500. The override's position 0 reads
  // Unused, and position n reads n.
  EXPECT_EQ(ScoringMethodPosition(5), 5);
  EXPECT_EQ(ScoringMethodPosition(6), 0);
  EXPECT_EQ(ScoringMethodTexts()[2], "Butler ");
  EXPECT_EQ(ButlerDropsPosition(9), 0);
  EXPECT_EQ(ButlerDropsTexts()[1], "None    (No Dropped Scores)");
  EXPECT_EQ(TablesOverridePosition(500), 500);
  EXPECT_EQ(TablesOverridePosition(501), 0);
  EXPECT_EQ(TablesOverridePosition(-3), 0);
  auto override_texts = TablesOverrideTexts();
  ASSERT_EQ(override_texts.size(), 501u);
  EXPECT_EQ(override_texts[0], "Unused");
  EXPECT_EQ(override_texts[500], "500");
}

TEST(DetailsLists, EventDatesAreReadAndWrittenAsDayMonthYear) {
  EXPECT_EQ(FormatEventDate({3, 7, 2026}), "03/07/2026");
  EXPECT_EQ(ParseEventDate("13/12/2026"), (DateParts{13, 12, 2026}));
  EXPECT_EQ(ParseEventDate("29/02/2024"), (DateParts{29, 2, 2024}));
  // These are refused: empty text, a day past its month's end (including 29 February in a non-leap
  // year), a single-digit day, non-digits, month 13, and the years 1999 and 2061. 2060 is still
  // accepted.
  const char* bad[] = {"", "31/02/2026", "29/02/2025", "1/1/2026", "aa/01/2026",
                       "01/13/2026", "01/01/1999", "01/01/2061"};
  for (const char* text : bad) EXPECT_FALSE(ParseEventDate(text).has_value()) << text;
  EXPECT_FALSE(IsValidDate({31, 2, 2026}));
  EXPECT_FALSE(IsValidDate({31, 4, 2026}));
  EXPECT_TRUE(IsValidDate({31, 12, 2060}));
}

}  // namespace
}  // namespace swisspairs
