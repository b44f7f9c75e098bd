// Runs the real swisspairs-cli for "rank" and "properties" on a round-robin
// event of 3 tables (6 pairs, 5 rounds of 2 boards, matchpoints not turned
// into VPs) whose first two rounds have results written into its records.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "cli/report_world.h"
#include "support/cli_run.h"

namespace swisspairs {
namespace {

using nlohmann::json;

using test::CliRun;

// The report tests' data folder, with matchpoints not turned into VPs.
class RankWorld : public test::ReportWorld {
 public:
  // 3 tables give 6 pairs, and 5 rounds of 2 boards give each pair one match against every other.
  static constexpr const char* kRoundRobin = R"({"club_name": "Riverside BC", "event_name": "Round Robin",
      "date": "13/12/2026", "country": "England", "event_code": 0, "scoring_method": 0,
      "convert_to_vps": false, "boards_per_round": 2, "round_robin": true,
      "sessions": [ { "rounds": 5, "low_board": 1 } ], "sections": [ { "name": "A", "tables": 3 } ] })";

  // ReportWorld builds the data folder and event from this description.
  explicit RankWorld(const char* description = kRoundRobin) : ReportWorld(description) {}

  // Results of rounds 1 and 2, entered with "scores enter": on every board
  // table 1's NS scores 400, table 2's 100 and table 3's -100, so the NS
  // pairs take 4, 2 and 0 matchpoints a board (top 4) and the EW pairs 0, 2
  // and 4.
  void EnterTwoRounds() const {
    // scores[t - 1] is table t's NS score, entered for both boards of the round.
    const char* scores[] = {"400", "100", "-100"};
    for (int round = 1; round <= 2; ++round) {
      for (int t = 1; t <= 3; ++t) Enter(1, round, t, {scores[t - 1], scores[t - 1]});
    }
  }
};

// Pair numbers in ranking order.
std::vector<int> Pairs(const json& ranking) {
  std::vector<int> out;
  for (const json& e : ranking["ranking"]) out.push_back(e["pair"].get<int>());
  return out;
}

// Points into ranking, so the result is valid only while ranking lives. Returns nullptr when the
// pair is absent.
const json* Entry(const json& ranking, int pair) {
  for (const json& e : ranking["ranking"]) {
    if (e["pair"] == pair) return &e;
  }
  return nullptr;
}

// The seating the round robin writes: round 1 6-1, 5-2, 4-3; round 2 6-2,
// 1-3, 5-4.  After two rounds: 6 has 16, 3 has 12, 4 has 8, 1, 2 and 5 have
// 4 each (tie-break points 28, 20, 12).
TEST(RankCli, RanksTheEnteredRounds) {
  RankWorld world;
  world.EnterTwoRounds();
  const CliRun run = world.Run({"--json", "rank", "1", "--round", "2"});
  ASSERT_EQ(run.code, 0) << run.err;
  const json j = json::parse(run.out);
  EXPECT_EQ(j["event"], 1);
  EXPECT_EQ(j["low_round"], 1);
  EXPECT_EQ(j["at_round"], 2);
  // The round robin drew all 5 rounds, although only 2 hold results.
  EXPECT_EQ(j["last_assigned_round"], 5);
  EXPECT_EQ(j["method"], 0);
  EXPECT_EQ(j["draw_value"], 0.0);
  // Pairs are ordered by score; the three pairs on 4 follow their tie-break points.
  EXPECT_EQ(Pairs(j), (std::vector<int>{6, 3, 4, 1, 2, 5}));

  struct Expect {
    int pair, rank, group;
    double score, tie_break;
    int wins, draws;
  };
  // Rounds 3..5 hold no results: their round scores of 0 equal the draw
  // value, and wins and draws are counted to the last assigned round.
  const std::vector<Expect> expected = {
      {6, 1, 1, 16, 8, 2, 3},  {3, 2, 1, 12, 12, 2, 3}, {4, 3, 1, 8, 16, 1, 4},
      {1, 4, 3, 4, 28, 1, 4},  {2, 4, 3, 4, 20, 1, 4},  {5, 4, 3, 4, 12, 1, 4},
  };
  for (const Expect& x : expected) {
    SCOPED_TRACE(x.pair);
    const json* e = Entry(j, x.pair);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ((*e)["rank"], x.rank);
    // group_size is how many pairs share the rank, such as 3 for the pairs on 4.
    EXPECT_EQ((*e)["group_size"], x.group);
    EXPECT_EQ((*e)["score"], x.score);
    EXPECT_EQ((*e)["total"], x.score);
    EXPECT_EQ((*e)["tie_break_points"], x.tie_break);
    EXPECT_EQ((*e)["wins"], x.wins);
    EXPECT_EQ((*e)["draws"], x.draws);
    // Two rounds of 2 boards each.
    EXPECT_EQ((*e)["boards_played"], 4);
    EXPECT_EQ((*e)["left_out"], false);
    EXPECT_EQ((*e)["rounds"].size(), 2u);
  }
  // Pair 1 played round 2 as NS at table 2, scoring 2 matchpoints × 2 boards = 4, against a top of
  // 2 × 4 = 8. Its round-1 score of 0 leaves the cumulative at 4.
  const json& first = (*Entry(j, 1))["rounds"][1];
  EXPECT_EQ(first, json::parse(R"({"round": 2, "opponent": 3, "round_score": 4.0, "cumulative": 4.0,
      "match_score": 4.0, "match_top": 8, "boards": 2, "incomplete": false})"));

  const CliRun text = world.Run({"rank", "1", "--round", "2"});
  ASSERT_EQ(text.code, 0) << text.err;
  // Tied ranks print as "4=".
  EXPECT_NE(text.out.find("  4=     1      4.00\n  4=     2      4.00\n  4=     5      4.00\n"), std::string::npos)
      << text.out;
  EXPECT_NE(text.out.find("  1      6     16.00\n"), std::string::npos) << text.out;
}

TEST(RankCli, ShowsThePairsNamesAsTheyStandWhenRanked) {
  RankWorld world;
  world.EnterTwoRounds();
  for (const std::vector<std::string>& args : {
           // José Muñoz becomes PID 1 with number 12345, which pair 6's player 1 then decodes to;
           // "ann lee" is proper-cased.
           std::vector<std::string>{"players", "add", "--first", "José", "--surname", "Muñoz", "--number", "12345"},
           {"names", "set", "1", "--pair", "6", "12345", "ann lee"},
           {"names", "set", "1", "--pair", "3", "--player", "2", "Zoë Brontë"},
       }) {
    const CliRun run = world.Run(args);
    ASSERT_EQ(run.code, 0) << testing::PrintToString(args) << run.err;
  }
  struct Case { int pair; std::string player1, player2; };
  const std::vector<Case> cases = {{6, "José Muñoz", "Ann Lee"}, {3, "", "Zoë Brontë"}, {1, "", ""}};
  const CliRun run = world.Run({"--json", "rank", "1", "--round", "2"});
  ASSERT_EQ(run.code, 0) << run.err;
  const json j = json::parse(run.out);
  for (const Case& c : cases) {
    const json* e = Entry(j, c.pair);
    ASSERT_NE(e, nullptr) << c.pair;
    EXPECT_EQ((*e)["player1"], c.player1) << c.pair;
    EXPECT_EQ((*e)["player2"], c.player2) << c.pair;
  }

  // The player's record changed since: the next ranking reads it afresh.
  ASSERT_EQ(world.Run({"players", "update", "1", "--first", "Josep"}).code, 0);
  const CliRun text = world.Run({"rank", "1", "--round", "2"});
  ASSERT_EQ(text.code, 0) << text.err;
  EXPECT_NE(text.out.find("Rank  Pair     Score  Names\n"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("  1      6     16.00  Josep Muñoz & Ann Lee\n"), std::string::npos) << text.out;
  // An empty player 1 leaves the space before "&".
  EXPECT_NE(text.out.find("  2      3     12.00   & Zoë Brontë\n"), std::string::npos) << text.out;
  // A pair without names ends its line after the score.
  EXPECT_NE(text.out.find("  4=     1      4.00\n"), std::string::npos) << text.out;
}

TEST(RankCli, PairsOfALaterSectionCarryTheirNames) {
  // Sections A (3 tables: pairs 1..6) and B (pairs 7..14) under master 3;
  // the names grid shows section B from pair 7.
  RankWorld world(R"({"club_name": "Riverside BC", "event_name": "Two", "date": "13/12/2026",
      "country": "England", "event_code": 0, "scoring_method": 0, "boards_per_round": 2,
      "sessions": [ { "rounds": 3, "low_board": 1 } ],
      "sections": [ { "name": "A", "tables": 3 }, { "name": "B", "tables": 4 } ] })");
  // Sets names for pair 7, the first pair of section B.
  const CliRun set = world.Run({"names", "set", "3", "--section", "B", "--pair", "7", "Ann Lee", "Bob Ray"});
  ASSERT_EQ(set.code, 0) << set.err;
  const CliRun run = world.Run({"--json", "rank", "3", "--round", "1"});
  ASSERT_EQ(run.code, 0) << run.err;
  const json j = json::parse(run.out);
  for (int pair = 1; pair <= 14; ++pair) {
    const json* e = Entry(j, pair);
    ASSERT_NE(e, nullptr) << pair;
    // Only pair 7 is named; every other pair of both sections has empty names.
    EXPECT_EQ((*e)["player1"], pair == 7 ? "Ann Lee" : "") << pair;
    EXPECT_EQ((*e)["player2"], pair == 7 ? "Bob Ray" : "") << pair;
  }
}

TEST(RankCli, OnlyRanksTheListedPairs) {
  RankWorld world;
  world.EnterTwoRounds();
  const CliRun run = world.Run({"--json", "rank", "1", "--round", "2", "--only", "1,2"});
  ASSERT_EQ(run.code, 0) << run.err;
  const json j = json::parse(run.out);
  // 1 and 2 first (tie-break 28 to 20); the left-out four tie on -1000 and
  // follow by tie-break points, then wins.
  EXPECT_EQ(Pairs(j), (std::vector<int>{1, 2, 4, 3, 5, 6}));
  EXPECT_EQ((*Entry(j, 1))["rank"], 1);
  EXPECT_EQ((*Entry(j, 1))["group_size"], 2);
  EXPECT_EQ((*Entry(j, 6))["left_out"], true);
  EXPECT_EQ((*Entry(j, 6))["score"], 16.0);  // shown though placed by -1000
  // All four left-out pairs share rank 3, after the two listed pairs.
  EXPECT_EQ((*Entry(j, 6))["rank"], 3);
}

TEST(RankCli, SessionAndDefaultRoundAndRefusals) {
  RankWorld world;
  world.EnterTwoRounds();
  const CliRun whole = world.Run({"--json", "rank", "1"});
  ASSERT_EQ(whole.code, 0) << whole.err;
  // Without --round, the ranking runs to the last assigned round, 5; --session 1 gives the same
  // ranking.
  EXPECT_EQ(json::parse(whole.out)["at_round"], 5);
  const CliRun session = world.Run({"--json", "rank", "1", "--session", "1"});
  ASSERT_EQ(session.code, 0) << session.err;
  EXPECT_EQ(json::parse(session.out)["at_round"], 5);
  EXPECT_EQ(json::parse(session.out)["ranking"], json::parse(whole.out)["ranking"]);

  struct Case {
    std::vector<std::string> args;
    int code;
    std::string err;
  };
  // Round 0 is a refusal, while 41 or a non-number is a usage error. --round and --session
  // together, or an empty item in --only, are also usage errors. The empty text for event 7
  // matches any message. No case prints on stdout.
  const std::vector<Case> cases = {
      {{"rank", "1", "--round", "0"}, 1, "Invalid Round (=0)"},
      {{"rank", "1", "--round", "41"}, 2, "usage"},
      {{"rank", "1", "--round", "x"}, 2, "usage"},
      {{"rank", "1", "--round", "2", "--session", "1"}, 2, "usage"},
      {{"rank", "1", "--only", "1,,2"}, 2, "usage"},
      {{"rank", "1", "--session", "2"}, 1, "Event 1 has no session 2"},
      {{"rank", "7"}, 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    const CliRun run = world.Run(c.args);
    EXPECT_EQ(run.code, c.code);
    EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty()) << run.out;
  }
}

TEST(RankCli, AComponentIsRankedThroughItsMaster) {
  // Two sections: events 1 and 2 under master 3.
  RankWorld world(R"({"club_name": "Riverside BC", "event_name": "Two", "date": "13/12/2026",
      "country": "England", "event_code": 0, "scoring_method": 0, "boards_per_round": 2,
      "sessions": [ { "rounds": 3, "low_board": 1 } ],
      "sections": [ { "name": "A", "tables": 3 }, { "name": "B", "tables": 4 } ] })");
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"rank", "1"}, {"properties", "show", "2"}, {"properties", "set", "1", "1", "--adjust", "1"}}) {
    const CliRun run = world.Run(args);
    EXPECT_EQ(run.code, 1) << testing::PrintToString(args);
    EXPECT_NE(run.err.find("is a component of a combined event"), std::string::npos) << run.err;
  }
  const CliRun show = world.Run({"--json", "properties", "show", "3"});
  ASSERT_EQ(show.code, 0) << show.err;
  const json rows = json::parse(show.out)["pairs"];
  // 6 pairs in section A and 8 in section B make 14 rows; rows[6] is pair 7, local pair 1 of B.
  ASSERT_EQ(rows.size(), 14u);
  EXPECT_EQ(rows[6], json::parse(R"({"pair": 7, "section": "B", "local_pair": 1, "adjust": 0.0,
      "carry_forward": 0.0, "missing": false, "player1": "", "player2": "", "category": "", "strat": "A",
      "grx": false})"));
  // Nothing drawn yet: the default round is 0.
  const CliRun rank = world.Run({"rank", "3"});
  EXPECT_EQ(rank.code, 1);
  EXPECT_NE(rank.err.find("Invalid Round (=0)"), std::string::npos) << rank.err;
}

TEST(PropertiesCli, SetShowAndRankWithThem) {
  RankWorld world;
  world.EnterTwoRounds();
  struct Case {
    std::vector<std::string> args;
    int code;
    std::string err;
  };
  // Values are rounded to two places, so 1.235 becomes 1.24. 32768 is accepted but 32768.01, 40000
  // and a comma decimal are not; --carry faults use the same "Invalid Adjust" text.
  const std::vector<Case> cases = {
      {{"properties", "set", "1", "3", "--adjust", "1.235"}, 0, ""},
      {{"properties", "set", "1", "4", "--adjust", "-1.235", "--carry", "0.5"}, 0, ""},
      {{"properties", "set", "1", "5", "--carry", "-2"}, 0, ""},
      {{"properties", "set", "1", "6", "--adjust", "32768"}, 0, ""},
      {{"properties", "set", "1", "6", "--adjust", "32768.01"}, 1, "32768.01 is an Invalid Adjust"},
      {{"properties", "set", "1", "6", "--adjust", "abc"}, 1, "abc is a Non-Numeric Entry"},
      {{"properties", "set", "1", "6", "--carry", "1,5"}, 1, "1,5 is a Non-Numeric Entry"},
      {{"properties", "set", "1", "6", "--carry", "40000"}, 1, "40000 is an Invalid Adjust"},
      {{"properties", "set", "1", "7", "--adjust", "1"}, 1, "Event 1 has no pair 7"},
      {{"properties", "set", "1", "6"}, 2, "usage"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    const CliRun run = world.Run(c.args);
    EXPECT_EQ(run.code, c.code) << run.err;
    EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
  }
  const CliRun show = world.Run({"--json", "properties", "show", "1"});
  ASSERT_EQ(show.code, 0) << show.err;
  const json rows = json::parse(show.out)["pairs"];
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[0], json::parse(R"({"pair": 1, "section": "A", "local_pair": 1, "adjust": 0.0,
      "carry_forward": 0.0, "missing": false, "player1": "", "player2": "", "category": "", "strat": "A",
      "grx": false})"));
  // Rows are 0-based, so rows[2] is pair 3.
  EXPECT_EQ(rows[2]["adjust"], 1.24);
  EXPECT_EQ(rows[3]["adjust"], -1.24);
  EXPECT_EQ(rows[3]["carry_forward"], 0.5);
  EXPECT_EQ(rows[4]["carry_forward"], -2.0);
  EXPECT_EQ(rows[5]["adjust"], 32768.0);

  // Resets pair 6's adjust to 0, so pair 6 still ranks on its 16.
  world.Run({"properties", "set", "1", "6", "--adjust", ""});  // blank: back to 0
  // Marks pair 2 as missing.
  ASSERT_EQ(world.Run({"missing", "1", "--add", "2"}).code, 0);
  const CliRun run = world.Run({"--json", "rank", "1", "--round", "2"});
  ASSERT_EQ(run.code, 0) << run.err;
  const json j = json::parse(run.out);
  EXPECT_EQ(j["adjustments_present"], true);
  EXPECT_EQ(j["carry_forward_present"], true);
  // Pair 3 totals 12 + 1.24 = 13.24. Pair 4 totals 8 − 1.24 = 6.76, and its score of 7.26 adds the
  // 0.5 carry-forward.
  EXPECT_EQ((*Entry(j, 3))["total"], 13.24);
  EXPECT_EQ((*Entry(j, 4))["total"], 6.76);
  EXPECT_EQ((*Entry(j, 4))["score"], 7.26);
  EXPECT_EQ((*Entry(j, 5))["carry_forward"], 0.0);  // a negative carry-forward is not counted
  EXPECT_EQ((*Entry(j, 2))["missing"], true);
  // Pairs 1, 5 and 2 all have 4, but missing pair 2 is placed after 1 and 5.
  EXPECT_EQ(Pairs(j), (std::vector<int>{6, 3, 4, 1, 5, 2}));
}

// The whole properties row through the command line: names, category,
// strat level and GRx as typed in the grid; default strat levels and the
// carry-forward import, each only with --yes.
TEST(PropertiesCli, GridColumnsStratsAndCarryForward) {
  RankWorld world;
  // Each string gives first name, surname and strat, so Cid Cole (C) is PID 1 and Bob Baker (B) is
  // PID 2.
  for (const char* player : {"Cid Cole C", "Bob Baker B"}) {
    const std::vector<std::string> words = test::Words(player);
    const CliRun run = world.Run({"players", "add", "--first", words[0], "--surname", words[1], "--strat", words[2]});
    ASSERT_EQ(run.code, 0) << run.err;
  }
  const CliRun named = world.Run({"--yes", "names", "set", "1", "--pair", "1", "Cid Cole", "Bob Baker"});
  ASSERT_EQ(named.code, 0) << named.err;
  // Reads the properties afresh on each call; pair is 1-based.
  auto row = [&world](int pair) {
    const CliRun show = world.Run({"--json", "properties", "show", "1"});
    EXPECT_EQ(show.code, 0) << show.err;
    return show.Json()["pairs"][static_cast<std::size_t>(pair - 1)];
  };

  struct Case {
    std::vector<std::string> args;
    int code;
    std::string err;
  };
  // The category is cut to 4 characters, the strat is upper-cased and --grx 1 sets GRx. --grx 2 is
  // a usage error. Each later refused value drops the earlier ones typed in the same command.
  const std::vector<Case> cases = {
      {{"properties", "set", "1", "2", "--category", "abcdef", "--strat", "b", "--grx", "1"}, 0, ""},
      {{"properties", "set", "1", "3", "--grx", "2"}, 2, "usage"},
      {{"properties", "set", "1", "3", "--category", "ZZ", "--adjust", "abc"}, 1, "abc is a Non-Numeric Entry"},
      {{"properties", "set", "1", "3", "--strat", "c", "--carry", "32769"}, 1, "32769 is an Invalid Adjust"},
      {{"properties", "strats", "1"}, 1, ""},        // the question needs --yes
      {{"properties", "strats", "1", "--copy"}, 2, "usage"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    const CliRun run = world.Run(c.args);
    EXPECT_EQ(run.code, c.code) << run.err;
    EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
  }
  // Pair 2 has no names; only pair 1 was named.
  EXPECT_EQ(row(2), json::parse(R"({"pair": 2, "section": "A", "local_pair": 2, "adjust": 0.0,
      "carry_forward": 0.0, "missing": false, "player1": "", "player2": "", "category": "abcd", "strat": "B",
      "grx": true})"));
  // A refused value saves nothing, not even the values typed before it.
  EXPECT_EQ(row(3)["category"], "");
  EXPECT_EQ(row(3)["strat"], "A");
  EXPECT_EQ(row(1)["strat"], "A");

  // Pair 1's players hold strats C and B, and the level set is B, also copied into the category.
  const CliRun strats = world.Run({"--yes", "properties", "strats", "1", "--copy-to-category"});
  ASSERT_EQ(strats.code, 0) << strats.err;
  EXPECT_NE(strats.err.find("Strat Levels have been set"), std::string::npos) << strats.err;
  EXPECT_EQ(row(1)["player1"], "Cid Cole");
  EXPECT_EQ(row(1)["strat"], "B");
  EXPECT_EQ(row(1)["category"], "B");
  EXPECT_EQ(row(2)["strat"], "A");  // no players found
  EXPECT_EQ(row(2)["category"], "");

  const auto xml = world.data() / "carry.xml";
  // Pair 4 has two TOTAL_SCORE entries, and they are summed: 10.5 + 2.25 = 12.75.
  std::ofstream(xml) << "<R><PARTICIPANTS><PAIR><PAIR_NUMBER>4</PAIR_NUMBER><TOTAL_SCORE>10.5</TOTAL_SCORE>"
                        "<TOTAL_SCORE>2.25</TOTAL_SCORE></PAIR></PARTICIPANTS></R>";
  // Without --yes the import is refused and nothing changes.
  EXPECT_EQ(world.Run({"properties", "carry", "1", xml.string()}).code, 1);
  EXPECT_EQ(row(4)["carry_forward"], 0.0);
  ASSERT_EQ(world.Run({"--yes", "properties", "carry", "1", xml.string()}).code, 0);
  EXPECT_EQ(row(4)["carry_forward"], 12.75);

  const auto bad = world.data() / "bad.xml";
  // Pair 9 is beyond the event's 6 pairs, so the whole import is refused and pair 1's 5 is not
  // saved either.
  std::ofstream(bad) << "<R><PARTICIPANTS><PAIR><PAIR_NUMBER>1</PAIR_NUMBER><TOTAL_SCORE>5</TOTAL_SCORE></PAIR>"
                        "<PAIR><PAIR_NUMBER>9</PAIR_NUMBER></PAIR></PARTICIPANTS></R>";
  const CliRun refused = world.Run({"--yes", "properties", "carry", "1", bad.string()});
  EXPECT_EQ(refused.code, 1);
  EXPECT_NE(refused.err.find("Pair Number 9 too large"), std::string::npos) << refused.err;
  EXPECT_EQ(row(1)["carry_forward"], 0.0);
  EXPECT_EQ(row(4)["carry_forward"], 12.75);
}

}  // namespace
}  // namespace swisspairs
