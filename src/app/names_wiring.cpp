#include "app/names_wiring.h"

#include "common/data_folder.h"
#include "players/name_decoder.h"
#include "players/names_controller.h"
#include "store/player_store.h"
#include "tablescorers/control_software.h"
#include "ui/names/names_screen.h"

namespace swisspairs::app {
namespace {

// What one opening of the names screen works with; lives as long as the
// screen.
struct NamesParts {
  NamesParts(AppContext& context, NamesEventAccess& access)
      : players(context.state.files.members.empty()
                    ? DataPaths{context.state.program_folder}.DefaultMembersFile()
                    : context.state.files.members),
        names(ReadNamesSettings(context.settings, context.state.program_folder)),
        bcs_db(PlayerNameDatabasePath(ReadControlSoftwareSettings(context.settings, SharedDataFolder()))),
        decoder(players, context.prompter,
                NameOptions{names.nbo, names.nbo_input, names.proper_case, context.state.member_list},
                [this](std::string_view key) { return LookupPlayerName(bcs_db, key); }),
        controller(access, players, decoder, context.settings, names, context.prompter) {}

  PlayerStore players;
  NamesSettings names;
  std::filesystem::path bcs_db;
  NameDecoder decoder;
  NamesController controller;
};

}  // namespace

void RegisterPlayerNames(Navigator& navigator, EventServices& services) {
  navigator.Register(ScreenId::kPlayerNames, [&services](Navigator& nav) -> QWidget* {
    if (!services.session || services.session->current_event() < 1) return nullptr;
    auto parts = std::make_shared<NamesParts>(nav.context(), services.session->names());
    auto* screen = new ui::NamesScreen(parts->controller);
    // The parts go with the screen.
    QObject::connect(screen, &QObject::destroyed, [parts] {});
    QObject::connect(screen, &ui::NamesScreen::eventMenuRequested, &nav,
                     [&nav] { nav.Show(ScreenId::kEventMenu); });
    if (!screen->opened()) {
      delete screen;
      return nullptr;
    }
    return screen;
  });
}

}  // namespace swisspairs::app
