#pragma once
// The grid export window's files: a GridTable as CSV, as text with each
// column at a fixed position, and as a web-table or spreadsheet (HTML)
// page.  The heading row is row 0 of the exported grid, the data rows
// follow.  Every text is escaped for its format (CSV quoting only where a
// cell needs it; HTML entities).  Nothing here throws.

#include <string>

#include "common/grid_table.h"

namespace swisspairs {

// One line per row, the cells joined with ","; a merged row gives its first
// cell only.
std::string GridToCsv(const GridTable& table);

// Column 0 starts at position 1, each next column 2 after the widest
// trimmed text of the one before over the rows that are not merged.  Cells
// are trimmed; a right-aligned column's cells are right-aligned in its
// width.  In a merged row a non-empty text is written once and the
// following cells with the same text are skipped.
std::string GridToText(const GridTable& table);

// Colours of the exported pages (the HTML settings' table, column and row
// colours).
struct GridHtmlColours {
  std::string table = "#FFFFFF";
  std::string column = "#FFFFFF";
  std::string row = "#FFFFFF";
};

// The web-table page, or with `spreadsheet` its ".xls" form (a bordered
// table with each cell coloured).
std::string GridToHtml(const GridTable& table, const GridHtmlColours& colours, bool spreadsheet);

}  // namespace swisspairs
