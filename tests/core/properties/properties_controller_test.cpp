// The properties screen's behaviour: the grid, its checks, editing,
// Cut/Copy/Paste, default strat levels, the carry-forward import, the
// printed list, OK and Cancel.
#include "properties/properties_controller.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/properties/properties_fixture.h"

namespace swisspairs {
namespace {

// The text a ticked Grx cell shows; an unticked cell shows "q".
const std::string kTick(kGrxTicked);

class PropertiesControllerTest : public ::testing::Test, public test::PropertiesWorld {
 protected:
  // Clearing the prompter after Open leaves only the messages from the steps that follow. ASSERT
  // in a void helper returns from the helper alone, so the test carries on.
  void OpenGrid() {
    ASSERT_TRUE(controller.Open());
    prompter.Clear();
  }
  const std::string& Cell(int row, int col) const {
    return controller.rows()[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
  }
  // The C/F column top to bottom.
  std::vector<std::string> CarryColumn() const {
    std::vector<std::string> out;
    for (const PropertiesRow& r : controller.rows()) out.push_back(r[kPropCf]);
    return out;
  }
  std::filesystem::path Xml(const std::string& name, const std::string& body) {
    const auto file = temp.path() / name;
    std::ofstream(file) << body;
    return file;
  }

  // Declared after the fixture bases so the world it reads already exists; temp.path() is the
  // first XML folder offered.
  PropertiesController controller{access, decoder, settings, prompter, temp.path()};
};

// Open backs up once and lists session 1's six pairs across records 21 and 22. Numbers are shown
// in shortest form with zero as empty, and GradingExempt 255 shows the tick. The cursor starts at
// row 0 in the Adj column, and a second controller fails Open when the backup fails.
TEST_F(PropertiesControllerTest, OpenSavesAndShowsSessionOnePairs) {
  Record(21).PairAdjust[1] = 1.5f;
  Record(21).Category[1] = "AB";
  Record(21).StratLevel[1] = "B";
  Record(21).GradingExempt[1] = 255;
  Record(22).CarryForward[2] = 3.25f;
  ASSERT_TRUE(controller.Open());
  EXPECT_EQ(access.saves, 1);
  EXPECT_EQ(controller.caption(), "Event 20   Riverside");
  ASSERT_EQ(controller.rows().size(), 6u);
  EXPECT_EQ(controller.rows()[1],
            (PropertiesRow{"2", "Dee Dunn", "Fay Ford", "1.5", "AB", "B", kTick, ""}));
  EXPECT_EQ(controller.rows()[5], (PropertiesRow{"6", "Cid Cole", "Dee Dunn", "", "", "A", "q", "3.25"}));
  EXPECT_EQ(controller.current_row(), 0);
  EXPECT_EQ(controller.current_col(), kPropAdj);
  EXPECT_TRUE(controller.ticks().rank);
  EXPECT_TRUE(controller.ticks().strat);

  access.save_ok = false;
  PropertiesController again{access, decoder, settings, prompter, temp.path()};
  EXPECT_FALSE(again.Open());
}

TEST_F(PropertiesControllerTest, TypedTextsAreStoredAsTheFieldsHoldThem) {
  struct Case {
    int col;
    std::string typed;
    float number;       // Adj and C/F
    std::string text;   // Cat and Str
  };
  // Adj is rounded to two places (1.235 gives 1.24) and empty means 0. C/F is trimmed, and Cat is
  // trimmed and cut to four characters, each accented letter counting as one. Str keeps only the
  // first letter, in capitals.
  const std::vector<Case> cases = {
      {kPropAdj, "1.235", 1.24f, ""},   {kPropAdj, "-1.235", -1.24f, ""}, {kPropAdj, "", 0, ""},
      {kPropAdj, "32768", 32768, ""},   {kPropCf, "2.5", 2.5f, ""},       {kPropCf, " -7 ", -7, ""},
      {kPropCat, "ABCDEF", 0, "ABCD"},  {kPropCat, " xy ", 0, "xy"},      {kPropCat, "ÉÈàü12", 0, "ÉÈàü"},
      {kPropStr, "b", 0, "B"},          {kPropStr, " c ", 0, "C"},        {kPropStr, "dx", 0, "D"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    OpenGrid();
    // Row 4 is event pair 5, which is index 1 of section B's record 22.
    controller.EnterCell(4, c.col);  // event pair 5 = section B's local pair 2
    EXPECT_TRUE(controller.EditCell(c.typed, PropertiesKey::kLeave));
    EXPECT_TRUE(prompter.Texts().empty());
    ASSERT_EQ(controller.Ok(), PropertiesNext::kEventMenu);
    const EventRecord& b = access.saved.records.at(22).event;
    if (c.col == kPropAdj) {
      EXPECT_FLOAT_EQ(b.PairAdjust[1], c.number);
    }
    if (c.col == kPropCf) {
      EXPECT_FLOAT_EQ(b.CarryForward[1], c.number);
    }
    if (c.col == kPropCat) {
      EXPECT_EQ(b.Category[1], c.text);
    }
    if (c.col == kPropStr) {
      EXPECT_EQ(b.StratLevel[1], c.text);
    }
  }
  // Session 2 is never written.
  EXPECT_FLOAT_EQ(access.saved.records.at(23).event.PairAdjust[1], 7);
  EXPECT_EQ(access.saved.records.at(23).event.GradingExempt[1], 9);
}

TEST_F(PropertiesControllerTest, AdjAndCarryForwardRefuseWhatIsNotASmallNumber) {
  struct Case {
    int col;
    std::string typed;
    std::string message;  // empty: accepted
  };
  // Both numeric columns accept -32768 to 32768 inclusive. A comma decimal, trailing letters, nan
  // and inf all count as non-numeric, while Cat and Str accept anything.
  const std::vector<Case> cases = {
      {kPropAdj, "abc", "abc is a Non-Numeric Entry"},
      {kPropAdj, "1,5", "1,5 is a Non-Numeric Entry"},
      {kPropAdj, "nan", "nan is a Non-Numeric Entry"},
      {kPropAdj, "32768.01", "32768.01 is an Invalid Adjust"},
      {kPropAdj, "-32769", "-32769 is an Invalid Adjust"},
      {kPropAdj, "-32768", ""},
      {kPropCf, "12x", "12x is a Non-Numeric Entry"},
      {kPropCf, "40000", "40000 is an Invalid Adjust"},
      {kPropCf, "inf", "inf is a Non-Numeric Entry"},
      {kPropCf, "32768", ""},
      {kPropCat, "abc", ""},
      {kPropStr, "9", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    OpenGrid();
    controller.EnterCell(0, c.col);
    const bool accepted = controller.EditCell(c.typed, PropertiesKey::kEnter);
    EXPECT_EQ(accepted, c.message.empty());
    EXPECT_EQ(prompter.LastText(), c.message);
    // A refused entry empties the cell and keeps the cursor on the row; an accepted Enter moves
    // down.
    EXPECT_EQ(Cell(0, c.col), accepted ? c.typed : "");  // a refused cell is emptied
    EXPECT_EQ(controller.current_row(), accepted ? 1 : 0);
  }
}

// Down and Enter move down but stop at row 5, and Leave stays put. Typing into a fixed column
// changes nothing.
TEST_F(PropertiesControllerTest, EnterMovesDownButNotPastTheLastRow) {
  OpenGrid();
  controller.EnterCell(4, kPropCat);
  EXPECT_TRUE(controller.EditCell("X", PropertiesKey::kDown));
  EXPECT_EQ(controller.current_row(), 5);
  EXPECT_TRUE(controller.EditCell("Y", PropertiesKey::kEnter));
  EXPECT_EQ(controller.current_row(), 5);
  EXPECT_EQ(Cell(5, kPropCat), "Y");
  controller.EnterCell(2, kPropCat);
  EXPECT_TRUE(controller.EditCell("Z", PropertiesKey::kLeave));
  EXPECT_EQ(controller.current_row(), 2);
  // Fixed columns take no typing.
  controller.EnterCell(2, kPropPlayer1);
  controller.EditCell("Someone", PropertiesKey::kEnter);
  EXPECT_EQ(Cell(2, kPropPlayer1), "Jim Visitor");
}

// Only a click on Grx toggles the tick, and a row outside the grid is ignored. Ok stores a tick as
// 255 and "q" as 0.
TEST_F(PropertiesControllerTest, GrxClickToggles) {
  OpenGrid();
  controller.ClickCell(3, kPropGrx);
  EXPECT_EQ(Cell(3, kPropGrx), kTick);
  controller.ClickCell(3, kPropAdj);
  EXPECT_EQ(Cell(3, kPropAdj), "");
  ASSERT_EQ(controller.Ok(), PropertiesNext::kEventMenu);
  EXPECT_EQ(access.saved.records.at(22).event.GradingExempt[0], 255);
  controller.ClickCell(3, kPropGrx);
  EXPECT_EQ(Cell(3, kPropGrx), "q");
  controller.ClickCell(99, kPropGrx);  // outside the grid: nothing
  ASSERT_EQ(controller.Ok(), PropertiesNext::kEventMenu);
  EXPECT_EQ(access.saved.records.at(22).event.GradingExempt[0], 0);
}

// Copy puts the corners in order and joins cells with tabs and rows with a newline, with no
// trailing newline; Grx is copied as its shown face. Paste starts at the current cell and returns
// the pasted size in rows and columns.
TEST_F(PropertiesControllerTest, CopyAndPasteCarryTheGrxFaces) {
  Record(21).PairAdjust[0] = 2;
  Record(21).GradingExempt[1] = 255;
  Record(21).CarryForward[1] = 4.5f;
  Record(21).Category[0] = "B";
  OpenGrid();
  const std::string clip = controller.Copy(1, kPropCf, 0, kPropAdj);  // corners in any order
  EXPECT_EQ(clip, "2\tB\tA\tq\t\n\t\tA\t" + kTick + "\t4.5");
  controller.EnterCell(3, kPropAdj);
  EXPECT_EQ(controller.Paste(clip), (std::pair<int, int>{2, 5}));
  EXPECT_EQ(controller.rows()[3], (PropertiesRow{"4", "Ann Able", "Dee Dunn", "2", "B", "A", "q", ""}));
  EXPECT_EQ(controller.rows()[4], (PropertiesRow{"5", "Bob Baker", "Eve Eden", "", "", "A", kTick, "4.5"}));
  EXPECT_TRUE(prompter.Texts().empty());
}

TEST_F(PropertiesControllerTest, PastedNumbersGetTheTypedChecks) {
  struct Case {
    std::string clip;
    int row, col;
    std::vector<std::string> messages;
    std::vector<std::string> carry;  // the C/F column after the paste
  };
  // Pasted numbers go through the typed checks, and each refused one gives its own message. A
  // paste stops at the last row and the last column, and "8" in Grx is no tick, so that cell stays
  // "q".
  const std::vector<Case> cases = {
      {"x\t\t\tq\t5", 0, kPropAdj, {"x is a Non-Numeric Entry"}, {"5", "", "", "", "", ""}},
      {"7\r\n99999\r\nabc\r\n", 2, kPropCf, {"99999 is an Invalid Adjust", "abc is a Non-Numeric Entry"},
       {"", "", "7", "", "", ""}},
      {"1\n2\n3\n4", 4, kPropCf, {}, {"", "", "", "", "1", "2"}},  // clipped at the last row
      {"8\t9\t1", 0, kPropGrx, {}, {"9", "", "", "", "", ""}},     // and at the last column
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clip);
    OpenGrid();
    controller.EnterCell(c.row, c.col);
    controller.Paste(c.clip);
    EXPECT_EQ(prompter.Texts(), c.messages);
    EXPECT_EQ(CarryColumn(), c.carry);
  }
  EXPECT_EQ(Cell(0, kPropGrx), "q");  // "8" is no tick
  // Paste over the fixed columns leaves the names alone.
  OpenGrid();
  controller.EnterCell(0, kPropPair);
  controller.Paste("a\tb\tc\t1.5");
  EXPECT_EQ(controller.rows()[0], (PropertiesRow{"1", "Cid Cole", "Bob Baker", "1.5", "", "A", "q", ""}));
}

// Cut returns the same text as Copy, then empties Adj, Cat, Str and C/F and unticks Grx; the fixed
// columns keep their text.
TEST_F(PropertiesControllerTest, CutEmptiesTheEditableCells) {
  Record(21).PairAdjust[0] = 2;
  Record(21).GradingExempt[0] = 255;
  OpenGrid();
  EXPECT_EQ(controller.Cut(0, kPropPair, 0, kPropCf), "1\tCid Cole\tBob Baker\t2\t\tA\t" + kTick + "\t");
  EXPECT_EQ(controller.rows()[0], (PropertiesRow{"1", "Cid Cole", "Bob Baker", "", "", "", "q", ""}));
}

// No keeps the screen with no reload; Yes restores the backup from Open, dropping the typed 5.
TEST_F(PropertiesControllerTest, CancelAsksAndReloads) {
  OpenGrid();
  controller.EnterCell(0, kPropAdj);
  controller.EditCell("5", PropertiesKey::kLeave);
  prompter.PlanAnswers({Answer::No});
  EXPECT_EQ(controller.Cancel(), PropertiesNext::kStay);
  EXPECT_EQ(prompter.LastText(),
            "You will lose any changes that have been made ?\nAre you sure you wish to Cancel.");
  EXPECT_EQ(access.reloads, 0);
  prompter.PlanAnswers({Answer::Yes});
  EXPECT_EQ(controller.Cancel(), PropertiesNext::kEventMenu);
  EXPECT_EQ(access.reloads, 1);
  EXPECT_FLOAT_EQ(Record(21).PairAdjust[0], 0);
}

// Ok saves both ticks as "0" or "1", and a failed backup keeps the screen open.
TEST_F(PropertiesControllerTest, OkStoresTheTicksAndAFailedSaveStays) {
  OpenGrid();
  controller.SetStratTick(false);
  ASSERT_EQ(controller.Ok(), PropertiesNext::kEventMenu);
  EXPECT_EQ(settings.Get("KVD", "Properties", "Strat"), "0");
  EXPECT_EQ(settings.Get("KVD", "Properties", "Rank"), "1");
  access.save_ok = false;
  EXPECT_EQ(controller.Ok(), PropertiesNext::kStay);
}

// Ok to the first question and Yes to the copy set the levels, fill Category and mark the master
// record 20. The typed Adj value survives.
TEST_F(PropertiesControllerTest, DefaultStratLevelsKeepWhatWasTyped) {
  OpenGrid();
  controller.EnterCell(0, kPropAdj);
  controller.EditCell("2.5", PropertiesKey::kLeave);
  prompter.PlanAnswers({Answer::Ok, Answer::Yes});
  EXPECT_TRUE(controller.SetStratLevels());
  EXPECT_EQ(prompter.Texts(), (std::vector<std::string>{
                                  "Set default combined Strat Levels based on individual Player Strat Levels?",
                                  "Warning: This will remove any existing flags!\nCopy strat levels to Category Flags?",
                                  "Strat Levels have been set"}));
  EXPECT_TRUE(Record(20).StratLevelsSet);
  EXPECT_EQ(controller.rows()[0], (PropertiesRow{"1", "Cid Cole", "Bob Baker", "2.5", "B", "B", "q", ""}));
  EXPECT_EQ(controller.rows()[5][kPropCat], "BC");

  // Cancel at the first question changes nothing.
  Record(20).StratLevelsSet = false;
  prompter.Clear();
  prompter.PlanAnswers({Answer::Cancel});
  EXPECT_FALSE(controller.SetStratLevels());
  EXPECT_EQ(prompter.Texts().size(), 1u);
  EXPECT_FALSE(Record(20).StratLevelsSet);
}

TEST_F(PropertiesControllerTest, AFailedDefaultStratLevelsSaysSoAndSetsNothing) {
  OpenGrid();
  // Session 2's record went missing from memory: the strat walk cannot
  // tell the sessions apart and fails.
  access.ev.records.erase(23);
  prompter.PlanAnswers({Answer::Ok, Answer::No});
  EXPECT_FALSE(controller.SetStratLevels());
  const std::vector<std::string> texts = prompter.Texts();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_NE(texts[2].find("in procedure SetDefaultStrats of Form frmProperties"), std::string::npos) << texts[2];
  EXPECT_FALSE(Record(20).StratLevelsSet);
}

// No to the question ends the import; the folder offered is still the temporary one.
TEST_F(PropertiesControllerTest, CarryForwardFromXml) {
  OpenGrid();
  prompter.PlanAnswers({Answer::No});
  EXPECT_FALSE(controller.CarryForwardStart());
  EXPECT_EQ(prompter.LastText(), "Use Total Scores from an XML file as Carry Forward values?");
  EXPECT_EQ(controller.xml_folder(), temp.path());

  const auto file = Xml("good.xml", R"(<EVENT><PARTICIPANTS>
      <PAIR><PAIR_NUMBER>1</PAIR_NUMBER><TOTAL_SCORE>10.5</TOTAL_SCORE><TOTAL_SCORE>2.25</TOTAL_SCORE></PAIR>
      <PAIR><PAIR_NUMBER> 4 </PAIR_NUMBER><TOTAL_SCORE>-3</TOTAL_SCORE></PAIR>
      <PAIR><TOTAL_SCORE>6</TOTAL_SCORE></PAIR>
      <PAIR><PAIR_NUMBER>6</PAIR_NUMBER></PAIR>
      <PLAYER><PAIR_NUMBER>2</PAIR_NUMBER><TOTAL_SCORE>9</TOTAL_SCORE></PLAYER>
      </PARTICIPANTS></EVENT>)");
  ASSERT_TRUE(std::filesystem::create_directory(temp.path() / "xml"));
  const auto moved = temp.path() / "xml" / "good.xml";
  std::filesystem::rename(file, moved);
  // A PAIR's TOTAL_SCOREs are summed (10.5 + 2.25 = 12.75), PLAYER elements are skipped, so pair 2
  // stays empty, and the file's folder is remembered.
  EXPECT_TRUE(controller.CarryForwardFile(moved));
  EXPECT_EQ(CarryColumn(), (std::vector<std::string>{"12.75", "", "", "6", "", ""}));
  EXPECT_EQ(controller.xml_folder(), temp.path() / "xml");
  // Nothing reaches the records before OK.
  EXPECT_FLOAT_EQ(Record(21).CarryForward[0], 0);
  ASSERT_EQ(controller.Ok(), PropertiesNext::kEventMenu);
  EXPECT_FLOAT_EQ(access.saved.records.at(21).event.CarryForward[0], 12.75f);
  EXPECT_FLOAT_EQ(access.saved.records.at(22).event.CarryForward[0], 6);
}

TEST_F(PropertiesControllerTest, AMalformedXmlFileChangesNoCell) {
  struct Case {
    std::string body;
    std::string message;
  };
  const std::string pair1 = "<PAIR><PAIR_NUMBER>1</PAIR_NUMBER><TOTAL_SCORE>5</TOTAL_SCORE></PAIR>";
  const std::vector<Case> cases = {
      {"<EVENT><PARTICIPANTS>", "XML File Load failed"},
      {"<EVENT><PARTICIPANTS/></EVENT>", "Unexpected XML format - PARTICIPANTS has no child nodes"},
      {"<EVENT><PAIRS>" + pair1 + "</PAIRS></EVENT>", "Unexpected XML format - PARTICIPANTS has no child nodes"},
      {"<P><PARTICIPANTS><PAIR><TOTAL_SCORE>5</TOTAL_SCORE></PAIR></PARTICIPANTS></P>",
       "PAIR 1 has no PAIR_NUMBER"},
      {"<P><PARTICIPANTS>" + pair1 + "<PAIR><PAIR_NUMBER>0</PAIR_NUMBER></PAIR></PARTICIPANTS></P>",
       "Pair Number 0 is not valid"},
      {"<P><PARTICIPANTS>" + pair1 + "<PAIR><PAIR_NUMBER>-2</PAIR_NUMBER></PAIR></PARTICIPANTS></P>",
       "Pair Number -2 is not valid"},
      {"<P><PARTICIPANTS><PAIR><PAIR_NUMBER>x</PAIR_NUMBER></PAIR></PARTICIPANTS></P>", "Pair Number x is not valid"},
      {"<P><PARTICIPANTS>" + pair1 + "<PAIR><PAIR_NUMBER>7</PAIR_NUMBER></PAIR></PARTICIPANTS></P>",
       "Pair Number 7 too large"},
      {"<P><PARTICIPANTS>" + pair1 +
           "<PAIR><PAIR_NUMBER>2</PAIR_NUMBER><TOTAL_SCORE>1O</TOTAL_SCORE></PAIR></PARTICIPANTS></P>",
       "TOTAL_SCORE 1O of Pair Number 2 is not a number"},
      {"<P><PARTICIPANTS>" + pair1 +
           "<PAIR><PAIR_NUMBER>2</PAIR_NUMBER><TOTAL_SCORE>30000</TOTAL_SCORE><TOTAL_SCORE>3000</TOTAL_SCORE>"
           "</PAIR></PARTICIPANTS></P>",
       "Carry Forward of Pair Number 2 is an Invalid Adjust"},
  };
  // Every error gives a single message and leaves the typed 9 where it was, so a file is applied
  // whole or not at all. A missing file gives the same message as an unreadable one.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    OpenGrid();
    controller.EnterCell(5, kPropCf);
    controller.EditCell("9", PropertiesKey::kLeave);
    EXPECT_FALSE(controller.CarryForwardFile(Xml("bad.xml", c.body)));
    EXPECT_EQ(prompter.Texts(), std::vector<std::string>{c.message});
    EXPECT_EQ(CarryColumn(), (std::vector<std::string>{"", "", "", "", "", "9"}));
  }
  OpenGrid();
  EXPECT_FALSE(controller.CarryForwardFile(temp.path() / "none.xml"));
  EXPECT_EQ(prompter.LastText(), "XML File Load failed");
}

// PrintProperties stores the grid into the records in memory before building the table, but takes
// no backup.
TEST_F(PropertiesControllerTest, PrintStoresTheGridFirst) {
  OpenGrid();
  controller.EnterCell(1, kPropAdj);
  controller.EditCell("-1.5", PropertiesKey::kLeave);
  const GridTable t = controller.PrintProperties();
  ASSERT_EQ(t.rows.size(), 6u);
  EXPECT_EQ(t.rows[1][3], "-1.5");
  EXPECT_FLOAT_EQ(Record(21).PairAdjust[1], -1.5f);
  EXPECT_EQ(access.saves, 1);  // in memory only
}

}  // namespace
}  // namespace swisspairs
