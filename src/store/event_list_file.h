#pragma once
// Reading the events file for the event list: every slot once, in file
// order, up to 250 records or the end of the file.

#include <filesystem>

#include "store/event_list_controller.h"

namespace swisspairs {

// The used slots and the first-pass index of `events_file`.  A missing file
// has no events.  A used record counts as the event of its slot whatever
// number it holds.  A cut-short last record is left out and the file named
// in `damaged`.  Throws SpError when the file cannot be read.
EventListSnapshot ReadEventListFile(const std::filesystem::path& events_file);

// The index entry of one decoded record at `slot`.
CombineSlot MakeCombineSlot(const EventRecord& record, int slot);

}  // namespace swisspairs
