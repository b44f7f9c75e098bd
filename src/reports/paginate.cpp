/*
 * Finds 80-dot and 80-comma mark lines in a report, chooses which marks end a page, and rebuilds
 * the text with only those marks left, each written as an 80-dot line. FilePaginate runs this over
 * a file and writes the result back in place. SplitPages later cuts any text at its 80-dot lines
 * and at full pages.
 */
#include "reports/paginate.h"

#include <fstream>
#include <iterator>

#include "common/atomic_file.h"
#include "common/error_report.h"

namespace swisspairs {
namespace {

bool IsMark(std::string_view line) { return IsBreakPointLine(line) || IsForcedBreakLine(line); }

// A mark is exactly 80 copies of c; a 79- or 81-character line, or one with a trailing blank, is
// ordinary text.
bool AllOf(std::string_view line, char c) {
  return line.size() == 80 && line.find_first_not_of(c) == std::string_view::npos;
}

struct Mark {
  int line;  // 1-based
  bool forced;
};

}  // namespace

bool IsBreakPointLine(std::string_view line) { return AllOf(line, '.'); }
bool IsForcedBreakLine(std::string_view line) { return AllOf(line, ','); }

PaginateResult PaginateLines(const std::vector<std::string>& lines, int lines_per_page) {
  PaginateResult result;
  if (lines.empty()) return result;
  const int n = static_cast<int>(lines.size());

  std::vector<Mark> marks;
  for (int i = 0; i < n; ++i) {
    if (IsMark(lines[static_cast<std::size_t>(i)])) {
      marks.push_back({i + 1, IsForcedBreakLine(lines[static_cast<std::size_t>(i)])});
    }
  }
  // The final mark: the last line, so the last block is measured too.
  const std::size_t real_marks = marks.size();
  marks.push_back({n, false});

  // Indexed by 1-based line number, so it holds n + 1 entries and slot 0 is unused; only chosen
  // real marks are set, never the sentinel.
  std::vector<bool> ends(static_cast<std::size_t>(n) + 1, false);
  int f = 0;
  int e = 1;
  for (std::size_t m = 0; m < real_marks; ++m) {
    const int next = marks[m + 1].line;
    const bool end = marks[m].forced || (next - f - e) > lines_per_page - 4;
    if (end) {
      ends[static_cast<std::size_t>(marks[m].line)] = true;
      f = marks[m].line;
      e = 1;
    } else {
      ++e;
    }
  }

  result.lines.reserve(lines.size());
  for (int i = 1; i <= n; ++i) {
    const std::string& line = lines[static_cast<std::size_t>(i - 1)];
    if (!IsMark(line)) {
      result.lines.push_back(line);
    } else if (ends[static_cast<std::size_t>(i)] || i == n) {
      result.lines.push_back(std::string(80, '.'));
      // The output position counts only kept lines, so dropped marks move later page ends up.
      result.page_ends.push_back(static_cast<int>(result.lines.size()));
    }
  }
  return result;
}

std::vector<std::string> ReadTextLines(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw SpError(kErrFileNotFound, "File not found: " + file.string());
  std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Only bad() counts as a read failure; reaching end of file while copying is how the read
  // normally stops.
  if (in.bad()) throw SpError(kErrDeviceIo, "Cannot read " + file.string());
  std::vector<std::string> lines;
  std::size_t start = 0;
  // A final newline adds no empty last line, since start then equals the size: "a\n\nb\n" gives
  // "a", "", "b". An empty file gives no lines.
  while (start < data.size()) {
    std::size_t end = data.find('\n', start);
    if (end == std::string::npos) end = data.size();
    std::size_t stop = end;
    // One CR just before the line end is dropped, including a CR closing a file that has no final
    // newline.
    if (stop > start && data[stop - 1] == '\r') --stop;
    lines.emplace_back(data, start, stop - start);
    start = end + 1;
  }
  return lines;
}

PaginateResult FilePaginate(const std::filesystem::path& file, int lines_per_page) {
  const std::vector<std::string> lines = ReadTextLines(file);
  // An empty file gives an empty result and is not rewritten.
  if (lines.empty()) return {};
  PaginateResult result = PaginateLines(lines, lines_per_page);
  std::string out;
  std::size_t size = 0;
  // One extra byte per line for its "\n"; the file goes back with LF endings even when it was read
  // with CRLF.
  for (const auto& l : result.lines) size += l.size() + 1;
  out.reserve(size);
  for (const auto& l : result.lines) {
    out += l;
    out += '\n';
  }
  WriteFileAtomically(file, out);
  return result;
}

std::vector<std::vector<std::string>> SplitPages(const std::vector<std::string>& lines, int lines_per_page) {
  if (lines_per_page < 1) lines_per_page = 1;
  std::vector<std::vector<std::string>> pages(1);
  for (const auto& line : lines) {
    if (IsBreakPointLine(line)) {
      // Only a non-empty page is closed, so a mark at the start or two marks in a row make no
      // blank page. Comma lines are not checked here and print as text.
      if (!pages.back().empty()) pages.emplace_back();
      continue;
    }
    if (static_cast<int>(pages.back().size()) >= lines_per_page) pages.emplace_back();
    pages.back().push_back(line);
  }
  // A mark as the last line leaves an empty page behind, which is dropped; the size check keeps
  // the single empty page of an empty text.
  if (pages.size() > 1 && pages.back().empty()) pages.pop_back();
  return pages;
}

}  // namespace swisspairs
