/*
 * Tests the control-software settings and the player-name database helpers against real SQLite
 * files in a temporary folder. The settings test reads defaults derived from the shared folder,
 * saves new values through the same SettingsStore and reads them back. The lookup tests build
 * tables with raw SQL through Exec and check which keys give a name and which give nothing. The
 * writer test checks that WritePlayerNames replaces earlier rows, writes into a table that has
 * only ID and Name, and throws SpError on a file that is not a database without changing it.
 */
#include "tablescorers/control_software.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <string>

#include "common/error_report.h"
#include "support/temp_folder.h"

namespace swisspairs {
namespace {

// Runs one or more semicolon-separated statements on the file, which sqlite3_open creates if it is
// absent. A failing ASSERT here returns only from this helper, so the calling test goes on and
// fails at its own later checks.
void Exec(const std::filesystem::path& db, const std::string& sql) {
  sqlite3* h = nullptr;
  ASSERT_EQ(sqlite3_open(db.c_str(), &h), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(h, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  sqlite3_close(h);
}

TEST(ControlSoftwareSettings, DefaultsAndStoredValues) {
  test::TempFolder t;
  SettingsStore settings(t.path() / "config");
  auto s = ReadControlSoftwareSettings(settings, t.path() / "shared");
  // With nothing stored, the player database folder defaults to the given shared folder plus
  // "Tavolark", and the database file name is appended to that.
  EXPECT_EQ(s.player_db_location, t.path() / "shared" / "Tavolark");
  EXPECT_EQ(PlayerNameDatabasePath(s), t.path() / "shared" / "Tavolark" / "BMPlayerDB.mdb");
  SavePlayerDbLocation(settings, t.path() / "elsewhere");
  SaveOverrideDBSettings(settings, "No");
  s = ReadControlSoftwareSettings(settings, t.path() / "shared");
  EXPECT_EQ(s.player_db_location, t.path() / "elsewhere");
  EXPECT_EQ(s.override_db_settings, "No");
  // Reads the raw store to show where SaveOverrideDBSettings put its value.
  EXPECT_EQ(settings.Get("BCS", "Options", "OverrideDBSettings"), "No");
}

TEST(PlayerNameDatabase, LookupTakesTheFirstRowOfTheNumber) {
  test::TempFolder t;
  auto db = t.path() / "BMPlayerDB.mdb";
  Exec(db, "CREATE TABLE PlayerNameDatabase (ID INTEGER, Name TEXT);"
           "INSERT INTO PlayerNameDatabase VALUES (12, 'Kim Park');"
           "INSERT INTO PlayerNameDatabase VALUES (12, 'Second Row');"
           "INSERT INTO PlayerNameDatabase VALUES (7, 'Zoë Brown');");
  // ID 12 has two rows and must give the first inserted. An unknown 8, text carrying SQL, an empty
  // key and a number too large for a 64-bit integer must all give no name.
  struct Case { std::string key; std::optional<std::string> name; };
  const std::vector<Case> cases = {
      {"12", "Kim Park"}, {"7", "Zoë Brown"}, {"8", std::nullopt},
      {"7 OR 1=1", std::nullopt}, {"", std::nullopt}, {"99999999999999999999999", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(LookupPlayerName(db, c.key), c.name) << c.key;
}

TEST(PlayerNameDatabase, UnusableFilesGiveNothingSilently) {
  test::TempFolder t;
  EXPECT_EQ(LookupPlayerName(t.path() / "missing.mdb", "1"), std::nullopt);
  // The lookup must not leave a new file behind, as a plain sqlite3_open would by default.
  EXPECT_FALSE(std::filesystem::exists(t.path() / "missing.mdb"));
  std::ofstream(t.path() / "foreign.mdb") << "Standard Jet DB, not SQLite";
  EXPECT_EQ(LookupPlayerName(t.path() / "foreign.mdb", "1"), std::nullopt);
  Exec(t.path() / "empty.mdb", "CREATE TABLE Other (x)");
  EXPECT_EQ(LookupPlayerName(t.path() / "empty.mdb", "1"), std::nullopt);
  // Locked by a writer: no wait, no name.
  auto db = t.path() / "locked.mdb";
  Exec(db, "CREATE TABLE PlayerNameDatabase (ID INTEGER, Name TEXT);"
           "INSERT INTO PlayerNameDatabase VALUES (1, 'A B')");
  sqlite3* h = nullptr;
  ASSERT_EQ(sqlite3_open(db.c_str(), &h), SQLITE_OK);
  // An exclusive transaction on a second connection blocks readers. The lookup must give up at
  // once with no name, and after the rollback the same key reads normally.
  ASSERT_EQ(sqlite3_exec(h, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  EXPECT_EQ(LookupPlayerName(db, "1"), std::nullopt);
  sqlite3_exec(h, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(h);
  EXPECT_EQ(LookupPlayerName(db, "1"), "A B");
}

TEST(PlayerNameDatabase, WriterReplacesEveryRow) {
  test::TempFolder t;
  auto db = t.path() / "BMPlayerDB.mdb";
  WritePlayerNames(db, {{1, "One", "1"}, {2, "Two", "2"}});
  EXPECT_EQ(LookupPlayerName(db, "2"), "Two");
  // The second write drops every row of the first, so key 2 is gone and only key 3 remains.
  WritePlayerNames(db, {{3, "Three", "3"}});
  EXPECT_EQ(LookupPlayerName(db, "2"), std::nullopt);
  EXPECT_EQ(LookupPlayerName(db, "3"), "Three");
  // A table without strId (older versions) is kept as it is.
  auto old = t.path() / "old.mdb";
  Exec(old, "CREATE TABLE PlayerNameDatabase (ID INTEGER, Name TEXT)");
  // The apostrophe checks that quoting in a name survives the write into this two-column table.
  WritePlayerNames(old, {{5, "O'Neil", "x"}});
  EXPECT_EQ(LookupPlayerName(old, "5"), "O'Neil");
  // A file that is not a database is refused and left alone.
  std::ofstream(t.path() / "junk.mdb") << std::string(2000, 'j');
  EXPECT_THROW(WritePlayerNames(t.path() / "junk.mdb", {{1, "A", ""}}), SpError);
  // The unchanged size of 2000 bytes shows that the file was neither overwritten nor turned into a
  // database.
  EXPECT_EQ(std::filesystem::file_size(t.path() / "junk.mdb"), 2000u);
}

}  // namespace
}  // namespace swisspairs
