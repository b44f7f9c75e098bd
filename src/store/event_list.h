#pragma once
// The rows of the event list ("Event History"): one row of thirteen column
// texts per used slot of the events file, and the list's textual sort.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "store/event_record.h"

namespace swisspairs {

inline constexpr int kEventListColumnCount = 13;

// Column positions, 0-based, in display order.
enum EventListColumn : int {
  kColNo = 0,
  kColEventName,
  kColDate,
  kColSess,
  kColSect,
  kColTb,
  kColRd,
  kColBrds,
  kColSc,
  kColAtR,
  kColUpl,
  kColComponents,
  kColRevDate,  // hidden; the "Date" column sorts by it
};

// Header texts of the thirteen columns, in display order.
const std::array<std::string_view, kEventListColumnCount>& EventListHeaders();

// Column widths the program sets, in twips (0 = the view chooses).
const std::array<int, kEventListColumnCount>& EventListColumnTwips();

// What the list shows of one used slot, taken from its Event record.
struct EventListEntry {
  int event_number = 0;
  int event_kind = 0;
  std::string event_name;  // trimmed
  std::string event_date;  // as stored, "dd/mm/yyyy" or empty
  int session = 1;
  std::string section_name;
  int tables = 0;
  int rounds = 0;
  int low_board = 1;
  int boards = 0;
  int scoring_method = 0;
  int last_assigned_round = 0;
  bool results_file_made = false;
  bool sent_to_web = false;
  std::vector<int> components;  // masters only: the first ComponentCount entries
};

struct EventListRow {
  int event_number = 0;
  int event_kind = 0;
  std::array<std::string, kEventListColumnCount> cells;
};

// The list's view of a decoded Event record (texts trimmed as read).
EventListEntry MakeEventListEntry(const EventRecord& record);

// The row texts of one entry, column by column.
EventListRow MakeEventListRow(const EventListEntry& entry);

// "yyyymmdd" when `event_date` is a real calendar date written dd/mm/yyyy,
// else empty.
std::string RevDate(std::string_view event_date);

// VB-style "@@@" formatting: right-aligned in `width` characters, never cut.
std::string RightAlign(std::string_view text, std::size_t width);

// Sorts rows by the text of `column`, ascending or descending, without
// regard to letter case; rows with equal texts keep their order.
void SortEventListRows(std::vector<EventListRow>& rows, int column, bool ascending);

}  // namespace swisspairs
