#pragma once
// CommonInitialise: the start-up steps that run once, after the splash
// screen, before the main menu or the BOS event.

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "common/prompter.h"
#include "common/settings_store.h"
#include "startup/program_state.h"

namespace swisspairs {

struct StartupInputs {
  std::filesystem::path data_folder;  // already resolved (--data, environment, ...)
  std::string command_line;           // the BOS words, --data removed
  std::string version_text;           // major.minor.revision
  std::filesystem::path shared_data_folder;
  std::chrono::year_month_day today;
  // Builds the process-wide tables of the other subsystems (score tables,
  // event codes, masterpoint rank names); may throw like any start-up step.
  std::function<void()> initialise_tables;
};

enum class StartupNext {
  kEndProgram,  // the user declined to go on without BOS mode
  kMainMenu,
  kBosStart,
};

// Runs the start-up steps in order, filling `state`.  Missing data files are
// reset to their defaults with a message.  An unexpected failure shows the
// standard error box for "CommonInitialise", skips the remaining steps and
// leads to the main menu.
StartupNext CommonInitialise(const StartupInputs& inputs, SettingsStore& settings,
                             Prompter& prompter, ProgramState& state);

// "yyyy-mm-dd".
std::string IsoDate(std::chrono::year_month_day date);

// Today's date on the local clock.
std::chrono::year_month_day LocalToday();

}  // namespace swisspairs
