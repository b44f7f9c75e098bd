// The main menu, the event menu, the splash and the navigator driven
// offscreen; questions are answered by a scripted prompter.

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <unistd.h>

#include "app/menu_wiring.h"
#include "app/navigator.h"
#include "common/prompter.h"
#include "common/settings_store.h"
#include "startup/menus.h"
#include "startup/program_exit.h"
#include "support/temp_folder.h"
#include "ui/menus/splash_screen.h"

namespace swisspairs {
namespace {

using app::Navigator;
using app::ScreenId;

// A stand-in screen for the ones other screen groups provide.
QWidget* Placeholder(const char* name) {
  // Each call builds a new parentless widget at 200 by 100. Because the size is fixed and known, a
  // test can tell a screen that opens at its own size from one given a saved size.
  auto* w = new QWidget;
  w->setObjectName(QString::fromLatin1(name));
  w->resize(200, 100);
  return w;
}

// Finds a button by object name among the screen's children. A null screen or a name with no match
// gives null.
QPushButton* Button(QWidget* screen, const char* name) {
  return screen ? screen->findChild<QPushButton*>(QString::fromLatin1(name)) : nullptr;
}

// Screens dropped by a switch are freed through posted deferred-delete events. Delivering those
// events here lets a test check, through a QPointer, that the old screen is really gone before it
// looks at the current one.
void FlushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace

class MenusTest : public QObject {
  Q_OBJECT

 private:
  // Each test builds its own fixture. Members are initialised in declaration order, which is why
  // the folder comes before the settings that use its path, and the context comes before the
  // navigator that takes it.
  struct Fixture {
    test::TempFolder config;
    SettingsStore settings{config.path()};
    ScriptedPrompter prompter;
    ProgramState state;
    // Counts calls to the backup callback, so a test can tell whether ending the program made a
    // backup.
    int backups = 0;
    // Returned by the context's component query. A test sets it before showing the event menu to
    // switch between component and master behaviour.
    bool component = false;
    // The callbacks, in order, make a backup (counting each call and returning a fixed path), give
    // a fixed today's date, give the heading that becomes the event menu's title, and report the
    // component flag. Each is fixed, so the tests can check exact stored values and titles.
    app::AppContext context{settings,
                            prompter,
                            state,
                            [this]() -> std::optional<std::filesystem::path> {
                              ++backups;
                              return std::filesystem::path("/backups/Backup");
                            },
                            [] { return std::chrono::year(2026) / 3 / 5; },
                            [] { return std::string("Event 3   Club Spring 05/03/2026"); },
                            [this] { return component; }};
    // Built last because it is constructed from the context, which must already exist.
    Navigator navigator{context};

    Fixture() {
      // This text ends up in the main menu's window title, which is checked below.
      state.version_text = "1.2.3";
      // Makes the main and event menus showable. Every other screen is registered per test, so an
      // unregistered screen leaves its menu button disabled.
      app::RegisterMenus(navigator);
    }
  };

 private Q_SLOTS:
  // Only the event list is registered here, so the expected enabled buttons are just Events and
  // Exit.
  void MainMenuShowsButtonsAndEnablesOnlyBuiltScreens() {
    Fixture f;
    f.navigator.Register(ScreenId::kEventList, [](Navigator&) { return Placeholder("events"); });
    f.navigator.Show(ScreenId::kMainMenu);
    QWidget* menu = f.navigator.current();
    QVERIFY(menu != nullptr);
    QVERIFY(menu->isVisible());
    QCOMPARE(menu->windowTitle(),
             QStringLiteral("Tavolark SwissPairs 1.2.3. For support, please Email "
                            "support@tavolark.example"));

    const QStringList expected = {"Swiss Pairs Events", "Player Database", "Import/Export Event",
                                  "Masterpoints", "Administration", "Exit"};
    QStringList captions;
    // The captions are compared as one list, so both the captions and the order findChildren
    // returns them in must match.
    for (auto* b : menu->findChildren<QPushButton*>()) captions << b->text();
    QCOMPARE(captions, expected);
    QVERIFY(Button(menu, "cmdEvents")->isEnabled());
    QVERIFY(!Button(menu, "cmdPlayerDatabase")->isEnabled());
    QVERIFY(!Button(menu, "cmdImportExport")->isEnabled());
    QVERIFY(!Button(menu, "cmdMasterpoints")->isEnabled());
    QVERIFY(!Button(menu, "cmdAdministration")->isEnabled());
    QVERIFY(Button(menu, "cmdExit")->isEnabled());
  }

  // Switching screens hands the outgoing screen's position to the incoming one and stores the left
  // edge in settings. Back does the same in the other direction.
  void OneScreenAtATimeSharingOnePosition() {
    Fixture f;
    f.navigator.Register(ScreenId::kEventList, [](Navigator&) { return Placeholder("events"); });
    f.navigator.Show(ScreenId::kMainMenu);
    QPointer<QWidget> menu = f.navigator.current();
    // The position is read back after the move rather than assumed, because the window system may
    // place the widget differently from the request.
    menu->move(140, 90);
    const QPoint menu_position = menu->pos();

    QTest::mouseClick(Button(menu, "cmdEvents"), Qt::LeftButton);
    FlushDeletes();
    QVERIFY(menu.isNull());
    QWidget* events = f.navigator.current();
    QCOMPARE(events->objectName(), QStringLiteral("events"));
    QCOMPARE(events->pos(), menu_position);
    // The left edge is stored as the x position times 15. For example, x 140 is stored as "2100".
    QCOMPARE(QString::fromStdString(f.settings.Get("SP", "FormPosition", "Left")),
             QString::number(menu_position.x() * 15));

    events->move(60, 70);
    const QPoint events_position = events->pos();
    // Back must carry the list's new position to the menu, not restore the menu's old one.
    f.navigator.Back();
    FlushDeletes();
    QCOMPARE(f.navigator.current()->objectName(), QStringLiteral("frmMainMenu"));
    QCOMPARE(f.navigator.current()->pos(), events_position);
  }

  // Each screen keeps its own size beside the shared position, and opens
  // at it again; a screen never resized opens at its own size.
  void EachScreenReopensAtItsOwnSize() {
    Fixture f;
    // Size keys are prefixed with the screen's object name ("frmEvents Width"). That is why this
    // placeholder is named like a real form.
    f.navigator.Register(ScreenId::kEventList, [](Navigator&) { return Placeholder("frmEvents"); });
    f.navigator.Show(ScreenId::kMainMenu);
    QPointer<QWidget> menu = f.navigator.current();
    const QSize menu_size = menu->size();
    QTest::mouseClick(Button(menu, "cmdEvents"), Qt::LeftButton);
    FlushDeletes();
    QWidget* events = f.navigator.current();
    QCOMPARE(events->size(), QSize(200, 100));  // nothing saved for it yet
    events->resize(640, 480);
    f.navigator.Back();
    FlushDeletes();
    QCOMPARE(QString::fromStdString(f.settings.Get("SP", "FormPosition", "frmEvents Width")),
             QString::number(640 * 15));
    QCOMPARE(QString::fromStdString(f.settings.Get("SP", "FormPosition", "frmEvents Height")),
             QString::number(480 * 15));
    QCOMPARE(f.navigator.current()->size(), menu_size);  // the menu's own, not the list's

    // Reopening the list uses the size saved when it was left, not the placeholder's 200 by 100.
    f.navigator.Open(ScreenId::kEventList);
    FlushDeletes();
    QCOMPARE(f.navigator.current()->size(), QSize(640, 480));
  }

  // The same checks run twice: once for a master event (component false) and once for a component
  // event. The five scoring buttons follow !component, while details, names and exit stay enabled
  // in both cases.
  void EventMenuEnablingForComponentAndMaster() {
    for (bool component : {false, true}) {
      Fixture f;
      f.component = component;
      // This bridge unit name is expected to be the first word of the table-scorers button
      // caption.
      f.state.bridge_unit = "Bridgemate";
      for (ScreenId id : {ScreenId::kEventDetails, ScreenId::kPlayerNames, ScreenId::kAssignments,
                          ScreenId::kEnterScores, ScreenId::kTableScorers, ScreenId::kProperties,
                          ScreenId::kReports, ScreenId::kEventList}) {
        // All eight event screens are registered, so button enabling depends only on the component
        // flag.
        f.navigator.Register(id, [](Navigator&) { return Placeholder("screen"); });
      }
      f.navigator.Show(ScreenId::kEventMenu);
      QWidget* menu = f.navigator.current();
      QCOMPARE(menu->windowTitle(), QStringLiteral("Event 3   Club Spring 05/03/2026"));
      QCOMPARE(Button(menu, "cmdTableScorers")->text(), QStringLiteral("Bridgemate Scoring"));
      QVERIFY(Button(menu, "cmdEventDetails")->isEnabled());
      QVERIFY(Button(menu, "cmdPlayerNames")->isEnabled());
      QVERIFY(Button(menu, "cmdExitEvent")->isEnabled());
      for (const char* name : {"cmdAssignments", "cmdEnterScores", "cmdTableScorers",
                               "cmdProperties", "cmdReports"}) {
        // The button name is passed as the failure message, so a failing case names its button.
        QVERIFY2(Button(menu, name)->isEnabled() == !component, name);
      }
    }
  }

  // No event screens are registered. All eight buttons must still exist, the ones whose screen is
  // missing are disabled, and Exit Event stays usable.
  void EventMenuWithoutScreensKeepsButtonsVisibleButDisabled() {
    Fixture f;
    f.navigator.Show(ScreenId::kEventMenu);
    QWidget* menu = f.navigator.current();
    QCOMPARE(menu->findChildren<QPushButton*>().size(), 8);
    QVERIFY(!Button(menu, "cmdEventDetails")->isEnabled());
    QVERIFY(!Button(menu, "cmdReports")->isEnabled());
    QVERIFY(Button(menu, "cmdExitEvent")->isEnabled());
    QTest::mouseClick(Button(menu, "cmdExitEvent"), Qt::LeftButton);
    FlushDeletes();
    // With no event list registered, Exit Event lands on the main menu. Compare the next test,
    // where it goes to the event list.
    QCOMPARE(f.navigator.current()->objectName(), QStringLiteral("frmMainMenu"));
  }

  // Back from details must return to the event menu that opened it. Exit Event from there goes to
  // the registered event list.
  void DetailsReturnsToTheMenuThatOpenedIt() {
    Fixture f;
    f.navigator.Register(ScreenId::kEventList, [](Navigator&) { return Placeholder("events"); });
    f.navigator.Register(ScreenId::kEventDetails, [](Navigator&) { return Placeholder("details"); });
    f.navigator.Show(ScreenId::kEventMenu);
    QTest::mouseClick(Button(f.navigator.current(), "cmdEventDetails"), Qt::LeftButton);
    FlushDeletes();
    QCOMPARE(f.navigator.current()->objectName(), QStringLiteral("details"));
    f.navigator.Back();
    FlushDeletes();
    QCOMPARE(f.navigator.current()->objectName(), QStringLiteral("frmEventMenu"));
    QTest::mouseClick(Button(f.navigator.current(), "cmdExitEvent"), Qt::LeftButton);
    FlushDeletes();
    QCOMPARE(f.navigator.current()->objectName(), QStringLiteral("events"));
  }

  void CloseBoxAnsweredNoKeepsTheScreen() {
    Fixture f;
    QSignalSpy ended(&f.navigator, &Navigator::ProgramEnded);
    f.navigator.Show(ScreenId::kMainMenu);
    // The answer is planned before close, because the prompter is consulted during close itself.
    f.prompter.PlanAnswers({Answer::No});
    // A No answer makes close() return false, so the menu stays open and ProgramEnded is not
    // emitted.
    QVERIFY(!f.navigator.current()->close());
    QVERIFY(f.navigator.current()->isVisible());
    QCOMPARE(ended.count(), 0);
    QCOMPARE(QString::fromStdString(f.prompter.LastText()),
             QStringLiteral("Confirm you wish to exit the program?"));
    QCOMPARE(f.prompter.entries().back().default_answer, Answer::No);
  }

  // Answering Yes on the close box ends the program and still saves the position. It does not make
  // a backup and leaves BackupDate unset.
  void CloseBoxAnsweredYesEndsWithoutBackup() {
    Fixture f;
    QSignalSpy ended(&f.navigator, &Navigator::ProgramEnded);
    f.navigator.Show(ScreenId::kMainMenu);
    f.navigator.current()->move(30, 40);
    const int left = f.navigator.current()->x();
    f.prompter.PlanAnswers({Answer::Yes});
    f.navigator.current()->close();
    QCOMPARE(ended.count(), 1);
    QCOMPARE(f.backups, 0);
    QCOMPARE(QString::fromStdString(f.settings.Get("SP", "FormPosition", "Left")),
             QString::number(left * 15));
    QCOMPARE(f.settings.Get("SP", "MainMenu", "BackupDate"), std::string());
  }

  // The Exit button ends the program without asking. It calls the backup callback once and records
  // the fixed date in year-month-day form.
  void ExitMakesTheMonthlyBackup() {
    Fixture f;
    QSignalSpy ended(&f.navigator, &Navigator::ProgramEnded);
    f.navigator.Show(ScreenId::kMainMenu);
    QTest::mouseClick(Button(f.navigator.current(), "cmdExit"), Qt::LeftButton);
    QCOMPARE(ended.count(), 1);
    QCOMPARE(f.backups, 1);
    QCOMPARE(f.settings.Get("SP", "MainMenu", "BackupDate"), std::string("2026-03-05"));
    QVERIFY(f.prompter.entries().empty());
  }

  // The splash needs both its timer and MarkReady before it emits Finished. The labels are checked
  // in findChildren order.
  void SplashShowsItsTextsUntilTimerAndReady() {
    ui::SplashScreen splash(SplashLines("1.2.3", "Test platform"));
    QSignalSpy finished(&splash, &ui::SplashScreen::Finished);
    QStringList texts;
    for (auto* label : splash.findChildren<QLabel*>()) texts << label->text();
    QCOMPARE(texts, (QStringList{"Tavolark SwissPairs", "Supplied by RVO", "Version 1.2.3",
                                 "Easy software for scoring duplicate bridge events",
                                 "Test platform"}));
    splash.Start(20);
    QVERIFY(splash.isVisible());
    QTest::qWait(60);
    QCOMPARE(finished.count(), 0);  // the timer alone does not end it
    // Once the timer has run, MarkReady emits Finished straight away and exactly once.
    splash.MarkReady();
    QCOMPARE(finished.count(), 1);
  }

  void AFailedPositionWriteShowsTheErrorBoxAndTheProgramGoesOn() {
    Fixture f;
    f.navigator.Register(ScreenId::kEventList, [](Navigator&) { return Placeholder("events"); });
    f.navigator.Show(ScreenId::kMainMenu);
    // The settings file cannot be replaced: its temporary name is taken.
    std::filesystem::path blocker = f.settings.FileFor("SP");
    // The directory takes the settings file's name plus ".tmp-" and this process's id. Creating it
    // means the file cannot be written under that name, so saving the position fails.
    blocker += ".tmp-" + std::to_string(::getpid());
    std::filesystem::create_directories(blocker);
    // Leaving the menu triggers the failing save. The switch must still complete.
    f.navigator.Show(ScreenId::kEventList);  // leaving the menu saves its position
    QVERIFY(f.navigator.current() != nullptr);
    QCOMPARE(f.navigator.current()->objectName(), QStringLiteral("events"));
    // The error box's text must name SavePosition. When it does not, the text itself is printed as
    // the failure message.
    QVERIFY2(f.prompter.LastText().find("in procedure SavePosition") != std::string::npos,
             f.prompter.LastText().c_str());
  }
};

}  // namespace swisspairs

// Creates the application object and runs each private slot of the class as a test.
QTEST_MAIN(swisspairs::MenusTest)
#include "menus_test.moc"
