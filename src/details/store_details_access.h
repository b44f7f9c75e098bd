#pragma once
// The details screen's access to events, over the event store and the
// loaded event the program works on.

#include "details/details_controller.h"
#include "store/event_store.h"
#include "store/loaded_event.h"

namespace swisspairs {

class StoreDetailsAccess : public DetailsEventAccess {
 public:
  // Both must outlive this object.  `prompter` shows "Error - Event List
  // Full! " when no slot is left for a master.
  StoreDetailsAccess(EventStore& store, LoadedEvent& loaded, Prompter& prompter)
      : store_(store), loaded_(loaded), prompter_(prompter) {}

  std::optional<int> CreateEvent() override;
  EventRecord& Event(int n) override { return loaded_.At(n).event; }
  BoardRecord& Boards(int n) override { return loaded_.At(n).board; }
  ContractRecord& Contracts(int n) override { return loaded_.At(n).contract; }
  bool BackupEvent(int n) override { return store_.BackupEvent(loaded_, n); }
  bool LoadEvent(int n) override { return store_.LoadNewEvent(loaded_, n); }
  bool MultiPart(int n) override { return store_.MultiPart(n); }
  std::string SetEventHeaders(int n) override;
  // Writes the master in the first free slot, then loads it as the current
  // event.
  std::optional<int> CombineEvents(const std::vector<int>& components, int kind, int sessions,
                                   int count, int tables, int boards, int rounds) override;

 private:
  EventStore& store_;
  LoadedEvent& loaded_;
  Prompter& prompter_;
};

}  // namespace swisspairs
