// Runs the real swisspairs-cli binary for event create and event set, and
// checks its records against the details controller's own over the store.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "details/details_controller.h"
#include "details/event_json.h"
#include "details/store_details_access.h"
#include "store/event_store.h"
#include "store/new_event.h"
#include "support/cli_run.h"
#include "support/cli_world.h"
#include "support/temp_folder.h"

namespace swisspairs {
namespace {

using test::CliRun;
using test::CliWorld;
using test::Slurp;

// Two sessions of 4 and 3 rounds over section A (10 tables) and section B (6 tables). The create
// makes events 1 to 4 and a master, event 5, that combines them.
constexpr const char* kTwoSessionsAB = R"({
  "club_name": "Riverside BC", "club_number": "1234", "event_name": "Spring Swiss",
  "date": "13/12/2026", "country": "England", "event_code": 0, "scoring_method": 0,
  "vp_scale": 6, "boards_per_round": 7,
  "sessions": [ { "rounds": 4, "low_board": 1 }, { "rounds": 3, "low_board": 1 } ],
  "sections": [ { "name": "A", "tables": 10 }, { "name": "B", "tables": 6 } ] })";

// The files compared byte for byte between the tool and the in-process build; the members file is
// not among them.
const char* const kDataFiles[] = {"SPEvents.dat", "SPBoards.dat", "SPContracts.dat",
                                  "SPNames.dat"};

TEST(EventCreateCli, TwoSessionsOfTwoSectionsMatchTheControllerByteForByte) {
  CliWorld cli;
  auto file = cli.Write("event.json", kTwoSessionsAB);
  // --yes answers the create confirmation. With --json, standard output carries the event numbers
  // as JSON, while the screen messages go to standard error.
  CliRun run = cli.Run({"--json", "--yes", "event", "create", file.string()});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(nlohmann::json::parse(run.out),
            nlohmann::json::parse(R"({"events": [1, 2, 3, 4], "master": 5})"));
  EXPECT_NE(run.err.find("Events 1 2 3 4 combined to Multi Event 5 which will control the Event"),
            std::string::npos);

  // The same event made in-process, as the screen makes it.
  test::TempFolder tmp;
  // The same event is built in-process over an empty data folder with its own settings, so both
  // stores start alike.
  const auto data = tmp.path() / "data";
  std::filesystem::create_directories(data);
  SettingsStore settings(tmp.path() / "cfg");
  // The scripted Yes answers the confirmation, as --yes does for the tool.
  ScriptedPrompter prompter({Answer::Yes});
  EventStore store = EventStore::ForDataFolder(data, prompter, settings);
  LoadedEvent loaded;
  StoreDetailsAccess access(store, loaded, prompter);
  EventCodeTables tables;
  DetailsController controller(access, DetailsSettings{settings, ProgramFolderApp(data)}, tables,
                               prompter, DateParts{1, 1, 2027});
  ASSERT_TRUE(controller.Open(*access.CreateEvent()));
  std::string error;
  // The same JSON goes through the same controller steps that the tool applies.
  ASSERT_TRUE(ApplyEventJson(nlohmann::json::parse(kTwoSessionsAB), controller, true, error));
  CreatedEvent created;
  // Ok saves the event and reports the master's number.
  controller.Ok(&created);
  ASSERT_EQ(created.master, 5);

  for (const char* name : kDataFiles) {
    std::string a = Slurp(cli.data() / name);
    std::string b = Slurp(data / name);
    // Sizes are checked before content, so a failure names the file that differs.
    EXPECT_EQ(a.size(), b.size()) << name;
    EXPECT_TRUE(a == b) << name << " differs";
  }
  // Event 5 is the fifth record, at byte 4 * kRecordSize.
  EventRecord master = DecodeEventRecord(std::span<const std::uint8_t>(
      reinterpret_cast<const std::uint8_t*>(Slurp(cli.data() / "SPEvents.dat").data()) +
          4 * kRecordSize,
      kRecordSize));
  EXPECT_EQ(master.EventKind, 10);
  // The master totals its sections and sessions: 10 + 6 = 16 tables, 32 pairs, 4 + 3 = 7 rounds,
  // and 4 component events.
  EXPECT_EQ(master.Tables, 16);
  EXPECT_EQ(master.Pairs, 32);
  EXPECT_EQ(master.Rounds, 7);
  EXPECT_EQ(master.ComponentCount, 4);
}

TEST(EventCreateCli, RefusalsPrintTheScreenMessageAndSaveNothing) {
  struct Case {
    const char* json;
    std::vector<std::string> flags;
    int code;
    const char* err;
  };
  // Rule refusals exit 1 with the screen's own message; malformed input exits 2. Twenty plus
  // twenty-one rounds at one board a round goes past the 40-round limit. Without --yes, the
  // confirmation is refused.
  const Case cases[] = {
      {R"({"date": "31/02/2027", "sessions": [{"rounds": 3}], "sections": [{"name": "A", "tables": 5}]})",
       {"--yes"}, 1, "Invalid date"},
      {R"({"boards_per_round": 1, "sessions": [{"rounds": 20}, {"rounds": 21}], "sections": [{"name": "A", "tables": 5}]})",
       {"--yes"}, 1, "Exceeded Max Rounds 40"},
      {R"({"sessions": [{"rounds": 3}], "sections": [{"name": "A", "tables": "x"}]})", {"--yes"}, 1,
       "Pls set Tables between 4 and 100 for Section A"},
      {R"({"sessions": [{"rounds": 3}], "sections": [{"name": "A", "tables": 5}]})", {}, 1,
       "(refused: answer with --yes)"},
      {R"({"sessions": [{"rounds": 3}], "sections": [{"name": "A", "tables": 5}], "x": 1})",
       {"--yes"}, 2, "unknown key: x"},
      {R"({"sessions": [{"rounds": 3}]})", {"--yes"}, 2, "sections"},
      {R"(not json)", {"--yes"}, 2, "not valid JSON"},
  };
  // Each case gets a fresh world, so no event from an earlier case remains.
  for (const auto& c : cases) {
    CliWorld cli;
    auto file = cli.Write("event.json", c.json);
    std::vector<std::string> args = c.flags;
    args.insert(args.end(), {"event", "create", file.string()});
    CliRun run = cli.Run(args);
    EXPECT_EQ(run.code, c.code) << c.json << "\n" << run.err;
    EXPECT_NE(run.err.find(c.err), std::string::npos) << c.json << "\n" << run.err;
    // A refusal prints nothing on standard output.
    EXPECT_TRUE(run.out.empty()) << c.json;
    // The events file may be absent or empty, but it must not hold a record.
    EXPECT_FALSE(std::filesystem::exists(cli.data() / "SPEvents.dat") &&
                 std::filesystem::file_size(cli.data() / "SPEvents.dat") > 0)
        << c.json;
  }
}

TEST(EventCreateCli, RoundRobinAndSingleRecordEvent) {
  CliWorld cli;
  auto file = cli.Write("rr.json", R"({"boards_per_round": 2, "round_robin": true,
      "date": "01/03/2027", "sessions": [{"rounds": 7}], "sections": [{"name": "A", "tables": 4}]})");
  CliRun run = cli.Run({"--yes", "event", "create", file.string()});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out, "Events: 1\nMaster: none\n");
  EXPECT_NE(run.err.find("Event 1  will control the whole event"), std::string::npos);
  EXPECT_NE(run.err.find("- Round Robin Assigned"), std::string::npos);
}

TEST(EventSetCli, ChangesTheDetailsOfAnExistingEvent) {
  CliWorld cli;
  auto file = cli.Write("event.json", kTwoSessionsAB);
  ASSERT_EQ(cli.Run({"--yes", "event", "create", file.string()}).code, 0);
  // Changes the director and section fields of event 2. The boards_per_round value is given but
  // has no effect, and empty sessions and sections arrays are accepted.
  auto change = cli.Write("change.json", R"({"director": "Ann", "section_name": "Blue",
      "section_tables": 7, "boards_per_round": 3, "sessions": [], "sections": []})");
  CliRun run = cli.Run({"--json", "event", "set", "2", change.string()});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out, "{\"event\":2}\n");
  // Event 2 is a component of master 5, hence the warning.
  EXPECT_NE(run.err.find("You may need to recreate the Multi(Control) Event"), std::string::npos);
  std::string events = Slurp(cli.data() / "SPEvents.dat");
  // Event 2 is the second record, at byte kRecordSize.
  EventRecord rec = DecodeEventRecord(std::span<const std::uint8_t>(
      reinterpret_cast<const std::uint8_t*>(events.data()) + kRecordSize, kRecordSize));
  EXPECT_EQ(rec.Director, "Ann");
  EXPECT_EQ(rec.SectionName, "Blue");
  EXPECT_EQ(rec.Tables, 7);
  EXPECT_EQ(rec.BoardsPerRound, 7);  // the movement is not changed here

  auto bad_date = cli.Write("bad.json", R"({"date": "31/02/2026"})");
  // A bad date is refused, and the events file stays byte-for-byte unchanged.
  run = cli.Run({"event", "set", "2", bad_date.string()});
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.err.find("Invalid date"), std::string::npos);
  EXPECT_EQ(Slurp(cli.data() / "SPEvents.dat"), events);

  // There is no event 9.
  run = cli.Run({"event", "set", "9", change.string()});
  EXPECT_EQ(run.code, 1);
}

}  // namespace
}  // namespace swisspairs
