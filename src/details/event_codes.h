#pragma once
// National event codes: the fixed Australian, Cypriot and English lists, the
// Scottish list read from the shared data folder, and the list the details
// screen shows for a country (and, for Scotland, a club).

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace swisspairs {

// File name of the Scottish list inside the shared data folder.
inline constexpr const char* kScottishEventsFile = "EventsSBU.csv";
// Stored `EventCodeText` that means "no code chosen yet".
inline constexpr const char* kNoEventCode = "FFFF";

struct ScottishEventCode {
  std::string code;
  std::string text;
  std::string club;  // a club name, or a text beginning with "All"
};

// The tables built once at start-up.
struct EventCodeTables {
  std::vector<ScottishEventCode> scottish;  // file order
};

// Builds the tables, reading shared_folder/EventsSBU.csv.  A missing file, a
// file whose first line does not begin with "MEMPAD" or an unreadable one
// leaves the Scottish list empty; nothing is reported.  The list is capped at
// 256 entries because `EventCode` keeps the file position in one byte.
EventCodeTables InitialiseEventCodes(const std::filesystem::path& shared_folder);
// The same from the file's bytes (exposed for tests).
std::vector<ScottishEventCode> ParseScottishEventCodes(std::string_view bytes);

// The event-code list of one country as the screen shows it.
struct EventCodeList {
  std::string label;
  std::vector<std::string> texts;  // the shown entries
  std::vector<std::string> codes;  // the code of each entry; empty for "Unused"
  // Scotland: the file position of each shown entry; else the position itself.
  std::vector<int> file_positions;
  // False for the single "Unused" entry: `EventCodeText` is then left alone.
  bool has_codes = false;
};

// `LoadEventCode`: the list for a country; for Scotland only the entries of
// `club_name` and the "All" entries, in file order.
EventCodeList LoadEventCode(const EventCodeTables& tables, std::string_view country,
                            std::string_view club_name);

// `SetEventCode`: the position to select for a stored `EventCodeText`: the
// first entry with that code, 0 when none or when the text is "FFFF".
int SetEventCode(const EventCodeList& list, std::string_view event_code_text);

// The value kept in `EventCode` for a selected position (the file position
// for Scotland); out-of-range positions give 0.
int StoredEventCode(const EventCodeList& list, int position);

}  // namespace swisspairs
