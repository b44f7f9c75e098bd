#pragma once
// Plugs the names screen ("Player Names" on the event menu) into the
// navigator, over the event session of the run.

#include "app/navigator.h"
#include "app/screen_wiring.h"
#include "players/player_name_sources.h"

namespace swisspairs::app {

// The names decoder of one opening of a screen that shows pair names: the
// player database in use (the data folder's default when start-up named
// none), the names settings and the member list of the data folder.
PlayerNameSources AppNameSources(AppContext& context);

// `services` must outlive the navigator.  OK and Cancel lead back to the
// event menu.
void RegisterPlayerNames(Navigator& navigator, EventServices& services);

}  // namespace swisspairs::app
