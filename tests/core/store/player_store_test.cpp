/*
 * Exercises the player store against a real file in a temporary folder. Each test builds records
 * with Player or AddPlayers, calls AddMember, DeleteMember, SaveMember, FreeRecord, ValidDetails
 * or Check, and then inspects the raw file with FileBytes. Some tests patch the file by hand to
 * set up a damaged state before the store's next call reads it. Records are fixed-size and
 * addressed by PID, with record n starting at byte (n - 1) * 297. A Status of "N" marks a record
 * live and any other value marks it free. The last two tests check the grade, county and rank
 * lookup tables without a store.
 */
#include "store/player_store.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "common/error_report.h"
#include "common/prompter.h"
#include "common/text_concat.h"
#include "store/player_codes.h"
#include "store/save_journal.h"
#include "support/temp_folder.h"

namespace swisspairs {
namespace {

PlayerRecord Player(std::string first, std::string surname, std::string number = "",
                    std::string tag = "") {
  // InitialiseMember supplies the defaults that NewRecordDefaults checks, so a record built here
  // differs from a fresh one only in these four fields.
  PlayerRecord r = InitialiseMember();
  r.FirstName = std::move(first);
  r.Surname = std::move(surname);
  r.NBONumber = std::move(number);
  r.Tag = std::move(tag);
  return r;
}

// Reading the whole file as raw bytes lets a test compare exact layouts and spot any write without
// going through the store.
std::vector<std::uint8_t> FileBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class PlayerStoreTest : public ::testing::Test {
 protected:
  std::filesystem::path File() const { return temp_.path() / "SPMembers.dat"; }
  // Records 1..n live, named Pn.
  void AddPlayers(int n) {
    for (int i = 1; i <= n; ++i) {
      PlayerRecord r = Player(Concat("First", std::to_string(i)), Concat("P", std::to_string(i)));
      // On a file that starts empty each add must append, so record i gets PID i. A failing ASSERT
      // here ends only this helper, not the calling test.
      ASSERT_EQ(store_.AddMember(r), i);
    }
  }

  // temp_ is declared before store_, so the folder exists and File() works when store_ is built;
  // members are constructed in declaration order.
  test::TempFolder temp_;
  PlayerStore store_{File()};
  // Collects the messages that ValidDetails would show, so a test can check which prompts
  // appeared.
  ScriptedPrompter prompter_;
};

TEST_F(PlayerStoreTest, NewRecordDefaults) {
  PlayerRecord r = InitialiseMember();
  EXPECT_EQ(r.ClubMember, "N");
  EXPECT_EQ(r.PlayerStrat, "A");
  EXPECT_EQ(r.PID, 0);
  // The encoded reserved tail is not uniform: byte 295 holds a blank while bytes 282 and 296 are
  // zero, and a new record must be written that way.
  auto bytes = EncodePlayerRecord(r);
  EXPECT_EQ(bytes[295], ' ');
  EXPECT_EQ(bytes[282], 0);
  EXPECT_EQ(bytes[296], 0);
}

TEST_F(PlayerStoreTest, DeletedRecordIsReusedElseTheFileGrows) {
  AddPlayers(10);
  // Deleting marks record 4 as not live, so the next AddMember reuses it instead of appending.
  ASSERT_TRUE(store_.DeleteMember(4));
  PlayerRecord a = Player("Ann", "New");
  EXPECT_EQ(store_.AddMember(a), 4);
  PlayerRecord b = Player("Bob", "Next");
  // No free record is left, so this add appends as record 11.
  EXPECT_EQ(store_.AddMember(b), 11);
  EXPECT_EQ(store_.RecordCount(), 11u);
  PlayerRecord got;
  got.PID = 4;
  ASSERT_TRUE(store_.GetMember(got));
  EXPECT_EQ(got.FirstName, "Ann");
  // A reused record is marked live again.
  EXPECT_EQ(got.Status, "N");
  // FreeRecord on a full file appends a free placeholder and gives it.
  EXPECT_EQ(store_.FreeRecord(), 12);
  EXPECT_EQ(store_.RecordCount(), 12u);
  EXPECT_EQ(store_.ReadAll()[11].Status, "Y");
  // The placeholder stays free until something is saved into it, so a second call returns the same
  // PID and appends nothing.
  EXPECT_EQ(store_.FreeRecord(), 12);
}

TEST_F(PlayerStoreTest, FreeRecordFindsAnyNonLiveStatus) {
  AddPlayers(3);
  // A record with a status other than "N" or "Y" counts as free too.
  auto bytes = FileBytes(File());
  // Offset 297 + 24 is the Status byte of record 2, because Status sits at offset 24 of every
  // record.
  bytes[297 + 24] = 'X';
  std::ofstream(File(), std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // FreeRecord returns the first non-live record it finds and appends only when there is none.
  EXPECT_EQ(store_.FreeRecord(), 2);
  EXPECT_EQ(store_.RecordCount(), 3u);  // nothing written
}

TEST_F(PlayerStoreTest, FullAtTheLimit) {
  {
    PlayerRecord live = InitialiseMember();
    live.Status = "N";
    std::vector<std::uint8_t> rec = EncodePlayerRecord(live);
    std::ofstream out(File(), std::ios::binary);
    // Fills the file to the limit directly, so no store call runs before the add under test.
    for (int i = 0; i < kMaxPlayerRecords; ++i) {
      out.write(reinterpret_cast<const char*>(rec.data()), static_cast<std::streamsize>(rec.size()));
    }
  }
  PlayerRecord r = Player("One", "Toomany");
  // At the limit AddMember returns -1 and appends nothing.
  EXPECT_EQ(store_.AddMember(r), -1);
  EXPECT_EQ(store_.RecordCount(), static_cast<std::size_t>(kMaxPlayerRecords));
  EXPECT_EQ(std::string(kDatabaseFullMessage), "Player Database Full: = 350000");
}

TEST_F(PlayerStoreTest, DeleteRefusesARecordThatIsNotLive) {
  AddPlayers(3);
  ASSERT_TRUE(store_.DeleteMember(2));
  auto before = FileBytes(File());
  // Record 2 is already free, 0 and -1 lie below the first PID, and 4 and 1000 lie past the end of
  // a three-record file; each call returns false.
  for (int pid : {2, 0, -1, 4, 1000}) EXPECT_FALSE(store_.DeleteMember(pid)) << pid;
  // None of the refused deletes touches the file.
  EXPECT_EQ(FileBytes(File()), before);
}

TEST_F(PlayerStoreTest, SavePastTheEndFillsTheGapWithFreeRecords) {
  AddPlayers(2);
  PlayerRecord r = Player("Far", "Away");
  r.PID = 6;
  // Saving PID 6 into a two-record file must first create records 3 to 5.
  store_.SaveMember(r);
  auto all = store_.ReadAll();
  ASSERT_EQ(all.size(), 6u);
  auto bytes = FileBytes(File());
  for (int k = 3; k <= 5; ++k) {
    EXPECT_EQ(all[static_cast<std::size_t>(k - 1)].Status, "Y");
    std::vector<std::uint8_t> rec(bytes.begin() + (k - 1) * 297, bytes.begin() + k * 297);
    // Each gap record carries its own position as PID in its bytes, which is why Check finds
    // nothing wrong below.
    EXPECT_EQ(DecodePlayerRecord(rec).PID, k);
  }
  EXPECT_EQ(all[5].Status, "N");
  EXPECT_TRUE(store_.Check().empty());
  // The gap records are free, so the lowest of them, 3, is the next free record.
  EXPECT_EQ(store_.FreeRecord(), 3);
  PlayerRecord bad = Player("X", "Y");
  // A PID above kMaxPlayerRecords throws, and so does PID 0.
  bad.PID = kMaxPlayerRecords + 1;
  EXPECT_THROW(store_.SaveMember(bad), SpError);
  bad.PID = 0;
  EXPECT_THROW(store_.SaveMember(bad), SpError);
}

TEST_F(PlayerStoreTest, SavesBumpTheChangeCount) {
  auto c0 = store_.change_count();
  AddPlayers(1);
  EXPECT_GT(store_.change_count(), c0);
  auto c1 = store_.change_count();
  // A successful delete is a save and bumps the count.
  store_.DeleteMember(1);
  EXPECT_GT(store_.change_count(), c1);
  auto c2 = store_.change_count();
  store_.DeleteMember(1);  // refused: no save
  EXPECT_EQ(store_.change_count(), c2);
}

TEST_F(PlayerStoreTest, AccentedNamesRoundTripByteExact) {
  // These accented characters each take a single byte on disk, so the names fit their fields.
  PlayerRecord r = Player("José", "Muñoz-Ñúñez", "123", "JMÑ");
  r.Notes = "Œuvre € žluť";  // ť is not in the code page
  store_.AddMember(r);
  auto bytes = FileBytes(File());
  ASSERT_EQ(bytes.size(), 297u);
  // FirstName starts at byte 94, and é is stored as the single byte 0xE9.
  EXPECT_EQ(std::string(bytes.begin() + 94, bytes.begin() + 98), "Jos\xE9");
  // Surname starts at byte 228; its 11 characters take exactly 11 bytes.
  EXPECT_EQ(std::string(bytes.begin() + 228, bytes.begin() + 239), "Mu\xF1oz-\xD1\xFA\xF1" "ez");
  PlayerRecord back;
  back.PID = 1;
  ASSERT_TRUE(store_.GetMember(back));
  EXPECT_EQ(back.FirstName, "José");
  EXPECT_EQ(back.Surname, "Muñoz-Ñúñez");
  // ť has no byte in the code page, so encoding writes '?' and the character is lost.
  EXPECT_EQ(back.Notes, "Œuvre € žlu?");
  store_.SaveMember(back);
  // Writing the decoded record back reproduces the file byte for byte, because every other
  // character maps back to the same single byte.
  EXPECT_EQ(FileBytes(File()), bytes);
}

TEST_F(PlayerStoreTest, DuplicatedNameComparesAsStored) {
  PlayerRecord a = Player("José", "Smith");
  store_.AddMember(a);
  PlayerRecord b = Player("Alexandrina", "Featherstonehaugh-");  // 18 characters
  store_.AddMember(b);
  PlayerRecord gone = Player("Gone", "Away");
  store_.AddMember(gone);
  store_.DeleteMember(3);
  struct Case { std::string first; std::string surname; int pid; bool dup; };
  // The comparison ignores case, accented capitals included, and surrounding blanks. It skips the
  // record whose PID is passed and treats Jose and José as different names. It cuts input to the
  // 12- and 18-byte field widths, so "Alexandrina Maria" becomes "Alexandrina " and
  // "Featherstonehaugh-Smythe" becomes "Featherstonehaugh-", both matching record 2. Deleted
  // records never match.
  const std::vector<Case> cases = {
      {"JOSÉ", "smith", 0, true},
      {"  José ", " Smith", 0, true},
      {"José", "Smith", 1, false},  // its own record
      {"Jose", "Smith", 0, false},
      // Longer than the fields: cut the way the record would cut them.
      {"Alexandrina Maria", "Featherstonehaugh-Smythe", 0, true},
      {"Gone", "Away", 0, false},  // deleted
  };
  for (const auto& c : cases) {
    EXPECT_EQ(store_.DuplicatedName(c.first, c.surname, c.pid), c.dup) << c.first << " " << c.surname;
  }
}

TEST_F(PlayerStoreTest, ValidDetailsFindsNumberAndTagConflicts) {
  PlayerRecord a = Player("Ann", "One", "00123", "AO");
  PlayerRecord b = Player("Bob", "Two", "88888888", "BT");
  PlayerRecord c = Player("Cat", "Three", "88888888", "");
  store_.AddMember(a);
  store_.AddMember(b);
  store_.AddMember(c);
  struct Case { std::string number; std::string tag; int pid; int result; int other; };
  // Result 1 with the other PID reports a number clash, and 3 reports a tag clash. Numbers compare
  // ignoring blanks and leading zeros, so "123" equals "00123". Tags compare without case. The
  // passed PID excludes that record. "88888888", held by records 2 and 3, never clashes. An empty
  // number and tag clash with nothing.
  const std::vector<Case> cases = {
      {"123", "", 0, 1, 1},     {" 0123 ", "", 0, 1, 1}, {"123", "", 1, 0, 0},
      {"88888888", "", 0, 0, 0},  // placeholder never a duplicate
      {"", "ao", 0, 3, 1},      {"", "bt", 2, 0, 0},     {"999", "ZZ", 0, 0, 0},
      {"", "", 0, 0, 0},
  };
  for (const auto& t : cases) {
    auto r = store_.ValidDetails("New", "Player", t.tag, t.number, t.pid, prompter_);
    EXPECT_EQ(r.result, t.result) << t.number << "/" << t.tag;
    EXPECT_EQ(r.pid, t.other) << t.number << "/" << t.tag;
  }
  // This input clashes with record 1, yet the names are echoed back and the prompter stays empty:
  // clashes are reported only through result, without prompting.
  auto r = store_.ValidDetails("Ann", "One", "AO", "123", 0, prompter_);
  EXPECT_EQ(r.first_name, "Ann");
  EXPECT_EQ(r.surname, "One");
  EXPECT_TRUE(prompter_.entries().empty());
  // An empty first name, or a surname of blanks only, gives -1 and prompts.
  EXPECT_EQ(store_.ValidDetails("", "One", "", "", 0, prompter_).result, -1);
  EXPECT_EQ(store_.ValidDetails("Ann", " ", "", "", 0, prompter_).result, -1);
  EXPECT_EQ(prompter_.LastText(), "Please supply Surname and Firstname");
}

TEST_F(PlayerStoreTest, BadFileLengthIsRefusedNamingTheFile) {
  // 300 bytes is not a whole number of 297-byte records.
  std::ofstream(File(), std::ios::binary) << std::string(300, 'x');
  PlayerRecord r = Player("A", "B");
  try {
    store_.AddMember(r);
    FAIL() << "accepted a broken file";
  } catch (const SpError& e) {
    // The error names both the file and its length.
    EXPECT_NE(std::string(e.what()).find("SPMembers.dat"), std::string::npos);
    EXPECT_NE(std::string(e.what()).find("300"), std::string::npos);
  }
  // Reads refuse the broken file too, and the file keeps its 300 bytes.
  EXPECT_THROW(store_.ReadAll(), SpError);
  EXPECT_EQ(FileBytes(File()).size(), 300u);
}

TEST_F(PlayerStoreTest, LiveRecordWithAForeignPidIsReportedAndMended) {
  AddPlayers(3);
  auto bytes = FileBytes(File());
  // Offset 215 is the low byte of record 2's four-byte PID, so the stored PID now disagrees with
  // the record's position.
  bytes[297 + 215] = 9;  // record 2 says PID 9
  std::ofstream(File(), std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  auto problems = store_.Check();
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].record, 2);
  // Readers take the PID from the record's position, not from its stored bytes.
  EXPECT_EQ(store_.ReadAll()[1].PID, 2);
  PlayerRecord r;
  r.PID = 2;
  ASSERT_TRUE(store_.GetMember(r));
  EXPECT_EQ(r.PID, 2);
  // Saving writes the correct PID back, after which Check passes.
  store_.SaveMember(r);
  EXPECT_TRUE(store_.Check().empty());
}

// Beside another copy of the program that holds the data folder the store
// only reads: every write throws the owner's text with nothing written, and
// that copy's unfinished save is left to it.
TEST_F(PlayerStoreTest, RefusedWritesChangeNothing) {
  AddPlayers(3);
  const std::string refusal = "Another copy holds this data folder";
  PlayerRecord waiting = Player("Late", "Comer");
  waiting.PID = 2;
  // The journal holds an unfinished save of record 2, which the store must neither apply nor
  // remove while writes are refused.
  WriteSaveJournal(store_.JournalPath(),
                   {FileChanges{File(), kPlayerRecordSize, {{2, EncodePlayerRecord(waiting)}},
                                std::nullopt}});
  const auto journal = FileBytes(store_.JournalPath());
  const auto before = FileBytes(File());
  const auto saves = store_.change_count();
  // After this call every write throws SpNotice carrying this text.
  store_.RefuseWrites(refusal);
  EXPECT_TRUE(store_.writes_refused());
  struct Case {
    const char* operation;
    std::function<void()> write;
  };
  const Case cases[] = {
      {"AddMember", [&] { PlayerRecord r = Player("New", "One"); store_.AddMember(r); }},
      {"SaveMember", [&] { PlayerRecord r = Player("New", "Two"); r.PID = 1; store_.SaveMember(r); }},
      {"SaveMember past the end",
       [&] { PlayerRecord r = Player("New", "Three"); r.PID = 9; store_.SaveMember(r); }},
      {"DeleteMember", [&] { store_.DeleteMember(2); }},
      {"FreeRecord", [&] { store_.FreeRecord(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operation);
    try {
      c.write();
      ADD_FAILURE() << "written";
    } catch (const SpNotice& e) {
      EXPECT_EQ(std::string(e.what()), refusal);
    }
    EXPECT_EQ(FileBytes(File()), before);
    EXPECT_EQ(FileBytes(store_.JournalPath()), journal);
  }
  EXPECT_EQ(store_.change_count(), saves);
  // Reads see the file as it stands.
  ASSERT_EQ(store_.ReadAll().size(), 3u);
  // Record 2 still reads "P2", so reads do not apply the pending journal entry.
  EXPECT_EQ(store_.ReadAll()[1].Surname, "P2");
}

TEST(PlayerCodes, GradeBandsBothWays) {
  struct Case { int code; std::string text; };
  const std::vector<Case> cases = {{0, "None"}, {1, "Ace-S"}, {4, "Ace-C"}, {6, "Queen"},
                                   {16, "Two"}, {17, "None"}, {-1, "None"}, {255, "None"}};
  for (const auto& c : cases) EXPECT_EQ(GradeBand(c.code), c.text) << c.code;
  // GradeCode inverts GradeBand for each code from 1 to 16.
  for (int code = 1; code <= 16; ++code) EXPECT_EQ(GradeCode(GradeBand(code)), code);
  // Parsing ignores case, surrounding blanks and the hyphen. "--" reads as 0 and unknown text as
  // nullopt.
  EXPECT_EQ(GradeCode("AceS"), 1);
  EXPECT_EQ(GradeCode(" queen "), 6);
  EXPECT_EQ(GradeCode("--"), 0);
  EXPECT_EQ(GradeCode("Joker"), std::nullopt);
}

TEST(PlayerCodes, CountiesAndRankNames) {
  // Only known upper-case codes are expanded; any other input comes back unchanged.
  EXPECT_EQ(CountyName("HIW"), "Hants & I.O.W.");
  EXPECT_EQ(CountyName("YOR"), "Yorkshire");
  EXPECT_EQ(CountyName("Kent"), "Kent");
  EXPECT_EQ(CountyName("hiw"), "hiw");
  struct Case { std::string nbo; int index; std::string name; };
  const std::vector<Case> cases = {
      {"RVO", 0, "Unranked"},   {"RVO", 8, "1* Master"},   {"RVO", 12, "5* Master"},
      {"RVO", 13, "Tournament Master"}, {"RVO", 18, "5*+ Tournament Master"},
      {"WBU", 41, "4* Premier Regional Master"}, {"RVO", 48, "Premier Grand Master"},
      {"RVO", 49, "Unranked"},  {"RVO", -1, "Unranked"}, {"ACBL", 13, "Grand Life Master"},
      {"ACBL", 14, ""},         {"CBF", 0, "Unranked"},  {"CBF", 1, "Club"},
      {"CBF", 8, "3* Master"},  {"CBF", 14, "Grand Master"}, {"SBU", 10, "5* Master"},
      {"SBU", 16, "5* Senior Master"}, {"SBU", 21, "Grand Master"}, {"ABF", 3, "* Local"},
      {"FSB", 3, "Maitre National"}, {"XYZ", 1, "Expert Regional"}, {"PBF", 12, "1S"},
  };
  for (const auto& c : cases) EXPECT_EQ(MasterPointLevel(c.nbo, c.index), c.name) << c.nbo << c.index;
  // RVO has levels 0 to 48, which is 49 entries.
  EXPECT_EQ(MasterPointLevelCount("RVO"), 49);
  EXPECT_EQ(MasterPointLevelCount("SBU"), 22);
}

}  // namespace
}  // namespace swisspairs
