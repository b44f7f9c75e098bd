/*
 * Tests CommonInitialise, which takes StartupInputs (data folder, command line, version, shared
 * folder, today and a table-building callback) with a SettingsStore and ScriptedPrompter. It fills
 * ProgramState and returns the startup step that follows. The fixture gives each test fresh
 * temporary data and configuration folders, so settings start empty and files are made under
 * data/. The tests cover a fresh installation, data-file settings pointing at vanished files, the
 * player database fallback, BOS command lines, values read for other screens and a step that
 * throws. Installation settings are keyed by App(), the data folder path as a string.
 */
#include "startup/common_initialise.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/error_report.h"
#include "support/temp_folder.h"

namespace swisspairs {
namespace {

namespace fs = std::filesystem;
using std::chrono::day;
using std::chrono::month;
using std::chrono::year;

// Reads the whole file in binary, so line endings compare byte for byte; a file that cannot be
// opened reads as an empty string.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class CommonInitialiseTest : public ::testing::Test {
 protected:
  // Each call returns fresh inputs whose initialise_tables callback only counts calls, so tests
  // can tell whether table building ran.
  StartupInputs Inputs(std::string command_line = "") {
    StartupInputs inputs;
    inputs.data_folder = data_.path() / "data";
    inputs.command_line = std::move(command_line);
    inputs.version_text = "1.2.3";
    inputs.shared_data_folder = data_.path() / "shared";
    // This fixed date gives the log file name BMLog2026-03-05.txt checked below.
    inputs.today = year(2026) / month(3) / day(5);
    inputs.initialise_tables = [this] { ++tables_built_; };
    return inputs;
  }
  fs::path Folder() const { return data_.path() / "data"; }
  // The application name for this installation's settings is the data folder path as text,
  // matching InstallationApp() as the trailing-separator test checks.
  std::string App() const { return Folder().string(); }

  test::TempFolder data_;
  test::TempFolder config_;
  // Declared after config_ because members initialise in declaration order, so the configuration
  // folder exists before the store uses it.
  SettingsStore settings_{config_.path()};
  ScriptedPrompter prompter_;
  ProgramState state_;
  int tables_built_ = 0;
};

TEST_F(CommonInitialiseTest, FreshInstallationGetsFoldersDefaultsAndEmptyPlayerDatabase) {
  // With an empty command line there is nothing to confirm, so startup goes straight to the main
  // menu.
  EXPECT_EQ(CommonInitialise(Inputs(), settings_, prompter_, state_), StartupNext::kMainMenu);

  EXPECT_TRUE(prompter_.entries().empty());
  EXPECT_EQ(tables_built_, 1);
  for (const char* sub : {"Reports", "Backups", "Databases", "BridgeWebs"}) {
    EXPECT_TRUE(fs::is_directory(Folder() / sub)) << sub;
  }
  // The version file holds just the version text and one newline.
  EXPECT_EQ(ReadText(Folder() / "SPVersion.txt"), "1.2.3\n");
  EXPECT_EQ(state_.version_text, "1.2.3");
  EXPECT_EQ(state_.files.events, Folder() / "SPEvents.dat");
  EXPECT_EQ(state_.files.boards, Folder() / "SPBoards.dat");
  EXPECT_EQ(state_.files.contracts, Folder() / "SPContracts.dat");
  EXPECT_EQ(state_.files.names, Folder() / "SPNames.dat");
  EXPECT_EQ(state_.files.members, Folder() / "SPMembers.dat");
  ASSERT_TRUE(fs::is_regular_file(Folder() / "SPMembers.dat"));
  // The player database is created empty under its default name, and that path is stored under
  // Members/MembersFile.
  EXPECT_EQ(fs::file_size(Folder() / "SPMembers.dat"), 0u);
  EXPECT_EQ(settings_.Get(App(), "Members", "MembersFile"), (Folder() / "SPMembers.dat").string());
  // Empty event-file settings stay empty: only a reset writes them.
  EXPECT_EQ(settings_.Get(App(), "ChangeData", "EventsFile"), "");
  EXPECT_EQ(state_.reports_folder, Folder() / "Reports");
  EXPECT_EQ(state_.backups_folder, Folder() / "Backups");
  // With no SP/XMLFolder/InitDirX setting, the XML folder defaults to PPF inside the data folder.
  EXPECT_EQ(state_.xml_folder, Folder() / "PPF");
  // The log name uses today's date in year-month-day order inside the Reports folder.
  EXPECT_EQ(state_.scorer_log_file, Folder() / "Reports" / "BMLog2026-03-05.txt");
  // 27 entries: the letters A to Z followed by one empty string.
  ASSERT_EQ(state_.letters.size(), 27u);
  EXPECT_EQ(state_.letters.front(), "A");
  EXPECT_EQ(state_.letters[25], "Z");
  EXPECT_EQ(state_.letters.back(), "");
  EXPECT_EQ(state_.bridge_unit, "Bridgemate");
  EXPECT_EQ(state_.nbo, "RVO");
  // The default body "RVO" selects RVOMembersList.csv in the Downloads folder.
  EXPECT_EQ(state_.member_list, Folder() / "Downloads" / "RVOMembersList.csv");
  EXPECT_EQ(state_.colours.move_card, "#96F5FF");
  EXPECT_FALSE(state_.bos.mode);
}

TEST_F(CommonInitialiseTest, TrailingSeparatorIsDropped) {
  StartupInputs inputs = Inputs();
  // If the separator were kept, program_folder would end in "/" and compare unequal to Folder().
  inputs.data_folder = Folder().string() + "/";
  settings_.Save(App(), "Members", "MembersFile", "");
  CommonInitialise(inputs, settings_, prompter_, state_);
  EXPECT_EQ(state_.program_folder, Folder());
  EXPECT_EQ(state_.InstallationApp(), App());
  EXPECT_EQ(state_.files.events, Folder() / "SPEvents.dat");
}

TEST_F(CommonInitialiseTest, VersionFileIsReplaced) {
  fs::create_directories(Folder());
  // After startup only the new version line remains: the old file is replaced, not appended to.
  std::ofstream(Folder() / "SPVersion.txt") << "0.0.1\nold second line\n";
  CommonInitialise(Inputs(), settings_, prompter_, state_);
  EXPECT_EQ(ReadText(Folder() / "SPVersion.txt"), "1.2.3\n");
}

// Only EventsFile points at a missing file; BoardsFile points at a real one, and the contracts and
// names keys are unset.
TEST_F(CommonInitialiseTest, OneVanishedEventFileResetsAllFour) {
  test::TempFolder elsewhere;
  const fs::path boards = elsewhere.path() / "OtherBoards.dat";
  std::ofstream(boards) << "x";
  const fs::path gone = elsewhere.path() / "Gone.dat";
  settings_.Save(App(), "ChangeData", "EventsFile", gone.string());
  settings_.Save(App(), "ChangeData", "BoardsFile", boards.string());

  CommonInitialise(Inputs(), settings_, prompter_, state_);

  // A single notice names the first vanished file, even though all four settings change.
  ASSERT_EQ(prompter_.Texts().size(), 1u);
  EXPECT_EQ(prompter_.Texts()[0],
            "Data File " + gone.string() + " no longer exists. \n\nAll Data Files will be reset "
            "to their default names in " + Folder().string() +
            "\nYou can change them by using Change Data Files button (Administration screen)");
  EXPECT_EQ(state_.files.events, Folder() / "SPEvents.dat");
  // Boards is reset too although its file still exists, because one vanished file resets all four.
  EXPECT_EQ(state_.files.boards, Folder() / "SPBoards.dat");
  EXPECT_EQ(settings_.Get(App(), "ChangeData", "EventsFile"), (Folder() / "SPEvents.dat").string());
  EXPECT_EQ(settings_.Get(App(), "ChangeData", "BoardsFile"), (Folder() / "SPBoards.dat").string());
  EXPECT_EQ(settings_.Get(App(), "ChangeData", "ContractsFile"),
            (Folder() / "SPContracts.dat").string());
  EXPECT_EQ(settings_.Get(App(), "ChangeData", "NamesFile"), (Folder() / "SPNames.dat").string());
}

TEST_F(CommonInitialiseTest, ExistingChosenFilesAreKept) {
  test::TempFolder elsewhere;
  // Each key also serves as its file's name, so the expected paths below are the folder plus the
  // key.
  const char* keys[] = {"EventsFile", "BoardsFile", "ContractsFile", "NamesFile"};
  for (const char* key : keys) {
    std::ofstream(elsewhere.path() / key) << "x";
    settings_.Save(App(), "ChangeData", key, (elsewhere.path() / key).string());
  }
  // An empty members file still counts as existing and is kept.
  std::ofstream(elsewhere.path() / "Members.dat") << "";
  settings_.Save(App(), "Members", "MembersFile", (elsewhere.path() / "Members.dat").string());

  CommonInitialise(Inputs(), settings_, prompter_, state_);

  EXPECT_TRUE(prompter_.entries().empty());
  EXPECT_EQ(state_.files.events, elsewhere.path() / "EventsFile");
  EXPECT_EQ(state_.files.names, elsewhere.path() / "NamesFile");
  EXPECT_EQ(state_.files.members, elsewhere.path() / "Members.dat");
  // No default player database is created while the chosen one exists.
  EXPECT_FALSE(fs::exists(Folder() / "SPMembers.dat"));
}

TEST_F(CommonInitialiseTest, AFailedResetSwitchesNoFile) {
  test::TempFolder elsewhere;
  const fs::path boards = elsewhere.path() / "OtherBoards.dat";
  std::ofstream(boards) << "x";
  const fs::path gone = elsewhere.path() / "Gone.dat";
  settings_.Save(App(), "ChangeData", "EventsFile", gone.string());
  settings_.Save(App(), "ChangeData", "BoardsFile", boards.string());
  // The settings file cannot be replaced: its temporary name is taken by a
  // folder, so the next write fails as a full disk would.
  fs::path blocker = settings_.FileFor(App());
  // The name is built from the settings file path and this process id, so it must match the name
  // the store writes to before replacing the file.
  blocker += ".tmp-" + std::to_string(::getpid());
  fs::create_directories(blocker);

  EXPECT_EQ(CommonInitialise(Inputs(), settings_, prompter_, state_), StartupNext::kMainMenu);

  // The first text is the vanished-file notice and the second the error report for the failed
  // save.
  ASSERT_EQ(prompter_.Texts().size(), 2u);
  EXPECT_NE(prompter_.Texts()[1].find("in procedure CommonInitialise"), std::string::npos)
      << prompter_.Texts()[1];
  // Neither the paths in use nor the settings are a mix of old and new.
  EXPECT_EQ(state_.files.events, gone);
  EXPECT_EQ(state_.files.boards, boards);
  EXPECT_EQ(settings_.Get(App(), "ChangeData", "EventsFile"), gone.string());
  EXPECT_EQ(settings_.Get(App(), "ChangeData", "BoardsFile"), boards.string());
}

TEST_F(CommonInitialiseTest, VanishedPlayerDatabaseFallsBackToDefault) {
  // This file is never created, so the stored player database path has vanished.
  const fs::path gone = data_.path() / "OldMembers.dat";
  settings_.Save(App(), "Members", "MembersFile", gone.string());

  CommonInitialise(Inputs(), settings_, prompter_, state_);

  ASSERT_EQ(prompter_.Texts().size(), 1u);
  EXPECT_EQ(prompter_.Texts()[0],
            "Player Database " + gone.string() + " no longer exists. \n\nIt will be reset to the "
            "default " + (Folder() / "SPMembers.dat").string() +
            "\nYou can change it using Change Database on Player Database screen");
  EXPECT_EQ(state_.files.members, Folder() / "SPMembers.dat");
  EXPECT_TRUE(fs::is_regular_file(Folder() / "SPMembers.dat"));
  EXPECT_EQ(settings_.Get(App(), "Members", "MembersFile"), (Folder() / "SPMembers.dat").string());
}

TEST_F(CommonInitialiseTest, ExistingDefaultPlayerDatabaseIsNotTouched) {
  fs::create_directories(Folder());
  // Non-empty content would reveal any truncation or re-creation of the existing database.
  std::ofstream(Folder() / "SPMembers.dat") << "records";
  CommonInitialise(Inputs(), settings_, prompter_, state_);
  EXPECT_EQ(ReadText(Folder() / "SPMembers.dat"), "records");
}

TEST_F(CommonInitialiseTest, BosModeWritesReportsIntoTheEventFolder) {
  const fs::path bos = data_.path() / "bos";
  // Yes confirms the command line; the declined-command-line test shows that No ends the program.
  prompter_.PlanAnswers({Answer::Yes});

  EXPECT_EQ(CommonInitialise(Inputs("event=Spring session=2 bos=" + bos.string()), settings_,
                             prompter_, state_),
            StartupNext::kBosStart);

  EXPECT_TRUE(state_.bos.mode);
  // The event name "Spring" becomes the lower-case folder "spring" under the bos folder, and
  // reports go to its data subfolder.
  EXPECT_EQ(state_.reports_folder, bos / "spring" / "data");
  EXPECT_TRUE(fs::is_directory(bos / "spring" / "data"));
  EXPECT_EQ(state_.scorer_log_file, bos / "spring" / "data" / "BMLog2026-03-05.txt");
  // Backups stay in the installation's data folder even in BOS mode.
  EXPECT_EQ(state_.backups_folder, Folder() / "Backups");
}

TEST_F(CommonInitialiseTest, DeclinedCommandLineEndsTheProgram) {
  prompter_.PlanAnswers({Answer::No});
  EXPECT_EQ(CommonInitialise(Inputs("event=a"), settings_, prompter_, state_),
            StartupNext::kEndProgram);
  // Declining ends startup before table building is reached.
  EXPECT_EQ(tables_built_, 0);
}

TEST_F(CommonInitialiseTest, SettingsReadForOtherScreens) {
  // These values are stored under the fixed application names "KVD" and "SP", not under App().
  settings_.Save("KVD", "Bridgemate", "BridgeUnit", "BridgePad");
  settings_.Save("KVD", "Members", "NBO", "SBU");
  settings_.Save("KVD", "Printer", "HTMRow", "#112233");
  settings_.Save("SP", "XMLFolder", "InitDirX", "/results/xml");
  CommonInitialise(Inputs(), settings_, prompter_, state_);
  EXPECT_EQ(state_.bridge_unit, "BridgePad");
  EXPECT_EQ(state_.nbo, "SBU");
  EXPECT_EQ(state_.colours.row, "#112233");
  // The unset table colour falls back to its default "#FFFFFF".
  EXPECT_EQ(state_.colours.table, "#FFFFFF");
  EXPECT_EQ(state_.xml_folder, fs::path("/results/xml"));
}

TEST_F(CommonInitialiseTest, NationalBodySelectsTheMemberList) {
  struct Case { std::string nbo; fs::path list; };
  const std::vector<Case> cases = {
      {"SBU", "SBUMembersList.csv"},  {"ACBL", "WBUMembersList.csv"},
      {"FSB", "FSB-Mitglieder.csv"},  {"XYZ", ""},  // an unknown body has no list
      {"rvo", ""},                    // the code is compared exactly
  };
  for (const auto& c : cases) {
    settings_.Save("KVD", "Members", "NBO", c.nbo);
    // A fresh ProgramState for each case keeps one body's list from carrying into the next; the
    // shared settings_ has NBO overwritten each time.
    ProgramState state;
    CommonInitialise(Inputs(), settings_, prompter_, state);
    EXPECT_EQ(state.nbo, c.nbo);
    // A body with no list leaves member_list as an empty path rather than a path into Downloads.
    EXPECT_EQ(state.member_list, c.list.empty() ? fs::path() : Folder() / "Downloads" / c.list) << c.nbo;
  }
}

TEST_F(CommonInitialiseTest, FailingStepShowsErrorAndSkipsTheRest) {
  StartupInputs inputs = Inputs("event=a session=1 bos=" + data_.path().string());
  // The table-building step throws SpError 9, which CommonInitialise must catch and report.
  inputs.initialise_tables = [] { throw SpError(9, "Subscript out of range"); };
  prompter_.PlanAnswers({Answer::No});

  // The caught error leads to the main menu, not to kEndProgram.
  EXPECT_EQ(CommonInitialise(inputs, settings_, prompter_, state_), StartupNext::kMainMenu);

  // The report reads "Error <number> (<text>) in procedure CommonInitialise of Module modStartup".
  EXPECT_EQ(prompter_.LastText(),
            "Error 9 (Subscript out of range) in procedure CommonInitialise of Module modStartup");
  EXPECT_EQ(prompter_.entries().back().icon, Icon::Error);
  // Steps after the failing one did not run: no file paths are set and no Reports folder exists.
  EXPECT_TRUE(state_.files.events.empty());
  EXPECT_FALSE(fs::exists(Folder() / "Reports"));
}

}  // namespace
}  // namespace swisspairs
