#pragma once
// A printable grid of texts: what a controller hands to the grid print
// window (title, file name for saving, column headings, rows).  Plain data,
// owned by whoever builds it.  Merged rows, column alignment and bold rows
// are optional: a table that sets none of them is plain left-aligned text.

#include <string>
#include <vector>

namespace swisspairs {

enum class GridAlign { Left, Right, Centre };

struct GridTable {
  std::string title;      // shown as the window caption and printed on every page
  std::string file_name;  // base name, without extension, for saved copies
  std::vector<std::string> headers;
  std::vector<std::vector<std::string>> rows;  // each row has headers.size() cells
  // Per column; a column without an entry is left-aligned.
  std::vector<GridAlign> alignment = {};
  // The heading row, and each data row by index, whose cells are merged
  // across (a title or group row spanning the table).
  bool heading_merged = false;
  std::vector<bool> merged_rows = {};
  // Data rows whose first cell is bold (group heads).
  std::vector<bool> bold_rows = {};

  GridAlign Alignment(std::size_t column) const {
    return column < alignment.size() ? alignment[column] : GridAlign::Left;
  }
  bool Merged(std::size_t row) const { return row < merged_rows.size() && merged_rows[row]; }
  bool Bold(std::size_t row) const { return row < bold_rows.size() && bold_rows[row]; }
  // The data rows under the column headings: with a merged (title) heading
  // row the first data row holds the headings and the rows start at 1.
  std::size_t FirstSortableRow() const { return heading_merged ? 1 : 0; }
};

// Sorts rows[first..] by the cells of `column`, keeping each row's merged
// and bold marks with it.  Cells that both read as numbers compare as
// numbers, numbers before texts; texts compare ignoring case; equal cells
// keep their order.  A column outside the table or a `first` past the end
// changes nothing.
void SortGridRows(GridTable& table, std::size_t first, std::size_t column, bool descending);

}  // namespace swisspairs
