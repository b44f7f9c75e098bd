#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "common/prompter.h"
#include "deals/deal_readers.h"
#include "deals/double_dummy.h"
#include "support/deal_fixtures.h"
#include "support/temp_folder.h"

namespace swisspairs {
namespace {

// The figures another solver wrote into the fixture: OptimumResultTable
// rows ("N C 6") and OptimumScore ("NS -420").
struct OtherSolver {
  std::map<int, std::array<std::array<int, 5>, 4>> tricks;
  std::map<int, int> par_score;
};

OtherSolver ReadOtherSolver() {
  std::istringstream in(ReadDealFileBytes(test::SharedDeals() / "sixteen.pbn"));
  OtherSolver other;
  int board = 0;
  bool in_table = false;
  const std::string hands = "NESW";
  const std::map<std::string, int> denoms = {{"S", 0}, {"H", 1}, {"D", 2}, {"C", 3}, {"NT", 4}};
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.starts_with("[Board \"")) {
      board = std::stoi(line.substr(8));
      in_table = false;
    } else if (line.starts_with("[OptimumResultTable")) {
      in_table = true;
    } else if (line.starts_with("[OptimumScore \"")) {
      std::istringstream fields(line.substr(15));
      std::string side;
      int score = 0;
      fields >> side >> score;
      other.par_score[board] = side == "NS" ? score : -score;
      in_table = false;
    } else if (line.starts_with("[")) {
      in_table = false;
    } else if (in_table) {
      std::istringstream fields(line);
      std::string hand, denom;
      int tricks = -1;
      fields >> hand >> denom >> tricks;
      other.tricks[board][hands.find(hand)][denoms.at(denom)] = tricks;
    }
  }
  return other;
}

TEST(DoubleDummy, TricksAndParAgreeWithAnotherSolverOnEveryFixtureBoard) {
  SP_SKIP_WITHOUT_SHARED_DEALS();
  OtherSolver other = ReadOtherSolver();
  ASSERT_EQ(other.tricks.size(), 16u);
  ASSERT_EQ(other.par_score.size(), 16u);
  ScriptedPrompter prompter;
  DealSet set = ReadDealFile(test::SharedDeals() / "sixteen.pbn", prompter);
  auto results = AnalyseDeals(set);
  ASSERT_EQ(results.size(), 16u);
  for (const auto& r : results) {
    SCOPED_TRACE("board " + std::to_string(r.board));
    EXPECT_EQ(r.tricks, other.tricks.at(r.board));
    EXPECT_EQ(r.par_score, other.par_score.at(r.board));
    EXPECT_FALSE(r.par_contracts.empty() && r.par_score != 0);
  }
  // Board 1: East-West make ten tricks in spades at Love All.
  EXPECT_EQ(results[0].par_score, -420);
  EXPECT_EQ(results[0].par_contracts, std::vector<std::string>{"4S by EW"});
}

// Board 1 of the project's fixture gives each hand one whole suit, so its
// figures are known without a solver: a side makes all thirteen tricks with
// either of its own suits as trumps and none in the others or in no-trumps,
// where the opening leader runs a suit.  North-South's grand slam in spades
// outranks East-West's in hearts and clubs; sacrificing in 7NT would cost
// East-West thirteen undertricks.
TEST(DoubleDummy, HandsOfOneSuitEachGiveTheirObviousTricksAndPar) {
  ScriptedPrompter prompter;
  DealSet set = ReadDealFile(test::OwnDeals() / "four.pbn", prompter);
  set.high = 1;
  auto results = AnalyseDeals(set);
  ASSERT_EQ(results.size(), 1u);
  const std::array<int, 5> north_south = {13, 0, 13, 0, 0};  // S H D C NT
  const std::array<int, 5> east_west = {0, 13, 0, 13, 0};
  EXPECT_EQ(results[0].tricks[kNorth], north_south);
  EXPECT_EQ(results[0].tricks[kSouth], north_south);
  EXPECT_EQ(results[0].tricks[kEast], east_west);
  EXPECT_EQ(results[0].tricks[kWest], east_west);
  EXPECT_EQ(results[0].par_score, 1510);  // 7S at Love All
  EXPECT_EQ(results[0].par_contracts, std::vector<std::string>{"7S by NS"});
}

TEST(DoubleDummy, OnlyCompleteDealsAreSolved) {
  ScriptedPrompter prompter;
  DealSet set = ReadDealFile(test::OwnDeals() / "four.pbn", prompter);
  set.hands[5] = set.hands[3];
  set.hands[6] = set.hands[4];
  set.present[5] = set.present[6] = true;
  set.hands[2][0] = "Q";      // North one card short
  set.hands[3][4] = "K3";     // East holds North's king of spades too
  set.present[4] = false;
  EXPECT_FALSE(IsCompleteDeal(set, 2));
  EXPECT_FALSE(IsCompleteDeal(set, 3));
  EXPECT_FALSE(IsCompleteDeal(set, 4));
  EXPECT_TRUE(IsCompleteDeal(set, 5));
  set.high = 6;
  auto results = AnalyseDeals(set);
  ASSERT_EQ(results.size(), 3u);
  EXPECT_EQ(results[0].board, 1);
  EXPECT_EQ(results[1].board, 5);
  EXPECT_EQ(results[2].board, 6);
}

TEST(DoubleDummy, CacheIsWrittenReadBackAndIgnoredWhenTheDealsChange) {
  test::TempFolder tmp;
  const auto deal_file = tmp.path() / "week.pbn";
  std::filesystem::copy_file(test::OwnDeals() / "four.pbn", deal_file);
  ScriptedPrompter prompter;
  DealSet set = ReadDealFile(deal_file, prompter);
  set.high = 2;
  bool from_cache = true;
  auto solved = LoadOrAnalyseDeals(deal_file, set, &from_cache);
  EXPECT_FALSE(from_cache);
  ASSERT_TRUE(std::filesystem::exists(tmp.path() / "week.pbn.dd"));
  auto cached = LoadOrAnalyseDeals(deal_file, set, &from_cache);
  EXPECT_TRUE(from_cache);
  EXPECT_EQ(cached, solved);

  // Other deals under the same name: solved again.
  // Every hand moves one seat clockwise.
  std::rotate(set.hands[1].begin(), set.hands[1].begin() + 12, set.hands[1].end());
  auto changed = LoadOrAnalyseDeals(deal_file, set, &from_cache);
  EXPECT_FALSE(from_cache);
  EXPECT_EQ(changed[0].tricks[kEast], solved[0].tricks[kNorth]);
  EXPECT_EQ(changed[0].tricks[kNorth], solved[0].tricks[kWest]);

  // A damaged cache is solved again, never trusted.
  std::string text = ReadDealFileBytes(tmp.path() / "week.pbn.dd");
  text.replace(text.rfind('\n', text.size() - 2) + 1, 3, "x y");
  std::ofstream(tmp.path() / "week.pbn.dd", std::ios::binary) << text;
  auto again = LoadOrAnalyseDeals(deal_file, set, &from_cache);
  EXPECT_FALSE(from_cache);
  EXPECT_EQ(again, changed);
}

// Progress counts boards from 0 to all; a stop asked for at any report ends
// the work there and leaves no cache, and a later full run solves the same.
TEST(DoubleDummy, ProgressCountsBoardsAndAStopWritesNoCache) {
  SP_SKIP_WITHOUT_SHARED_DEALS();
  test::TempFolder tmp;
  const auto deal_file = tmp.path() / "week.pbn";
  std::filesystem::copy_file(test::SharedDeals() / "sixteen.pbn", deal_file);
  ScriptedPrompter prompter;
  DealSet set = ReadDealFile(deal_file, prompter);
  set.high = 9;
  const auto cache = DoubleDummyCachePath(deal_file);

  struct Case {
    const char* label;
    int stop_at_report;  // the report (0 = the first) that answers stop; -1 never
  };
  for (const Case& c : {Case{"before any board", 0}, Case{"after the first boards", 1},
                        Case{"at the last report", 3}}) {
    std::vector<std::pair<int, int>> reports;
    bool from_cache = true;
    auto stopped = LoadOrAnalyseDeals(deal_file, set, [&](int done, int total) {
      reports.emplace_back(done, total);
      return static_cast<int>(reports.size()) - 1 != c.stop_at_report;
    }, &from_cache);
    EXPECT_FALSE(stopped.has_value()) << c.label;
    EXPECT_FALSE(from_cache) << c.label;
    EXPECT_EQ(static_cast<int>(reports.size()), c.stop_at_report + 1) << c.label;
    EXPECT_FALSE(std::filesystem::exists(cache)) << c.label;
  }

  std::vector<std::pair<int, int>> reports;
  auto full = LoadOrAnalyseDeals(deal_file, set, [&](int done, int total) {
    reports.emplace_back(done, total);
    return true;
  });
  ASSERT_TRUE(full.has_value());
  EXPECT_EQ(*full, AnalyseDeals(set));
  // Nine boards, four at a time: 0, 4, 8, 9 of 9.
  EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{0, 9}, {4, 9}, {8, 9}, {9, 9}}));
  EXPECT_TRUE(std::filesystem::exists(cache));

  // From the cache: one report, everything done, even when it says stop.
  reports.clear();
  bool from_cache = false;
  auto cached = LoadOrAnalyseDeals(deal_file, set, [&](int done, int total) {
    reports.emplace_back(done, total);
    return false;
  }, &from_cache);
  EXPECT_TRUE(from_cache);
  ASSERT_TRUE(cached.has_value());
  EXPECT_EQ(*cached, *full);
  EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{9, 9}}));
}

TEST(DoubleDummy, MakeableContractsLineNamesEachSidesBestContracts) {
  DoubleDummyBoard r;
  // N/S take 10 in spades and 9 in NT; E/W 8 in diamonds.
  r.tricks[kNorth] = {10, 5, 4, 6, 9};
  r.tricks[kSouth] = {9, 6, 5, 6, 8};
  r.tricks[kEast] = {3, 7, 8, 6, 4};
  r.tricks[kWest] = {3, 7, 8, 6, 4};
  EXPECT_EQ(MakeableContractsLine(r), "Makes NS 3NT 4S, EW 1H 2D");
  DoubleDummyBoard flat;
  for (auto& row : flat.tricks) row = {6, 6, 6, 6, 6};
  EXPECT_EQ(MakeableContractsLine(flat), "Makes nothing");
  flat.tricks[kWest][kDenomClubs] = 13;
  EXPECT_EQ(MakeableContractsLine(flat), "Makes EW 7C");
}

}  // namespace
}  // namespace swisspairs
