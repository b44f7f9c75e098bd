/*
 * Sorts the rows of a GridTable by one column from a given index on, leaving the rows above that
 * index in place. The rows are ranked through an index vector with a stable sort, then rebuilt in
 * the new order together with their merged and bold marks.
 */
#include "common/grid_table.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <numeric>
#include <optional>
#include <string_view>

namespace swisspairs {
namespace {

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

std::optional<double> Number(std::string_view s) {
  s = Trimmed(s);
  // from_chars rejects a leading plus, so it is dropped first; the whole trimmed text must parse,
  // so "12 pts" is text, not a number.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return std::nullopt;
  double value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

// <0, 0 or >0 as a comes before, with or after b in ascending order.
int Compare(std::string_view a, std::string_view b) {
  const auto x = Number(a);
  const auto y = Number(b);
  if (x && y) return *x < *y ? -1 : (*y < *x ? 1 : 0);
  // A number sorts before any text, so "7" precedes "abc" in ascending order.
  if (x) return -1;
  if (y) return 1;
  a = Trimmed(a);
  b = Trimmed(b);
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const int ca = std::tolower(static_cast<unsigned char>(a[i]));
    const int cb = std::tolower(static_cast<unsigned char>(b[i]));
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  // With equal letters the shorter text comes first: "ab" before "abc".
  return a.size() < b.size() ? -1 : (b.size() < a.size() ? 1 : 0);
}

}  // namespace

void SortGridRows(GridTable& table, std::size_t first, std::size_t column, bool descending) {
  const std::size_t count = table.rows.size();
  if (first >= count || column >= table.headers.size()) return;
  std::vector<std::size_t> order(count - first);
  std::iota(order.begin(), order.end(), first);
  auto cell = [&table, column](std::size_t row) -> std::string_view {
    const auto& r = table.rows[row];
    // A row shorter than the column reads as an empty cell.
    return column < r.size() ? std::string_view(r[column]) : std::string_view();
  };
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const int c = Compare(cell(a), cell(b));
    // Descending tests c > 0 instead of swapping the arguments, so equal cells compare false both
    // ways and keep their order.
    return descending ? c > 0 : c < 0;
  });

  std::vector<std::vector<std::string>> rows(table.rows.begin(), table.rows.begin() + std::ptrdiff_t(first));
  std::vector<bool> merged, bold;
  for (std::size_t r = 0; r < first; ++r) {
    merged.push_back(table.Merged(r));
    bold.push_back(table.Bold(r));
  }
  for (const std::size_t r : order) {
    rows.push_back(std::move(table.rows[r]));
    merged.push_back(table.Merged(r));
    bold.push_back(table.Bold(r));
  }
  table.rows = std::move(rows);
  // A mark vector that was empty stays empty, so a table without marks does not gain them.
  if (!table.merged_rows.empty()) table.merged_rows = std::move(merged);
  if (!table.bold_rows.empty()) table.bold_rows = std::move(bold);
}

}  // namespace swisspairs
