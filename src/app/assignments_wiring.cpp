/*
 * Registers a factory for the Assignments screen with the navigator. Each call builds a controller
 * over the session's assignments, with pair names decoded afresh, then a screen with handlers for
 * grid export, printing all assignments and printing ranks. It returns nullptr when no event is
 * current or the screen did not open. The controller and report output are shared pointers held by
 * a connection to the screen's destroyed signal, so they last as long as the screen does.
 */
#include "app/assignments_wiring.h"

#include <memory>

#include "common/data_folder.h"
#include "app/names_wiring.h"
#include "common/error_report.h"
#include "draw/assignments_controller.h"
#include "players/name_tables.h"
#include "reports/printer_settings.h"
#include "reports/rank_report.h"
#include "ui/common/text_viewer.h"
#include "ranking/ranking.h"
#include "reports/report_context.h"
#include "reports/seating_reports.h"
#include "ui/draw/assignments_screen.h"
#include "ui/reports/grid_export_channels.h"
#include "ui/reports/qt_report_output.h"

namespace swisspairs::app {
// The name sources are built from the context on each call, so names follow the settings as they
// stand at that moment.
NameTables EventPairNames(AppContext& context, const LoadedEvent& ev) {
  PlayerNameSources sources = AppNameSources(context);
  return CombineNames(ev, sources.decoder);
}

void RegisterAssignments(Navigator& navigator, EventServices& services) {
  navigator.Register(ScreenId::kAssignments, [&services](Navigator& nav) -> QWidget* {
    // An event number below 1 means no event is current, so no screen is built.
    if (!services.session || services.session->current_event() < 1) return nullptr;
    AppContext& context = nav.context();
    auto controller = std::make_shared<AssignmentsController>(
        services.session->assignments(), context.settings, context.prompter,
        EventPairNames(context, services.session->loaded()));
    auto* screen = new ui::AssignmentsScreen(*controller, context.prompter);
    screen->SetGridWindowSetUp([&context](ui::GridWindow& window) {
      ui::EnableGridExport(window, context.settings, DataPaths{context.state.program_folder});
    });
    // "Print All Assignments": MoveCards.txt in the text viewer.
    auto output = std::make_shared<ui::QtReportOutput>(screen, context.settings);
    // Names and ranking are built again on each click, so the file reflects the current data. The
    // viewer opens only when PrintAllAssignments returns a file.
    screen->SetPrintAllHandler([&context, &services, output] {
      LoadedEvent& ev = services.session->loaded();
      const NameTables names = EventPairNames(context, ev);
      ReportContext report{ev, names, context.prompter, {}};
      Ranking ranking(context.prompter);
      if (const auto file = PrintAllAssignments(report, DataPaths{context.state.program_folder}.Reports(), ranking)) {
        output->OpenTextViewer(*file);
      }
    });
    // The controller and the viewer's owner go with the screen.
    QObject::connect(screen, &QObject::destroyed, [controller, output] {});
    // Deleting the screen here also removes the connection above, which releases the controller
    // and the output.
    if (!screen->opened()) {
      delete screen;
      return nullptr;
    }
    // "Print Ranks at Selected Round": the rank report after the chosen
    // round as text, shown in the text viewer.
    screen->SetPrintRanksHandler([&services, &context, screen](int round) {
      LoadedEvent& ev = services.session->loaded();
      const NameTables names = EventPairNames(context, ev);
      ReportContext report{ev, names, context.prompter, {}};
      Ranking ranking(context.prompter);
      SeatTable seats;
      // Named after the event number, for example Ranks73.txt for event 73, in the reports folder.
      const std::filesystem::path file = DataPaths{context.state.program_folder}.Reports() /
                                         ("Ranks" + std::to_string(ev.current_event_number) + ".txt");
      // Set only after the save, so a report that returns false or any failure inside the guard
      // leaves no viewer.
      bool written = false;
      GuardOperation(
          context.prompter, "cmdPrintRanks_Click", "frmAssigns",
          [&] {
            ReportWriter writer(1, LoadHtmlStyle(context.settings));
            if (!ReportRanksAtRound(report, writer, round, SystemLocalTime(), ranking, seats)) return;
            // The reports folder is created first so that Save has a place to write.
            std::filesystem::create_directories(file.parent_path());
            writer.Save(file);
            written = true;
          },
          OwnerKind::Form);
      if (!written) return;
      auto* viewer = new ui::TextViewer(screen);
      // Freed when it is closed, as well as with its parent screen.
      viewer->setAttribute(Qt::WA_DeleteOnClose);
      viewer->setWindowTitle(QString::fromStdString(file.filename().string()));
      if (viewer->Open(file)) viewer->show();
    });
    // "Return" leads back to the event menu.
    QObject::connect(screen, &ui::AssignmentsScreen::returnRequested, &nav,
                     [&nav] { nav.Show(ScreenId::kEventMenu); });
    return screen;
  });
}

}  // namespace swisspairs::app
