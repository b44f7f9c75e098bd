/*
 * Runs the one-time start-up sequence: it settles the data folder, handles BOS mode from the
 * command line, writes the version file, builds the shared tables and then fills ProgramState from
 * settings. CommonInitialise runs every step inside GuardOperation in a fixed order. Shared
 * settings come first, then the event files, the player database and the folders. The scorer log
 * path comes last because it needs the reports_folder that MakeFolders sets. The result tells the
 * caller whether to end, open the main menu or start the BOS event.
 */
#include "startup/common_initialise.h"

#include <cstdio>
#include <ctime>
#include <fstream>

#include "common/atomic_file.h"
#include "common/data_folder.h"
#include "common/error_report.h"
#include "players/member_list.h"

namespace swisspairs {
namespace {

constexpr std::string_view kModule = "modStartup";

// The error_code overload turns a permission or path error into "not there" instead of throwing; a
// directory also counts as missing.
bool FileExists(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

void WriteVersionFile(const ProgramState& state) {
  WriteFileAtomically(state.program_folder / (std::string(kProductCode) + "Version.txt"),
                      state.version_text + "\n");
}

// The four event files: an empty setting means the default name; one that
// names a vanished file sends the whole set back to the defaults, because the
// four files only make sense together.
void ChooseEventFiles(SettingsStore& settings, Prompter& prompter, ProgramState& state) {
  const DataPaths paths{state.program_folder};
  struct Slot {
    const char* key;
    std::filesystem::path default_path;
    std::filesystem::path* target;
  };
  // Ties each settings key to its default path and the ProgramState field it fills, so the read
  // loop and the reset walk the same four entries in the same order.
  const Slot slots[] = {
      {"EventsFile", paths.DefaultEventsFile(), &state.files.events},
      {"BoardsFile", paths.DefaultBoardsFile(), &state.files.boards},
      {"ContractsFile", paths.DefaultContractsFile(), &state.files.contracts},
      {"NamesFile", paths.DefaultNamesFile(), &state.files.names},
  };
  const std::string app = state.InstallationApp();
  std::string missing;
  for (const Slot& slot : slots) {
    std::string value = settings.Get(app, "ChangeData", slot.key);
    // An unset key takes the default name silently; only a set but vanished name leads to the
    // message below.
    if (value.empty()) {
      *slot.target = slot.default_path;
      continue;
    }
    // Only the last vanished name is kept: if the EventsFile and NamesFile values both vanished,
    // the message names the NamesFile value alone.
    if (!FileExists(value)) missing = value;
    *slot.target = value;
  }
  // With nothing missing, every non-empty setting stands as read.
  if (missing.empty()) return;

  prompter.Message("Data File " + missing + " no longer exists. " + "\n\n" +
                   "All Data Files will be reset to their default names in " +
                   state.program_folder.string() + "\n" +
                   "You can change them by using Change Data Files button (Administration screen)");
  // One write for the four settings, and the paths switched only after it:
  // a failed write leaves both as they were rather than a mixed set.
  std::vector<std::pair<std::string, std::string>> defaults;
  for (const Slot& slot : slots) defaults.emplace_back(slot.key, slot.default_path.string());
  settings.SaveAll(app, "ChangeData", defaults);
  for (const Slot& slot : slots) *slot.target = slot.default_path;
}

// A set and existing database is used as it is. Otherwise the default name is saved back to
// settings, with a message only when a set name has vanished, and the default file is made empty
// when absent.
void ChoosePlayerDatabase(SettingsStore& settings, Prompter& prompter, ProgramState& state) {
  const std::filesystem::path default_path = DataPaths{state.program_folder}.DefaultMembersFile();
  const std::string app = state.InstallationApp();
  std::string value = settings.Get(app, "Members", "MembersFile");
  if (!value.empty() && FileExists(value)) {
    state.files.members = value;
    return;
  }
  if (!value.empty()) {
    prompter.Message("Player Database " + value + " no longer exists. " + "\n\n" +
                     "It will be reset to the default " + default_path.string() + "\n" +
                     "You can change it using Change Database on Player Database screen");
  }
  state.files.members = default_path;
  settings.Save(app, "Members", "MembersFile", default_path.string());
  if (!FileExists(default_path)) {
    // Append mode creates the file without truncating one that appeared in the meantime.
    std::ofstream create(default_path, std::ios::binary | std::ios::app);
    if (!create) {
      // The throw leaves the CommonInitialise lambda, so the steps after this one do not run.
      throw SpError(kErrPathAccess, "Cannot create " + default_path.string());
    }
  }
}

// The create_directories overload used here throws on failure and does nothing for folders that
// already exist.
void MakeFolders(ProgramState& state) {
  const DataPaths paths{state.program_folder};
  for (const auto& folder : {paths.Reports(), paths.Backups(), paths.Databases(), paths.BridgeWebs()}) {
    std::filesystem::create_directories(folder);
  }
  // In BOS mode reports go to the BOS event's folder, though the Reports folder is still created
  // above.
  state.reports_folder = state.bos.mode ? BosEventDataFolder(state.bos) : paths.Reports();
  state.backups_folder = paths.Backups();
  state.databases_folder = paths.Databases();
  state.web_folder = paths.BridgeWebs();
}

// These values are read under the fixed application "KVD" rather than InstallationApp, so they do
// not depend on the data folder; each fourth argument is the value used when the key is unset.
void ReadSharedSettings(const SettingsStore& settings, ProgramState& state) {
  state.nbo = settings.Get("KVD", "Members", "NBO", "RVO");
  state.member_list = MemberListPath(state.nbo, DataPaths{state.program_folder}.Downloads());
  state.colours.table = settings.Get("KVD", "Printer", "HTMTable", "#FFFFFF");
  state.colours.row = settings.Get("KVD", "Printer", "HTMRow", "#FFFFFF");
  state.colours.col = settings.Get("KVD", "Printer", "HTMCol", "#FFFFFF");
  state.colours.background = settings.Get("KVD", "Printer", "HTMBgd", "#FFFFFF");
  state.colours.move_card = settings.Get("KVD", "Printer", "MoveCardColor", "#96F5FF");
  state.bridge_unit = settings.Get("KVD", "Bridgemate", "BridgeUnit", "Bridgemate");
}

}  // namespace

std::string IsoDate(std::chrono::year_month_day date) {
  char text[16];
  // Month 3 and day 7 print as 03 and 07; 16 bytes leave room for a wider signed year plus the
  // terminator.
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
  return text;
}

std::chrono::year_month_day LocalToday() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  // localtime_r is the reentrant POSIX form; tm_year counts from 1900 and tm_mon from 0, hence the
  // offsets below.
  localtime_r(&now, &local);
  return std::chrono::year(local.tm_year + 1900) / std::chrono::month(local.tm_mon + 1) /
         std::chrono::day(local.tm_mday);
}

StartupNext CommonInitialise(const StartupInputs& inputs, SettingsStore& settings,
                             Prompter& prompter, ProgramState& state) {
  // A return inside the lambda only leaves the guard, so the BOS decision to stop is carried out
  // through this flag.
  bool end_program = false;
  bool finished = GuardOperation(prompter, "CommonInitialise", kModule, [&] {
    // Without a trailing separator, so that the folder names one settings
    // application however it was typed.
    state.program_folder = inputs.data_folder;
    // A path typed with a trailing separator has an empty filename: "/data/sp/" becomes
    // "/data/sp", while a bare root such as "/" is kept.
    if (!state.program_folder.has_filename() && state.program_folder.has_parent_path() &&
        state.program_folder != state.program_folder.root_path()) {
      state.program_folder = state.program_folder.parent_path();
    }
    std::filesystem::create_directories(state.program_folder);

    // BOS is settled before anything is written, so a run that ends here leaves no version file
    // behind.
    if (BOSInitialise(inputs.command_line, prompter, state.bos) == BosOutcome::EndProgram) {
      end_program = true;
      return;
    }

    state.version_text = inputs.version_text;
    WriteVersionFile(state);
    state.shared_data_folder = inputs.shared_data_folder;

    if (inputs.initialise_tables) inputs.initialise_tables();

    // Cleared first so that a second call does not append; the result holds 27 entries, "A" to "Z"
    // and then one empty string.
    state.letters.clear();
    for (char c = 'A'; c <= 'Z'; ++c) state.letters.emplace_back(1, c);
    state.letters.emplace_back();

    ReadSharedSettings(settings, state);
    ChooseEventFiles(settings, prompter, state);
    ChoosePlayerDatabase(settings, prompter, state);
    MakeFolders(state);

    state.xml_folder = settings.Get(kProductCode, "XMLFolder", "InitDirX",
                                    (state.program_folder / "PPF").string());
    // Depends on MakeFolders having set reports_folder, so in BOS mode the log goes to the event
    // folder.
    state.scorer_log_file = state.reports_folder / ("BMLog" + IsoDate(inputs.today) + ".txt");
  });
  if (end_program) return StartupNext::kEndProgram;
  // A failed guard leads to the main menu even when BOS mode was set.
  if (!finished) return StartupNext::kMainMenu;
  return state.bos.mode ? StartupNext::kBosStart : StartupNext::kMainMenu;
}

}  // namespace swisspairs
