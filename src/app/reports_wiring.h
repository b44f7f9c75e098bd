#pragma once
// Plugs the report screen ("Reports" on the event menu) into the navigator,
// over the event session of the run.

#include "app/navigator.h"
#include "app/screen_wiring.h"

namespace swisspairs::app {

// `services` must outlive the navigator.  The screen's choices are kept in
// `services.report_memory`; "Return" leads back to the event menu.
void RegisterReports(Navigator& navigator, EventServices& services);

}  // namespace swisspairs::app
