/*
 * Builds and searches the compact per-slot summary of the events file, which is used to find the
 * master, if any, that lists an event.
 */
#include "store/event_index.h"

namespace swisspairs {

void EventIndex::Clear(int n) {
  EventIndexEntry& e = Slot(n);
  e.EventNumber = 0;
  e.Components.fill(0);
}

EventIndexEntry IndexEntryFor(const EventRecord& rec) {
  EventIndexEntry e;
  e.EventNumber = rec.EventNumber;
  e.EventKind = rec.EventKind;
  // A free slot gets Session 1, whatever its record holds.
  e.Session = rec.EventNumber == 0 ? 1 : rec.Session;
  e.Tables = rec.Tables;
  e.Rounds = rec.Rounds;
  e.Boards = rec.Boards;
  // Non-masters keep the all-zero component list, so only masters can match in MultiComponent.
  if (IsMasterKind(rec.EventKind)) e.Components = rec.Components;
  return e;
}

bool MultiComponent(const EventIndex& index, int n, int* master) {
  for (int m = 1; m <= kMaxEvents; ++m) {
    const EventIndexEntry& e = index.Slot(m);
    if (!IsMasterKind(e.EventKind)) continue;
    for (std::uint8_t c : e.Components) {
      // A zero entry never matches, so n of 0 always gives false.
      if (c != 0 && c == n) {
        if (master) *master = m;
        return true;
      }
    }
  }
  return false;
}

}  // namespace swisspairs
