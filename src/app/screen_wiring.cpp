/*
 * Registers factories for the event details and score entry screens, both built only while an
 * event is loaded, and wires the details screen's link buttons to child windows. The deal and
 * datum windows sit over the details screen, delete themselves on close, and work through the same
 * details access, so their edits land in the loaded event. The details screen's signals lead to
 * the event menu, or to the event list with the chosen event selected.
 */
#include "app/screen_wiring.h"

#include <algorithm>
#include <vector>

#include "details/details_lists.h"
#include "startup/common_initialise.h"
#include "deals/deal_screen_controller.h"
#include "ui/deals/deal_screen.h"
#include "ui/details/details_screen.h"
#include "ui/scoring/datum_screen.h"
#include "ui/scoring/scores_screen.h"
#include "ui/common/window_size.h"
#include "ui/reports/grid_export_channels.h"
#include "ui/events/event_list_screen.h"

namespace swisspairs::app {
namespace {

DateParts TodayParts(AppContext& context) {
  // The context's clock is used when one is set, otherwise the local date.
  const auto today = context.today ? context.today() : LocalToday();
  // The chrono day and month convert only to unsigned and the year to int, hence the casts.
  return {static_cast<int>(static_cast<unsigned>(today.day())),
          static_cast<int>(static_cast<unsigned>(today.month())), static_cast<int>(today.year())};
}

// The deal screen works on the same in-memory event as the details screen.
class DetailsDealAccess : public DealEventAccess {
 public:
  // Adapts the details access to the deal screen's interface; the heading comes from
  // SetEventHeaders.
  explicit DetailsDealAccess(DetailsEventAccess& details) : details_(details) {}
  EventRecord& Event(int n) override { return details_.Event(n); }
  bool BackupEvent(int n) override { return details_.BackupEvent(n); }
  std::string EventHeading(int n) override { return details_.SetEventHeaders(n); }

 private:
  DetailsEventAccess& details_;
};

// "Import Deal" opens the deal screen as a window over the details screen;
// it goes away when the user leaves it with "OK" or "Cancel".
void OpenDealScreen(QWidget* owner, AppContext& context, DetailsEventAccess& details, int event) {
  // The deal screen holds the access by reference after this function returns, so it lives on the
  // heap and is deleted when the screen is destroyed.
  auto* access = new DetailsDealAccess(details);
  auto* screen = new ui::DealScreen(*access, DataPaths{context.state.program_folder},
                                    context.settings, context.prompter, owner);
  // As a window-modal window owned by the details screen, it blocks that screen while open, and
  // WA_DeleteOnClose makes every close destroy it, which frees the access too.
  screen->setWindowFlag(Qt::Window);
  screen->setWindowModality(Qt::WindowModal);
  screen->setAttribute(Qt::WA_DeleteOnClose);
  ui::RememberWindowSize(*screen, context.settings);
  QObject::connect(screen, &QObject::destroyed, [access] { delete access; });
  // Either outcome of the closed signal closes the window.
  QObject::connect(screen, &ui::DealScreen::closed, screen, [screen](bool) { screen->close(); });
  // A failed Open closes the window unshown, which still deletes it and the access.
  if (!screen->Open(event)) {
    screen->close();
    return;
  }
  screen->show();
}

// "Butler Fixed Datums": the datum screen over the master and its sections.
void OpenDatumScreen(ui::DetailsScreen* owner, AppContext& context, DetailsEventAccess& details,
                     int event) {
  // When the details controller refuses, the button does nothing.
  if (!owner->controller().MayOpenFixedDatums()) return;
  EventRecord& master = details.Event(event);
  std::vector<EventRecord*> sections;
  // The count is clamped to 0..72, and only component numbers in 1..250 are taken. Example: a
  // count of 3 with components 5, 0 and 7 gives sections for events 5 and 7.
  const int count = std::clamp<int>(master.ComponentCount, 0, 72);
  for (int i = 0; i < count; ++i) {
    const int n = master.Components[static_cast<std::size_t>(i)];
    if (n >= 1 && n <= 250) sections.push_back(&details.Event(n));
  }
  // A master with no usable sections is shown as its own single section.
  if (sections.empty()) sections.push_back(&master);
  auto* screen = new ui::DatumScreen(
      master, sections, details.SetEventHeaders(event), context.prompter,
      [&details, event] { details.BackupEvent(event); },
      [&details, event] { details.LoadEvent(event); }, owner);
  screen->setAttribute(Qt::WA_DeleteOnClose);
  ui::RememberWindowSize(*screen, context.settings);
  screen->SetGridWindowSetUp([&context](ui::GridWindow& window) {
    ui::EnableGridExport(window, context.settings, DataPaths{context.state.program_folder});
  });
  QObject::connect(screen, &ui::DatumScreen::datumsStored, owner,
                   [owner] { owner->SetPresetDatums(true); });
  screen->open();
}

}  // namespace

void RegisterEventDetails(Navigator& navigator, EventServices& services) {
  navigator.Register(ScreenId::kEventDetails, [&services](Navigator& nav) -> QWidget* {
    // A null return makes the navigator keep the current screen.
    if (!services.session || services.session->current_event() < 1) return nullptr;
    AppContext& context = nav.context();
    auto* screen = new ui::DetailsScreen(
        services.session->details(),
        DetailsSettings{context.settings, context.state.InstallationApp(), services.secrets.get()},
        services.event_codes, context.prompter, context.state.shared_data_folder,
        services.downloader, TodayParts(context));
    // The navigator never receives a screen that failed to open, so it is deleted here.
    if (!screen->OpenEvent(services.session->current_event())) {
      delete screen;
      return nullptr;
    }
    screen->SetButtonHandler(ui::DetailsScreen::LinkButton::kImportDeal,
                             [screen, &context, &services] {
                               OpenDealScreen(screen, context, services.session->details(),
                                              services.session->current_event());
                             });
    screen->SetButtonHandler(ui::DetailsScreen::LinkButton::kFixedDatums,
                             [screen, &context, &services] {
                               OpenDatumScreen(screen, context, services.session->details(),
                                               services.session->current_event());
                             });
    screen->SetButtonHandler(ui::DetailsScreen::LinkButton::kPrintVpScale, [screen] {
      // Nothing opens when the controller returns no request.
      if (auto request = screen->controller().PrintVpScale()) {
        ui::OpenVPScaleWindow(request->method, request->scale_code, request->boards_per_match,
                              request->top, screen);
      }
    });
    QObject::connect(screen, &ui::DetailsScreen::eventMenuRequested, &nav,
                     [&nav](int) { nav.Show(ScreenId::kEventMenu); });
    QObject::connect(screen, &ui::DetailsScreen::eventListRequested, &nav, [&nav](int selected) {
      nav.Show(ScreenId::kEventList);
      // After Show, current() is the new list when its factory succeeded; if the list was not
      // built, the cast fails and nothing is selected. The event is selected only when the details
      // screen passes a number above zero.
      if (auto* list = qobject_cast<ui::EventListScreen*>(nav.current()); list && selected > 0) {
        list->SelectEvents({selected});
      }
    });
    return screen;
  });
}

void RegisterScoreEntry(Navigator& navigator, EventServices& services, const ScoreTables& tables) {
  // The tables are held by reference and must outlive the navigator. The score memory belongs to
  // the session, so list positions carry over between openings in the run.
  navigator.Register(ScreenId::kEnterScores, [&services, &tables](Navigator& nav) -> QWidget* {
    if (!services.session || services.session->current_event() < 1) return nullptr;
    AppContext& context = nav.context();
    auto* screen = new ui::ScoresScreen(services.session->score_entry(), tables, context.prompter, context.settings,
                                        &services.session->score_memory());
    screen->SetGridWindowSetUp([&context](ui::GridWindow& window) {
      ui::EnableGridExport(window, context.settings, DataPaths{context.state.program_folder});
    });
    QObject::connect(screen, &ui::ScoresScreen::returnRequested, &nav, [&nav] { nav.Show(ScreenId::kEventMenu); });
    return screen;
  });
}

}  // namespace swisspairs::app
