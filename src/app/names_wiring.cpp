/*
 * Builds the player name sources from the run's context and registers the names screen factory.
 * The factory builds nothing unless an event is loaded. Each opening gets its own shared
 * NamesParts, which a lambda connected to the screen's destroyed signal keeps alive, so the
 * controller the screen refers to outlives the screen.
 */
#include "app/names_wiring.h"

#include "common/data_folder.h"
#include "players/names_controller.h"
#include "tablescorers/control_software.h"
#include "ui/names/names_screen.h"

namespace swisspairs::app {
namespace {

// What one opening of the names screen works with; lives as long as the
// screen.
struct NamesParts {
  NamesParts(AppContext& context, NamesEventAccess& access)
      : sources(AppNameSources(context)),
        controller(access, sources.players, sources.decoder, context.settings, sources.names, context.prompter) {}

  PlayerNameSources sources;
  NamesController controller;
};

}  // namespace

PlayerNameSources AppNameSources(AppContext& context) {
  const ProgramState& state = context.state;
  return PlayerNameSources(
      state.files.members.empty() ? DataPaths{state.program_folder}.DefaultMembersFile() : state.files.members,
      context.settings, state.program_folder, context.prompter, PlayerNameLookup(context.settings));
}

void RegisterPlayerNames(Navigator& navigator, EventServices& services) {
  navigator.Register(ScreenId::kPlayerNames, [&services](Navigator& nav) -> QWidget* {
    // A null return makes the navigator keep the current screen.
    if (!services.session || services.session->current_event() < 1) return nullptr;
    auto parts = std::make_shared<NamesParts>(nav.context(), services.session->names());
    auto* screen = new ui::NamesScreen(parts->controller);
    // The parts go with the screen.
    QObject::connect(screen, &QObject::destroyed, [parts] {});
    QObject::connect(screen, &ui::NamesScreen::eventMenuRequested, &nav,
                     [&nav] { nav.Show(ScreenId::kEventMenu); });
    // The navigator never receives a screen that failed to open, so it is deleted here, which also
    // releases the parts.
    if (!screen->opened()) {
      delete screen;
      return nullptr;
    }
    return screen;
  });
}

}  // namespace swisspairs::app
