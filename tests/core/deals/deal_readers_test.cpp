/*
 * Reads deal files in the PBN, DLM, DUP and BRI formats and checks where each card lands in a
 * DealSet. For each board, hands holds sixteen holdings ordered North, East, South, West, with
 * spades, hearts, diamonds and clubs within each seat, and a void stored as "-". Fixtures come
 * from the project's own deal folder, or from a shared one whose tests skip when it is absent. A
 * malformed file must give exactly one error message naming the reader's procedure, keeping the
 * boards read before the fault. SetDeal picks the reader by extension, may override the board
 * range, and opens only files inside the Deals folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/error_report.h"
#include "common/prompter.h"
#include "deals/deal_readers.h"
#include "scoring/vulnerability.h"
#include "support/deal_fixtures.h"
#include "support/temp_folder.h"

namespace swisspairs {
namespace {

// Binary mode writes the bytes exactly, so NUL padding and line endings in a case reach the reader
// unchanged.
void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Fails the calling test if the read reports failure or shows any message, but still returns
// whatever set was read so later checks can run.
DealSet ReadFixture(const std::filesystem::path& file) {
  ScriptedPrompter prompter;
  bool ok = false;
  DealSet set = ReadDealFile(file, prompter, &ok);
  const std::string name = file.filename().string();
  EXPECT_TRUE(ok) << name << ": " << prompter.LastText();
  EXPECT_TRUE(prompter.entries().empty()) << prompter.LastText();
  return set;
}

TEST(DealReaders, OwnPbnFixtureLandsInHoldingOrder) {
  DealSet set = ReadFixture(test::OwnDeals() / "four.pbn");
  EXPECT_EQ(set.low, 1);
  EXPECT_EQ(set.high, 4);
  EXPECT_EQ(set.CountPresent(), 4);
  // Board 2 is given from East, its dealer:
  // E:A863.AKQJ3.KJ.J8 T72..T653.A96542 KJ54.T984.A4.Q73 Q9.7652.Q9872.KT
  std::array<std::string, 16> expected = {"Q9",   "7652", "Q9872", "KT",    "A863", "AKQJ3",
                                          "KJ",   "J8",   "T72",   "-",     "T653", "A96542",
                                          "KJ54", "T984", "A4",    "Q73"};
  // The East-first deal is rotated on reading: North's Q9.7652.Q9872.KT fills slots 0 to 3, and
  // South's empty heart suit becomes "-" in slot 9.
  EXPECT_EQ(set.hands[2], expected);
  // Board 1: each hand one whole suit, the others void.
  EXPECT_EQ(set.Holding(1, kNorth, kSpades), "AKQJT98765432");
  EXPECT_EQ(set.Holding(1, kWest, kClubs), "AKQJT98765432");
  EXPECT_EQ(set.Holding(1, kEast, kSpades), "-");
}

TEST(DealReaders, FirstBoardOfTheSharedPbnFixtureLandsInHoldingOrder) {
  SP_SKIP_WITHOUT_SHARED_DEALS();
  DealSet set = ReadFixture(test::SharedDeals() / "sixteen.pbn");
  EXPECT_EQ(set.low, 1);
  EXPECT_EQ(set.high, 16);
  EXPECT_EQ(set.CountPresent(), 16);
  // N:65.A53.JT7.AK762 AK87.QT4.AK98.95 JT9.982.Q532.Q83 Q432.KJ76.64.JT4
  std::array<std::string, 16> expected = {"65",  "A53", "JT7",  "AK762", "AK87", "QT4",
                                          "AK98", "95", "JT9",  "982",   "Q532", "Q83",
                                          "Q432", "KJ76", "64", "JT4"};
  // Board 1 is given from North, so the sixteen slots follow the deal string in order.
  EXPECT_EQ(set.hands[1], expected);
  // Board 5: East has a heart void.
  EXPECT_EQ(set.Holding(5, kEast, kHearts), "-");
  EXPECT_EQ(set.Holding(5, kEast, kSpades), "KQ64");
}

// Every board reads the same from the four formats.  The DLM, DUP and BRI
// readers build holdings in card order, so holdings compare as card sets.
void ExpectAllFormatsAgree(const std::filesystem::path& folder, const std::string& stem,
                           int boards) {
  DealSet pbn = ReadFixture(folder / (stem + ".pbn"));
  ASSERT_EQ(pbn.CountPresent(), boards);
  // The PBN reading is the reference that each other format is compared with, board by board.
  for (const char* extension : {".dlm", ".dup", ".bri"}) {
    const std::string name = stem + extension;
    DealSet other = ReadFixture(folder / name);
    EXPECT_EQ(other.low, 1) << name;
    EXPECT_EQ(other.high, boards) << name;
    for (int board = 1; board <= boards; ++board) {
      ASSERT_TRUE(other.IsPresent(board)) << name << " board " << board;
      // Comparing whole arrays relies on each reader filling the same sixteen slots in the same
      // seat and suit order.
      EXPECT_EQ(other.hands[board], pbn.hands[board]) << name << " board " << board;
    }
  }
}

TEST(DealReaders, EveryBoardOfTheOwnFixturesReadsIdenticallyFromAllFourFormats) {
  ExpectAllFormatsAgree(test::OwnDeals(), "four", 4);
}

TEST(DealReaders, EveryBoardOfTheSharedFixturesReadsIdenticallyFromAllFourFormats) {
  SP_SKIP_WITHOUT_SHARED_DEALS();
  ExpectAllFormatsAgree(test::SharedDeals(), "sixteen", 16);
}

TEST(DealReaders, PbnDealGivenFromAnySeatStoresNorthFirst) {
  const std::string from_north =
      "[Board \"3\"]\n[Deal \"N:65.A53.JT7.AK762 AK87.QT4.AK98.95 JT9.982.Q532.Q83 Q432.KJ76.64.JT4\"]\n";
  const std::string from_west =
      "[Board \"3\"]\r\n[Dealer \"S\"]\r\n[Vulnerable \"EW\"]\r\n"
      "[Deal \"W:Q432.KJ76.64.JT4 65.A53.JT7.AK762 AK87.QT4.AK98.95 JT9.982.Q532.Q83\"]\r\n";
  const std::string from_east =
      "[Board \"3\"]\n[Deal \"E:AK87.QT4.AK98.95 JT9.982.Q532.Q83 Q432.KJ76.64.JT4 65.A53.JT7.AK762\"]\n";
  DealSet north, west, east;
  // The West-first text also has CRLF line endings and extra tags, which must not disturb the
  // rotation to North first.
  ParsePbnDeals(from_north, north);
  ParsePbnDeals(from_west, west);
  ParsePbnDeals(from_east, east);
  EXPECT_EQ(west.hands[3], north.hands[3]);
  EXPECT_EQ(east.hands[3], north.hands[3]);
  EXPECT_EQ(west.Holding(3, kWest, kSpades), "Q432");
  EXPECT_EQ(west.Holding(3, kNorth, kSpades), "65");
  // Low and high come from the board numbers seen, so a lone board 3 gives a range of 3 to 3.
  EXPECT_EQ(west.low, 3);
  EXPECT_EQ(west.high, 3);
}

TEST(DealReaders, PbnVoidBecomesDash) {
  DealSet set;
  ParsePbnDeals(
      "[Board \"7\"]\n[Deal \"S:.AKQJT98765432.. AKQJT98765432... ..AKQJT98765432. ...AKQJT98765432\"]\n"
      "[Board \"8\"]\n[Deal \"N:A2.KT954.K9.JT74 KQ64..Q73.AQ8653 53.AQ8732.JT85.2 JT987.J6.A642.K9\"]\n",
      set);
  // A suit with no cards between dots becomes "-", including an empty suit just before the space
  // that starts the next hand.
  EXPECT_EQ(set.Holding(7, kSouth, kHearts), "AKQJT98765432");
  EXPECT_EQ(set.Holding(7, kSouth, kSpades), "-");
  EXPECT_EQ(set.Holding(7, kSouth, kClubs), "-");
  EXPECT_EQ(set.Holding(7, kWest, kSpades), "AKQJT98765432");
  EXPECT_EQ(set.Holding(7, kNorth, kDiamonds), "AKQJT98765432");
  EXPECT_EQ(set.Holding(8, kEast, kHearts), "-");
  EXPECT_EQ(set.Holding(8, kEast, kDiamonds), "Q73");
}

TEST(DealReaders, BriRecordsPaddedWithBlanksAndNulBytesRead) {
  // The fixture pads each 78-digit board to 128 bytes with blanks then NULs.
  std::string bytes = ReadDealFileBytes(test::OwnDeals() / "four.bri");
  // The file holds four boards of 128 bytes each, and the two checks below make sure its padding
  // has both blanks and NULs for the reader to skip.
  ASSERT_EQ(bytes.size(), 4u * 128);
  ASSERT_NE(bytes.find('\0'), std::string::npos);
  ASSERT_NE(bytes.find(' '), std::string::npos);
  DealSet set;
  ParseBriDeals(bytes, set);
  EXPECT_EQ(set.high, 4);
  EXPECT_EQ(set.CountPresent(), 4);
}

TEST(DealReaders, DupRecordsOfBothLengthsRead) {
  // Boards 1 and 3 carry the 10-byte extension (flagged Y and N), boards 2
  // and 4 end after 146 bytes.
  std::string bytes = ReadDealFileBytes(test::OwnDeals() / "four.dup");
  // A long record is 156 bytes and a short one 146; with boards 1 and 3 long, the file is 2*156 +
  // 2*146 = 604 bytes.
  ASSERT_EQ(bytes.size(), 2u * 156 + 2u * 146);
  ASSERT_EQ(bytes[146], 'Y');
  // Board 3 starts at 156 + 146 = 302, so its flag sits at 302 + 146 = 448.
  ASSERT_EQ(bytes[156 + 146 + 146], 'N');
  DealSet set;
  ParseDupDeals(bytes, set);
  EXPECT_EQ(set.low, 1);
  EXPECT_EQ(set.high, 4);
  EXPECT_EQ(set.CountPresent(), 4);
  EXPECT_EQ(set.Holding(4, kNorth, kHearts), "AKQ9");
  EXPECT_EQ(set.Holding(4, kWest, kSpades), "8");
  EXPECT_EQ(set.Holding(2, kSouth, kHearts), "-");
}

// One malformed file: a name whose extension picks the reader, its bytes, the procedure the error
// text must name, and how many boards survive.
struct MalformedCase {
  const char* label;
  const char* file_name;
  std::string bytes;
  const char* procedure;
  int boards_kept;  // boards read whole before the fault
};

// Builds a DUP record from 78 '0' characters and the hands text padded with '.' to 146 bytes, then
// adds a 10-character tail. For low 1 and high 2 the tail is "YN1  0 2  ", which puts the low
// number at index 148 and the high number at index 153 of a 156-byte record.
std::string DupRecord(int low, int high, const std::string& hands_text) {
  std::string record(78, '0');
  record += hands_text;
  record.resize(146, '.');
  char tail[11];
  // The buffer holds the 10 tail characters plus the terminating NUL that snprintf always writes.
  std::snprintf(tail, sizeof tail, "YN%-3d0 %-3d", low, high);
  return record + tail;
}

const std::string kDupHands =
    "\x06" "65\x03" "A53\x04" "JT7\x05" "AK762\x06" "AK87\x03" "QT4\x04" "AK98\x05" "95\x06"
    "JT9\x03" "982\x04" "Q532\x05" "Q83\x06" "Q432\x03" "KJ76\x04" "64\x05" "JT4";

std::vector<MalformedCase> MalformedCases() {
  const std::string good_deal =
      "[Deal \"N:65.A53.JT7.AK762 AK87.QT4.AK98.95 JT9.982.Q532.Q83 Q432.KJ76.64.JT4\"]\n";
  // One whole board of 78 digits; the cases below cut it short, change its first pair of digits or
  // repeat it.
  std::string bri_board =
      "091014232530313440414748520102070816182427283233454904050619202629363839424651";
  // Cases with boards_kept 1 put a good board before the fault. "hand of 14 cards" moves a diamond
  // of South's into North's spades, and "bri repeated card" shifts the board so its first pair of
  // digits appears twice.
  return {
      {"board above 200", "x.pbn", "[Board \"1\"]\n" + good_deal + "[Board \"201\"]\n" + good_deal,
       "SetDealPBN", 1},
      {"board tag without a number", "x.pbn", "[Board \"?\"]\n" + good_deal, "SetDealPBN", 0},
      {"deal tag with too few holdings", "x.pbn",
       "[Board \"1\"]\n" + good_deal + "[Board \"2\"]\n[Deal \"N:65.A53.JT7.AK762 AK87\"]\n",
       "SetDealPBN", 1},
      {"hand of 14 cards", "x.pbn",
       "[Board \"1\"]\n[Deal \"N:652.A53.JT7.AK762 AK87.QT4.AK98.95 JT9.982.Q53.Q83 Q432.KJ76.64.JT4\"]\n",
       "SetDealPBN", 0},
      {"card letter that is no rank", "x.pbn",
       "[Board \"1\"]\n[Deal \"N:6X.A53.JT7.AK762 AK87.QT4.AK98.95 JT9.982.Q532.Q83 Q432.KJ76.64.JT4\"]\n",
       "SetDealPBN", 0},
      {"first seat not a seat", "x.pbn",
       "[Board \"1\"]\n[Deal \"X:65.A53.JT7.AK762 AK87.QT4.AK98.95 JT9.982.Q532.Q83 Q432.KJ76.64.JT4\"]\n",
       "SetDealPBN", 0},
      {"deal tag before a board", "x.pbn", good_deal, "SetDealPBN", 0},
      {"short deal tag", "x.pbn", "[Board \"1\"]\n[Deal \"N\"]\n", "SetDealPBN", 0},
      {"dlm letter outside a-p", "x.dlm",
       "From board=1\nTo board=2\nBoard 01=fokfapmnnkpbcfibeooicpgahi\n"
       "Board 02=dcflcehpbpdgpjchkgcacdgbnq\n",
       "SetDealDLM", 1},
      {"dlm board line cut short", "x.dlm", "From board=1\nTo board=1\nBoard 01=fokfapmnnk\n",
       "SetDealDLM", 0},
      {"dlm board 00", "x.dlm", "Board 00=fokfapmnnkpbcfibeooicpgahi\n", "SetDealDLM", 0},
      {"dlm range above 200", "x.dlm", "From board=1\nTo board=999\n", "SetDealDLM", 0},
      {"dlm letters giving one hand 26 cards", "x.dlm", "Board 01=aaaaaaaaaaaaaaaaaaaaaaaaaa\n",
       "SetDealDLM", 0},
      {"dup shorter than a record", "x.dup", DupRecord(1, 2, kDupHands).substr(0, 150),
       "SetDealDUP", 0},
      {"dup cut inside the second board", "x.dup",
       DupRecord(1, 2, kDupHands) + DupRecord(1, 2, kDupHands).substr(0, 100), "SetDealDUP", 1},
      {"dup range above 200", "x.dup", DupRecord(1, 250, kDupHands), "SetDealDUP", 0},
      {"dup hands without separators", "x.dup", DupRecord(1, 1, std::string(67, 'A')),
       "SetDealDUP", 0},
      {"bri cut inside a board", "x.bri", bri_board + bri_board.substr(0, 40), "SetDealBRI", 1},
      {"bri card number 53", "x.bri", "53" + bri_board.substr(2), "SetDealBRI", 0},
      {"bri repeated card", "x.bri", "09" + bri_board.substr(0, 76), "SetDealBRI", 0},
      {"bri letters", "x.bri", "ab" + bri_board.substr(2), "SetDealBRI", 0},
      {"bri over 200 boards", "x.bri", [&] {
         std::string all;
         // These are 201 copies of a good board: the reader keeps the first 200 and reports the
         // one beyond.
         for (int i = 0; i < 201; ++i) all += bri_board;
         return all;
       }(),
       "SetDealBRI", 200},
  };
}

// Each case must give the range from the record tails and copies of board 1, so a misread record
// boundary shifts the hands and fails the loop below.
TEST(DealReaders, DupExtensionIsTenNulsOrAFlagNeverOneNul) {
  // The range sits at positions 149 and 154 of the file whatever the record
  // length; every board here has the same hands.
  const std::string record = DupRecord(1, 3, kDupHands).substr(0, 146);
  const std::string nuls(10, '\0');
  // A short second record that opens with a NUL byte, then the range.
  std::string opens_with_nul = record;
  // The ten bytes are one NUL and "01  0 2  ". After the 146-byte first record, the file therefore
  // has "1  " at offset 148 and "2  " at offset 153, where a long first record would put its
  // range. The expected count of 2 means this NUL must start board 2 and not be read as an
  // extension.
  opens_with_nul.replace(0, 10, std::string(1, '\0') + "01  0 2  ");
  struct Case {
    const char* label;
    std::string bytes;
    int high;
  };
  // The second case is 156 + 156 + 146 bytes: a flagged record, then a short record followed by
  // ten NULs, then a final short record; its high of 3 comes from the first record's tail.
  const Case cases[] = {
      {"Y/N extensions", DupRecord(1, 2, kDupHands) + DupRecord(1, 2, kDupHands), 2},
      {"ten NUL bytes as the extension", DupRecord(1, 3, kDupHands) + record + nuls + record, 3},
      {"short records, the second opening with one NUL", record + opens_with_nul, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    DealSet set;
    ParseDupDeals(c.bytes, set);
    EXPECT_EQ(set.low, 1);
    EXPECT_EQ(set.high, c.high);
    ASSERT_EQ(set.CountPresent(), c.high);
    // Every board was built from the same hands as board 1, so any mismatch means the record
    // boundaries were misread.
    for (int board = 2; board <= c.high; ++board) {
      for (int hand = 0; hand < 4; ++hand) {
        for (int suit = 0; suit < 4; ++suit) {
          EXPECT_EQ(set.Holding(board, hand, suit), set.Holding(1, hand, suit)) << board;
        }
      }
    }
  }
}

// Each case is written to a fresh temporary folder, so the file name's extension alone chooses the
// reader.
TEST(DealReaders, MalformedInputShowsTheErrorBoxAndKeepsEarlierBoards) {
  for (const auto& c : MalformedCases()) {
    SCOPED_TRACE(c.label);
    test::TempFolder tmp;
    WriteFile(tmp.path() / c.file_name, c.bytes);
    ScriptedPrompter prompter;
    bool ok = true;
    DealSet set = ReadDealFile(tmp.path() / c.file_name, prompter, &ok);
    EXPECT_FALSE(ok);
    // Exactly one message is allowed; a reader that reports the same fault twice fails here.
    ASSERT_EQ(prompter.entries().size(), 1u);
    const std::string& text = prompter.entries()[0].text;
    EXPECT_TRUE(text.starts_with("Error ")) << text;
    EXPECT_NE(text.find(std::string(" in procedure ") + c.procedure + " of Module modDeal"),
              std::string::npos)
        << text;
    EXPECT_EQ(prompter.entries()[0].icon, Icon::Error);
    // boards_kept checks that the boards read before the fault stay in the returned set.
    EXPECT_EQ(set.CountPresent(), c.boards_kept) << text;
  }
}

// SetDeal takes a file name in the Deals folder, plus a low and a high that replace the file's
// range when given.
TEST(DealReaders, SetDealPicksTheReaderByExtensionAndOverridesTheRange) {
  test::TempFolder tmp;
  DataPaths paths{tmp.path()};
  std::filesystem::create_directories(paths.Deals());
  std::filesystem::copy_file(test::OwnDeals() / "four.dlm", paths.Deals() / "week1.dlm");
  std::filesystem::copy_file(test::OwnDeals() / "four.pbn", paths.Deals() / "week1.txt");
  ScriptedPrompter prompter;
  DealSet set = SetDeal(paths, "week1.dlm", 0, 0, prompter);
  EXPECT_EQ(set.CountPresent(), 4);
  EXPECT_EQ(set.low, 1);
  EXPECT_EQ(set.high, 4);
  set = SetDeal(paths, "week1.dlm", 2, 3, prompter);
  EXPECT_EQ(set.low, 2);
  EXPECT_EQ(set.high, 3);
  // With high 0 the override is not applied, so low stays at the file's 1 rather than 2.
  set = SetDeal(paths, "week1.dlm", 2, 0, prompter);
  EXPECT_EQ(set.low, 1);
  // Another extension: an empty set and no message.
  set = SetDeal(paths, "week1.txt", 0, 0, prompter);
  EXPECT_EQ(set.CountPresent(), 0);
  EXPECT_TRUE(prompter.entries().empty());
  // A missing file is an error of its reader.
  bool ok = true;
  // The error text names SetDealPBN, the reader chosen by the .pbn extension, even though the file
  // is missing.
  set = SetDeal(paths, "gone.pbn", 0, 0, prompter, &ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(prompter.LastText(),
            "Error 53 (File not found) in procedure SetDealPBN of Module modDeal");
}

// Both '/' and '\' count as separators; a name that is only ".." or that ends in a separator
// leaves nothing.
TEST(DealReaders, DealFileNamePartKeepsOnlyTheFileName) {
  struct Case { const char* given; const char* part; };
  const std::vector<Case> cases = {
      {"week1.pbn", "week1.pbn"},         {"../week1.pbn", "week1.pbn"},
      {"/etc/week1.pbn", "week1.pbn"},    {"C:\\Deals\\week1.pbn", "week1.pbn"},
      {"a/b\\..\\week1.pbn", "week1.pbn"}, {"..", ""}, {"Deals/..", ""}, {"Deals/", ""}, {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(DealFileNamePart(c.given), c.part) << c.given;
}

TEST(DealReaders, SetDealReadsOnlyInsideTheDealsFolder) {
  test::TempFolder tmp;
  DataPaths paths{tmp.path()};
  std::filesystem::create_directories(paths.Deals());
  // A deal file beside the Deals folder, named by a path that climbs out.
  std::filesystem::copy_file(test::OwnDeals() / "four.dlm", tmp.path() / "outside.dlm");
  std::filesystem::copy_file(test::OwnDeals() / "four.pbn", paths.Deals() / "inside.pbn");
  ScriptedPrompter prompter;
  bool ok = true;
  // A relative path that climbs out and an absolute path both fail and return an empty set, though
  // the file exists.
  DealSet set = SetDeal(paths, "../outside.dlm", 0, 0, prompter, &ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(set.CountPresent(), 0);
  set = SetDeal(paths, (tmp.path() / "outside.dlm").string(), 0, 0, prompter, &ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(set.CountPresent(), 0);
  // Only the file name part is used, so a foreign Windows path still finds inside.pbn in the Deals
  // folder.
  set = SetDeal(paths, "C:\\Old\\Deals\\inside.pbn", 0, 0, prompter, &ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(set.CountPresent(), 4);
  set = SetDeal(paths, "..", 0, 0, prompter, &ok);
  EXPECT_FALSE(ok);
}

TEST(DealReaders, DlmBoardsBeyondTheLastAreReadButOutsideTheRange) {
  SP_SKIP_WITHOUT_SHARED_DEALS();
  test::TempFolder tmp;
  DataPaths paths{tmp.path()};
  std::filesystem::create_directories(paths.Deals());
  std::filesystem::copy_file(test::SharedDeals() / "sixteen.dlm", paths.Deals() / "week1.dlm");
  ScriptedPrompter prompter;
  DealSet set = SetDeal(paths, "week1.dlm", 0, 0, prompter);
  // The dealing machine's file carries placeholder boards 17 … 99 beyond
  // its "To board=16".
  EXPECT_EQ(set.CountPresent(), 99);
  EXPECT_EQ(set.low, 1);
  EXPECT_EQ(set.high, 16);
}

// Board 17 matches board 1 in dealer and vulnerability, so both repeat every 16 boards.
TEST(DealSet, DealerAndVulnerabilityFollowTheSixteenBoardCycle) {
  EXPECT_EQ(DealerOf(1), "N");
  EXPECT_EQ(DealerOf(2), "E");
  EXPECT_EQ(DealerOf(4), "W");
  EXPECT_EQ(DealerOf(17), "N");
  EXPECT_EQ(VulLongName(17), "Love All");
  EXPECT_EQ(VulLongName(2), "NS Game");
  EXPECT_EQ(VulLongName(16), "EW Game");
  EXPECT_EQ(VulLongName(13), "Game All");
  EXPECT_TRUE(NsVulnerable(4) && EwVulnerable(4));
  EXPECT_TRUE(!NsVulnerable(9) && EwVulnerable(9));
}

}  // namespace
}  // namespace swisspairs
