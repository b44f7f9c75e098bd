#pragma once
// The seating lists: the movement grid of each section (who sits where and
// plays which boards in every round), the start line-up with its draw
// slips, and the assignments list of a round (who plays whom and where,
// with the rank and total each pair brings to it).
//
// Everything is read from the stored movement.  A pair above the event's
// pairs (or outside 1..1000), a board set whose boards lie beyond the
// section's boards and a table above the section's tables (or 100) are
// left out.  The reports keep nothing of their own; a multi-session
// master's full section list is always put back.

#include <filesystem>
#include <optional>
#include <string>

#include "ranking/ranking.h"
#include "reports/report_context.h"
#include "reports/report_writer.h"
#include "reports/seat_table.h"
#include "store/numbering.h"

namespace swisspairs {

// Which part of a triple a table plays in the movement.
enum class TriplePart { None, First, Second };

// The boards a table plays in the movement grid: board set `set` of
// `boards_per_round` boards from `low_board`; the round's first triple table
// plays the first half (rounded down) of the set, the second triple table
// the last half, so the middle board of an odd set is at neither.  None for
// set 0 or a set below 0.
std::optional<BoardRange> MovementBoards(int low_board, int boards_per_round, int set, TriplePart part);

// " 1- 2": first right-aligned in 2, "-", last right-aligned in 2; 6 blanks
// when there are no boards.
std::string MovementBoardsText(const std::optional<BoardRange>& boards);

struct MovementOptions {
  std::string section;     // "" = every section
  bool line_print = false;
};
// "Movement": every section (of every session) as a grid of tables in
// blocks of 8 across, one row per round.
void ReportMovement(ReportContext& ctx, ReportWriter& w, const MovementOptions& options);

struct LineUpOptions {
  int round = 0;           // 0 = every assigned round
  std::string section;     // "" = every section
  bool draw_slips = false;
  bool line_print = false;
};
// "LineUp": the pairs at each table of every section in the round, or the
// round-1 draw slips of the sections that start with round 1.
void ReportLineUp(ReportContext& ctx, ReportWriter& w, const LineUpOptions& options);

struct AssignsOptions {
  int round = 0;           // 0 = every assigned round
  std::string section;     // "" = "Overall"
  bool condensed = false;
  bool line_print = false;
  int per_page = 0;        // AssignsPerPage when printing; 0 = no paging
};
// "Assigns": the pairs of the round in pair-number order with their seat
// and opponent.  FileType 4 and 7 leave the title rows out; FileType 7 puts
// the list inside a scrolling marquee.  Returns false when no ranking could
// be made (its message has been shown).
bool ReportAssigns(ReportContext& ctx, ReportWriter& w, const AssignsOptions& options, Ranking& ranking,
                   SeatTable& seats);

// "Print All Assignments" of the Assignments screen: the event title line,
// the opponents table of rounds 1..the last assigned round and the movement
// of every section (session by session), as text.  Returns false after "No
// assignments yet made" when no round has been assigned.
bool WriteAllAssignments(ReportContext& ctx, ReportWriter& w, Ranking& ranking);

// The same written whole to reports_folder / "MoveCards.txt"; the path, or
// nothing after the message.  Throws SpError when it cannot be written.
std::optional<std::filesystem::path> PrintAllAssignments(ReportContext& ctx,
                                                         const std::filesystem::path& reports_folder,
                                                         Ranking& ranking);

}  // namespace swisspairs
