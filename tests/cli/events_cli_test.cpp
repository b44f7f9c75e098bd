// swisspairs-cli events and event combine, run as a program on a temporary
// data folder.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "store/event_record.h"
#include "support/cli_run.h"
#include "support/temp_folder.h"

namespace swisspairs {
namespace {

using CliRun = test::CliRun;

class EventsCli : public ::testing::Test {
 protected:
  // Exports the settings folder for this test's own process as well; Cli also hands the same path
  // to each run as an explicit environment entry.
  void SetUp() override { setenv("SWISSPAIRS_CONFIG", (config_.path()).c_str(), 1); }

  // The settings folder is kept over the test's runs.
  CliRun Cli(const std::vector<std::string>& args) {
    // Each run uses data_ as its data folder, so every call in one test sees the files that
    // earlier calls wrote.
    return test::RunCli(data_.path(), args, {"SWISSPAIRS_CONFIG=" + config_.path().string()});
  }
  // The line is split into separate arguments by test::Words before running.
  CliRun Cli(std::string_view line) { return Cli(test::Words(line)); }

  // Writes the events file: records at their slots, zero records between.
  void WriteEvents(const std::vector<EventRecord>& records, std::size_t extra_bytes = 0) {
    // last is the highest EventNumber, so the file covers slots 1 to last; a free slot below it
    // stays all zero bytes.
    int last = 0;
    for (const auto& r : records) last = std::max(last, int(r.EventNumber));
    // The size is last × kRecordSize + extra_bytes. For example, records 1, 3 and 4 with 100 extra
    // bytes give four records plus a 100-byte tail that is not a whole record.
    std::vector<std::uint8_t> file(std::size_t(last) * kRecordSize + extra_bytes, 0);
    for (const auto& r : records) {
      const auto bytes = EncodeEventRecord(r);
      // Event n starts at byte (n - 1) × kRecordSize, so event numbers count from 1.
      std::copy(bytes.begin(), bytes.end(), file.begin() + std::ptrdiff_t((r.EventNumber - 1) * kRecordSize));
    }
    std::ofstream out(data_.path() / "SPEvents.dat", std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
  }

  // Builds a single-section event numbered n whose Components hold only n itself; the other fields
  // are the values the listing tests below expect back.
  static EventRecord Section(int n, int session, int tables, int rounds, int boards) {
    EventRecord r;
    r.EventNumber = std::int16_t(n);
    r.EventKind = kKindSection;
    r.EventName = "Swiss " + std::to_string(n);
    r.EventDate = "05/03/2015";
    r.Session = std::int16_t(session);
    r.SectionName = "A";
    r.Tables = std::int16_t(tables);
    r.Rounds = std::uint8_t(rounds);
    r.Boards = std::uint8_t(boards);
    r.LowBoard = 1;
    r.ScoringMethod = 1;
    // Shown as "assigned_round" in JSON and as the AtR column in text.
    r.LastAssignedRound = 2;
    r.ResultsFileMade = true;
    r.Components[0] = std::uint8_t(n);
    r.ComponentCount = 1;
    return r;
  }

  test::TempFolder config_;
  test::TempFolder data_;
};

// With no SPEvents.dat, the JSON listing is an empty array and the text listing starts with "No".
TEST_F(EventsCli, NoEventsFileListsNothing) {
  CliRun run = Cli("--json events");
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(nlohmann::json::parse(run.out), nlohmann::json::array());
  run = Cli("events");
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.out.substr(0, 2), "No");
}

TEST_F(EventsCli, JsonHasOneObjectPerUsedSlot) {
  // Slot 4 becomes a master over events 1 and 3, reusing Section's fields for the rest.
  EventRecord master = Section(4, 0, 12, 14, 56);
  master.EventKind = kKindMultiSession;
  master.SectionName = "Multi";
  master.Components[0] = 1;
  master.Components[1] = 3;
  master.ComponentCount = 2;
  master.ResultsFileMade = false;
  master.SentToWeb = true;
  // Slot 2 stays free; a part record after slot 4 is not an event, and is
  // reported after the list.
  WriteEvents({Section(1, 1, 6, 7, 56), Section(3, 2, 6, 7, 56), master}, 100);
  // The 100-byte tail leaves a part record, so the run ends with code 1 but still prints the list
  // on stdout.
  const CliRun run = Cli("--json events");
  ASSERT_EQ(run.code, 1) << run.err;
  // 131168 is four slots of kRecordSize plus the 100 extra bytes that WriteEvents appended.
  EXPECT_NE(run.err.find("holds 131168 bytes"), std::string::npos) << run.err;
  const auto list = nlohmann::json::parse(run.out);
  ASSERT_EQ(list.size(), 3u);
  // ResultsFileMade set and ScoringMethod 1 appear as upload "P" and scoring "Pc". A plain
  // section's own Components entry is not listed.
  EXPECT_EQ(list[0], (nlohmann::json{{"number", 1}, {"name", "Swiss 1"}, {"date", "05/03/2015"}, {"session", 1},
                                     {"section", "A"}, {"kind", 55}, {"tables", 6}, {"rounds", 7}, {"boards", 56},
                                     {"scoring", "Pc"}, {"assigned_round", 2}, {"upload", "P"},
                                     {"components", nlohmann::json::array()}}));
  // Slot 2 is skipped, so list[2] is slot 4. Its SentToWeb set without a results file shows as
  // upload "B".
  EXPECT_EQ(list[2]["number"], 4);
  EXPECT_EQ(list[2]["kind"], 10);
  EXPECT_EQ(list[2]["upload"], "B");
  EXPECT_EQ(list[2]["components"], (nlohmann::json{1, 3}));
}

TEST_F(EventsCli, TextShowsTheListColumns) {
  WriteEvents({Section(1, 1, 6, 7, 56), Section(12, 1, 4, 7, 56)});
  const CliRun run = Cli("events");
  ASSERT_EQ(run.code, 0) << run.err;
  std::istringstream lines(run.out);
  std::string header, first, second;
  std::getline(lines, header);
  std::getline(lines, first);
  std::getline(lines, second);
  // The column widths are exact. The date is printed with a two-digit year, and boards show as
  // LowBoard "1 - 56".
  EXPECT_EQ(header, "No   Event Name  Date      Sess  Sect  Tb  Rd  Brds    Sc  AtR  Upl  Components");
  EXPECT_EQ(first, "  1  Swiss 1     05/03/15  1     A     6    7  1 - 56  Pc  2    P");
  EXPECT_EQ(second.substr(0, 3), " 12");
  // An extra argument is a usage error, code 2.
  EXPECT_EQ(Cli("events extra").code, 2);
}

TEST_F(EventsCli, CombineSectionsWithYesWritesTheMaster) {
  WriteEvents({Section(1, 1, 6, 7, 56), Section(2, 1, 5, 7, 56), Section(4, 1, 4, 7, 56)});
  // Without --yes the question is refused and nothing is written.
  CliRun run = Cli("event combine sections 1 2 4");
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.err.find("Combine Events 1 2 4 ?"), std::string::npos) << run.err;
  EXPECT_EQ(nlohmann::json::parse(Cli("--json events").out).size(), 3u);

  run = Cli("--yes --json event combine sections 1 2 4");
  ASSERT_EQ(run.code, 0) << run.err;
  // The master takes slot 3, the first free slot. Its tables are 6 + 5 + 4 = 15, and it keeps the
  // shared 7 rounds.
  EXPECT_EQ(nlohmann::json::parse(run.out)["master"], 3);
  EXPECT_NE(run.err.find("Combined to Multi-Event 3"), std::string::npos);
  const auto list = nlohmann::json::parse(Cli("--json events").out);
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[2]["number"], 3);
  EXPECT_EQ(list[2]["kind"], 9);
  EXPECT_EQ(list[2]["section"], "Multi");
  EXPECT_EQ(list[2]["tables"], 15);
  EXPECT_EQ(list[2]["rounds"], 7);
  EXPECT_EQ(list[2]["components"], (nlohmann::json{1, 2, 4}));

  // The same events cannot be combined again.
  run = Cli("--yes event combine sections 1 2");
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.err.find("Error - Event 1 already part of Multi Event 3"), std::string::npos) << run.err;
}

TEST_F(EventsCli, CombineRefusalsAndUsage) {
  WriteEvents({Section(1, 1, 6, 7, 56), Section(2, 1, 6, 7, 56), Section(3, 2, 6, 6, 48)});
  struct Case {
    const char* args;
    int code;
    const char* message;
  };
  // The cases are: two events of one session for "sessions"; a single event; empty slot 9;
  // sections from different sessions; the unknown type "teams"; and a non-number event, where the
  // last two are usage errors with code 2.
  for (const Case& c : {Case{"--yes event combine sessions 1 2", 1, "Multisession must have more than 1 Session"},
                        Case{"--yes event combine sections 1", 1, "Please select more than one Event Record"},
                        Case{"--yes event combine sections 1 9", 1, "Component Event no longer exists"},
                        Case{"--yes event combine sections 1 3", 1, "Error - Different Session numbers"},
                        Case{"event combine teams 1 2", 2, "usage"},
                        Case{"event combine sections 1 x", 2, "usage"}}) {
    const CliRun run = Cli(c.args);
    EXPECT_EQ(run.code, c.code) << c.args;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.args << ": " << run.err;
  }
  // Sessions 1 and 2, equal tables: a multi-session master of 7 + 6 rounds.
  const CliRun run = Cli("--yes --json event combine sessions 1 3");
  ASSERT_EQ(run.code, 0) << run.err;
  const auto list = nlohmann::json::parse(Cli("--json events").out);
  // Slot 4 was the first free one, so the new master is list[3].
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[3]["kind"], 10);
  EXPECT_EQ(list[3]["rounds"], 13);
  EXPECT_EQ(list[3]["session"], 0);
}

}  // namespace
}  // namespace swisspairs
