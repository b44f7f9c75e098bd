/*
 * Tests what happens at program exit. ExitProgram first saves the window position, then runs the
 * backup callback when the stored SP/MainMenu/BackupDate is missing, unreadable or more than 31
 * days before today, and stores today's date only after a backup succeeds. Helpers keep the window
 * position and per-screen sizes in twips under SP/FormPosition, and ConfirmCloseBox asks a yes/no
 * question before closing. Each test uses a fresh SettingsStore in its own temporary folder.
 */
#include "startup/program_exit.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace swisspairs {
namespace {

using std::chrono::day;
using std::chrono::month;
using std::chrono::year;

constexpr std::chrono::year_month_day kToday = year(2026) / month(3) / day(5);

struct BackupCase {
  const char* name;
  const char* stored_date;  // nullptr: never backed up
  bool backup_expected;
};

class AutomaticBackupTest : public ::testing::TestWithParam<BackupCase> {};

TEST_P(AutomaticBackupTest, BacksUpWhenLastBackupIsOlderThan31Days) {
  const BackupCase& c = GetParam();
  test::TempFolder config;
  SettingsStore settings(config.path());
  if (c.stored_date != nullptr) settings.Save("SP", "MainMenu", "BackupDate", c.stored_date);
  int backups = 0;
  // Counts calls and reports a fixed backup folder as success.
  auto backup = [&]() -> std::optional<std::filesystem::path> {
    ++backups;
    return std::filesystem::path("/backups/Backup2026-03-05-101010");
  };

  // An empty position is passed, since only the backup date is under test.
  auto folder = ExitProgram(settings, {}, kToday, backup);

  EXPECT_EQ(backups, c.backup_expected ? 1 : 0);
  EXPECT_EQ(folder.has_value(), c.backup_expected);
  const std::string expected_date =
      c.backup_expected ? "2026-03-05" : (c.stored_date ? c.stored_date : "");
  EXPECT_EQ(settings.Get("SP", "MainMenu", "BackupDate"), expected_date);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AutomaticBackupTest,
    ::testing::Values(BackupCase{"NeverBackedUp", nullptr, true},
                      BackupCase{"ThirtyOneDaysAgo", "2026-02-02", false},
                      BackupCase{"ThirtyTwoDaysAgo", "2026-02-01", true},
                      BackupCase{"Yesterday", "2026-03-04", false},
                      BackupCase{"DayMonthYearForm", "01/02/2026", true},
                      BackupCase{"DayMonthYearRecent", "20/02/2026", false},
                      BackupCase{"Unreadable", "last tuesday", true},
                      BackupCase{"ImpossibleDate", "2026-02-30", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ExitProgram, SecondExitOfTheDayMakesNoSecondBackup) {
  test::TempFolder config;
  SettingsStore settings(config.path());
  int backups = 0;
  auto backup = [&]() -> std::optional<std::filesystem::path> {
    ++backups;
    return std::filesystem::path("/b");
  };
  ExitProgram(settings, {}, kToday, backup);
  // The second call finds today's date already stored, a gap of zero days.
  ExitProgram(settings, {}, kToday, backup);
  EXPECT_EQ(backups, 1);
}

TEST(ExitProgram, FailedBackupKeepsTheOldDateAndPosition) {
  test::TempFolder config;
  SettingsStore settings(config.path());
  auto throwing = []() -> std::optional<std::filesystem::path> {
    throw std::runtime_error("disk full");
  };
  // The exception reaches the caller without a date being written. The position was saved first:
  // 10 pixels become "150" twips.
  EXPECT_THROW(ExitProgram(settings, {10, 20}, kToday, throwing), std::runtime_error);
  EXPECT_EQ(settings.Get("SP", "MainMenu", "BackupDate"), "");
  EXPECT_EQ(settings.Get("SP", "FormPosition", "Left"), "150");
  // A failure the store has already reported: no date either.
  auto reported = []() -> std::optional<std::filesystem::path> { return std::nullopt; };
  // An empty result counts as failure: nothing is returned and no date is stored.
  EXPECT_FALSE(ExitProgram(settings, {10, 20}, kToday, reported).has_value());
  EXPECT_EQ(settings.Get("SP", "MainMenu", "BackupDate"), "");
}

TEST(WindowPosition, StoredInTwipsAndReadBackInPixels) {
  test::TempFolder config;
  SettingsStore settings(config.path());
  EXPECT_EQ(LoadWindowPosition(settings).left, 0);
  EXPECT_EQ(LoadWindowPosition(settings).top, 0);
  SaveWindowPosition(settings, {120, 45});
  // 120 pixels × 15 = 1800 twips and 45 × 15 = 675; loading divides by 15 again.
  EXPECT_EQ(settings.Get("SP", "FormPosition", "Left"), "1800");
  EXPECT_EQ(settings.Get("SP", "FormPosition", "Top"), "675");
  WindowPosition read = LoadWindowPosition(settings);
  EXPECT_EQ(read.left, 120);
  EXPECT_EQ(read.top, 45);
}

TEST(WindowPosition, DamagedValuesReadAsOrigin) {
  test::TempFolder config;
  SettingsStore settings(config.path());
  // A number too large for an int and a non-numeric value both read as 0.
  settings.Save("SP", "FormPosition", "Left", "99999999999999");
  settings.Save("SP", "FormPosition", "Top", "abc");
  WindowPosition read = LoadWindowPosition(settings);
  EXPECT_EQ(read.left, 0);
  EXPECT_EQ(read.top, 0);
}

TEST(WindowSize, EachScreenKeepsItsOwnInTwipsBesideThePosition) {
  test::TempFolder config;
  SettingsStore settings(config.path());
  EXPECT_FALSE(LoadWindowSize(settings, "frmEventList").has_value());
  SaveWindowSize(settings, "frmEventList", {800, 600});
  SaveWindowSize(settings, "frmDeal", {500, 640});
  // Keys are the screen name plus " Width" or " Height"; 800 pixels × 15 = 12000 twips.
  EXPECT_EQ(settings.Get("SP", "FormPosition", "frmEventList Width"), "12000");
  EXPECT_EQ(settings.Get("SP", "FormPosition", "frmEventList Height"), "9000");
  ASSERT_TRUE(LoadWindowSize(settings, "frmEventList").has_value());
  EXPECT_EQ(LoadWindowSize(settings, "frmEventList")->width, 800);
  EXPECT_EQ(LoadWindowSize(settings, "frmEventList")->height, 600);
  EXPECT_EQ(LoadWindowSize(settings, "frmDeal")->width, 500);
  // The position beside it is untouched.
  EXPECT_EQ(settings.Get("SP", "FormPosition", "Left"), "");
}

TEST(WindowSize, DamagedTinyHugeOrOddlyNamedSizesAreIgnored) {
  struct Case {
    const char* label;
    const char* width;
    const char* height;
  };
  for (const Case& c : {Case{"not a number", "abc", "9000"}, Case{"one side missing", "9000", ""},
                        Case{"below 100 pixels", "1485", "9000"}, Case{"negative", "-12000", "9000"},
                        Case{"beyond any screen", "99999999999", "9000"}}) {
    test::TempFolder config;
    SettingsStore settings(config.path());
    settings.Save("SP", "FormPosition", "frmDeal Width", c.width);
    // For the missing-side case the height key is never written.
    if (*c.height) settings.Save("SP", "FormPosition", "frmDeal Height", c.height);
    EXPECT_FALSE(LoadWindowSize(settings, "frmDeal").has_value()) << c.label;
  }
  test::TempFolder config;
  SettingsStore settings(config.path());
  SaveWindowSize(settings, "frmDeal", {99, 500});  // too small: not saved
  EXPECT_EQ(settings.Get("SP", "FormPosition", "frmDeal Width"), "");
  // 100 by 100 pixels is the smallest size kept.
  SaveWindowSize(settings, "frmDeal", {100, 100});  // the least kept
  EXPECT_EQ(LoadWindowSize(settings, "frmDeal")->width, 100);
  // None of these names reads back a size: empty, containing "=", brackets with a newline, or
  // containing a space.
  for (const char* name : {"", "a=b", "x]\n[y", "two words"}) {
    SaveWindowSize(settings, name, {500, 500});
    EXPECT_FALSE(LoadWindowSize(settings, name).has_value()) << name;
  }
}

TEST(CloseBox, AsksWithErrorIconDefaultingToNo) {
  for (Answer answer : {Answer::Yes, Answer::No}) {
    ScriptedPrompter prompter({answer});
    EXPECT_EQ(ConfirmCloseBox(prompter), answer == Answer::Yes);
    ASSERT_EQ(prompter.entries().size(), 1u);
    const auto& asked = prompter.entries()[0];
    EXPECT_EQ(asked.text, "Confirm you wish to exit the program?");
    EXPECT_EQ(asked.icon, Icon::Error);
    EXPECT_EQ(asked.buttons, Buttons::YesNo);
    EXPECT_EQ(asked.default_answer, Answer::No);
  }
  ScriptedPrompter unanswered;
  // With no answer planned, the close is not confirmed.
  EXPECT_FALSE(ConfirmCloseBox(unanswered));
}

}  // namespace
}  // namespace swisspairs
