// Default strat levels from the players' letters and the event-wide
// per-pair tables loaded from the session-1 section records.
#include "properties/pair_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/properties/properties_fixture.h"
#include "store/numbering.h"

namespace swisspairs {
namespace {

// Brings in the shared event and player data; ev() is the live event behind access.
class PairTablesTest : public ::testing::Test, public test::PropertiesWorld {
 protected:
  LoadedEvent& ev() { return access.ev; }
};

TEST_F(PairTablesTest, StratLevelIsTheBestOfTwoFoundPlayersWithLetters) {
  const NameTables names = CombineNames(ev(), decoder);
  struct Case {
    int pair;
    std::string level;
    const char* why;
  };
  const std::vector<Case> cases = {
      {1, "B", "C and B"},
      {2, "D", "an unknown letter and D"},
      {3, "A", "first player not in the player file"},
      {4, "A", "A with anyone"},
      {5, "A", "a partner without a letter"},
      {6, "C", "C and an unknown letter"},
      {0, "A", "no such pair"},
      {7, "A", "beyond the session-1 pairs"},
  };
  // Per the cases, an unknown letter is skipped, but a player who is missing or has no letter
  // gives "A". Otherwise the pair gets the better of the two letters, and pairs outside session
  // 1's range also give "A".
  for (const Case& c : cases) EXPECT_EQ(SetStratLevel(names, decoder, c.pair), c.level) << c.why;
}

// Records 21 and 22 are session 1's sections, holding pairs 1 to 3 and 4 to 6. Record 23 in
// session 2 keeps its Q and ZZ values throughout.
TEST_F(PairTablesTest, DefaultStratsWriteSessionOneOnly) {
  const NameTables names = CombineNames(ev(), decoder);
  Record(21).Category[0] = "OLD";
  SetDefaultStrats(ev(), names, decoder, false);
  EXPECT_EQ(Record(21).StratLevel[0], "B");
  EXPECT_EQ(Record(21).StratLevel[1], "D");
  EXPECT_EQ(Record(22).StratLevel[2], "C");
  EXPECT_EQ(Record(21).Category[0], "OLD");  // left alone without the copy

  // With the copy flag, Category is rewritten as well, replacing "OLD".
  SetDefaultStrats(ev(), names, decoder, true);
  const std::vector<std::string> categories = {Record(21).Category[0], Record(21).Category[1],
                                               Record(21).Category[2], Record(22).Category[0],
                                               Record(22).Category[1], Record(22).Category[2]};
  EXPECT_EQ(categories, (std::vector<std::string>{"B", "BCD", "", "", "", "BC"}));
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Record(23).StratLevel[i], "Q");
    EXPECT_EQ(Record(23).Category[i], "ZZ");
  }
}

// Pairs are numbered on from one section to the next, so record 22's index 2 is pair 6. Pair 7
// belongs to session 2 and gets the defaults, as do pairs 0, -1 and 1001, which fall outside the
// tables.
TEST_F(PairTablesTest, LoadersNumberPairsAcrossSessionOneSections) {
  Record(21).Category[1] = "BC";
  Record(22).Category[0] = "X";
  Record(22).StratLevel[2] = "C";
  Record(21).GradingExempt[2] = 255;
  PairTables tables;
  tables.SetArrayCategory(ev());
  tables.SetArrayStratLevel(ev());
  tables.SetArrayGRDExempt(ev());
  EXPECT_EQ(tables.Category(2), "BC");
  EXPECT_EQ(tables.Category(4), "X");
  EXPECT_EQ(tables.Category(7), "");  // session 2 is not loaded
  EXPECT_EQ(tables.StratLevel(6), "C");
  EXPECT_EQ(tables.StratLevel(7), "A");
  EXPECT_EQ(tables.GRDExempt(3), 255);
  EXPECT_EQ(tables.GRDExempt(7), 0);
  for (int pair : {0, -1, 1001}) {
    EXPECT_EQ(tables.Category(pair), "");
    EXPECT_EQ(tables.StratLevel(pair), "A");
    EXPECT_EQ(tables.GRDExempt(pair), 0);
  }
  // A second load starts from the defaults.
  Record(21).Category[1] = "";
  tables.SetArrayCategory(ev());
  EXPECT_EQ(tables.Category(2), "");
}

// Only rounds from FirstRound through FirstRound + Rounds - 1 and tables up to Tables are read.
// Pair numbers of zero or below, or above the event's pairs, are not marked; session 0 reads every
// section.
TEST_F(PairTablesTest, PlayingFlagsComeFromTheRoundsOfEachSection) {
  EventRecord& a = Record(21);
  a.FirstRound = 1;
  a.Rounds = 2;
  a.Tables = 1;
  SetMovement(a, 1, 1, {1, 2, 1});
  SetMovement(a, 2, 1, {3, 1001, 2});       // stored pairs beyond the event's 6 are left out
  a.Tables = 2;
  SetMovement(a, 1, 2, {7, 0, 2});
  SetMovement(a, 3, 1, {6, 5, 3});          // round 3 is not one of the section's
  EventRecord& s2 = Record(23);
  s2.FirstRound = 4;
  s2.Rounds = 1;
  s2.Tables = 1;
  SetMovement(s2, 4, 1, {4, -2, 1});
  struct Case {
    int session;
    std::vector<int> playing;
  };
  const std::vector<Case> cases = {{1, {1, 2, 3}}, {2, {4}}, {0, {1, 2, 3, 4}}};
  for (const Case& c : cases) {
    PairTables tables;
    tables.SetArrayPlaying(ev(), c.session);
    std::vector<int> playing;
    for (int p = 1; p <= kPairTableSize; ++p) {
      if (tables.Playing(p) == -1) playing.push_back(p);
    }
    EXPECT_EQ(playing, c.playing) << "session " << c.session;
  }
}

// A found player with a number gets it in capitals along with a rank. A found player without one,
// or a visitor, gets " ", and a player outside the range asked for gets "".
TEST_F(PairTablesTest, NationalNumbersAndRanksOfTheRange) {
  const NameTables names = CombineNames(ev(), decoder);
  PairTables tables;
  tables.SetArrayNBO(names, decoder, 1, 4);
  EXPECT_EQ(tables.NBONumber(1, 1), "C300");
  EXPECT_EQ(tables.MPRank(1, 1), 7);
  EXPECT_EQ(tables.NBONumber(1, 2), " ");   // found, no number
  EXPECT_EQ(tables.NBONumber(3, 1), " ");   // a visitor
  EXPECT_EQ(tables.NBONumber(3, 2), "A100");  // in capitals
  EXPECT_EQ(tables.MPRank(3, 2), 5);
  EXPECT_EQ(tables.NBONumber(6, 1), "");    // outside the range asked for
  EXPECT_EQ(tables.NBONumber(1, 3), "");
  // Limits beyond the pair tables are clipped to them, so this call fills pairs 1 to 6.
  tables.SetArrayNBO(names, decoder, -5, 5000);  // clipped, never indexes outside
  EXPECT_EQ(tables.NBONumber(6, 1), "C300");
}

}  // namespace
}  // namespace swisspairs
