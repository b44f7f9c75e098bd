// Runs the real swisspairs-cli binary for draw, missing and sitters on a
// temporary data folder.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "support/cli_run.h"
#include "support/cli_world.h"

namespace swisspairs {
namespace {

using test::CliRun;

// The CLI tests' folders, where each test makes the event it draws.
class DrawWorld : public test::CliWorld {
 public:
  // Raw bytes of the events file, taken before and after a command to show that a refusal or a
  // preview saved nothing.
  std::string EventsFile() const { return test::Slurp(data() / "SPEvents.dat"); }

  // A new event of the given sections (name, tables) and rounds.
  void Create(const std::string& sections, int rounds = 6) {
    // The event JSON is pieced together: one session of the given number of rounds starting at
    // board 1, four boards a round, and the sections passed in as a JSON array.
    auto file = Write("event.json", R"({"event_name": "Draw", "date": "13/12/2026", "boards_per_round": 4,
      "sessions": [{"rounds": )" + std::to_string(rounds) + R"(, "low_board": 1}], "sections": )" +
                                        sections + "}");
    // --yes answers the create confirmation. The ASSERT returns only from Create, so after a
    // failed create the calling test carries on and fails later.
    CliRun run = Run({"--yes", "event", "create", file.string()});
    ASSERT_EQ(run.code, 0) << run.err;
  }
};

TEST(DrawCli, RoundOneIsDrawnStoredAndShown) {
  DrawWorld cli;
  // One section of three tables seats pairs 1 to 6.
  cli.Create(R"([{"name": "A", "tables": 3}])");
  CliRun run = cli.Run({"--json", "draw", "1"});
  ASSERT_EQ(run.code, 0) << run.err;
  // Round 1 seats pairs in number order: 1 against 2, 3 against 4 and 5 against 6. Every table
  // plays boards 1 to 4 and no pair is left out.
  const nlohmann::json expected = nlohmann::json::parse(R"j({"round": 1, "timing": "current", "method": "across",
    "message": "Round 1 Assignments complete (Over All Sections, Current Round)",
    "tables": [
      {"section": "A", "table": 1, "label": "A 1", "ns": 1, "ew": 2, "board_set": 1, "triple": 0, "boards": [1, 2, 3, 4]},
      {"section": "A", "table": 2, "label": "A 2", "ns": 3, "ew": 4, "board_set": 1, "triple": 0, "boards": [1, 2, 3, 4]},
      {"section": "A", "table": 3, "label": "A 3", "ns": 5, "ew": 6, "board_set": 1, "triple": 0, "boards": [1, 2, 3, 4]}],
    "not_drawn": []})j");
  EXPECT_EQ(run.Json(), expected);
  // show reads the stored round back and must give the same tables.
  CliRun show = cli.Run({"--json", "draw", "show", "1", "--round", "1"});
  ASSERT_EQ(show.code, 0) << show.err;
  EXPECT_EQ(show.Json()["tables"], expected["tables"]);
  EXPECT_EQ(show.Json()["method"], "across");
  // status reports round 1 as assigned and as the last round assigned.
  CliRun status = cli.Run({"--json", "draw", "status", "1"});
  EXPECT_EQ(status.Json()["state"], "Round 1 Assigned");
  EXPECT_EQ(status.Json()["last_assigned"], 1);

  // Drawing it again asks; without --yes nothing changes.
  const std::string before = cli.EventsFile();
  // A repeat draw asks for confirmation. With no --yes the warning goes to standard error, the
  // exit code is 1 and the file stays byte-for-byte unchanged.
  CliRun again = cli.Run({"draw", "1"});
  EXPECT_EQ(again.code, 1);
  EXPECT_NE(again.err.find("WARNING: Round 1 has already been assigned."), std::string::npos);
  EXPECT_EQ(cli.EventsFile(), before);
}

TEST(DrawCli, PreviewFollowsTheGivenOrderAndStoresNothing) {
  DrawWorld cli;
  cli.Create(R"([{"name": "A", "tables": 3}])");
  ASSERT_EQ(cli.Run({"draw", "1"}).code, 0);
  const std::string before = cli.EventsFile();
  // 2 and 1 met in round 1: without the box the bottom can't be mended.
  CliRun fixed = cli.Run({"draw", "preview", "1", "--round", "2", "--order", "6,5,4,3,2,1"});
  EXPECT_EQ(fixed.code, 1);
  EXPECT_NE(fixed.err.find("Sorry - Unable to do an Assignment."), std::string::npos);
  // With --unfix-top the draw succeeds, and the preview carries no stored-round message.
  CliRun run = cli.Run({"--json", "draw", "preview", "1", "--round", "2", "--order", "6,5,4,3,2,1", "--unfix-top"});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_TRUE(run.Json()["message"].is_null());
  const nlohmann::json out = run.Json();
  std::vector<std::pair<int, int>> seats;
  for (const auto& t : out["tables"]) seats.push_back({t["ns"], t["ew"]});
  // No table repeats a round 1 match, and the preview leaves the events file untouched.
  EXPECT_EQ(seats, (std::vector<std::pair<int, int>>{{6, 4}, {5, 2}, {3, 1}}));
  EXPECT_EQ(cli.EventsFile(), before);
}

// One refused command. name labels the test instance, code is the expected exit status, and err is
// text that standard error must contain.
struct RefusalCase {
  std::string name;
  std::vector<std::string> args;
  int code;
  std::string err;
};

class DrawCliRefusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(DrawCliRefusals, SayWhyAndSaveNothing) {
  const RefusalCase& c = GetParam();
  DrawWorld cli;
  // Three rounds, so round 4 lies outside the event. One section of three tables means pairs 1 to
  // 6 and tables 1 to 3.
  cli.Create(R"([{"name": "A", "tables": 3}])", 3);
  const std::string before = cli.EventsFile();
  CliRun run = cli.Run(c.args);
  EXPECT_EQ(run.code, c.code) << run.err;
  EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
  // Every refusal must leave the events file as it was.
  EXPECT_EQ(cli.EventsFile(), before);
}

// Usage errors exit 2 and rule errors exit 1. The last argument names each instance after its case
// name.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrawCliRefusals,
    ::testing::Values(
        RefusalCase{"unknown_event", {"draw", "7"}, 1, "Event 7"},
        RefusalCase{"round_beyond_event", {"draw", "1", "--round", "4"}, 1, "Round 4 is not a round of this event"},
        RefusalCase{"order_short", {"draw", "preview", "1", "--round", "2", "--order", "1,2,3"}, 1,
                    "--order must name every present pair once"},
        RefusalCase{"order_repeats", {"draw", "preview", "1", "--round", "2", "--order", "1,2,3,3"}, 1,
                    "--order must name every present pair once"},
        RefusalCase{"order_not_numbers", {"draw", "preview", "1", "--order", "1,x"}, 1, "is not a pair number"},
        RefusalCase{"selected_round_needs_yes", {"draw", "1", "--round", "1"}, 1,
                    "Are you absolutely certain you wish to do a Round 1 Draw?"},
        RefusalCase{"within_one_section", {"draw", "1", "--within"}, 1, "Within Sections is not available"},
        RefusalCase{"bad_flag", {"draw", "1", "--sideways"}, 2, "usage"},
        RefusalCase{"show_without_round", {"draw", "show", "1"}, 2, "usage"},
        RefusalCase{"show_round_beyond_event", {"draw", "show", "1", "--round", "4"}, 1,
                    "Round 4 is not a round of this event (1 to 3)"},
        RefusalCase{"check_round_not_a_number", {"draw", "check", "1", "--round", "x"}, 1,
                    "Round x is not a round of this event"},
        RefusalCase{"check_unknown_event", {"draw", "check", "7", "--round", "1"}, 1, "Event 7"},
        RefusalCase{"missing_out_of_range", {"missing", "1", "--add", "7"}, 1, "Pair 7 is not a pair of this event"},
        RefusalCase{"sitter_table_out_of_range", {"sitters", "1", "--add", "1", "4"}, 1,
                    "Table 4 is not a table of this event"},
        RefusalCase{"sitter_twice_at_a_table", {"sitters", "1", "--add", "1", "1", "--add", "2", "1"}, 1,
                    "Table 1 already has a sitter"}),
    [](const auto& info) { return info.param.name; });

TEST(DrawCli, MissingPairsAndSittersAreSavedAndListed) {
  DrawWorld cli;
  // Two sections of three tables give 12 pairs in events 1 and 2, with event 3 as the master that
  // takes these commands.
  cli.Create(R"([{"name": "A", "tables": 3}, {"name": "B", "tables": 3}])");
  CliRun run = cli.Run({"--json", "missing", "3", "--add", "10", "--add", "9"});
  ASSERT_EQ(run.code, 0) << run.err;
  // Missing pairs are listed in ascending order, whatever order they were added in. 12 pairs less
  // 2 missing leaves 10, and removing 9 brings it back to 11.
  EXPECT_EQ(run.Json(), nlohmann::json::parse(R"({"missing": [9, 10], "pairs": 10})"));
  run = cli.Run({"--json", "missing", "3", "--remove", "9"});
  EXPECT_EQ(run.Json(), nlohmann::json::parse(R"({"missing": [10], "pairs": 11})"));

  // Each --add gives a pair and then a table. Tables are counted across sections, so table 4 is
  // labelled B 1. The list comes back ordered by pair.
  run = cli.Run({"--json", "sitters", "3", "--add", "6", "4", "--add", "2", "1"});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.Json(), nlohmann::json::parse(
                            R"({"sitters": [{"pair": 2, "table": 1, "label": "A 1"}, {"pair": 6, "table": 4, "label": "B 1"}]})"));
  run = cli.Run({"--json", "sitters", "3", "--remove", "2"});
  EXPECT_EQ(run.Json(), nlohmann::json::parse(R"({"sitters": [{"pair": 6, "table": 4, "label": "B 1"}]})"));
  // A missing pair can't sit.
  run = cli.Run({"sitters", "3", "--add", "10", "2"});
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.err.find("Pair 10 is missing"), std::string::npos);
}

TEST(DrawCli, AtMostTwoHundredMissingAndSixtySitters) {
  DrawWorld cli;
  // 110 tables make 220 pairs, so all 201 missing pairs and all 61 sitter tables are in range, and
  // only the caps can refuse.
  cli.Create(R"([{"name": "A", "tables": 100}, {"name": "B", "tables": 10}])");
  std::vector<std::string> args = {"missing", "3"};
  for (int p = 1; p <= 201; ++p) args.insert(args.end(), {"--add", std::to_string(p)});
  CliRun run = cli.Run(args);
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.err.find("At most 200 pairs can be missing"), std::string::npos);
  args = {"sitters", "3"};
  // Pair p sits at table p, giving 61 sitters.
  for (int p = 1; p <= 61; ++p) args.insert(args.end(), {"--add", std::to_string(p), std::to_string(p)});
  run = cli.Run(args);
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.err.find("At most 60 pairs can be sitters"), std::string::npos);
  // Dropping the last --add and its two numbers leaves 60 sitters, which is accepted.
  args.resize(args.size() - 3);
  run = cli.Run(args);
  EXPECT_EQ(run.code, 0) << run.err;
}

TEST(DrawCli, TwoSectionsAcrossTheField) {
  DrawWorld cli;
  // Events 1 and 2 are the sections, 3 the master.
  cli.Create(R"([{"name": "A", "tables": 3}, {"name": "B", "tables": 3}])");
  // Round 1 is drawn first so that round 2 has matches to avoid.
  ASSERT_EQ(cli.Run({"draw", "3"}).code, 0);
  // Across the field, the order 12 to 1 is seated over both sections, with A's tables first.
  CliRun run = cli.Run(
      {"--json", "draw", "preview", "3", "--round", "2", "--order", "12,11,10,9,8,7,6,5,4,3,2,1", "--unfix-top"});
  ASSERT_EQ(run.code, 0) << run.err;
  const nlohmann::json out = run.Json();
  std::vector<std::string> labels;
  std::vector<std::pair<int, int>> seats;
  for (const auto& t : out["tables"]) {
    labels.push_back(t["label"]);
    seats.push_back({t["ns"], t["ew"]});
  }
  EXPECT_EQ(labels, (std::vector<std::string>{"A 1", "A 2", "A 3", "B 1", "B 2", "B 3"}));
  // Pairs 12 to 7 fill A's tables and pairs 6 to 1 fill B's.
  EXPECT_EQ(seats, (std::vector<std::pair<int, int>>{{12, 10}, {11, 8}, {9, 7}, {6, 4}, {5, 2}, {3, 1}}));
  // A section of a combined event is drawn through its master only.
  CliRun section = cli.Run({"draw", "1"});
  EXPECT_EQ(section.code, 1);
  EXPECT_NE(section.err.find("Event 1 is a section of a combined event"), std::string::npos);
}

// Two sections, pair 12 missing: B has five pairs and plays the triple.
// After round 1 (B: 7-8, 9 against 10 and 11) pairs 9, 10 and 11 played a
// triple, so B's triple needs --triples-again, and even then only three
// pairs that have not met each other, the leader of B never among them.
TEST(DrawCli, TriplesAgainReachesTheDrawButNeverARepeatMatch) {
  DrawWorld cli;
  cli.Create(R"([{"name": "A", "tables": 3}, {"name": "B", "tables": 3}])");
  // Pair 12 is marked missing, which leaves B with pairs 7 to 11.
  ASSERT_EQ(cli.Run({"--yes", "missing", "3", "--add", "12"}).code, 0);
  ASSERT_EQ(cli.Run({"draw", "3", "--triple"}).code, 0);
  const std::string before = cli.EventsFile();
  const std::string refused = "Triple Assign failed - You need to allow pairs to play in Triples more than once";
  // Previews round 2 within sections with a triple in the given order, adding --triples-again when
  // asked. Previews never save.
  const auto preview = [&](const std::string& order, bool again) {
    std::vector<std::string> args{"--json", "draw", "preview", "3",     "--round", "2",
                                  "--within", "--triple", "--order", order};
    if (again) args.push_back("--triples-again");
    return cli.Run(args);
  };
  // B in the order 7, 8, 9, 10, 11: only 8 may play a second triple without the option.
  CliRun first = preview("1,3,5,2,4,6,7,8,9,10,11", false);
  // Without --triples-again this order is refused with the triple message.
  EXPECT_EQ(first.code, 1);
  EXPECT_NE(first.err.find(refused), std::string::npos) << first.err;
  CliRun again = preview("1,3,5,2,4,6,7,8,9,10,11", true);
  ASSERT_EQ(again.code, 0) << again.err;
  std::vector<std::tuple<std::string, int, int, int>> b_tables;
  const nlohmann::json drawn = again.Json();
  for (const auto& t : drawn["tables"]) {
    if (t["section"] == "B") b_tables.push_back({t["label"], t["ns"], t["ew"], t["triple"]});
  }
  // 8 meets 10 and 11 at the two tables with a nonzero triple value, and 7 meets 9. None of these
  // pairs met in round 1.
  EXPECT_EQ(b_tables, (std::vector<std::tuple<std::string, int, int, int>>{
                          {"B 1", 7, 9, 0}, {"B 2", 8, 10, 1}, {"B 3", 8, 11, 2}}));
  // B led by 10: of 7, 8, 9 and 11 every three hold a round 1 match.
  for (bool with_option : {false, true}) {
    CliRun run = preview("1,3,5,2,4,6,10,7,8,9,11", with_option);
    EXPECT_EQ(run.code, 1) << with_option;
    EXPECT_NE(run.err.find(refused), std::string::npos) << run.err;
  }
  // None of the previews, refused or successful, changed the stored event.
  EXPECT_EQ(cli.EventsFile(), before);
}

TEST(DrawCli, ManualSeatingIsCheckedThenWritten) {
  DrawWorld cli;
  cli.Create(R"([{"name": "A", "tables": 3}])");
  ASSERT_EQ(cli.Run({"draw", "1"}).code, 0);
  // The grid's tab-separated, \r\n-ended rows seat A 1 as 1 against 2 and A 2 as 3 against 5.
  // --table adds A 3 as 4 against 6.
  auto grid = cli.Write("grid.txt", "1\t2\r\n3\t5\r\n");
  // Without --yes the confirmation refuses and nothing is written.
  const std::string before = cli.EventsFile();
  // The 1 against 2 repeat is what needs confirming. The JSON still reports the check, with
  // written set to false.
  CliRun run = cli.Run({"--json", "assign", "1", "--round", "2", "--grid", grid.string(), "--table", "A", "3", "4", "6"});
  EXPECT_EQ(run.code, 1);
  EXPECT_EQ(cli.EventsFile(), before);
  // The repeat is reported from both sides, each with its VPs and the table where the pairs met.
  const std::vector<std::string> lines = {"Pair 1 (0 VPs) already played Pair 2(0 VPs) at Table A 1",
                                          "Pair 2 (0 VPs) already played Pair 1(0 VPs) at Table A 1"};
  EXPECT_EQ(run.Json()["lines"], lines);
  EXPECT_EQ(run.Json()["written"], false);
  run = cli.Run({"--json", "--yes", "assign", "1", "--round", "2", "--grid", grid.string(), "--table", "A", "3", "4",
                 "6"});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.Json()["written"], true);
  CliRun show = cli.Run({"--json", "draw", "show", "1", "--round", "2"});
  std::vector<std::pair<int, int>> seats;
  const nlohmann::json out = show.Json();
  for (const auto& t : out["tables"]) seats.push_back({t["ns"], t["ew"]});
  EXPECT_EQ(seats, (std::vector<std::pair<int, int>>{{1, 2}, {3, 5}, {4, 6}}));
  // check finds the same repeat in the stored round but still exits 0.
  CliRun check = cli.Run({"--json", "draw", "check", "1", "--round", "2"});
  EXPECT_EQ(check.code, 0);
  EXPECT_EQ(check.Json()["lines"], lines);
  // A cell that is not a whole number is refused.
  run = cli.Run({"--yes", "assign", "1", "--round", "2", "--table", "A", "1", "3.5", "2"});
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.err.find("Entries must be Numeric"), std::string::npos);
  // The event has no section B.
  run = cli.Run({"--yes", "assign", "1", "--round", "2", "--table", "B", "1", "3", "2"});
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.err.find("Table B 1 is not a table of round 2"), std::string::npos);
}

}  // namespace
}  // namespace swisspairs
