#pragma once
// The fixed lists of the event details screen (countries, scoring methods,
// Butler drops, VP scales, table override, date parts) and the mappings
// between list positions and the codes kept in the Event record.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace swisspairs {

// The 133 countries of the "Country (NBO)" list, sorted.
const std::vector<std::string>& CountryList();
bool IsListedCountry(std::string_view country);
// A stored country that is not in the list becomes "England".
std::string CountryOrEngland(std::string_view country);

// "Scoring Method" texts; list position = `ScoringMethod`.
const std::array<std::string_view, 6>& ScoringMethodTexts();
// A stored method outside 0..5 shows as position 0 ("Swiss Pairs").
int ScoringMethodPosition(int code);

// "Butler Drops" texts; list position = `ButlerDrops`.
const std::array<std::string_view, 6>& ButlerDropsTexts();
int ButlerDropsPosition(int code);

// "VP Scale" texts in list order; the codes differ from the positions.
const std::array<std::string_view, 7>& VpScaleTexts();
// Position of a stored `VPScale` code; unknown codes show position 0.
int VpScalePosition(int code);
// `VPScale` code of a list position (0 for a position outside the list).
int VpScaleCode(int position);

// "No.of Tables Override" list: "Unused", 1..500; position = value.
inline constexpr int kMaxTablesOverride = 500;
std::vector<std::string> TablesOverrideTexts();
// Position shown for a stored override: above 500 (or negative) shows 0.
int TablesOverridePosition(int stored);

// Date boxes: days "01".."31", months "Jan".."Dec", years 2003..2060.
inline constexpr int kFirstYear = 2003;
inline constexpr int kLastYear = 2060;
const std::array<std::string_view, 12>& MonthTexts();

struct DateParts {
  int day = 1;    // 1..31
  int month = 1;  // 1..12
  int year = kFirstYear;
  bool operator==(const DateParts&) const = default;
};

// True when the parts name a real calendar day.
bool IsValidDate(const DateParts& date);
// "dd/mm/yyyy".
std::string FormatEventDate(const DateParts& date);
// Reads an `EventDate` text (day from characters 1..2, month 4..5, year
// 7..10); nullopt when it is not a valid date inside the year list.
std::optional<DateParts> ParseEventDate(std::string_view text);

// "Boards per Round" list bounds.
inline constexpr int kMinBoardsPerRound = 1;
inline constexpr int kMaxBoardsPerRound = 32;

}  // namespace swisspairs
