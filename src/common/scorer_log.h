#pragma once
// The table-scorer log: one line per step, "<date time>:  <text>", appended
// to the day's log file (opened and closed for every line).

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

namespace swisspairs {

// "dd/mm/yyyy hh:mm:ss:  text" for the given local time.
std::string ScorerLogLine(std::string_view text, const std::tm& local_time);

// Appends one line stamped with the current local time.  Throws SpError when
// the file cannot be written.
void AppendScorerLog(const std::filesystem::path& log_file, std::string_view text);

}  // namespace swisspairs
