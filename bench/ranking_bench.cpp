// Ranking speed: ordering 1000 pairs, a rank history of 40 rounds over 1000
// pairs from results already scored, and GetTotals over the 72-section event
// of the scoring benchmark next to that event's scoring alone.

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "common/prompter.h"
#include "ranking/ranking.h"
#include "scoring/board_scores.h"
#include "scoring/scoring_view.h"
#include "store/numbering.h"
#include "bench_event.h"
#include "bench_support.h"

namespace {

using namespace swisspairs;

using bench::QuietPrompter;


// 1000 pairs over 40 rounds with round scores put in directly (no boards).
struct Field {
  Field() : ev(bench::MakeBenchEvent(5, 100, 40, 0)), ranking(prompter) {
    std::mt19937 rng(3);
    std::uniform_int_distribution<int> vp(0, 200);
    MatchTables& t = ranking.match_tables();
    for (int r = 1; r <= 40; ++r) {
      for (int p = 1; p <= 1000; ++p) t.round_score(r, p) = static_cast<float>(vp(rng)) / 10.0f;
    }
    ranking.SetArrayAdjust(ev, 1, false);
    ranking.SetArrayMissing(ev.Master().event);
    ranking.GetRankVPs(ev, 1, 40);
  }
  QuietPrompter prompter;
  LoadedEvent ev;
  Ranking ranking;
};

void GetRanks1000(benchmark::State& state) {
  auto field = std::make_unique<Field>();
  for (auto _ : state) {
    field->ranking.GetRanks(field->ev, 1, 1000);
    benchmark::DoNotOptimize(field->ranking.CompRanked(1));
  }
}
BENCHMARK(GetRanks1000)->Unit(benchmark::kMicrosecond);

// The same with the wins and draws counted afresh each time (40 rounds), as
// after new results.
void GetRanks1000CountingWins(benchmark::State& state) {
  auto field = std::make_unique<Field>();
  for (auto _ : state) {
    field->ranking.match_tables();
    field->ranking.GetRanks(field->ev, 1, 1000);
    benchmark::DoNotOptimize(field->ranking.CompRanked(1));
  }
}
BENCHMARK(GetRanks1000CountingWins)->Unit(benchmark::kMicrosecond);

void RankHistory40Rounds1000Pairs(benchmark::State& state) {
  auto field = std::make_unique<Field>();
  for (auto _ : state) {
    field->ranking.match_tables();  // results "changed": the sums start afresh
    for (int r = 1; r <= 40; ++r) field->ranking.GetRankVPs(field->ev, 1, r);
    benchmark::DoNotOptimize(field->ranking.RankHistory(40, 1));
  }
}
BENCHMARK(RankHistory40Rounds1000Pairs)->Unit(benchmark::kMillisecond);

// The 72-section event of the scoring benchmark: 6 tables, 8 rounds of 7.
void ScoringOnly72Sections(benchmark::State& state) {
  LoadedEvent ev = bench::MakeBenchEvent(72, 6, 8, 7);
  QuietPrompter prompter;
  auto tables = std::make_unique<MatchTables>();
  MatchOptions options;
  for (auto _ : state) {
    ScoringEvent view = MakeScoringEvent(ev, 0);
    auto scores = std::make_unique<BoardScores>(72);
    tables->Clear();
    for (int b = 1; b <= kMaxBoards; ++b) scores->SetBoardMPs(view, b, 0, &prompter);
    for (int s = 1; s <= 72; ++s) {
      for (int t = 1; t <= 6; ++t) {
        for (int r = 1; r <= 8; ++r) SetMatchVPs(view, *scores, s, t, r, options, *tables);
      }
    }
    benchmark::DoNotOptimize(tables->round_score(8, 1));
  }
}
BENCHMARK(ScoringOnly72Sections)->Unit(benchmark::kMillisecond);

void GetTotals72Sections(benchmark::State& state) {
  LoadedEvent ev = bench::MakeBenchEvent(72, 6, 8, 7);
  QuietPrompter prompter;
  auto ranking = std::make_unique<Ranking>(prompter);
  for (auto _ : state) {
    ranking->GetTotals(ev, 1, 8, false);
    benchmark::DoNotOptimize(ranking->CompRanked(1));
  }
}
BENCHMARK(GetTotals72Sections)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
