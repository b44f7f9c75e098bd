#pragma once
// Where the four event files and the player database are: settings of the
// program-folder application (section "ChangeData", and "Members" for the
// player database), an empty setting meaning the default name in the data
// folder.

#include <array>
#include <filesystem>

#include "common/data_folder.h"
#include "common/settings_store.h"

namespace swisspairs {

struct DataFiles {
  std::filesystem::path events;
  std::filesystem::path boards;
  std::filesystem::path contracts;
  std::filesystem::path names;
  std::filesystem::path members;

  // The four event files in the order they are always read and written.
  std::array<std::filesystem::path, 4> EventSet() const { return {events, boards, contracts, names}; }
};

// The paths named in the settings, defaults for the empty ones.  Never fails.
DataFiles ReadDataFiles(const SettingsStore& settings, const DataPaths& paths);

// The default paths, ignoring the settings.
DataFiles DefaultDataFiles(const DataPaths& paths);

}  // namespace swisspairs
