#pragma once
// The values a newly created Event record receives, some of them taken from
// the settings.

#include <cstdint>
#include <filesystem>
#include <string>

#include "common/settings_store.h"
#include "store/event_record.h"

namespace swisspairs {

// The settings a new Event record starts from.  Defaults are the values used
// when a setting is missing.
struct NewEventSettings {
  // Program-folder application, section "Event Details".
  std::string BridgeWebsClub;
  std::string ContactEmail;
  std::string ContactName;
  std::string ContactPhone;
  std::string Director;
  std::string Scorer;
  // "KVD" application.
  std::string Country = "England";
  std::uint8_t ClubFactor = 5;
  // "SP" application.
  std::uint8_t EventCode = 0;      // "Event Details", "PPFCharged"
  std::string MPScale = "A";       // "Event Details", "MPScale"
  std::uint8_t ScoringMethod = 0;  // "Event Details", "Scoring"
  std::uint8_t VPScale = 0;        // "Event Details", "VPScale"
  bool Stratified = false;         // "MasterPoints", "Stratified"
};

// Reads the settings above; `program_folder` names the per-installation
// application.  Values out of a byte's range fall back to the default.
NewEventSettings ReadNewEventSettings(const SettingsStore& settings,
                                      const std::filesystem::path& program_folder);

// The application name of the per-installation settings: the program
// folder's full path without a trailing separator.
std::string ProgramFolderApp(const std::filesystem::path& program_folder);

// A new Event record numbered `event_number` (1..250): kind 99, its own
// number as the only component, every other field at its new value.  Text
// fields left empty stay zero bytes on disk, as in a never-written record.
// Throws std::out_of_range for a number outside 1..250.
EventRecord NewEventRecord(int event_number, const NewEventSettings& settings);

}  // namespace swisspairs
