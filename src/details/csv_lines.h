#pragma once
// Line and field splitting shared by the national list files (event codes,
// club lists), which are plain comma-separated text in Windows-1252.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace swisspairs {

// Largest list file read; a bigger one is treated as unreadable.
inline constexpr std::size_t kMaxListFileBytes = 8 * 1024 * 1024;

// The file's bytes, or nullopt when it is missing, unreadable or too big.
std::optional<std::string> ReadListFile(const std::filesystem::path& path);

// Splits decoded text into lines (LF or CR LF); a final line break does not
// start another line.
std::vector<std::string> SplitLines(std::string_view text);

// Splits at commas into at most max_fields fields: the last one keeps any
// further commas.  Fields are trimmed of blanks.
std::vector<std::string> SplitFields(std::string_view line, std::size_t max_fields);

}  // namespace swisspairs
