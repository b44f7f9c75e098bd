#pragma once
// Plugs the Assignments screen ("Assignments" on the event menu) into the
// navigator, over the event session of the run.

#include "app/navigator.h"
#include "app/screen_wiring.h"
#include "players/name_tables.h"
#include "store/loaded_event.h"

namespace swisspairs::app {

// The event's pair names as the names screen shows them, decoded once when
// a screen opens.
NameTables EventPairNames(AppContext& context, const LoadedEvent& ev);

// `services` must outlive the navigator.  "Return" leads back to the event
// menu.
void RegisterAssignments(Navigator& navigator, EventServices& services);

}  // namespace swisspairs::app
