// The Assignments screen inside the program: the event menu's button opens
// it over the run's event session, with the event's names, and "Return"
// saves and goes back to the event menu.

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include "app/assignments_wiring.h"
#include "app/event_session.h"
#include "app/menu_wiring.h"
#include "support/temp_folder.h"
#include "ui/draw/assignments_screen.h"

using namespace swisspairs;

class AssignmentsNavigationTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void EventMenuOpensAssignmentsAndReturnGoesBack() {
    test::TempFolder config;
    test::TempFolder data;
    SettingsStore settings(config.path());
    ScriptedPrompter prompter;
    ProgramState state;
    state.program_folder = data.path();
    app::AppContext context{settings, prompter, state, {}, {}, {}, {}};
    app::Navigator nav(context);
    app::RegisterMenus(nav);
    app::EventServices services;
    services.session = std::make_unique<app::EventSession>(state, prompter, settings);
    const std::optional<int> event = services.session->CreateEvent();
    QVERIFY(event.has_value());
    EventRecord& rec = services.session->loaded().Master().event;
    rec.EventKind = kKindSection;
    rec.SectionName = "A";
    rec.Pairs = 6;
    rec.Tables = 3;
    rec.Rounds = 5;
    rec.FirstRound = 1;
    rec.LastRound = 5;
    rec.FirstPair = 1;
    rec.FirstTable = 1;
    rec.BoardsPerRound = 2;
    rec.Boards = 10;
    rec.LowBoard = 1;
    app::RegisterAssignments(nav, services);

    nav.Show(app::ScreenId::kEventMenu);
    auto* button = nav.current()->findChild<QPushButton*>(QStringLiteral("cmdAssignments"));
    QVERIFY(button != nullptr);
    QVERIFY(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(nav.current_id(), std::optional(app::ScreenId::kAssignments));
    auto* screen = qobject_cast<ui::AssignmentsScreen*>(nav.current());
    QVERIFY(screen != nullptr);
    QCOMPARE(screen->present_list()->count(), 6);
    QCOMPARE(screen->round_list()->count(), 5);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    screen->present_list()->itemClicked(screen->present_list()->item(5));
    QCoreApplication::processEvents();
    QTest::mouseClick(screen->findChild<QPushButton*>(QStringLiteral("cmdReturn")), Qt::LeftButton);
    QCOMPARE(nav.current_id(), std::optional(app::ScreenId::kEventMenu));
    QVERIFY2(prompter.Texts().empty(), prompter.LastText().c_str());

    // Saved: the missing pair is in the event as read back.
    QVERIFY(services.session->RetrieveEvent(*event));
    QCOMPARE(services.session->loaded().Master().event.MissingPairs[0], 6);
  }
};

QTEST_MAIN(AssignmentsNavigationTest)
#include "assignments_navigation_test.moc"
