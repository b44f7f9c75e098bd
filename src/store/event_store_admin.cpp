// Copies of the data files: backup, restore and compaction.

#include <algorithm>
#include <cctype>
#include <ctime>
#include <fstream>

#include "common/error_report.h"
#include "store/event_store.h"
#include "store/record_file.h"
#include "store/save_journal.h"

namespace swisspairs {
namespace {

// Names under which the four event files are copied into a backup and looked for in a restore
// folder; RestoreData pairs the f-th name's contents with set[f] of files_.EventSet(), so this
// order must match that of EventSet.
constexpr const char* kEventFileNames[4] = {"SPEvents.dat", "SPBoards.dat", "SPContracts.dat",
                                            "SPNames.dat"};
// Working files CompressEventData writes into the reports folder, the f-th one holding the
// compacted contents of set[f].
constexpr const char* kWorkingFileNames[4] = {"TempEvent", "TempBoards", "TempContracts",
                                              "TempNames"};

// localtime_r gives the local broken-down time of t; the tm starts zeroed.
std::tm LocalTime(std::chrono::system_clock::time_point t) {
  std::time_t tt = std::chrono::system_clock::to_time_t(t);
  std::tm tm{};
  localtime_r(&tt, &tm);
  return tm;
}

// strftime returns 0 when the text does not fit the 64 bytes, so an overlong format gives an empty
// string.
std::string Format(const std::tm& tm, const char* fmt) {
  char buf[64];
  std::size_t n = std::strftime(buf, sizeof buf, fmt, &tm);
  return std::string(buf, n);
}

// The numeric value of a sort key the way a number is read from text:
// blanks are skipped, reading stops at the first other non-digit.
long long KeyValue(const std::string& key) {
  // Example: "20240315007" gives 20240315007, while an undated key "          007" gives 7 because
  // its blanks are skipped, so undated events sort before dated ones.
  long long v = 0;
  for (char c : key) {
    if (c == ' ') continue;
    if (!std::isdigit(static_cast<unsigned char>(c))) break;
    v = v * 10 + (c - '0');
  }
  return v;
}

// Sort key of a used record: yyyy + mm + dd of EventDate (blanks when there
// is no date) + the event number as three digits.
std::string CompactionKey(const std::vector<std::uint8_t>& record, int e) {
  // Ten date characters taken from the raw record at byte 3140; NUL bytes become blanks so that a
  // date never set yields a blank date part.
  std::string date(reinterpret_cast<const char*>(record.data()) + 3140, 10);
  for (char& c : date) {
    if (c == '\0') c = ' ';
  }
  char number[8];
  std::snprintf(number, sizeof number, "%03d", e);
  // Example: date "15/03/2024" and e = 7 give "20240315007"; the three-digit number keeps keys of
  // the same date in slot order.
  return date.substr(6, 4) + date.substr(3, 2) + date.substr(0, 2) + number;
}

// The stream state is checked after close, so a failed write or a failed flush on close both throw
// SpError.
void WriteWholeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& data) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
  out.close();
  if (!out) throw SpError(kErrDeviceIo, "Cannot write " + path.string());
}

}  // namespace

// Missing source files are skipped, so a backup may hold fewer than the six copies listed; the
// folder name uses local time from now_, which tests can replace.
std::filesystem::path EventStore::MakeBackup() {
  std::filesystem::create_directories(paths_.Backups());
  const std::tm tm = LocalTime(now_());
  const std::string stamp = Format(tm, "Backup%Y-%m-%d-%H%M%S");
  std::filesystem::path folder = paths_.Backups() / stamp;
  // Two backups in the same second must not overwrite each other.
  for (int k = 2; !std::filesystem::create_directory(folder); ++k) {
    folder = paths_.Backups() / (stamp + "-" + std::to_string(k));
  }
  // Besides the four event files, the members file and today's table-scorer log from the reports
  // folder are copied, the log under the fixed name BMLog.txt.
  const std::pair<std::filesystem::path, std::string> copies[] = {
      {files_.events, "SPEvents.dat"},
      {files_.boards, "SPBoards.dat"},
      {files_.contracts, "SPContracts.dat"},
      {files_.names, "SPNames.dat"},
      {files_.members, "SPMembers.dat"},
      {ReportsFolder() / ("BMLog" + Format(tm, "%Y-%m-%d") + ".txt"), "BMLog.txt"},
  };
  for (const auto& [from, name] : copies) {
    if (std::filesystem::is_regular_file(from)) {
      std::filesystem::copy_file(from, folder / name,
                                 std::filesystem::copy_options::overwrite_existing);
    }
  }
  return folder;
}

bool EventStore::BackupData(std::filesystem::path* folder) {
  // The path is handed out only when MakeBackup completed; on a throw Guard reports it and the
  // result is false.
  return Guard("BackupData", [&] {
    auto made = MakeBackup();
    if (folder) *folder = made;
  });
}

bool EventStore::RestoreData(const FolderChooser& choose) {
  bool restored = false;
  // Guard's result is not used: restored is set only after Commit, so declining, giving up or any
  // failure all give false.
  Guard("RestoreData", [&] {
    // Runs before the question, so a read-only store refuses without asking anything.
    CheckWritable();
    if (prompter_.Ask("Restore Event File Data from Backup?", Buttons::YesNo, Answer::No) !=
        Answer::Yes) {
      return;
    }
    std::vector<std::vector<std::vector<std::uint8_t>>> contents;
    while (true) {
      // A missing chooser counts as giving up.
      std::optional<std::filesystem::path> dir = choose ? choose() : std::nullopt;
      if (!dir) return;
      bool all = std::all_of(std::begin(kEventFileNames), std::end(kEventFileNames),
                             [&](const char* name) {
                               return std::filesystem::is_regular_file(*dir / name);
                             });
      if (!all) {
        prompter_.Message("Selected Backup Folder does not contain all the backup files?",
                          Icon::Warning);
        continue;
      }
      // The copies must be sound event files before they replace ours.
      std::string problem;
      // A folder rejected part way through may have left some files' contents here.
      contents.clear();
      for (const char* name : kEventFileNames) {
        const auto path = *dir / name;
        std::size_t count = 0;
        try {
          // A damaged file in the chosen folder is shown as that folder's problem and the user
          // picks again, rather than failing the whole operation.
          count = RecordCount(path, kRecordSize);
        } catch (const SpError& e) {
          problem = e.what();
          break;
        }
        if (count > static_cast<std::size_t>(kMaxEvents)) {
          problem = path.filename().string() + " holds " + std::to_string(count) +
                    " records; at most " + std::to_string(kMaxEvents) + " are allowed";
          break;
        }
        contents.push_back(ReadAllRecords(path, kRecordSize, kMaxEvents));
      }
      if (!problem.empty()) {
        prompter_.Message("Selected Backup Folder holds damaged files: " + problem, Icon::Warning);
        continue;
      }
      break;
    }
    // The current files are copied away before Commit replaces them, so the message below can name
    // where they went.
    const std::filesystem::path backup = MakeBackup();
    std::vector<FileChanges> changes;
    const auto set = files_.EventSet();
    for (std::size_t f = 0; f < 4; ++f) {
      // final_records sets each file's length to the backup's record count; records are keyed by
      // slot number from 1, hence i + 1.
      FileChanges c{set[f], kRecordSize, {}, contents[f].size()};
      for (std::size_t i = 0; i < contents[f].size(); ++i) c.records[i + 1] = std::move(contents[f][i]);
      changes.push_back(std::move(c));
    }
    Commit(changes);
    restored = true;
    prompter_.Message("Backup Files now restored and old Event Files stored in " + backup.string());
  });
  return restored;
}

bool EventStore::CompressEventData() {
  bool done = false;
  Guard("CompressEventData", [&] {
    CheckWritable();
    // Yes compacts after a backup, No compacts without one, Cancel does nothing.
    Answer a = prompter_.Ask("Compress the Scorer Data File in date order. Make a Backup first?",
                             Buttons::YesNoCancel, Answer::Cancel);
    if (a == Answer::Cancel) return;

    // Read and check everything before anything is written.
    const auto set = files_.EventSet();
    std::vector<std::vector<std::vector<std::uint8_t>>> files(4);
    for (std::size_t f = 0; f < 4; ++f) {
      std::size_t count = RecordCount(set[f], kRecordSize);
      if (count > static_cast<std::size_t>(kMaxEvents)) {
        throw SpError(kErrCorruptRecord, set[f].filename().string() + " holds " +
                                             std::to_string(count) + " records; at most " +
                                             std::to_string(kMaxEvents) + " are allowed");
      }
      files[f] = ReadAllRecords(set[f], kRecordSize, kMaxEvents);
    }
    const auto& events = files[0];
    struct Used {
      long long key;
      int old_number;
    };
    std::vector<Used> used;
    for (std::size_t i = 0; i < events.size(); ++i) {
      // EventNumber 0 marks a free slot; a used slot must hold its own number, since new_number is
      // indexed by it.
      const int e = ReadInt16(events[i], kEventNumberOffset);
      if (e == 0) continue;
      if (e != static_cast<int>(i + 1)) {
        throw SpError(kErrCorruptRecord, "Record " + std::to_string(i + 1) + " of " +
                                             set[0].filename().string() + " holds event number " +
                                             std::to_string(e));
      }
      used.push_back({KeyValue(CompactionKey(events[i], e)), e});
    }
    if (used.empty()) {
      prompter_.Message("Event Data Empty");
      return;
    }
    // Example: slot 3 dated 2023 and slot 1 dated 2024 sort as 3, 1; equal keys fall back to the
    // old number.
    std::stable_sort(used.begin(), used.end(), [](const Used& a, const Used& b) {
      return a.key != b.key ? a.key < b.key : a.old_number < b.old_number;
    });
    // new_number maps an old slot to its new number 1..k and stays 0 for free slots; in the
    // example above, 3 becomes 1 and 1 becomes 2.
    std::array<int, kMaxEvents + 1> new_number{};
    for (std::size_t j = 0; j < used.size(); ++j) {
      new_number[static_cast<std::size_t>(used[j].old_number)] = static_cast<int>(j + 1);
    }

    std::vector<FileChanges> changes(4);
    for (std::size_t f = 0; f < 4; ++f) {
      changes[f].path = set[f];
      changes[f].record_size = kRecordSize;
      changes[f].final_records = used.size();
    }
    for (const Used& u : used) {
      const auto old_i = static_cast<std::size_t>(u.old_number - 1);
      const auto at = static_cast<std::size_t>(new_number[static_cast<std::size_t>(u.old_number)]);
      EventRecord rec = DecodeEventRecord(events[old_i]);
      rec.EventNumber = static_cast<std::int16_t>(at);
      // The component list ends at its first 0 or after kMaxComponents entries.
      for (std::size_t k = 0; k < kMaxComponents && rec.Components[k] != 0; ++k) {
        const int c = rec.Components[k];
        // The bounds test comes before the lookup so that new_number is never indexed past
        // kMaxEvents; any such component aborts the compaction before anything is written.
        if (c > kMaxEvents || new_number[static_cast<std::size_t>(c)] == 0) {
          throw SpError(kErrCorruptRecord, "Event " + std::to_string(u.old_number) +
                                               ": component " + std::to_string(k + 1) +
                                               " names event " + std::to_string(c) +
                                               ", which is not in use");
        }
        rec.Components[k] = static_cast<std::uint8_t>(new_number[static_cast<std::size_t>(c)]);
      }
      changes[0].records[at] = EncodeEventRecord(rec);
      for (std::size_t f = 1; f < 4; ++f) {
        // A record past the end of a shorter file is a blank one.
        changes[f].records[at] = old_i < files[f].size() ? files[f][old_i]
                                                         : std::vector<std::uint8_t>(kRecordSize, 0);
      }
    }

    std::filesystem::path backup;
    // Made only after every check has passed, so a refused compaction leaves no backup behind.
    if (a == Answer::Yes) backup = MakeBackup();

    // The working files show the compacted data set in the reports folder
    // while the data files are replaced through the journal.
    std::filesystem::create_directories(ReportsFolder());
    for (std::size_t f = 0; f < 4; ++f) {
      std::vector<std::uint8_t> whole;
      whole.reserve(used.size() * kRecordSize);
      for (const auto& [n, bytes] : changes[f].records) whole.insert(whole.end(), bytes.begin(), bytes.end());
      const auto working = ReportsFolder() / kWorkingFileNames[f];
      // A working file from an earlier run is removed before it is rewritten.
      std::filesystem::remove(working);
      WriteWholeFile(working, whole);
    }
    // If Commit throws, the working files stay in the reports folder and done stays false.
    Commit(changes);
    for (const char* name : kWorkingFileNames) std::filesystem::remove(ReportsFolder() / name);
    done = true;
    std::string text = "Compression complete. ";
    if (!backup.empty()) text += "Backup in " + backup.string();
    prompter_.Message(text);
  });
  return done;
}

}  // namespace swisspairs
