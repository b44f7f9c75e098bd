/*
 * These tests cover loading the club list behind the club lookup, its optional download, and the
 * typing state of the lookup box. FakeDownloader records each address it is asked for. It either
 * writes its preset content to the target file or, when none is set, fails with an error text.
 * LookupFixture gives each test a temporary settings store and a shared folder, where per-country
 * CSV files are written before PrepareClubLookup reads them. ClubLookupState is tested on its own,
 * with no files.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "common/settings_store.h"
#include "details/club_lookup.h"
#include "support/temp_folder.h"

namespace swisspairs {
namespace {

class FakeDownloader : public ListDownloader {
 public:
  bool Download(std::string_view address, const std::filesystem::path& target,
                std::string& error) override {
    addresses.emplace_back(address);
    // An empty content models a failed download; the target file is left untouched, so an older
    // copy stays usable.
    if (!content) {
      error = "Download failed";
      return false;
    }
    // Binary mode writes the content byte for byte, with no newline translation.
    std::ofstream(target, std::ios::binary) << *content;
    return true;
  }
  std::vector<std::string> addresses;
  std::optional<std::string> content;
};

struct LookupFixture : ::testing::Test {
  test::TempFolder tmp;
  // Members are built in declaration order, so tmp exists before settings and shared use its path.
  SettingsStore settings{tmp.path() / "cfg"};
  std::filesystem::path shared = tmp.path() / "shared";
  FakeDownloader downloader;
  ScriptedPrompter prompter;
  // The shared folder is created before any test body writes into it.
  void SetUp() override { std::filesystem::create_directories(shared); }
  void Write(const char* name, const std::string& text) {
    std::ofstream(shared / name, std::ios::binary) << text;
  }
};

TEST_F(LookupFixture, ListsAreReadPerCountryWithoutTheirLastLine) {
  // In the English file the name is the first column and the number the third; the blank line is
  // skipped and the last line is dropped. The Scottish file has the number first, and its last
  // line is dropped even though it names a real club. The Welsh file ends without a newline, and
  // its last line is still dropped.
  Write("ClubsRVO.csv", "Abbey BC,x,E123\n\nBath BC,y,E456\nEND,,\n");
  Write("ClubsSBU.csv", "S77,Edinburgh BC,z\nS78,Glasgow BC,z\n");
  Write("ClubsWBU.csv", "Cardiff BC,,W1\nSwansea BC,,W2");
  auto england = PrepareClubLookup("England", shared, settings, downloader, prompter);
  ASSERT_TRUE(england);
  EXPECT_EQ(*england, (std::vector<Club>{{"Abbey BC", "E123"}, {"Bath BC", "E456"}}));
  auto scotland = PrepareClubLookup("Scotland", shared, settings, downloader, prompter);
  ASSERT_TRUE(scotland);
  EXPECT_EQ(*scotland, (std::vector<Club>{{"Edinburgh BC", "S77"}}));
  auto wales = PrepareClubLookup("Wales", shared, settings, downloader, prompter);
  ASSERT_TRUE(wales);
  EXPECT_EQ(*wales, (std::vector<Club>{{"Cardiff BC", "W1"}}));
  EXPECT_TRUE(prompter.entries().empty());
  EXPECT_TRUE(downloader.addresses.empty());  // no address set: files used as found
}

TEST_F(LookupFixture, RefusesOtherCountriesAndMissingFiles) {
  // Nothing is written to the shared folder here, so Wales fails on the missing file.
  EXPECT_FALSE(PrepareClubLookup("Ireland", shared, settings, downloader, prompter));
  EXPECT_EQ(prompter.LastText(), "Lookup only available if Country = England, Scotland or Wales!");
  EXPECT_FALSE(PrepareClubLookup("Wales", shared, settings, downloader, prompter));
  EXPECT_NE(prompter.LastText().find("ClubsWBU.csv"), std::string::npos);
  EXPECT_NE(prompter.LastText().find("not found"), std::string::npos);
}

TEST_F(LookupFixture, DownloadsWhenAnAddressIsSetAndFallsBackToTheOldFile) {
  // A stored address turns on downloading. The downloaded text is then read like any list, so its
  // last line "last" is ignored.
  settings.Save("KVD", "Downloads", "ClubsRVOAddress", "https://example.org/clubs.csv");
  downloader.content = "New BC,,E9\nlast\n";
  auto clubs = PrepareClubLookup("England", shared, settings, downloader, prompter);
  ASSERT_TRUE(clubs);
  EXPECT_EQ(*clubs, (std::vector<Club>{{"New BC", "E9"}}));
  EXPECT_EQ(downloader.addresses, std::vector<std::string>{"https://example.org/clubs.csv"});

  downloader.content.reset();  // the next download fails: the file on disk is used
  clubs = PrepareClubLookup("England", shared, settings, downloader, prompter);
  ASSERT_TRUE(clubs);
  EXPECT_EQ(clubs->front().name, "New BC");
  // The download failure is reported, yet the lookup still returns the clubs from the file already
  // on disk.
  EXPECT_NE(prompter.Texts().front().find("Download failed"), std::string::npos);
}

TEST(CurlListDownloader, RefusesAddressesWithoutTls) {
  test::TempFolder tmp;
  CurlListDownloader downloader;
  std::string error;
  // Plain http is refused before any file is created, and the error names the scheme needed.
  EXPECT_FALSE(downloader.Download("http://example.org/x.csv", tmp.path() / "x.csv", error));
  EXPECT_NE(error.find("https"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(tmp.path() / "x.csv"));
}

TEST(ClubLookupState, TypingCompletesWithTheFirstEntryIgnoringCase) {
  ClubLookupState state({{"Abbey BC", "1"}, {"Bath BC", "2"}, {"Bathwick BC", "3"}});
  EXPECT_EQ(state.current_index(), 0);  // the first entry is selected on opening
  EXPECT_EQ(state.text(), "Abbey BC");

  // "bat" completes to the first entry that starts with it, ignoring case. The typed part stays
  // unselected and the added "h BC" is selected: offset 3, length 4.
  state.TextTyped("bat");
  EXPECT_EQ(state.text(), "Bath BC");
  EXPECT_EQ(state.selection_start(), 3u);
  EXPECT_EQ(state.selection_length(), 4u);
  EXPECT_EQ(state.current_index(), 1);

  state.DeletionKey();  // backspace: what is left is not completed again
  state.TextTyped("bat");
  // Only the text typed right after the deletion is left alone; the next text, "bathw", is
  // completed again.
  EXPECT_EQ(state.text(), "bat");
  state.TextTyped("bathw");
  EXPECT_EQ(state.text(), "Bathwick BC");
  EXPECT_EQ(state.current_index(), 2);

  // With no matching entry, the text stays as typed.
  state.TextTyped("Zed");
  EXPECT_EQ(state.text(), "Zed");
}

TEST(ClubLookupState, ConfirmNeedsTheTextToBeginAnEntry) {
  ClubLookupState state({{"Abbey BC", "1"}, {"Bath BC", "2"}, {"Bathwick BC", "3"}});
  ScriptedPrompter prompter;
  state.DeletionKey();
  state.TextTyped("bath");
  // The text "bath" begins "Bath BC", so Confirm returns that club with its number.
  auto club = state.Confirm(prompter);
  ASSERT_TRUE(club);
  EXPECT_EQ(*club, (Club{"Bath BC", "2"}));
  state.TextTyped("Nowhere");
  EXPECT_FALSE(state.Confirm(prompter));
  EXPECT_EQ(prompter.LastText(), "Invalid Club Name");
  // Picking an entry directly makes it confirmable without typing.
  state.SelectEntry(2);
  EXPECT_EQ(state.Confirm(prompter)->number, "3");
}

TEST(ClubLookup, ClubNumbersAreCleaned) {
  // Quotes and whitespace are removed anywhere in the string, including a tab inside it.
  EXPECT_EQ(CleanClubNumber(" \"E123\" "), "E123");
  EXPECT_EQ(CleanClubNumber("S\t77\r"), "S77");
  EXPECT_EQ(CleanClubNumber(""), "");
}

}  // namespace
}  // namespace swisspairs
