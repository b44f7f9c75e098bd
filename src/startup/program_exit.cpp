/*
 * Stores window geometry in settings as twips and turns it back into pixels, checking each value's
 * range on load and save. It also parses setting dates in two layouts and runs the exit sequence.
 * ExitProgram saves the position, reads the last backup date through ParseSettingDate and calls
 * `backup_data` only when more than kAutomaticBackupDays have passed. The new date is written only
 * after a backup folder comes back.
 */
#include "startup/program_exit.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "common/data_folder.h"
#include "startup/common_initialise.h"

namespace swisspairs {
namespace {

constexpr long kTwipsPerPixel = 15;
// Twips far beyond any screen are taken as damage rather than a position.
constexpr long kMaxTwips = 15 * 100000L;

// Out-of-range values become 0 rather than being rejected, so a damaged position puts the window
// at the top-left.
long ClampTwips(long twips) { return twips < -kMaxTwips || twips > kMaxTwips ? 0 : twips; }

std::optional<unsigned> Number(std::string_view text) {
  unsigned value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars into an unsigned type rejects a sign or leading spaces, and the end check rejects
  // trailing text, so "2a" fails.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

WindowPosition LoadWindowPosition(const SettingsStore& settings) {
  long left = ClampTwips(settings.GetInt(kProductCode, "FormPosition", "Left", 0));
  long top = ClampTwips(settings.GetInt(kProductCode, "FormPosition", "Top", 0));
  // Division truncates: 1520 twips give 101 pixels.
  return {static_cast<int>(left / kTwipsPerPixel), static_cast<int>(top / kTwipsPerPixel)};
}

void SaveWindowPosition(SettingsStore& settings, WindowPosition position) {
  // Widening to long first does the multiplication in long.
  settings.Save(kProductCode, "FormPosition", "Left",
                std::to_string(static_cast<long>(position.left) * kTwipsPerPixel));
  settings.Save(kProductCode, "FormPosition", "Top",
                std::to_string(static_cast<long>(position.top) * kTwipsPerPixel));
}

namespace {

// Only plain names make keys: nothing that could end a key or a line.
bool PlainName(std::string_view screen) {
  return !screen.empty() && std::all_of(screen.begin(), screen.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
  });
}

std::string SizeKey(std::string_view screen, std::string_view side) {
  return std::string(screen) + " " + std::string(side);
}

}  // namespace

std::optional<WindowSize> LoadWindowSize(const SettingsStore& settings, std::string_view screen) {
  if (!PlainName(screen)) return std::nullopt;
  // A missing value reads as 0 and so fails the range check below.
  const long width = settings.GetInt(kProductCode, "FormPosition", SizeKey(screen, "Width"), 0);
  const long height = settings.GetInt(kProductCode, "FormPosition", SizeKey(screen, "Height"), 0);
  // 100 pixels times 15 gives 1500 twips, the smallest accepted side.
  constexpr long kMin = kMinWindowSide * kTwipsPerPixel;
  if (width < kMin || height < kMin || width > kMaxTwips || height > kMaxTwips) return std::nullopt;
  return WindowSize{static_cast<int>(width / kTwipsPerPixel), static_cast<int>(height / kTwipsPerPixel)};
}

void SaveWindowSize(SettingsStore& settings, std::string_view screen, WindowSize size) {
  // Too small a size is dropped rather than clamped, so the size saved before stays.
  if (!PlainName(screen) || size.width < kMinWindowSide || size.height < kMinWindowSide) return;
  settings.Save(kProductCode, "FormPosition", SizeKey(screen, "Width"),
                std::to_string(static_cast<long>(size.width) * kTwipsPerPixel));
  settings.Save(kProductCode, "FormPosition", SizeKey(screen, "Height"),
                std::to_string(static_cast<long>(size.height) * kTwipsPerPixel));
}

std::optional<std::chrono::year_month_day> ParseSettingDate(std::string_view text) {
  std::optional<unsigned> y, m, d;
  // Both layouts are 10 characters, told apart by where the separators sit; anything else leaves
  // all three parts empty.
  if (text.size() == 10 && text[4] == '-' && text[7] == '-') {
    y = Number(text.substr(0, 4));
    m = Number(text.substr(5, 2));
    d = Number(text.substr(8, 2));
  } else if (text.size() == 10 && text[2] == '/' && text[5] == '/') {
    d = Number(text.substr(0, 2));
    m = Number(text.substr(3, 2));
    y = Number(text.substr(6, 4));
  }
  if (!y || !m || !d) return std::nullopt;
  std::chrono::year_month_day date{std::chrono::year(static_cast<int>(*y)), std::chrono::month(*m),
                                   std::chrono::day(*d)};
  // ok() rejects parts that parsed but make no date, such as month 13 or day 31 of a 30-day month.
  if (!date.ok()) return std::nullopt;
  return date;
}

std::optional<std::filesystem::path> ExitProgram(SettingsStore& settings, WindowPosition position,
                                                 std::chrono::year_month_day today,
                                                 const BackupDataFn& backup_data) {
  using std::chrono::sys_days;
  SaveWindowPosition(settings, position);

  // No date yet (or an unreadable one) counts as 32 days ago, so a new
  // installation is backed up on its first exit.
  const sys_days fallback = sys_days(today) - std::chrono::days(kAutomaticBackupDays + 1);
  std::optional<std::chrono::year_month_day> last =
      ParseSettingDate(settings.Get(kProductCode, "MainMenu", "BackupDate"));
  const sys_days last_backup = last ? sys_days(*last) : fallback;
  // Exactly 31 days since the last backup does not trigger one, and 32 does; the fallback of 32
  // days therefore always triggers.
  if ((sys_days(today) - last_backup).count() <= kAutomaticBackupDays) return std::nullopt;

  // An empty callback counts as a failed backup, and the saved date stays unchanged.
  std::optional<std::filesystem::path> folder = backup_data ? backup_data() : std::nullopt;
  if (!folder) return std::nullopt;
  settings.Save(kProductCode, "MainMenu", "BackupDate", IsoDate(today));
  return folder;
}

bool ConfirmCloseBox(Prompter& prompter) {
  // No is the default answer, so dismissing the prompt keeps the program running.
  return prompter.Ask("Confirm you wish to exit the program?", Buttons::YesNo, Answer::No,
                      Icon::Error) == Answer::Yes;
}

}  // namespace swisspairs
