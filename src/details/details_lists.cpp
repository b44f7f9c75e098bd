/*
 * Holds the fixed choice lists of the details screen and converts between stored codes and list
 * positions. It also checks, formats and parses event dates as dd/mm/yyyy.
 */
#include "details/details_lists.h"

#include <algorithm>
#include <chrono>

#include "common/text_concat.h"

namespace swisspairs {

const std::vector<std::string>& CountryList() {
  // A function-local static is built once on first use and shared by every caller.
  static const std::vector<std::string> kCountries = {
      "Albania", "Antigua", "Argentina", "Aruba", "Australia", "Austria", "Bahamas", "Bahrain",
      "Bangladesh", "Barbados", "Belarus", "Belgium", "Bermuda", "Bolivia", "Botswana", "Brazil",
      "Brunei", "Bulgaria", "Canada", "Channel Islands", "Chile", "China", "Chinese Tapei",
      "Colombia", "Costa Rica", "Croatia", "Cyprus", "Czech Republic", "Denmark", "Djibouti",
      "Dominica", "Dubai", "Ecuador", "Egypt", "Eire", "England", "Estonia", "Faroe Islands",
      "Finland", "France", "French Guyana", "French Poly", "Germany", "Greece", "Guadelope",
      "Guatemala", "Haiti", "Hong Kong", "Hungary", "Iceland", "India", "Indonesia", "Ireland",
      "Isle of Man", "Israel", "Italy", "Ivory Coast", "Jamaica", "Japan", "Jordan", "Kenya",
      "Korea", "Kuwait", "Latvia", "Lebanon", "Liechtenstein", "Lithuania", "Luxembourg",
      "Macau", "Madagascar", "Malaysia", "Malta", "Martinique", "Mauritias", "Mexico", "Monaco",
      "Morocco", "Nepal", "Netherlands", "New Caledonia", "New Zealand", "Niger", "Nigeria",
      "Northern Ireland", "Norway", "Not Listed", "Nth.Antilles", "Overseas", "Pakistan",
      "Palestine", "Panama", "Paraguay", "Peru", "Philippines", "Poland", "Portugal", "Qatar",
      "Republic of Korea", "Reunion", "Romania", "Russia", "San Marino", "Saudi Arabia",
      "Scotland", "Singapore", "Slovakia", "Slovenia", "South Africa", "South Korea", "Spain",
      "Sri Lanka", "Sultanate of Oman", "Surinam", "Sweden", "Switzerland", "Syria", "Tanzania",
      "Thailand", "Trinidad", "Tunisia", "Turkey", "UK", "Ukrainia", "Uruguay", "Usa",
      "Uzbekistan", "Vanuatu", "Venezuela", "Virgin Island", "Wales", "Yugoslavie", "Zambia",
      "Zimbabwe"};
  return kCountries;
}

bool IsListedCountry(std::string_view country) {
  const auto& list = CountryList();
  // A linear, case-sensitive exact match. "england" is not listed.
  return std::find(list.begin(), list.end(), country) != list.end();
}

std::string CountryOrEngland(std::string_view country) {
  return IsListedCountry(country) ? std::string(country) : std::string("England");
}

const std::array<std::string_view, 6>& ScoringMethodTexts() {
  static constexpr std::array<std::string_view, 6> kTexts = {
      "Swiss Pairs",           "Swiss Percents",         "Butler ",
      "Cross-Imp / comparisons", "Cross-Imp / sqr(rc/2)", "Cross-Imp Raw Scores"};
  return kTexts;
}

// An out-of-range stored code selects the first entry instead of failing.
int ScoringMethodPosition(int code) { return code >= 0 && code <= 5 ? code : 0; }

const std::array<std::string_view, 6>& ButlerDropsTexts() {
  static constexpr std::array<std::string_view, 6> kTexts = {
      "12.5% (1/8 Field Highest and Lowest scores) ",
      "None    (No Dropped Scores)",
      "2          (Highest and Lowest scores) ",
      "4          (2 Highest and 2 Lowest scores)",
      "6          (3 Highest and 3 Lowest scores)",
      "8          (4 Highest and 4 Lowest scores)"};
  return kTexts;
}

int ButlerDropsPosition(int code) { return code >= 0 && code <= 5 ? code : 0; }

namespace {
// Codes of the VP scale list in list order.
constexpr std::array<int, 7> kVpScaleCodes = {6, 5, 4, 2, 3, 0, 1};
}  // namespace

const std::array<std::string_view, 7>& VpScaleTexts() {
  static constexpr std::array<std::string_view, 7> kTexts = {
      "WBF Discrete Scale", "WBF Continuous Scale", "SBU",           "IRL",
      "Warwickshire",       "RVO (pre-Sep2013)",    "WBF (Pre-2013)"};
  return kTexts;
}

int VpScalePosition(int code) {
  for (std::size_t i = 0; i < kVpScaleCodes.size(); ++i) {
    if (kVpScaleCodes[i] == code) return static_cast<int>(i);
  }
  // A code not in the table selects position 0.
  return 0;
}

int VpScaleCode(int position) {
  // An out-of-range position gives the code of position 0, which is 6.
  if (position < 0 || position >= static_cast<int>(kVpScaleCodes.size())) return kVpScaleCodes[0];
  return kVpScaleCodes[static_cast<std::size_t>(position)];
}

std::vector<std::string> TablesOverrideTexts() {
  std::vector<std::string> texts;
  texts.reserve(kMaxTablesOverride + 1);
  texts.emplace_back("Unused");
  // Position i means i tables and position 0 is "Unused", so the list has kMaxTablesOverride + 1
  // entries.
  for (int i = 1; i <= kMaxTablesOverride; ++i) texts.push_back(std::to_string(i));
  return texts;
}

int TablesOverridePosition(int stored) {
  return stored >= 0 && stored <= kMaxTablesOverride ? stored : 0;
}

const std::array<std::string_view, 12>& MonthTexts() {
  static constexpr std::array<std::string_view, 12> kMonths = {
      "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  return kMonths;
}

bool IsValidDate(const DateParts& date) {
  // The ranges are checked before the unsigned casts, so a negative month or day cannot wrap into
  // a large value. year_month_day::ok() then refuses days past the month's end, such as 31 April,
  // or 29 February outside leap years.
  if (date.month < 1 || date.month > 12 || date.day < 1 || date.day > 31) return false;
  std::chrono::year_month_day ymd{std::chrono::year(date.year),
                                  std::chrono::month(static_cast<unsigned>(date.month)),
                                  std::chrono::day(static_cast<unsigned>(date.day))};
  return ymd.ok();
}

std::string FormatEventDate(const DateParts& date) {
  auto two = [](int v) { return Concat(v < 10 ? "0" : "", std::to_string(v)); };
  std::string year = std::to_string(date.year);
  // The year is padded to four digits, so a three-digit year gains one leading zero, and the day
  // and month get two digits each.
  if (year.size() < 4) year.insert(0, 4 - year.size(), '0');
  return two(date.day) + "/" + two(date.month) + "/" + year;
}

namespace {
std::optional<int> Digits(std::string_view text) {
  if (text.empty()) return std::nullopt;
  int value = 0;
  for (char c : text) {
    // Any non-digit, including a sign or a blank, refuses the whole field. Callers pass at most 4
    // characters, so the value cannot overflow.
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}
}  // namespace

std::optional<DateParts> ParseEventDate(std::string_view text) {
  // The day is read at offsets 0-1, the month at 3-4 and the year at 6-9, and text after the tenth
  // character is ignored. Month 13 or day 00 fails IsValidDate, and a year outside
  // kFirstYear..kLastYear is refused too.
  if (text.size() < 10) return std::nullopt;
  auto day = Digits(text.substr(0, 2));
  auto month = Digits(text.substr(3, 2));
  auto year = Digits(text.substr(6, 4));
  if (!day || !month || !year) return std::nullopt;
  DateParts parts{*day, *month, *year};
  if (!IsValidDate(parts) || parts.year < kFirstYear || parts.year > kLastYear) {
    return std::nullopt;
  }
  return parts;
}

}  // namespace swisspairs
