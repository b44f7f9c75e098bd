#pragma once
// The Event record of a new master, made from its first component and the
// values of a checked combination.

#include <functional>
#include <optional>

#include "store/event_combine.h"
#include "store/event_record.h"

namespace swisspairs {

// The master numbered `master_number` for `plan`, taking the event details,
// options and draw state of `first` (the first component).  Pure: the caller
// writes it.
EventRecord BuildMasterRecord(const EventRecord& first, const CombinePlan& plan, int master_number);

// What `CombineEvents` needs of the event store: loading an event and making
// it current (returns its Event record), and writing one Event record to the
// events file only.
struct CombineStore {
  std::function<const EventRecord&(int event_number)> load_new_event;
  std::function<void(int event_number, const EventRecord& record)> write_event_record;
};

// Makes the master of a checked plan in the first free slot of `index`:
// loads the first component, builds the master from it and writes it.
// Returns the master's number; empty when no slot is free or the plan has no
// components.  Store failures propagate as exceptions.
std::optional<int> CombineEvents(CombineIndex index, const CombinePlan& plan, const CombineStore& store);

}  // namespace swisspairs
