/*
 * Tests the names-entry controller against an in-memory event and a player file in a temporary
 * folder. The fixture adds three members and builds a two-section event, and most tests then call
 * Open, which takes a backup before anything is shown. Tests then drive cell entry, picking,
 * import, duplicate checks, OK and Cancel through a scripted prompter whose planned answers reply
 * to each question in order. Results are read from the grid rows, the prompter's recorded texts,
 * the event records in memory and the player store. Ok writes the grid into the section records
 * and backs up again, while Cancel restores the last backup.
 */
#include "players/names_controller.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/prompter.h"
#include "common/settings_store.h"
#include "store/record_file.h"
#include "support/temp_folder.h"

namespace swisspairs {
namespace {

// The loaded event in memory; saves and reloads are counted, a reload puts
// back the records as they were when the event was "saved".
class MemoryNamesAccess : public NamesEventAccess {
 public:
  // Hands out the live event itself, so whatever the controller changes through it is what the
  // tests read back.
  LoadedEvent& Event() override { return ev; }
  // Counts each backup and always takes the copy, even when it reports failure, so tests can make
  // Open or Ok fail by clearing save_ok.
  bool BackupEvent() override {
    ++saves;
    saved = ev;
    return save_ok;
  }
  // Puts back the copy from the last BackupEvent, undoing every change made since; it never fails.
  bool ReloadEvent() override {
    ++reloads;
    ev = saved;
    return true;
  }
  LoadedEvent ev;
  LoadedEvent saved;
  int saves = 0;
  int reloads = 0;
  bool save_ok = true;
};

class NamesControllerTest : public ::testing::Test {
 protected:
  // John (member, number 12345, partner Mary Jones), Mary (not a club member, no number) and Ann
  // (number 555) become the player file in that order.
  NamesControllerTest() {
    AddPlayer("John", "Smith", "12345", "Y", "Mary Jones");  // 1
    AddPlayer("Mary", "Jones", "", "N", "");                 // 2
    AddPlayer("Ann", "Able", "555", "Y", "");                // 3
    // Event 3: a master of sections 4 (A, 3 pairs) and 5 (B, 2 pairs).
    EventRecords master;
    master.event.EventKind = kKindMultiSection;
    master.event.ComponentCount = 2;
    master.event.Components[0] = 4;
    master.event.Components[1] = 5;
    master.event.Session = 1;
    EventRecords a;
    a.event.Pairs = 3;
    a.event.FirstPair = 1;
    a.event.SectionName = "A";
    // Pair 1 holds John's number and Mary's name in lower case, pair 2 a first player absent from
    // the player file, and pair 3 nothing; these give the white, non-member, visitor and empty
    // cases checked on Open.
    a.names.FirstPlayer[0] = "12345";
    a.names.SecondPlayer[0] = "mary jones";
    a.names.FirstPlayer[1] = "Jim Visitor";
    EventRecords b;
    b.event.Pairs = 2;
    b.event.FirstPair = 4;
    b.event.SectionName = "B";
    access_.ev.current_event_number = 3;
    access_.ev.heading = "Event 3   Club";
    access_.ev.records[3] = master;
    access_.ev.records[4] = a;
    access_.ev.records[5] = b;
  }
  void AddPlayer(const char* first, const char* surname, const char* number, const char* cm,
                 const char* partner) {
    PlayerRecord r = InitialiseMember();
    r.FirstName = first;
    r.Surname = surname;
    r.NBONumber = number;
    r.ClubMember = cm;
    r.Partner = partner;
    store_.AddMember(r);
  }
  // Row is zero-based but col is 1 for the first player and 2 for the second, so Cell(0, 1) is
  // pair 1's first player.
  const NamesCell& Cell(int row, int col) const {
    return controller_.rows()[static_cast<std::size_t>(row)].cells[static_cast<std::size_t>(col - 1)];
  }
  // at() throws for a missing record number instead of quietly creating an empty one.
  const NamesRecord& Names(int n) { return access_.ev.records.at(n).names; }

  test::TempFolder temp_;
  // Members are built in declaration order, so temp_ must come before every path built from it and
  // the controller must come last; its names settings are read once here, so later changes to
  // settings_ do not reach controller_.
  PlayerStore store_{temp_.path() / "SPMembers.dat"};
  ScriptedPrompter prompter_;
  SettingsStore settings_{temp_.path() / "config"};
  NameDecoder decoder_{store_, prompter_, NameOptions{}};
  MemoryNamesAccess access_;
  NamesController controller_{access_, store_, decoder_, settings_,
                              ReadNamesSettings(settings_, temp_.path()), prompter_};
};

// Open backs up once, shows section A with pair numbers counted from FirstPair, and shows a stored
// number as the member's name while keeping the number as the stored value. Mary's ClubMember "N"
// gives the non-member colour, the unknown Jim gives the visitor colour, and an empty cell stays
// white.
TEST_F(NamesControllerTest, OpenShowsTheFirstSectionDecodedAndColoured) {
  ASSERT_TRUE(controller_.Open());
  EXPECT_EQ(access_.saves, 1);
  EXPECT_EQ(controller_.caption(), "Event 3   Club");
  EXPECT_EQ(controller_.SectionNames(), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(controller_.sessions(), std::vector<int>{1});
  ASSERT_EQ(controller_.rows().size(), 3u);
  EXPECT_EQ(controller_.rows()[2].pair, 3);
  EXPECT_EQ(Cell(0, 1).text, "John Smith");
  EXPECT_EQ(Cell(0, 1).stored, "12345");
  EXPECT_EQ(Cell(0, 1).colour, CellColour::kWhite);
  EXPECT_EQ(Cell(0, 2).text, "Mary Jones");
  EXPECT_EQ(Cell(0, 2).colour, CellColour::kNonMember);
  EXPECT_EQ(Cell(1, 1).colour, CellColour::kVisitor);
  EXPECT_EQ(Cell(1, 2).colour, CellColour::kWhite);  // empty
  EXPECT_EQ(controller_.player_list().size(), 3u);
  EXPECT_EQ(controller_.details().club_id, "1");
  EXPECT_EQ(controller_.details().number, "12345");
  EXPECT_EQ(controller_.PidCheckLabel(), "PID Check Enabled");
  EXPECT_EQ(controller_.NumberHeader(), "RVONo");
}

// With Enter, column 1 moves to column 2 of the same row, and column 2 of the last row wraps to
// row 0, column 1. A member number keeps its number as the stored value, but "2" shows Mary Jones
// and stores nothing.
TEST_F(NamesControllerTest, TypingMovesAndKeepsRecognisedNumbers) {
  ASSERT_TRUE(controller_.Open());
  controller_.EnterCell(2, 1);
  controller_.EditCell("555", EditKey::kEnter);  // a member number
  EXPECT_EQ(Cell(2, 1).text, "Ann Able");
  EXPECT_EQ(Cell(2, 1).stored, "555");
  EXPECT_EQ(controller_.current_row(), 2);
  EXPECT_EQ(controller_.current_col(), 2);
  controller_.EditCell("2", EditKey::kEnter);  // a PID: the name, no number
  EXPECT_EQ(Cell(2, 2).text, "Mary Jones");
  EXPECT_EQ(Cell(2, 2).stored, "");
  EXPECT_EQ(controller_.current_row(), 0);  // from the last row back to row 1
  EXPECT_EQ(controller_.current_col(), 1);
  // An unknown name is proper-cased and coloured as a visitor. Down moves one row, and each "x"
  // typed with Up lands in rows 1 and then 0.
  controller_.EditCell("o'brien", EditKey::kDown);
  EXPECT_EQ(Cell(0, 1).text, "O'Brien");
  EXPECT_EQ(Cell(0, 1).colour, CellColour::kVisitor);
  EXPECT_EQ(controller_.current_row(), 1);
  controller_.EditCell("x", EditKey::kUp);
  EXPECT_EQ(controller_.current_row(), 0);
  controller_.EditCell("x", EditKey::kUp);
  EXPECT_EQ(controller_.current_row(), 0);  // not above row 1
  controller_.EnterCell(2, 1);
  controller_.EditCell("zz", EditKey::kDown);
  EXPECT_EQ(controller_.current_row(), 2);  // not past the last row
  // Escape throws away the text given and keeps "Zz", the proper-cased "zz" from the step before;
  // Leave stores the text exactly as given.
  controller_.EditCell("ignored", EditKey::kEscape);
  EXPECT_EQ(Cell(2, 1).text, "Zz");
  controller_.EditCell("left as typed", EditKey::kLeave);
  EXPECT_EQ(Cell(2, 1).text, "left as typed");
  controller_.EnterCell(0, 2);
  // Entering John's number loads his Partner field into partner().
  controller_.EditCell("12345", EditKey::kEnter);
  EXPECT_EQ(controller_.partner(), "Mary Jones");
  // The one planned Ok answers the duplicate warning for the two "X" cells, so Ok goes on to save.
  prompter_.PlanAnswers({Answer::Ok});  // "X" is in rows 1 and 2
  ASSERT_EQ(controller_.Ok(), NamesNext::kEventMenu);
  EXPECT_EQ(Names(4).FirstPlayer[2], "left as typed");
  EXPECT_EQ(Names(4).SecondPlayer[2], "Mary Jones");
  EXPECT_EQ(Names(4).SecondPlayer[0], "12345");  // the number, not the name
}

// With no edits, Ok writes back the stored values, not the shown text, takes a second backup and
// saves the proper-case option as "1".
TEST_F(NamesControllerTest, UneditedCellsKeepTheirStoredNumbers) {
  ASSERT_TRUE(controller_.Open());
  ASSERT_EQ(controller_.Ok(), NamesNext::kEventMenu);
  EXPECT_EQ(Names(4).FirstPlayer[0], "12345");
  // Stored as typed, shown in proper case: kept as stored.
  EXPECT_EQ(Names(4).SecondPlayer[0], "mary jones");
  EXPECT_EQ(access_.saves, 2);
  EXPECT_EQ(settings_.Get("KVD", "Names", "chkConvertPC"), "1");
}

// PickPlayer fills the current cell like a typed member number, loads the partner and moves to
// column 2, where PickPartner places Mary. A player number with no match leaves the cell
// unchanged.
TEST_F(NamesControllerTest, PickingAPlayerAndThePartner) {
  ASSERT_TRUE(controller_.Open());
  controller_.EnterCell(2, 1);
  controller_.PickPlayer(1);
  EXPECT_EQ(Cell(2, 1).text, "John Smith");
  EXPECT_EQ(Cell(2, 1).stored, "12345");
  EXPECT_EQ(Cell(2, 1).colour, CellColour::kWhite);
  EXPECT_EQ(controller_.partner(), "Mary Jones");
  EXPECT_EQ(controller_.current_col(), 2);
  controller_.PickPartner();
  EXPECT_EQ(Cell(2, 2).text, "Mary Jones");
  EXPECT_EQ(Cell(2, 2).colour, CellColour::kNonMember);
  controller_.EnterCell(1, 2);
  controller_.PickPlayer(99);  // not a player: nothing
  EXPECT_EQ(Cell(1, 2).text, "");
}

// "JOHN smith" entered with Leave matches pair 1's John Smith ignoring case. The warning names the
// later pair in capitals and defaults to Cancel, and answering Cancel keeps the screen without a
// backup.
TEST_F(NamesControllerTest, DuplicateNamesWarnNamingTheLaterPair) {
  ASSERT_TRUE(controller_.Open());
  controller_.EnterCell(2, 2);
  controller_.EditCell("JOHN smith", EditKey::kLeave);
  prompter_.Clear();
  prompter_.PlanAnswers({Answer::Cancel});
  EXPECT_EQ(controller_.Ok(), NamesNext::kStay);
  ASSERT_EQ(prompter_.Texts(), std::vector<std::string>{
                                   "Warning: The name JOHN SMITH (Pair 3) has been duplicated ?"});
  EXPECT_EQ(prompter_.entries()[0].default_answer, Answer::Cancel);
  EXPECT_EQ(access_.saves, 1);
  // Changing section over the duplicate: Cancel stays, OK goes on.
  prompter_.PlanAnswers({Answer::Cancel, Answer::Ok});
  EXPECT_FALSE(controller_.SelectSection(1));
  EXPECT_EQ(controller_.section_event(), 4);
  EXPECT_TRUE(controller_.SelectSection(1));
  EXPECT_EQ(controller_.section_event(), 5);
  EXPECT_EQ(controller_.rows().size(), 2u);
  EXPECT_EQ(Names(4).SecondPlayer[2], "JOHN smith");  // kept in the record
  EXPECT_EQ(controller_.Ok(), NamesNext::kEventMenu);
  EXPECT_EQ(access_.saved.records.at(4).names.SecondPlayer[2], "JOHN smith");
}

// DuplicateName returns true when there is nothing to warn about; pair 3's two empty cells do not
// count as equal names.
TEST_F(NamesControllerTest, EmptyCellsAreNeverDuplicates) {
  ASSERT_TRUE(controller_.Open());
  EXPECT_TRUE(controller_.DuplicateName());
  EXPECT_TRUE(prompter_.entries().empty());
}

// StoreNames copies the edit into memory. Cancel asks first: No stays, and Yes restores the backup
// from Open, so the stored number comes back.
TEST_F(NamesControllerTest, CancelReloadsOnYes) {
  ASSERT_TRUE(controller_.Open());
  controller_.EnterCell(0, 1);
  controller_.EditCell("Someone Else", EditKey::kEnter);
  controller_.StoreNames();
  prompter_.PlanAnswers({Answer::No, Answer::Yes});
  EXPECT_EQ(controller_.Cancel(), NamesNext::kStay);
  EXPECT_EQ(controller_.Cancel(), NamesNext::kEventMenu);
  EXPECT_EQ(prompter_.Texts()[0], "Confirm you wish to Cancel... All changes will be lost ?");
  EXPECT_EQ(access_.reloads, 1);
  EXPECT_EQ(Names(4).FirstPlayer[0], "12345");
}

// ClearNames asks with No as the default. No leaves the grid alone, while Yes empties every cell
// and resets its colour to white, and StoreNames then empties the record.
TEST_F(NamesControllerTest, ClearNamesAsksFirst) {
  ASSERT_TRUE(controller_.Open());
  prompter_.PlanAnswers({Answer::No, Answer::Yes});
  controller_.ClearNames();
  EXPECT_EQ(Cell(0, 1).text, "John Smith");
  controller_.ClearNames();
  EXPECT_EQ(prompter_.entries()[0].default_answer, Answer::No);
  EXPECT_EQ(Cell(0, 1).text, "");
  EXPECT_EQ(Cell(0, 2).colour, CellColour::kWhite);
  controller_.StoreNames();
  EXPECT_EQ(Names(4).FirstPlayer[0], "");
}

TEST_F(NamesControllerTest, ImportFillsTheCellsAndCountsTheRest) {
  // 45 names into 20 pairs.
  access_.ev.records[4].event.Pairs = 20;
  ASSERT_TRUE(controller_.Open());
  std::string csv;
  // Odd names end their line with CRLF and even ones with a comma, so fields are paired as
  // forename and surname across line breaks; the quotes and the space before each surname are
  // stripped, and the trailing blank lines add nothing.
  for (int i = 1; i <= 45; ++i) {
    csv += "\"First" + std::to_string(i) + "\", Last" + std::to_string(i) + (i % 2 ? "\r\n" : ",");
  }
  csv += "\n\n";
  std::ofstream(temp_.path() / "names.csv", std::ios::binary) << csv;
  EXPECT_TRUE(controller_.ImportNamesStart());
  prompter_.Clear();
  controller_.ImportNamesFile(temp_.path() / "names.csv");
  // The warning counts all 45 names, then only 40 fit. Cells fill row by row, first player then
  // second, so name 40 lands in row 19, column 2.
  EXPECT_EQ(prompter_.Texts(), (std::vector<std::string>{
                                   "Too many Names (45) supplied in csv file?",
                                   "40 names have been imported"}));
  EXPECT_EQ(Cell(0, 1).text, "First1 Last1");
  EXPECT_EQ(Cell(19, 2).text, "First40 Last40");
  EXPECT_EQ(Cell(19, 2).colour, CellColour::kVisitor);
  EXPECT_EQ(settings_.Get("SP", "Names", "InitDir"), temp_.path().string());
}

TEST_F(NamesControllerTest, ImportOfFewerNamesAndOfAMissingFile) {
  ASSERT_TRUE(controller_.Open());
  // The file is in single-byte Latin-1 and is shown as UTF-8 text. One name fills only the first
  // cell, and a missing file gives an error message naming the procedure.
  std::ofstream(temp_.path() / "one.csv", std::ios::binary) << "Jos\xE9,Mu\xF1oz\n";
  controller_.ImportNamesFile(temp_.path() / "one.csv");
  EXPECT_EQ(Cell(0, 1).text, "José Muñoz");
  EXPECT_EQ(Cell(0, 2).text, "Mary Jones");  // untouched
  EXPECT_EQ(prompter_.LastText(), "1 names have been imported");
  controller_.ImportNamesFile(temp_.path() / "missing.csv");
  EXPECT_NE(prompter_.LastText().find("in procedure ImportNames_Click of Form frmNames"),
            std::string::npos);
}

// The unknown number 55555 stays a visitor and is never added; Enter moves on to column 2 for Sam.
// No adds nothing, while Yes adds Jim and Sam, recolours Jim as a non-member and reloads the
// player list.
TEST_F(NamesControllerTest, AddVisitorsAddsTheYellowCells) {
  ASSERT_TRUE(controller_.Open());
  controller_.EnterCell(2, 1);
  controller_.EditCell("55555", EditKey::kEnter);  // unknown number: never added
  controller_.EditCell("Sam Long-Surname-Beyond-Width", EditKey::kEnter);
  prompter_.Clear();
  prompter_.PlanAnswers({Answer::No});
  EXPECT_FALSE(controller_.AddVisitors());
  EXPECT_EQ(store_.RecordCount(), 3u);
  prompter_.Clear();
  prompter_.PlanAnswers({Answer::Yes});
  EXPECT_TRUE(controller_.AddVisitors());
  EXPECT_EQ(prompter_.Texts().front(),
            "Add Visitors (marked in yellow) to Player Database?\n(Visitors entered by RVO number "
            "would have been automatically added)");
  EXPECT_EQ(prompter_.LastText(), "Update complete");
  EXPECT_EQ(store_.RecordCount(), 5u);  // Jim Visitor and Sam
  EXPECT_EQ(Cell(1, 1).colour, CellColour::kNonMember);
  EXPECT_EQ(Cell(2, 1).colour, CellColour::kVisitor);
  EXPECT_EQ(controller_.player_list().size(), 5u);
  // Again: the long name is found as stored, nothing is added twice.
  prompter_.PlanAnswers({Answer::Yes});
  EXPECT_TRUE(controller_.AddVisitors());
  EXPECT_EQ(store_.RecordCount(), 5u);
}

// Reads the whole file as raw bytes so a test can prove a file was left unchanged.
std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The member list holds one good row and one malformed line, and the appended "junk" leaves the
// player file short of a whole record. Open reports this once, shows stored numbers undecoded and
// keeps the player list empty. A member-list number still decodes, no further messages follow, and
// AddVisitors refuses with the same message and leaves the file's bytes as they were.
TEST_F(NamesControllerTest, DamagedPlayerFileIsReportedOnceAndNamesEntryGoesOn) {
  std::ofstream(temp_.path() / "RVOMembersList.csv") << "777,Kim,Ode\nlast line\n";
  NameOptions options = decoder_.options();
  options.member_list = temp_.path() / "RVOMembersList.csv";
  decoder_.set_options(options);
  std::ofstream(temp_.path() / "SPMembers.dat", std::ios::binary | std::ios::app) << "junk";
  const std::string damaged = FileBytes(temp_.path() / "SPMembers.dat");

  // The one damaged-file message: the file, its size, the record size and
  // the way out.
  const std::string damage =
      PartialRecordMessage({PartialRecordFile{temp_.path() / "SPMembers.dat", 895, 297}});
  ASSERT_NE(damage.find("SPMembers.dat holds 895 bytes, which is not a whole number of 297-byte "
                        "records"), std::string::npos);
  ASSERT_TRUE(controller_.Open());
  EXPECT_EQ(prompter_.Texts(), std::vector<std::string>{"Player names cannot be looked up: " + damage});
  EXPECT_TRUE(controller_.player_list().empty());
  EXPECT_EQ(Cell(0, 1).text, "12345");  // undecoded
  controller_.FillPlayerList("S");
  EXPECT_TRUE(controller_.player_list().empty());
  // A member-list number still decodes; the damaged file takes no new player.
  controller_.EnterCell(2, 1);
  controller_.EditCell("777", EditKey::kEnter);
  EXPECT_EQ(Cell(2, 1).text, "Kim Ode");
  EXPECT_EQ(Cell(2, 1).stored, "777");
  EXPECT_EQ(prompter_.Texts().size(), 1u);
  ASSERT_EQ(controller_.Ok(), NamesNext::kEventMenu);
  EXPECT_EQ(Names(4).FirstPlayer[2], "777");
  EXPECT_EQ(prompter_.Texts().size(), 1u);
  // Add Visitors refuses the damaged file with the same message, not a
  // numbered error.
  prompter_.PlanAnswers({Answer::Yes});
  EXPECT_FALSE(controller_.AddVisitors());
  EXPECT_EQ(prompter_.LastText(), damage);
  EXPECT_EQ(FileBytes(temp_.path() / "SPMembers.dat"), damaged);
}

// PrintNames gives one row per named player in pair order, splitting forename and surname and
// skipping empty cells; SetAzOrder(true) sorts the rows by surname.
TEST_F(NamesControllerTest, PrintNamesInPairOrderOrAlphabetically) {
  ASSERT_TRUE(controller_.Open());
  GridTable t = controller_.PrintNames();
  EXPECT_EQ(t.headers, (std::vector<std::string>{"Pair", "Firstname", "Surname", "Rank", "Strat",
                                                 "RVONo", "County", "Grade", "Handicap"}));
  ASSERT_EQ(t.rows.size(), 3u);
  EXPECT_EQ(t.rows[0][2], "Smith");
  EXPECT_EQ(t.rows[0][3], "Unranked");
  EXPECT_EQ(t.rows[2][1], "Jim");
  EXPECT_EQ(t.rows[2][2], "Visitor");
  controller_.SetAzOrder(true);
  t = controller_.PrintNames();
  std::vector<std::string> surnames;
  for (const auto& r : t.rows) surnames.push_back(r[2]);
  EXPECT_EQ(surnames, (std::vector<std::string>{"Jones", "Smith", "Visitor"}));
}

// A letter filter matches the surname's first letter without regard to case, so "j" finds Jones
// but not John. An empty filter lists everyone, and SortPlayerList sorts by surname with 1 and by
// forename with 0.
TEST_F(NamesControllerTest, PlayerListLettersAndSorting) {
  ASSERT_TRUE(controller_.Open());
  controller_.FillPlayerList("j");
  ASSERT_EQ(controller_.player_list().size(), 1u);
  EXPECT_EQ(controller_.player_list()[0].surname, "Jones");
  controller_.FillPlayerList("");
  controller_.SortPlayerList(1);
  EXPECT_EQ(controller_.player_list()[0].surname, "Able");
  controller_.SortPlayerList(0);
  EXPECT_EQ(controller_.player_list()[0].forename, "Ann");
  EXPECT_EQ(controller_.player_list()[2].forename, "Mary");
}

// For a multi-session master, each session shows only its own sections; session index 1 shows B,
// event 5. After Ok the master's ComponentCount is 2 again.
TEST_F(NamesControllerTest, MultiSessionMasterIsNarrowedAndRestored) {
  LoadedEvent& ev = access_.ev;
  ev.records[3].event.EventKind = kKindMultiSession;
  ev.records[3].event.Sessions = 2;
  ev.records[4].event.Session = 1;
  ev.records[5].event.Session = 2;
  ev.session_components = {4, 5};
  ASSERT_TRUE(controller_.Open());
  EXPECT_EQ(controller_.sessions(), (std::vector<int>{1, 2}));
  EXPECT_EQ(controller_.SectionNames(), std::vector<std::string>{"A"});
  ASSERT_TRUE(controller_.SelectSession(1));
  EXPECT_EQ(controller_.SectionNames(), std::vector<std::string>{"B"});
  EXPECT_EQ(controller_.section_event(), 5);
  ASSERT_EQ(controller_.Ok(), NamesNext::kEventMenu);
  EXPECT_EQ(ev.records[3].event.ComponentCount, 2);
}

// Open stops when the first backup fails.
TEST_F(NamesControllerTest, OpenFailsWhenTheSaveFails) {
  access_.save_ok = false;
  EXPECT_FALSE(controller_.Open());
}

// The names settings are read when a controller is built, so a separate controller is needed to
// see chkNBOInput take effect.
TEST_F(NamesControllerTest, NationalNumbersOnly) {
  settings_.Save("SP", "Names", "chkNBOInput", "1");
  NamesSettings s = ReadNamesSettings(settings_, temp_.path());
  EXPECT_TRUE(s.nbo_input);
  NamesController c(access_, store_, decoder_, settings_, s, prompter_);
  EXPECT_EQ(c.PidCheckLabel(), "PID Check Disabled");
}

}  // namespace
}  // namespace swisspairs
