/*
 * Builds the event-code lists that the details screen offers for each country: three fixed lists
 * built in, and a Scottish list parsed once from a MEMPAD CSV file and filtered by club.
 * LoadEventCode returns an EventCodeList whose texts, codes and file_positions run in parallel.
 * SetEventCode maps a stored code text to a position in that list, and StoredEventCode maps a
 * position back to the number kept in the record.
 */
#include "details/event_codes.h"

#include <array>
#include <cctype>

#include "common/text_codec.h"
#include "details/csv_lines.h"

namespace swisspairs {
namespace {

struct FixedCode {
  std::string_view code;
  std::string_view text;
};

constexpr std::array<FixedCode, 4> kAustralia = {{
    {"0E", "0E Basic Duplicates (Green Points)"},
    {"0F", "0F Supervised Duplicates (Blue/Green Points)"},
    {"B4", "B4 Special Duplicates (Red Points)"},
    {"B5", "B5 InterClub Tournaments (Red Points)"},
}};

constexpr std::array<FixedCode, 13> kCyprus = {{
    {"00", "00 Normal Club Game"},
    {"01", "01 Open Pairs Final"},
    {"02", "02 Open Pairs Qualifier"},
    {"03", "03 Swiss Pairs"},
    {"04", "04 Open Teams Round Robin"},
    {"05", "05 Open Teams Knockout"},
    {"06", "06 Open Teams Swiss"},
    {"07", "07 Open Teams BAM"},
    {"08", "08 Festival Pairs"},
    {"09", "09 Festival Teams"},
    {"10", "10 Mixed Pairs"},
    {"11", "11 InterClub League"},
    {"12", "12 Club Gold Point Event"},
}};

// "10" stands both first (the usual choice) and in code order.
constexpr std::array<FixedCode, 18> kEngland = {{
    {"10", "10 Normal Club Session"},
    {"02", "02 Null Session"},
    {"03", "03 Annual Club Free Session"},
    {"04", "04 Teaching / Supervised Play (No MPs, No GRD)"},
    {"06", "06 Children In Need Sim Pairs"},
    {"07", "07 Special Sim Pairs (Non-RVO Clubs only)"},
    {"10", "10 Normal Club Session"},
    {"11", "11 Charged Novice Event, no MPs or GRD"},
    {"20", "20 County Event"},
    {"21", "21 League/Knockout Event"},
    {"22", "22 Approved Novice Session"},
    {"30", "30 Licensed Affiliated Event"},
    {"40", "40 Licensed Affiliated Charity Event"},
    {"50", "50 Blue Point Event"},
    {"60", "60 Licensed County Green Point Event"},
    {"70", "70 Commercial Event in England"},
    {"71", "71 Commercial Event outside of England"},
    {"99", "99 RVO Event (RVO Staff use only)"},
}};

constexpr std::size_t kMaxScottishCodes = 256;

// In a fixed list each entry's file position is its own index, so StoredEventCode returns the
// shown position; has_codes is always true here.
template <std::size_t N>
EventCodeList FixedList(std::string_view label, const std::array<FixedCode, N>& codes) {
  EventCodeList list;
  list.label = std::string(label);
  list.has_codes = true;
  for (std::size_t i = 0; i < N; ++i) {
    list.texts.emplace_back(codes[i].text);
    list.codes.emplace_back(codes[i].code);
    list.file_positions.push_back(static_cast<int>(i));
  }
  return list;
}

// Compares byte by byte with std::tolower after checking the lengths. "Leith BC" matches "leith
// bc", but a trailing blank would not, since the entry's club is compared exactly as read.
bool SameClub(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

// Trims spaces only, unlike the details-record TrimBlanks, which also trims tabs.
std::string TrimBlanks(std::string_view s) {
  std::size_t b = s.find_first_not_of(' ');
  if (b == std::string_view::npos) return {};
  return std::string(s.substr(b, s.find_last_not_of(' ') - b + 1));
}

}  // namespace

std::vector<ScottishEventCode> ParseScottishEventCodes(std::string_view bytes) {
  std::vector<ScottishEventCode> codes;
  // The bytes are converted from Windows-1252 to UTF-8 before splitting into lines. A file whose
  // first line does not start with "MEMPAD" yields no codes.
  auto lines = SplitLines(Cp1252ToUtf8(bytes));
  if (lines.empty() || !lines.front().starts_with("MEMPAD")) return codes;
  // The MEMPAD header line is skipped. Empty lines are skipped too and do not count toward the
  // 256-entry cap.
  for (std::size_t i = 1; i < lines.size() && codes.size() < kMaxScottishCodes; ++i) {
    if (lines[i].empty()) continue;
    auto fields = SplitFields(lines[i], 4);
    // resize(4) makes fields 0..2 exist whatever SplitFields returned, so a short line gives an
    // empty code, text or club. The fourth field is not kept.
    fields.resize(4);
    codes.push_back({fields[0], fields[1], fields[2]});
  }
  return codes;
}

EventCodeTables InitialiseEventCodes(const std::filesystem::path& shared_folder) {
  EventCodeTables tables;
  if (auto bytes = ReadListFile(shared_folder / kScottishEventsFile)) {
    tables.scottish = ParseScottishEventCodes(*bytes);
  }
  return tables;
}

EventCodeList LoadEventCode(const EventCodeTables& tables, std::string_view country,
                            std::string_view club_name) {
  // Country names must match exactly. Any country other than these four gets the label "Event Id"
  // and only the "Unused" entry.
  if (country == "Australia") return FixedList("ABF Grade", kAustralia);
  if (country == "Cyprus") return FixedList("CBF Event Id", kCyprus);
  if (country == "England") return FixedList("RVO LVY Rate", kEngland);
  EventCodeList list;
  if (country == "Scotland") {
    list.label = "SBU Event Id";
    std::string club = TrimBlanks(club_name);
    for (std::size_t i = 0; i < tables.scottish.size(); ++i) {
      const auto& entry = tables.scottish[i];
      // An entry is kept when its club starts with "All" or matches the trimmed club name ignoring
      // case. Its index in the full table is kept as the file position.
      if (!entry.club.starts_with("All") && !SameClub(entry.club, club)) continue;
      list.texts.push_back(entry.text);
      list.codes.push_back(entry.code);
      list.file_positions.push_back(static_cast<int>(i));
    }
    // With no matching entry, has_codes is false and the "Unused" fallback below supplies the
    // single entry.
    list.has_codes = !list.texts.empty();
  } else {
    list.label = "Event Id";
  }
  if (list.texts.empty()) {
    list.texts = {"Unused"};
    list.codes = {""};
    list.file_positions = {0};
  }
  return list;
}

int SetEventCode(const EventCodeList& list, std::string_view event_code_text) {
  // With duplicate codes the first position wins, so "10" in the English list selects position 0
  // rather than 6.
  if (!list.has_codes || event_code_text == kNoEventCode) return 0;
  for (std::size_t i = 0; i < list.codes.size(); ++i) {
    if (list.codes[i] == event_code_text) return static_cast<int>(i);
  }
  return 0;
}

int StoredEventCode(const EventCodeList& list, int position) {
  if (position < 0 || position >= static_cast<int>(list.file_positions.size())) return 0;
  return list.file_positions[static_cast<std::size_t>(position)];
}

}  // namespace swisspairs
