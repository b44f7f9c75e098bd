#pragma once
// Plugs the Assignments screen ("Assignments" on the event menu) into the
// navigator, over the event session of the run.

#include "app/navigator.h"
#include "app/screen_wiring.h"

namespace swisspairs::app {

// `services` must outlive the navigator.  "Return" leads back to the event
// menu.
void RegisterAssignments(Navigator& navigator, EventServices& services);

}  // namespace swisspairs::app
