#pragma once
// The rank report: the ranking after a round (or a session) for the whole
// field, a section, or the two halves of a split field, with the optional
// columns of the report screen's boxes.
//
// Masterpoint, prize and strat-award columns are not computed here: a
// caller that has them passes an AwardColumns, whose headings and cells
// are printed after wins and draws.

#include <string>
#include <vector>

#include "ranking/ranking.h"
#include "reports/report_context.h"
#include "reports/report_writer.h"
#include "reports/seat_table.h"

namespace swisspairs {

struct RanksOptions {
  bool header = true;
  int session = 0;        // "InSession" index, 0 = none
  std::string section;    // "InSection" name, "" = all
  int round = 0;          // 0 = the last assigned round
  bool assigns = false;           // "Ranks + Next Round Assigns"
  bool match_scores = false;      // "Ranks + Match Scores"
  bool boards = false;            // "Ranks + Boards Played"
  bool session_cf = false;        // "Ranks + Session C/F Scores"
  bool all_sessions = false;      // "Ranks + Session Scores"
  bool last_round = false;        // "Ranks + Latest Match Score"
  bool exclude_adjustments = false;  // "Ranks / Exc Adjustments"
  bool omit_in_play = false;      // "Ranks / Exc Matches in Play"
  bool include_missing = false;   // "Ranks / Inc Missing Pairs"
  bool masterpoints = false;      // the masterpoint box
  bool nbo_numbers = false;       // "Ranks + NBO Numbers"
  bool swiss_points = false;      // "Ranks + Tie-Break Points"
  bool pair_order = false;        // "Ranks / In Pair Order "
  bool win_draw = false;          // "Ranks + Matches Won/Drawn"
  std::string filter;             // "Category Filter"
  std::string note;               // "Note"
  bool club_print = false;
  bool htm_refresh = false;
  bool line_print = false;        // printing or previewing
};

// The masterpoint, prize and strat-award columns, supplied by the awards.
class AwardColumns {
 public:
  virtual ~AwardColumns() = default;
  // Prepares the awards of the ranking as it stands (after the field is
  // ranked); returns false when there is nothing to show.
  virtual bool Prepare(const Ranking& ranking) = 0;
  virtual std::vector<std::string> Headings() const = 0;
  // One cell per heading.
  virtual std::vector<std::string> Cells(int pair) const = 0;
};

// Writes the whole report into `writer`.  Returns false when no ranking
// could be made (its message has been shown).  The ranking and seat table
// are left holding the report's figures.  Throws on an unexpected failure;
// a narrowed section list is restored first.
bool ReportRanks(ReportContext& ctx, ReportWriter& writer, const RanksOptions& options, const LocalTime& now,
                 Ranking& ranking, SeatTable& seats, AwardColumns* awards = nullptr);

// "Print Ranks at Selected Round" of the assignments screen: the report
// after `round` as the event's title line, the ranking with the round's own
// scores and the footer; every other box off and the stored note kept.
bool ReportRanksAtRound(ReportContext& ctx, ReportWriter& writer, int round, const LocalTime& now, Ranking& ranking,
                        SeatTable& seats);

}  // namespace swisspairs
