// Reading 36 boards in each deal-file format, and solving 36 boards
// double-dummy (tricks for every declarer and denomination, and par).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "deals/deal_readers.h"
#include "deals/double_dummy.h"

namespace {

using swisspairs::DealSet;

// SP_SHARED_TESTDATA_DIR has to be defined at compile time; every fixture is read from its deals
// folder.
const std::filesystem::path kFixtures = std::filesystem::path(SP_SHARED_TESTDATA_DIR) / "deals";

std::string Fixture(const char* name) { return swisspairs::ReadDealFileBytes(kFixtures / name); }

// 36 boards: the sixteen fixture boards, renumbered copies after them.
std::string Pbn36() {
  const std::string one = Fixture("sixteen.pbn");
  std::string all = one;
  // Offset 16 copies all sixteen boards as boards 17 to 32. Offset 32 stops at the first board
  // over 36, so only boards 33 to 36 follow.
  for (int offset : {16, 32}) {
    std::string copy;
    std::size_t at = 0;
    while (true) {
      std::size_t tag = one.find("[Board \"", at);
      if (tag == std::string::npos) break;
      std::size_t end = one.find('"', tag + 8);
      int board = std::stoi(one.substr(tag + 8, end - tag - 8)) + offset;
      if (board > 36) break;
      std::size_t next = one.find("[Board \"", end);
      // Each copied block runs from the closing quote of the board number to the next tag, or to
      // the end of the text for the last board. Setting at to end moves the search past the tag
      // just copied.
      copy += "[Board \"" + std::to_string(board) + one.substr(end, next == std::string::npos
                                                                      ? std::string::npos
                                                                      : next - end);
      at = end;
    }
    all += copy;
  }
  return all;
}

std::string Dlm36() {
  std::string text = Fixture("sixteen.dlm");  // carries 99 board lines
  // The 11 characters "To board=16" become "To board=36". If that text is absent, find returns
  // npos and replace throws std::out_of_range.
  text.replace(text.find("To board=16"), 11, "To board=36");
  return text;
}

std::string Dup36() {
  const std::string one = Fixture("sixteen.dup");  // 156-byte records
  // Two full copies plus the first four records give 16 + 16 + 4 = 36 records. "36 " is then
  // written over the last three bytes of the first record.
  std::string all = one + one + one.substr(0, 4 * 156);
  all.replace(153, 3, "36 ");
  return all;
}

std::string Bri36() {
  const std::string one = Fixture("sixteen.bri");  // 128-byte records
  return one + one + one.substr(0, 4 * 128);
}

void BM_Read(benchmark::State& state, void (*parse)(std::string_view, DealSet&),
             std::string (*make)()) {
  // The input is built once, outside the timed loop. Each iteration parses into a fresh DealSet,
  // and throughput counts iterations times input size.
  const std::string text = make();
  for (auto _ : state) {
    DealSet set;
    parse(text, set);
    if (set.CountPresent() < 36) state.SkipWithError("fewer than 36 boards read");
    benchmark::DoNotOptimize(set);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

BENCHMARK_CAPTURE(BM_Read, pbn_36, swisspairs::ParsePbnDeals, Pbn36);
BENCHMARK_CAPTURE(BM_Read, dlm_36, swisspairs::ParseDlmDeals, Dlm36);
BENCHMARK_CAPTURE(BM_Read, dup_36, swisspairs::ParseDupDeals, Dup36);
BENCHMARK_CAPTURE(BM_Read, bri_36, swisspairs::ParseBriDeals, Bri36);

void BM_AnalyseDoubleDummy36(benchmark::State& state) {
  DealSet set;
  swisspairs::ParsePbnDeals(Pbn36(), set);
  for (auto _ : state) {
    auto results = swisspairs::AnalyseDeals(set);
    if (results.size() != 36) state.SkipWithError("not every board solved");
    benchmark::DoNotOptimize(results);
  }
}
BENCHMARK(BM_AnalyseDoubleDummy36)->Unit(benchmark::kSecond)->Iterations(2)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
