#pragma once
// The club print (ranks, travellers and match scores one after the other in
// one file, each in its club-print form) and the default results page, the
// club print of the whole event as a web page.  Also the names of their
// files, which both take from the event's date.

#include <filesystem>
#include <string>
#include <string_view>

#include "ranking/ranking.h"
#include "reports/match_score_report.h"
#include "reports/rank_report.h"
#include "reports/report_context.h"
#include "reports/report_writer.h"
#include "reports/seat_table.h"
#include "reports/traveller_report.h"

namespace swisspairs {

// The three reports of a club print, each run with its own options; the
// club-print form is set on each here.
struct ClubPrintOptions {
  RanksOptions ranks;
  TravellerOptions travellers;
  MatchScoresOptions match_scores;
};

// "Club Print": the ranks, the travellers and the match scores into
// `writer`, in turn.  Returns false as soon as one of them declines (its
// message has been shown).  The ranking and seat table are left holding the
// last report's figures.
bool ReportClubPrint(ReportContext& ctx, ReportWriter& writer, const ClubPrintOptions& options, const LocalTime& now,
                     Ranking& ranking, SeatTable& seats);

// The default results page into an HTML writer: the club print of the ranks
// after the last assigned round with the latest match score and the
// masterpoints, the travellers of every round in full, and the match scores
// of every round.  `data_folder` is where hand records would be read from
// (the page has none).
bool WriteDefaultResults(ReportContext& ctx, ReportWriter& writer, const LocalTime& now,
                         const std::filesystem::path& data_folder, Ranking& ranking, SeatTable& seats);

// `ReportDefault`: writes the default results page into the reports folder
// under ResultsFileName and returns the file; empty when a report declined.
// Throws on an unexpected failure (nothing is written then).
std::filesystem::path ReportDefault(ReportContext& ctx, const std::filesystem::path& reports_folder,
                                    const HtmlStyle& style, const LocalTime& now,
                                    const std::filesystem::path& data_folder, Ranking& ranking, SeatTable& seats);

// File names from an `EventDate` ("dd/mm/yyyy").  A date that is not a
// day of the calendar in that form gives zeros, so no stray character can
// reach a file name.
// "ClubPrint" + yyyy-mm-dd + "S" + session + "-": the club print's base name,
// the event number and extension follow.
std::string ClubPrintFileBase(std::string_view event_date, int session);
// "Results" + event + "-" + month name's first three letters (English) +
// day (two digits) + "-" + year + ".htm", e.g. "Results12-Dec13-2026.htm".
std::string ResultsFileName(int event_number, std::string_view event_date);

}  // namespace swisspairs
