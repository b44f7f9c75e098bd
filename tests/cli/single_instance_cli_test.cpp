// The command-line tool beside the desktop program.  While the program holds
// the data folder's lock, every command that changes the data files refuses
// with the second-copy message and leaves every byte as it was (and the
// program's lock file in place); run again once the folder is free, the same
// command changes the files and leaves no lock file behind.  Commands that
// only read run beside the program.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "startup/instance_lock.h"
#include "support/cli_run.h"
#include "support/cli_world.h"

namespace swisspairs {
namespace {

using test::CliRun;

constexpr const char* kRefusal =
    "swisspairs is already running on this PC - this command changes the data files and cannot "
    "run beside it\n";

// Round robin, four tables, seven rounds, 13/12/2026: event 1.
constexpr const char* kRoundRobin = R"({"event_name": "Test Swiss", "date": "13/12/2026",
  "scoring_method": 0, "boards_per_round": 4, "round_robin": true,
  "sessions": [{"rounds": 7, "low_board": 1}], "sections": [{"name": "A", "tables": 4}]})";
// A Swiss event of three tables dated before event 1: events 2, 3 and 4.
constexpr const char* kSwiss = R"({"event_name": "Draw", "date": "01/12/2026",
  "boards_per_round": 4, "sessions": [{"rounds": 6, "low_board": 1}],
  "sections": [{"name": "A", "tables": 3}]})";

class SingleInstanceCli : public ::testing::Test {
 protected:
  void SetUp() override {
    // Everything the writing commands need, made while the folder is free.
    const auto round_robin = cli_.Write("round_robin.json", kRoundRobin);
    const auto swiss = cli_.Write("swiss.json", kSwiss);
    Made({"--yes", "event", "create", round_robin.string()});
    Made({"--yes", "event", "create", swiss.string()});
    // A backup of events 1 and 2 alone, so that restoring it changes the files.
    const CliRun backup = cli_.Run({"backup"});
    ASSERT_EQ(backup.code, 0) << backup.err;
    backup_ = backup.out.substr(0, backup.out.find('\n'));
    Made({"--yes", "event", "create", swiss.string()});
    Made({"--yes", "event", "create", swiss.string()});
    Made({"players", "add", "--first", "John", "--surname", "Smith", "--number", "12345"});
    Made({"--yes", "names", "set", "1", "--pair", "1", "12345", "Mary Jones"});
    Made({"scores", "enter", "1", "--round", "1", "--table", "1", "4S=N"});
    std::filesystem::create_directories(cli_.data() / "Downloads");
    cli_.Write("data/Downloads/RVOMembersList.csv", "900,ann,lee\nlast,x,y\n");
    description_ = cli_.Write("renamed.json", R"({"event_name": "Renamed", "date": "02/12/2026",
      "boards_per_round": 4, "sessions": [{"rounds": 6, "low_board": 1}],
      "sections": [{"name": "A", "tables": 3}]})");
    names_csv_ = cli_.Write("names.csv", "Ann,Able\nBob,Brown\n");
    carry_xml_ = cli_.Write("carry.xml",
                            "<R><PARTICIPANTS><PAIR><PAIR_NUMBER>4</PAIR_NUMBER>"
                            "<TOTAL_SCORE>10.5</TOTAL_SCORE></PAIR></PARTICIPANTS></R>");
    std::filesystem::copy(cli_.data(), Template(), std::filesystem::copy_options::recursive);
  }

  void Made(const std::vector<std::string>& args) {
    const CliRun run = cli_.Run(args);
    ASSERT_EQ(run.code, 0) << testing::PrintToString(args) << run.err;
  }

  std::filesystem::path Template() const { return cli_.data().parent_path() / "template"; }
  std::filesystem::path LockFile() const { return cli_.data() / InstanceLock::kFileName; }

  // The data folder as SetUp left it.
  void ResetData() const {
    std::filesystem::remove_all(cli_.data());
    std::filesystem::copy(Template(), cli_.data(), std::filesystem::copy_options::recursive);
  }

  // The four event files and the player database.
  std::vector<std::string> Snapshot() const {
    std::vector<std::string> all;
    for (const char* f : {"SPEvents.dat", "SPBoards.dat", "SPContracts.dat", "SPNames.dat", "SPMembers.dat"}) {
      all.push_back(test::Slurp(cli_.data() / f));
    }
    return all;
  }

  test::CliWorld cli_;
  std::string backup_;
  std::filesystem::path description_, names_csv_, carry_xml_;
};

TEST_F(SingleInstanceCli, EveryWritingCommandRefusesWhileTheProgramRuns) {
  const std::vector<std::vector<std::string>> writing = {
      {"--yes", "compress"},
      {"--yes", "restore", backup_},
      {"--yes", "event", "delete", "2"},
      {"--yes", "event", "combine", "sections", "3", "4"},
      {"--yes", "event", "create", description_.string()},
      {"--yes", "event", "set", "2", description_.string()},
      {"scores", "enter", "1", "--round", "1", "--table", "2", "4S=N"},
      {"scores", "adjust", "1", "--round", "1", "--table", "1", "1", "-1"},
      {"--yes", "scores", "clear", "1", "--round", "1", "--table", "1"},
      {"draw", "2"},
      {"--yes", "assign", "4", "--round", "1", "--table", "A", "1", "1", "6", "--table", "A", "2", "2", "5",
       "--table", "A", "3", "3", "4"},
      {"missing", "3", "--add", "6"},
      {"sitters", "3", "--add", "5", "1"},
      {"properties", "set", "1", "3", "--adjust", "1"},
      {"--yes", "properties", "strats", "1"},
      {"--yes", "properties", "carry", "1", carry_xml_.string()},
      {"--yes", "names", "set", "1", "--pair", "2", "Ann Able", "Bob Brown"},
      {"--yes", "names", "clear", "1"},
      {"--yes", "names", "add-visitors", "1"},
      {"--yes", "names", "import", "1", names_csv_.string()},
      {"names", "decode", "--add", "900"},
      {"players", "add", "--first", "Ann", "--surname", "Able"},
      {"players", "update", "1", "--notes", "mended"},
      {"--yes", "players", "delete", "1"},
  };
  for (const auto& args : writing) {
    SCOPED_TRACE(testing::PrintToString(args));
    ResetData();
    const auto before = Snapshot();
    {
      auto program = InstanceLock::TryAcquire(cli_.data());
      ASSERT_TRUE(program.has_value());
      const CliRun refused = cli_.Run(args);
      EXPECT_EQ(refused.code, 1);
      EXPECT_EQ(refused.err, kRefusal);
      EXPECT_EQ(refused.out, "");
      EXPECT_TRUE(Snapshot() == before);
      // The program's lock file is the program's.
      EXPECT_TRUE(std::filesystem::exists(LockFile()));
    }
    // Once the program has ended the same command writes, and lets go of
    // the lock as it ends.
    const CliRun run = cli_.Run(args);
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_FALSE(Snapshot() == before);
    EXPECT_FALSE(std::filesystem::exists(LockFile()));
  }
}

TEST_F(SingleInstanceCli, ReadingCommandsRunBesideTheProgram) {
  const std::vector<std::vector<std::string>> reading = {
      {"events"},
      {"info"},
      {"event", "show", "1"},
      {"rank", "1"},
      {"report", "ranks", "1"},
      {"scores", "show", "1", "--round", "1"},
      {"scores", "missing", "1"},
      {"draw", "status", "2"},
      {"draw", "preview", "2"},
      {"missing", "2"},
      {"--json", "sitters", "2"},
      {"properties", "show", "1"},
      {"names", "show", "1"},
      {"names", "table", "1"},
      {"names", "decode", "12345"},
      {"players", "list"},
      {"players", "show", "1"},
      {"players", "check"},
      {"backup"},
  };
  auto program = InstanceLock::TryAcquire(cli_.data());
  ASSERT_TRUE(program.has_value());
  const auto before = Snapshot();
  for (const auto& args : reading) {
    SCOPED_TRACE(testing::PrintToString(args));
    const CliRun run = cli_.Run(args);
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.out, "");
    EXPECT_EQ(run.err.find("already running"), std::string::npos) << run.err;
    EXPECT_TRUE(Snapshot() == before);
    EXPECT_TRUE(std::filesystem::exists(LockFile()));
  }
}

}  // namespace
}  // namespace swisspairs
