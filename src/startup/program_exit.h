#pragma once
// Leaving the program: the shared window position of the top-level screens,
// the monthly automatic backup and the close-box confirmation.

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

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

// Size of one top-level screen, in pixels.  Screens differ too much to share
// a size, so each keeps its own beside the shared position: "SP",
// "FormPosition", "<screen> Width" and "<screen> Height", in twips.
struct WindowSize {
  int width = 0;
  int height = 0;
};

// Screens smaller than this (in pixels) are taken as damage, not a choice.
inline constexpr int kMinWindowSide = 100;

// The size last saved for `screen` (its object name, e.g. "frmEventList");
// nullopt when none was saved, it is damaged or below kMinWindowSide, or the
// name is not a plain one (see SaveWindowSize).
std::optional<WindowSize> LoadWindowSize(const SettingsStore& settings, std::string_view screen);
// Saves it; a size below kMinWindowSide, or a name other than letters,
// digits and '_', saves nothing.
void SaveWindowSize(SettingsStore& settings, std::string_view screen, WindowSize size);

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
