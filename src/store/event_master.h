#pragma once
// The Event record of a new master, made from its first component and the
// values of a checked combination.

#include "store/event_combine.h"
#include "store/event_record.h"

namespace swisspairs {

// The master numbered `master_number` for `plan`, taking the event details,
// options and draw state of `first` (the first component).  Pure: the caller
// writes it.
EventRecord BuildMasterRecord(const EventRecord& first, const CombinePlan& plan, int master_number);

}  // namespace swisspairs
