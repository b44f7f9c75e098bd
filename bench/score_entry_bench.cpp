// One score entry end to end on a 72-section event of 6 tables and 8 rounds
// of 7 boards: decoding, storing, rescoring the table's boards and match and
// rebuilding the grid -- within sections and across the field -- and the
// save of the records the entry changed, on its own.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <stdexcept>

#include "common/prompter.h"
#include "common/settings_store.h"
#include "common/text_concat.h"
#include "scoring/score_entry.h"
#include "scoring/score_entry_store.h"
#include "scoring/scoring_view.h"
#include "store/event_store.h"
#include "store/new_event.h"
#include "store/numbering.h"
#include "bench_support.h"

namespace swisspairs {
namespace {

constexpr int kSections = 72;
constexpr int kTables = 6;
constexpr int kRounds = 8;
constexpr int kBoardsPerRound = 7;

using bench::Folder;

// The master in slot 73 of 72 sections in slots 1..72, every board of every
// round entered, saved once to the event files.
struct Field {
  Folder folder;
  ScriptedPrompter prompter;
  SettingsStore settings{folder.path() / "config"};
  EventStore store = EventStore::ForDataFolder(folder.path() / "data", prompter, settings);
  LoadedEvent ev;

  explicit Field(bool in_sections) {
    std::mt19937 rng(11);
    const int16_t common[] = {620, 650, 170, 140, -100, -200, 420, 600, -50, 110};
    EventRecord master = NewEventRecord(73, {});
    master.EventKind = kKindMultiSection;
    master.ComponentCount = kSections;
    master.InSections = in_sections;
    master.ScoringMethod = kSwissPairs;
    master.ConvertToVPs = true;
    master.Tables = kSections * kTables;
    master.Pairs = 2 * kSections * kTables;
    for (int n = 1; n <= kSections; ++n) {
      EventRecords r;
      EventRecord& s = r.event;
      s = NewEventRecord(n, {});
      s.EventKind = kKindSection;
      s.InSections = in_sections;
      s.Tables = kTables;
      s.Pairs = 2 * kTables;
      s.FirstPair = static_cast<int16_t>(2 * kTables * (n - 1) + 1);
      s.FirstTable = static_cast<int16_t>(kTables * (n - 1) + 1);
      s.LowBoard = 1;
      s.FirstRound = 1;
      s.LastRound = kRounds;
      s.Rounds = kRounds;
      s.BoardsPerRound = kBoardsPerRound;
      s.Boards = kRounds * kBoardsPerRound;
      s.SectionName = Concat("S", std::to_string(n));
      for (auto& e : r.contract.entries) e.ScoreCode = 1;
      for (int round = 1; round <= kRounds; ++round) {
        for (int t = 1; t <= kTables; ++t) {
          const auto ns = static_cast<int16_t>(s.FirstPair + 2 * (t - 1));
          const auto ew = static_cast<int16_t>(s.FirstPair + (2 * (t - 1) + 2 * round - 1) % (2 * kTables));
          SetMovement(s, round, t, {ns, ew, static_cast<int16_t>(round)});
          for (int b = (round - 1) * kBoardsPerRound + 1; b <= round * kBoardsPerRound; ++b) {
            r.board.At(b, t) = {ns, ew, 0};
            r.contract.At(b, t).ScoreCode = common[rng() % 10];
          }
        }
      }
      ev.records[n] = std::move(r);
      master.Components[static_cast<std::size_t>(n - 1)] = static_cast<std::uint8_t>(n);
    }
    ev.records[73].event = master;
    ev.current_event_number = 73;
    if (!store.BackupEvent(ev, 73)) throw std::runtime_error(prompter.LastText());
  }
};

// Everything but the write to disk.
class NoSaveAccess : public ScoreEntryAccess {
 public:
  explicit NoSaveAccess(LoadedEvent& ev) : ev_(ev) {}
  ScoringEvent SessionView(int session) override { return MakeScoringEvent(ev_, session); }
  bool SaveRecords(const ScoringEvent&, const ChangedRecords& changed) override {
    last = changed;
    return true;
  }
  std::string Caption() override { return "bench"; }
  ChangedRecords last;

 private:
  LoadedEvent& ev_;
};

// Alternates two legal scores on board 1 of section 36, table 3, round 1.
template <typename Access>
void RunEntries(benchmark::State& state, Field& field, Access& access) {
  ScoreTables tables;
  ScriptedPrompter prompter;
  ScoreEntryController c(access, tables, prompter, {}, nullptr);
  c.Open();
  c.SelectSection(36);
  c.SelectRound(1);
  c.SelectTable(3);
  const char* values[] = {"420", "450"};
  int i = 0;
  for (auto _ : state) {
    c.SetCurrentRow(0);
    c.SetEditor(values[i++ % 2]);
    const EntryOutcome out = c.PressEnter();
    if (out.refused) state.SkipWithError("entry refused");
    benchmark::DoNotOptimize(c.rows().data());
  }
  (void)field;
}

void EntryWithoutSave(benchmark::State& state) {
  Field field(state.range(0) != 0);
  NoSaveAccess access(field.ev);
  RunEntries(state, field, access);
  state.SetLabel(state.range(0) != 0 ? "within sections" : "across the field");
}
BENCHMARK(EntryWithoutSave)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void EntryWithSave(benchmark::State& state) {
  Field field(state.range(0) != 0);
  StoreScoreEntryAccess access(field.ev, field.store, field.prompter);
  RunEntries(state, field, access);
  state.SetLabel(state.range(0) != 0 ? "within sections" : "across the field");
}
BENCHMARK(EntryWithSave)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The save alone: a section's Event and Contract records, as one entry
// changes them.
void SaveOfOneEntry(benchmark::State& state) {
  Field field(true);
  const std::vector<RecordChoice> chosen = {{36, kSaveEventRecord | kSaveContractRecord}};
  for (auto _ : state) {
    if (!field.store.SaveRecords(field.ev, chosen)) state.SkipWithError("save failed");
  }
}
BENCHMARK(SaveOfOneEntry)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace swisspairs

BENCHMARK_MAIN();
