/*
 * Drives DealScreenController through a fake event store and checks how deal files are chosen per
 * session, imported into the Deals folder, printed and analysed. The controller works on rows, one
 * for each session of the opened event. Imports and deletions change only the rows until Ok writes
 * each row's file into the section records, backs up the master event and stores the dialog
 * settings. Each test builds a fresh Fixture, so files, settings and messages never carry over
 * between tests.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "common/prompter.h"
#include "common/settings_store.h"
#include "deals/deal_screen_controller.h"
#include "support/deal_fixtures.h"
#include "support/temp_folder.h"

namespace swisspairs {
namespace {

// Keeps event records in a map, so any event number asked for gets a default record. BackupEvent
// logs the number and returns save_result, which lets a test force a failed save.
class FakeEvents : public DealEventAccess {
 public:
  EventRecord& Event(int n) override { return records[n]; }
  std::string EventHeading(int n) override {
    return "Event " + std::to_string(n) + "   Club " + records[n].EventName + " MultiSession";
  }
  bool BackupEvent(int n) override {
    saved.push_back(n);
    return save_result;
  }
  std::map<int, EventRecord> records;
  std::vector<int> saved;
  bool save_result = true;
};

// A two-session master (event 5) of four sections: 1 and 2 play session 1,
// 3 and 4 session 2.
void MakeTwoSessionEvent(FakeEvents& events) {
  // Master event 5 lists its four sections as components; only session 2's sections start with a
  // deal file.
  EventRecord& master = events.records[5];
  master.EventKind = kKindMultiSession;
  master.EventName = "Spring Swiss";
  master.Sessions = 2;
  master.ComponentCount = 4;
  master.Components[0] = 1;
  master.Components[1] = 2;
  master.Components[2] = 3;
  master.Components[3] = 4;
  for (int n = 1; n <= 4; ++n) {
    events.records[n].EventKind = kKindSection;
    events.records[n].Session = n <= 2 ? 1 : 2;
  }
  events.records[3].DealFile = "week2.dlm";
  events.records[4].DealFile = "week2.dlm";
}

// Members are built in declaration order, so the temporary folder exists before paths and settings
// use it, and the controller, built last, gets references to all the others.
struct Fixture {
  test::TempFolder tmp;
  DataPaths paths{tmp.path() / "data"};
  SettingsStore settings{tmp.path() / "cfg"};
  ScriptedPrompter prompter;
  FakeEvents events;
  DealScreenController controller{events, paths, settings, prompter};
};

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(DealScreen, RowsComeFromEachSessionsSectionsAndOkStoresThemEverywhere) {
  Fixture f;
  MakeTwoSessionEvent(f.events);
  // Session 1's sections have no file, so row 0 is empty, while row 1 takes week2.dlm from its
  // sections.
  ASSERT_TRUE(f.controller.Open(5));
  EXPECT_EQ(f.controller.Caption(), "Event 5   Club Spring Swiss MultiSession");
  ASSERT_EQ(f.controller.RowCount(), 2);
  EXPECT_EQ(f.controller.RowFile(0), "");
  EXPECT_EQ(f.controller.RowFile(1), "week2.dlm");
  EXPECT_EQ(f.controller.StoredInLine(),
            "Session Deals are stored in " + (f.tmp.path() / "data" / "Deals").string());

  // Import for session 1, delete session 2's file.
  const auto source = f.tmp.path() / "from" / "Week1.PBN";
  std::filesystem::create_directories(source.parent_path());
  std::filesystem::copy_file(test::OwnDeals() / "four.pbn", source);
  f.controller.SetFileType(DealFileType::kBri);
  // The chosen file's name is lowercased as it is copied into the Deals folder and becomes row 0's
  // file.
  ASSERT_TRUE(f.controller.ImportDealFile(source));
  EXPECT_EQ(f.controller.RowFile(0), "week1.pbn");
  EXPECT_TRUE(std::filesystem::exists(f.paths.Deals() / "week1.pbn"));
  f.controller.SelectRow(1);
  f.controller.DeleteDeal();
  EXPECT_EQ(f.controller.RowFile(1), "");
  // Nothing reaches the records before OK.
  EXPECT_EQ(f.events.records[1].DealFile, "");
  EXPECT_EQ(f.events.records[3].DealFile, "week2.dlm");

  // Ok copies each row's file into every section of that session, gives the master week1.pbn here,
  // and backs up the master once.
  ASSERT_TRUE(f.controller.Ok());
  EXPECT_EQ(f.events.saved, std::vector<int>{5});
  EXPECT_EQ(f.events.records[1].DealFile, "week1.pbn");
  EXPECT_EQ(f.events.records[2].DealFile, "week1.pbn");
  EXPECT_EQ(f.events.records[3].DealFile, "");
  EXPECT_EQ(f.events.records[4].DealFile, "");
  EXPECT_EQ(f.events.records[5].DealFile, "week1.pbn");
  // The BRI type picked above is stored as optType 3, and the folder of the last import is stored
  // as InitDir.
  EXPECT_EQ(f.settings.Get("SP", "ImportDeal", "optType"), "3");
  EXPECT_EQ(f.settings.Get("SP", "ImportDeal", "InitDir"), source.parent_path().string());
  EXPECT_TRUE(f.prompter.entries().empty()) << f.prompter.LastText();
}

TEST(DealScreen, PlainEventHasOneRowAndFileTypeComesFromTheSetting) {
  Fixture f;
  f.settings.Save("SP", "ImportDeal", "optType", "2");
  // This controller is built after the setting is saved, so it starts with optType 2, the DLM
  // type, and that type's dialog filter.
  DealScreenController controller(f.events, f.paths, f.settings, f.prompter);
  f.events.records[7].EventKind = kKindSection;
  f.events.records[7].Session = 1;
  f.events.records[7].DealFile = "club.dup";
  ASSERT_TRUE(controller.Open(7));
  EXPECT_EQ(controller.file_type(), DealFileType::kDlm);
  EXPECT_EQ(controller.DialogFilter(), "DLM Files (*.dlm)|*.dlm|All Files (*.*)|*.*");
  // With no InitDir saved, the dialog opens in the program folder.
  EXPECT_EQ(controller.DialogFolder(), f.paths.program_folder);
  ASSERT_EQ(controller.RowCount(), 1);
  EXPECT_EQ(controller.RowFile(0), "club.dup");
  controller.DeleteDeal();
  f.events.save_result = false;
  // Ok reports the failed backup, yet the section record already holds the emptied file name.
  EXPECT_FALSE(controller.Ok());
  EXPECT_EQ(f.events.records[7].DealFile, "");
}

TEST(DealScreen, ImportRefusesOtherFileTypesAndNeverCopiesAFileOntoItself) {
  Fixture f;
  MakeTwoSessionEvent(f.events);
  ASSERT_TRUE(f.controller.Open(5));
  // Cancelled dialog: nothing at all.
  EXPECT_FALSE(f.controller.ImportDealFile(std::nullopt));
  EXPECT_TRUE(f.prompter.entries().empty());

  const auto text_file = f.tmp.path() / "deals.txt";
  std::ofstream(text_file) << "x";
  EXPECT_FALSE(f.controller.ImportDealFile(text_file));
  EXPECT_EQ(f.prompter.LastText(), "Filename must have file type .pbn, .dlm, .dup or .bri");
  EXPECT_EQ(f.controller.RowFile(0), "");
  EXPECT_FALSE(std::filesystem::exists(f.paths.Deals() / "deals.txt"));

  std::filesystem::create_directories(f.paths.Deals());
  const auto in_place = f.paths.Deals() / "four.bri";
  std::filesystem::copy_file(test::OwnDeals() / "four.bri", in_place);
  const auto size = std::filesystem::file_size(in_place);
  f.prompter.Clear();
  // A file already in the Deals folder is taken as it is; its unchanged size shows it was not
  // copied onto itself.
  ASSERT_TRUE(f.controller.ImportDealFile(in_place));
  EXPECT_EQ(std::filesystem::file_size(in_place), size);
  EXPECT_EQ(f.controller.RowFile(0), "four.bri");
  EXPECT_TRUE(f.prompter.entries().empty()) << f.prompter.LastText();

  // A source that cannot be read: the standard error box of the form.
  f.prompter.Clear();
  // A source that cannot be read gives the form's general error box rather than a reader's text.
  EXPECT_FALSE(f.controller.ImportDealFile(f.tmp.path() / "gone.pbn"));
  EXPECT_TRUE(f.prompter.LastText().starts_with("Error ")) << f.prompter.LastText();
  EXPECT_TRUE(f.prompter.LastText().ends_with("in procedure ImportDeal of Form frmDeal"));
}

TEST(DealScreen, ImportKeepsAnotherFileOfTheSameNameAndRefusesLongNames) {
  Fixture f;
  MakeTwoSessionEvent(f.events);
  ASSERT_TRUE(f.controller.Open(5));
  // week2.dlm in the Deals folder holds the hands of events 3 and 4.
  std::filesystem::create_directories(f.paths.Deals());
  std::ofstream(f.paths.Deals() / "week2.dlm") << "earlier hands";
  const auto from = f.tmp.path() / "from";
  std::filesystem::create_directories(from);

  struct Case {
    std::string file;       // chosen file's name
    std::string contents;
    std::string stored;     // the row's file afterwards; empty = refused
    std::string message;    // empty = none
  };
  // The limit is 34 characters: 30 letters plus ".pbn" pass, while 31 letters plus ".pbn" are
  // refused.
  const std::string long_name = std::string(31, 'x') + ".pbn";  // 35 characters
  // The cases run in order against one controller, so each sees the files left by earlier ones;
  // after the first case, both week2.dlm and week2-2.dlm exist.
  const Case cases[] = {
      {"Week2.DLM", "new hands", "week2-2.dlm",
       "Another week2.dlm is already in the Deals folder and may be used by earlier events.\n"
       "It is kept; this file was stored as week2-2.dlm"},
      // The same file again finds its earlier copy.
      {"week2.dlm", "new hands", "week2-2.dlm",
       "Another week2.dlm is already in the Deals folder and may be used by earlier events.\n"
       "It is kept; this file was stored as week2-2.dlm"},
      // A copy of what is there already is that file.
      {"week2.dlm", "earlier hands", "week2.dlm", ""},
      {std::string(30, 'y') + ".pbn", "hands", std::string(30, 'y') + ".pbn", ""},
      {long_name, "hands", "",
       "Deal file name " + long_name +
           " is longer than 34 characters - rename the file and import it again"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file + " / " + c.contents);
    std::filesystem::remove(from / c.file);
    std::ofstream(from / c.file) << c.contents;
    f.prompter.Clear();
    f.controller.SelectRow(0);
    // Import returns true exactly when the row gets a file; a Deals file of the same name but
    // different contents is never overwritten, as the week2.dlm check below confirms each time.
    EXPECT_EQ(f.controller.ImportDealFile(from / c.file), !c.stored.empty());
    if (!c.stored.empty()) {
      EXPECT_EQ(f.controller.RowFile(0), c.stored);
    }
    // The prompter is cleared before each case, so an empty LastText means no message was shown.
    EXPECT_EQ(f.prompter.LastText(), c.message);
    EXPECT_EQ(ReadText(f.paths.Deals() / "week2.dlm"), "earlier hands");
  }
  EXPECT_EQ(ReadText(f.paths.Deals() / "week2-2.dlm"), "new hands");
  EXPECT_FALSE(std::filesystem::exists(f.paths.Deals() / long_name));
}

TEST(DealScreen, PrintDealWritesHandsTxtOrSaysTheFileDoesNotExist) {
  Fixture f;
  MakeTwoSessionEvent(f.events);
  ASSERT_TRUE(f.controller.Open(5));
  f.controller.SelectRow(1);
  // Row 1's week2.dlm is named by the events but not yet on disk, so nothing is printed.
  EXPECT_EQ(f.controller.PrintDeal(), std::nullopt);
  EXPECT_EQ(f.prompter.LastText(), (f.paths.Deals() / "week2.dlm").string() + " does not exist");

  std::filesystem::create_directories(f.paths.Deals());
  std::filesystem::copy_file(test::OwnDeals() / "four.dlm", f.paths.Deals() / "week2.dlm");
  auto hands = f.controller.PrintDeal();
  ASSERT_TRUE(hands);
  // The listing goes to Hands.txt in the Deals folder, headed by the full path of the deal file.
  EXPECT_EQ(*hands, f.paths.Deals() / "Hands.txt");
  std::string text = ReadText(*hands);
  EXPECT_TRUE(text.starts_with("DealFile - " + (f.paths.Deals() / "week2.dlm").string() + "\n" +
                               " Board 1   S AKQJT98765432 "))
      << text.substr(0, 200);
  EXPECT_NE(text.find(" Board 4 "), std::string::npos);
  // Only boards 1 to 4 of the four-board file appear, and no Makes lines are written while
  // makeable lines are off.
  EXPECT_EQ(text.find(" Board 5 "), std::string::npos);
  EXPECT_EQ(text.find("Makes"), std::string::npos);
}

TEST(DealScreen, MakeableLinesAndTheDoubleDummyTableOfABoard) {
  Fixture f;
  MakeTwoSessionEvent(f.events);
  std::filesystem::create_directories(f.paths.Deals());
  // Two boards keep the solver quick.
  std::ofstream(f.paths.Deals() / "pair.pbn")
      << "[Board \"1\"]\n[Deal \"N:65.A53.JT7.AK762 AK87.QT4.AK98.95 JT9.982.Q532.Q83 Q432.KJ76.64.JT4\"]\n"
         "[Board \"2\"]\n[Deal \"N:AQ63.J7.Q42.AKJ7 T942.T5.KT6.9643 J85.4.AJ8753.Q82 K7.AKQ98632.9.T5\"]\n";
  f.events.records[1].DealFile = "pair.pbn";
  ASSERT_TRUE(f.controller.Open(5));
  // The makeable-lines choice is saved in the settings at once, not on Ok.
  f.controller.SetMakeableLines(true);
  EXPECT_EQ(f.settings.Get("SP", "ImportDeal", "Makeable"), "1");
  auto hands = f.controller.PrintDeal();
  ASSERT_TRUE(hands);
  std::string text = ReadText(*hands);
  EXPECT_NE(text.find("\n Makes EW 1NT 4S 3H 2D"), std::string::npos) << text;
  EXPECT_NE(text.find("Makes NS 4S 6D 6C, EW 2H"), std::string::npos) << text;

  // Analysis covers the boards of the selected row's file and is then looked up by board number; a
  // board outside the file gives nullptr.
  const auto& results = f.controller.AnalyseSelected();
  ASSERT_EQ(results.size(), 2u);
  const DoubleDummyBoard* board2 = f.controller.Analysis(2);
  ASSERT_NE(board2, nullptr);
  EXPECT_EQ(board2->tricks[kNorth][kDenomDiamonds], 12);
  EXPECT_EQ(board2->par_score, 800);
  EXPECT_EQ(f.controller.Analysis(3), nullptr);
  f.controller.SelectRow(1);
  // Selecting another row drops the earlier analysis. Analysing a row whose file is missing
  // returns nothing and shows the missing-file message.
  EXPECT_EQ(f.controller.Analysis(2), nullptr);
  EXPECT_TRUE(f.controller.AnalyseSelected().empty());
  EXPECT_EQ(f.prompter.LastText(), (f.paths.Deals() / "week2.dlm").string() + " does not exist");
}

}  // namespace
}  // namespace swisspairs
