// Time to build the event list of a full events file (250 events): read and
// decode every record, complete the index, make and sort the rows.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "common/text_concat.h"
#include "store/event_list_controller.h"
#include "store/event_list_file.h"

namespace swisspairs {
namespace {

// 250 events: groups of four sections (two sessions of two) each followed
// by their multi-session master, dates spread over several years.
std::filesystem::path WriteFullEventsFile() {
  // Each record is encoded and appended, in event-number order, to a randomly named file in the
  // temporary folder, which the caller must remove.
  std::random_device rd;
  const auto path = std::filesystem::temp_directory_path() / ("sp-bench-events-" + std::to_string(rd()) + ".dat");
  std::ofstream out(path, std::ios::binary);
  for (int n = 1; n <= kMaxEvents; ++n) {
    EventRecord r;
    r.EventNumber = std::int16_t(n);
    r.EventName = "Club Swiss Pairs " + std::to_string(n);
    // Days run 1 to 28 as two digits, months 1 to 9 after a fixed zero, and years 10 to 24 after
    // "20".
    r.EventDate = Concat(n % 28 + 1 < 10 ? "0" : "", std::to_string(n % 28 + 1), "/0", std::to_string(n % 9 + 1),
                         "/20", std::to_string(10 + n % 15));
    r.Tables = 6;
    r.Rounds = 7;
    r.Boards = 56;
    r.LowBoard = 1;
    r.ScoringMethod = std::uint8_t(n % 6);
    // Every fifth event is a multi-session master over the four numbers before it, so event 5
    // combines events 1 to 4 and event 10 combines 6 to 9.
    if (n % 5 == 0) {
      r.EventKind = kKindMultiSession;
      r.SectionName = "Multi";
      r.Session = 0;
      r.ComponentCount = 4;
      for (int i = 0; i < 4; ++i) r.Components[std::size_t(i)] = std::uint8_t(n - 4 + i);
    } else {
      r.EventKind = kKindSection;
      // The other four events alternate between sections A and B: session 1 when n mod 5 is 1 or
      // 2, session 2 when it is 3 or 4.
      r.SectionName = std::string(1, char('A' + (n % 5 - 1) % 2));
      r.Session = std::int16_t((n % 5 + 1) / 2);
      r.ComponentCount = 1;
      r.Components[0] = std::uint8_t(n);
    }
    const auto bytes = EncodeEventRecord(r);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }
  return path;
}

// Only ReadEventList reads anything; creating, retrieving, deleting and combining all return no
// event or false.
class FileSource : public EventListSource {
 public:
  explicit FileSource(std::filesystem::path path) : path_(std::move(path)) {}
  EventListSnapshot ReadEventList() override { return ReadEventListFile(path_); }
  std::optional<int> CreateEvent() override { return std::nullopt; }
  bool RetrieveEvent(int) override { return false; }
  bool DeleteEvent(int) override { return false; }
  std::optional<int> CombineEvents(const CombinePlan&) override { return std::nullopt; }

 private:
  std::filesystem::path path_;
};

// The file is written once before timing, and each Refresh rebuilds the rows. The row count is
// checked after the loop, then the file is removed.
void BM_BuildEventListFromFile(benchmark::State& state) {
  const auto path = WriteFullEventsFile();
  FileSource source(path);
  EventListSortState sort{kColDate, true};
  ScriptedPrompter prompter;
  EventListController controller(source, sort, prompter);
  for (auto _ : state) {
    controller.Refresh();
    benchmark::DoNotOptimize(controller.rows().data());
  }
  if (controller.rows().size() != std::size_t(kMaxEvents)) state.SkipWithError("not 250 rows");
  std::filesystem::remove(path);
}
BENCHMARK(BM_BuildEventListFromFile)->Unit(benchmark::kMillisecond);

void BM_RowsAndSortOnly(benchmark::State& state) {
  const auto path = WriteFullEventsFile();
  const EventListSnapshot snapshot = ReadEventListFile(path);
  // The snapshot is already in memory, so the file can be removed before timing. The loop times
  // only making the rows and sorting them by kColRevDate.
  std::filesystem::remove(path);
  for (auto _ : state) {
    std::vector<EventListRow> rows;
    rows.reserve(snapshot.entries.size());
    for (const auto& e : snapshot.entries) rows.push_back(MakeEventListRow(e));
    SortEventListRows(rows, kColRevDate, true);
    benchmark::DoNotOptimize(rows.data());
  }
}
BENCHMARK(BM_RowsAndSortOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace swisspairs

BENCHMARK_MAIN();
