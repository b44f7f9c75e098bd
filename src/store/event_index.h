#pragma once
// What the event list and the combination checks need of every slot of the
// events file, read in one pass.

#include <array>
#include <cstdint>

#include "store/event_record.h"

namespace swisspairs {

struct EventIndexEntry {
  std::int16_t EventNumber = 0;        // 0 = free slot
  std::uint8_t EventKind = kKindNew;   // 99 for a slot past the end of the file
  std::int16_t Session = 1;            // 1 for a free slot
  std::int16_t Tables = 0;
  std::uint8_t Rounds = 0;
  std::uint8_t Boards = 0;
  std::array<std::uint8_t, kMaxComponents> Components{};  // masters only, else all 0
};

struct EventIndex {
  // slots[n - 1] describes event slot n.
  std::array<EventIndexEntry, kMaxEvents> slots{};

  EventIndexEntry& Slot(int n) { return slots.at(static_cast<std::size_t>(n - 1)); }
  const EventIndexEntry& Slot(int n) const { return slots.at(static_cast<std::size_t>(n - 1)); }
  // Clears slot n's number and component list (after a deletion).
  void Clear(int n);
};

// The index entry of a record read from slot n of the events file.
EventIndexEntry IndexEntryFor(const EventRecord& rec);

// MultiComponent: true, with the master's number in `master`, when the index
// shows n in the component list of a master (the first in slot order).
bool MultiComponent(const EventIndex& index, int n, int* master);

}  // namespace swisspairs
