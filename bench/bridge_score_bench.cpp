// Speed of the bridge-score arithmetic that score entry and the table-scorer
// reader run for every result.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "scoring/bridge_score.h"
#include "scoring/score_tables.h"
#include "scoring/vp_scales.h"

namespace {

// Contract index is i mod 5 and result index is (i / 5) mod 5, so all 25 pairings recur every 25
// iterations. For i = 7 that gives "4 S x" with "+1" on board 8, and the board number cycles 1 to
// 32.
void BM_CalculateScore(benchmark::State& state) {
  const std::vector<std::string> contracts = {"1 C", "3 NT", "4 S x", "6 H xx", "7 NT"};
  const std::vector<std::string> results = {"=", "+1", "-2", "-13", "+3"};
  std::size_t i = 0;
  for (auto _ : state) {
    const auto& contract = contracts[i % contracts.size()];
    const auto& result = results[(i / 5) % results.size()];
    benchmark::DoNotOptimize(
        swisspairs::CalculateScore(static_cast<int>(i % 32) + 1, contract, "S", result));
    ++i;
  }
}
BENCHMARK(BM_CalculateScore);

void BM_DecodeAndScoreEntry(benchmark::State& state) {
  for (auto _ : state) {
    const auto decoded = swisspairs::DecodeContract("3NTX-2E", false);
    benchmark::DoNotOptimize(
        swisspairs::CalculateScore(1, decoded.contract, decoded.declarer, decoded.result));
  }
}
BENCHMARK(BM_DecodeAndScoreEntry);

// The tables are built once, outside the loop, so only the lookup is timed. The score sweeps -7600
// to 7600 in steps of 10 and then wraps back to -7600.
void BM_Legal(benchmark::State& state) {
  const swisspairs::ScoreTables tables = swisspairs::InitialiseScores();
  int score = -7600;
  for (auto _ : state) {
    benchmark::DoNotOptimize(tables.Legal(score, 7, false));
    score = score >= 7600 ? -7600 : score + 10;
  }
}
BENCHMARK(BM_Legal);

void BM_InitialiseScores(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(swisspairs::InitialiseScores());
}
BENCHMARK(BM_InitialiseScores);

// The continuous scale rebuilds its table on every conversion.
void BM_WBFContinuousConversion(benchmark::State& state) {
  float margin = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(swisspairs::ImpsToWBFCVPs(margin, static_cast<int>(state.range(0))));
    // The margin climbs by 1.5 from 0 until it passes 60, then restarts at -60; range(0) is the 8
    // or 64 registered below.
    margin = margin > 60 ? -60 : margin + 1.5f;
  }
}
BENCHMARK(BM_WBFContinuousConversion)->Arg(8)->Arg(64);

}  // namespace

BENCHMARK_MAIN();
