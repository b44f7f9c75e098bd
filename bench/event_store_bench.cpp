// Loading and saving a master of 72 sections (73 records in each of the
// four files) through the event store, and the record codecs alone.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "common/prompter.h"
#include "common/settings_store.h"
#include "store/event_store.h"
#include "store/new_event.h"
#include "bench_support.h"

namespace swisspairs {
namespace {

using bench::Folder;

// A master in slot 73 of 72 full sections in slots 1..72, saved once.
struct Master72 {
  // Members initialise in declaration order, so the folder must stay first: settings and store are
  // both built from its path.
  Folder folder;
  ScriptedPrompter prompter;
  SettingsStore settings{folder.path() / "config"};
  EventStore store = EventStore::ForDataFolder(folder.path() / "data", prompter, settings);
  LoadedEvent ev;

  Master72() {
    // Each of the 72 sections gets 100 tables, 200 pairs, a filled movement, identical contract
    // entries and every first player named. Section n is listed as a component of the master in
    // slot 73.
    EventRecord master = NewEventRecord(73, {});
    master.EventKind = kKindMultiSection;
    master.ComponentCount = 72;
    for (int n = 1; n <= 72; ++n) {
      EventRecord s = NewEventRecord(n, {});
      s.EventKind = kKindSection;
      s.Tables = 100;
      s.Pairs = 200;
      s.Movement.fill(7);
      EventRecords r;
      r.event = s;
      for (auto& e : r.contract.entries) e = {20, "N", 5, 420};
      for (int p = 0; p < 200; ++p) r.names.FirstPlayer[static_cast<std::size_t>(p)] = "Player Name";
      ev.records[n] = std::move(r);
      master.Components[static_cast<std::size_t>(n - 1)] = static_cast<std::uint8_t>(n);
    }
    ev.records[73].event = master;
    ev.current_event_number = 73;
    // The event is saved once here so the load benchmark has files to read. A failed save throws
    // with the prompter's last text.
    if (!store.BackupEvent(ev, 73)) throw std::runtime_error(prompter.LastText());
  }
};

void BM_LoadMaster72(benchmark::State& state) {
  Master72 m;
  for (auto _ : state) {
    LoadedEvent ev;
    // Setup and the first save stay outside timing; each iteration loads into a fresh LoadedEvent.
    if (!m.store.LoadEvent(ev, 73)) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(ev.records.size());
  }
}
BENCHMARK(BM_LoadMaster72)->Unit(benchmark::kMillisecond);

void BM_SaveMaster72(benchmark::State& state) {
  Master72 m;
  for (auto _ : state) {
    // The same in-memory event is saved again on every iteration over the files already written.
    if (!m.store.BackupEvent(m.ev, 73)) state.SkipWithError("save failed");
  }
}
BENCHMARK(BM_SaveMaster72)->Unit(benchmark::kMillisecond);

void BM_DecodeEncodeEventRecord(benchmark::State& state) {
  // A record-sized buffer of one repeated byte value is decoded and re-encoded; only the round
  // trip is timed.
  std::vector<std::uint8_t> bytes(kRecordSize, 0x41);
  for (auto _ : state) {
    EventRecord r = DecodeEventRecord(bytes);
    benchmark::DoNotOptimize(EncodeEventRecord(r));
  }
}
BENCHMARK(BM_DecodeEncodeEventRecord)->Unit(benchmark::kMicrosecond);

void BM_DecodeEncodeContractRecord(benchmark::State& state) {
  std::vector<std::uint8_t> bytes(kRecordSize, 0x41);
  for (auto _ : state) {
    ContractRecord r = DecodeContractRecord(bytes);
    benchmark::DoNotOptimize(EncodeContractRecord(r));
  }
}
BENCHMARK(BM_DecodeEncodeContractRecord)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace swisspairs
BENCHMARK_MAIN();
