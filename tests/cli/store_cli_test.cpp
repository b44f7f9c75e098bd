// swisspairs-cli info, event show/delete, backup, restore and compress, run
// as a program on a temporary data folder with its own settings folder.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>

#include "store/event_record.h"
#include "store/new_event.h"
#include "support/cli_run.h"
#include "support/temp_folder.h"

namespace swisspairs {
namespace {

using CliResult = test::CliRun;

// Each test gets its own empty data, settings and scratch folders. SetUp points SWISSPAIRS_CONFIG
// at the settings folder in the test process, and Cli passes the same setting to every program
// run.
class StoreCli : public ::testing::Test {
 protected:
  void SetUp() override { setenv("SWISSPAIRS_CONFIG", config_.path().c_str(), 1); }

  // The settings folder is kept over the test's runs.
  CliResult Cli(const std::vector<std::string>& args) {
    // Runs the program on the data folder and returns its exit code and its captured out and err
    // text. In these tests, 0 means success, 1 means a refused or failed operation and 2 means a
    // usage error.
    return test::RunCli(data_.path(), args, {"SWISSPAIRS_CONFIG=" + config_.path().string()});
  }
  CliResult Cli(std::string_view line) { return Cli(test::Words(line)); }

  std::vector<std::uint8_t> Read(const std::string& name) {
    // If the file cannot be opened, the result is an empty vector, so tests can still compare
    // whole files byte for byte.
    std::ifstream in(data_.path() / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void Write(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  // Events 1, 2 (sections) and 3 (a master of 1 and 2) in all four files.
  void WriteThreeEvents() {
    // Three zero-filled record slots: record n is encoded at offset (n - 1) * kRecordSize, so
    // event 3 starts at 2 * kRecordSize.
    std::vector<std::uint8_t> ev(3 * kRecordSize, 0);
    for (int n = 1; n <= 3; ++n) {
      EventRecord r = NewEventRecord(n, {});
      r.EventKind = kKindSection;
      r.EventName = "Event " + std::to_string(n);
      // Event 1 is the only event dated 2015, and the compress test relies on this to move it
      // last.
      r.EventDate = n == 1 ? "05/03/2015" : "01/01/2014";
      // Event 3 becomes a master of events 1 and 2, so event 1 cannot be deleted while event 3
      // exists.
      if (n == 3) {
        r.EventKind = kKindMultiSection;
        r.Components[0] = 1;
        r.Components[1] = 2;
        r.ComponentCount = 2;
      }
      auto b = EncodeEventRecord(r);
      std::copy(b.begin(), b.end(), ev.begin() + (n - 1) * static_cast<long>(kRecordSize));
    }
    Write(data_.path() / "SPEvents.dat", ev);
    for (const char* f : {"SPBoards.dat", "SPContracts.dat", "SPNames.dat"}) {
      Write(data_.path() / f, std::vector<std::uint8_t>(3 * kRecordSize, 0));
    }
  }

  // scratch_ stays empty and serves as a backup folder that has none of the backup files.
  test::TempFolder data_, config_, scratch_;
};

TEST_F(StoreCli, InfoCountsRecordsAndReportsDamage) {
  WriteThreeEvents();
  // A members file whose length info reports as not a whole number of records.
  Write(data_.path() / "SPMembers.dat", std::vector<std::uint8_t>(297 * 4 + 1, 0));
  // The damaged player database is listed, then reported.
  CliResult r = Cli("--json info");
  // A damaged file gives exit code 1, but the JSON report on every file is still printed on out.
  ASSERT_EQ(r.code, 1) << r.err;
  auto j = nlohmann::json::parse(r.out);
  EXPECT_EQ(j["data_folder"], data_.path().string());
  ASSERT_EQ(j["files"].size(), 5u);
  EXPECT_EQ(j["files"][0]["name"], "events");
  EXPECT_EQ(j["files"][0]["records"], 3);
  // A zero-filled file at index 3 still counts three records, while the members file at index 4
  // has no count and a problem text instead.
  EXPECT_EQ(j["files"][3]["records"], 3);
  EXPECT_TRUE(j["files"][4]["records"].is_null());
  EXPECT_NE(j["files"][4]["problem"].get<std::string>().find("not a whole number"), std::string::npos);
  CliResult text = Cli("info");
  EXPECT_EQ(text.code, 1);
  EXPECT_NE(text.out.find("events: " + (data_.path() / "SPEvents.dat").string() + " (3 records)"),
            std::string::npos)
      << text.out;
  EXPECT_EQ(Cli("info extra").code, 2);
}

TEST_F(StoreCli, EventShowDecodesMasterAndComponents) {
  WriteThreeEvents();
  CliResult r = Cli("--json event show 3");
  ASSERT_EQ(r.code, 0) << r.err;
  auto j = nlohmann::json::parse(r.out);
  // The master was set to kKindMultiSection, which shows as 9. Fixed arrays such as Movement and
  // ArtificialScores are listed in full even though the record was zero-filled.
  EXPECT_EQ(j["master"]["EventKind"], 9);
  EXPECT_EQ(j["master"]["EventName"], "Event 3");
  EXPECT_EQ(j["master"]["Movement"].size(), 12000u);
  EXPECT_EQ(j["master"]["ArtificialScores"][4]["Entries"].size(), 5u);
  ASSERT_EQ(j["components"].size(), 2u);
  EXPECT_EQ(j["components"][1]["EventName"], "Event 2");
  CliResult text = Cli("event show 1");
  EXPECT_EQ(text.code, 0);
  EXPECT_NE(text.out.find("EventName: Event 1\n"), std::string::npos);
  EXPECT_NE(text.out.find("EventDate: 05/03/2015\n"), std::string::npos);
  struct Bad {
    const char* args;
    int code;
  };
  // Event 9 is well formed but absent, so it fails with 1. A zero or non-numeric number, a missing
  // number, an unknown subcommand and a bare event are usage errors with 2.
  for (const Bad& b : {Bad{"event show 9", 1}, Bad{"event show 0", 2}, Bad{"event show x", 2},
                       Bad{"event show", 2}, Bad{"event frobnicate", 2}, Bad{"event", 2}}) {
    EXPECT_EQ(Cli(b.args).code, b.code) << b.args;
  }
}

TEST_F(StoreCli, EventDeleteNeedsYesAndRefusesComponents) {
  WriteThreeEvents();
  const auto before = Read("SPEvents.dat");
  // Without --yes the delete is refused with 1, the question goes to err and the events file stays
  // byte for byte the same.
  CliResult refused = Cli("event delete 3");
  EXPECT_EQ(refused.code, 1);
  EXPECT_NE(refused.err.find("Confirm you want to delete Event 3?"), std::string::npos);
  EXPECT_TRUE(Read("SPEvents.dat") == before);
  // Even with --yes, deleting a component of another event is refused, and the message names the
  // master that uses it.
  CliResult component = Cli("--yes event delete 1");
  EXPECT_EQ(component.code, 1);
  EXPECT_NE(component.err.find("Cannot delete Event 1 as it is used by Event 3"), std::string::npos);
  EXPECT_TRUE(Read("SPEvents.dat") == before);
  CliResult done = Cli("--yes event delete 3");
  EXPECT_EQ(done.code, 0) << done.err;
  EXPECT_NE(Read("SPEvents.dat"), before);
  EXPECT_EQ(Cli("--yes event delete 3").code, 1);  // no longer in use
}

TEST_F(StoreCli, BackupRestoreAndCompress) {
  WriteThreeEvents();
  CliResult backup = Cli("--json backup");
  ASSERT_EQ(backup.code, 0) << backup.err;
  const std::string folder = nlohmann::json::parse(backup.out)["backup_folder"];
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(folder) / "SPNames.dat"));

  // Compress renumbers by date: event 1 (2015) moves behind 2 and 3 (2014).
  CliResult refused = Cli("compress");
  EXPECT_EQ(refused.code, 1);
  // Trace: sorting by date puts old events 2 and 3 (2014) first, in number order, then old 1
  // (2015). So 2 becomes 1, 3 becomes 2 and 1 becomes 3, and the master, now event 2, lists
  // components 3 and 1.
  CliResult compressed = Cli("--yes compress");
  ASSERT_EQ(compressed.code, 0) << compressed.err;
  EXPECT_NE(compressed.err.find("Compression complete. "), std::string::npos);
  EXPECT_EQ(compressed.err.find("Backup in"), std::string::npos);
  CliResult shown = Cli("--json event show 2");
  ASSERT_EQ(shown.code, 0) << shown.err;
  auto j = nlohmann::json::parse(shown.out);
  EXPECT_EQ(j["master"]["EventName"], "Event 3");
  EXPECT_EQ(j["master"]["Components"][0], 3);
  EXPECT_EQ(j["master"]["Components"][1], 1);
  CliResult with_backup = Cli("--yes compress --backup");
  EXPECT_EQ(with_backup.code, 0);
  EXPECT_NE(with_backup.err.find("Backup in "), std::string::npos);

  // Restore the first backup: the original numbering comes back.
  EXPECT_EQ(Cli({"restore", folder}).code, 1);  // needs --yes
  CliResult restored = Cli({"--yes", "restore", folder});
  ASSERT_EQ(restored.code, 0) << restored.err;
  EXPECT_NE(restored.err.find("Backup Files now restored and old Event Files stored in "),
            std::string::npos);
  CliResult again = Cli("--json event show 2");
  EXPECT_EQ(nlohmann::json::parse(again.out)["master"]["EventName"], "Event 2");
  // The empty scratch folder lacks the backup files, so restore fails with 1 even with --yes.
  CliResult missing = Cli({"--yes", "restore", scratch_.path().string()});
  EXPECT_EQ(missing.code, 1);
  EXPECT_NE(missing.err.find("Selected Backup Folder does not contain all the backup files?"),
            std::string::npos);
  // A restore with no folder and a compress with an unknown option are both usage errors.
  EXPECT_EQ(Cli("restore").code, 2);
  EXPECT_EQ(Cli("compress --nonsense").code, 2);
}

}  // namespace
}  // namespace swisspairs
