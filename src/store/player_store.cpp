/*
 * Reads and writes the player file record by record, addressed by PID. Reads go through
 * RecordCount, which first completes any journaled save left by a crash unless writes are refused.
 * They then fetch one record or the whole file in a single read. Each write gathers its records
 * into one Commit, which makes a single journaled save and bumps the change count. Liveness is
 * judged by the status byte alone, with 'N' meaning live.
 */
#include "store/player_store.h"

#include <fstream>
#include <map>
#include <utility>

#include "common/error_report.h"
#include "common/text_case.h"
#include "common/text_codec.h"
#include "store/record_file.h"
#include "store/save_journal.h"

namespace swisspairs {
namespace {

constexpr std::size_t kStatusOffset = 24;

// The whole file in one read, after checking it is whole records.
std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& path, std::size_t count) {
  std::vector<std::uint8_t> bytes(count * kPlayerRecordSize);
  // A count of 0, including a missing file, returns before any stream is opened.
  if (count == 0) return bytes;
  std::ifstream in(path, std::ios::binary);
  if (!in) throw SpError(kErrDeviceIo, "Cannot open " + path.string());
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Fewer bytes than the counted records means the file ended early; this is an error, never a
  // partial result.
  if (in.gcount() != static_cast<std::streamsize>(bytes.size())) {
    throw SpError(kErrInputPastEnd, "Input past end of file " + path.string());
  }
  return bytes;
}

bool LiveByte(const std::vector<std::uint8_t>& bytes, std::size_t index) {
  // Offset 24 is the one-byte Status field, so liveness is read without decoding the record; only
  // 'N' counts, and blanks or any other byte mark a free record.
  return bytes[index * kPlayerRecordSize + kStatusOffset] == 'N';
}

PlayerRecord FreeRecordAt(int pid) {
  PlayerRecord rec = InitialiseMember();
  rec.Status = 'Y';
  rec.PID = pid;
  return rec;
}

}  // namespace

std::string AsStoredText(std::string_view text, std::size_t width) {
  std::string bytes = Utf8ToCp1252(text);
  if (bytes.size() > width) bytes.resize(width);
  // Windows-1252 uses one byte per character, so the cut is by characters: a 20-letter surname at
  // width 18 keeps its first 18 letters.
  return Trim(Cp1252ToUtf8(bytes));
}

PlayerRecord InitialiseMember() {
  PlayerRecord rec;
  rec.ClubMember = 'N';
  rec.PlayerStrat = 'A';
  // The one text character among the reserved bytes is a blank.
  rec.reserved[13] = ' ';
  return rec;
}

PlayerStore::PlayerStore(std::filesystem::path file) : file_(std::move(file)) {}

std::filesystem::path PlayerStore::JournalPath() const {
  std::filesystem::path p = file_;
  p += ".journal";
  return p;
}

void PlayerStore::Recover() const {
  if (!refusal_) RecoverSave(JournalPath());
}

std::size_t PlayerStore::RecordCount() const {
  // Each read starts here, so a crashed save is completed before any bytes are looked at.
  Recover();
  return swisspairs::RecordCount(file_, kPlayerRecordSize);
}

std::vector<PlayerRecord> PlayerStore::ReadAll() const {
  std::size_t count = RecordCount();
  std::vector<std::uint8_t> bytes = ReadFileBytes(file_, count);
  std::vector<PlayerRecord> out;
  out.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    out.push_back(DecodePlayerRecord(Bytes(bytes.data() + i * kPlayerRecordSize, kPlayerRecordSize)));
    // Position decides the PID, so a record whose stored PID field disagrees (see Check) is still
    // returned under its place.
    out.back().PID = static_cast<std::int32_t>(i + 1);
  }
  return out;
}

int PlayerStore::FindFree(bool* at_end) const {
  std::size_t count = RecordCount();
  std::vector<std::uint8_t> bytes = ReadFileBytes(file_, count);
  *at_end = false;
  for (std::size_t i = 0; i < count; ++i) {
    // Any record not marked 'N' is reused before the file grows, and the lowest such number wins.
    if (!LiveByte(bytes, i)) return static_cast<int>(i + 1);
  }
  // With count already at kMaxPlayerRecords there is no room; at_end stays false, so nothing gets
  // appended.
  if (count + 1 > static_cast<std::size_t>(kMaxPlayerRecords)) return -1;
  *at_end = true;
  return static_cast<int>(count + 1);
}

int PlayerStore::FreeRecord() {
  bool at_end = false;
  int pid = FindFree(&at_end);
  // Only an appended number needs writing; a reused free record already exists on disk and is
  // returned untouched.
  if (at_end) Commit({{pid, FreeRecordAt(pid)}});
  return pid;
}

int PlayerStore::AddMember(PlayerRecord& rec) {
  // One save: a new record at the end needs no placeholder first.
  bool at_end = false;
  // pid is -1 when the file is full; then nothing is written and rec.PID keeps its old value.
  int pid = FindFree(&at_end);
  if (pid > 0) {
    rec.PID = pid;
    SaveMember(rec);
  }
  return pid;
}

bool PlayerStore::GetMember(PlayerRecord& rec) const {
  if (rec.PID < 1) return false;
  std::size_t count = RecordCount();
  if (static_cast<std::size_t>(rec.PID) > count) return false;
  int pid = rec.PID;
  // PID is restored afterwards so that it reflects the record's position rather than the stored
  // field.
  rec = DecodePlayerRecord(ReadRecordBytes(file_, static_cast<std::size_t>(pid), kPlayerRecordSize));
  rec.PID = pid;
  return true;
}

void PlayerStore::SaveMember(PlayerRecord& rec) {
  if (rec.PID < 1 || rec.PID > kMaxPlayerRecords) {
    throw SpError(kErrGeneric, "Player number " + std::to_string(rec.PID) + " out of range");
  }
  std::size_t count = RecordCount();
  // The caller's record is changed too: it comes back marked live.
  rec.Status = 'N';
  std::vector<std::pair<int, PlayerRecord>> records;
  // Gap records keep the file without holes: with 10 records and PID 13, records 11 and 12 go out
  // as free placeholders together with 13, all in one save.
  for (std::size_t k = count + 1; k < static_cast<std::size_t>(rec.PID); ++k) {
    records.emplace_back(static_cast<int>(k), FreeRecordAt(static_cast<int>(k)));
  }
  records.emplace_back(rec.PID, rec);
  Commit(records);
}

bool PlayerStore::DeleteMember(int pid) {
  PlayerRecord rec;
  rec.PID = pid;
  // An out-of-range PID or an already free record gives false without writing anything.
  if (!GetMember(rec) || rec.Status != "N") return false;
  rec.Status = "Y";
  Commit({{pid, rec}});
  return true;
}

bool PlayerStore::DuplicatedName(std::string_view first, std::string_view surname, int pid) const {
  // The inputs are converted and cut as they would be stored, so a name longer than its field
  // still matches its stored, shortened form.
  std::string f = UpperText(AsStoredText(first, kFirstNameWidth));
  std::string s = UpperText(AsStoredText(surname, kSurnameWidth));
  for (const PlayerRecord& r : ReadAll()) {
    if (r.Status != "N" || r.PID == pid) continue;
    if (EqualsNoCase(Trim(r.Surname), s) && EqualsNoCase(Trim(r.FirstName), f)) return true;
  }
  return false;
}

ValidDetailsResult PlayerStore::ValidDetails(std::string_view first, std::string_view surname,
                                             std::string_view tag, std::string_view number,
                                             int pid, Prompter& prompter) const {
  if (Trim(first).empty() || Trim(surname).empty()) {
    prompter.Message("Please supply Surname and Firstname", Icon::Warning);
    return {-1, "", "", 0};
  }
  std::string num = UpperText(Clean(number));
  std::string tg = UpperText(Trim(tag));
  // An empty number or the placeholder "88888888" never counts as taken.
  bool check_number = !num.empty() && num != kPlaceholderNumber;
  for (const PlayerRecord& r : ReadAll()) {
    if (r.Status != "N" || r.PID == pid) continue;
    // The number is tested before the tag, so a record holding both reports 1; across records, the
    // first match in file order decides.
    if (check_number && num == UpperText(Clean(r.NBONumber))) {
      return {1, r.FirstName, r.Surname, r.PID};
    }
    if (!tg.empty() && tg == UpperText(Trim(r.Tag))) return {3, r.FirstName, r.Surname, r.PID};
  }
  return {0, "", "", 0};
}

std::vector<PlayerFileProblem> PlayerStore::Check() const {
  std::size_t count = RecordCount();
  std::vector<std::uint8_t> bytes = ReadFileBytes(file_, count);
  std::vector<PlayerFileProblem> problems;
  for (std::size_t i = 0; i < count; ++i) {
    if (!LiveByte(bytes, i)) continue;
    PlayerRecord r =
        DecodePlayerRecord(Bytes(bytes.data() + i * kPlayerRecordSize, kPlayerRecordSize));
    // The raw decoded PID is compared with the position here, since ReadAll would overwrite it and
    // hide the mismatch.
    if (r.PID != static_cast<std::int32_t>(i + 1)) {
      problems.push_back({static_cast<int>(i + 1),
                          "live record holds PID " + std::to_string(r.PID)});
    }
  }
  return problems;
}

void PlayerStore::Commit(const std::vector<std::pair<int, PlayerRecord>>& records) {
  // Refusal is checked before the journal is touched, so a refused store writes nothing at all.
  if (refusal_) throw SpNotice(kErrPathAccess, *refusal_);
  FileChanges changes;
  changes.path = file_;
  changes.record_size = kPlayerRecordSize;
  for (const auto& [pid, rec] : records) {
    PlayerRecord copy = rec;
    // Each record is placed at, and stamped with, the number from its pair, which keeps record n's
    // PID field equal to n.
    copy.PID = pid;
    changes.records[static_cast<std::size_t>(pid)] = EncodePlayerRecord(copy);
  }
  CommitSave(JournalPath(), {changes});
  // The count is bumped only after CommitSave returns, so a save that throws leaves it unchanged.
  ++change_count_;
}

}  // namespace swisspairs
