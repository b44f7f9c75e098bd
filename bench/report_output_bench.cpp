// Report output speed: paginating a 50,000-line text report in place, and
// turning a 500-page text report into a PDF.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "reports/paginate.h"
#include "reports/pdf_writer.h"

namespace {

using namespace swisspairs;

// A report of blocks of 3..12 lines, each followed by a break point and
// now and then a forced break, as the match-score and traveller reports write.
std::vector<std::string> ReportLines(int count) {
  std::mt19937 rng(5);
  std::vector<std::string> lines;
  lines.reserve(static_cast<std::size_t>(count));
  while (static_cast<int>(lines.size()) < count) {
    const int block = 3 + static_cast<int>(rng() % 10);
    for (int i = 0; i < block && static_cast<int>(lines.size()) < count; ++i) {
      lines.push_back("  12   NS  4S  +1  N  KH   450     8.00   Smith & Jones     Brown & Green " + std::to_string(i));
    }
    if (static_cast<int>(lines.size()) < count) lines.push_back(std::string(80, rng() % 20 == 0 ? ',' : '.'));
  }
  return lines;
}

std::filesystem::path BenchFolder() {
  auto dir = std::filesystem::temp_directory_path() / "sp-report-bench";
  std::filesystem::create_directories(dir);
  return dir;
}

void WriteLines(const std::filesystem::path& file, const std::vector<std::string>& lines) {
  std::ofstream out(file, std::ios::binary);
  for (const auto& l : lines) out << l << '\n';
}

void PaginateFiftyThousandLines(benchmark::State& state) {
  const auto lines = ReportLines(50000);
  const auto file = BenchFolder() / "Paginate.txt";
  for (auto _ : state) {
    state.PauseTiming();
    WriteLines(file, lines);
    state.ResumeTiming();
    benchmark::DoNotOptimize(FilePaginate(file, 60));
  }
}
BENCHMARK(PaginateFiftyThousandLines)->Unit(benchmark::kMillisecond);

void FiveHundredPagePdf(benchmark::State& state) {
  // 500 pages of 60 lines, each page closed by a page end.
  std::vector<std::string> lines;
  for (int p = 0; p < 500; ++p) {
    for (int i = 0; i < 60; ++i) {
      lines.push_back("Page " + std::to_string(p + 1) + " line " + std::to_string(i + 1) +
                      "   Smith & Jones   12.50   62.25%   Brown & Green   37.50");
    }
    lines.push_back(std::string(80, '.'));
  }
  const auto txt = BenchFolder() / "FiveHundred.txt";
  WriteLines(txt, lines);
  int pages = 0;
  for (auto _ : state) pages = TextFileToPdf(txt, {10, false, 60}).pages;
  state.counters["pages"] = pages;
}
BENCHMARK(FiveHundredPagePdf)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
