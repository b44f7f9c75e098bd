#pragma once
// Plugs the properties screen ("Properties" on the event menu) into the
// navigator, over the event session of the run.

#include "app/navigator.h"
#include "app/screen_wiring.h"

namespace swisspairs::app {

// `services` must outlive the navigator.  OK and Cancel lead back to the
// event menu; "Print Properties" opens the grid export window.
void RegisterProperties(Navigator& navigator, EventServices& services);

}  // namespace swisspairs::app
