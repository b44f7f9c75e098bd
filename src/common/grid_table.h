#pragma once
// A printable grid of texts: what a controller hands to the grid print
// window (title, file name for saving, column headings, rows).  Plain data,
// owned by whoever builds it.

#include <string>
#include <vector>

namespace swisspairs {

struct GridTable {
  std::string title;      // shown as the window caption and printed on every page
  std::string file_name;  // base name, without extension, for saved copies
  std::vector<std::string> headers;
  std::vector<std::vector<std::string>> rows;  // each row has headers.size() cells
};

}  // namespace swisspairs
