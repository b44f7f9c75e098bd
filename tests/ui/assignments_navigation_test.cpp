// The Assignments screen inside the program: the event menu's button opens
// it over the run's event session, with the event's names, and "Return"
// saves and goes back to the event menu.

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/assignments_wiring.h"
#include "app/event_session.h"
#include "app/menu_wiring.h"
#include "support/temp_folder.h"
#include "ui/common/text_viewer.h"
#include "ui/draw/assignments_screen.h"

using namespace swisspairs;

// QTEST_MAIN below makes the program's main run each private slot of this class as a test.
class AssignmentsNavigationTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void EventMenuOpensAssignmentsAndReturnGoesBack() {
    test::TempFolder config;
    test::TempFolder data;
    SettingsStore settings(config.path());
    ScriptedPrompter prompter;
    ProgramState state;
    // Set to the data folder; the ranks report is looked for under its Reports subfolder further
    // down.
    state.program_folder = data.path();
    app::AppContext context{settings, prompter, state, {}, {}, {}, {}};
    app::Navigator nav(context);
    app::RegisterMenus(nav);
    app::EventServices services;
    services.session = std::make_unique<app::EventSession>(state, prompter, settings);
    const std::optional<int> event = services.session->CreateEvent();
    QVERIFY(event.has_value());
    // The record is filled in by hand as one section A of 6 pairs at 3 tables over 5 rounds of 2
    // boards. These values are what the list counts checked below rely on.
    EventRecord& rec = services.session->loaded().Master().event;
    rec.EventKind = kKindSection;
    rec.SectionName = 'A';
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
    // Six pairs are present and five rounds are offered, matching the record set above.
    QCOMPARE(screen->present_list()->count(), 6);
    QCOMPARE(screen->round_list()->count(), 5);
    // Processes pending deleteLater calls now, as a running event loop would, before the next
    // steps.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // "Print Ranks at Selected Round" runs the rank report after round 1.
    auto* ranks = screen->findChild<QPushButton*>(QStringLiteral("cmdPrintRanks"));
    QVERIFY(ranks->isEnabled());
    QTest::mouseClick(ranks, Qt::LeftButton);
    // With no round chosen the first click only prompts. Choosing index 0 (round 1) lets the
    // second click write the report.
    QCOMPARE(prompter.LastText(), std::string("Please set Round number"));
    prompter.Clear();
    screen->findChild<QComboBox*>(QStringLiteral("cboInRound"))->activated(0);
    QTest::mouseClick(ranks, Qt::LeftButton);
    // The report is named Ranks plus the event number, in the Reports subfolder of the program
    // folder.
    const auto report = data.path() / "Reports" / ("Ranks" + std::to_string(*event) + ".txt");
    QVERIFY(std::filesystem::exists(report));
    {
      std::ifstream in(report);
      const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
      QVERIFY2(text.find("Rank Pair Names") != std::string::npos, text.c_str());
      QVERIFY2(text.find(" M1") != std::string::npos, text.c_str());
    }
    // No prompt at all means the report ran without complaint.
    QVERIFY2(prompter.Texts().empty(), prompter.LastText().c_str());
    // It is shown in a text viewer window; closing it deletes it.
    auto* viewer = screen->findChild<ui::TextViewer*>();
    QVERIFY(viewer != nullptr);
    QVERIFY(viewer->isVisible());
    QCOMPARE(viewer->windowTitle(), QString::fromStdString(report.filename().string()));
    viewer->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(screen->findChild<ui::TextViewer*>() == nullptr);

    // The sixth present item is pair 6, which is marked missing here. Return must then save the
    // event, because the RetrieveEvent call further down reads it back from storage.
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
