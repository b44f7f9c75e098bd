// Speed of the check slips and the assignments list on the scoring
// benchmark's 72-section event (6 tables, 8 rounds of 7 boards, every board
// entered): round 8's slips for every pair, expanded and collated for
// printing, and round 8's assignments.

#include <benchmark/benchmark.h>

#include <string>

#include "bench_event.h"
#include "bench_support.h"
#include "common/prompter.h"
#include "common/text_concat.h"
#include "players/name_tables.h"
#include "ranking/ranking.h"
#include "reports/check_slips.h"
#include "reports/report_writer.h"
#include "reports/seat_table.h"
#include "reports/seating_reports.h"

namespace {

using namespace swisspairs;

struct Field {
  Field() : ev(bench::MakeBenchEvent(72, 6, 8, 7)), ranking(prompter) {
    for (auto& [n, r] : ev.records) {
      if (n != ev.current_event_number) r.event.SectionName = Concat("S", std::to_string(n));
    }
    ev.report_heading = "Bench Club Big Swiss 13/12/2026";
    for (int p = 1; p <= 864; ++p) {
      names.Append({{"", 0, "Player " + std::to_string(p) + "a"}, {"", 0, "Player " + std::to_string(p) + "b"}});
    }
  }
  LoadedEvent ev;
  NameTables names;
  bench::QuietPrompter prompter;
  Ranking ranking;
  SeatTable seats;
};

void CheckSlipsRound8ExpandedCollated(benchmark::State& state) {
  Field f;
  ReportContext ctx{f.ev, f.names, f.prompter, {}};
  CheckSlipsOptions o;
  o.round = 8;
  o.expanded = true;
  o.collated = true;
  o.line_print = true;
  o.per_page = 5;
  for (auto _ : state) {
    ReportWriter w(1);
    ReportCheckSlips(ctx, w, o, f.ranking, f.seats);
    state.counters["lines"] = static_cast<double>(w.lines().size());
  }
}
BENCHMARK(CheckSlipsRound8ExpandedCollated)->Unit(benchmark::kMillisecond);

void AssignmentsRound8(benchmark::State& state) {
  Field f;
  ReportContext ctx{f.ev, f.names, f.prompter, {}};
  AssignsOptions o;
  o.round = 8;
  for (auto _ : state) {
    ReportWriter w(1);
    ReportAssigns(ctx, w, o, f.ranking, f.seats);
    state.counters["lines"] = static_cast<double>(w.lines().size());
  }
}
BENCHMARK(AssignmentsRound8)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
