#include "app/assignments_wiring.h"

#include <memory>

#include "common/data_folder.h"
#include "draw/assignments_controller.h"
#include "players/member_list.h"
#include "players/name_decoder.h"
#include "players/name_tables.h"
#include "players/names_controller.h"
#include "store/player_store.h"
#include "tablescorers/control_software.h"
#include "ui/draw/assignments_screen.h"
#include "ui/reports/grid_export_channels.h"

namespace swisspairs::app {
NameTables EventPairNames(AppContext& context, const LoadedEvent& ev) {
  PlayerStore players(context.state.files.members.empty()
                          ? DataPaths{context.state.program_folder}.DefaultMembersFile()
                          : context.state.files.members);
  const NamesSettings names = ReadNamesSettings(context.settings, context.state.program_folder);
  const std::filesystem::path bcs_db =
      PlayerNameDatabasePath(ReadControlSoftwareSettings(context.settings, SharedDataFolder()));
  NameDecoder decoder(players, context.prompter,
                      NameOptions{names.nbo, names.nbo_input, names.proper_case,
                                  MemberListPath(names.nbo, DataPaths{context.state.program_folder}.Downloads())},
                      [&bcs_db](std::string_view key) { return LookupPlayerName(bcs_db, key); });
  return CombineNames(ev, decoder);
}

void RegisterAssignments(Navigator& navigator, EventServices& services) {
  navigator.Register(ScreenId::kAssignments, [&services](Navigator& nav) -> QWidget* {
    if (!services.session || services.session->current_event() < 1) return nullptr;
    AppContext& context = nav.context();
    auto controller = std::make_shared<AssignmentsController>(
        services.session->assignments(), context.settings, context.prompter,
        EventPairNames(context, services.session->loaded()));
    auto* screen = new ui::AssignmentsScreen(*controller, context.prompter);
    screen->SetGridWindowSetUp([&context](ui::GridWindow& window) {
      ui::EnableGridExport(window, context.settings, DataPaths{context.state.program_folder});
    });
    // The controller goes with the screen.
    QObject::connect(screen, &QObject::destroyed, [controller] {});
    if (!screen->opened()) {
      delete screen;
      return nullptr;
    }
    QObject::connect(screen, &ui::AssignmentsScreen::returnRequested, &nav,
                     [&nav] { nav.Show(ScreenId::kEventMenu); });
    return screen;
  });
}

}  // namespace swisspairs::app
