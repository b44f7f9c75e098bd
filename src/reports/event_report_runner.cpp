/*
 * Answers the report screen's questions about the loaded event and sends each report request to
 * the matching report function. EventReportInfo reads every figure from the current event's master
 * record and returns zero, false or empty text when that record is absent. EventReportRunner turns
 * the request's ticked captions into each report's options and builds a fresh ReportContext on
 * every call. It passes its own ranking and seat table to the reports that take them, so each of
 * those reports starts from what the previous one left. A choice with no case in Run ends in a
 * warning and false.
 */
#include "reports/event_report_runner.h"

#include <algorithm>

#include <fmt/format.h>

#include "draw/draw_state.h"
#include "draw/swiss_draw.h"
#include "properties/properties_report.h"
#include "reports/history_report.h"
#include "reports/match_score_report.h"
#include "reports/rank_report.h"
#include "reports/report_layout.h"
#include "reports/check_slips.h"
#include "reports/club_print.h"
#include "reports/seating_reports.h"
#include "reports/traveller_report.h"

namespace swisspairs {
namespace {

// The master is the record keyed by the current event number. The result is nullptr when the map
// lacks that key, and the accessors below check for this before reading.
const EventRecord* MasterOf(const LoadedEvent& ev) {
  const auto it = ev.records.find(ev.current_event_number);
  return it == ev.records.end() ? nullptr : &it->second.event;
}

}  // namespace

int EventReportInfo::EventNumber() const { return ev_.current_event_number; }

int EventReportInfo::Rounds() const {
  const EventRecord* m = MasterOf(ev_);
  return m ? m->Rounds : 0;
}

int EventReportInfo::LastAssignedRound() const {
  const EventRecord* m = MasterOf(ev_);
  return m ? m->LastAssignedRound : 0;
}

// Counts complete rounds from round 1 upward and stops at the first incomplete one. For example,
// rounds 1 and 2 complete, 3 not and 4 complete gives 2. The count is capped by both the last
// assigned round and kMaxRounds.
int EventReportInfo::LastCompleteRound() const {
  const int last = std::min(LastAssignedRound(), kMaxRounds);
  int c = 0;
  while (c < last && RoundComplete(c + 1)) ++c;
  return c;
}

bool EventReportInfo::RoundStarted(int round) const {
  // Round 0 is outside the accepted range here, whereas RoundComplete below accepts 0.
  if (!MasterOf(ev_) || round < 1 || round > kMaxRounds) return false;
  // The qualified name calls the free function; the unqualified name would find this member first.
  return swisspairs::RoundStarted(ev_, round);
}

bool EventReportInfo::RoundComplete(int round) const {
  if (!MasterOf(ev_) || round < 0 || round > kMaxRounds) return false;
  return swisspairs::RoundComplete(ev_, round);
}

bool EventReportInfo::MultiSession() const {
  const EventRecord* m = MasterOf(ev_);
  return m && m->EventKind == kKindMultiSession;
}

int EventReportInfo::Sessions() const {
  const EventRecord* m = MasterOf(ev_);
  return m ? m->Sessions : 0;
}

bool EventReportInfo::Stratified() const {
  const EventRecord* m = MasterOf(ev_);
  return m && m->Stratified;
}

bool EventReportInfo::BluePointed() const {
  const EventRecord* m = MasterOf(ev_);
  return m && m->BluePointed;
}

std::string EventReportInfo::MPScale() const {
  const EventRecord* m = MasterOf(ev_);
  return m ? m->MPScale : std::string();
}

std::string EventReportInfo::EventDate() const {
  const EventRecord* m = MasterOf(ev_);
  return m ? m->EventDate : std::string();
}

std::string EventReportInfo::ReportNote() const {
  const EventRecord* m = MasterOf(ev_);
  return m ? TrimText(m->ReportNote) : std::string();
}

std::vector<std::string> EventReportInfo::SectionNames() const {
  std::vector<std::string> names;
  if (!MasterOf(ev_)) return names;
  // Gives one trimmed name per section of the first session, in the order FirstSessionSections
  // returns them.
  for (const int n : FirstSessionSections(ev_)) names.push_back(TrimText(ev_.At(n).event.SectionName));
  return names;
}

std::vector<std::string> EventReportInfo::PairItems() const {
  std::vector<std::string> items;
  // Without name tables this returns no items at all.
  if (names_ == nullptr) return items;
  for (int p = 1; p <= names_->pair_count(); ++p) {
    const auto [first, second] = names_->PairPlayerNames(p);
    // For example, pair 3 with players "A" and "B" gives "3  A & B", with two spaces after the
    // number.
    items.push_back(fmt::format("{}  {} & {}", p, first, second));
  }
  return items;
}

// ranking_ is built with the prompter. The default adjustments writer captures this, so it lists
// the runner's own event and names through DisplayAdjusts until set_adjustments_writer replaces
// it.
EventReportRunner::EventReportRunner(LoadedEvent& ev, const NameTables& names, Prompter& prompter,
                                     ReportEventSaver save)
    : ev_(ev),
      names_(names),
      prompter_(prompter),
      save_(std::move(save)),
      ranking_(prompter),
      adjustments_([this](ReportWriter& w) { DisplayAdjusts(w, ev_, names_); }) {}

namespace {

// A caption missing from the boxes counts as unticked. Captions must match exactly, including odd
// spacing and trailing spaces such as "Ranks / In Pair Order ".
bool Ticked(const ReportRequest& r, const std::string& caption) {
  const auto it = r.boxes.find(caption);
  return it != r.boxes.end() && it->second;
}

// A report's options with the session, section and round the request
// covers, and whether it is written for printing.
template <typename Options>
Options ScopedOptions(const ReportRequest& r) {
  // Options must have session, section, round and line_print members. The check slips and
  // assignments options are filled by hand in Run instead.
  Options o;
  o.session = r.session;
  o.section = r.section;
  o.round = r.round;
  o.line_print = r.for_printing;
  return o;
}

RanksOptions RanksFrom(const ReportRequest& r) {
  auto o = ScopedOptions<RanksOptions>(r);
  o.assigns = Ticked(r, "Ranks + Next Round Assigns");
  o.match_scores = Ticked(r, "Ranks + Match Scores");
  o.boards = Ticked(r, "Ranks + Boards Played");
  o.session_cf = Ticked(r, "Ranks + Session C/F Scores");
  o.all_sessions = Ticked(r, "Ranks + Session Scores");
  o.last_round = Ticked(r, "Ranks + Latest Match Score");
  o.exclude_adjustments = Ticked(r, "Ranks / Exc Adjustments");
  o.omit_in_play = Ticked(r, "Ranks / Exc Matches in Play");
  o.include_missing = Ticked(r, "Ranks / Inc Missing Pairs");
  o.nbo_numbers = Ticked(r, "Ranks + NBO Numbers");
  o.swiss_points = Ticked(r, "Ranks + Tie-Break Points");
  o.pair_order = Ticked(r, "Ranks / In Pair Order ");
  o.win_draw = Ticked(r, "Ranks + Matches Won/Drawn");
  // Any ticked caption that begins "Ranks + Masterpoints(" turns masterpoints on, whatever follows
  // the parenthesis.
  for (const auto& [caption, ticked] : r.boxes) {
    if (ticked && caption.starts_with("Ranks + Masterpoints(")) o.masterpoints = true;
  }
  o.filter = r.filter;
  o.note = r.note;
  return o;
}

MatchScoresOptions MatchScoresFrom(const ReportRequest& r) {
  auto o = ScopedOptions<MatchScoresOptions>(r);
  o.with_names = Ticked(r, "MatchScores + Names");
  o.vps_only = Ticked(r, "MatchScores / Results Only");
  return o;
}

TravellerOptions TravellersFrom(const ReportRequest& r, const std::filesystem::path& data_folder) {
  auto o = ScopedOptions<TravellerOptions>(r);
  // Full is the default, and travellers are condensed only when that box is ticked.
  o.full = !Ticked(r, "Travellers / Condensed");
  o.group_sections = Ticked(r, "Travellers / Group Sections");
  o.hand_records = Ticked(r, "Travellers + Hand Records");
  o.ns_order = Ticked(r, "Travellers / in NS Order");
  o.pair_names = Ticked(r, "Travellers + Pair Names");
  o.suit_order = Ticked(r, "Travellers / in Suit/Declarer Order");
  o.data_folder = data_folder;
  return o;
}

}  // namespace

bool EventReportRunner::Run(const ReportRequest& request, ReportWriter& writer) {
  // Each call gets a new context binding the event, names, prompter and saver, while ranking_ and
  // seats_ carry over between calls.
  ReportContext ctx{ev_, names_, prompter_, save_};
  switch (request.choice) {
    case ReportChoice::Ranks:
      return ReportRanks(ctx, writer, RanksFrom(request), request.now, ranking_, seats_);
    case ReportChoice::MatchScores:
      return ReportMatchScores(ctx, writer, MatchScoresFrom(request), ranking_);
    case ReportChoice::Travellers:
      return ReportTravellers(ctx, writer, TravellersFrom(request, data_folder_));
    case ReportChoice::ClubPrint:
      // The three options are built from the same request as the single reports, so the club print
      // follows the same ticks; ReportClubPrint then sets club_print on each.
      return ReportClubPrint(ctx, writer,
                             {RanksFrom(request), TravellersFrom(request, data_folder_), MatchScoresFrom(request)},
                             request.now, ranking_, seats_);
    case ReportChoice::Frequencies: {
      auto o = ScopedOptions<FrequencyOptions>(request);
      o.hand_records = Ticked(request, "Frequencies + Hand Records");
      o.data_folder = data_folder_;
      return ReportFrequencyCharts(ctx, writer, o);
    }
    case ReportChoice::TableScores:
      return ReportTableScores(ctx, writer, ScopedOptions<TableScoresOptions>(request), ranking_);
    case ReportChoice::History:
      return ReportHistory(ctx, writer, request.round, request.now, ranking_, seats_, adjustments_);
    case ReportChoice::CheckSlips: {
      // ScopedOptions is not used here because these options have no session field. per_page is
      // taken from the request, replacing the struct's default of 5.
      CheckSlipsOptions o;
      o.section = request.section;
      o.round = request.round;
      o.collated = Ticked(request, "CheckSlips / Collated (for Guillorine)");
      o.expanded = Ticked(request, "CheckSlips / Expanded");
      o.no_leader = Ticked(request, "CheckSlips /  exc Leader Info");
      o.pair_order = Ticked(request, "CheckSlips / in Pair Order ");
      o.one_per_row = Ticked(request, "CheckSlips / One per Row");
      o.pair = request.check_slips_pair;
      o.line_print = request.for_printing;
      o.per_page = request.check_per_page;
      return ReportCheckSlips(ctx, writer, o, ranking_, seats_);
    }
    case ReportChoice::Movement:
      // Movement and line-up return no result, so these cases always report success.
      ReportMovement(ctx, writer, {request.section, request.for_printing});
      return true;
    case ReportChoice::StartLineup:
      ReportLineUp(ctx, writer,
                   {request.round, request.section, Ticked(request, "Draw Slips"), request.for_printing});
      return true;
    case ReportChoice::Assignments: {
      AssignsOptions o;
      o.round = request.round;
      o.section = request.section;
      o.condensed = Ticked(request, "Assignments / Condensed");
      o.line_print = request.for_printing;
      o.per_page = request.assigns_per_page;
      return ReportAssigns(ctx, writer, o, ranking_, seats_);
    }
    default:
      break;
  }
  // When the choice has no caption in ReportChoiceItems the name falls back to "chosen", giving
  // "The chosen report is not available yet".
  const auto& items = ReportChoiceItems();
  const auto index = static_cast<std::size_t>(request.choice);
  const std::string name = index < items.size() ? items[index] : "chosen";
  prompter_.Message(fmt::format("The {} report is not available yet", name), Icon::Warning);
  return false;
}

bool EventReportRunner::RunResults(const ReportRequest& request, ReportWriter& writer) {
  ReportContext ctx{ev_, names_, prompter_, save_};
  return WriteDefaultResults(ctx, writer, request.now, data_folder_, ranking_, seats_);
}

bool EventReportRunner::RunOpponents(const ReportRequest& request, ReportWriter& writer) {
  ReportContext ctx{ev_, names_, prompter_, save_};
  const EventRecord& master = ReportMaster(ev_);
  ReportPageHead(ctx, writer, "Opponents", "");
  writer.TableStart(false);
  // A round of 0 or below means the master's last assigned round.
  PrintOpponents(ctx, writer, ranking_, request.round > 0 ? request.round : master.LastAssignedRound);
  // Footer and then PageEnd close the page that ReportPageHead opened.
  writer.Footer(request.now);
  writer.PageEnd();
  return true;
}

}  // namespace swisspairs
