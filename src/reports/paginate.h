#pragma once
// Page marks and pagination of text reports, and the page plan every
// printed form (printer, preview, PDF) shares.
//
// A text report marks places where a page may break (the 80-dot line) and
// where one must (the 80-comma line).  FilePaginate keeps only the marks
// that end a page, each as an 80-dot line, so afterwards every 80-dot line
// is a page end.  SplitPages then cuts the lines into printed pages.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace swisspairs {

bool IsBreakPointLine(std::string_view line);
bool IsForcedBreakLine(std::string_view line);

struct PaginateResult {
  std::vector<std::string> lines;
  // 1-based line numbers of the 80-dot lines of `lines`, in order.
  std::vector<int> page_ends;
};

// The pagination of a report's lines for `lines_per_page` printed lines.
// A page starts at f = 0, before line 1, with a count e = 1.  At each mark
// in order: a forced break ends the page; a break point ends it when the
// lines from f up to the next mark, less e, exceed lines_per_page - 4.  An
// end sets f to the mark's line and e to 1; a mark that does not end the
// page adds 1 to e.  The last line is written once whatever it is (as an
// 80-dot line when it is a mark).  No lines gives no lines.
PaginateResult PaginateLines(const std::vector<std::string>& lines, int lines_per_page);

// Reads a text file (Windows-1252 bytes, "\n" or "\r\n" line ends),
// paginates it and writes it back whole (write, then rename).  An empty
// file is left alone.  Throws SpError when the file cannot be read or
// written; the file is then unchanged.
PaginateResult FilePaginate(const std::filesystem::path& file, int lines_per_page);

// The lines of a text file as stored (bytes, line ends removed).  Throws
// SpError when it cannot be read.
std::vector<std::string> ReadTextLines(const std::filesystem::path& file);

// Printed pages of a (paginated or not) text: an 80-dot line starts a new
// page and is not printed; a page that holds lines_per_page lines breaks
// even without a mark, so no line runs off the sheet; a page end at the
// very end, or a mark on an empty page, makes no blank page.  An empty text
// is one empty page.  lines_per_page below 1 counts as 1.
std::vector<std::vector<std::string>> SplitPages(const std::vector<std::string>& lines, int lines_per_page);

}  // namespace swisspairs
