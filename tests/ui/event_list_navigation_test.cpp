// The event list inside the program's navigation: the main menu's events
// button opens it, Retrieve opens the event menu, Return goes back.

#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include "app/event_list_wiring.h"
#include "app/menu_wiring.h"
#include "support/memory_event_list_source.h"
#include "support/temp_folder.h"
#include "ui/events/event_list_screen.h"

using namespace swisspairs;

class EventListNavigationTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void RetrieveOpensTheEventMenuAndReturnGoesBack() {
    test::TempFolder config;
    test::TempFolder data;
    SettingsStore settings(config.path());
    ScriptedPrompter prompter;
    ProgramState state;
    state.program_folder = data.path();
    state.scorer_log_file = data.path() / "BMLog.txt";
    app::AppContext context{settings, prompter, state, {}, {}, {}, {}};
    app::Navigator nav(context);
    app::RegisterMenus(nav);
    test::MemorySource source;
    source.Add(3, "Spring Swiss", "05/03/2015");
    source.Add(5, "Autumn Swiss", "01/10/2014");
    EventListSortState sort;
    app::RegisterEventList(nav, source, sort);

    // The main menu is shown first so that Return from the event list has a screen to go back to;
    // the last check expects kMainMenu again.
    nav.Show(app::ScreenId::kMainMenu);
    nav.Open(app::ScreenId::kEventList);
    QCOMPARE(nav.current_id(), std::optional(app::ScreenId::kEventList));
    auto* screen = qobject_cast<ui::EventListScreen*>(nav.current());
    QVERIFY(screen != nullptr);
    QCOMPARE(screen->list()->rowCount(), 2);

    // Rows keep their insertion order before any header click, so row 1 is event 5, "Autumn
    // Swiss".
    screen->list()->selectRow(1);
    QTest::mouseClick(screen->findChild<QPushButton*>(QStringLiteral("cmdRetrieve")), Qt::LeftButton);
    QCOMPARE(nav.current_id(), std::optional(app::ScreenId::kEventMenu));
    // Retrieving an event is expected to write to the scorer log path set on the program state
    // above, so the file must exist and be non-empty.
    QVERIFY(QFileInfo(QString::fromStdString(state.scorer_log_file.string())).size() > 0);
    // Flushes widgets queued with deleteLater, so the list screen left behind by Retrieve is
    // destroyed before Show builds the list again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    nav.Show(app::ScreenId::kEventList);
    screen = qobject_cast<ui::EventListScreen*>(nav.current());
    QVERIFY(screen != nullptr);
    QTest::mouseClick(screen->findChild<QPushButton*>(QStringLiteral("cmdReturn")), Qt::LeftButton);
    QCOMPARE(nav.current_id(), std::optional(app::ScreenId::kMainMenu));
    // None of the steps above may raise a prompt, because every one of them is expected to succeed
    // without asking.
    QVERIFY(prompter.Texts().empty());
  }
};

QTEST_MAIN(EventListNavigationTest)
#include "event_list_navigation_test.moc"
