// Report speed on the scoring benchmark's 72-section event (6 tables, 8
// rounds of 7 boards, every board entered): the rank report with every
// column, the match scores of all rounds for printing, the history at round
// 8, "Find Player" matching every pair, and the travellers, frequency charts
// and table scores (the travellers also as a PDF).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench_event.h"
#include "bench_support.h"
#include "common/prompter.h"
#include "common/text_concat.h"
#include "players/name_tables.h"
#include "ranking/ranking.h"
#include "reports/history_report.h"
#include "reports/match_score_report.h"
#include "reports/paginate.h"
#include "reports/pdf_writer.h"
#include "reports/rank_report.h"
#include "reports/report_writer.h"
#include "reports/seat_table.h"
#include "reports/traveller_report.h"

namespace {

using namespace swisspairs;

using bench::QuietPrompter;

// The event with section names and every pair named "Player <n>a/b".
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
  QuietPrompter prompter;
  Ranking ranking;
  SeatTable seats;
};

void RanksAllColumnsRound8(benchmark::State& state) {
  Field f;
  ReportContext ctx{f.ev, f.names, f.prompter, {}};
  RanksOptions o;
  o.round = 8;
  o.match_scores = o.boards = o.swiss_points = o.win_draw = o.nbo_numbers = o.assigns = true;
  for (auto _ : state) {
    ReportWriter w(1);
    ReportRanks(ctx, w, o, {}, f.ranking, f.seats);
    state.counters["lines"] = static_cast<double>(w.lines().size());
  }
}
BENCHMARK(RanksAllColumnsRound8)->Unit(benchmark::kMillisecond);

void MatchScoresAllRoundsForPrinting(benchmark::State& state) {
  Field f;
  ReportContext ctx{f.ev, f.names, f.prompter, {}};
  MatchScoresOptions o;
  o.line_print = true;
  o.with_names = true;
  for (auto _ : state) {
    ReportWriter w(1);
    ReportMatchScores(ctx, w, o, f.ranking);
    state.counters["lines"] = static_cast<double>(w.lines().size());
  }
}
BENCHMARK(MatchScoresAllRoundsForPrinting)->Unit(benchmark::kMillisecond);

void HistoryRound8(benchmark::State& state) {
  Field f;
  ReportContext ctx{f.ev, f.names, f.prompter, {}};
  for (auto _ : state) {
    ReportWriter w(1);
    ReportHistory(ctx, w, 8, {}, f.ranking, f.seats);
    state.counters["lines"] = static_cast<double>(w.lines().size());
  }
}
BENCHMARK(HistoryRound8)->Unit(benchmark::kMillisecond);

void FindPlayerEveryPair(benchmark::State& state) {
  Field f;
  ReportContext ctx{f.ev, f.names, f.prompter, {}};
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "sp-report-bench";
  for (auto _ : state) {
    const FindPlayerResult r = FindPlayer(ctx, "player", folder, f.ranking, f.seats);
    state.counters["pairs"] = static_cast<double>(r.pairs.size());
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(FindPlayerEveryPair)->Unit(benchmark::kMillisecond);

void TravellersAllRounds(benchmark::State& state) {
  Field f;
  ReportContext ctx{f.ev, f.names, f.prompter, {}};
  TravellerOptions o;
  o.line_print = state.range(0) == 1;
  for (auto _ : state) {
    ReportWriter w(state.range(0) == 1 ? 1 : 2);
    ReportTravellers(ctx, w, o);
    state.counters["lines"] = static_cast<double>(w.lines().size());
  }
}
// 1: text for printing (page marks); 2: HTML.
BENCHMARK(TravellersAllRounds)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The "PDF File" path of the report screen and `report travellers --format
// pdf`: the text for printing, saved, paginated at 60 lines and written as
// a PDF in the default "Courier New" 10, portrait.
void TravellersAllRoundsPdf(benchmark::State& state) {
  Field f;
  ReportContext ctx{f.ev, f.names, f.prompter, {}};
  TravellerOptions o;
  o.line_print = true;
  const auto dir = std::filesystem::temp_directory_path() / "sp-report-bench";
  std::filesystem::create_directories(dir);
  const auto file = dir / "TravellersRAll-1.txt";
  int pages = 0;
  for (auto _ : state) {
    ReportWriter w(1);
    ReportTravellers(ctx, w, o);
    w.Save(file);
    FilePaginate(file, 60);
    pages = TextFileToPdf(file, {10, false, 60}).pages;
  }
  state.counters["pages"] = pages;
}
BENCHMARK(TravellersAllRoundsPdf)->Unit(benchmark::kMillisecond);

void FrequencyChartsSession1(benchmark::State& state) {
  Field f;
  ReportContext ctx{f.ev, f.names, f.prompter, {}};
  FrequencyOptions o;
  o.session = 1;
  o.line_print = true;
  for (auto _ : state) {
    ReportWriter w(1);
    ReportFrequencyCharts(ctx, w, o);
    state.counters["lines"] = static_cast<double>(w.lines().size());
  }
}
BENCHMARK(FrequencyChartsSession1)->Unit(benchmark::kMillisecond);

void TableScoresAllRounds(benchmark::State& state) {
  Field f;
  ReportContext ctx{f.ev, f.names, f.prompter, {}};
  TableScoresOptions o;
  o.line_print = true;
  for (auto _ : state) {
    ReportWriter w(1);
    ReportTableScores(ctx, w, o, f.ranking);
    state.counters["lines"] = static_cast<double>(w.lines().size());
  }
}
BENCHMARK(TableScoresAllRounds)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
