// swisspairs-cli events and event combine, run as a program on a temporary
// data folder.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "store/event_record.h"
#include "support/temp_folder.h"

namespace swisspairs {
namespace {

struct CliRun {
  int code = -1;
  std::string out;
  std::string err;
};

class EventsCli : public ::testing::Test {
 protected:
  void SetUp() override { setenv("SWISSPAIRS_CONFIG", (config_.path()).c_str(), 1); }

  CliRun Cli(const std::string& args) {
    const auto err_file = data_.path() / "stderr.txt";
    const std::string command = std::string(SP_CLI_PATH) + " --data '" + data_.path().string() + "' " + args +
                                " 2>'" + err_file.string() + "'";
    CliRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char buf[4096];
    std::size_t n;
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) run.out.append(buf, n);
    const int status = pclose(pipe);
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream err(err_file);
    std::stringstream ss;
    ss << err.rdbuf();
    run.err = ss.str();
    return run;
  }

  // Writes the events file: records at their slots, zero records between.
  void WriteEvents(const std::vector<EventRecord>& records, std::size_t extra_bytes = 0) {
    int last = 0;
    for (const auto& r : records) last = std::max(last, int(r.EventNumber));
    std::vector<std::uint8_t> file(std::size_t(last) * kRecordSize + extra_bytes, 0);
    for (const auto& r : records) {
      const auto bytes = EncodeEventRecord(r);
      std::copy(bytes.begin(), bytes.end(), file.begin() + std::ptrdiff_t((r.EventNumber - 1) * kRecordSize));
    }
    std::ofstream out(data_.path() / "SPEvents.dat", std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
  }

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
    r.LastAssignedRound = 2;
    r.ResultsFileMade = true;
    r.Components[0] = std::uint8_t(n);
    r.ComponentCount = 1;
    return r;
  }

  test::TempFolder config_;
  test::TempFolder data_;
};

TEST_F(EventsCli, NoEventsFileListsNothing) {
  CliRun run = Cli("--json events");
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(nlohmann::json::parse(run.out), nlohmann::json::array());
  run = Cli("events");
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.out.substr(0, 2), "No");
}

TEST_F(EventsCli, JsonHasOneObjectPerUsedSlot) {
  EventRecord master = Section(4, 0, 12, 14, 56);
  master.EventKind = kKindMultiSession;
  master.SectionName = "Multi";
  master.Components[0] = 1;
  master.Components[1] = 3;
  master.ComponentCount = 2;
  master.ResultsFileMade = false;
  master.SentToWeb = true;
  // Slot 2 stays free; a part record after slot 4 is not an event.
  WriteEvents({Section(1, 1, 6, 7, 56), Section(3, 2, 6, 7, 56), master}, 100);
  const CliRun run = Cli("--json events");
  ASSERT_EQ(run.code, 0) << run.err;
  const auto list = nlohmann::json::parse(run.out);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0], (nlohmann::json{{"number", 1}, {"name", "Swiss 1"}, {"date", "05/03/2015"}, {"session", 1},
                                     {"section", "A"}, {"kind", 55}, {"tables", 6}, {"rounds", 7}, {"boards", 56},
                                     {"scoring", "Pc"}, {"assigned_round", 2}, {"upload", "P"},
                                     {"components", nlohmann::json::array()}}));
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
  EXPECT_EQ(header, "No   Event Name  Date      Sess  Sect  Tb  Rd  Brds    Sc  AtR  Upl  Components");
  EXPECT_EQ(first, "  1  Swiss 1     05/03/15  1     A     6    7  1 - 56  Pc  2    P");
  EXPECT_EQ(second.substr(0, 3), " 12");
  EXPECT_EQ(Cli("events extra").code, 2);
}

}  // namespace
}  // namespace swisspairs
