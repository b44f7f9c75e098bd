#pragma once
// Plugs the "Event History" screen into the navigator: retrieving an event
// opens the event menu, creating one opens its details (the event menu
// while no details screen is registered), "Return to Main Menu" goes back.

#include "app/navigator.h"
#include "store/event_list_controller.h"

namespace swisspairs::app {

// `source` and `sort` must live for the whole run; the sort is remembered
// from one visit of the list to the next.
void RegisterEventList(Navigator& navigator, EventListSource& source, EventListSortState& sort);

}  // namespace swisspairs::app
