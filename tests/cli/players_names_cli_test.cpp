// swisspairs-cli players, names and bcs, run as a program on a temporary
// data folder with its own settings folder.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "common/prompter.h"
#include "common/settings_store.h"
#include "store/event_store.h"
#include "store/record_file.h"
#include "support/cli_run.h"
#include "support/temp_folder.h"

namespace swisspairs {
namespace {

using Json = nlohmann::json;

using CliResult = test::CliRun;

class PlayersCli : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SWISSPAIRS_CONFIG", config_.path().c_str(), 1);
    // The shared-data folder sits under scratch_, so its default paths can be predicted, as
    // BcsSettings does.
    setenv("SWISSPAIRS_SHARED_DATA", (scratch_.path() / "shared").c_str(), 1);
  }

  // The settings and shared folders are kept over the test's runs.
  CliResult Cli(std::string_view line) {
    // Both environment entries are passed to every run, so settings and shared paths persist
    // across one test's runs.
    return test::RunCli(data_.path(), test::Words(line),
                        {"SWISSPAIRS_CONFIG=" + config_.path().string(),
                         "SWISSPAIRS_SHARED_DATA=" + (scratch_.path() / "shared").string()});
  }

  // The player database, kept as 297-byte records per the tests below.
  std::string Members() const { return (data_.path() / "SPMembers.dat").string(); }
  // Returns the file's raw bytes, used to prove a command left the file unchanged.
  std::vector<char> Read(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // Event 1: a plain section "A" of 3 pairs with some names.
  void WriteEvent() {
    // Builds event 1 in this process with EventStore, on the same settings folder the command-line
    // runs use.
    SettingsStore settings(config_.path());
    ScriptedPrompter prompter;
    EventStore store = EventStore::ForDataFolder(data_.path(), prompter, settings);
    LoadedEvent ev;
    ASSERT_TRUE(store.CreateEvent(ev));
    EventRecords& r = ev.Master();
    r.event.EventKind = kKindSection;
    r.event.Pairs = 3;
    r.event.FirstPair = 1;
    r.event.Session = 1;
    r.event.SectionName = "A";
    // A stored number that later tests decode against the players database or the member list.
    r.names.FirstPlayer[0] = "12345";
    // A typed name that matches no player, which is shown with the kind "visitor".
    r.names.SecondPlayer[0] = "Jim Visitor";
    // ASSERT_TRUE inside this void helper only returns from WriteEvent, so a failure here does not
    // stop the calling test.
    ASSERT_TRUE(store.BackupEvent(ev, ev.current_event_number));
  }

  test::TempFolder data_;
  test::TempFolder config_;
  test::TempFolder scratch_;
};

TEST_F(PlayersCli, AddListShowUpdateDelete) {
  // --number 0012345 is stored without its leading zeros as "12345", and the first player gets PID
  // 1.
  auto add = Cli("--json players add --first José --surname Muñoz --number 0012345 --tag JM "
                 "--club-member Y --grade Queen --rank 8 --county HIW");
  ASSERT_EQ(add.code, 0) << add.err;
  Json rec = add.Json();
  EXPECT_EQ(rec["PID"], 1);
  EXPECT_EQ(rec["NBONumber"], "12345");
  EXPECT_EQ(rec["grade_band"], "Queen");
  EXPECT_EQ(rec["rank_name"], "1* Master");
  EXPECT_EQ(rec["county_name"], "Hants & I.O.W.");
  auto plain = Cli("players add --first Mary --surname Jones");
  EXPECT_EQ(plain.code, 0);
  // Without --json, add prints only the new PID.
  EXPECT_EQ(plain.out, "2\n");
  // Lower-case "mu" matches Muñoz but not Jones.
  auto list = Cli("--json players list --surname mu");
  ASSERT_EQ(list.code, 0);
  // The list output carries only these six fields, not the full record.
  EXPECT_EQ(list.Json(), Json::parse(R"([{"PID":1,"FirstName":"José","Surname":"Muñoz","Tag":"JM",)"
                                     R"("NBONumber":"12345","ClubMember":"Y"}])"));
  EXPECT_EQ(Cli("--json players list").Json().size(), 2u);
  // --strat b is stored upper-case.
  EXPECT_EQ(Cli("--json players update 2 --tag MJ --strat b").Json()["PlayerStrat"], "B");
  EXPECT_EQ(Cli("--json players show 2").Json()["Tag"], "MJ");
  EXPECT_EQ(Cli("players show 3").code, 1);
  // Without --yes, delete asks its question, exits 1 and keeps the player.
  auto refused = Cli("players delete 2");
  EXPECT_EQ(refused.code, 1);
  EXPECT_NE(refused.err.find("Delete Mary Jones from the Player's Database?"), std::string::npos);
  EXPECT_EQ(Cli("--yes players delete 2").code, 0);
  EXPECT_EQ(Cli("--yes players delete 2").code, 1);  // no longer live
  EXPECT_EQ(Cli("--json players list").Json().size(), 1u);
}

TEST_F(PlayersCli, AddRefusals) {
  // Ann Lee holds number 777 and tag AL for the refusal cases below.
  ASSERT_EQ(Cli("players add --first Ann --surname Lee --number 777 --tag AL").code, 0);
  struct Case { std::string args; std::string message; };
  // Duplicates are found after leading zeros are dropped (00777 matches 777) and without regard to
  // case for both tag and name. A 9-digit number is longer than the 8-character limit.
  const std::vector<Case> cases = {
      {"players add --first Bob", "Please supply Surname and Firstname"},
      {"players add --first Bob --surname Brown --number 00777", "Player 1 Ann Lee already has RVO No 777"},
      {"players add --first Bob --surname Brown --tag al", "already has Tag al."},
      {"players add --first ann --surname LEE", "The name ann LEE already exists in the Database."},
      {"players add --first Bob --surname Brown --number 123456789", "longer than 8 characters"},
  };
  for (const auto& c : cases) {
    auto r = Cli(c.args);
    EXPECT_EQ(r.code, 1) << c.args;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args << "\n" << r.err;
  }
  // None of the refused adds was saved.
  EXPECT_EQ(Cli("--json players list").Json().size(), 1u);
  // --yes saves over the two questions.
  EXPECT_EQ(Cli("--yes players add --first Bob --surname Brown --tag AL").code, 0);
  // With --yes, the repeated tag and the repeated name are both accepted, giving three players.
  EXPECT_EQ(Cli("--yes players add --first Ann --surname Lee").code, 0);
  EXPECT_EQ(Cli("--json players list").Json().size(), 3u);
  // An over-long first name is cut with a warning on stderr, and the add still succeeds.
  auto warned = Cli("players add --first Bartholomew-James --surname Zoltán");
  EXPECT_EQ(warned.code, 0);
  EXPECT_NE(warned.err.find("--first cut to 12 characters"), std::string::npos);
  // An unknown strat letter is a refusal (1); an unknown option is a usage error (2).
  EXPECT_EQ(Cli("players add --first X --surname Y --strat Q").code, 1);
  EXPECT_EQ(Cli("players add --bogus 1").code, 2);
}

// update and delete name one live player by PID: anything else is a usage
// error or a refusal, and the file is left as it was.
TEST_F(PlayersCli, UpdateAndDeleteNeedOneLivePlayer) {
  ASSERT_EQ(Cli("players add --first Ann --surname Lee").code, 0);
  ASSERT_EQ(Cli("--yes players add --first Bob --surname Brown").code, 0);
  // Player 2 still has a record in the file but is no longer live.
  ASSERT_EQ(Cli("--yes players delete 2").code, 0);
  // The bytes before the cases, compared at the end to show that no case wrote anything.
  const std::vector<char> before = Read(Members());
  struct Case { std::string args; int code; std::string message; };
  // A missing, repeated, zero or non-numeric PID is a usage error. A PID never used (9) and a
  // deleted one (2) are refused with the same message.
  const std::vector<Case> cases = {
      {"players update --notes x", 2, "usage"},
      {"--yes players delete", 2, "usage"},
      {"--yes players delete 1 1", 2, "usage"},
      {"players update 0 --notes x", 2, "usage"},
      {"players update abc --notes x", 2, "usage"},
      {"players update 9 --notes x", 1, "Player 9 is not in the player database"},
      {"--yes players delete 9", 1, "Player 9 is not in the player database"},
      {"players update 2 --notes x", 1, "Player 2 is not in the player database"},
      {"--yes players delete 2", 1, "Player 2 is not in the player database"},
  };
  for (const auto& c : cases) {
    auto r = Cli(c.args);
    EXPECT_EQ(r.code, c.code) << c.args;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args << "\n" << r.err;
  }
  EXPECT_EQ(Read(Members()), before);
}

TEST_F(PlayersCli, BrokenPlayerFileIsRefusedAndLeftAlone) {
  // 300 bytes is not a multiple of the 297-byte record.
  std::ofstream(Members(), std::ios::binary) << std::string(300, 'x');
  // Read-only and writing commands alike refuse the damaged file with code 1.
  for (std::string args : {"players list", "players add --first A --surname B", "players check",
                           "players show 1"}) {
    auto r = Cli(args);
    EXPECT_EQ(r.code, 1) << args;
    EXPECT_NE(r.err.find("SPMembers.dat holds 300 bytes"), std::string::npos) << r.err;
  }
  EXPECT_EQ(Read(Members()).size(), 300u);
}

// Every file under the data folder, by its path, with its bytes.
std::map<std::string, std::vector<char>> Snapshot(const std::filesystem::path& folder) {
  // Keyed by full path string and walked recursively, so files in subfolders count too; only
  // regular files are read.
  std::map<std::string, std::vector<char>> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    files[entry.path().string()] = {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  return files;
}

TEST_F(PlayersCli, BrokenPlayerFileLeavesNamesUndecodedAndEveryFileAlone) {
  WriteEvent();
  // 400 bytes is one whole 297-byte record plus a 103-byte part.
  std::ofstream(Members(), std::ios::binary) << std::string(400, 'N');
  const auto before = Snapshot(data_.path());
  // The damaged-file message, naming the file, its size and the record size.
  const std::string damage = PartialRecordMessage({PartialRecordFile{Members(), 400, 297}});
  ASSERT_NE(damage.find("SPMembers.dat holds 400 bytes, which is not a whole number of 297-byte "
                        "records"), std::string::npos);
  const std::string warning = "Player names cannot be looked up: " + damage;
  // Names commands go on with the names undecoded and say so once.
  struct NamesCase { std::string args; std::string json_pointer; Json expected; };
  const std::vector<NamesCase> names_cases = {
      {"names decode 12345", "/name", "12345...???"},
      {"names decode --add ann\\ lee", "/number", nullptr},
      {"names show 1", "/sections/0/pairs/0/player1/name", "12345"},
      {"names table 1", "/pairs/0/player1/name", "12345"},
  };
  for (const auto& c : names_cases) {
    auto r = Cli("--yes --json " + c.args);
    EXPECT_EQ(r.code, 0) << c.args << "\n" << r.err;
    // The "missing" default makes an absent path fail the comparison instead of throwing.
    EXPECT_EQ(r.Json().value(Json::json_pointer(c.json_pointer), Json("missing")), c.expected) << c.args << r.out;
    const auto first = r.err.find(warning);
    EXPECT_NE(first, std::string::npos) << c.args << "\n" << r.err;
    // A second search starting one past the first hit checks that the warning appears only once.
    EXPECT_EQ(r.err.find(warning, first + 1), std::string::npos) << "said more than once: " << c.args;
  }
  // Player writes refuse, naming the file and its size.
  for (std::string args : {"players update 1 --notes x", "players delete 1", "players add --first A --surname B"}) {
    auto r = Cli("--yes " + args);
    EXPECT_EQ(r.code, 1) << args;
    EXPECT_NE(r.err.find(damage), std::string::npos) << args << "\n" << r.err;
  }
  // No file under the data folder changed, including SPNames.dat and the damaged SPMembers.dat.
  EXPECT_EQ(Snapshot(data_.path()), before);
}

// Occurrences of `part` in `text`.
std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  // The search restarts one past each hit, so overlapping occurrences are counted too.
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST_F(PlayersCli, BrokenPlayerFileTakesNamesButNoPlayers) {
  WriteEvent();
  std::filesystem::create_directories(data_.path() / "Downloads");
  // A member list holding number 777 for Kim Ode.
  std::ofstream(data_.path() / "Downloads" / "RVOMembersList.csv") << "777,Kim,Ode\nlast line\n";
  std::ofstream(Members(), std::ios::binary) << std::string(400, 'N');
  const std::vector<char> damaged = Read(Members());
  const std::string damage = PartialRecordMessage({PartialRecordFile{Members(), 400, 297}});
  const std::string warning = "Player names cannot be looked up: " + damage;
  // Typed names are saved; a member-list number decodes but is not added.
  auto set = Cli("--yes --json names set 1 --pair 2 777 ann\\ lee");
  ASSERT_EQ(set.code, 0) << set.err;
  // The number is stored as typed, and the name is decoded from the member list although the
  // players database cannot be read.
  EXPECT_EQ(set.Json()["player1"], Json::parse(R"({"stored": "777", "name": "Kim Ode"})"));
  EXPECT_EQ(set.Json()["player2"]["name"], "Ann Lee");
  EXPECT_EQ(Count(set.err, warning), 1u) << set.err;
  EXPECT_EQ(Count(set.err, "Error"), 0u) << set.err;
  // The saved entry is read back by a separate run.
  EXPECT_EQ(Cli("--json names table 1").Json()["pairs"][1]["player1"]["stored"], "777");
  // Add Visitors refuses, naming the file, and saves nothing.
  const std::vector<char> names_before = Read(data_.path() / "SPNames.dat");
  auto add = Cli("--yes names add-visitors 1");
  EXPECT_EQ(add.code, 1);
  // The same message, once more for the refusal, and no numbered error.
  EXPECT_EQ(Count(add.err, damage), 2u) << add.err;
  EXPECT_EQ(Count(add.err, "Error"), 0u) << add.err;
  EXPECT_EQ(Read(data_.path() / "SPNames.dat"), names_before);
  auto clear = Cli("--yes names clear 1");
  EXPECT_EQ(clear.code, 0) << clear.err;
  EXPECT_EQ(Count(clear.err, warning), 1u) << clear.err;
  EXPECT_EQ(Count(clear.err, "Error"), 0u) << clear.err;
  // None of the three names commands touched the damaged players file.
  EXPECT_EQ(Read(Members()), damaged);
}

TEST_F(PlayersCli, AFullPlayerFileRefusesAnotherPlayer) {
  ASSERT_EQ(Cli("players add --first A --surname B").code, 0);
  // One add writes exactly one 297-byte record.
  const std::vector<char> record = Read(Members());
  ASSERT_EQ(record.size(), 297u);
  {
    // 349,999 live records: the file cannot take one more.
    std::vector<char> all;
    // 349,999 copies of the record come to about 104 MB; reserving first avoids repeated
    // reallocation.
    all.reserve(record.size() * 349999);
    for (int i = 0; i < 349999; ++i) all.insert(all.end(), record.begin(), record.end());
    std::ofstream(Members(), std::ios::binary | std::ios::trunc)
        .write(all.data(), static_cast<std::streamsize>(all.size()));
  }
  auto r = Cli("players add --first C --surname D");
  EXPECT_EQ(r.code, 1);
  // The refusal leaves the file at its old size, and its last record is still the copied one.
  EXPECT_NE(r.err.find("Player Database Full: = 350000"), std::string::npos) << r.err;
  EXPECT_EQ(std::filesystem::file_size(Members()), 297u * 349999u);
  std::ifstream in(Members(), std::ios::binary);
  in.seekg(-297, std::ios::end);
  std::vector<char> last(297);
  in.read(last.data(), 297);
  EXPECT_EQ(last, record);
}

TEST_F(PlayersCli, CheckReportsAForeignPid) {
  ASSERT_EQ(Cli("players add --first A --surname B").code, 0);
  ASSERT_EQ(Cli("players add --first C --surname D").code, 0);
  EXPECT_EQ(Cli("--json players check").Json(), Json::parse(R"({"records":2,"live":2,"problems":[]})"));
  auto bytes = Read(Members());
  // Changes one byte inside the second record, 215 bytes past its start.
  bytes[297 + 215] = 7;
  std::ofstream(Members(), std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  auto r = Cli("--json players check");
  EXPECT_EQ(r.code, 1);
  // The problem names the damaged record by its 1-based number.
  EXPECT_EQ(r.Json()["problems"][0]["record"], 2);
  // Updating player 2 rewrites its whole record, so the next check finds no problem.
  EXPECT_EQ(Cli("players update 2 --notes mended").code, 0);
  EXPECT_EQ(Cli("players check").code, 0);
}

TEST_F(PlayersCli, NamesOptionsAndDecode) {
  // The defaults: NBO "RVO", proper case on, and a member-list path under the data folder's
  // Downloads that does not exist yet.
  auto o = Cli("--json names options");
  ASSERT_EQ(o.code, 0);
  EXPECT_EQ(o.Json()["nbo"], "RVO");
  EXPECT_EQ(o.Json()["proper_case"], true);
  EXPECT_EQ(o.Json()["member_list_exists"], false);
  EXPECT_NE(o.Json()["member_list"].get<std::string>().find("Downloads/RVOMembersList.csv"), std::string::npos);
  std::filesystem::create_directories(data_.path() / "Downloads");
  // Gives the member list one person, number 900, with a lower-case name.
  std::ofstream(data_.path() / "Downloads" / "RVOMembersList.csv") << "900,ann,lee\nlast,x,y\n";
  EXPECT_EQ(Cli("--json names options").Json()["member_list_exists"], true);
  ASSERT_EQ(Cli("players add --first John --surname Smith --number 12345").code, 0);
  struct Case { std::string args; std::string json; };
  const std::vector<Case> cases = {
      {"names decode 12345", R"({"name":"John Smith","number":"12345"})"},
      {"names decode 1", R"({"name":"John Smith","number":null})"},
      {"names decode 900", R"({"name":"Ann Lee","number":"900"})"},
      {"names decode o\\'brien", R"({"name":"O'Brien","number":null})"},
      {"names decode --no-proper-case o\\'brien", R"({"name":"o'brien","number":null})"},
      {"names decode 4444", R"({"name":"4444...???","number":null})"},
      {"names decode --stored 12345", R"({"name":"John Smith","number":"12345"})"},
      {"names decode --stored 4444", R"({"name":"4444","number":null})"},
  };
  for (const auto& c : cases) {
    auto r = Cli("--json " + c.args);
    EXPECT_EQ(r.code, 0) << c.args << r.err;
    EXPECT_EQ(r.Json(), Json::parse(c.json)) << c.args;
  }
  // --add copies member 900 into the players database, which then holds two players.
  EXPECT_EQ(Cli("--json names decode --add 900").Json()["number"], "900");
  EXPECT_EQ(Cli("--json players list").Json().size(), 2u);
  ASSERT_EQ(Cli("names options --nbo-input on").code, 0);
  // With NBO input on, "1" is taken as a number and no longer resolves to John Smith.
  EXPECT_EQ(Cli("--json names decode 1").Json()["name"], "1...???");
  // An unknown NBO name is refused.
  EXPECT_EQ(Cli("names options --nbo XYZ").code, 1);
}

TEST_F(PlayersCli, NamesShowSetAndTable) {
  WriteEvent();
  // Club member Y makes pair 1's stored "12345" show with the kind "member".
  ASSERT_EQ(Cli("players add --first John --surname Smith --number 12345 --club-member Y").code, 0);
  auto show = Cli("--json names show 1");
  ASSERT_EQ(show.code, 0) << show.err;
  Json s = show.Json();
  EXPECT_EQ(s["sections"][0]["section"], "A");
  EXPECT_EQ(s["sections"][0]["pairs"][0]["player1"],
            Json::parse(R"({"stored":"12345","name":"John Smith","kind":"member"})"));
  EXPECT_EQ(s["sections"][0]["pairs"][0]["player2"]["kind"], "visitor");
  // Pair 2 has no names, so its kind is "empty".
  EXPECT_EQ(s["sections"][0]["pairs"][1]["player1"]["kind"], "empty");

  // 12345 is John Smith, already pair 1's player 1, so this set repeats him.
  auto set = Cli("--json names set 1 --pair 2 12345 mary\\ o\\'brien");
  // John Smith twice: refused without --yes, nothing saved.
  EXPECT_EQ(set.code, 1);
  EXPECT_NE(set.err.find("Warning: The name JOHN SMITH (Pair 2) has been duplicated ?"), std::string::npos);
  EXPECT_EQ(Cli("--json names show 1").Json()["sections"][0]["pairs"][1]["player1"]["kind"], "empty");
  set = Cli("--yes --json names set 1 --pair 2 12345 mary\\ o\\'brien");
  ASSERT_EQ(set.code, 0) << set.err;
  EXPECT_EQ(set.Json()["player2"]["name"], "Mary O'Brien");
  auto table = Cli("--json names table 1").Json();
  // The table keeps the stored text and adds the number and the decoded name.
  EXPECT_EQ(table["pairs"][1]["player1"], Json::parse(R"({"stored":"12345","number":12345,"name":"John Smith"})"));
  EXPECT_EQ(table["pairs"][1]["player2"]["stored"], "Mary O'Brien");
  // An empty argument clears player 2 alone.
  EXPECT_EQ(Cli("--yes --json names set 1 --pair 2 --player 2 \"\"").code, 0);
  EXPECT_EQ(Cli("--json names table 1").Json()["pairs"][1]["player2"]["stored"], "");
  // Pair 9 is beyond the event's 3 pairs and is refused (1). A single name without --player is a
  // usage error (2).
  EXPECT_EQ(Cli("names set 1 --pair 9 a b").code, 1);
  EXPECT_EQ(Cli("names set 1 --pair 2 onlyone").code, 2);
  EXPECT_EQ(Cli("names show 7").code, 1);
  // An unknown section is not an error.
  EXPECT_EQ(Cli("names show 1 --section Z").code, 0);
  // The tick boxes are left as they were.
  EXPECT_EQ(Cli("--json names options").Json()["proper_case"], true);
}

TEST_F(PlayersCli, NamesButtons) {
  WriteEvent();
  // Seven lines hold eight names, since the second line carries two. The event has 3 pairs, which
  // is 6 places.
  std::ofstream(scratch_.path() / "in.csv") << "Ann,Able\nBob,Brown,Cat,Cole\nDan,Dix\nEve,Eck\nFay,Fox\nGus,Gill\nHal,Hay\n";
  auto imp = Cli("--yes names import 1 " + (scratch_.path() / "in.csv").string());
  ASSERT_EQ(imp.code, 0) << imp.err;
  EXPECT_NE(imp.err.find("Too many Names (8) supplied in csv file?"), std::string::npos);
  EXPECT_NE(imp.err.find("6 names have been imported"), std::string::npos);
  // The sixth name fills pair 3's second place.
  EXPECT_EQ(Cli("--json names table 1").Json()["pairs"][2]["player2"]["name"], "Fay Fox");
  // Add Visitors puts all six imported names into the players database.
  auto add = Cli("--yes names add-visitors 1");
  ASSERT_EQ(add.code, 0) << add.err;
  EXPECT_EQ(Cli("--json players list").Json().size(), 6u);
  EXPECT_EQ(Cli("names clear 1").code, 1);  // the question wants --yes
  EXPECT_EQ(Cli("--yes names clear 1").code, 0);
  EXPECT_EQ(Cli("--json names table 1").Json()["pairs"][0]["player1"]["stored"], "");
  // A missing csv file is refused with code 1.
  EXPECT_EQ(Cli("names import 1 /no/such/file.csv").code, 1);
}

TEST_F(PlayersCli, BcsSettings) {
  auto r = Cli("--json bcs settings");
  ASSERT_EQ(r.code, 0);
  // The default player-db path is built from SWISSPAIRS_SHARED_DATA.
  EXPECT_EQ(r.Json()["player_db"], (scratch_.path() / "shared" / "Tavolark" / "BMPlayerDB.mdb").string());
  EXPECT_EQ(r.Json()["player_db_exists"], false);
  r = Cli("--json bcs settings --player-db-folder " + scratch_.path().string());
  // The chosen folder is reported back as the location.
  EXPECT_EQ(r.Json()["player_db_location"], scratch_.path().string());
  // bcs without a subcommand is a usage error.
  EXPECT_EQ(Cli("bcs").code, 2);
}

}  // namespace
}  // namespace swisspairs
