/*
 * Maps menu buttons to screen ids and registers factories that rebuild the main menu and the event
 * menu each time either is shown. A button counts as available only when it maps to a screen and
 * that screen has a registered factory. A click on such a button opens the screen with Open, so
 * the screen returns to the menu. The exit buttons map to nothing: the main menu's ends the
 * program and the event menu's leaves the event.
 */
#include "app/menu_wiring.h"

#include "ui/menus/menu_screens.h"

namespace swisspairs::app {

std::optional<ScreenId> ScreenFor(MainMenuButton button) {
  switch (button) {
    case MainMenuButton::kEvents: return ScreenId::kEventList;
    case MainMenuButton::kPlayerDatabase: return ScreenId::kPlayerDatabase;
    case MainMenuButton::kImportExport: return ScreenId::kImportExport;
    case MainMenuButton::kMasterpoints: return ScreenId::kMasterpoints;
    case MainMenuButton::kAdministration: return ScreenId::kAdministration;
    // Exit falls out of the switch to nullopt, as does any value outside the listed cases, so it
    // is never treated as a screen.
    case MainMenuButton::kExit: break;
  }
  return std::nullopt;
}

std::optional<ScreenId> ScreenFor(EventMenuButton button) {
  switch (button) {
    case EventMenuButton::kEventDetails: return ScreenId::kEventDetails;
    case EventMenuButton::kPlayerNames: return ScreenId::kPlayerNames;
    case EventMenuButton::kAssignments: return ScreenId::kAssignments;
    case EventMenuButton::kEnterScores: return ScreenId::kEnterScores;
    case EventMenuButton::kTableScorers: return ScreenId::kTableScorers;
    case EventMenuButton::kProperties: return ScreenId::kProperties;
    case EventMenuButton::kReports: return ScreenId::kReports;
    case EventMenuButton::kExitEvent: break;
  }
  return std::nullopt;
}

void RegisterMenus(Navigator& navigator) {
  navigator.Register(ScreenId::kMainMenu, [](Navigator& nav) -> QWidget* {
    // Availability is asked while the menu is being built, so a screen registered later enables
    // its button only the next time the menu is built.
    auto available = [&nav](MainMenuButton id) {
      auto screen = ScreenFor(id);
      return screen && nav.Has(*screen);
    };
    auto* menu = new ui::MainMenuScreen(
        QString::fromStdString(MainMenuCaption(nav.context().state.version_text)),
        MainMenuButtons(available));
    QObject::connect(menu, &ui::MainMenuScreen::ButtonClicked, &nav, [&nav](MainMenuButton id) {
      if (id == MainMenuButton::kExit) {
        nav.ExitProgram();
      } else if (auto screen = ScreenFor(id)) {
        nav.Open(*screen);
      }
    });
    return menu;
  });

  navigator.Register(ScreenId::kEventMenu, [](Navigator& nav) -> QWidget* {
    AppContext& context = nav.context();
    auto available = [&nav](EventMenuButton id) {
      auto screen = ScreenFor(id);
      return screen && nav.Has(*screen);
    };
    // Both context callbacks may be unset; in that case the event counts as not a component and
    // the heading is empty.
    const bool is_component = context.event_is_component && context.event_is_component();
    const std::string heading = context.event_heading ? context.event_heading() : std::string();
    auto* menu = new ui::EventMenuScreen(
        QString::fromStdString(heading),
        EventMenuButtons(is_component, context.state.bridge_unit, available));
    QObject::connect(menu, &ui::EventMenuScreen::ButtonClicked, &nav, [&nav](EventMenuButton id) {
      if (id == EventMenuButton::kExitEvent) {
        // Back to the event list, whichever screen led here.
        if (nav.Has(ScreenId::kEventList)) {
          // Show rather than Open, so the event list keeps its own return target instead of being
          // sent back to this menu.
          nav.Show(ScreenId::kEventList);
        } else {
          nav.Show(ScreenId::kMainMenu);
        }
      } else if (auto screen = ScreenFor(id)) {
        nav.Open(*screen);
      }
    });
    return menu;
  });
}

}  // namespace swisspairs::app
