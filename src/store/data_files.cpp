/*
 * Builds the five data-file paths: each one starts as the default from DataPaths and is replaced
 * by the matching setting of the program-folder application when that setting is not empty.
 */
#include "store/data_files.h"

#include "store/new_event.h"

namespace swisspairs {
namespace {

// Reads with an empty default, so an absent key and a key set to "" both give `fallback`.
std::filesystem::path Setting(const SettingsStore& s, const std::string& app,
                              std::string_view section, std::string_view key,
                              const std::filesystem::path& fallback) {
  std::string v = s.Get(app, section, key, "");
  return v.empty() ? fallback : std::filesystem::path(v);
}

}  // namespace

DataFiles DefaultDataFiles(const DataPaths& paths) {
  return {paths.DefaultEventsFile(), paths.DefaultBoardsFile(), paths.DefaultContractsFile(),
          paths.DefaultNamesFile(), paths.DefaultMembersFile()};
}

DataFiles ReadDataFiles(const SettingsStore& settings, const DataPaths& paths) {
  // Every setting is read under the application name ProgramFolderApp gives for the program
  // folder.
  const std::string app = ProgramFolderApp(paths.program_folder);
  DataFiles d = DefaultDataFiles(paths);
  d.events = Setting(settings, app, "ChangeData", "EventsFile", d.events);
  d.boards = Setting(settings, app, "ChangeData", "BoardsFile", d.boards);
  d.contracts = Setting(settings, app, "ChangeData", "ContractsFile", d.contracts);
  d.names = Setting(settings, app, "ChangeData", "NamesFile", d.names);
  // The player database is read from section "Members", while the four event files come from
  // "ChangeData".
  d.members = Setting(settings, app, "Members", "MembersFile", d.members);
  return d;
}

}  // namespace swisspairs
