/*
 * Picks the data folder and the shared folder by going through an explicit path, then an
 * environment variable, then a portable marker beside the executable, then the XDG data home; an
 * empty value counts as unset.
 */
#include "common/data_folder.h"

#include <cstdlib>

namespace swisspairs {
namespace {

std::filesystem::path XdgDataHome() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
    return xdg;
  }
  const char* home = std::getenv("HOME");
  // Without HOME the base becomes /tmp/.local/share.
  return std::filesystem::path(home != nullptr ? home : "/tmp") / ".local" / "share";
}

}  // namespace

std::filesystem::path ResolveDataFolder(const std::optional<std::filesystem::path>& cli_folder,
                                        const std::filesystem::path& executable_folder) {
  if (cli_folder && !cli_folder->empty()) return std::filesystem::absolute(*cli_folder);
  if (const char* env = std::getenv("SWISSPAIRS_DATA"); env != nullptr && *env != '\0') {
    return std::filesystem::absolute(env);
  }
  std::error_code ec;
  // The error_code overload keeps an unreadable executable folder from throwing; it then counts as
  // not portable.
  if (!executable_folder.empty() && std::filesystem::exists(executable_folder / "portable", ec)) {
    return executable_folder;
  }
  return XdgDataHome() / "tavolark-swisspairs";
}

std::filesystem::path SharedDataFolder() {
  if (const char* env = std::getenv("SWISSPAIRS_SHARED_DATA"); env != nullptr && *env != '\0') {
    return env;
  }
  return XdgDataHome() / "tavolark-shared";
}

}  // namespace swisspairs
