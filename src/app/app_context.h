#pragma once
// What every top-level screen may use: the settings, the message boxes and
// the state start-up worked out.  One object for the whole run, owned by
// the application and handed to screens by reference.

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "common/prompter.h"
#include "common/settings_store.h"
#include "startup/program_exit.h"
#include "startup/program_state.h"

namespace swisspairs::app {

struct AppContext {
  SettingsStore& settings;
  Prompter& prompter;
  ProgramState& state;
  // Copies the data files into a new dated backup folder and returns it;
  // nullopt after the store has reported a failure.
  BackupDataFn backup_data;
  std::function<std::chrono::year_month_day()> today;
  // The current event as the event menu shows it: its heading, and whether
  // it is a section record of a master (only its names may then be changed
  // on their own).
  std::function<std::string()> event_heading;
  std::function<bool()> event_is_component;
};

}  // namespace swisspairs::app
