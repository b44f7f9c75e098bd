#include "app/screen_wiring.h"

#include "details/details_lists.h"
#include "store/startup/common_initialise.h"
#include "ui/details/details_screen.h"
#include "ui/events/event_list_screen.h"

namespace swisspairs::app {
namespace {

DateParts TodayParts(AppContext& context) {
  const auto today = context.today ? context.today() : LocalToday();
  return {static_cast<int>(static_cast<unsigned>(today.day())),
          static_cast<int>(static_cast<unsigned>(today.month())), static_cast<int>(today.year())};
}

}  // namespace

void RegisterEventDetails(Navigator& navigator, EventServices& services) {
  navigator.Register(ScreenId::kEventDetails, [&services](Navigator& nav) -> QWidget* {
    if (!services.session || services.session->current_event() < 1) return nullptr;
    AppContext& context = nav.context();
    auto* screen = new ui::DetailsScreen(
        services.session->details(), DetailsSettings{context.settings, context.state.InstallationApp()},
        services.event_codes, context.prompter, context.state.shared_data_folder,
        services.downloader, TodayParts(context));
    if (!screen->OpenEvent(services.session->current_event())) {
      delete screen;
      return nullptr;
    }
    QObject::connect(screen, &ui::DetailsScreen::eventMenuRequested, &nav,
                     [&nav](int) { nav.Show(ScreenId::kEventMenu); });
    QObject::connect(screen, &ui::DetailsScreen::eventListRequested, &nav, [&nav](int selected) {
      nav.Show(ScreenId::kEventList);
      if (auto* list = qobject_cast<ui::EventListScreen*>(nav.current()); list && selected > 0) {
        list->SelectEvents({selected});
      }
    });
    return screen;
  });
}

}  // namespace swisspairs::app
