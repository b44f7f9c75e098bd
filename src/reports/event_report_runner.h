#pragma once
// The report screen's view of the event being worked on (EventReportInfo)
// and the reports themselves behind one entry point (EventReportRunner).
//
// Both work on a LoadedEvent the caller owns and keeps alive for as long as
// they live.  Pair names come from name tables the caller built
// (CombineNames) for the same event.  The runner may narrow a multi-session
// master to one session while a report runs; it always puts the full
// component list back before it returns or throws.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/prompter.h"
#include "players/name_tables.h"
#include "reports/history_report.h"
#include "reports/report_context.h"
#include "reports/report_run.h"
#include "ranking/ranking.h"
#include "reports/seat_table.h"
#include "store/loaded_event.h"

namespace swisspairs {

class EventReportInfo : public ReportEventInfo {
 public:
  // `names` may be null: the pair list then shows numbers only.
  EventReportInfo(const LoadedEvent& ev, const NameTables* names) : ev_(ev), names_(names) {}

  int EventNumber() const override;
  int Rounds() const override;
  int LastAssignedRound() const override;
  int LastCompleteRound() const override;
  bool RoundStarted(int round) const override;
  bool RoundComplete(int round) const override;
  bool MultiSession() const override;
  int Sessions() const override;
  bool Stratified() const override;
  bool BluePointed() const override;
  std::string MPScale() const override;
  std::string EventDate() const override;
  std::string ReportNote() const override;
  std::vector<std::string> SectionNames() const override;
  std::vector<std::string> PairItems() const override;

 private:
  const LoadedEvent& ev_;
  const NameTables* names_;
};

class EventReportRunner : public ReportRunner {
 public:
  // Every reference must outlive the runner.  `save` may be empty: a
  // changed note then stays in memory only.
  EventReportRunner(LoadedEvent& ev, const NameTables& names, Prompter& prompter, ReportEventSaver save = {});

  // The adjustments list the history report ends with.
  void set_adjustments_writer(AdjustmentsWriter writer) { adjustments_ = std::move(writer); }

  // The data folder hand records are read from (its Deals folder).
  void set_data_folder(std::filesystem::path folder) { data_folder_ = std::move(folder); }

  // The ranking and seat table the last report left (reports share them).
  const Ranking& ranking() const { return ranking_; }
  const SeatTable& seats() const { return seats_; }

  // Runs the chosen report into `writer`.  A report this program does not
  // have yet declines with "The <report> report is not available yet".
  // Throws on an unexpected failure (the controller reports it).
  bool Run(const ReportRequest& request, ReportWriter& writer) override;

  // The default results page (an HTML writer) as a report of its own.
  bool RunResults(const ReportRequest& request, ReportWriter& writer);

  // The title line and the opponents table of rounds 1..round (0 = the last
  // assigned round) as a report of its own.
  bool RunOpponents(const ReportRequest& request, ReportWriter& writer);

 private:
  LoadedEvent& ev_;
  const NameTables& names_;
  Prompter& prompter_;
  ReportEventSaver save_;
  Ranking ranking_;
  SeatTable seats_;
  AdjustmentsWriter adjustments_;
  std::filesystem::path data_folder_;
};

}  // namespace swisspairs
