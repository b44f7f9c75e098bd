// Runs the real swisspairs-cli binary for the scores commands on a fresh
// data folder: an event made with a round-robin movement, entries typed,
// the refusals and their exit codes, and what reaches the event files.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "common/prompter.h"
#include "common/settings_store.h"
#include "store/event_store.h"
#include "support/cli_run.h"
#include "support/cli_world.h"

namespace swisspairs {
namespace {

using Json = nlohmann::json;

using test::CliRun;
using test::CliWorld;

// Four tables, seven rounds of four boards, round robin.
constexpr const char* kRoundRobin = R"({"event_name": "Test Swiss", "date": "13/12/2026",
  "scoring_method": 0, "boards_per_round": 4, "round_robin": true,
  "sessions": [{"rounds": 7, "low_board": 1}], "sections": [{"name": "A", "tables": 4}]})";

// Each test starts from a fresh data folder in which event 1 is made from kRoundRobin: 4 tables
// and 7 rounds of 4 boards.
class ScoresCli : public ::testing::Test {
 protected:
  void SetUp() override {
    auto file = cli_.Write("event.json", kRoundRobin);
    CliRun made = cli_.Run({"--yes", "event", "create", file.string()});
    // ASSERT inside SetUp ends the test before its body runs when the event cannot be created.
    ASSERT_EQ(made.code, 0) << made.err;
  }
  // The contract slot of board b at table t, read back from the files.
  ContractEntry Slot(int board, int table) {
    // Reads the files through EventStore directly rather than the command line; LastText reports
    // the store's message if loading fails.
    ScriptedPrompter prompter;
    SettingsStore settings(cli_.config());
    EventStore store = EventStore::ForDataFolder(cli_.data(), prompter, settings);
    LoadedEvent ev;
    EXPECT_TRUE(store.LoadEvent(ev, 1)) << prompter.LastText();
    // An untouched or cleared slot reads ScoreCode 1 in these tests.
    return ev.Master().contract.At(board, table);
  }
  // Adds --json as a global flag ahead of the subcommand and checks the exit code.
  Json RunJson(std::vector<std::string> args, int expected_code) {
    args.insert(args.begin(), "--json");
    CliRun run = cli_.Run(args);
    EXPECT_EQ(run.code, expected_code) << run.err;
    // A refusal may print nothing, and parsing an empty string would throw.
    if (run.out.empty()) return {};
    return Json::parse(run.out);
  }
  CliWorld cli_;
};

// In a freshly made round robin, round 1 already has its seating, so its rows exist with no scores
// yet.
TEST_F(ScoresCli, ShowsTheRoundRobinMovementOfAFreshEvent) {
  Json j = RunJson({"scores", "show", "1", "--round", "1", "--table", "1"}, 0);
  EXPECT_EQ(j["section_name"], "A");
  EXPECT_EQ(j["score_columns"], Json::parse(R"(["NSmp", "EWmp"])"));
  EXPECT_EQ(j["top_label"], "Top = 6");
  ASSERT_EQ(j["tables"].size(), 1u);
  const Json& t = j["tables"][0];
  EXPECT_GT(t["ns_pair"].get<int>(), 0);
  EXPECT_GT(t["ew_pair"].get<int>(), 0);
  // One row for each of the round's 4 boards; rows[1] is board 2.
  ASSERT_EQ(t["rows"].size(), 4u);
  EXPECT_EQ(t["rows"][1]["vul"], "NS");
  EXPECT_EQ(t["rows"][1]["slot"]["score_code"], 1);
  EXPECT_TRUE(t["rows"][1]["ns_value"].is_null());
  // Every table when --table is left out.
  EXPECT_EQ(RunJson({"scores", "show", "1", "--round", "2"}, 0)["tables"].size(), 4u);
}

// Exit 1 because the first entry is refused, yet the later ones still go in.
TEST_F(ScoresCli, EntersTypedScoresCommandsAndRepeats) {
  Json j = RunJson({"scores", "enter", "1", "--round", "1", "--table", "1", "620", "4S=N", "", "100-"}, 1);
  ASSERT_EQ(j["entries"].size(), 4u);
  EXPECT_EQ(j["entries"][0], Json::parse(R"({"input": "620", "table": 1, "board": 1,
      "messages": ["Illegal Score"], "refused": true, "score_code": 1})"));
  EXPECT_EQ(j["entries"][1]["score_code"], 420);
  // Tracing the board numbers: the refused "620" leaves the position on board 1, so "4S=N" lands
  // on board 1 (420), the empty entry repeats it on board 2, and "100-" fills board 3.
  EXPECT_EQ(j["entries"][2]["board"], 2);
  EXPECT_EQ(j["entries"][2]["score_code"], 620);  // the repeat, scored vulnerable
  EXPECT_EQ(j["entries"][3]["score_code"], -100);
  // After the three stored entries the position has moved on to board 4.
  EXPECT_EQ(j["position"], Json::parse(R"({"table": 1, "board": 4})"));
  EXPECT_EQ(j["weighted_box"].size(), 5u);
  EXPECT_EQ(j["table"]["rows"][1]["contract"], "4S=");
  EXPECT_EQ(Slot(1, 1).ScoreCode, 420);
  EXPECT_EQ(Slot(2, 1).ScoreCode, 620);
  EXPECT_EQ(Slot(3, 1).ScoreCode, -100);
  // A second table: values are decimals, a lone board gets the average.
  Json k = RunJson({"scores", "enter", "1", "--round", "1", "--table", "2", "--", "-50"}, 0);
  // dump() compares the text, so the value must print as the decimal 1.0 and not as 1.
  EXPECT_EQ(k["table"]["rows"][0]["ns_value"].dump(), "1.0");
  // Weighted scores from the box, then shown.
  Json w = RunJson({"scores", "enter", "1", "--round", "1", "--table", "1", "--board", "4", "--weighted", "50:110:Both",
                    "--weighted", "50:-100:Both", "W"},
                   0);
  // The weighted entry typed as "W" is stored on board 4, which is rows[3] because rows count from
  // zero.
  EXPECT_EQ(w["entries"][0]["score_code"], 8001);
  EXPECT_EQ(w["table"]["rows"][3]["slot"]["artificial"],
            Json::parse(R"({"slot": 1, "lines": [{"percent": 50, "score": 110, "side": "Both"},
                             {"percent": 50, "score": -100, "side": "Both"}]})"));
}

// A question the command line cannot ask counts as "no" without --yes, so the command exits 1 and
// changes nothing.
TEST_F(ScoresCli, QuestionsNeedYesAndClearEmptiesTheTable) {
  RunJson({"scores", "enter", "1", "--round", "1", "--table", "1", "420"}, 0);
  Json no = RunJson({"scores", "enter", "1", "--round", "1", "--table", "1", "--board", "1", "A"}, 1);
  EXPECT_EQ(no["entries"][0]["messages"], Json::parse(R"(["Pls confirm Arrowswitch"])"));
  EXPECT_FALSE(no["table"]["rows"][0]["arrow"].get<bool>());
  Json yes = RunJson({"--yes", "scores", "enter", "1", "--round", "1", "--table", "1", "--board", "1", "A"}, 0);
  EXPECT_TRUE(yes["table"]["rows"][0]["arrow"].get<bool>());
  RunJson({"scores", "clear", "1", "--round", "1", "--table", "1"}, 1);
  // The clear refused without --yes left board 1 as it was.
  EXPECT_EQ(Slot(1, 1).ScoreCode, 420);
  RunJson({"--yes", "scores", "clear", "1", "--round", "1", "--table", "1"}, 0);
  EXPECT_EQ(Slot(1, 1).ScoreCode, 1);
}

// The adjustment lists echo back the strings as typed, while the match adjustments come back as
// decimals.
TEST_F(ScoresCli, AdjustMissingAndOptions) {
  Json a = RunJson({"scores", "adjust", "1", "--round", "2", "--table", "3", "2", "-1.5"}, 0);
  EXPECT_EQ(a["adjust_lists"], Json::parse(R"({"ns": "2", "ew": "-1.5"})"));
  EXPECT_EQ(a["table"]["match"]["ns"]["adj"].dump(), "2.0");
  EXPECT_EQ(a["table"]["match"]["ew"]["adj"].dump(), "-1.5");
  Json m = RunJson({"scores", "missing", "1", "--round", "1"}, 0);
  EXPECT_EQ(m["mode"], "missing");
  // 16 is 4 tables × 4 boards, since nothing has been entered in round 1 in this test.
  EXPECT_EQ(m["entries"], 16);
  EXPECT_EQ(m["rows"][0]["section"], "A");
  EXPECT_EQ(m["rows"][0]["triple"], "");
  // Without --round, the JSON gives round as null.
  EXPECT_TRUE(RunJson({"scores", "missing", "1"}, 0)["round"].is_null());
  CliRun text = cli_.Run({"scores", "missing", "1", "--round", "1"});
  EXPECT_NE(text.out.find("A -  1\t 1\t"), std::string::npos) << text.out;
  EXPECT_EQ(RunJson({"scores", "options"}, 0),
            Json::parse(R"({"omit_last_zero": false, "auto_next_table": false, "omit_vul_check": false,
                            "us_style": false})"));
  // The options are stored in the settings, so they still apply to the next separate run.
  EXPECT_EQ(RunJson({"scores", "options", "--omit-last-zero", "1", "--auto-next", "1"}, 0)["auto_next_table"], true);
  // Omit Last Zero now comes from the settings: 42 means 420.
  Json e = RunJson({"scores", "enter", "1", "--round", "1", "--table", "1", "42"}, 0);
  EXPECT_EQ(e["entries"][0]["score_code"], 420);
}

// A value outside what the event offers exits 1 and names the allowed range; a malformed argument
// exits 2 with the usage text.
TEST_F(ScoresCli, ValuesNotOfferedExitOneAndMalformedArgumentsTwo) {
  struct Case {
    std::vector<std::string> args;
    int code;
    std::string says;
  };
  const std::vector<Case> cases = {
      {{"scores", "show", "1", "--round", "9"}, 1, "rounds 1..7"},
      {{"scores", "show", "1", "--round", "1", "--table", "5"}, 1, "tables 1..4"},
      {{"scores", "show", "1", "--round", "1", "--section", "2"}, 1, "sections 1..1"},
      {{"scores", "show", "1", "--round", "1", "--session", "2"}, 1, "sessions 1"},
      {{"scores", "enter", "1", "--round", "1", "--table", "1", "--board", "9", "420"}, 1, "boards 1..4"},
      {{"scores", "adjust", "1", "--round", "1", "--table", "1", "25", "0"}, 1, "-20..20"},
      {{"scores", "enter", "1", "--round", "1", "--table", "1", "--weighted", "33:420:Both", "W"}, 1, "steps of 5"},
      {{"scores", "show", "1", "--round", "x"}, 2, "usage"},
      {{"scores", "show", "1"}, 2, "usage"},
      {{"scores", "enter", "1", "--round", "1", "420"}, 2, "usage"},
      {{"scores", "show", "1", "--round", "1", "--colour", "red"}, 2, "usage"},
      {{"scores", "adjust", "1", "--round", "1", "--table", "1", "two", "0"}, 2, "usage"},
      {{"scores", "options", "--us-style", "2"}, 2, "usage"},
      {{"scores", "frobnicate"}, 2, "usage"},
      {{"scores", "show", "7", "--round", "1"}, 1, ""},
  };
  for (const Case& c : cases) {
    CliRun run = cli_.Run(c.args);
    EXPECT_EQ(run.code, c.code) << c.args[1] << " " << run.err;
    // An empty "says" matches at position 0, so for the last case only the exit code is really
    // checked.
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
  }
  // None of the refused commands reached the files: board 1 at table 1 is still empty.
  EXPECT_EQ(Slot(1, 1).ScoreCode, 1);
}

// A two-section event gets a master event over its component sections.
TEST(ScoresCliCombined, AComponentIsRefusedAndTheMasterOffersItsSections) {
  CliWorld cli;
  // Two sections cannot take a round robin: no movement yet.
  auto file = cli.Write("event.json", R"({"event_name": "Two", "date": "13/12/2026", "boards_per_round": 4,
      "sessions": [{"rounds": 3, "low_board": 1}],
      "sections": [{"name": "A", "tables": 4}, {"name": "B", "tables": 5}]})");
  CliRun made = cli.Run({"--json", "--yes", "event", "create", file.string()});
  ASSERT_EQ(made.code, 0) << made.err;
  // The master's number is read from the create output rather than assumed.
  const int master = Json::parse(made.out)["master"].get<int>();
  CliRun component = cli.Run({"scores", "show", "1", "--round", "1"});
  EXPECT_EQ(component.code, 1);
  EXPECT_NE(component.err.find("component"), std::string::npos) << component.err;
  // Section 2 of the master is section B, with its 5 tables.
  CliRun shown = cli.Run({"--json", "scores", "show", std::to_string(master), "--section", "2", "--round", "1"});
  ASSERT_EQ(shown.code, 0) << shown.err;
  const Json j = Json::parse(shown.out);
  EXPECT_EQ(j["section_name"], "B");
  ASSERT_EQ(j["tables"].size(), 5u);
  // With no movement yet, each table has no rows and a null match.
  EXPECT_TRUE(j["tables"][0]["rows"].empty());
  EXPECT_TRUE(j["tables"][0]["match"].is_null());
  // Nothing to type into: the row refuses.
  CliRun typed = cli.Run({"scores", "enter", std::to_string(master), "--section", "2", "--round", "1", "--table",
                          "5", "420"});
  // With no rows to fill, the entry on table 5 is refused with exit 1.
  EXPECT_EQ(typed.code, 1);
}

}  // namespace
}  // namespace swisspairs
