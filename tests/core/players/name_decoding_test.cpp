/*
 * Checks the name-decoding layer: the text helpers that case and split names, the mapping from a
 * national body to its member-list file, CSV field splitting, and NameDecoder working over a real
 * PlayerStore in a temporary folder. The DecoderTest fixture fills the store with six members
 * whose PIDs follow insertion order. WriteList both writes the member list and points the
 * decoder's options at it, so a test must call it before expecting list hits. Later tests cover
 * add mode, the ACBL-only lookup callback, store changes reaching the decoder, and CombineNames
 * building pair tables from loaded events.
 */
#include "players/name_decoder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "common/prompter.h"
#include "players/member_list.h"
#include "players/name_tables.h"
#include "players/name_text.h"
#include "store/player_store.h"
#include "support/temp_folder.h"

namespace swisspairs {
namespace {

// In the last word, the part after its first hyphen is capitalised, as in 'Smith-Jones-brown'; an
// earlier word stays lower case after a hyphen, as in 'Anne-marie'. Outer spaces are dropped,
// inner double spaces stay, and accented letters are cased too.
TEST(ProperCelt, CelticAndDoubleBarrelledSurnames) {
  struct Case { std::string in; std::string out; };
  const std::vector<Case> cases = {
      {"o'brien", "O'Brien"},           {"mary smith-jones", "Mary Smith-Jones"},
      {"ian mcdonald", "Ian McDonald"}, {"d'arcy", "D'Arcy"},
      {"JOHN SMITH", "John Smith"},     {"mc", "Mc"},
      {"x", "X"},                       {"", ""},
      {"anne-marie smith", "Anne-marie Smith"},  // the hyphen rule: last word only
      {"jo smith-jones-brown", "Jo Smith-Jones-brown"},
      {"josé muñoz", "José Muñoz"},     {"ÉMILE ÇA", "Émile Ça"},
      {"ed o'", "Ed O'"},               {"  ann  lee ", "Ann  Lee"},
  };
  for (const auto& c : cases) EXPECT_EQ(ProperCelt(c.in), c.out) << c.in;
}

// Every word before the last joins the first name, so initials go there, except the 'van der'
// particles, which stay with the surname. A lone word is a surname, and 'John A' shows the last
// word is taken even when it is an initial.
TEST(SplitName, FirstNameTakesTheInitials) {
  struct Case { std::string in; std::string first; std::string last; };
  const std::vector<Case> cases = {
      {"John A Smith", "John A", "Smith"},   {"Mary van der Berg", "Mary", "van der Berg"},
      {"Smith", "", "Smith"},                {"  John   Smith  ", "John", "Smith"},
      {"John A B Smith", "John A B", "Smith"}, {"John A", "John", "A"},
      {"", "", ""},                          {"Zoë É Brown", "Zoë É", "Brown"},
  };
  for (const auto& c : cases) {
    auto r = SplitName(c.in);
    EXPECT_EQ(r.first_name, c.first) << c.in;
    EXPECT_EQ(r.last_name, c.last) << c.in;
  }
}

// Several bodies share WBUMembersList.csv. An unknown body gives nullopt from MemberListFileName
// and an empty path from MemberListPath.
TEST(MemberListFiles, ByNationalBody) {
  struct Case { std::string nbo; std::string file; };
  const std::vector<Case> cases = {{"RVO", "RVOMembersList.csv"}, {"WBU", "WBUMembersList.csv"},
                                   {"ACBL", "WBUMembersList.csv"}, {"SBU", "SBUMembersList.csv"},
                                   {"FSB", "FSB-Mitglieder.csv"},  {"CBAI", "WBUMembersList.csv"}};
  for (const auto& c : cases) EXPECT_EQ(MemberListFileName(c.nbo), c.file) << c.nbo;
  EXPECT_EQ(MemberListFileName("XYZ"), std::nullopt);
  EXPECT_TRUE(MemberListPath("XYZ", "/d").empty());
}

// The last of the N fields keeps the rest of the line, commas included. Fields are trimmed and
// lose their double quotes, and an empty line still yields one empty field.
TEST(SplitCsvFields, AtMostNFields) {
  auto f = SplitCsvFields(" 1 ,\"Ann\", Lee ,KEN,x,y", 4);
  ASSERT_EQ(f.size(), 4u);
  EXPECT_EQ(f[0], "1");
  EXPECT_EQ(f[1], "Ann");
  EXPECT_EQ(f[2], "Lee");
  EXPECT_EQ(f[3], "KEN,x,y");
  EXPECT_EQ(SplitCsvFields("", 4).size(), 1u);
}

class DecoderTest : public ::testing::Test {
 protected:
  DecoderTest() {
    Add("John", "Smith", "12345", "JS");     // PID 1
    Add("Mary", "Jones", "", "MJ");          // PID 2
    Add("Bob", "Brown", "88888888", "");     // PID 3
    Add("Eve", "Early", "777", "");          // PID 4
    Add("Dan", "Dup", "777", "");            // PID 5: same number, higher PID
    Add("José", "Muñoz", "4242", "");        // PID 6
  }
  // The store assigns PIDs, giving 1 to 6 in call order; a later AddMember gets 7.
  void Add(const char* first, const char* surname, const char* number, const char* tag) {
    PlayerRecord r = InitialiseMember();
    r.FirstName = first;
    r.Surname = surname;
    r.NBONumber = number;
    r.Tag = tag;
    store_.AddMember(r);
  }
  // Binary mode writes the exact bytes, carriage returns included. The temporary stream closes at
  // the end of the statement, so the file is complete before the options point at it.
  void WriteList(const std::string& text) {
    std::ofstream(List(), std::ios::binary) << text;
    NameOptions o = decoder_.options();
    o.member_list = List();
    decoder_.set_options(o);
  }
  std::filesystem::path List() const { return temp_.path() / "RVOMembersList.csv"; }

  test::TempFolder temp_;
  PlayerStore store_{temp_.path() / "SPMembers.dat"};
  ScriptedPrompter prompter_;
  NameDecoder decoder_{store_, prompter_, NameOptions{}};
};

TEST_F(DecoderTest, DecodeNameTable) {
  WriteList("900,ann,lee,KEN\n901,Tom,Hill\nlast,never,read\n");
  struct Case { std::string text; bool proper; std::string name; std::optional<std::string> number; };
  const std::vector<Case> cases = {
      {"2", true, "Mary Jones", std::nullopt},      // a PID stores the name, no number
      {"002", true, "Mary Jones", std::nullopt},
      {"12345", true, "John Smith", "12345"},       // member number
      {"0012345", true, "John Smith", "12345"},     // cleaned
      {"900", true, "Ann Lee", "900"},              // member list
      {"901", false, "Tom Hill", "901"},
      {"55555", true, "55555...???", std::nullopt},  // unknown number
      {"123456789012", true, "1234567890...???", std::nullopt},  // never a PID
      {"js", true, "John Smith", std::nullopt},     // tag
      {"o'brien", true, "O'Brien", std::nullopt},
      {"o'brien", false, "o'brien", std::nullopt},
      {"ian mcdonald", true, "Ian McDonald", std::nullopt},
      {"777", true, "Eve Early", "777"},  // no PID 777: number 777, the lower PID's name
      {"88888888", true, "88888888...???", std::nullopt},
      {"", true, "", std::nullopt},
      {"000", true, "000...???", std::nullopt},     // empty key keeps the default
      {"6", true, "José Muñoz", std::nullopt},
  };
  for (const auto& c : cases) {
    // With add mode off, no decode writes to the store; the record count after the loop confirms
    // it.
    auto d = decoder_.DecodeName(c.text, c.proper, false);
    EXPECT_EQ(d.name, c.name) << c.text;
    EXPECT_EQ(d.number, c.number) << c.text;
  }
  EXPECT_EQ(decoder_.DecodeName("last", true, false).name, "Last");  // last line never read
  EXPECT_EQ(store_.RecordCount(), 6u);  // nothing added without add mode
}

// With nbo_input set, a short number is no longer tried as a PID, so '2' is unknown while member
// number 12345 still decodes.
TEST_F(DecoderTest, NumbersAsNationalNumbersOnly) {
  NameOptions o = decoder_.options();
  o.nbo_input = true;
  decoder_.set_options(o);
  EXPECT_EQ(decoder_.DecodeName("2", true, false).name, "2...???");
  EXPECT_EQ(decoder_.DecodeName("12345", true, false).name, "John Smith");
}

// In add mode a list hit is appended as PID 7 with the list's names and number, and the
// dictionaries then find that number without the list.
TEST_F(DecoderTest, AddModeAddsTheMemberListPlayer) {
  WriteList("900,Ann,Lee,KEN\n0\n");
  auto d = decoder_.DecodeName("900", true, true);
  EXPECT_EQ(d.name, "Ann Lee");
  ASSERT_EQ(store_.RecordCount(), 7u);
  PlayerRecord r;
  r.PID = 7;
  ASSERT_TRUE(store_.GetMember(r));
  EXPECT_EQ(r.FirstName, "Ann");
  EXPECT_EQ(r.Surname, "Lee");
  EXPECT_EQ(r.NBONumber, "900");
  // Now a club player: found by number without the list.
  EXPECT_EQ(decoder_.Dictionaries().PidByNumber("900"), 7);
}

// The callback runs only for the ACBL decoder and once per DecodeName, with no caching: the
// repeated key 31337 calls it again, giving three calls. The RVO decoder never calls its own.
TEST_F(DecoderTest, ControlSoftwareLookupOnlyForAcbl) {
  int calls = 0;
  NameDecoder acbl(store_, prompter_, NameOptions{"ACBL", false, true, {}},
                   [&](std::string_view key) -> std::optional<std::string> {
                     ++calls;
                     if (key == "31337") return "Kim Park";
                     return std::nullopt;
                   });
  EXPECT_EQ(acbl.DecodeName("31337", true, false).name, "Kim Park");
  EXPECT_EQ(acbl.DecodeName("31337", true, false).number, "31337");
  EXPECT_EQ(acbl.DecodeName("31338", true, false).name, "31338...???");
  EXPECT_EQ(calls, 3);
  NameDecoder rvo(store_, prompter_, NameOptions{"RVO", false, true, {}},
                  [&](std::string_view) -> std::optional<std::string> {
                    ++calls;
                    return "Never";
                  });
  EXPECT_EQ(rvo.DecodeName("31337", true, false).name, "31337...???");
  EXPECT_EQ(calls, 3);
}

TEST_F(DecoderTest, DecodeNumberTable) {
  WriteList("900,ann,lee\nx\n");
  struct Case { std::string entry; bool proper; std::string name; };
  const std::vector<Case> cases = {
      {"12345", true, "John Smith"}, {" 12345 ", true, "John Smith"}, {"900", true, "Ann Lee"},
      {"900", false, "ann lee"},     {"2", true, "2"},                // PIDs are not decoded
      {"john smith", true, "John Smith"}, {" john smith ", false, "john smith"},
      {"", true, ""},                {"31337", true, "31337"},
  };
  for (const auto& c : cases) {
    NameOptions o = decoder_.options();
    o.convert_proper_case = c.proper;
    decoder_.set_options(o);
    EXPECT_EQ(decoder_.DecodeNumber(c.entry), c.name) << c.entry;
  }
}

// A delete through the store reaches the next decode with no explicit refresh, and both the member
// number and the PID then fail.
TEST_F(DecoderTest, DeletedPlayerNoLongerDecodesAfterTheSave) {
  EXPECT_EQ(decoder_.DecodeNumber("12345"), "John Smith");
  ASSERT_TRUE(store_.DeleteMember(1));
  EXPECT_EQ(decoder_.DecodeNumber("12345"), "12345");
  EXPECT_EQ(decoder_.DecodeName("1", true, false).name, "1...???");
}

// An unknown number gives PID 0 with NBONumber filled. An unknown name gives PID 0 with the whole
// text as Surname and an empty first name.
TEST_F(DecoderTest, GetNameDetails) {
  PlayerRecord by_number = decoder_.GetNameDetails("12345");
  EXPECT_EQ(by_number.PID, 1);
  EXPECT_EQ(by_number.Tag, "JS");
  PlayerRecord by_name = decoder_.GetNameDetails("JOSÉ MUÑOZ");
  EXPECT_EQ(by_name.PID, 6);
  PlayerRecord unknown_number = decoder_.GetNameDetails("999");
  EXPECT_EQ(unknown_number.PID, 0);
  EXPECT_EQ(unknown_number.NBONumber, "999");
  PlayerRecord visitor = decoder_.GetNameDetails("Jim Visitor");
  EXPECT_EQ(visitor.PID, 0);
  EXPECT_EQ(visitor.Surname, "Jim Visitor");
  EXPECT_EQ(visitor.FirstName, "");
  // The name as it would be stored: a long first name is cut to 12.
  PlayerRecord r = InitialiseMember();
  r.FirstName = "Bartholomewxyz";
  r.Surname = "Long";
  store_.AddMember(r);
  // The full-length text still finds PID 7, so the lookup applies the same cut.
  EXPECT_EQ(decoder_.GetNameDetails("Bartholomewxyz Long").PID, 7);
}

// Appending two bytes corrupts the player file, and MarkChanged makes the decoder reread it.
// Numbers then stay undecoded and name text passes through. The prompter gets the error once even
// after a second MarkChanged, and player_file_bad stays set.
TEST_F(DecoderTest, BrokenPlayerFileIsReportedOnceAndNumbersStayUndecoded) {
  std::ofstream(temp_.path() / "SPMembers.dat", std::ios::binary | std::ios::app) << "xx";
  store_.MarkChanged();
  EXPECT_EQ(decoder_.DecodeNumber("12345"), "12345");
  EXPECT_EQ(decoder_.DecodeName("Ann Lee", true, false).name, "Ann Lee");
  EXPECT_EQ(decoder_.DecodeNumber("12345"), "12345");
  store_.MarkChanged();
  EXPECT_EQ(decoder_.DecodeNumber("12345"), "12345");
  ASSERT_EQ(prompter_.entries().size(), 1u);
  EXPECT_NE(prompter_.LastText().find("SPMembers.dat"), std::string::npos);
  EXPECT_TRUE(decoder_.player_file_bad());
}

// Only three list entries survive; the '0,x,y' row and the unterminated 'end' line add none, and
// the CRLF after the quoted row does not stop '77' decoding.
TEST_F(DecoderTest, MemberListWithJunkLines) {
  WriteList(std::string("\r\n,,,\n\"77\",\"Q\"\r\n88\n\xFF\xFE,J\xE9r\xF4me,Z\n99,\xC9mile,Du\n0,x,y\nend"));
  EXPECT_EQ(decoder_.DecodeNumber("77"), "Q");
  EXPECT_EQ(decoder_.DecodeNumber("88"), "88");  // a line without a name
  EXPECT_EQ(decoder_.DecodeNumber("99"), "Émile Du");  // read as Windows-1252
  EXPECT_EQ(decoder_.Dictionaries().member_list_size(), 3u);  // 77, the junk key, 99
}

// Sections 4 and 5 of master event 3 are numbered in order: pairs 1 and 2, then pair 3. Each slot
// keeps the stored text, its parsed number and the decoded name. The embedded NUL is dropped,
// leaving '002' and number 2, while '  mary jones ' parses as 0.
TEST_F(DecoderTest, CombineNamesNumbersPairsAcrossSections) {
  LoadedEvent ev;
  ev.current_event_number = 3;
  EventRecords master;
  master.event.EventKind = kKindMultiSection;
  master.event.ComponentCount = 2;
  master.event.Components[0] = 4;
  master.event.Components[1] = 5;
  ev.records[3] = master;
  EventRecords a;
  a.event.Pairs = 2;
  a.names.FirstPlayer[0] = "12345";
  a.names.SecondPlayer[0] = std::string("00\0", 3) + "2";
  a.names.FirstPlayer[1] = "  mary jones ";
  EventRecords b;
  b.event.Pairs = 1;
  b.names.FirstPlayer[0] = "4242";
  b.names.FirstPlayer[1] = "ignored: beyond Pairs";
  ev.records[4] = a;
  ev.records[5] = b;
  NameTables t = CombineNames(ev, decoder_);
  ASSERT_EQ(t.pair_count(), 3);
  EXPECT_EQ(t.Pair(1).player1.stored, "12345");
  EXPECT_EQ(t.Pair(1).player1.number, 12345);
  EXPECT_EQ(t.Pair(1).player1.name, "John Smith");
  EXPECT_EQ(t.Pair(1).player2.stored, "002");
  EXPECT_EQ(t.Pair(1).player2.number, 2);
  EXPECT_EQ(t.Pair(2).player1.number, 0);
  EXPECT_EQ(t.PairPlayerNames(2), std::make_pair(std::string("Mary Jones"), std::string()));
  EXPECT_EQ(t.PairPlayerNames(3).first, "José Muñoz");
  EXPECT_EQ(t.PairPlayerNames(4), std::make_pair(std::string(), std::string()));
  // Pair numbers outside 1 to pair_count give two empty names.
  EXPECT_EQ(t.PairPlayerNames(0), std::make_pair(std::string(), std::string()));
}

// From a multi-session master only the session-1 record among the loaded components supplies
// names. Component 9 has no record and is skipped.
TEST_F(DecoderTest, CombineNamesTakesSessionOneOfAMultiSessionMaster) {
  LoadedEvent ev;
  ev.current_event_number = 1;
  EventRecords master;
  master.event.EventKind = kKindMultiSession;
  master.event.ComponentCount = 1;
  master.event.Components[0] = 3;  // narrowed to session 2
  ev.session_components = {2, 3, 9};
  ev.records[1] = master;
  EventRecords s1;
  s1.event.Session = 1;
  s1.event.Pairs = 1;
  s1.names.FirstPlayer[0] = "Session One";
  EventRecords s2 = s1;
  s2.event.Session = 2;
  s2.names.FirstPlayer[0] = "Session Two";
  ev.records[2] = s1;
  ev.records[3] = s2;  // 9 is not in memory: skipped
  NameTables t = CombineNames(ev, decoder_);
  ASSERT_EQ(t.pair_count(), 1);
  EXPECT_EQ(t.PairPlayerNames(1).first, "Session One");
  // A bad Pairs value is held to 200 per section.
  ev.records[2].event.Pairs = 30000;
  EXPECT_EQ(CombineNames(ev, decoder_).pair_count(), 200);
  ev.current_event_number = 77;
  // An event number with no loaded record gives an empty table.
  EXPECT_EQ(CombineNames(ev, decoder_).pair_count(), 0);
}

}  // namespace
}  // namespace swisspairs
