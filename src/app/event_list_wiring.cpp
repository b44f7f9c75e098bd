/*
 * Registers a factory that builds a fresh event list screen each time it is shown. The factory
 * hands the screen the long-lived list source and sort state, plus a log writer bound to the run's
 * scorer log file, and routes the screen's signals to the navigator.
 */
#include "app/event_list_wiring.h"

#include "common/error_report.h"
#include "common/scorer_log.h"
#include "ui/events/event_list_screen.h"

namespace swisspairs::app {

void RegisterEventList(Navigator& navigator, EventListSource& source, EventListSortState& sort) {
  navigator.Register(ScreenId::kEventList, [&source, &sort](Navigator& nav) -> QWidget* {
    AppContext& context = nav.context();
    const std::filesystem::path log_file = context.state.scorer_log_file;
    Prompter& prompter = context.prompter;
    // The path is copied into the closure, so the writer does not reach back into the context.
    // With an empty path every write is skipped, and each append runs inside GuardOperation with
    // the run's prompter.
    auto log = [log_file, &prompter](const std::string& line) {
      if (log_file.empty()) return;
      GuardOperation(prompter, "WriteLog", "modBMLog", [&] { AppendScorerLog(log_file, line); });
    };
    auto* screen = new ui::EventListScreen(source, sort, prompter, context.state.program_folder, log);
    QObject::connect(screen, &ui::EventListScreen::eventRetrieved, &nav,
                     [&nav](int) { nav.Show(ScreenId::kEventMenu); });
    // The int argument is ignored.
    QObject::connect(screen, &ui::EventListScreen::createRequested, &nav, [&nav](int) {
      nav.Show(nav.Has(ScreenId::kEventDetails) ? ScreenId::kEventDetails : ScreenId::kEventMenu);
    });
    QObject::connect(screen, &ui::EventListScreen::closed, &nav, [&nav] { nav.Back(); });
    return screen;
  });
}

}  // namespace swisspairs::app
