/*
 * These tests turn a small set of deals into text diagrams, an HTML table and an XML hand set, and
 * also test the XML writer those rely on. Each deal test starts from Fixture, which reads the
 * project's four-board file. It then narrows or alters the board range and checks the output
 * against golden files under kGolden, and also checks chosen columns or lines. ExpectGolden
 * compares whole files read in binary, so line endings count. LinesOf splits output so single rows
 * can be checked by position.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "common/prompter.h"
#include "common/xml_writer.h"
#include "deals/deal_readers.h"
#include "deals/deal_writers.h"
#include "support/deal_fixtures.h"

namespace swisspairs {
namespace {

// SP_TEST_DATA_DIR must be defined by the build as a macro, or this file does not compile.
const std::filesystem::path kGolden = std::filesystem::path(SP_TEST_DATA_DIR) / "deals";

// Boards 1 … 4 of the project's own fixture:
//   1 N:AKQJT98765432... .AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765432
//   2 N:Q9.7652.Q9872.KT A863.AKQJ3.KJ.J8 T72..T653.A96542 KJ54.T984.A4.Q73
//   3 N:KQ962.96.T2.KT92 3.AQJ754.Q864.65 J854.K32.97.AQJ4 AT7.T8.AKJ53.873
//   4 N:J7.AKQ9.Q94.AQ87 KQ9432.85.3.J952 AT65.J3.AJT652.6 8.T7642.K87.KT43
DealSet Fixture() {
  // The prompter collects any message the reader raises, and its last text is attached to the
  // count check so a short read shows why.
  ScriptedPrompter prompter;
  DealSet set = ReadDealFile(test::OwnDeals() / "four.pbn", prompter);
  // This is EXPECT rather than ASSERT, because a fatal gtest assertion cannot be used in a
  // function that returns a value; the set is returned even when the count is wrong.
  EXPECT_EQ(set.CountPresent(), 4) << prompter.LastText();
  return set;
}

// Compares with a golden file; SP_UPDATE_GOLDEN=1 rewrites it for review.
void ExpectGolden(const std::string& actual, const char* name) {
  const auto path = kGolden / name;
  // The write comes before the read, so with the variable set the comparison always passes against
  // the freshly written output.
  if (std::getenv("SP_UPDATE_GOLDEN")) std::ofstream(path, std::ios::binary) << actual;
  std::ifstream in(path, std::ios::binary);
  // A fatal assertion in a helper returns only from the helper; the calling test then runs on.
  ASSERT_TRUE(in) << path;
  std::stringstream expected;
  expected << in.rdbuf();
  EXPECT_EQ(actual, expected.str()) << name;
}

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // getline drops each newline and a final newline adds no element, so "a\n\n" gives just "a" and
  // one empty line.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(DealWriters, TextDiagramsThreeBoardsARow) {
  DealSet set = Fixture();
  set.high = 4;
  std::string text = PrintDealTXT(set, 3, false);
  ExpectGolden(text, "boards_1_to_4.txt");
  auto lines = LinesOf(text);
  // Three boards per row and four boards give two rows, each of 12 diagram lines plus 2 blank
  // lines, so 28 lines. Board 4 sits alone in the second row.
  ASSERT_EQ(lines.size(), 2u * (12 + 2));
  // Board n of a row starts at column 2 + 41 n; North 10 further, East 18.
  EXPECT_EQ(lines[0].find("Board 1"), 1u);
  // find returns 0-based offsets, so the boards sit at offsets 1, 42 and 83, which is 41 apart.
  EXPECT_EQ(lines[0].find("Board 2"), 42u);
  EXPECT_EQ(lines[0].find("Board 3"), 83u);
  EXPECT_EQ(lines[0].find("S AKQJT98765432"), 11u);
  EXPECT_EQ(lines[0].find("S Q9"), 52u);
  EXPECT_EQ(lines[4].find("S KJ54"), 42u);
  EXPECT_EQ(lines[4].find("S A863"), 60u);
  EXPECT_EQ(lines[8].find("S T72"), 52u);
  EXPECT_EQ(lines[9].find("H -"), 11u);
  EXPECT_EQ(lines[12], "");
  EXPECT_EQ(lines[13], "");
  EXPECT_EQ(lines[14], " Board 4   S J7");
  EXPECT_EQ(lines[16], " Game All  D Q94");
}

TEST(DealWriters, WideDiagramsLeaveOutMissingBoardsAndCycleDealers) {
  DealSet set = Fixture();
  // Board 16 gets hands but stays absent, so only boards 15 and 17 are printed.
  set.hands[15] = set.hands[2];
  set.hands[16] = set.hands[3];
  set.hands[17] = set.hands[1];
  set.present[15] = true;
  set.present[17] = true;
  set.low = 15;
  set.high = 17;
  std::string text = PrintDealTXT(set, 2, true);
  ExpectGolden(text, "boards_15_to_17_wide.txt");
  auto lines = LinesOf(text);
  // Rows follow board numbers, 15–16 and then 17, so the absent board 16 leaves board 15 alone in
  // the first row instead of pulling board 17 up.
  ASSERT_EQ(lines.size(), 2u * 14);
  EXPECT_EQ(lines[0], " Board 15  S Q9");  // board 16 left out of its row
  EXPECT_EQ(lines[14], " Board 17  S AKQJT98765432");
  // Board 17 carries board 1's hands, and its dealer and vulnerability here equal board 1's.
  EXPECT_EQ(lines[15], " Dealer N  H -");
  EXPECT_EQ(lines[16], " Love All  D -");
}

TEST(DealWriters, NotesMakeAThirteenthLineUnderTheirBoard) {
  DealSet set = Fixture();
  set.high = 2;
  // The notes are indexed by board number, so notes[1] belongs to board 1.
  std::vector<std::string> notes(201);
  notes[1] = "Makes EW 4S";
  notes[2] = "Makes NS 6C";
  auto lines = LinesOf(PrintDealTXT(set, 3, false, &notes));
  ASSERT_EQ(lines.size(), 13u + 2);
  EXPECT_EQ(lines[11], "           C -                                      C A96542");
  // Each note starts at its board's offset, 1 and 42, on the line after the diagram.
  EXPECT_EQ(lines[12], " Makes EW 4S                              Makes NS 6C");
}

TEST(DealWriters, HtmlDiagramOfOneBoard) {
  DealSet set = Fixture();
  // Board 3 puts North in the middle of the top row, West and East at the ends of the middle row,
  // and South in the middle of the bottom row; hearts and diamonds symbols are wrapped in red.
  const std::string expected =
      "<TABLE Align=center CELLPADDING=4 Style=\"font-family:'Times New Roman';font-size:11pt\">\n"
      "<TBODY Align=left>\n"
      "<TR><TD Width='33%'>&nbsp;</TD><TD Width='33%'>&spades;KQ962<BR><Font color=Red>&hearts;</Font>96<BR>"
      "<Font color=Red>&diams;</Font>T2<BR>&clubs;KT92<BR></TD><TD Width='33%'>&nbsp;</TD></TR>\n"
      "<TR><TD Width='33%'>&spades;AT7<BR><Font color=Red>&hearts;</Font>T8<BR>"
      "<Font color=Red>&diams;</Font>AKJ53<BR>&clubs;873<BR></TD><TD Width='33%'>&nbsp;</TD>"
      "<TD Width='33%'>&spades;3<BR><Font color=Red>&hearts;</Font>AQJ754<BR>"
      "<Font color=Red>&diams;</Font>Q864<BR>&clubs;65<BR></TD></TR>\n"
      "<TR><TD Width='33%'>&nbsp;</TD><TD Width='33%'>&spades;J854<BR><Font color=Red>&hearts;</Font>K32<BR>"
      "<Font color=Red>&diams;</Font>97<BR>&clubs;AQJ4<BR></TD><TD Width='33%'>&nbsp;</TD></TR>\n"
      "</TBODY></TABLE>\n</TH></TR>\n";
  EXPECT_EQ(PrintDealHTM(set, 3), expected);
  // Board 17 is not in the fixture, so nothing is written.
  EXPECT_EQ(PrintDealHTM(set, 17), "");
}

TEST(DealWriters, XmlHandSet) {
  DealSet set = Fixture();
  set.low = 2;
  set.high = 2;
  XmlElementWriter xml;
  // The title holds markup characters to exercise escaping.
  PrintDealXML(set, "Swiss <Pairs> & Co", "05/01/2024", xml);
  // A depth of zero means every element the writer opened was closed again.
  EXPECT_EQ(xml.depth(), 0);
  ExpectGolden(xml.text(), "handset_board_2.xml");
  EXPECT_NE(xml.text().find("<LINE>Swiss &lt;Pairs&gt; &amp; Co</LINE>"), std::string::npos);
  EXPECT_NE(xml.text().find("<HANDSET HANDSET_ID=\"Red\">"), std::string::npos);
  EXPECT_NE(xml.text().find("<HEARTS>-</HEARTS>"), std::string::npos);
}

TEST(DealWriters, XmlHandSetHasOneBoardForEachBoardOfTheRange) {
  DealSet set;
  for (int board : {1, 3}) {
    // Only the first suit of each of the four hands gets cards; the writer is fed boards that are
    // not legal deals.
    for (std::size_t k = 0; k < 16; ++k) set.hands[board][k] = k % 4 == 0 ? "AKQJT98" : "-";
    set.present[board] = true;
  }
  set.low = 1;
  set.high = 3;
  XmlElementWriter xml;
  PrintDealXML(set, "Swiss", "05/01/2024", xml);
  const std::string& text = xml.text();
  std::size_t boards = 0;
  for (std::size_t at = text.find("<BOARD>"); at != std::string::npos; at = text.find("<BOARD>", at + 1)) {
    ++boards;
  }
  // Board 2 is absent from the set yet still gets its own BOARD element.
  EXPECT_EQ(boards, 3u);
  for (int board : {1, 2, 3}) {
    EXPECT_NE(text.find("<BOARD_NUMBER>" + std::to_string(board) + "</BOARD_NUMBER>"), std::string::npos)
        << board;
  }
  EXPECT_LT(text.find("<BOARD_NUMBER>2</BOARD_NUMBER>"), text.find("<BOARD_NUMBER>3</BOARD_NUMBER>"));
}

TEST(XmlElementWriter, NestsEscapesAndRefusesAStrayClose) {
  XmlElementWriter xml;
  // The attribute value holds a double quote and the element text holds a '<'; both must come out
  // escaped, inside a declaration header with two-space indentation.
  xml.Open("A", {{"k", "x\"y"}});
  xml.Element("B", "1<2");
  xml.Close();
  EXPECT_EQ(xml.text(),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<A k=\"x&quot;y\">\n  <B>1&lt;2</B>\n</A>\n");
  // Nothing is open any more, so this Close must throw.
  EXPECT_THROW(xml.Close(), std::logic_error);
}

}  // namespace
}  // namespace swisspairs
