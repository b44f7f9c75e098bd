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

namespace {

using namespace swisspairs;

// Messages are counted, never shown.
class QuietPrompter : public Prompter {
 public:
  void Message(std::string_view, Icon) override {}
  Answer Ask(std::string_view, Buttons, Answer default_answer, Icon) override { return default_answer; }
};

// A combined event of `sections` sections of `tables` tables, `rounds`
// rounds all assigned; sections hold consecutive event pair numbers.
LoadedEvent MakeEvent(int sections, int tables, int rounds, int boards_per_round) {
  LoadedEvent ev;
  ev.current_event_number = 200;
  EventRecord& master = ev.records[200].event;
  master.EventNumber = 200;
  master.EventKind = kKindMultiSection;
  master.Pairs = static_cast<int16_t>(sections * tables * 2);
  master.Tables = static_cast<int16_t>(sections * tables);
  master.LastAssignedRound = static_cast<uint8_t>(rounds);
  master.ConvertToVPs = true;
  master.InSections = true;
  master.BoardsPerRound = static_cast<uint8_t>(boards_per_round);
  master.ComponentCount = static_cast<uint8_t>(sections);
  std::mt19937 rng(5);
  std::uniform_int_distribution<int> pick(0, 9);
  const int16_t common[] = {620, 650, 170, 140, -100, -200, 420, 600, -50, 110};
  for (int s = 0; s < sections; ++s) {
    const int number = s + 1;
    master.Components[s] = static_cast<uint8_t>(number);
    EventRecords& r = ev.records[number];
    EventRecord& e = r.event;
    e.EventNumber = static_cast<int16_t>(number);
    e.EventKind = kKindSection;
    e.Session = 1;
    e.Tables = static_cast<int16_t>(tables);
    e.Pairs = static_cast<int16_t>(2 * tables);
    e.FirstPair = static_cast<int16_t>(2 * tables * s + 1);
    e.FirstTable = static_cast<int16_t>(tables * s + 1);
    e.LowBoard = 1;
    e.FirstRound = 1;
    e.LastRound = static_cast<uint8_t>(rounds);
    e.Rounds = static_cast<uint8_t>(rounds);
    e.BoardsPerRound = static_cast<uint8_t>(boards_per_round);
    e.Boards = static_cast<uint8_t>(std::min(64, rounds * boards_per_round));
    for (auto& c : r.contract.entries) c.ScoreCode = 1;
    for (int round = 1; round <= rounds; ++round) {
      for (int t = 1; t <= tables; ++t) {
        const int16_t ns = static_cast<int16_t>(e.FirstPair + 2 * (t - 1));
        const int16_t ew = static_cast<int16_t>(e.FirstPair + (2 * (t - 1) + 2 * round - 1) % (2 * tables));
        SetMovement(e, round, t, {ns, ew, static_cast<int16_t>(round)});
        for (int b = (round - 1) * boards_per_round + 1; b <= std::min(64, round * boards_per_round); ++b) {
          r.board.At(b, t) = {ns, ew, 14};
          r.contract.At(b, t).ScoreCode = common[pick(rng)];
        }
      }
    }
  }
  return ev;
}

// 1000 pairs over 40 rounds with round scores put in directly (no boards).
struct Field {
  Field() : ev(MakeEvent(5, 100, 40, 0)), ranking(prompter) {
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
  LoadedEvent ev = MakeEvent(72, 6, 8, 7);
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
  LoadedEvent ev = MakeEvent(72, 6, 8, 7);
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
