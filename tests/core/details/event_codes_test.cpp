/*
 * Checks how the event-code list for the chosen country is built and how stored codes map to list
 * positions. Australia, Cyprus and England have fixed tables, and countries without a table get a
 * single Unused entry. Scotland's list is read from an EventsSBU.csv file through
 * InitialiseEventCodes and then filtered by club. StoredEventCode turns a shown position into the
 * value that is stored, and SetEventCode turns a code text back into a shown position.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "common/text_concat.h"
#include "details/event_codes.h"
#include "support/temp_folder.h"

namespace swisspairs {
namespace {

// The first line is the heading the parser requires. The blank line is skipped, which leaves four
// entries. The fourth entry still takes its club from the third field despite the extra fields
// after it.
constexpr const char* kScottish =
    "MEMPAD export 2026\r\n"
    "S1,Club Pairs,Riverside BC\r\n"
    "\r\n"
    "S2,Open Swiss,All Clubs\r\n"
    "S3,Other Club Night,Hilltop BC\r\n"
    "S4,Riverside Cup,Riverside BC,extra,more\r\n";

TEST(EventCodes, FixedListsCarryLabelsCodesAndTexts) {
  EventCodeTables tables;
  struct Case {
    const char* country;
    const char* label;
    std::size_t size;
    int position;
    const char* code;
    const char* text;
  };
  // For the fixed lists the stored value is the position itself. England's positions 0 and 6 share
  // code 10.
  const Case cases[] = {
      {"Australia", "ABF Grade", 4, 3, "B5", "B5 InterClub Tournaments (Red Points)"},
      {"Cyprus", "CBF Event Id", 13, 12, "12", "12 Club Gold Point Event"},
      {"Cyprus", "CBF Event Id", 13, 0, "00", "00 Normal Club Game"},
      {"England", "RVO LVY Rate", 18, 0, "10", "10 Normal Club Session"},
      {"England", "RVO LVY Rate", 18, 6, "10", "10 Normal Club Session"},
      {"England", "RVO LVY Rate", 18, 17, "99", "99 RVO Event (RVO Staff use only)"},
  };
  for (const auto& c : cases) {
    auto list = LoadEventCode(tables, c.country, "");
    EXPECT_EQ(list.label, c.label);
    ASSERT_EQ(list.texts.size(), c.size) << c.country;
    EXPECT_EQ(list.codes[static_cast<std::size_t>(c.position)], c.code);
    EXPECT_EQ(list.texts[static_cast<std::size_t>(c.position)], c.text);
    EXPECT_EQ(StoredEventCode(list, c.position), c.position);
    EXPECT_TRUE(list.has_codes);
  }
}

TEST(EventCodes, SetEventCodeFindsTheFirstMatchingCode) {
  EventCodeTables tables;
  auto england = LoadEventCode(tables, "England", "");
  // The lookup returns the first position whose code matches, so 10 gives 0 even though position 6
  // holds it too. A code missing from the list, such as FFFF or Australia's B5, falls back to 0.
  EXPECT_EQ(SetEventCode(england, "10"), 0);
  EXPECT_EQ(SetEventCode(england, "21"), 9);
  EXPECT_EQ(SetEventCode(england, "FFFF"), 0);
  EXPECT_EQ(SetEventCode(england, "B5"), 0);
  auto australia = LoadEventCode(tables, "Australia", "");
  EXPECT_EQ(SetEventCode(australia, "0F"), 1);
}

TEST(EventCodes, OtherCountriesShowUnusedAndKeepTheirCode) {
  EventCodeTables tables;
  for (const char* country : {"Ireland", "Wales", "Usa"}) {
    auto list = LoadEventCode(tables, country, "");
    EXPECT_EQ(list.label, "Event Id");
    EXPECT_EQ(list.texts, std::vector<std::string>{"Unused"});
    EXPECT_FALSE(list.has_codes);
    // With no codes to pick from, any stored code shows position 0.
    EXPECT_EQ(SetEventCode(list, "10"), 0);
  }
}

TEST(EventCodes, ScottishListIsFilteredByClubAndMapsPositions) {
  test::TempFolder tmp;
  std::ofstream(tmp.path() / "EventsSBU.csv", std::ios::binary) << kScottish;
  auto tables = InitialiseEventCodes(tmp.path());
  ASSERT_EQ(tables.scottish.size(), 4u);
  EXPECT_EQ(tables.scottish[3].club, "Riverside BC");

  auto riverside = LoadEventCode(tables, "Scotland", "Riverside BC");
  EXPECT_EQ(riverside.label, "SBU Event Id");
  EXPECT_EQ(riverside.texts,
            (std::vector<std::string>{"Club Pairs", "Open Swiss", "Riverside Cup"}));
  // Riverside sees its own entries plus the all-clubs one. So shown position 2 is file entry 3
  // (S4), and StoredEventCode returns that file index.
  EXPECT_EQ(riverside.file_positions, (std::vector<int>{0, 1, 3}));
  EXPECT_EQ(StoredEventCode(riverside, 2), 3);
  EXPECT_EQ(SetEventCode(riverside, "S4"), 2);
  EXPECT_EQ(SetEventCode(riverside, "S3"), 0);  // another club's entry is not shown

  auto hilltop = LoadEventCode(tables, "Scotland", "Hilltop BC");
  EXPECT_EQ(hilltop.texts, (std::vector<std::string>{"Open Swiss", "Other Club Night"}));
  // For Hilltop, S2 and S3 are shown, so shown position 1 stores file index 2.
  EXPECT_EQ(StoredEventCode(hilltop, 1), 2);
}

TEST(EventCodes, ScottishListNeedsTheMempadHeading) {
  // Text whose first line lacks the MEMPAD heading yields no entries, and so does empty text. A
  // folder without the file then gives Scotland the Unused list.
  EXPECT_TRUE(ParseScottishEventCodes("CLUBS\nS1,Pairs,All\n").empty());
  EXPECT_TRUE(ParseScottishEventCodes("").empty());
  test::TempFolder tmp;  // no file at all
  EventCodeTables tables = InitialiseEventCodes(tmp.path());
  auto list = LoadEventCode(tables, "Scotland", "Riverside BC");
  EXPECT_EQ(list.texts, std::vector<std::string>{"Unused"});
  EXPECT_FALSE(list.has_codes);
}

TEST(EventCodes, ScottishListKeepsNoMoreEntriesThanTheRecordCanAddress) {
  std::string text = "MEMPAD\n";
  // 300 entries are offered, but only the first 256 are kept, C0 through C255.
  for (int i = 0; i < 300; ++i) text += Concat("C", std::to_string(i), ",Event,All\n");
  auto codes = ParseScottishEventCodes(text);
  EXPECT_EQ(codes.size(), 256u);
  EXPECT_EQ(codes.back().code, "C255");
}

}  // namespace
}  // namespace swisspairs
