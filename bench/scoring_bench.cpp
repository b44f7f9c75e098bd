// Board and match scoring speed: one board over 100 tables, and every board
// and match of a 72-section event of 8 rounds of 7 boards.

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "scoring/board_field.h"
#include "scoring/board_scores.h"
#include "scoring/match_results.h"
#include "scoring/vp_scales.h"
#include "store/board_record.h"
#include "store/event_record.h"
#include "store/numbering.h"

namespace {

using namespace swisspairs;

// Builds n score codes drawn evenly from ten fixed values, so each board repeats a few scores many
// times; a fixed seed gives the same codes on every run, which keeps timings comparable. For
// example, RandomCodes(100, 7) gives 100 entries, each one of the ten values.
std::vector<int16_t> RandomCodes(int n, unsigned seed) {
  std::mt19937 rng(seed);
  // Scores cluster as on a real board: a few contracts, a few results each.
  std::uniform_int_distribution<int> pick(0, 9);
  const int16_t common[] = {620, 650, 170, 140, -100, -200, 420, 600, -50, 110};
  std::vector<int16_t> codes(n);
  for (auto& c : codes) c = common[pick(rng)];
  return codes;
}

// Gives the label shown beside a result for a scoring-method constant; a value not listed gives
// "?" instead of failing.
const char* MethodName(int method) {
  switch (method) {
    case kSwissPairs: return "Swiss Pairs";
    case kSwissPercents: return "Swiss Percents";
    case kButler: return "Butler";
    case kCrossImpComparisons: return "Cross-Imp comparisons";
    case kCrossImpSqrt: return "Cross-Imp sqrt";
    case kCrossImpRaw: return "Cross-Imp";
    default: return "?";
  }
}

// Times one scoring of 100 tables' scores under the method passed as the argument. The codes,
// output arrays, frequency table and settings are built once outside the loop, so only Score is
// timed, and ns and ew are written again on each pass.
void OneBoard(benchmark::State& state) {
  const int method = static_cast<int>(state.range(0));
  const std::vector<int16_t> codes = RandomCodes(100, 7);
  // One null entry per table, sized to match codes.
  std::vector<const WeightedParts*> weighted(codes.size(), nullptr);
  std::vector<float> ns(codes.size()), ew(codes.size());
  auto table = std::make_unique<FrequencyTable>();
  BoardFieldScorer scorer;
  FieldSettings settings;
  settings.method = method;
  // Set to the count of codes, 100.
  settings.expected = 100;
  for (auto _ : state) {
    FieldOutcome out = scorer.Score(settings, codes, weighted, ns, ew, *table, nullptr);
    // Both results are passed to DoNotOptimize so the compiler cannot drop a call whose output is
    // otherwise unused.
    benchmark::DoNotOptimize(out);
    benchmark::DoNotOptimize(ns.data());
  }
  state.SetLabel(MethodName(method));
}
// Three of the six methods are timed here; WholeEvent below covers all six.
BENCHMARK(OneBoard)->Arg(kSwissPairs)->Arg(kButler)->Arg(kCrossImpRaw);

// Builds the records of a 72-section event in memory, plus the ScoringEvent view over them. Every
// record lives on the heap behind a unique_ptr, so the raw pointers in view keep pointing at the
// same objects for the life of this object.
struct BigEvent {
  static constexpr int kSections = 72;
  static constexpr int kTables = 6;
  static constexpr int kRounds = 8;
  static constexpr int kBoardsPerRound = 7;

  explicit BigEvent(int method, bool in_sections) {
    master = std::make_unique<EventRecord>();
    master->ScoringMethod = static_cast<uint8_t>(method);
    master->InSections = in_sections;
    master->ConvertToVPs = true;
    // 72 sections of 6 tables gives 432 tables in the field.
    master->Tables = kSections * kTables;
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> pick(0, 9);
    const int16_t common[] = {620, 650, 170, 140, -100, -200, 420, 600, -50, 110};
    for (int s = 0; s < kSections; ++s) {
      auto ev = std::make_unique<EventRecord>();
      ev->Tables = kTables;
      ev->Pairs = 2 * kTables;
      // Each section takes the next 12 pair numbers: section 0 has 1..12 and section 1 has 13..24.
      ev->FirstPair = static_cast<int16_t>(2 * kTables * s + 1);
      ev->LowBoard = 1;
      ev->FirstRound = 1;
      ev->Rounds = kRounds;
      ev->BoardsPerRound = kBoardsPerRound;
      ev->Boards = kRounds * kBoardsPerRound;
      auto boards = std::make_unique<BoardRecord>();
      auto contracts = std::make_unique<ContractRecord>();
      for (int r = 1; r <= kRounds; ++r) {
        for (int t = 1; t <= kTables; ++t) {
          const int16_t ns = static_cast<int16_t>(ev->FirstPair + 2 * (t - 1));
          // FirstPair is odd and the offset is odd, so EW pairs are even and never meet an NS
          // pair. Example in section 0: round 1, table 1 gives ns 1, ew 1+1=2; round 8, table 6
          // gives ns 11, ew 1+(10+15)%12=2.
          const int16_t ew = static_cast<int16_t>(ev->FirstPair + (2 * (t - 1) + 2 * r - 1) % (2 * kTables));
          SetMovement(*ev, r, t, {ns, ew, static_cast<int16_t>(r)});
          // Round r plays boards (r-1)*7+1 to r*7, so round 1 plays boards 1..7 and round 8 plays
          // 50..56.
          for (int b = (r - 1) * kBoardsPerRound + 1; b <= r * kBoardsPerRound; ++b) {
            boards->At(b, t) = {ns, ew, 14};
            contracts->At(b, t).ScoreCode = common[pick(rng)];
          }
        }
      }
      // The three vectors are pushed in step, so index s in each one belongs to the same section;
      // the view built below relies on this.
      sections.push_back(std::move(ev));
      board_records.push_back(std::move(boards));
      contract_records.push_back(std::move(contracts));
    }
    // The view stores pointers to the heap objects, not to the vector slots, so later growth of
    // the vectors does not move what it points at.
    view.master = master.get();
    for (int s = 0; s < kSections; ++s) {
      view.sections.push_back({sections[s].get(), board_records[s].get(), contract_records[s].get()});
    }
  }

  std::unique_ptr<EventRecord> master;
  std::vector<std::unique_ptr<EventRecord>> sections;
  std::vector<std::unique_ptr<BoardRecord>> board_records;
  std::vector<std::unique_ptr<ContractRecord>> contract_records;
  ScoringEvent view;
};

// Scores every board, then every match, as a rescore of the event does.
void Rescore(benchmark::State& state, BigEvent& event) {
  // Scores and tables are made once, before timing. Each pass scores all 56 boards first, then all
  // 72×6×8 = 3456 matches, because the matches read the board scores just set.
  auto scores = std::make_unique<BoardScores>(BigEvent::kSections);
  auto tables = std::make_unique<MatchTables>();
  MatchOptions options;
  for (auto _ : state) {
    for (int b = 1; b <= BigEvent::kRounds * BigEvent::kBoardsPerRound; ++b) {
      scores->SetBoardMPs(event.view, b, 0, nullptr);
    }
    for (int s = 1; s <= BigEvent::kSections; ++s) {
      for (int t = 1; t <= BigEvent::kTables; ++t) {
        for (int r = 1; r <= BigEvent::kRounds; ++r) SetMatchVPs(event.view, *scores, s, t, r, options, *tables);
      }
    }
    // Reading one round score keeps the rescore from being optimised away.
    benchmark::DoNotOptimize(tables->round_score(8, 1));
  }
}

// Argument 0 is the method and a nonzero argument 1 means within sections. The event is built
// before the timed loop, so only Rescore's loop is measured.
void WholeEvent(benchmark::State& state) {
  const int method = static_cast<int>(state.range(0));
  const bool in_sections = state.range(1) != 0;
  BigEvent event(method, in_sections);
  Rescore(state, event);
  state.SetLabel(std::string(MethodName(method)) + (in_sections ? ", within sections" : ", across the field"));
}
// Every scoring method, within sections and across the field.
BENCHMARK(WholeEvent)
    ->ArgsProduct({{kSwissPairs, kSwissPercents, kButler, kCrossImpComparisons, kCrossImpSqrt, kCrossImpRaw}, {1, 0}})
    ->Unit(benchmark::kMillisecond);

// Butler across the field under each IMP scale: the scales differ in how
// their matches are turned into VPs.
void WholeEventScale(benchmark::State& state) {
  // The scale is put on the master after the event is built and before any rescoring.
  // DenseRange(0, 6) runs codes 0 to 6, which is seven runs.
  const int scale = static_cast<int>(state.range(0));
  BigEvent event(kButler, false);
  event.master->VPScale = static_cast<uint8_t>(scale);
  Rescore(state, event);
  state.SetLabel("Butler, across the field, " + std::string(ImpScaleListText(ImpScaleFromCode(scale))));
}
BENCHMARK(WholeEventScale)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

}  // namespace

// Supplies main, which runs every benchmark registered above.
BENCHMARK_MAIN();
