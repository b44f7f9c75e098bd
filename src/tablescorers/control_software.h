#pragma once
// What the program relies on from the table scorers' control software, in
// one place:
//   1. its program file, from "KVD", "Bridgemate", "BMFile";
//   2. starting it on a scorer database (BMProStarted);
//   3. telling whether it runs (BCSRunning);
//   4. the scorer database both programs share;
//   5. its own settings (application "BCS", section "Options");
//   6. its player-name database "BMPlayerDB.mdb", an SQLite file with the
//      table PlayerNameDatabase (ID INTEGER, Name TEXT and, in some
//      versions, strId TEXT).
// Points 1 to 4 are implemented with the scorer database; this file
// implements 5 and 6.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/settings_store.h"

namespace swisspairs {

// 1. The control software's program file named in the settings.
std::filesystem::path ControlProgramFile(const SettingsStore& settings);

// 5. The control software's own settings.
struct ControlSoftwareSettings {
  std::filesystem::path player_db_location;  // BMPlayerDBLocation
  std::filesystem::path log_file_location;   // LogFileLocation
  std::string override_db_settings;          // OverrideDBSettings
};

inline constexpr const char* kControlSettingsApp = "BCS";
inline constexpr const char* kControlSettingsSection = "Options";
inline constexpr const char* kPlayerNameDatabaseFile = "BMPlayerDB.mdb";

// Reads the settings; BMPlayerDBLocation and LogFileLocation default to
// the folder "Tavolark" in the shared data folder.
ControlSoftwareSettings ReadControlSoftwareSettings(const SettingsStore& settings,
                                                    const std::filesystem::path& shared_data_folder);
// Sets BMPlayerDBLocation.
void SavePlayerDbLocation(SettingsStore& settings, const std::filesystem::path& folder);
// Written "No" after the scorer options were changed, so that the control
// software takes them from the scorer database.
void SaveOverrideDBSettings(SettingsStore& settings, std::string_view value);

// 6. The player-name database in the configured folder.
std::filesystem::path PlayerNameDatabasePath(const ControlSoftwareSettings& settings);

// The Name of the first row (by rowid) whose ID is `number` (digits).
// Opens the file read-only and never waits for a lock: a missing file, a
// file that is not an SQLite database, one without the table, a locked one
// or a number that is not in it all give nothing, silently.
std::optional<std::string> LookupPlayerName(const std::filesystem::path& database,
                                            std::string_view number);

// LookupPlayerName on the player-name database the settings name (the
// shared data folder's default when unset), as a names decoder takes it.
std::function<std::optional<std::string>(std::string_view number)> PlayerNameLookup(
    const SettingsStore& settings);

struct PlayerNameRow {
  std::int64_t id = 0;
  std::string name;
  std::string str_id;  // written only where the table has strId
};

// Replaces every row of PlayerNameDatabase with `rows` in one transaction
// (creating the file and table when missing).  Throws SpError when the file
// cannot be written; the old rows then stay.
void WritePlayerNames(const std::filesystem::path& database, const std::vector<PlayerNameRow>& rows);

}  // namespace swisspairs
