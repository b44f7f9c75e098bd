#pragma once
// The match-score report: every table's match of a round board by board
// (or one result line per table), section by section, round by round; and
// the opponents table.

#include "ranking/ranking.h"
#include "reports/report_context.h"
#include "reports/report_writer.h"

namespace swisspairs {

struct MatchScoresOptions {
  int session = 0;      // "InSession" index, 0 = none
  std::string section;  // "InSection" name, "" = every section
  int round = 0;        // 0 = every assigned round
  bool with_names = false;  // "MatchScores + Names"
  bool vps_only = false;    // "MatchScores / Results Only"
  bool line_print = false;  // printing or previewing: page marks
  bool club_print = false;  // part of a club print: links instead of the page head and title
};

// Writes the whole report into `writer`.  Returns false when no ranking
// could be made (its message has been shown).  The ranking is left holding
// the report's figures.  Throws on an unexpected failure; a narrowed
// section list is restored first.
bool ReportMatchScores(ReportContext& ctx, ReportWriter& writer, const MatchScoresOptions& options,
                       Ranking& ranking);

// `PrintOpponents`: refills the ranking's opponent table and writes the
// opponents of every pair in rounds 1..round (1..40) into the open report.
void PrintOpponents(ReportContext& ctx, ReportWriter& writer, Ranking& ranking, int round);

}  // namespace swisspairs
