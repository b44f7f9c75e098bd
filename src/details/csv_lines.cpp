/*
 * Reads list files with a size cap and splits their text into lines and trimmed comma fields. A
 * caller reads a file with ReadListFile, splits the text with SplitLines, then splits each line
 * with SplitFields.
 */
#include "details/csv_lines.h"

#include <fstream>
#include <iterator>

namespace swisspairs {

std::optional<std::string> ReadListFile(const std::filesystem::path& path) {
  std::error_code ec;
  // A path whose size cannot be queried, such as a missing file, gives nullopt. Checking the size
  // first means an oversized file is never loaded.
  auto size = std::filesystem::file_size(path, ec);
  if (ec || size > kMaxListFileBytes) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The length is checked again because the file may have grown after file_size was read.
  if (in.bad() || bytes.size() > kMaxListFileBytes) return std::nullopt;
  return bytes;
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    std::size_t stop = end == std::string_view::npos ? text.size() : end;
    std::string_view line = text.substr(start, stop - start);
    // Only one trailing CR is dropped. "a\r\nb\n" gives "a" and "b", empty text gives no lines,
    // and "\n\n" gives two empty lines.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

namespace {
std::string Trim(std::string_view s) {
  std::size_t b = s.find_first_not_of(" \t");
  if (b == std::string_view::npos) return {};
  std::size_t e = s.find_last_not_of(" \t");
  return std::string(s.substr(b, e - b + 1));
}
}  // namespace

std::vector<std::string> SplitFields(std::string_view line, std::size_t max_fields) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  // Splitting stops while one slot is still free for the rest of the line. "a, b ,c,d" with
  // max_fields 3 gives "a", "b" and "c,d". With max_fields 0 or 1 the whole line stays one field.
  while (fields.size() + 1 < max_fields) {
    std::size_t comma = line.find(',', start);
    if (comma == std::string_view::npos) break;
    fields.push_back(Trim(line.substr(start, comma - start)));
    start = comma + 1;
  }
  // The final field is always added, so an empty line yields one empty field.
  fields.push_back(Trim(line.substr(start)));
  return fields;
}

}  // namespace swisspairs
