#pragma once
// The national body's member list: a comma-separated file of members
// (number, first name, surname, county, post code or town, rank code), one
// a line, read as UTF-8 when it is valid UTF-8, else as Windows-1252.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace swisspairs {

// The member-list file name of a national body code ("RVO" ->
// "RVOMembersList.csv"; ACBL and the bodies without a list of their own
// share "WBUMembersList.csv"); nothing for an unknown code.
std::optional<std::string> MemberListFileName(std::string_view nbo);
// The member-list file of `nbo` in the downloads folder; empty for an
// unknown code.
std::filesystem::path MemberListPath(std::string_view nbo, const std::filesystem::path& downloads);

// The lines of a text file: LF or CR LF endings; a final line end does not
// start another line.  Read as UTF-8 when valid, else Windows-1252.
// Nothing (not an error) when the file cannot be read.
std::vector<std::string> ReadExternalLines(const std::filesystem::path& path);

// A line split at commas into at most `max_fields` fields (the last one
// keeps any further commas), each trimmed with its double quotes removed.
std::vector<std::string> SplitCsvFields(std::string_view line, std::size_t max_fields);

}  // namespace swisspairs
