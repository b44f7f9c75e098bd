/*
 * Reads the events file once for the event list, turning every whole record into an index slot and
 * each used record into a list entry. ReadEventListFile decodes records in file order and hands
 * each one to MakeCombineSlot, so index position i always describes slot i+1. A cut-short last
 * record goes into `damaged` instead of being decoded.
 */
#include "store/event_list_file.h"

#include <vector>

#include "common/error_report.h"
#include "store/record_file.h"

namespace swisspairs {

CombineSlot MakeCombineSlot(const EventRecord& r, int slot) {
  CombineSlot s;
  if (r.EventNumber == 0) return s;  // a free slot keeps kind 99 and session 1
  s.event_number = slot;
  s.event_kind = r.EventKind;
  s.session = r.Session;
  s.tables = r.Tables;
  s.rounds = r.Rounds;
  s.boards = r.Boards;
  if (IsMasterKind(r.EventKind))
    for (std::size_t i = 0; i < s.components.size(); ++i) s.components[i] = r.Components[i];
  return s;
}

EventListSnapshot ReadEventListFile(const std::filesystem::path& events_file) {
  EventListSnapshot snapshot;
  // Sized to all 250 slots up front, so positions past the file's last record keep default, free
  // entries.
  snapshot.index.resize(kMaxEvents);
  std::optional<PartialRecordFile> damage;
  const auto records = ReadWholeRecords(events_file, kRecordSize, kMaxEvents, damage);
  if (damage) snapshot.damaged.push_back(*damage);
  for (std::size_t i = 0; i < records.size(); ++i) {
    const int slot = int(i) + 1;
    const EventRecord record = DecodeEventRecord(records[i]);
    snapshot.index[i] = MakeCombineSlot(record, slot);
    if (record.EventNumber == 0) continue;
    EventListEntry entry = MakeEventListEntry(record);
    // Slot 3 is listed as Event 3 even when its record stores some other nonzero number.
    entry.event_number = slot;
    snapshot.entries.push_back(std::move(entry));
  }
  return snapshot;
}

}  // namespace swisspairs
