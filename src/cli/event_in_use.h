#pragma once
// Loads an event a command works on as a whole: an event in use that is not
// a component of a combined event.

#include "cli/cli_context.h"
#include "store/event_store.h"

namespace swisspairs::cli {

// Loads event n into ev.  Refuses (message on standard error, false) an
// unused slot and a component of another event; a failed load has shown
// its own message.
bool LoadEventInUse(CliContext& ctx, EventStore& store, int n, LoadedEvent& ev);

}  // namespace swisspairs::cli
