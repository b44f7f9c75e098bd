#include "app/properties_wiring.h"

#include "app/names_wiring.h"
#include "common/data_folder.h"
#include "players/names_controller.h"
#include "properties/properties_controller.h"
#include "ui/common/grid_window.h"
#include "ui/properties/properties_screen.h"
#include "ui/reports/grid_export_channels.h"

namespace swisspairs::app {
namespace {

// The properties screen works on the event the names screen's access
// holds: the same loaded event, saved and reloaded through the same store.
class SessionPropertiesAccess : public PropertiesEventAccess {
 public:
  explicit SessionPropertiesAccess(NamesEventAccess& names) : names_(names) {}
  LoadedEvent& Event() override { return names_.Event(); }
  bool BackupEvent() override { return names_.BackupEvent(); }
  bool ReloadEvent() override { return names_.ReloadEvent(); }

 private:
  NamesEventAccess& names_;
};

// What one opening of the properties screen works with; lives as long as
// the screen.
struct PropertiesParts {
  PropertiesParts(AppContext& context, NamesEventAccess& names_access)
      : sources(AppNameSources(context)),
        access(names_access),
        controller(access, sources.decoder, context.settings, context.prompter, context.state.program_folder) {}

  PlayerNameSources sources;
  SessionPropertiesAccess access;
  PropertiesController controller;
};

}  // namespace

void RegisterProperties(Navigator& navigator, EventServices& services) {
  navigator.Register(ScreenId::kProperties, [&services](Navigator& nav) -> QWidget* {
    if (!services.session || services.session->current_event() < 1) return nullptr;
    AppContext& context = nav.context();
    auto parts = std::make_shared<PropertiesParts>(context, services.session->names());
    auto* screen = new ui::PropertiesScreen(parts->controller);
    // The parts go with the screen.
    QObject::connect(screen, &QObject::destroyed, [parts] {});
    screen->SetGridWindowSetUp([&context](ui::GridWindow& window) {
      ui::EnableGridExport(window, context.settings, DataPaths{context.state.program_folder});
    });
    QObject::connect(screen, &ui::PropertiesScreen::eventMenuRequested, &nav,
                     [&nav] { nav.Show(ScreenId::kEventMenu); });
    if (!screen->opened()) {
      delete screen;
      return nullptr;
    }
    return screen;
  });
}

}  // namespace swisspairs::app
