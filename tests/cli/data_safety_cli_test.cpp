// The command-line tool beside the desktop program and on damaged files:
// reading commands complete an unfinished save (and leave a running
// program's to it), and a file whose last record is cut short is listed up
// to its whole records and then reported (exit 1).  Also the results-site
// password, which `event show` masks unless asked.  Writing commands beside
// the program: single_instance_cli_test.cpp.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "store/event_record.h"
#include "store/new_event.h"
#include "store/player_record.h"
#include "store/record_file.h"
#include "store/save_journal.h"
#include "startup/instance_lock.h"
#include "support/cli_run.h"
#include "support/temp_folder.h"

namespace swisspairs {
namespace {

using CliResult = test::CliRun;

class DataSafetyCli : public ::testing::Test {
 protected:
  // The variable is set in this process as well as passed to each run, so anything the tests call
  // in-process sees the same temporary config folder. Every test then starts from the two-event
  // files.
  void SetUp() override {
    setenv("SWISSPAIRS_CONFIG", config_.path().c_str(), 1);
    WriteTwoEvents();
  }

  // Runs the tool on the temporary data folder with the command line split into words, and puts
  // the config folder into the child's environment as well.
  CliResult Cli(const std::string& args) {
    return test::RunCli(data_.path(), test::Words(args),
                        {"SWISSPAIRS_CONFIG=" + config_.path().string()});
  }

  // Reads the whole file as raw bytes, so whole records and any trailing partial record are kept
  // exactly.
  static std::vector<std::uint8_t> Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // The file is truncated before writing, so it ends up exactly as long as the vector; the
  // cut-short cases depend on this.
  static void Write(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }

  // Builds a section event numbered n with the given name and a fixed date, starting from the
  // store's new-event defaults.
  static EventRecord Section(int n, const std::string& name) {
    EventRecord r = NewEventRecord(n, {});
    r.EventKind = kKindSection;
    r.EventName = name;
    r.EventDate = "05/03/2015";
    return r;
  }

  // Events 1 and 2 in the four event files, and two player records.
  void WriteTwoEvents() {
    // Record n goes at byte (n - 1) * kRecordSize, so event 2 starts one record in.
    std::vector<std::uint8_t> ev(2 * kRecordSize, 0);
    for (int n : {1, 2}) {
      const auto b = EncodeEventRecord(Section(n, "Swiss " + std::to_string(n)));
      std::copy(b.begin(), b.end(), ev.begin() + (n - 1) * std::ptrdiff_t(kRecordSize));
    }
    Write(File("SPEvents.dat"), ev);
    // The other three event files get two all-zero records each, so every file holds exactly two
    // whole records.
    for (const char* f : {"SPBoards.dat", "SPContracts.dat", "SPNames.dat"}) {
      Write(File(f), std::vector<std::uint8_t>(2 * kRecordSize, 0));
    }
    // Two player records of 0x20 bytes, sized by the player record size rather than the event one.
    Write(File("SPMembers.dat"), std::vector<std::uint8_t>(2 * kPlayerRecordSize, 0x20));
  }

  std::filesystem::path File(const std::string& name) const { return data_.path() / name; }

  // Takes byte copies of all five files so a test can compare them before and after and show that
  // reading commands change nothing on disk.
  std::vector<std::vector<std::uint8_t>> Snapshot() const {
    std::vector<std::vector<std::uint8_t>> all;
    for (const char* f :
         {"SPEvents.dat", "SPBoards.dat", "SPContracts.dat", "SPNames.dat", "SPMembers.dat"}) {
      all.push_back(Read(File(f)));
    }
    return all;
  }

  test::TempFolder data_, config_;
};

TEST_F(DataSafetyCli, EventsCompletesAnUnfinishedSave) {
  // A one-file change to the events file whose entry keyed 1 holds event 1 renamed. Written as a
  // journal beside the file, it stands for a save that was begun but not finished.
  FileChanges change{File("SPEvents.dat"), kRecordSize, {}, std::nullopt};
  change.records[1] = EncodeEventRecord(Section(1, "Renamed"));
  const auto journal = std::filesystem::path(File("SPEvents.dat").string() + ".journal");
  WriteSaveJournal(journal, {change});

  {
    // Beside the running program its save is its own: read as it stands.
    auto program = InstanceLock::TryAcquire(data_.path());
    // While the lock is held, as the running program holds it, the tool must leave the journal
    // alone and show the old name.
    const CliResult r = Cli("events");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("Swiss 1"), std::string::npos) << r.out;
    EXPECT_TRUE(std::filesystem::exists(journal));
  }
  // Once the block has ended and released the lock, the next reading command replays the journal:
  // the new name shows, the old one is gone and the journal is removed.
  const CliResult r = Cli("events");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("Renamed"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("Swiss 1"), std::string::npos) << r.out;
  EXPECT_FALSE(std::filesystem::exists(journal));
}

TEST_F(DataSafetyCli, ListsWholeRecordsThenReportsACutShortFile) {
  struct Case {
    const char* file;
    std::size_t record_size;
    bool listed_by_events;
  };
  const Case cases[] = {
      {"SPEvents.dat", kRecordSize, true},
      {"SPBoards.dat", kRecordSize, true},
      {"SPContracts.dat", kRecordSize, true},
      {"SPNames.dat", kRecordSize, true},
      {"SPMembers.dat", kPlayerRecordSize, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // Restores clean two-record files first, so each case cuts only its own file.
    WriteTwoEvents();
    auto bytes = Read(File(c.file));
    // Seven extra bytes make the size 2 * record_size + 7: two whole records and a stub.
    bytes.resize(bytes.size() + 7, 0);
    Write(File(c.file), bytes);
    const auto before = Snapshot();
    // The expected report is built by the same function from the same figures, so standard error
    // must match it exactly.
    const std::string message = PartialRecordMessage(
        {PartialRecordFile{File(c.file), 2 * c.record_size + 7, c.record_size}});

    const CliResult events = Cli("events");
    EXPECT_NE(events.out.find("Swiss 1"), std::string::npos) << events.out;
    EXPECT_NE(events.out.find("Swiss 2"), std::string::npos) << events.out;
    // events reads the four event files, so a stub in any of them gives exit 1 after the listing.
    // It does not read the members file, so that case exits 0.
    if (c.listed_by_events) {
      EXPECT_EQ(events.code, 1);
      EXPECT_EQ(events.err, message + "\n");
    } else {
      EXPECT_EQ(events.code, 0) << events.err;
    }
    const CliResult json = Cli("--json events");
    EXPECT_EQ(json.code, c.listed_by_events ? 1 : 0);
    EXPECT_NE(json.out.find("\"Swiss 2\""), std::string::npos) << json.out;

    // info reads every file, so each case exits 1 with the same report.
    const CliResult info = Cli("info");
    EXPECT_EQ(info.code, 1);
    EXPECT_NE(info.out.find("events: "), std::string::npos);
    EXPECT_EQ(info.err, message + "\n");
    // Neither listing nor reporting trims or rewrites the stub.
    EXPECT_TRUE(Snapshot() == before);
  }
}

TEST_F(DataSafetyCli, EventShowMasksTheResultsSitePassword) {
  EventRecord r = Section(1, "Swiss 1");
  r.BridgeWebsCode = "s3cret";
  // Only the first record is replaced, so event 2 stays as SetUp wrote it.
  auto bytes = Read(File("SPEvents.dat"));
  const auto encoded = EncodeEventRecord(r);
  std::copy(encoded.begin(), encoded.end(), bytes.begin());
  Write(File("SPEvents.dat"), bytes);
  struct Case {
    const char* args;
    bool shown;
  };
  // Masking is the default in both text and JSON output. --show-secrets reveals the code whether
  // it comes before or after the event number.
  for (const Case c : {Case{"event show 1", false}, Case{"--json event show 1", false},
                       Case{"event show 1 --show-secrets", true},
                       Case{"--json event show --show-secrets 1", true}}) {
    SCOPED_TRACE(c.args);
    const CliResult r = Cli(c.args);
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out.find("s3cret") != std::string::npos, c.shown) << r.out;
    // The masked code appears as eight asterisks, and only when it is masked.
    EXPECT_EQ(r.out.find("********") != std::string::npos, !c.shown) << r.out;
  }
}

}  // namespace
}  // namespace swisspairs
