#pragma once
// Check slips: one slip per pair and round, handed out at the table with
// the pair's running score, rank, the round's results and its next seat.
// Slips are laid out by the next round's seating, two to a row, and for
// printing can be collated so that cutting the printed stack into strips
// and stacking the strips gives the slips in table order.
//
// Pairs, tables, board sets and rounds read from the records are checked
// before use: a pair above the event's pairs, a board outside 1..64 or the
// session's boards and a table above 100 are left out.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "ranking/ranking.h"
#include "reports/report_context.h"
#include "reports/report_writer.h"
#include "reports/seat_table.h"

namespace swisspairs {

// A score code as one pair sees it: "Pass", "--" (not entered), "Art",
// "60/40" (its own percentage first), "F420" / "F-420" for a fouled board
// (the same on both sides), else the bridge score with the pair's sign.  A
// code in none of the ranges gives "?".
std::string PairViewScore(std::int16_t code, bool ns);

// The NS+ and NS- cells of the expanded slip, 12 characters each.  A code
// in none of the ranges gives "?" in the NS+ cell.
std::pair<std::string, std::string> CheckSlipCells(std::int16_t code);

// True when the code is entered and in one of the ranges.
bool CheckSlipScored(std::int16_t code);

// The rows 1..rows on each printed page, `per_page` rows a page.  Collated:
// page g starts at row g and each further row on the page adds P (the number
// of pages) while the position on the page is at most rows mod per_page (or
// that is 0), else P - 1.  Not collated: rows in order, cut into pages.
// per_page 0 gives one page of every row in order.
std::vector<std::vector<int>> CheckSlipPages(int rows, int per_page, bool collated);

struct CheckSlipsOptions {
  std::string section;       // "" = every section
  int round = 0;             // 0 = every assigned round
  bool collated = false;     // "CheckSlips / Collated (for Guillorine)"
  bool expanded = false;     // "CheckSlips / Expanded"
  bool no_leader = false;    // "CheckSlips /  exc Leader Info"
  bool pair_order = false;   // "CheckSlips / in Pair Order "
  bool one_per_row = false;  // "CheckSlips / One per Row"
  int pair = 0;              // 0 = every pair
  bool line_print = false;
  int per_page = 5;          // "CheckSlips per page" of the printer settings
};

// "CheckSlips".  Returns false when no ranking could be made (its message
// has been shown).  The ranking and the seat table are left holding the
// figures of the last round printed.
bool ReportCheckSlips(ReportContext& ctx, ReportWriter& w, const CheckSlipsOptions& options, Ranking& ranking,
                      SeatTable& seats);

}  // namespace swisspairs
