#include "app/assignments_wiring.h"

#include <memory>

#include "common/data_folder.h"
#include "app/names_wiring.h"
#include "draw/assignments_controller.h"
#include "players/name_tables.h"
#include "ui/draw/assignments_screen.h"
#include "ui/reports/grid_export_channels.h"

namespace swisspairs::app {
NameTables EventPairNames(AppContext& context, const LoadedEvent& ev) {
  PlayerNameSources sources = AppNameSources(context);
  return CombineNames(ev, sources.decoder);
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
