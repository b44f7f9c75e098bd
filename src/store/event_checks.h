#pragma once
// Checks of the values of an Event record that size loops or index the
// fixed tables, made before a record read from a file is trusted or a
// record is written.

#include <optional>
#include <string>

#include "store/event_record.h"

namespace swisspairs {

// A description of the first value out of range in record `n` (for example
// "Event 5: Tables 30000 is outside 0..100"), or nothing when every checked
// value is in range.  Masters are checked against the limits of a whole
// event, section records against those of a section.
std::optional<std::string> CheckEventRecord(const EventRecord& rec, int n);

// The first ComponentCount entries of Components; call only on a record
// CheckEventRecord accepted.
std::vector<int> ComponentList(const EventRecord& rec);

}  // namespace swisspairs
