/*
 * Adapts EventStore to the EventListSource interface. Reading, creating, retrieving and deleting
 * pass straight to the store, working on the shared loaded event. Combining builds a fresh event
 * index, loads the first component and hands CombineEvents two callbacks: one reads loaded
 * records, the other writes the master back.
 */
#include "store/store_event_list_source.h"

#include "common/error_report.h"
#include "store/event_list_file.h"
#include "store/event_master.h"
#include "store/save_journal.h"

namespace swisspairs {

// One slot per index entry in the same order, so slot i always describes index entry i.
std::vector<CombineSlot> ToCombineSlots(const EventIndex& index) {
  std::vector<CombineSlot> slots(index.slots.size());
  for (std::size_t i = 0; i < index.slots.size(); ++i) {
    const EventIndexEntry& e = index.slots[i];
    CombineSlot& s = slots[i];
    s.event_number = e.EventNumber;
    s.event_kind = e.EventKind;
    s.session = e.Session;
    s.tables = e.Tables;
    s.rounds = e.Rounds;
    s.boards = e.Boards;
    for (std::size_t c = 0; c < e.Components.size(); ++c) s.components[c] = e.Components[c];
  }
  return slots;
}

ComponentCheck MasterComponentCheck(EventStore& store, Prompter& prompter) {
  // Captures store and prompter by reference, so both must outlive the returned check. The index
  // is rebuilt on every call, so the check sees the files as they are now; the int argument is
  // ignored.
  return [&store, &prompter](const EventRecord& master, int) {
    EventIndex index;
    if (!store.BuildEventIndex(index)) return false;
    const std::vector<CombineSlot> slots = ToCombineSlots(index);
    std::vector<int> components(master.Components.begin(), master.Components.end());
    return ValidComponents(slots, false, components, master.EventKind, master.Sessions, master.ComponentCount,
                           master.Tables, master.Rounds, prompter);
  };
}

EventListSnapshot StoreEventListSource::ReadEventList() {
  EventListSnapshot snapshot;
  store_.ReadEventList(snapshot);
  return snapshot;
}

// nullopt when the store refuses; otherwise the number the store has just made current in loaded_.
std::optional<int> StoreEventListSource::CreateEvent() {
  if (!store_.CreateEvent(loaded_)) return std::nullopt;
  return loaded_.current_event_number;
}

bool StoreEventListSource::RetrieveEvent(int n) {
  return store_.RetrieveEvent(loaded_, n, MasterComponentCheck(store_, prompter_));
}

bool StoreEventListSource::DeleteEvent(int n) { return store_.DeleteEvent(n); }

// master stays nullopt whenever the guarded body returns early: the index cannot be built, the
// plan has no components or the first component fails to load.
std::optional<int> StoreEventListSource::CombineEvents(const CombinePlan& plan) {
  std::optional<int> master;
  GuardOperation(prompter_, "CombineEvents", "modEventList", [&] {
    EventIndex index;
    if (!store_.BuildEventIndex(index)) return;
    const std::vector<CombineSlot> slots = ToCombineSlots(index);
    // Loading the first component makes it current, as it does on the screen;
    // a failed load has shown its own message.
    const int first = plan.components.empty() ? 0 : plan.components.front();
    if (first == 0 || !store_.LoadNewEvent(loaded_, first)) return;
    CombineStore combine_store{
        [this](int f) -> const EventRecord& { return loaded_.At(f).event; },
        [this](int n, const EventRecord& record) {
          // The master goes to the events file only.
          FileChanges change{store_.files().events, kRecordSize, {}, std::nullopt};
          change.records[std::size_t(n)] = EncodeEventRecord(record);
          store_.Commit({change});
        }};
    // Qualified so the free function is called rather than this member of the same name.
    master = swisspairs::CombineEvents(slots, plan, combine_store);
  });
  return master;
}

}  // namespace swisspairs
