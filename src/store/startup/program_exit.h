#pragma once
// Leaving the program: the shared window position of the top-level screens,
// the monthly automatic backup and the close-box confirmation.

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>

#include "common/prompter.h"
#include "common/settings_store.h"

namespace swisspairs {

// Top-left corner shared by every top-level screen, in pixels.  The settings
// keep twips (15 to a pixel at 96 dots per inch) so that values written by
// other installations of the family read the same.
struct WindowPosition {
  int left = 0;
  int top = 0;
};

WindowPosition LoadWindowPosition(const SettingsStore& settings);
void SaveWindowPosition(SettingsStore& settings, WindowPosition position);

// Days after which leaving the program makes a backup of the data files.
inline constexpr int kAutomaticBackupDays = 31;

// Exit: saves the window position, then makes the automatic backup through
// `backup_data` when the last one ("SP", "MainMenu", "BackupDate") is more than
// 31 days before `today`, and records today.  Returns the backup folder when
// one was made.  `backup_data` reports its own failure and answers nullopt;
// the date then stays, so the next exit tries again.  Exceptions from it
// reach the caller.
using BackupDataFn = std::function<std::optional<std::filesystem::path>()>;
std::optional<std::filesystem::path> ExitProgram(SettingsStore& settings, WindowPosition position,
                                                 std::chrono::year_month_day today,
                                                 const BackupDataFn& backup_data);

// The close box of a top-level screen: true when the user confirms leaving.
bool ConfirmCloseBox(Prompter& prompter);

// Reads a date written as "yyyy-mm-dd" or "dd/mm/yyyy"; nullopt otherwise.
std::optional<std::chrono::year_month_day> ParseSettingDate(std::string_view text);

}  // namespace swisspairs
