/*
 * Turns Event records into the text rows of the event list and sorts those rows.
 * MakeEventListEntry copies out the fields the list uses. MakeEventListRow formats them into the
 * thirteen cells, including the hidden reversed date. SortEventListRows orders the rows by the
 * text of one cell, ignoring letter case. The column headers and fixed widths come from tables
 * kept here.
 */
#include "store/event_list.h"

#include <algorithm>
#include <cctype>

namespace swisspairs {
namespace {

constexpr std::array<std::string_view, kEventListColumnCount> kHeaders = {
    "No", "Event Name", "Date", "Sess", "Sect", "Tb", "Rd",
    "Brds", "Sc", "AtR", "Upl", "Components", "RevDate"};

// Columns the program does not size itself are 0 here apart from the hidden
// "RevDate", whose width must stay 0.
constexpr std::array<int, kEventListColumnCount> kTwips = {0, 0, 0, 0, 0, 0, 0, 750, 400, 460, 540, 10000, 0};

// Indexed by ScoringMethod 0..5; any other value leaves the Sc cell empty.
constexpr std::array<std::string_view, 6> kScoringCodes = {"Pr", "Pc", "B", "Xc", "Xq", "Xn"};

// An empty string counts as all digits, but callers only pass pieces of fixed length.
bool IsDigits(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

// There is no overflow check; callers pass at most four digits.
int ToInt(std::string_view digits) {
  int v = 0;
  for (char c : digits) v = v * 10 + (c - '0');
  return v;
}

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Uses the Gregorian rule, so 2000 is a leap year and 1900 is not. The month must be 1..12,
  // which RevDate tests first.
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

// The characters start..start+len-1 (1-based) of s, as far as s reaches.
std::string_view Mid(std::string_view s, std::size_t start, std::size_t len) {
  // A start of 0 makes start-1 wrap to the largest size_t, so that case also gives an empty
  // result.
  if (start - 1 >= s.size()) return {};
  return s.substr(start - 1, len);
}

// Compares byte by byte after tolower, and a prefix sorts first, so "ab" comes before "abc".
int CompareNoCase(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const int ca = std::tolower(static_cast<unsigned char>(a[i]));
    const int cb = std::tolower(static_cast<unsigned char>(b[i]));
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

}  // namespace

const std::array<std::string_view, kEventListColumnCount>& EventListHeaders() { return kHeaders; }

const std::array<int, kEventListColumnCount>& EventListColumnTwips() { return kTwips; }

std::string RightAlign(std::string_view text, std::size_t width) {
  // Longer text is returned whole. For example, "7" in width 3 becomes "  7".
  if (text.size() >= width) return std::string(text);
  return std::string(width - text.size(), ' ') + std::string(text);
}

std::string RevDate(std::string_view d) {
  // Only the exact dd/mm/yyyy shape passes, so "1/2/2020" gives an empty result.
  if (d.size() != 10 || d[2] != '/' || d[5] != '/') return {};
  const std::string_view day = d.substr(0, 2), month = d.substr(3, 2), year = d.substr(6, 4);
  if (!IsDigits(day) || !IsDigits(month) || !IsDigits(year)) return {};
  const int y = ToInt(year), m = ToInt(month), dd = ToInt(day);
  // Years below 100 are refused, and 31/04/2021 fails because April has 30 days. For example,
  // 29/02/2024 gives "20240229".
  if (y < 100 || m < 1 || m > 12 || dd < 1 || dd > DaysInMonth(y, m)) return {};
  return std::string(year) + std::string(month) + std::string(day);
}

EventListEntry MakeEventListEntry(const EventRecord& r) {
  EventListEntry e;
  e.event_number = r.EventNumber;
  e.event_kind = r.EventKind;
  e.event_name = r.EventName;
  e.event_date = r.EventDate;
  e.session = r.Session;
  e.section_name = r.SectionName;
  e.tables = r.Tables;
  e.rounds = r.Rounds;
  e.low_board = r.LowBoard;
  e.boards = r.Boards;
  e.scoring_method = r.ScoringMethod;
  e.last_assigned_round = r.LastAssignedRound;
  e.results_file_made = r.ResultsFileMade;
  e.sent_to_web = r.SentToWeb;
  if (IsMasterKind(r.EventKind)) {
    // The count is capped at kMaxComponents before the copy.
    const int count = std::min<int>(r.ComponentCount, kMaxComponents);
    e.components.assign(r.Components.begin(), r.Components.begin() + count);
  }
  return e;
}

EventListRow MakeEventListRow(const EventListEntry& e) {
  EventListRow row;
  row.event_number = e.event_number;
  row.event_kind = e.event_kind;
  auto& c = row.cells;
  c[kColNo] = RightAlign(std::to_string(e.event_number), 3);
  c[kColEventName] = e.event_name;
  // dd/mm/yy: the day, month and the last two digits of the year.
  c[kColDate] = std::string(Mid(e.event_date, 1, 6)) + std::string(Mid(e.event_date, 9, 2));
  // A kind-10 master shows "M" in place of a session number.
  c[kColSess] = e.event_kind == 10 ? std::string("M") : std::to_string(e.session);
  std::string section = e.section_name;
  while (!section.empty() && section.back() == ' ') section.pop_back();
  while (!section.empty() && section.front() == ' ') section.erase(section.begin());
  c[kColSect] = section;
  c[kColTb] = std::to_string(e.tables);
  c[kColRd] = RightAlign(std::to_string(e.rounds), 2);
  // For example, low board 1 with 24 boards gives "1 - 24", and 0 boards gives "1 -  0".
  c[kColBrds] = std::to_string(e.low_board) + " - " + RightAlign(std::to_string(e.low_board + e.boards - 1), 2);
  if (e.scoring_method >= 0 && e.scoring_method < int(kScoringCodes.size()))
    c[kColSc] = std::string(kScoringCodes[std::size_t(e.scoring_method)]);
  c[kColAtR] = std::to_string(e.last_assigned_round);
  // "P" means the results file was made and "B" that the results were sent to the web; both flags
  // give "PB".
  c[kColUpl] = std::string(e.results_file_made ? "P" : "") + (e.sent_to_web ? "B" : "");
  if (e.event_kind == 9 || e.event_kind == 10)
    for (int n : e.components) c[kColComponents] += std::to_string(n) + " ";
  // The Date column is sorted by this yyyymmdd text so that dates order by time.
  c[kColRevDate] = RevDate(e.event_date);
  return row;
}

void SortEventListRows(std::vector<EventListRow>& rows, int column, bool ascending) {
  // A column outside the range leaves the rows unchanged.
  if (column < 0 || column >= kEventListColumnCount) return;
  const auto col = std::size_t(column);
  // Both directions use a strict comparison, so rows with equal text keep their order whichever
  // way the sort runs.
  std::stable_sort(rows.begin(), rows.end(), [&](const EventListRow& a, const EventListRow& b) {
    const int cmp = CompareNoCase(a.cells[col], b.cells[col]);
    return ascending ? cmp < 0 : cmp > 0;
  });
}

}  // namespace swisspairs
