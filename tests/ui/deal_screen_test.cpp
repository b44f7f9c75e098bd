// The deal screen drives its controller: rows per session, import through
// the planted file chooser, print into the text viewer, OK and Cancel.

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/prompter.h"
#include "common/settings_store.h"
#include "support/deal_fixtures.h"
#include "support/temp_folder.h"
#include "ui/common/text_viewer.h"
#include "ui/common/work_runner.h"
#include "ui/deals/deal_screen.h"

using namespace swisspairs;

namespace {

// Serves event records from a map keyed by event number; Event uses operator[], so asking for an
// unknown number adds an empty record.
class FakeEvents : public DealEventAccess {
 public:
  EventRecord& Event(int n) override { return records[n]; }
  std::string EventHeading(int n) override {
    return "Event " + std::to_string(n) + "   Club " + records[n].EventName + " MultiSession";
  }
  // Records every event number it is asked to back up and always reports success, so tests can
  // check which events were saved.
  bool BackupEvent(int n) override {
    saved.push_back(n);
    return true;
  }
  std::map<int, EventRecord> records;
  std::vector<int> saved;
};

// Event 3 is a multi-session master made of events 1 and 2, the sections for sessions 1 and 2;
// only session 2 starts with a deal file.
struct World {
  // tmp is declared first because paths and settings are built from its path, and members are
  // initialised in declaration order.
  test::TempFolder tmp;
  DataPaths paths{tmp.path() / "data"};
  SettingsStore settings{tmp.path() / "cfg"};
  ScriptedPrompter prompter;
  FakeEvents events;
  World() {
    EventRecord& master = events.records[3];
    master.EventKind = kKindMultiSession;
    master.EventName = "Autumn Swiss";
    master.Sessions = 2;
    master.ComponentCount = 2;
    master.Components[0] = 1;
    master.Components[1] = 2;
    events.records[1].EventKind = kKindSection;
    events.records[1].Session = 1;
    events.records[2].EventKind = kKindSection;
    events.records[2].Session = 2;
    events.records[2].DealFile = "old.bri";
  }
};

// Sixteen boards (the own four deals, four times over) keep the solver busy
// long enough to watch it run.
void WriteSixteenBoards(const std::filesystem::path& file) {
  // Only the Board and Deal tag lines of four.pbn are copied, so the written file has no other
  // tags.
  std::ifstream in(test::OwnDeals() / "four.pbn");
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  std::ofstream out(file);
  for (int repeat = 0; repeat < 4; ++repeat) {
    for (const std::string& line : lines) {
      if (line.starts_with("[Board \"")) {
        // substr(8) skips the eight characters of the Board tag opening and stoi stops at the
        // closing quote; board 3 in repeat 2 is written as 3 + 8 = 11, giving boards 1 to 16.
        out << "[Board \"" << std::stoi(line.substr(8)) + 4 * repeat << "\"]\n";
      } else if (line.starts_with("[Deal ")) {
        out << line << "\n";
      }
    }
  }
}

// Finds a button by object name, not by its text; nullptr if the screen has no such child.
QPushButton* Button(QWidget& w, const char* name) { return w.findChild<QPushButton*>(name); }

}  // namespace

class DealScreenTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void ShowsSessionsAndTheFileTypeFromTheSetting() {
    World w;
    // The saved option value "3" must select the radio button named optType3 when the screen
    // opens.
    w.settings.Save("SP", "ImportDeal", "optType", "3");
    ui::DealScreen screen(w.events, w.paths, w.settings, w.prompter);
    QVERIFY(screen.Open(3));
    QCOMPARE(screen.windowTitle(), QStringLiteral("Event 3   Club Autumn Swiss MultiSession"));
    // One list row per session, with the deal file name in column 1.
    QCOMPARE(screen.list()->rowCount(), 2);
    QCOMPARE(screen.list()->item(0, 0)->text(), QStringLiteral("1"));
    QCOMPARE(screen.list()->item(1, 1)->text(), QStringLiteral("old.bri"));
    QVERIFY(screen.findChild<QRadioButton*>("optType3")->isChecked());
    QVERIFY(screen.findChild<QLabel*>() != nullptr);
  }

  void ImportsThroughTheChooserAndOkSaves() {
    World w;
    ui::DealScreen screen(w.events, w.paths, w.settings, w.prompter);
    QVERIFY(screen.Open(3));
    std::string asked_filter;
    // The chooser is replaced so no dialog opens; the lambda records the filter it is asked with
    // and returns a fixed file.
    screen.SetFileChooser([&](const std::string& filter, const std::filesystem::path&) {
      asked_filter = filter;
      return std::optional<std::filesystem::path>(test::OwnDeals() / "four.dup");
    });
    // Choosing optType1 makes import ask with the DUP filter checked below.
    screen.findChild<QRadioButton*>("optType1")->click();
    QTest::mouseClick(Button(screen, "cmdImportDeal"), Qt::LeftButton);
    QCOMPARE(asked_filter, std::string("DUP Files (*.dup)|*.dup|All Files (*.*)|*.*"));
    QCOMPARE(screen.list()->item(0, 1)->text(), QStringLiteral("four.dup"));
    // Import copies the chosen file into the deals folder and shows only its file name in the row.
    QVERIFY(std::filesystem::exists(w.paths.Deals() / "four.dup"));

    screen.list()->setCurrentCell(1, 0);
    // Delete on row 1 blanks the session 2 file, so OK stores an empty name for event 2.
    QTest::mouseClick(Button(screen, "cmdDeleteDeal"), Qt::LeftButton);
    QCOMPARE(screen.list()->item(1, 1)->text(), QString());

    QSignalSpy closed(&screen, &ui::DealScreen::closed);
    // OK emits closed(true), stores the session 1 file on events 1 and 3, backs up only the master
    // and saves the chosen file type to the settings.
    QTest::mouseClick(Button(screen, "cmdOK"), Qt::LeftButton);
    QCOMPARE(closed.count(), 1);
    QCOMPARE(closed.at(0).at(0).toBool(), true);
    QCOMPARE(w.events.records[1].DealFile, std::string("four.dup"));
    QCOMPARE(w.events.records[2].DealFile, std::string());
    QCOMPARE(w.events.records[3].DealFile, std::string("four.dup"));
    QCOMPARE(w.events.saved, std::vector<int>{3});
    QCOMPARE(w.settings.Get("SP", "ImportDeal", "optType"), std::string("1"));
  }

  void CancelledChooserAndCancelChangeNothing() {
    World w;
    ui::DealScreen screen(w.events, w.paths, w.settings, w.prompter);
    QVERIFY(screen.Open(3));
    // A chooser returning an empty optional stands for a cancelled choice: no prompt is shown and
    // no row changes.
    screen.SetFileChooser([](const std::string&, const std::filesystem::path&) {
      return std::optional<std::filesystem::path>();
    });
    QTest::mouseClick(Button(screen, "cmdImportDeal"), Qt::LeftButton);
    QVERIFY(w.prompter.entries().empty());
    QSignalSpy closed(&screen, &ui::DealScreen::closed);
    // Cancel emits closed(false), backs up nothing and keeps the old file name on event 2.
    QTest::mouseClick(Button(screen, "cmdCancel"), Qt::LeftButton);
    QCOMPARE(closed.count(), 1);
    QCOMPARE(closed.at(0).at(0).toBool(), false);
    QVERIFY(w.events.saved.empty());
    QCOMPARE(w.events.records[2].DealFile, std::string("old.bri"));
  }

  void PrintOpensHandsTxtInTheViewerOrSaysTheFileIsMissing() {
    World w;
    ui::DealScreen screen(w.events, w.paths, w.settings, w.prompter);
    QVERIFY(screen.Open(3));
    screen.list()->setCurrentCell(1, 0);
    // Row 1 names old.bri, which does not exist yet, so printing only shows a message with the
    // full path and opens no viewer.
    QTest::mouseClick(Button(screen, "cmdPrintDeal"), Qt::LeftButton);
    QCOMPARE(w.prompter.LastText(), (w.paths.Deals() / "old.bri").string() + " does not exist");
    QVERIFY(screen.viewer() == nullptr);

    std::filesystem::create_directories(w.paths.Deals());
    // With the file in place, the same press opens a read-only viewer titled Hands.txt.
    std::filesystem::copy_file(test::OwnDeals() / "four.bri", w.paths.Deals() / "old.bri");
    QTest::mouseClick(Button(screen, "cmdPrintDeal"), Qt::LeftButton);
    QVERIFY(screen.viewer() != nullptr);
    QVERIFY(screen.viewer()->editor()->isReadOnly());
    const QString text = screen.viewer()->text();
    QVERIFY(text.startsWith("DealFile - "));
    QVERIFY(text.contains(" Board 4 "));
    QCOMPARE(screen.viewer()->windowTitle(), QStringLiteral("Hands.txt"));
  }

  void AnalyseShowsTheDoubleDummyTableOfTheChosenBoard() {
    World w;
    std::filesystem::create_directories(w.paths.Deals());
    // The file holds a single deal numbered board 2.
    std::ofstream(w.paths.Deals() / "one.pbn")
        << "[Board \"2\"]\n[Deal \"N:AQ63.J7.Q42.AKJ7 T942.T5.KT6.9643 J85.4.AJ8753.Q82 K7.AKQ98632.9.T5\"]\n";
    w.events.records[1].DealFile = "one.pbn";
    ui::DealScreen screen(w.events, w.paths, w.settings, w.prompter);
    QVERIFY(screen.Open(3));
    // The table stays blank until an analysis has run.
    QCOMPARE(screen.dd_table()->item(0, 0)->text(), QString());
    QSignalSpy finished(screen.runner(), &ui::WorkRunner::Finished);
    QTest::mouseClick(screen.findChild<QPushButton*>("cmdAnalyse"), Qt::LeftButton);
    // Waits up to 30 seconds; a false argument means the run finished without being cancelled, as
    // the cancel test shows true for a stopped run.
    QVERIFY(finished.wait(30000));
    QCOMPARE(finished.at(0).at(0).toBool(), false);
    QVERIFY(std::filesystem::exists(DoubleDummyCachePath(w.paths.Deals() / "one.pbn")));
    // After the analysis the board box shows board 2, the one board in the file.
    QCOMPARE(screen.board_box()->value(), 2);
    QCOMPARE(screen.dd_table()->item(0, 2)->text(), QStringLiteral("12"));  // N in diamonds
    QCOMPARE(screen.dd_table()->item(3, 1)->text(), QStringLiteral("8"));   // W in hearts
    QCOMPARE(screen.par_label()->text(), QStringLiteral("Par 800  6HX-4 by EW"));
    // Board 1 has no deal in the file, so the table goes blank again.
    screen.board_box()->setValue(1);
    QCOMPARE(screen.dd_table()->item(0, 2)->text(), QString());
  }

  // "Analyse" solves on another thread: the screen keeps answering (a
  // board change shows at once, a timer fires) while the bar moves, and
  // "Cancel" stops it with no cache written and no results shown.
  void AnalyseRunsOffTheScreenThreadAndCancelWritesNoCache() {
    World w;
    std::filesystem::create_directories(w.paths.Deals());
    WriteSixteenBoards(w.paths.Deals() / "week.pbn");
    w.events.records[1].DealFile = "week.pbn";
    ui::DealScreen screen(w.events, w.paths, w.settings, w.prompter);
    QVERIFY(screen.Open(3));
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    ui::WorkRunner* runner = screen.runner();
    QSignalSpy finished(runner, &ui::WorkRunner::Finished);

    QTest::mouseClick(screen.findChild<QPushButton*>("cmdAnalyse"), Qt::LeftButton);
    // Right after the click the runner reports it is working, its window is shown and Analyse is
    // disabled against a second press.
    QVERIFY(runner->running());
    QVERIFY(runner->isVisible());
    QVERIFY(!screen.findChild<QPushButton*>("cmdAnalyse")->isEnabled());

    // The event loop runs while the solver works.
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    // A 5 ms timer must tick three times within two seconds while the solver is still running,
    // which only happens if the screen thread keeps handling events.
    timer.start(5);
    QTRY_VERIFY_WITH_TIMEOUT(ticks >= 3, 2000);
    QVERIFY(runner->running());
    // A board change takes effect at once, and the table stays blank because no results exist yet.
    screen.board_box()->setValue(7);
    QCOMPARE(screen.board_box()->value(), 7);
    QCOMPARE(screen.dd_table()->item(0, 0)->text(), QString());
    // A second press while it runs starts nothing more.
    QVERIFY(!runner->Start("again", [](const WorkProgress&) {}, [](bool) {}));

    // Cancel makes Finished carry true, hides the runner, enables Analyse again, writes no cache,
    // keeps no analysis and shows no message.
    QTest::mouseClick(runner->cancel_button(), Qt::LeftButton);
    QVERIFY(finished.wait(30000));
    QCOMPARE(finished.at(0).at(0).toBool(), true);
    QVERIFY(!runner->running());
    QVERIFY(!runner->isVisible());
    QVERIFY(screen.findChild<QPushButton*>("cmdAnalyse")->isEnabled());
    QVERIFY(!std::filesystem::exists(DoubleDummyCachePath(w.paths.Deals() / "week.pbn")));
    QCOMPARE(screen.controller().FirstAnalysis(), nullptr);
    QCOMPARE(screen.dd_table()->item(0, 0)->text(), QString());
    QVERIFY(w.prompter.Texts().empty());
  }

  // Closing the screen mid-analysis stops the work and waits for it.
  void ClosingTheScreenStopsTheAnalysis() {
    World w;
    std::filesystem::create_directories(w.paths.Deals());
    WriteSixteenBoards(w.paths.Deals() / "week.pbn");
    w.events.records[1].DealFile = "week.pbn";
    // The screen is held in a unique_ptr so it can be destroyed while the analysis is still
    // running.
    auto screen = std::make_unique<ui::DealScreen>(w.events, w.paths, w.settings, w.prompter);
    QVERIFY(screen->Open(3));
    QTest::mouseClick(screen->findChild<QPushButton*>("cmdAnalyse"), Qt::LeftButton);
    QVERIFY(screen->runner()->running());
    screen.reset();
    // The check runs straight after destruction, so any cache written by an unfinished analysis
    // would be seen here.
    QVERIFY(!std::filesystem::exists(DoubleDummyCachePath(w.paths.Deals() / "week.pbn")));
  }
};

QTEST_MAIN(DealScreenTest)
#include "deal_screen_test.moc"
