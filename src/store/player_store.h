#pragma once
// The player database: one 297-byte record per player, record n being the
// player with PID n.  Each operation opens the file, does its work and
// closes it again; every write is a crash-safe save through a journal
// beside the file (store/save_journal.h), which the next operation
// completes when a process died half-way.
//
// Failures are exceptions (SpError): a file that is not a whole number of
// records (kErrBadRecordLength, naming the file and its size) or an I/O
// error.  Callers catch them at their operation's boundary with
// GuardOperation.  Expected outcomes (full, not found, not live) are values.
//
// Every save bumps change_count(), so that whoever built name lookups from
// the file knows to build them again.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/prompter.h"
#include "store/player_record.h"

namespace swisspairs {

// The largest PID; adding past it is refused with kDatabaseFullMessage.
inline constexpr int kMaxPlayerRecords = 349999;
inline constexpr const char* kDatabaseFullMessage = "Player Database Full: = 350000";
// A member number that stands for "no number yet"; never a duplicate.
inline constexpr const char* kPlaceholderNumber = "88888888";

// Field widths of the texts compared against the file.
inline constexpr std::size_t kFirstNameWidth = 12;
inline constexpr std::size_t kSurnameWidth = 18;
inline constexpr std::size_t kTagWidth = 4;
inline constexpr std::size_t kNumberWidth = 8;

// A text as it reads back after being stored in a field of `width`
// characters: characters Windows-1252 lacks become "?", cut to the width,
// trimmed.
std::string AsStoredText(std::string_view text, std::size_t width);

// A new record: every text blank, every number 0, ClubMember "N",
// PlayerStrat "A".
PlayerRecord InitialiseMember();

// The answer of ValidDetails.
struct ValidDetailsResult {
  int result = 0;  // -1 names missing, 0 no conflict, 1 number taken, 3 tag taken
  std::string first_name;  // the other player's, for 1 and 3
  std::string surname;
  int pid = 0;
};

// One fault found by Check.
struct PlayerFileProblem {
  int record = 0;
  std::string problem;
};

class PlayerStore {
 public:
  explicit PlayerStore(std::filesystem::path file);

  const std::filesystem::path& file() const { return file_; }
  std::filesystem::path JournalPath() const;
  // Bumped by every save through this store.
  std::uint64_t change_count() const { return change_count_; }
  // Marks lookups built from the file out of date after the file was
  // changed outside this store (a whole-file import or a new file).
  void MarkChanged() { ++change_count_; }

  // For a store opened beside another copy of the program that holds the
  // data folder: from now on it only reads.  Reads leave an unfinished save
  // to that copy instead of completing it, and every write throws SpNotice
  // with `refusal` before anything is written.
  void RefuseWrites(std::string refusal) { refusal_ = std::move(refusal); }
  bool writes_refused() const { return refusal_.has_value(); }

  // Number of records in the file (0 when missing).
  std::size_t RecordCount() const;

  // Every record in file order, read in one pass; record k has PID k
  // whatever its PID field holds.
  std::vector<PlayerRecord> ReadAll() const;

  // The first record that is not live; at the end of the file a free
  // placeholder record is appended and its number returned.  -1 when the
  // file already holds kMaxPlayerRecords records.
  int FreeRecord();
  // FreeRecord, then SaveMember at that number.  Returns the PID, -1 full.
  int AddMember(PlayerRecord& rec);
  // Reads record rec.PID into rec.  False (rec unchanged) when the PID is
  // outside 1..RecordCount().
  bool GetMember(PlayerRecord& rec) const;
  // Writes rec live at record rec.PID (1..kMaxPlayerRecords, else SpError).
  // A PID past the end writes the records in between as free records with
  // their own PID.
  void SaveMember(PlayerRecord& rec);
  // Frees a live record.  False, nothing written, when `pid` is not live.
  bool DeleteMember(int pid);

  // True when a live record other than `pid` has this first name and
  // surname (as they would be stored, without regard to case).
  bool DuplicatedName(std::string_view first, std::string_view surname, int pid) const;
  // The conflicts a save of these details would make: shows "Please supply
  // Surname and Firstname" and answers -1 when a name is empty; 1 when a
  // live record other than `pid` has the (cleaned) number, 3 when it has
  // the tag (the first such record in file order); else 0.
  ValidDetailsResult ValidDetails(std::string_view first, std::string_view surname,
                                  std::string_view tag, std::string_view number, int pid,
                                  Prompter& prompter) const;

  // Live records whose PID field is not their record number.
  std::vector<PlayerFileProblem> Check() const;

 private:
  void Recover() const;
  int FindFree(bool* at_end) const;
  void Commit(const std::vector<std::pair<int, PlayerRecord>>& records);

  std::filesystem::path file_;
  std::uint64_t change_count_ = 0;
  std::optional<std::string> refusal_;
};

}  // namespace swisspairs
