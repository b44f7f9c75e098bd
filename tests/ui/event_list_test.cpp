// Drives the "Event History" screen: sorting by header clicks, retrieve,
// delete with scripted answers, merge, print and return.

#include <QHeaderView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

#include "support/memory_event_list_source.h"
#include "ui/common/grid_window.h"
#include "ui/events/event_list_screen.h"

using namespace swisspairs;
using swisspairs::ui::EventListScreen;

namespace {

using swisspairs::test::MemorySource;

// Stops the whole run with qFatal when no button has that object name, so a renamed button is
// reported by name instead of a test clicking a null pointer.
QPushButton* Button(QWidget& w, const char* name) {
  auto* b = w.findChild<QPushButton*>(QString::fromLatin1(name));
  if (b == nullptr) qFatal("no button %s", name);
  return b;
}

// Reads cells in the order shown, so a comparison sees the current sort. Every row must have an
// item in that column, because item() is dereferenced without a check.
QStringList Column(QTableWidget* list, int column) {
  QStringList out;
  for (int r = 0; r < list->rowCount(); ++r) out << list->item(r, column)->text();
  return out;
}

// Clears first, then adds each whole row through the selection model. Selection order follows the
// list, which matters where the screen acts on the last selected row.
void SelectRows(QTableWidget* list, std::initializer_list<int> rows) {
  list->clearSelection();
  for (int r : rows)
    list->selectionModel()->select(list->model()->index(r, 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

std::vector<std::string> Texts(const ScriptedPrompter& p) { return p.Texts(); }

}  // namespace

class EventListScreenTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // QtTest runs init before every test slot. Resetting the source, prompts, log and sort here
  // keeps one test's deletes, merges or sort flips out of the next.
  void init() {
    source_ = MemorySource();
    source_.Add(3, "Spring Swiss", "05/03/2015");
    source_.Add(5, "Autumn Swiss", "01/10/2014");
    // An empty date sorts before any real date, as the first Date header click below shows.
    source_.Add(7, "Winter Swiss", "");
    prompter_.Clear();
    log_.clear();
    sort_ = EventListSortState{};
  }

  void ShowsColumnsAndSortsByHeaderClicks() {
    EventListScreen screen(source_, sort_, prompter_, {});
    QTableWidget* list = screen.list();
    QCOMPARE(list->columnCount(), 13);
    QCOMPARE(list->horizontalHeaderItem(2)->text(), QStringLiteral("Date"));
    QVERIFY(list->isColumnHidden(kColRevDate));
    // Event numbers are shown right-aligned in three characters.
    QCOMPARE(Column(list, 0), (QStringList{"  3", "  5", "  7"}));
    // Dates stored as dd/mm/yyyy are shown with two-digit years. The hidden column holds yyyymmdd,
    // so a plain text sort is also a date sort: "" < "20141001" < "20150305".
    QCOMPARE(Column(list, 2), (QStringList{"05/03/15", "01/10/14", ""}));
    QCOMPARE(list->item(0, kColRevDate)->text(), QStringLiteral("20150305"));
    // The click point is 5 pixels inside the Date section, given in the header viewport's
    // coordinates.
    const QPoint date_header(list->horizontalHeader()->sectionViewportPosition(kColDate) + 5, 5);
    QTest::mouseClick(list->horizontalHeader()->viewport(), Qt::LeftButton, {}, date_header);
    // The first click sorts ascending: empty date (7), then 2014 (5), then 2015 (3).
    QCOMPARE(Column(list, 0), (QStringList{"  7", "  5", "  3"}));
    QTest::mouseClick(list->horizontalHeader()->viewport(), Qt::LeftButton, {}, date_header);
    QCOMPARE(Column(list, 0), (QStringList{"  3", "  5", "  7"}));
    // The second click flips to descending, and the flip is written back into the shared sort
    // state the screen was given.
    QVERIFY(!sort_.ascending);
  }

  void RetrieveTakesTheLastSelectedRow() {
    EventListScreen screen(source_, sort_, prompter_, {}, [this](const std::string& l) { log_.push_back(l); });
    QSignalSpy spy(&screen, &EventListScreen::eventRetrieved);
    QTest::mouseClick(Button(screen, "cmdRetrieve"), Qt::LeftButton);
    // With nothing selected, Retrieve only prompts and emits nothing.
    QCOMPARE(Texts(prompter_), (std::vector<std::string>{"Please select an Event Record"}));
    QCOMPARE(spy.count(), 0);
    // Rows 0 and 1 hold events 3 and 5. Retrieve takes the last selected row, so it emits 5 and
    // logs it through the callback.
    SelectRows(screen.list(), {0, 1});
    QTest::mouseClick(Button(screen, "cmdRetrieve"), Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 5);
    QCOMPARE(log_, (std::vector<std::string>{"Retrieved Event 5"}));
  }

  void DeleteAsksAndRemovesRows() {
    EventListScreen screen(source_, sort_, prompter_, {});
    SelectRows(screen.list(), {0, 2});
    // The answers are used in the order the prompts appear. The prompts name 7 before 3, so the
    // selection is walked from the bottom: No keeps 7, Yes deletes 3.
    prompter_.PlanAnswers({Answer::No, Answer::Yes});
    QTest::mouseClick(Button(screen, "cmdDelete"), Qt::LeftButton);
    QCOMPARE(Texts(prompter_), (std::vector<std::string>{"Confirm you want to delete Event 7?",
                                                         "Confirm you want to delete Event 3?"}));
    QCOMPARE(Column(screen.list(), 0), (QStringList{"  5", "  7"}));
    QVERIFY(source_.events.count(7) == 1);
    QVERIFY(source_.events.count(3) == 0);
  }

  void MergeSelectsTheNewMasterAndProtectsItsSections() {
    EventListScreen screen(source_, sort_, prompter_, {});
    SelectRows(screen.list(), {0, 1});
    prompter_.PlanAnswers({Answer::Yes});
    QTest::mouseClick(Button(screen, "cmdMerge"), Qt::LeftButton);
    // One confirmation covers both events. The new multi-event gets number 1, which none of 3, 5
    // and 7 used.
    QCOMPARE(Texts(prompter_), (std::vector<std::string>{"Combine Events 3 5 ?", "Combined to Multi-Event 1"}));
    QTableWidget* list = screen.list();
    QCOMPARE(Column(list, 0), (QStringList{"  1", "  3", "  5", "  7"}));
    // Component numbers are listed each followed by a space.
    QCOMPARE(list->item(0, kColComponents)->text(), QStringLiteral("3 5 "));
    const auto selected = list->selectionModel()->selectedRows();
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.front().row(), 0);
    // A section of the new master cannot be deleted.
    prompter_.Clear();
    // After the merge the rows are 1, 3, 5, 7, so row 2 is event 5, a component of master 1.
    SelectRows(list, {2});
    QTest::mouseClick(Button(screen, "cmdDelete"), Qt::LeftButton);
    QCOMPARE(Texts(prompter_), (std::vector<std::string>{"Cannot delete Event 5 as it is used by Event 1"}));
    QCOMPARE(list->rowCount(), 4);
    // Combining sessions of one session is refused.
    prompter_.Clear();
    // Row 3 is event 7. One row alone is refused before any other check.
    SelectRows(list, {3});
    QTest::mouseClick(Button(screen, "cmdCombine"), Qt::LeftButton);
    QCOMPARE(Texts(prompter_), (std::vector<std::string>{"Please select more than one Event Record"}));
  }

  void CreatePrintAndReturn() {
    EventListScreen screen(source_, sort_, prompter_, {});
    QSignalSpy created(&screen, &EventListScreen::createRequested);
    QSignalSpy closed(&screen, &EventListScreen::closed);
    QTest::mouseClick(Button(screen, "cmdCreate"), Qt::LeftButton);
    QCOMPARE(created.count(), 1);
    // With events 3, 5 and 7 listed, the number offered for a new event is 1.
    QCOMPARE(created.at(0).at(0).toInt(), 1);
    QTest::mouseClick(Button(screen, "cmdPrint"), Qt::LeftButton);
    auto* grid = screen.findChild<swisspairs::ui::GridWindow*>();
    QVERIFY(grid != nullptr);
    QCOMPARE(grid->windowTitle(), QStringLiteral("Events List"));
    // The printed grid has 12 columns to the list's 13, and one row per event.
    QCOMPARE(grid->model()->columnCount(), 12);
    QCOMPARE(grid->model()->rowCount(), 3);
    QTest::mouseClick(Button(screen, "cmdReturn"), Qt::LeftButton);
    QCOMPARE(closed.count(), 1);
  }

 private:
  // Passed by reference to every screen, so deletes and merges show up here for the checks on
  // events.
  MemorySource source_;
  EventListSortState sort_;
  ScriptedPrompter prompter_;
  // Collects the lines the screen sends to its logging callback.
  std::vector<std::string> log_;
};

QTEST_MAIN(EventListScreenTest)
#include "event_list_test.moc"
