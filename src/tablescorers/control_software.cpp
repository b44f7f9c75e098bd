/*
 * Reads and writes the control software's settings under "BCS", "Options", and its SQLite
 * player-name database. Small owning wrappers close the connection and finalize statements on
 * every return and throw path. Prepare answers null on failure, and Fail turns an SQLite error
 * into an SpError naming the file. LookupPlayerName checks the number, opens the file read-only
 * and gives nothing on any failure. WritePlayerNames replaces all rows inside one immediate
 * transaction and rolls back on any exception.
 */
#include "tablescorers/control_software.h"

#include <sqlite3.h>

#include <memory>

#include "common/data_folder.h"
#include "common/error_report.h"

namespace swisspairs {
namespace {

// sqlite3_close accepts null, so a handle that was never opened closes without harm.
struct DbCloser {
  void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct StmtFinalizer {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Db = std::unique_ptr<sqlite3, DbCloser>;
using Stmt = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

// A failed prepare may still leave a statement, so it is finalized before returning null.
Stmt Prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* s = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK) {
    sqlite3_finalize(s);
    return nullptr;
  }
  return Stmt(s);
}

// A null handle means SQLite could not even allocate the connection, so there is no error message
// to read from it.
[[noreturn]] void Fail(sqlite3* db, const std::filesystem::path& path) {
  throw SpError(kErrDeviceIo, "Cannot write " + path.string() + ": " +
                                  (db ? sqlite3_errmsg(db) : "out of memory"));
}

void Exec(sqlite3* db, const char* sql, const std::filesystem::path& path) {
  if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(db, path);
}

}  // namespace

std::filesystem::path ControlProgramFile(const SettingsStore& settings) {
  return settings.Get("KVD", "Bridgemate", "BMFile");
}

ControlSoftwareSettings ReadControlSoftwareSettings(const SettingsStore& settings,
                                                    const std::filesystem::path& shared_data_folder) {
  // Both location settings fall back to this folder; OverrideDBSettings has no fallback and takes
  // whatever Get gives when unset.
  const std::string fallback = (shared_data_folder / "Tavolark").string();
  ControlSoftwareSettings s;
  s.player_db_location = settings.Get(kControlSettingsApp, kControlSettingsSection,
                                      "BMPlayerDBLocation", fallback);
  s.log_file_location =
      settings.Get(kControlSettingsApp, kControlSettingsSection, "LogFileLocation", fallback);
  s.override_db_settings =
      settings.Get(kControlSettingsApp, kControlSettingsSection, "OverrideDBSettings");
  return s;
}

void SavePlayerDbLocation(SettingsStore& settings, const std::filesystem::path& folder) {
  settings.Save(kControlSettingsApp, kControlSettingsSection, "BMPlayerDBLocation", folder.string());
}

void SaveOverrideDBSettings(SettingsStore& settings, std::string_view value) {
  settings.Save(kControlSettingsApp, kControlSettingsSection, "OverrideDBSettings", value);
}

std::filesystem::path PlayerNameDatabasePath(const ControlSoftwareSettings& settings) {
  return settings.player_db_location / kPlayerNameDatabaseFile;
}

std::function<std::optional<std::string>(std::string_view number)> PlayerNameLookup(
    const SettingsStore& settings) {
  // The database path is worked out once, when the lookup is made, so later settings changes do
  // not reach an existing lookup.
  return [database = PlayerNameDatabasePath(ReadControlSoftwareSettings(settings, SharedDataFolder()))](
             std::string_view number) { return LookupPlayerName(database, number); };
}

std::optional<std::string> LookupPlayerName(const std::filesystem::path& database,
                                            std::string_view number) {
  // At most 18 digits keeps std::stoll inside int64: 999999999999999999 fits, while 19 digits
  // could pass the maximum of about 9.22e18 and throw.
  if (number.empty() || number.size() > 18) return std::nullopt;
  for (char c : number) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  std::error_code ec;
  // Checked first so a missing file gives nothing; the error_code form does not throw.
  if (!std::filesystem::is_regular_file(database, ec)) return std::nullopt;
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(database.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
  // SQLite usually returns a handle even when opening fails, so it is owned before rc is checked.
  Db db(raw);
  if (rc != SQLITE_OK) return std::nullopt;
  // A zero timeout makes a locked database fail at once instead of waiting.
  sqlite3_busy_timeout(db.get(), 0);
  Stmt st = Prepare(db.get(),
                    "SELECT Name FROM PlayerNameDatabase WHERE ID = ?1 ORDER BY rowid LIMIT 1");
  if (!st) return std::nullopt;
  sqlite3_bind_int64(st.get(), 1, std::stoll(std::string(number)));
  if (sqlite3_step(st.get()) != SQLITE_ROW) return std::nullopt;
  const unsigned char* text = sqlite3_column_text(st.get(), 0);
  // A NULL Name gives an empty string, not nullopt, because the row was found.
  if (!text) return std::string();
  return std::string(reinterpret_cast<const char*>(text));
}

void WritePlayerNames(const std::filesystem::path& database, const std::vector<PlayerNameRow>& rows) {
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(database.c_str(), &raw,
                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  Db db(raw);
  // db.get() may be null here, which Fail reports as out of memory.
  if (rc != SQLITE_OK) Fail(db.get(), database);
  sqlite3_busy_timeout(db.get(), 0);
  // IMMEDIATE takes the write lock at the start; with the zero timeout, another writer makes this
  // fail at once.
  Exec(db.get(), "BEGIN IMMEDIATE", database);
  try {
    Exec(db.get(),
         "CREATE TABLE IF NOT EXISTS PlayerNameDatabase (ID INTEGER, Name TEXT, strId TEXT)",
         database);
    // An existing table may lack strId, because CREATE TABLE IF NOT EXISTS leaves an older table
    // unchanged.
    bool has_str_id = false;
    {
      Stmt info = Prepare(db.get(), "PRAGMA table_info(PlayerNameDatabase)");
      if (!info) Fail(db.get(), database);
      while (sqlite3_step(info.get()) == SQLITE_ROW) {
        // Column 1 of table_info holds the column name.
        const unsigned char* col = sqlite3_column_text(info.get(), 1);
        if (col && std::string_view(reinterpret_cast<const char*>(col)) == "strId") has_str_id = true;
      }
    }
    // Deleted inside the transaction, so a rollback restores the old rows.
    Exec(db.get(), "DELETE FROM PlayerNameDatabase", database);
    Stmt ins = Prepare(db.get(), has_str_id
                                     ? "INSERT INTO PlayerNameDatabase (ID, Name, strId) VALUES (?1, ?2, ?3)"
                                     : "INSERT INTO PlayerNameDatabase (ID, Name) VALUES (?1, ?2)");
    if (!ins) Fail(db.get(), database);
    for (const PlayerNameRow& r : rows) {
      sqlite3_reset(ins.get());
      sqlite3_bind_int64(ins.get(), 1, r.id);
      // SQLITE_TRANSIENT makes SQLite copy the text, so the row's string need not outlive the
      // step.
      sqlite3_bind_text(ins.get(), 2, r.name.c_str(), static_cast<int>(r.name.size()), SQLITE_TRANSIENT);
      if (has_str_id) {
        sqlite3_bind_text(ins.get(), 3, r.str_id.c_str(), static_cast<int>(r.str_id.size()),
                          SQLITE_TRANSIENT);
      }
      if (sqlite3_step(ins.get()) != SQLITE_DONE) Fail(db.get(), database);
    }
    Exec(db.get(), "COMMIT", database);
  } catch (...) {
    sqlite3_exec(db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

}  // namespace swisspairs
