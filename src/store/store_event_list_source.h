#pragma once
// The event list over the real event store: the events file read for the
// list, and create, retrieve, delete and combine through EventStore on the
// program's loaded event.

#include "store/event_list_controller.h"
#include "store/event_store.h"

namespace swisspairs {

// The combination checks' view of the store's event index.
std::vector<CombineSlot> ToCombineSlots(const EventIndex& index);

// The check RetrieveEvent makes on a master: ValidComponents without the
// check against other masters, with the master's stored kind, sessions,
// count, tables and rounds, on a freshly built index.
ComponentCheck MasterComponentCheck(EventStore& store, Prompter& prompter);

class StoreEventListSource : public EventListSource {
 public:
  // All three must outlive the source.
  StoreEventListSource(EventStore& store, LoadedEvent& loaded, Prompter& prompter)
      : store_(store), loaded_(loaded), prompter_(prompter) {}

  EventListSnapshot ReadEventList() override;
  std::optional<int> CreateEvent() override;
  bool RetrieveEvent(int event_number) override;
  bool DeleteEvent(int event_number) override;
  std::optional<int> CombineEvents(const CombinePlan& plan) override;

 private:
  EventStore& store_;
  LoadedEvent& loaded_;
  Prompter& prompter_;
};

}  // namespace swisspairs
