/*
 * Loads event n, refusing with a message on standard error an unused slot or a component of a
 * combined event; a failed LoadNewEvent adds no message of its own.
 */
#include "cli/event_in_use.h"

#include <ostream>

namespace swisspairs::cli {

bool LoadEventInUse(CliContext& ctx, EventStore& store, int n, LoadedEvent& ev) {
  if (!store.LoadNewEvent(ev, n)) return false;
  if (ev.Master().event.EventNumber == 0) {
    ctx.err << "Event " << n << " is not in use\n";
    return false;
  }
  if (store.MultiPart(n)) {
    ctx.err << "Event " << n << " is a component of a combined event: use the combined event\n";
    return false;
  }
  return true;
}

}  // namespace swisspairs::cli
