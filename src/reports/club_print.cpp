/*
 * Runs the club print as three existing reports in sequence, each with its club-print flag forced
 * on. It also builds the default results page from a fixed set of options and derives file names
 * from an event date. ReadDay is the one gate for dates: when it rejects the text, both name
 * builders fall back to zero fields, so only digits reach a file name. ReportDefault writes the
 * page to disk only after every report has succeeded.
 */
#include "reports/club_print.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <optional>

#include <fmt/format.h>

namespace swisspairs {
namespace {

struct Day {
  int day = 0, month = 0, year = 0;
};

// Accepts only a non-empty run of ASCII digits, so signs and spaces are refused. Fields here are
// at most four digits, so the int cannot overflow.
std::optional<int> Digits(std::string_view s) {
  if (s.empty() || !std::all_of(s.begin(), s.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
    return std::nullopt;
  }
  int v = 0;
  for (const char c : s) v = v * 10 + (c - '0');
  return v;
}

// A "dd/mm/yyyy" text that names a day of the calendar.
std::optional<Day> ReadDay(std::string_view date) {
  // Positions are fixed. "05/11/2026" passes this shape test, while "5/11/2026" has 9 characters
  // and is refused before any digit is read.
  if (date.size() != 10 || date[2] != '/' || date[5] != '/') return std::nullopt;
  const auto d = Digits(date.substr(0, 2));
  const auto m = Digits(date.substr(3, 2));
  const auto y = Digits(date.substr(6, 4));
  if (!d || !m || !y) return std::nullopt;
  // year_month_day::ok rejects days the calendar lacks, such as "31/04/2026", "29/02/2025", day 0
  // or month 13. This keeps kMonths[month - 1] in range later.
  const std::chrono::year_month_day ymd{std::chrono::year(*y), std::chrono::month(static_cast<unsigned>(*m)),
                                        std::chrono::day(static_cast<unsigned>(*d))};
  if (!ymd.ok()) return std::nullopt;
  return Day{*d, *m, *y};
}

}  // namespace

bool ReportClubPrint(ReportContext& ctx, ReportWriter& w, const ClubPrintOptions& options, const LocalTime& now,
                     Ranking& ranking, SeatTable& seats) {
  // These are copies, so the club_print flags set here never reach the caller's options.
  RanksOptions ranks = options.ranks;
  ranks.club_print = true;
  TravellerOptions travellers = options.travellers;
  travellers.club_print = true;
  MatchScoresOptions match_scores = options.match_scores;
  match_scores.club_print = true;
  // && short-circuits, so a report that declines stops the ones after it, and the writer holds
  // only the reports that ran.
  return ReportRanks(ctx, w, ranks, now, ranking, seats) && ReportTravellers(ctx, w, travellers) &&
         ReportMatchScores(ctx, w, match_scores, ranking);
}

bool WriteDefaultResults(ReportContext& ctx, ReportWriter& w, const LocalTime& now,
                         const std::filesystem::path& data_folder, Ranking& ranking, SeatTable& seats) {
  ClubPrintOptions o;
  o.ranks.header = true;
  // Ranks are taken after the last assigned round. The travellers and match scores keep their
  // default options apart from the fields set below.
  o.ranks.round = ReportMaster(ctx.ev).LastAssignedRound;
  o.ranks.last_round = true;
  o.ranks.masterpoints = true;
  o.ranks.note = ReportMaster(ctx.ev).ReportNote;  // the stored note, unchanged
  o.travellers.full = true;
  o.travellers.data_folder = data_folder;
  return ReportClubPrint(ctx, w, o, now, ranking, seats);
}

std::filesystem::path ReportDefault(ReportContext& ctx, const std::filesystem::path& reports_folder,
                                    const HtmlStyle& style, const LocalTime& now,
                                    const std::filesystem::path& data_folder, Ranking& ranking, SeatTable& seats) {
  ReportWriter w(2, style);
  // Returns an empty path before the folder is created or anything is saved, so a declined report
  // leaves no file.
  if (!WriteDefaultResults(ctx, w, now, data_folder, ranking, seats)) return {};
  const std::filesystem::path file =
      reports_folder / ResultsFileName(ctx.ev.current_event_number, ReportMaster(ctx.ev).EventDate);
  // create_directories does nothing when the folder already exists and throws filesystem_error
  // when it cannot be made.
  std::filesystem::create_directories(reports_folder);
  w.Save(file);
  return file;
}

std::string ClubPrintFileBase(std::string_view event_date, int session) {
  const std::optional<Day> d = ReadDay(event_date);
  // For example, "05/11/2026" with session 2 gives "ClubPrint2026-11-05S2-", and an unreadable
  // date gives "ClubPrint0000-00-00S2-".
  return d ? fmt::format("ClubPrint{:04}-{:02}-{:02}S{}-", d->year, d->month, d->day, session)
           : fmt::format("ClubPrint0000-00-00S{}-", session);
}

std::string ResultsFileName(int event_number, std::string_view event_date) {
  static constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const std::optional<Day> d = ReadDay(event_date);
  if (!d) return fmt::format("Results{}-00-0000.htm", event_number);
  // For example, event 12 with "13/12/2026" gives "Results12-Dec13-2026.htm". After ReadDay the
  // month is 1..12, so the index is 0..11.
  return fmt::format("Results{}-{}{:02}-{:04}.htm", event_number, kMonths[static_cast<std::size_t>(d->month - 1)],
                     d->day, d->year);
}

}  // namespace swisspairs
