/*
 * Checks SettingsStore, which keeps values per application, section and key under one folder and
 * matches section and key names without case. It then checks error message formatting,
 * GuardOperation reporting through a ScriptedPrompter, and WriteFileAtomically. Each test builds
 * its own store or prompter, so no state passes between tests.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "common/atomic_file.h"
#include "common/error_report.h"
#include "common/prompter.h"
#include "common/settings_store.h"
#include "support/temp_folder.h"

namespace swisspairs {
namespace {

TEST(SettingsStore, ReadsDefaultsWritesAndComparesKeysWithoutCase) {
  test::TempFolder tmp;
  SettingsStore s(tmp.path() / "cfg");
  EXPECT_EQ(s.Get("SP", "Event Details", "Scoring", "0"), "0");
  s.Save("SP", "Event Details", "Scoring", "3");
  EXPECT_EQ(s.Get("SP", "event details", "SCORING", "0"), "3");
  // The same section and key in another case overwrites the value rather than adding a second
  // entry.
  s.Save("SP", "EVENT DETAILS", "scoring", "4");  // same key, other case
  EXPECT_EQ(s.Get("SP", "Event Details", "Scoring"), "4");
  EXPECT_EQ(s.GetInt("SP", "Event Details", "Scoring", 0), 4);
  // A value holding =, a newline and a trailing backslash comes back unchanged, and GetInt returns
  // its default for such non-numeric text.
  s.Save("SP", "Event Details", "Name", "x=y\nsecond line\\");
  EXPECT_EQ(s.Get("SP", "Event Details", "Name"), "x=y\nsecond line\\");
  EXPECT_EQ(s.GetInt("SP", "Event Details", "Name", 7), 7);
}

TEST(SettingsStore, DeletesSectionsAndApplications) {
  test::TempFolder tmp;
  SettingsStore s(tmp.path());
  s.Save("KVD", "Printer", "HTMRow", "#FFFFFF");
  s.Save("KVD", "Members", "NBO", "SBU");
  // The section name matches without case and only that section is removed; DeleteApplication then
  // removes the rest.
  s.DeleteSection("KVD", "printer");
  EXPECT_EQ(s.Get("KVD", "Printer", "HTMRow", "none"), "none");
  EXPECT_EQ(s.Get("KVD", "Members", "NBO"), "SBU");
  s.DeleteApplication("KVD");
  EXPECT_EQ(s.Get("KVD", "Members", "NBO", "RVO"), "RVO");
}

TEST(SettingsStore, FolderPathApplicationsGetDistinctFiles) {
  test::TempFolder tmp;
  SettingsStore s(tmp.path());
  // Two folder paths that differ only in / versus _ must still map to different files, both
  // directly inside the store folder.
  auto a = s.FileFor("/home/club/data");
  auto b = s.FileFor("/home/club_data");
  EXPECT_NE(a, b);
  EXPECT_EQ(a.parent_path(), tmp.path());
  s.Save("/home/club/data", "ChangeData", "EventsFile", "/x/SPEvents.dat");
  EXPECT_EQ(s.Get("/home/club/data", "ChangeData", "EventsFile"), "/x/SPEvents.dat");
  EXPECT_EQ(s.Get("/home/club_data", "ChangeData", "EventsFile", "-"), "-");
}

TEST(ErrorReport, FormatsTheStandardMessage) {
  EXPECT_EQ(FormatErrorMessage(53, "File not found", "LoadEvent", "modEvents"),
            "Error 53 (File not found) in procedure LoadEvent of Module modEvents");
  // Without an owner kind the message says Module; OwnerKind::Form switches it to Form.
  EXPECT_EQ(FormatErrorMessage(5, "Bad", "cmdOK_Click", "frmDetails", OwnerKind::Form),
            "Error 5 (Bad) in procedure cmdOK_Click of Form frmDetails");
}

TEST(ErrorReport, GuardShowsOneMessageAndReportsFailure) {
  ScriptedPrompter p;
  EXPECT_TRUE(GuardOperation(p, "Op", "modX", [] {}));
  EXPECT_TRUE(p.entries().empty());
  EXPECT_FALSE(GuardOperation(p, "Op", "modX", [] { throw SpError(62, "Input past end of file"); }));
  ASSERT_EQ(p.entries().size(), 1u);
  EXPECT_EQ(p.LastText(), "Error 62 (Input past end of file) in procedure Op of Module modX");
  EXPECT_EQ(p.entries().back().icon, Icon::Error);
  // An SpError shows its own number and text, while any other exception shows as error 5 with its
  // what() text. Each failure adds one Error message and returns false.
  EXPECT_FALSE(GuardOperation(p, "Op", "modX", [] { throw std::runtime_error("boom"); }));
  EXPECT_EQ(p.LastText(), "Error 5 (boom) in procedure Op of Module modX");
}

TEST(ScriptedPrompter, AnswersFromPlanThenDefaults) {
  // Planned answers are used in order, after which each Ask returns the default it was given; the
  // text of every question is recorded.
  ScriptedPrompter p({Answer::Yes});
  EXPECT_EQ(p.Ask("first?", Buttons::YesNo, Answer::No), Answer::Yes);
  EXPECT_EQ(p.Ask("second?", Buttons::YesNo, Answer::No), Answer::No);
  EXPECT_EQ(p.Texts(), (std::vector<std::string>{"first?", "second?"}));
}

TEST(AtomicFile, ReplacesWholeFileAndLeavesNoTemporary) {
  test::TempFolder tmp;
  auto file = tmp.path() / "a.dat";
  WriteFileAtomically(file, std::string_view("old"));
  WriteFileAtomically(file, std::string_view("new contents"));
  std::ifstream in(file);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(text, "new contents");
  // Only a.dat is left in the folder, so no temporary file remains; a missing parent folder raises
  // SpError.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tmp.path()),
                          std::filesystem::directory_iterator()), 1);
  EXPECT_THROW(WriteFileAtomically(tmp.path() / "missing" / "b.dat", std::string_view("x")),
               SpError);
}

}  // namespace
}  // namespace swisspairs
