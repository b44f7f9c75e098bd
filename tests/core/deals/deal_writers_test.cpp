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

namespace swisspairs {
namespace {

const std::filesystem::path kFixtures = std::filesystem::path(SP_SHARED_TESTDATA_DIR) / "deals";
const std::filesystem::path kGolden = std::filesystem::path(SP_TEST_DATA_DIR) / "deals";

DealSet Fixture() {
  ScriptedPrompter prompter;
  return ReadDealFile(kFixtures / "sixteen.pbn", prompter);
}

// Compares with a golden file; SP_UPDATE_GOLDEN=1 rewrites it for review.
void ExpectGolden(const std::string& actual, const char* name) {
  const auto path = kGolden / name;
  if (std::getenv("SP_UPDATE_GOLDEN")) std::ofstream(path, std::ios::binary) << actual;
  std::ifstream in(path, std::ios::binary);
  ASSERT_TRUE(in) << path;
  std::stringstream expected;
  expected << in.rdbuf();
  EXPECT_EQ(actual, expected.str()) << name;
}

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(DealWriters, TextDiagramsThreeBoardsARow) {
  DealSet set = Fixture();
  set.high = 4;
  std::string text = PrintDealTXT(set, 3, false);
  ExpectGolden(text, "boards_1_to_4.txt");
  auto lines = LinesOf(text);
  ASSERT_EQ(lines.size(), 2u * (12 + 2));
  // Board n of a row starts at column 2 + 41 n; North 10 further, East 18.
  EXPECT_EQ(lines[0].find("Board 1"), 1u);
  EXPECT_EQ(lines[0].find("Board 2"), 42u);
  EXPECT_EQ(lines[0].find("Board 3"), 83u);
  EXPECT_EQ(lines[0].find("S 65"), 11u);
  EXPECT_EQ(lines[4].find("S Q432"), 1u);
  EXPECT_EQ(lines[4].find("S AK87"), 19u);
  EXPECT_EQ(lines[8].find("S JT9"), 11u);
  EXPECT_EQ(lines[12], "");
  EXPECT_EQ(lines[13], "");
  EXPECT_EQ(lines[14], " Board 4   S Q942");
  EXPECT_EQ(lines[16], " Game All  D Q94");
}

TEST(DealWriters, WideDiagramsLeaveOutMissingBoardsAndCycleDealers) {
  DealSet set = Fixture();
  set.hands[17] = set.hands[1];
  set.present[17] = true;
  set.present[16] = false;
  set.low = 15;
  set.high = 17;
  std::string text = PrintDealTXT(set, 2, true);
  ExpectGolden(text, "boards_15_to_17_wide.txt");
  auto lines = LinesOf(text);
  ASSERT_EQ(lines.size(), 2u * 14);
  EXPECT_EQ(lines[0], " Board 15  S AQJ");  // board 16 left out of its row
  EXPECT_EQ(lines[14], " Board 17  S 65");
  EXPECT_EQ(lines[15], " Dealer N  H A53");
  EXPECT_EQ(lines[16], " Love All  D JT7");
}

TEST(DealWriters, NotesMakeAThirteenthLineUnderTheirBoard) {
  DealSet set = Fixture();
  set.high = 2;
  std::vector<std::string> notes(201);
  notes[1] = "Makes EW 4S";
  notes[2] = "Makes NS 6C";
  auto lines = LinesOf(PrintDealTXT(set, 3, false, &notes));
  ASSERT_EQ(lines.size(), 13u + 2);
  EXPECT_EQ(lines[11], "           C Q83                                    C Q82");
  EXPECT_EQ(lines[12], " Makes EW 4S                              Makes NS 6C");
}

TEST(DealWriters, HtmlDiagramOfOneBoard) {
  DealSet set = Fixture();
  const std::string expected =
      "<TABLE Align=center CELLPADDING=4 Style=\"font-family:'Times New Roman';font-size:11pt\">\n"
      "<TBODY Align=left>\n"
      "<TR><TD Width='33%'>&nbsp;</TD><TD Width='33%'>&spades;65<BR><Font color=Red>&hearts;</Font>A53<BR>"
      "<Font color=Red>&diams;</Font>JT7<BR>&clubs;AK762<BR></TD><TD Width='33%'>&nbsp;</TD></TR>\n"
      "<TR><TD Width='33%'>&spades;Q432<BR><Font color=Red>&hearts;</Font>KJ76<BR>"
      "<Font color=Red>&diams;</Font>64<BR>&clubs;JT4<BR></TD><TD Width='33%'>&nbsp;</TD>"
      "<TD Width='33%'>&spades;AK87<BR><Font color=Red>&hearts;</Font>QT4<BR>"
      "<Font color=Red>&diams;</Font>AK98<BR>&clubs;95<BR></TD></TR>\n"
      "<TR><TD Width='33%'>&nbsp;</TD><TD Width='33%'>&spades;JT9<BR><Font color=Red>&hearts;</Font>982<BR>"
      "<Font color=Red>&diams;</Font>Q532<BR>&clubs;Q83<BR></TD><TD Width='33%'>&nbsp;</TD></TR>\n"
      "</TBODY></TABLE>\n</TH></TR>\n";
  EXPECT_EQ(PrintDealHTM(set, 1), expected);
  EXPECT_EQ(PrintDealHTM(set, 17), "");
}

TEST(DealWriters, XmlHandSet) {
  DealSet set = Fixture();
  set.low = 5;
  set.high = 5;
  XmlElementWriter xml;
  PrintDealXML(set, "Swiss <Pairs> & Co", "05/01/2024", xml);
  EXPECT_EQ(xml.depth(), 0);
  ExpectGolden(xml.text(), "handset_board_5.xml");
  EXPECT_NE(xml.text().find("<LINE>Swiss &lt;Pairs&gt; &amp; Co</LINE>"), std::string::npos);
  EXPECT_NE(xml.text().find("<HANDSET HANDSET_ID=\"Red\">"), std::string::npos);
  EXPECT_NE(xml.text().find("<HEARTS>-</HEARTS>"), std::string::npos);
}

TEST(XmlElementWriter, NestsEscapesAndRefusesAStrayClose) {
  XmlElementWriter xml;
  xml.Open("A", {{"k", "x\"y"}});
  xml.Element("B", "1<2");
  xml.Close();
  EXPECT_EQ(xml.text(),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<A k=\"x&quot;y\">\n  <B>1&lt;2</B>\n</A>\n");
  EXPECT_THROW(xml.Close(), std::logic_error);
}

}  // namespace
}  // namespace swisspairs
