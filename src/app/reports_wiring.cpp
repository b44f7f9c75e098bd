/*
 * Registers the report screen factory, which needs a loaded event and builds a shared ReportParts
 * for each opening. The parts hold the pair name tables, the report info, a saver that backs up
 * the event through the details access, and the runner that uses them. The screen and its
 * find-player tool refer to these, so the parts are tied to the screen's lifetime.
 */
#include "app/reports_wiring.h"

#include <memory>

#include "app/assignments_wiring.h"
#include "common/data_folder.h"
#include "reports/event_report_runner.h"
#include "ui/reports/report_screen.h"

namespace swisspairs::app {
namespace {

// What one opening of the report screen works with; lives as long as the
// screen.
struct ReportParts {
  // Members are initialised in declaration order: names must exist before info and runner refer to
  // it, and save before runner takes it.
  ReportParts(AppContext& context, EventSession& session)
      : names(EventPairNames(context, session.loaded())),
        info(session.loaded(), &names),
        save([&session](LoadedEvent& ev) { return session.details().BackupEvent(ev.current_event_number); }),
        runner(session.loaded(), names, context.prompter, save) {}

  NameTables names;
  EventReportInfo info;
  ReportEventSaver save;
  EventReportRunner runner;
};

}  // namespace

void RegisterReports(Navigator& navigator, EventServices& services) {
  navigator.Register(ScreenId::kReports, [&services](Navigator& nav) -> QWidget* {
    if (!services.session || services.session->current_event() < 1) return nullptr;
    AppContext& context = nav.context();
    EventSession& session = *services.session;
    auto parts = std::make_shared<ReportParts>(context, session);
    const DataPaths paths{context.state.program_folder};
    // The data folder is set on the runner before the screen is given it.
    parts->runner.set_data_folder(paths.program_folder);
    auto* screen = new ui::ReportScreen(parts->info, parts->runner, context.prompter, context.settings, paths,
                                        &services.report_memory);
    // The parts go with the screen.
    QObject::connect(screen, &QObject::destroyed, [parts] {});
    screen->UseFindPlayer({session.loaded(), parts->names, context.prompter, parts->save}, paths.Reports());
    // Show keeps the event menu's existing return target.
    QObject::connect(screen, &ui::ReportScreen::returnRequested, &nav, [&nav] { nav.Show(ScreenId::kEventMenu); });
    return screen;
  });
}

}  // namespace swisspairs::app
