#pragma once
// Plugs the main menu and the event menu into the navigator: each button
// opens its screen when that screen is registered, and is disabled until it
// is.

#include "app/navigator.h"
#include "startup/menus.h"

namespace swisspairs::app {

// The screen behind each menu button (Exit and Exit Event have none).
std::optional<ScreenId> ScreenFor(MainMenuButton button);
std::optional<ScreenId> ScreenFor(EventMenuButton button);

void RegisterMenus(Navigator& navigator);

}  // namespace swisspairs::app
