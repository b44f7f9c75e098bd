/*
 * Starts the program. It splits the command line, finds the data folder and stops if another
 * instance holds it, then builds the shared context and navigator and shows the splash. When the
 * splash finishes, the common start-up runs; unless that ends the program, the event session is
 * created, the event screens are registered, and the main menu, the event menu or the event
 * details are shown, as BOS start decides. The session, score tables and state are locals captured
 * by reference, so they live until exec returns.
 */
#include "app/application.h"

#include <QFileInfo>
#include <QIcon>
#include <QSysInfo>
#include <filesystem>
#include <optional>

#include "app/event_list_wiring.h"
#include "app/menu_wiring.h"
#include "app/navigator.h"
#include "app/assignments_wiring.h"
#include "app/reports_wiring.h"
#include "app/names_wiring.h"
#include "app/properties_wiring.h"
#include "app/screen_wiring.h"
#include "common/data_folder.h"
#include "common/error_report.h"
#include "common/settings_store.h"
#include "scoring/score_tables.h"
#include "startup/bos_start.h"
#include "startup/common_initialise.h"
#include "startup/instance_lock.h"
#include "startup/menus.h"
#include "ui/common/qt_prompter.h"
#include "ui/menus/splash_screen.h"

namespace swisspairs::app {
namespace {

// The operating system's name and the running Qt version, shown on the splash.
std::string PlatformLine() {
  return QSysInfo::prettyProductName().toStdString() + " - Qt " + qVersion();
}

}  // namespace

int RunApplication(QApplication& qt_app) {
  // The navigator decides when the program ends: a confirmed close box or Exit.
  qt_app.setQuitOnLastWindowClosed(false);

  std::vector<std::string> args;
  const QStringList qt_args = qt_app.arguments();
  // Starts at 1 to skip the program's own path.
  for (qsizetype i = 1; i < qt_args.size(); ++i) args.push_back(qt_args[i].toStdString());
  const ProgramArguments parsed = SplitProgramArguments(args);
  const std::filesystem::path data_folder = ResolveDataFolder(
      parsed.data_folder, std::filesystem::path(qt_app.applicationDirPath().toStdString()));
  const std::string executable_name =
      QFileInfo(qt_app.applicationFilePath()).completeBaseName().toStdString();

  SettingsStore settings(SettingsStore::DefaultFolder());
  ui::QtPrompter prompter;

  // Filled in by CheckSingleInstance and kept in this frame, so whatever it holds lasts the whole
  // run.
  std::optional<InstanceLock> lock;
  bool go_on = true;
  GuardOperation(prompter, "Main", "modStartup", [&] {
    go_on = CheckSingleInstance(data_folder, executable_name, prompter, lock);
  });
  // When the instance check says to stop, the function returns 0 before any screen or event loop
  // exists.
  if (!go_on) return 0;

  ProgramState state;
  EventServices services;
  std::optional<ScoreTables> score_tables;
  // The lambdas read services.session each time they are called. Until the splash finishes there
  // is no session, so backup gives nullopt, the heading is empty and the component check is false.
  AppContext context{
      settings,
      prompter,
      state,
      [&services]() -> std::optional<std::filesystem::path> {
        if (!services.session) return std::nullopt;
        return services.session->BackupData();
      },
      &LocalToday,
      [&services] { return services.session ? services.session->heading() : std::string(); },
      [&services] { return services.session && services.session->CurrentIsComponent(); }};
  Navigator navigator(context);
  RegisterMenus(navigator);
  // Queued, so the quit runs from the event loop after the navigator's signal handling returns.
  QObject::connect(&navigator, &Navigator::ProgramEnded, &qt_app, &QApplication::quit,
                   Qt::QueuedConnection);
  // Message boxes take the screen now shown as their parent.
  QObject::connect(&navigator, &Navigator::ScreenShown, &qt_app,
                   [&prompter](QWidget* screen) { prompter.set_parent(screen); });

  ui::SplashScreen splash(SplashLines(SWISSPAIRS_VERSION, PlatformLine()));
  QObject::connect(&splash, &ui::SplashScreen::Finished, &qt_app, [&] {
    splash.hide();
    StartupInputs inputs;
    inputs.data_folder = data_folder;
    inputs.command_line = parsed.command_line;
    inputs.version_text = SWISSPAIRS_VERSION;
    inputs.shared_data_folder = SharedDataFolder();
    inputs.today = LocalToday();
    // CommonInitialise may call this. If it does not, score_tables stays empty and the score entry
    // screen is never registered.
    inputs.initialise_tables = [&] {
      score_tables = InitialiseScores();
      services.event_codes = InitialiseEventCodes(inputs.shared_data_folder);
    };
    const StartupNext next = CommonInitialise(inputs, settings, prompter, state);
    // Quits before any session or event screen exists.
    if (next == StartupNext::kEndProgram) {
      qt_app.quit();
      return;
    }
    // Made only after CommonInitialise has filled state, which the session is given.
    services.session = std::make_unique<EventSession>(state, prompter, settings);
    RegisterEventList(navigator, *services.session, services.sort);
    RegisterEventDetails(navigator, services);
    if (score_tables) RegisterScoreEntry(navigator, services, *score_tables);
    RegisterPlayerNames(navigator, services);
    RegisterAssignments(navigator, services);
    RegisterReports(navigator, services);
    RegisterProperties(navigator, services);
    // The icon is set only when Rvo.ico exists in the program folder.
    const QString icon = QString::fromStdString((state.program_folder / "Rvo.ico").string());
    if (QFileInfo::exists(icon)) qt_app.setWindowIcon(QIcon(icon));

    if (next == StartupNext::kBosStart) {
      const BosStartResult bos = BOSStart(state.bos, *services.session, prompter, LocalToday());
      // A positive event number means BOS start chose an event, so its heading replaces the loaded
      // one.
      if (bos.event > 0) services.session->loaded().heading = bos.heading;
      switch (bos.next) {
        case BosStartResult::Next::kEventDetails:
          navigator.Show(ScreenId::kEventDetails);
          return;
        case BosStartResult::Next::kEventMenu:
          navigator.Show(ScreenId::kEventMenu);
          return;
        case BosStartResult::Next::kMainMenu:
          // Falls through to the main menu below.
          break;
      }
    }
    navigator.Show(ScreenId::kMainMenu);
  });
  // The Finished handler above runs only once the event loop started by exec is running.
  splash.Start(kSplashMilliseconds);
  splash.MarkReady();
  return qt_app.exec();
}

}  // namespace swisspairs::app
