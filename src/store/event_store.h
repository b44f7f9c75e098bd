#pragma once
// The event store: the four event files of one data set, and the operations
// that create, load, save and delete events and make, restore and compact
// copies of the files.  Every operation opens the files it needs and closes
// them again; records live in a LoadedEvent the caller owns.
//
// Each operation reports an unexpected failure (I/O error, corrupt file)
// itself, as the standard error box through the Prompter, and returns false;
// nothing is thrown to the caller.  Saves are crash-safe (store/save_journal.h):
// every operation first completes a save that an earlier process left
// unfinished.

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/data_folder.h"
#include "common/prompter.h"
#include "common/settings_store.h"
#include "store/data_files.h"
#include "store/event_index.h"
#include "store/loaded_event.h"
#include "store/save_journal.h"

namespace swisspairs {

struct EventListSnapshot;

// The check RetrieveEvent makes on a master's components before loading it
// (the event list's ValidComponents without the check against other
// masters).  Returns true when they are valid; otherwise it has shown its
// message.  Called only for records of kind 9 or 10.
using ComponentCheck = std::function<bool(const EventRecord& master, int n)>;

// Picks a folder for "Restore Data"; nothing when the user gives up.
using FolderChooser = std::function<std::optional<std::filesystem::path>()>;

// Which of the four records of one event number a partial save writes.
inline constexpr unsigned kSaveEventRecord = 1;
inline constexpr unsigned kSaveBoardRecord = 2;
inline constexpr unsigned kSaveContractRecord = 4;
inline constexpr unsigned kSaveNamesRecord = 8;
struct RecordChoice {
  int event = 0;
  unsigned files = 0;
};

class EventStore {
 public:
  // `settings` supplies the values of new events; both must outlive the store.
  EventStore(DataPaths paths, DataFiles files, Prompter& prompter, const SettingsStore& settings);

  // The store of a data folder, with the file paths from the settings.
  static EventStore ForDataFolder(const std::filesystem::path& data_folder, Prompter& prompter,
                                  const SettingsStore& settings);

  const DataFiles& files() const { return files_; }
  const DataPaths& paths() const { return paths_; }
  // The journal of unfinished saves, beside the events file.
  std::filesystem::path JournalPath() const;
  // The reports folder: where today's table-scorer log is written and the
  // working files of compaction go.  Reports/ of the data folder unless
  // set (BOS mode uses the BOS event's folder).
  std::filesystem::path ReportsFolder() const {
    return reports_folder_.empty() ? paths_.Reports() : reports_folder_;
  }
  void set_reports_folder(std::filesystem::path folder) { reports_folder_ = std::move(folder); }
  // Replaces the clock used for backup folder names (tests).
  void SetClock(std::function<std::chrono::system_clock::time_point()> now) { now_ = std::move(now); }

  // Finds the first free slot and prepares its new Event and Names records
  // (blank Board and Contract records) in `ev`, which then holds only them.
  // Writes nothing.  Returns false (ev unchanged) when all 250 slots are used
  // (nothing shown: callers say so in their own words), or after its message
  // when one of the four files cannot be read or is damaged.
  bool CreateEvent(LoadedEvent& ev);

  // Reads event n and, for a master, all its components from the four files
  // into `ev`, replacing what it held, and makes n the current event.  A
  // record with values out of range, or a component list naming the event
  // itself, a slot outside 1..250 or another master, is reported and
  // nothing is loaded.
  bool LoadEvent(LoadedEvent& ev, int n);
  // LoadEvent followed by SetEventHeaders.
  bool LoadNewEvent(LoadedEvent& ev, int n);
  // Reads event n's record; for a master runs `check` first and loads
  // nothing when it fails.
  bool RetrieveEvent(LoadedEvent& ev, int n, const ComponentCheck& check);

  // Saves event n (the master) and each of its components to all four files
  // as one crash-safe step.  A multi-session master gets its full component
  // list back first.  Records out of range are refused before anything is
  // written.
  bool BackupEvent(LoadedEvent& ev, int n);

  // Saves only the chosen records of events in memory, all of them as one
  // crash-safe step (one journal).  `files` of a choice is a mask of
  // kSaveEventRecord ... kSaveNamesRecord.  The current multi-session
  // master's Event record is written with its full component list, whatever
  // session the records in memory are narrowed to.  An event not in memory
  // or an Event record with values out of range is reported and nothing is
  // written.  An empty list writes nothing and succeeds.
  bool SaveRecords(const LoadedEvent& ev, const std::vector<RecordChoice>& chosen);

  // Frees slot n of the events file (EventNumber and Components zero, its
  // other bytes and the other files' records kept) and clears it in `index`
  // when given.
  bool DeleteEvent(int n, EventIndex* index = nullptr);

  // True when another record of the events file names n in its Components.
  // A read failure is reported and gives false.
  bool MultiPart(int n);

  // Reads every slot of the events file into `index`.
  bool BuildEventIndex(EventIndex& index);

  // The event list's read of the events file (store/event_list_file.h), with
  // any of the four files whose last record is cut short named in
  // `snapshot.damaged` rather than refused: the list shows what is whole.
  bool ReadEventList(EventListSnapshot& snapshot);

  // For a store opened beside another copy of the program that holds the
  // data folder: from now on it only reads.  Reads leave an unfinished save
  // to that copy instead of completing it (its journal and temporary files
  // are its own until it finishes), and every operation that would write the
  // data files shows `refusal` and returns false before it asks, reads or
  // writes anything.
  void RefuseWrites(std::string refusal) { refusal_ = std::move(refusal); }
  bool writes_refused() const { return refusal_.has_value(); }

  // The one way anything is written to the four event files: `changes` as
  // one crash-safe save (store/save_journal.h).  Throws SpNotice with the
  // refusal when writes are refused, SpError on an I/O failure; callers run
  // it inside their own GuardOperation.
  void Commit(const std::vector<FileChanges>& changes);

  // Copies the data files into a new folder Backups/Backup<yyyy-mm-dd-hhmmss>
  // and gives its path.
  bool BackupData(std::filesystem::path* folder);

  // "Restore Data": asks, lets `choose` pick a backup folder until one holds
  // all four files, backs up the current files, copies the four over them
  // and tells where the old ones went.  Returns true when files were restored.
  bool RestoreData(const FolderChooser& choose);

  // "Compress Event Data": renumbers the used events 1..k in date order in
  // all four files.  Returns true when the files were rewritten.
  bool CompressEventData();

 private:
  bool Guard(std::string_view procedure, const std::function<void()>& op);
  // Throws SpNotice with the refusal when writes are refused.
  void CheckWritable() const;
  void LoadInto(LoadedEvent& ev, int n);
  std::filesystem::path MakeBackup();

  DataPaths paths_;
  DataFiles files_;
  Prompter& prompter_;
  const SettingsStore& settings_;
  std::function<std::chrono::system_clock::time_point()> now_;
  std::optional<std::string> refusal_;
  std::filesystem::path reports_folder_;
};

}  // namespace swisspairs

namespace swisspairs {

// The event list's "Delete Event" (ConfirmAndDelete) for one event of the
// store.  Returns true when the event was deleted.
bool ConfirmAndDeleteEvent(EventStore& store, Prompter& prompter, int n,
                           EventIndex* index = nullptr);

}  // namespace swisspairs
