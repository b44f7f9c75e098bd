#pragma once
// A data folder with one event made by "event create" from a description,
// for the tests that run reports through the real swisspairs-cli.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "common/prompter.h"
#include "common/settings_store.h"
#include "store/event_store.h"
#include "support/cli_run.h"
#include "support/temp_folder.h"

namespace swisspairs::test {

class ReportWorld {
 public:
  // A round robin of 3 tables: 6 pairs, 5 rounds of 2 boards, VPs.
  static constexpr const char* kRoundRobin = R"({"club_name": "Riverside BC", "event_name": "Round Robin",
      "date": "13/12/2026", "country": "England", "event_code": 0, "scoring_method": 0,
      "convert_to_vps": true, "boards_per_round": 2, "round_robin": true,
      "sessions": [ { "rounds": 5, "low_board": 1 } ], "sections": [ { "name": "A", "tables": 3 } ] })";

  // A Swiss event of 3 tables, 4 rounds of 2 boards, drawn round by round.
  static constexpr const char* kArrears = R"({"club_name": "Riverside BC", "event_name": "Arrears", "date": "13/12/2026",
      "country": "England", "event_code": 0, "scoring_method": 0, "convert_to_vps": true,
      "boards_per_round": 2, "round_robin": false,
      "sessions": [ { "rounds": 4, "low_board": 1 } ], "sections": [ { "name": "A", "tables": 3 } ] })";

  // Two sessions of two rounds each (boards 1-4, then 5-8) of one
  // 3-table section: event 3 is the master over sections 1 and 2.
  static constexpr const char* kTwoSessions = R"({"club_name": "Riverside BC", "event_name": "Two Sessions", "date": "13/12/2026",
      "country": "England", "event_code": 0, "scoring_method": 0, "convert_to_vps": true,
      "boards_per_round": 2, "round_robin": false,
      "sessions": [ { "rounds": 2, "low_board": 1 }, { "rounds": 2, "low_board": 5 } ],
      "sections": [ { "name": "A", "tables": 3 } ] })";

  explicit ReportWorld(const std::string& description = kRoundRobin) {
    std::filesystem::create_directories(data());
    std::filesystem::create_directories(tmp_.path() / "shared");
    const auto file = tmp_.path() / "event.json";
    std::ofstream(file) << description;
    const CliRun created = Run({"--yes", "event", "create", file.string()});
    EXPECT_EQ(created.code, 0) << created.err;
  }

  std::filesystem::path data() const { return tmp_.path() / "data"; }
  std::filesystem::path reports() const { return data() / "Reports"; }
  const std::filesystem::path& home() const { return tmp_.path(); }

  CliRun Run(const std::vector<std::string>& args) const {
    return RunCli(data(), args,
                  {"XDG_CONFIG_HOME=" + (tmp_.path() / "config").string(),
                   "SWISSPAIRS_SHARED_DATA=" + (tmp_.path() / "shared").string(), "HOME=" + tmp_.path().string()});
  }

  // Enters one table's boards (NS scores as typed) in `round`.
  void Enter(int event, int round, int table, const std::vector<std::string>& scores) const {
    std::vector<std::string> args = {"--yes", "scores", "enter", std::to_string(event), "--round",
                                     std::to_string(round), "--table", std::to_string(table), "--omit-vul-check", "--"};
    args.insert(args.end(), scores.begin(), scores.end());
    const CliRun run = Run(args);
    ASSERT_EQ(run.code, 0) << run.err;
  }

  static std::string Slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

 private:
  TempFolder tmp_;
};

// Names the two players of pair `pair` of event `event`.
inline void Names(const ReportWorld& w, int event, int pair, const std::string& first, const std::string& second) {
  for (const auto& [player, name] : {std::pair{"1", first}, std::pair{"2", second}}) {
    const CliRun run = w.Run({"names", "set", std::to_string(event), "--pair", std::to_string(pair), "--player",
                              player, name});
    ASSERT_EQ(run.code, 0) << run.err;
  }
}

// On kArrears: rounds 1 and 2 drawn together, round 1 played (6 beats 1,
// 5 beats 2, 4-3 drawn), then round 3 drawn in arrears while round 2 is in
// play.
inline void DrawThirdRoundInArrears(const ReportWorld& world) {
  ASSERT_EQ(world.Run({"--yes", "draw", "1", "--arrears"}).code, 0);
  ASSERT_EQ(world.Run({"--yes", "draw", "1", "--arrears"}).code, 0);
  world.Enter(1, 1, 1, {"420", "140"});
  world.Enter(1, 1, 2, {"-100", "-620"});
  world.Enter(1, 1, 3, {"110", "-110"});
  const CliRun third = world.Run({"--yes", "draw", "1", "--arrears"});
  ASSERT_EQ(third.code, 0) << third.err << third.out;
}

// On kTwoSessions: `rounds` rounds drawn one by one and each played as it
// is drawn, tables 1-3 scoring 420, -100 and -620 on the first board and
// 110 on the second.
inline void DrawAndPlayTwoSessions(const ReportWorld& world, int rounds) {
  const char* ns[] = {"420", "-100", "-620"};
  for (int round = 1; round <= rounds; ++round) {
    const CliRun drawn = world.Run({"--yes", "draw", "3"});
    ASSERT_EQ(drawn.code, 0) << drawn.err;
    for (int t = 1; t <= 3; ++t) {
      const CliRun run = world.Run({"--yes", "scores", "enter", "3", "--session", round <= 2 ? "1" : "2", "--round",
                                    std::to_string(round), "--table", std::to_string(t), "--omit-vul-check", "--",
                                    ns[t - 1], "110"});
      ASSERT_EQ(run.code, 0) << run.err << run.out;
    }
  }
}

// Changes event n's records as an imported event may hold them (the
// command line cannot enter leads on their own, damaged codes or a deal
// file).
inline void EditEvent(const ReportWorld& w, int n, const std::function<void(LoadedEvent&)>& edit) {
  SettingsStore settings(w.home() / "edit-config");
  ScriptedPrompter prompter;
  EventStore store = EventStore::ForDataFolder(w.data(), prompter, settings);
  LoadedEvent ev;
  ASSERT_TRUE(store.LoadEvent(ev, n)) << prompter.LastText();
  edit(ev);
  ASSERT_TRUE(store.BackupEvent(ev, n)) << prompter.LastText();
}

// The golden report files, and the fixed clock their footers are printed at.
inline const std::filesystem::path kReportGolden = std::filesystem::path(SP_TEST_DATA_DIR) / "reports";
inline constexpr const char* kReportNow = "2026-12-13T14:22:33";

// Runs `report ARGS... --out FILE --now ...` and compares FILE byte for byte
// with the golden file of the same name (SP_UPDATE_GOLDEN rewrites it).
inline void ExpectGolden(const ReportWorld& world, const std::string& name, std::vector<std::string> args) {
  const std::filesystem::path out = world.home() / name;
  args.insert(args.begin(), "report");
  args.insert(args.end(), {"--out", out.string(), "--now", kReportNow});
  const CliRun run = world.Run(args);
  ASSERT_EQ(run.code, 0) << name << ": " << run.err;
  const std::string got = ReportWorld::Slurp(out);
  const std::filesystem::path golden = kReportGolden / name;
  if (std::getenv("SP_UPDATE_GOLDEN") != nullptr) {
    std::filesystem::create_directories(kReportGolden);
    std::ofstream(golden, std::ios::binary) << got;
    return;
  }
  ASSERT_TRUE(std::filesystem::exists(golden)) << golden;
  EXPECT_EQ(got, ReportWorld::Slurp(golden)) << name;
}

}  // namespace swisspairs::test
