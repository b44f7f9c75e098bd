/*
 * Loads, creates, saves and deletes events across the four event files (events, boards, contracts,
 * names), and reads the event list. Each public operation runs inside Guard, which first calls
 * RecoverSave on the journal unless writing is refused, and returns Guard's result. Loading
 * collects the master and, for combined kinds, each component from every file into a local
 * LoadedEvent before replacing the caller's. Writes build per-file FileChanges keyed by event
 * number and pass them to Commit. A zero EventNumber marks a slot free: CreateEvent takes the
 * first such slot, and DeleteEvent zeroes the field.
 */
#include "store/event_store.h"

#include <algorithm>
#include <map>
#include <utility>

#include "common/error_report.h"
#include "store/event_checks.h"
#include "store/event_list_controller.h"
#include "store/event_list_file.h"
#include "store/new_event.h"
#include "store/record_file.h"
#include "store/save_journal.h"

namespace swisspairs {
namespace {

// Module name passed to GuardOperation with each procedure name.
constexpr const char* kModule = "modEventFiles";

// Valid numbers are 1..kMaxEvents; 0 or 251 throws before any file is read.
void CheckEventNumber(int n) {
  if (n < 1 || n > kMaxEvents) {
    throw SpError(kErrGeneric, "Event number " + std::to_string(n) + " is outside 1.." +
                                   std::to_string(kMaxEvents));
  }
}

// Adds the file's name, without its folder, in parentheses after the message.
[[noreturn]] void Corrupt(const std::string& what, const std::filesystem::path& file) {
  throw SpError(kErrCorruptRecord, what + " (" + file.filename().string() + ")");
}

}  // namespace

EventStore::EventStore(DataPaths paths, DataFiles files, Prompter& prompter,
                       const SettingsStore& settings)
    : paths_(std::move(paths)),
      files_(std::move(files)),
      prompter_(prompter),
      settings_(settings),
      now_([] { return std::chrono::system_clock::now(); }) {}

EventStore EventStore::ForDataFolder(const std::filesystem::path& data_folder, Prompter& prompter,
                                     const SettingsStore& settings) {
  DataPaths paths{data_folder};
  return EventStore(paths, ReadDataFiles(settings, paths), prompter, settings);
}

// The journal sits beside the events file with ".journal" appended to the full name, so "x.dat"
// gives "x.dat.journal".
std::filesystem::path EventStore::JournalPath() const {
  std::filesystem::path j = files_.events;
  j += ".journal";
  return j;
}

// RecoverSave is skipped when a refusal is set, so a read-only store can still read.
bool EventStore::Guard(std::string_view procedure, const std::function<void()>& op) {
  return GuardOperation(prompter_, procedure, kModule, [&] {
    if (!refusal_) RecoverSave(JournalPath());
    op();
  });
}

void EventStore::CheckWritable() const {
  if (refusal_) throw SpNotice(kErrPathAccess, *refusal_);
}

// Writability is checked again here, so no write path reaches CommitSave while a refusal is set.
void EventStore::Commit(const std::vector<FileChanges>& changes) {
  CheckWritable();
  CommitSave(JournalPath(), changes);
}

bool EventStore::CreateEvent(LoadedEvent& ev) {
  bool ok = false;
  Guard("CreateEvent", [&] {
    // The new event is saved to all four files: a damaged one stops it now
    // rather than at its first save.
    for (const auto& file : files_.EventSet()) RecordCount(file, kRecordSize);
    auto records = ReadAllRecords(files_.events, kRecordSize, kMaxEvents);
    int free_slot = 0;
    // Slot n is free when it lies past the file's records or its EventNumber bytes read 0. With 4
    // used records, slot 5 is chosen.
    for (int n = 1; n <= kMaxEvents && free_slot == 0; ++n) {
      const auto i = static_cast<std::size_t>(n - 1);
      if (i >= records.size() || ReadInt16(records[i], kEventNumberOffset) == 0) free_slot = n;
    }
    // With all 250 slots used, `ev` is left untouched and the call answers false.
    if (free_slot == 0) return;
    EventRecords fresh;
    fresh.event = NewEventRecord(free_slot, ReadNewEventSettings(settings_, paths_.program_folder));
    fresh.names = NewNamesRecord();
    LoadedEvent made;
    // The new event exists only in memory; nothing is written to the files here.
    made.records.emplace(free_slot, std::move(fresh));
    made.current_event_number = free_slot;
    made.heading = "Event " + std::to_string(free_slot);
    ev = std::move(made);
    ok = true;
  });
  return ok;
}

void EventStore::LoadInto(LoadedEvent& ev, int n) {
  CheckEventNumber(n);
  // A number past the file's record count is refused: event 12 in a 10-record file throws
  // kErrInputPastEnd.
  if (static_cast<std::size_t>(n) > RecordCount(files_.events, kRecordSize)) {
    throw SpError(kErrInputPastEnd, "Event " + std::to_string(n) + " is not in " +
                                        files_.events.filename().string());
  }
  // Everything is read into `loaded` and moved into `ev` only at the end, so a throw part-way
  // leaves the caller's event unchanged.
  LoadedEvent loaded;
  EventRecord master = DecodeEventRecord(ReadRecordBytes(files_.events, n, kRecordSize));
  if (auto bad = CheckEventRecord(master, n)) Corrupt(*bad, files_.events);
  // The master comes first, followed by the components in ComponentList order; the board, contract
  // and names loops below read the record of each of them.
  std::vector<int> numbers{n};
  if (IsMasterKind(master.EventKind)) {
    for (int c : ComponentList(master)) {
      EventRecord comp = DecodeEventRecord(ReadRecordBytes(files_.events, c, kRecordSize));
      if (auto bad = CheckEventRecord(comp, c)) Corrupt(*bad, files_.events);
      // A component that is itself a master kind is treated as corrupt, which keeps the load one
      // level deep.
      if (IsMasterKind(comp.EventKind)) {
        Corrupt("Event " + std::to_string(n) + ": component " + std::to_string(c) +
                    " is itself a combined event",
                files_.events);
      }
      loaded.records[c].event = std::move(comp);
      numbers.push_back(c);
    }
  }
  loaded.records[n].event = std::move(master);
  for (int k : numbers) {
    loaded.records[k].board = DecodeBoardRecord(ReadRecordBytes(files_.boards, k, kRecordSize));
  }
  for (int k : numbers) {
    loaded.records[k].contract =
        DecodeContractRecord(ReadRecordBytes(files_.contracts, k, kRecordSize));
  }
  for (int k : numbers) {
    loaded.records[k].names = DecodeNamesRecord(ReadRecordBytes(files_.names, k, kRecordSize));
  }
  loaded.current_event_number = n;
  const EventRecord& m = loaded.records[n].event;
  // Only multi-session masters fill session_components, taking the first ComponentCount bytes of
  // Components.
  if (m.EventKind == kKindMultiSession) {
    loaded.session_components.assign(m.Components.begin(),
                                     m.Components.begin() + m.ComponentCount);
  }
  ev = std::move(loaded);
}

bool EventStore::LoadEvent(LoadedEvent& ev, int n) {
  return Guard("LoadEvent", [&] { LoadInto(ev, n); });
}

bool EventStore::LoadNewEvent(LoadedEvent& ev, int n) {
  return Guard("LoadNewEvent", [&] {
    LoadInto(ev, n);
    SetEventHeaders(ev, n);
  });
}

// Only the events record is read here; for master kinds the caller's check may refuse the event
// before anything is loaded.
bool EventStore::RetrieveEvent(LoadedEvent& ev, int n, const ComponentCheck& check) {
  bool valid = true;
  bool ok = Guard("RetrieveEvent", [&] {
    CheckEventNumber(n);
    EventRecord rec = DecodeEventRecord(ReadRecordBytes(files_.events, n, kRecordSize));
    if (IsMasterKind(rec.EventKind) && check && !check(rec, n)) valid = false;
  });
  // A refusal or a failed read stops before LoadNewEvent, so `ev` is unchanged.
  if (!ok || !valid) return false;
  return LoadNewEvent(ev, n);
}

bool EventStore::BackupEvent(LoadedEvent& ev, int n) {
  return Guard("BackupEvent", [&] {
    CheckWritable();
    CheckEventNumber(n);
    auto it = ev.records.find(n);
    if (it == ev.records.end()) {
      throw SpError(kErrGeneric, "Event " + std::to_string(n) + " is not loaded");
    }
    // For the current event, RestoreComponents runs first, so the checks and the encoded record
    // below see its result.
    if (n == ev.current_event_number) RestoreComponents(ev);
    EventRecord& master = it->second.event;
    // The stored number is forced to the slot before checking, so the record always names the slot
    // it is written to.
    master.EventNumber = static_cast<std::int16_t>(n);
    if (auto bad = CheckEventRecord(master, n)) throw SpError(kErrCorruptRecord, *bad);
    std::vector<int> numbers{n};
    if (IsMasterKind(master.EventKind)) {
      for (int c : ComponentList(master)) {
        auto comp = ev.records.find(c);
        if (comp == ev.records.end()) {
          throw SpError(kErrGeneric, "Component " + std::to_string(c) + " of event " +
                                         std::to_string(n) + " is not loaded");
        }
        if (auto bad = CheckEventRecord(comp->second.event, c)) {
          throw SpError(kErrCorruptRecord, *bad);
        }
        numbers.push_back(c);
      }
    }
    // One FileChanges per file, in EventSet order; index 0 is the events file, as the encodings
    // below show.
    std::vector<FileChanges> changes(4);
    const auto set = files_.EventSet();
    for (std::size_t f = 0; f < 4; ++f) {
      changes[f].path = set[f];
      changes[f].record_size = kRecordSize;
    }
    for (int k : numbers) {
      const EventRecords& r = ev.records.at(k);
      const auto at = static_cast<std::size_t>(k);
      changes[0].records[at] = EncodeEventRecord(r.event);
      changes[1].records[at] = EncodeBoardRecord(r.board);
      changes[2].records[at] = EncodeContractRecord(r.contract);
      changes[3].records[at] = EncodeNamesRecord(r.names);
    }
    Commit(changes);
  });
}

bool EventStore::SaveRecords(const LoadedEvent& ev, const std::vector<RecordChoice>& chosen) {
  return Guard("SaveRecords", [&] {
    CheckWritable();
    // Choices for the same event are OR-ed together, so separate event and board choices for event
    // 5 become one entry that writes both files. Choices with files 0 are skipped before any
    // checks.
    std::map<int, unsigned> files_of;
    for (const RecordChoice& c : chosen) {
      if (c.files == 0) continue;
      CheckEventNumber(c.event);
      if (ev.records.find(c.event) == ev.records.end()) {
        throw SpError(kErrGeneric, "Event " + std::to_string(c.event) + " is not loaded");
      }
      files_of[c.event] |= c.files;
    }
    // With nothing chosen, the call succeeds without committing.
    if (files_of.empty()) return;
    std::vector<FileChanges> changes(4);
    const auto set = files_.EventSet();
    for (std::size_t f = 0; f < 4; ++f) {
      changes[f].path = set[f];
      changes[f].record_size = kRecordSize;
    }
    for (const auto& [n, files] : files_of) {
      const EventRecords& r = ev.records.at(n);
      const auto at = static_cast<std::size_t>(n);
      if (files & kSaveEventRecord) {
        EventRecord rec = r.event;
        rec.EventNumber = static_cast<std::int16_t>(n);
        if (n == ev.current_event_number && rec.EventKind == kKindMultiSession &&
            !ev.session_components.empty()) {
          // The full list, as BackupEvent would write it.
          rec.Components.fill(0);
          const std::size_t count = std::min(ev.session_components.size(), rec.Components.size());
          std::copy_n(ev.session_components.begin(), count, rec.Components.begin());
          rec.ComponentCount = static_cast<std::uint8_t>(count);
        }
        if (auto bad = CheckEventRecord(rec, n)) throw SpError(kErrCorruptRecord, *bad);
        changes[0].records[at] = EncodeEventRecord(rec);
      }
      if (files & kSaveBoardRecord) changes[1].records[at] = EncodeBoardRecord(r.board);
      if (files & kSaveContractRecord) changes[2].records[at] = EncodeContractRecord(r.contract);
      if (files & kSaveNamesRecord) changes[3].records[at] = EncodeNamesRecord(r.names);
    }
    // Files with no chosen records are dropped, so Commit touches only the files that change.
    std::erase_if(changes, [](const FileChanges& c) { return c.records.empty(); });
    Commit(changes);
  });
}

bool EventStore::DeleteEvent(int n, EventIndex* index) {
  return Guard("DeleteEvent", [&] {
    CheckWritable();
    CheckEventNumber(n);
    // A number past the file's end writes nothing, but the index entry is still cleared.
    if (static_cast<std::size_t>(n) <= RecordCount(files_.events, kRecordSize)) {
      EventRecord rec = DecodeEventRecord(ReadRecordBytes(files_.events, n, kRecordSize));
      // Only EventNumber and Components are zeroed; the other bytes stay as read. The zero
      // EventNumber makes the slot free for CreateEvent.
      rec.EventNumber = 0;
      rec.Components.fill(0);
      FileChanges change{files_.events, kRecordSize, {}, std::nullopt};
      change.records[static_cast<std::size_t>(n)] = EncodeEventRecord(rec);
      Commit({change});
    }
    if (index) index->Clear(n);
  });
}

// True when any other record lists n among its component bytes; a failure inside Guard leaves the
// answer false.
bool EventStore::MultiPart(int n) {
  bool found = false;
  if (n < 1) return false;
  Guard("MultiPart", [&] {
    auto records = ReadAllRecords(files_.events, kRecordSize, kMaxEvents);
    for (std::size_t i = 0; i < records.size() && !found; ++i) {
      // An event's own record is skipped, so only other records can make it a part.
      if (static_cast<int>(i + 1) == n) continue;
      for (std::size_t k = 0; k < kMaxComponents; ++k) {
        // Compares raw Components bytes straight from the file, without decoding the records.
        if (records[i][kComponentsOffset + k] == n) {
          found = true;
          break;
        }
      }
    }
  });
  return found;
}

// The index is built in a local and assigned only after every record has been decoded, so a
// failure leaves the caller's index as it was.
bool EventStore::BuildEventIndex(EventIndex& index) {
  return Guard("BuildEventIndex", [&] {
    EventIndex built;
    auto records = ReadAllRecords(files_.events, kRecordSize, kMaxEvents);
    for (std::size_t i = 0; i < records.size(); ++i) {
      built.slots[i] = IndexEntryFor(DecodeEventRecord(records[i]));
    }
    index = built;
  });
}

bool EventStore::ReadEventList(EventListSnapshot& snapshot) {
  return Guard("ReadEventList", [&] {
    EventListSnapshot read = ReadEventListFile(files_.events);
    const auto set = files_.EventSet();
    // Starts at 1 because ReadEventListFile has already checked the events file; the other three
    // files are checked only for a cut-short last record.
    for (std::size_t f = 1; f < set.size(); ++f) {
      if (auto damage = FindPartialRecord(set[f], kRecordSize)) read.damaged.push_back(*damage);
    }
    snapshot = std::move(read);
  });
}

}  // namespace swisspairs

namespace swisspairs {

// Without a given index, one is built first, and a failure there answers false with nothing asked.
bool ConfirmAndDeleteEvent(EventStore& store, Prompter& prompter, int n, EventIndex* index) {
  EventIndex built;
  if (!index) {
    if (!store.BuildEventIndex(built)) return false;
    index = &built;
  }
  // `master` receives the using master's number only when MultiComponent reports n as a component;
  // otherwise no master is passed on and the confirmation is asked.
  int master = 0;
  const std::optional<int> master_of_n =
      MultiComponent(*index, n, &master) ? std::optional<int>(master) : std::nullopt;
  // The delete callback passes the same index, so a deleted event's entry is cleared in it. Only
  // kDeleted counts as success; a refusal, a No or a failed delete all answer false.
  return ConfirmAndDelete(n, master_of_n, prompter,
                          [&](int e) { return store.DeleteEvent(e, index); }) ==
         DeleteStep::kDeleted;
}

}  // namespace swisspairs
