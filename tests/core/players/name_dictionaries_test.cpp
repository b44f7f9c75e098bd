/*
 * Tests the in-memory lookups built from player records. TextKeyIndex is a string-to-integer index
 * that keeps the first value stored for a key. NameDictionaries is filled by SetDictPDList from
 * records in file order. Deleted players are left out, the lowest PID wins a shared number, tag or
 * name, and each call rebuilds from scratch.
 */
#include "players/name_dictionaries.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "players/text_key_index.h"
#include "store/player_store.h"

namespace swisspairs {
namespace {

// Status defaults to 'N', a live player; 'Y' marks a deleted one.
PlayerRecord Player(int pid, std::string first, std::string surname, std::string number,
                    std::string tag, std::string status = "N") {
  PlayerRecord r = InitialiseMember();
  r.PID = pid;
  r.FirstName = std::move(first);
  r.Surname = std::move(surname);
  r.NBONumber = std::move(number);
  r.Tag = std::move(tag);
  r.Status = std::move(status);
  return r;
}

// Insert returns false on a repeat key and keeps the first value. The empty string is an ordinary
// key, case matters, and Reset(0) empties the index.
TEST(TextKeyIndex, FirstValueOfAKeyIsKept) {
  TextKeyIndex index;
  EXPECT_EQ(index.Find("a"), nullptr);  // never reset
  index.Reset(2);
  EXPECT_TRUE(index.Insert("Ann", 1));
  EXPECT_FALSE(index.Insert("Ann", 2));
  EXPECT_TRUE(index.Insert("", 3));
  EXPECT_TRUE(index.Insert("ann", 4));  // keys compare as given
  ASSERT_NE(index.Find("Ann"), nullptr);
  EXPECT_EQ(*index.Find("Ann"), 1u);
  EXPECT_EQ(*index.Find(""), 3u);
  EXPECT_EQ(*index.Find("ann"), 4u);
  EXPECT_EQ(index.Find("An"), nullptr);
  EXPECT_EQ(index.size(), 3u);
  index.Reset(0);
  EXPECT_EQ(index.Find("Ann"), nullptr);
  EXPECT_EQ(index.size(), 0u);
}

// Reset's argument is only a starting size: 5000 inserts after Reset(1) all stay findable, and a
// duplicate is still refused.
TEST(TextKeyIndex, GrowsPastTheRoomAskedFor) {
  TextKeyIndex index;
  index.Reset(1);
  for (std::uint32_t i = 0; i < 5000; ++i) EXPECT_TRUE(index.Insert(std::to_string(i), i));
  for (std::uint32_t i = 0; i < 5000; ++i) {
    const std::uint32_t* v = index.Find(std::to_string(i));
    ASSERT_NE(v, nullptr) << i;
    EXPECT_EQ(*v, i);
  }
  EXPECT_EQ(index.Find("5000"), nullptr);
  EXPECT_FALSE(index.Insert("4999", 1));
}

// Records in file order, as the player file gives them.
std::vector<PlayerRecord> Club() {
  return {
      Player(1, "John", "Smith", "012345", "JS"),
      Player(2, "José", "Muñoz", "88888888", "jm"),
      Player(3, "Old", "Gone", "777", "OG", "Y"),  // deleted: never found
      Player(4, "Jane", "Smith", "12345", "js"),   // shares number and tag with PID 1
      Player(5, "josé", "MUÑOZ", "", ""),          // shares the name with PID 2
      Player(6, "Ann", "Smythe", "  4 ", "AS"),
  };
}

// Number keys are trimmed and lose leading zeros, so '012345' and ' 0012345 ' meet, and '  4 ' is
// found as '4'. Tags ignore case. Misses give nullptr, or 0 from PidByNumber.
TEST(NameDictionaries, Lookups) {
  NameDictionaries d;
  d.SetDictPDList(Club());
  EXPECT_EQ(d.live_players(), 5u);
  struct Case { std::string key; int pid_by_number; const char* by_number; const char* by_tag; };
  const std::vector<Case> cases = {
      {"12345", 1, "John Smith", nullptr},   // lowest PID wins a shared number
      {" 0012345 ", 1, "John Smith", nullptr},  // the key is cleaned
      {"88888888", 0, nullptr, nullptr},     // the placeholder number is never a key
      {"777", 0, nullptr, nullptr},          // deleted player
      {"4", 6, "Ann Smythe", nullptr},
      {"JS", 0, nullptr, "John Smith"},      // lowest PID wins a shared tag
      {"js", 0, nullptr, "John Smith"},
      {"JM", 0, nullptr, "José Muñoz"},
      {"OG", 0, nullptr, nullptr},
      {"", 0, nullptr, nullptr},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(d.PidByNumber(c.key), c.pid_by_number) << c.key;
    const std::string* n = d.NameByNumber(c.key);
    EXPECT_EQ(n ? *n : "(none)", c.by_number ? c.by_number : "(none)") << c.key;
    const std::string* t = d.NameByTag(c.key);
    EXPECT_EQ(t ? *t : "(none)", c.by_tag ? c.by_tag : "(none)") << c.key;
  }
}

// Names match whole, trimmed and in any case, accents included. NameByPid returns the stored
// spelling. Prefix results come in ascending PID order and ignore case.
TEST(NameDictionaries, NamesAndPids) {
  NameDictionaries d;
  d.SetDictPDList(Club());
  struct Case { std::string name; int pid; };
  const std::vector<Case> cases = {
      {"José Muñoz", 2}, {"JOSÉ MUÑOZ", 2}, {" josé muñoz ", 2},  // lowest PID, any case
      {"Jane Smith", 4}, {"Old Gone", 0},   {"Jane", 0},           {"", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(d.PidByName(c.name), c.pid) << c.name;

  EXPECT_EQ(*d.NameByPid(5), "josé MUÑOZ");
  EXPECT_EQ(d.NameByPid(3), nullptr);
  EXPECT_EQ(d.NameByPid(0), nullptr);
  EXPECT_EQ(d.NameByPid(7), nullptr);
  EXPECT_EQ(d.PidsBySurnamePrefix("smi"), (std::vector<int>{1, 4}));
  EXPECT_EQ(d.PidsBySurnamePrefix("SM"), (std::vector<int>{1, 4, 6}));
  EXPECT_EQ(d.PidsBySurnamePrefix("muñ"), (std::vector<int>{2, 5}));
  EXPECT_TRUE(d.PidsBySurnamePrefix("Q").empty());
}

TEST(NameDictionaries, RebuildForgetsTheOldPlayers) {
  NameDictionaries d;
  d.SetDictPDList(Club());
  d.SetDictPDList({Player(1, "Zoë", "Brontë", "9", "ZB")});
  EXPECT_EQ(d.live_players(), 1u);
  EXPECT_EQ(d.PidByNumber("12345"), 0);
  EXPECT_EQ(d.NameByTag("JS"), nullptr);
  EXPECT_EQ(d.PidByName("John Smith"), 0);
  EXPECT_EQ(d.PidByName("zoë brontë"), 1);
  d.SetDictPDList({});
  EXPECT_EQ(d.PidByNumber("9"), 0);
  EXPECT_EQ(d.NameByPid(1), nullptr);
}

}  // namespace
}  // namespace swisspairs
