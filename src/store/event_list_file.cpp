#include "store/event_list_file.h"

#include <fstream>
#include <vector>

#include "common/error_report.h"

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
  snapshot.index.resize(kMaxEvents);
  std::error_code ec;
  if (!std::filesystem::exists(events_file, ec)) return snapshot;
  std::ifstream in(events_file, std::ios::binary);
  if (!in) throw SpError(kErrPathAccess, "Path/File access error: " + events_file.string());
  std::vector<std::uint8_t> buf(kRecordSize);
  for (int slot = 1; slot <= kMaxEvents; ++slot) {
    in.read(reinterpret_cast<char*>(buf.data()), std::streamsize(buf.size()));
    // A part record at the end of the file is not a record.
    if (in.gcount() != std::streamsize(buf.size())) break;
    const EventRecord record = DecodeEventRecord(buf);
    snapshot.index[std::size_t(slot - 1)] = MakeCombineSlot(record, slot);
    if (record.EventNumber == 0) continue;
    EventListEntry entry = MakeEventListEntry(record);
    entry.event_number = slot;
    snapshot.entries.push_back(std::move(entry));
  }
  if (in.bad()) throw SpError(kErrDeviceIo, "Device I/O error: " + events_file.string());
  return snapshot;
}

}  // namespace swisspairs
