/*
 * Builds date-stamped lines for the scorer log and appends each to the given file, which is
 * reopened in append mode for every line; failing to open or to write the file throws SpError with
 * the file's path.
 */
#include "common/scorer_log.h"

#include <ctime>
#include <fstream>

#include "common/error_report.h"

namespace swisspairs {

std::string ScorerLogLine(std::string_view text, const std::tm& t) {
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%d/%m/%Y %H:%M:%S", &t);
  return std::string(stamp) + ":  " + std::string(text);
}

void AppendScorerLog(const std::filesystem::path& log_file, std::string_view text) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::ofstream out(log_file, std::ios::app | std::ios::binary);
  if (!out) throw SpError(kErrPathAccess, "Path/File access error: " + log_file.string());
  // The line always ends in CR LF, and binary mode keeps both bytes as written.
  out << ScorerLogLine(text, local) << "\r\n";
  if (!out) throw SpError(kErrDeviceIo, "Device I/O error: " + log_file.string());
}

}  // namespace swisspairs
