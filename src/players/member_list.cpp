/*
 * Maps a national body code to its member-list file and reads such files. ReadExternalLines loads
 * a whole file, converts it to UTF-8 and splits it into lines, and SplitCsvFields cuts one line
 * into a bounded number of trimmed, unquoted fields. MemberListPath relies on MemberListFileName
 * and gives an empty path for an unknown code rather than failing.
 */
#include "players/member_list.h"

#include <array>
#include <fstream>
#include <iterator>

#include "common/text_case.h"

namespace swisspairs {
namespace {

struct BodyFile {
  std::string_view code;
  std::string_view file;
};

// Codes compare exactly, case included, so "rvo" finds no file.
constexpr std::array<BodyFile, 11> kBodyFiles = {{
    {"RVO", "RVOMembersList.csv"},
    {"WBU", "WBUMembersList.csv"},
    {"SBU", "SBUMembersList.csv"},
    {"ACBL", "WBUMembersList.csv"},
    {"CBF", "CBFMembersList.csv"},
    {"FSB", "FSB-Mitglieder.csv"},
    {"FVB", "WBUMembersList.csv"},
    {"PBF", "WBUMembersList.csv"},
    {"SAF", "WBUMembersList.csv"},
    {"ABF", "WBUMembersList.csv"},
    {"CBAI", "WBUMembersList.csv"},
}};

}  // namespace

std::optional<std::string> MemberListFileName(std::string_view nbo) {
  for (const auto& b : kBodyFiles) {
    if (b.code == nbo) return std::string(b.file);
  }
  return std::nullopt;
}

std::filesystem::path MemberListPath(std::string_view nbo, const std::filesystem::path& downloads) {
  auto name = MemberListFileName(nbo);
  if (!name) return {};
  return downloads / *name;
}

std::vector<std::string> ReadExternalLines(const std::filesystem::path& path) {
  std::vector<std::string> lines;
  std::ifstream in(path, std::ios::binary);
  if (!in) return lines;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string text = ExternalTextToUtf8(bytes);
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    std::size_t stop = end == std::string::npos ? text.size() : end;
    std::size_t len = stop - pos;
    // Only the CR just before the LF is dropped; e.g. "a\r\nb\n" gives "a" and "b", and the final
    // LF leaves pos at the end, so the loop stops without an empty third line.
    if (len > 0 && text[pos + len - 1] == '\r') --len;
    lines.emplace_back(text, pos, len);
    if (end == std::string::npos) break;
    pos = end + 1;
  }
  return lines;
}

std::vector<std::string> SplitCsvFields(std::string_view line, std::size_t max_fields) {
  std::vector<std::string> fields;
  if (max_fields == 0) return fields;
  std::size_t pos = 0;
  while (true) {
    // Once max_fields - 1 fields are cut, no comma is sought and the rest is the last field: with
    // 4, "1,Ann,Lee,X,Y" gives "1", "Ann", "Lee", "X,Y". Quotes are dropped, not parsed, so a
    // comma inside quotes still splits; an empty line gives one empty field.
    std::size_t comma = fields.size() + 1 < max_fields ? line.find(',', pos) : std::string_view::npos;
    std::string_view raw = line.substr(pos, comma == std::string_view::npos ? line.npos : comma - pos);
    std::string f;
    f.reserve(raw.size());
    for (char c : raw) {
      if (c != '"') f.push_back(c);
    }
    fields.push_back(Trim(f));
    if (comma == std::string_view::npos) break;
    pos = comma + 1;
  }
  return fields;
}

}  // namespace swisspairs
