// Swiss draw speed: a round drawn from given standings late in a big event,
// and the proof that a bottom of the field cannot (or can only through a
// high match) be completed.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "draw/assign.h"
#include "draw/swiss_draw.h"
#include "store/loaded_event.h"
#include "store/numbering.h"

namespace {

using namespace swisspairs;

class YesPrompter : public Prompter {
 public:
  void Message(std::string_view, Icon) override {}
  Answer Ask(std::string_view, Buttons, Answer, Icon) override { return Answer::Yes; }
};

// A fresh order of the field after every round, the same for every run.
class ShuffledStandings : public Standings {
 public:
  explicit ShuffledStandings(int pairs) : pairs_(pairs) {}
  std::vector<int> Order(int round) override {
    std::vector<int> order(static_cast<std::size_t>(pairs_));
    for (int p = 0; p < pairs_; ++p) order[static_cast<std::size_t>(p)] = p + 1;
    // Seeding with round times 7919 gives each round its own permutation of 1..pairs, identical on
    // every run.
    std::mt19937 rng(static_cast<unsigned>(round) * 7919u);
    std::shuffle(order.begin(), order.end(), rng);
    return order;
  }
  double Score(int, int) override { return 0; }

 private:
  int pairs_;
};

// Sections of 200 pairs and 100 tables, 40 rounds of one board.
LoadedEvent BigEvent(int sections) {
  // A single section is numbered 1 and is its own sole component. With more, the sections are
  // numbered 2 to sections + 1 under a master numbered 1. For five sections the first pairs are 1,
  // 201, 401, 601 and 801, and the master has 1000 pairs on 500 tables.
  LoadedEvent ev;
  std::vector<int> numbers;
  for (int s = 0; s < sections; ++s) {
    EventRecords recs;
    EventRecord& r = recs.event;
    r.EventNumber = static_cast<std::int16_t>(sections == 1 ? 1 : s + 2);
    r.EventKind = kKindSection;
    r.SectionName = std::string(1, static_cast<char>('A' + s));
    r.Pairs = 200;
    r.Tables = 100;
    r.FirstPair = static_cast<std::int16_t>(200 * s + 1);
    r.FirstTable = static_cast<std::int16_t>(100 * s + 1);
    r.FirstRound = 1;
    r.LastRound = 40;
    r.Rounds = 40;
    r.Session = 1;
    r.BoardsPerRound = 1;
    r.Boards = 40;
    r.LowBoard = 1;
    r.DrawTiming = -1;
    for (auto& e : recs.contract.entries) e.ScoreCode = 1;
    numbers.push_back(r.EventNumber);
    ev.records.emplace(r.EventNumber, std::move(recs));
  }
  if (sections == 1) {
    ev.current_event_number = 1;
    ev.Master().event.ComponentCount = 1;
    ev.Master().event.Components[0] = 1;
    return ev;
  }
  EventRecords master;
  // The master starts as a copy of section 2's record, so it carries the same rounds, boards and
  // draw timing before its own fields are overwritten.
  master.event = ev.records.at(2).event;
  master.event.EventNumber = 1;
  master.event.EventKind = kKindMultiSection;
  master.event.Pairs = static_cast<std::int16_t>(200 * sections);
  master.event.Tables = static_cast<std::int16_t>(100 * sections);
  master.event.ComponentCount = static_cast<std::uint8_t>(sections);
  for (int s = 0; s < sections; ++s) master.event.Components[static_cast<std::size_t>(s)] = static_cast<std::uint8_t>(s + 2);
  ev.records.emplace(1, std::move(master));
  ev.current_event_number = 1;
  return ev;
}

// Rounds 1..last drawn by the draw itself.
LoadedEvent EventAfter(int sections, int last, ShuffledStandings& standings) {
  LoadedEvent ev = BigEvent(sections);
  YesPrompter yes;
  DrawOptions options;
  options.unfix_top = true;
  for (int r = 1; r <= last; ++r) {
    // These rounds are drawn for real, not previewed. The first failed round stops the loop and
    // leaves the later rounds undrawn.
    if (!DrawRound(ev, r, options, standings, yes).ok) break;
  }
  return ev;
}

void DrawLateRound(benchmark::State& state, int sections, int round) {
  ShuffledStandings standings(200 * sections);
  // The earlier rounds are drawn once here, outside timing, with the same standings object the
  // timed draw uses.
  LoadedEvent ev = EventAfter(sections, round - 1, standings);
  YesPrompter yes;
  DrawOptions options;
  options.unfix_top = true;
  bool ok = true;
  for (auto _ : state) {
    // Each iteration previews the same round of the same event. The drawn counter is 1 only if
    // every iteration succeeded.
    DrawResult r = DrawRound(ev, round, options, standings, yes, DrawMode::kPreview);
    ok = ok && r.ok;
    benchmark::DoNotOptimize(r);
  }
  state.counters["drawn"] = ok ? 1 : 0;
}

void BM_Draw200PairsRound39(benchmark::State& state) { DrawLateRound(state, 1, 39); }
BENCHMARK(BM_Draw200PairsRound39)->Unit(benchmark::kMillisecond);

void BM_Draw1000PairsFiveSectionsRound40(benchmark::State& state) { DrawLateRound(state, 5, 40); }
BENCHMARK(BM_Draw1000PairsFiveSectionsRound40)->Unit(benchmark::kMillisecond)->Iterations(5);

// 200 pairs, no history except that the five at the bottom have met every
// pair but each other; with `open_pair`, one of them has not met pair 20.
void BottomFive(benchmark::State& state, bool open_pair, bool box) {
  // SetMet is the only history call used here, so the variant where pair 198 has not met pair 20
  // is built as a separate history and assigned over the first.
  DrawHistory history;
  for (int a = 196; a <= 200; ++a) {
    for (int b = 1; b <= 195; ++b) history.SetMet(a, b);
  }
  if (open_pair) {
    DrawHistory copy;
    for (int a = 196; a <= 200; ++a) {
      for (int b = 1; b <= 195; ++b) {
        if (!(a == 198 && b == 20)) copy.SetMet(a, b);
      }
    }
    history = copy;
  }
  // Pairs 1 to 200 in order, to be seated at the 100 tables of section A.
  std::vector<int> list(200);
  for (int p = 0; p < 200; ++p) list[static_cast<std::size_t>(p)] = p + 1;
  std::vector<TableListEntry> entries;
  for (int t = 1; t <= 100; ++t) entries.push_back({"A", t, 1});
  const TableList tables(entries);
  SitterMap sitters;
  YesPrompter yes;
  AssignFlags flags;
  // Argument 1 turns on unfix_top; argument 0 leaves it off.
  flags.unfix_top = box;
  bool ok = false;
  long long steps = 0;
  for (auto _ : state) {
    AssignContext context{history, sitters, tables, yes, 5, "A"};
    AssignResult r = Assign(list, 1, flags, context);
    ok = r.ok;
    steps = r.steps;
    benchmark::DoNotOptimize(r);
  }
  state.counters["drawn"] = ok ? 1 : 0;
  // Both counters report the last iteration only.
  state.counters["steps"] = static_cast<double>(steps);
}

void BM_BottomFiveImpossible(benchmark::State& state) { BottomFive(state, false, state.range(0) != 0); }
BENCHMARK(BM_BottomFiveImpossible)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_BottomFiveOneOpening(benchmark::State& state) { BottomFive(state, true, state.range(0) != 0); }
BENCHMARK(BM_BottomFiveOneOpening)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
