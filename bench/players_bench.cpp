// The player database and name decoding at club-federation size: 50,000
// generated players with accented names, a 100,000-line member list and an
// event of 1,000 pairs.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "common/prompter.h"
#include "common/text_concat.h"
#include "players/name_decoder.h"
#include "players/name_tables.h"
#include "store/player_store.h"
#include "bench_support.h"

namespace swisspairs {
namespace {

constexpr int kPlayers = 50000;

using bench::Folder;

// Eight first names and eight surnames, most with non-ASCII letters, are picked by index mod 8.
const char* const kFirst[] = {"José", "Zoë", "Ærøn", "Émile", "Ñuria", "John", "Mary", "Søren"};
const char* const kLast[] = {"Muñoz", "Öztürk", "Brontë", "Ågren", "Smith", "O'Brien", "Dvořák", "Çelik"};

// The record depends only on i. Surnames end in i, so each is unique; first names end in i mod 97;
// membership numbers are 100000 + i; tags repeat every 1000. For i = 10 this gives "Ærøn10",
// "Öztürk10", 100010, tag T10 and club member Y. The flag is N only when i is a multiple of 3.
PlayerRecord Generated(int i) {
  PlayerRecord r = InitialiseMember();
  r.FirstName = std::string(kFirst[i % 8]) + std::to_string(i % 97);
  r.Surname = std::string(kLast[(i / 8) % 8]) + std::to_string(i);
  r.NBONumber = std::to_string(100000 + i);
  r.Tag = Concat("T", std::to_string(i % 1000));
  r.ClubMember = i % 3 ? 'Y' : 'N';
  r.Status = 'N';
  r.PID = i;
  return r;
}

// The player file written in one go (records 1..kPlayers, all live).
struct Players {
  // Members are initialised before this body runs, so the folder already exists and the store has
  // been given the path before the 50,000 records are written.
  Players() {
    std::ofstream out(folder.path() / "SPMembers.dat", std::ios::binary);
    for (int i = 1; i <= kPlayers; ++i) {
      auto bytes = EncodePlayerRecord(Generated(i));
      out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
  }
  Folder folder;
  PlayerStore store{folder.path() / "SPMembers.dat"};
  ScriptedPrompter prompter;
};

// A function-local static, built on first use and then shared by every benchmark below.
Players& Shared() {
  static Players p;
  return p;
}

void BM_LoadAndBuildDictionaries(benchmark::State& state) {
  Players& p = Shared();
  for (auto _ : state) {
    NameDictionaries d;
    d.SetDictPDList(p.store.ReadAll());
    benchmark::DoNotOptimize(d.live_players());
  }
}
BENCHMARK(BM_LoadAndBuildDictionaries)->Unit(benchmark::kMillisecond);

void BM_Lookups(benchmark::State& state) {
  Players& p = Shared();
  NameDecoder decoder(p.store, p.prompter, NameOptions{});
  // The first Dictionaries call happens outside timing, so whatever it builds is not counted in
  // the loop.
  decoder.Dictionaries();
  int i = 1;
  for (auto _ : state) {
    // i cycles 1 to kPlayers and then wraps back to 1.
    i = i % kPlayers + 1;
    const NameDictionaries& d = decoder.Dictionaries();
    benchmark::DoNotOptimize(d.NameByPid(i));
    benchmark::DoNotOptimize(d.NameByNumber(std::to_string(100000 + i)));
    benchmark::DoNotOptimize(d.NameByTag(Concat("T", std::to_string(i % 1000))));
    // Generated runs twice here, inside the timed loop, to form the full name that is looked up.
    benchmark::DoNotOptimize(d.PidByName(Generated(i).FirstName + " " + Generated(i).Surname));
    benchmark::DoNotOptimize(d.PidsBySurnamePrefix("Muñoz1").size());
  }
  state.SetLabel("PID, number, tag, name and surname prefix");
}
BENCHMARK(BM_Lookups)->Unit(benchmark::kMicrosecond);

void BM_DecodeName(benchmark::State& state) {
  Players& p = Shared();
  NameDecoder decoder(p.store, p.prompter, NameOptions{});
  decoder.Dictionaries();
  int i = 1;
  for (auto _ : state) {
    i = i % kPlayers + 1;
    benchmark::DoNotOptimize(decoder.DecodeName(std::to_string(100000 + i), true, false));
  }
}
BENCHMARK(BM_DecodeName)->Unit(benchmark::kMicrosecond);

// Refilling the names screen's player list: one read of the file, all live
// players whose surname starts with a letter.
void BM_RefillPlayerList(benchmark::State& state) {
  Players& p = Shared();
  for (auto _ : state) {
    std::size_t n = 0;
    // Each iteration reads the whole file and counts the records with status N.
    for (const PlayerRecord& r : p.store.ReadAll()) n += r.Status == "N" ? 1 : 0;
    benchmark::DoNotOptimize(n);
  }
}
BENCHMARK(BM_RefillPlayerList)->Unit(benchmark::kMillisecond);

// AddMember with no free record: scan, then a journalled append; the
// appended record is deleted afterwards so the next round scans as far.
void BM_AddMemberAtTheEnd(benchmark::State& state) {
  Players& p = Shared();
  // Works on a copy so the shared file keeps exactly kPlayers records.
  std::filesystem::path copy = p.folder.path() / "add.dat";
  std::filesystem::copy_file(p.folder.path() / "SPMembers.dat", copy,
                             std::filesystem::copy_options::overwrite_existing);
  PlayerStore store(copy);
  for (auto _ : state) {
    PlayerRecord r = Generated(1);
    int pid = store.AddMember(r);
    state.PauseTiming();
    // Untimed, the file is cut back to pid - 1 records; with pid 50001 it returns to 50,000
    // records.
    std::filesystem::resize_file(copy, static_cast<std::uintmax_t>(pid - 1) * kPlayerRecordSize);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_AddMemberAtTheEnd)->Unit(benchmark::kMillisecond);

void BM_CombineNames1000Pairs(benchmark::State& state) {
  Players& p = Shared();
  NameDecoder decoder(p.store, p.prompter, NameOptions{});
  decoder.Dictionaries();
  LoadedEvent ev;
  ev.current_event_number = 1;
  EventRecords master;
  master.event.EventKind = kKindMultiSection;
  master.event.ComponentCount = 5;
  // Master 1 lists sections 2 to 6, each of 200 pairs.
  for (int s = 0; s < 5; ++s) master.event.Components[static_cast<std::size_t>(s)] = static_cast<std::uint8_t>(s + 2);
  ev.records[1] = master;
  for (int s = 0; s < 5; ++s) {
    EventRecords sec;
    sec.event.Pairs = 200;
    for (int q = 0; q < 200; ++q) {
      // First players are membership numbers from 100000 + 400s upward, so section 2 holds 100000
      // to 100199. Second players are free text.
      sec.names.FirstPlayer[static_cast<std::size_t>(q)] = std::to_string(100000 + s * 400 + q);
      sec.names.SecondPlayer[static_cast<std::size_t>(q)] = "josé visitor" + std::to_string(q);
    }
    ev.records[s + 2] = sec;
  }
  for (auto _ : state) {
    NameTables t = CombineNames(ev, decoder);
    benchmark::DoNotOptimize(t.pair_count());
  }
}
BENCHMARK(BM_CombineNames1000Pairs)->Unit(benchmark::kMillisecond);

void BM_MemberList100000Lines(benchmark::State& state) {
  Folder folder;
  auto path = folder.path() / "RVOMembersList.csv";
  {
    std::ofstream out(path, std::ios::binary);
    // 100,000 comma-separated lines ending in CR LF are written once, outside timing. The block
    // closes the file before the loop loads it.
    for (int i = 0; i < 100000; ++i) {
      out << (5000000 + i) << "," << kFirst[i % 8] << "," << kLast[i % 8] << ",KEN,TN1,17000\r\n";
    }
  }
  for (auto _ : state) {
    NameDictionaries d;
    d.SetDictNBOList(path);
    benchmark::DoNotOptimize(d.member_list_size());
  }
}
BENCHMARK(BM_MemberList100000Lines)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace swisspairs

BENCHMARK_MAIN();
