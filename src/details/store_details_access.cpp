/*
 * Implements the details screen's event access on an EventStore and the shared LoadedEvent,
 * forwarding most calls. CombineEvents assembles a master from its component events in a scratch
 * LoadedEvent. It loads the master into the shared event only after the backup succeeds.
 */
#include "details/store_details_access.h"

#include "store/event_combine.h"
#include "store/event_master.h"
#include "store/names_record.h"

namespace swisspairs {

std::optional<int> StoreDetailsAccess::CreateEvent() {
  // The store sets the new number in loaded_ itself, so it is read back from there.
  if (!store_.CreateEvent(loaded_)) return std::nullopt;
  return loaded_.current_event_number;
}

std::string StoreDetailsAccess::SetEventHeaders(int n) {
  swisspairs::SetEventHeaders(loaded_, n);
  return loaded_.heading;
}

std::optional<int> StoreDetailsAccess::CombineEvents(const std::vector<int>& components, int kind,
                                                     int sessions, int count, int tables,
                                                     int boards, int rounds) {
  if (components.empty()) return std::nullopt;
  // The first free slot; the new records in `work` are only a way to find it.
  LoadedEvent work;
  if (!store_.CreateEvent(work)) {
    prompter_.Message("Error - Event List Full! ");
    return std::nullopt;
  }
  const int master_number = work.current_event_number;
  // After this, the scratch event holds only the components loaded below and the master.
  work.records.clear();
  for (int c : components) {
    LoadedEvent part;
    if (!store_.LoadEvent(part, c)) return std::nullopt;
    work.records[c] = std::move(part.At(c));
  }
  CombinePlan plan;
  plan.components = components;
  plan.kind = kind;
  plan.sessions = sessions;
  plan.count = count;
  plan.tables = tables;
  plan.boards = boards;
  plan.rounds = rounds;
  EventRecords master;
  master.event = BuildMasterRecord(work.At(components.front()).event, plan, master_number);
  master.names = NewNamesRecord();
  work.records[master_number] = std::move(master);
  work.current_event_number = master_number;
  work.session_components.assign(components.begin(), components.end());
  // A failure at any step up to here leaves loaded_ untouched.
  if (!store_.BackupEvent(work, master_number)) return std::nullopt;
  store_.LoadNewEvent(loaded_, master_number);
  return master_number;
}

}  // namespace swisspairs
