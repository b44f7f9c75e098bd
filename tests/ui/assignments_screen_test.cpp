// Drives the Assignments screen offscreen: captions and object names, a
// draw and a selected-round draw answered by the script, typing and pasting
// in the grid, a manual seating with its report, Present/Missing, a sitter,
// the two print windows and Return.

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

#include "common/prompter.h"
#include "common/settings_store.h"
#include "core/draw/draw_fixture.h"
#include "draw/assignments_controller.h"
#include "store/numbering.h"
#include "support/temp_folder.h"
#include "ui/common/grid_window.h"
#include "ui/common/text_viewer.h"
#include "ui/draw/assignments_screen.h"

using namespace swisspairs;
using swisspairs::ui::AssignmentsScreen;

namespace {

// Stands in for event storage. It hands out the test's LoadedEvent by reference, counts
// BackupEvent calls as saves, sends reports to the temporary folder and gives fixed standings.
class FakeAccess : public AssignmentsEventAccess {
 public:
  FakeAccess(LoadedEvent& ev, std::filesystem::path reports) : ev_(ev), reports_(std::move(reports)) {}
  LoadedEvent& Event() override { return ev_; }
  bool BackupEvent() override {
    ++saves;
    return true;
  }
  std::filesystem::path ReportsFolder() override { return reports_; }
  std::unique_ptr<Standings> MakeStandings() override {
    // A new standings object is built on every call, from nine fixed values.
    return std::make_unique<GivenStandings>(std::vector<int>{9, 8, 7, 6, 5, 4, 3, 2, 1});
  }
  int saves = 0;

 private:
  LoadedEvent& ev_;
  std::filesystem::path reports_;
};

// Pair p is named Ann<p> and Bob<p>; for example, pair 4 shows as "Ann4 - Bob4" in the lists.
NameTables Names() {
  NameTables names;
  for (int p = 1; p <= 9; ++p) {
    PairNameEntry e;
    e.player1.name = "Ann" + std::to_string(p);
    e.player2.name = "Bob" + std::to_string(p);
    names.Append(e);
  }
  return names;
}

// Reads the NS and EW pairs of tables 1 to 5 straight from the event's movement, not from the
// grid, so the checks see what was actually written.
std::vector<std::pair<int, int>> Seating(const LoadedEvent& ev, int round) {
  std::vector<std::pair<int, int>> out;
  for (int t = 1; t <= 5; ++t) {
    const MovementEntry m = GetMovement(ev.Master().event, round, t);
    out.emplace_back(m.ns_pair, m.ew_pair);
  }
  return out;
}

// Cells that have no item yet give empty text instead of a null dereference.
QString CellText(QTableWidget* grid, int row, int column) {
  QTableWidgetItem* item = grid->item(row, column);
  return item ? item->text() : QString();
}

// Finds the row whose UserRole data holds the pair number and clicks its centre through the
// viewport, so the list's own click handling runs.
void ClickItem(QListWidget* list, int pair) {
  for (int i = 0; i < list->count(); ++i) {
    if (list->item(i)->data(Qt::UserRole).toInt() == pair) {
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(i)).center());
      QCoreApplication::processEvents();
      return;
    }
  }
  // QFAIL returns from this helper only, but the running test is still marked failed.
  QFAIL("pair not in the list");
}

void ClickCell(QTableWidget* grid, int row, int column) {
  // Scrolls first, because a click at a rectangle outside the viewport would miss the cell.
  grid->scrollToItem(grid->item(row, column));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(row, column)).center());
  QCoreApplication::processEvents();
}

}  // namespace

class AssignmentsScreenTest : public QObject {
  Q_OBJECT

 private:
  // Make rebuilds all of these for each test. The fake refers to ev_, and the controller refers to
  // the fake, the settings and the prompter, so they must outlive the screen that Make returns.
  std::unique_ptr<test::TempFolder> temp_;
  std::unique_ptr<SettingsStore> settings_;
  LoadedEvent ev_;
  std::unique_ptr<FakeAccess> access_;
  ScriptedPrompter prompter_;
  std::unique_ptr<AssignmentsController> controller_;

  std::unique_ptr<AssignmentsScreen> Make() {
    temp_ = std::make_unique<test::TempFolder>();
    settings_ = std::make_unique<SettingsStore>(temp_->path() / "settings");
    ev_ = test::MakeDrawEvent({test::SectionSpec{.pairs = 9}});
    access_ = std::make_unique<FakeAccess>(ev_, temp_->path());
    prompter_.Clear();
    controller_ = std::make_unique<AssignmentsController>(*access_, *settings_, prompter_, Names());
    auto screen = std::make_unique<AssignmentsScreen>(*controller_, prompter_);
    // The screen is shown so that clicks and item rectangles work on the offscreen platform.
    screen->show();
    return screen;
  }

 private Q_SLOTS:
  void captionsAndNames() {
    auto screen = Make();
    QVERIFY(screen->opened());
    const std::vector<std::pair<const char*, const char*>> controls = {
        {"optCurrentRound", "Current Round"},
        {"optRoundInArrears", "Round In Arrears"},
        {"optAcrossField", "Across the Field"},
        {"optInSection", "Within Sections"},
        {"chkAllowTriple", "Allow Triple "},
        {"chkTriples", "Allow Pairs in Triple more than once"},
        {"chkSitters", "Allow Sitters to play in a Triple"},
        {"chkUnFixTop", "Remove Top 3 Match Fix"},
        {"chkDanish", "Danish"},
        {"cmdDraw", "Do Round 1 Draw"},
        {"cmdDrawNextRound", "Do Selected Round Draw"},
        {"cmdChangeAssigns", "Set Manual Assignments"},
        {"cmdPrintAssigns", "Print above Assignments"},
        {"cmdPrintAll", "Print All Assignments"},
        {"cmdPrintRanks", "Print Ranks at Selected Round"},
        {"cmdPrintSitters", "Print Sitters"},
        {"cmdReturn", "Return"},
    };
    // Each control is looked up by object name and must carry its exact caption, including the
    // trailing space of "Allow Triple ".
    for (const auto& [name, caption] : controls) {
      auto* button = screen->findChild<QAbstractButton*>(name);
      QVERIFY2(button != nullptr, name);
      QCOMPARE(button->text(), QString(caption));
    }
    // Print All and Print Ranks start out disabled; Ranks is enabled only by the handler hook
    // further down.
    QVERIFY(!screen->findChild<QPushButton*>("cmdPrintAll")->isEnabled());
    QVERIFY(!screen->findChild<QPushButton*>("cmdPrintRanks")->isEnabled());
    QVERIFY(screen->findChild<QComboBox*>("cboInRound") != nullptr);
    QVERIFY(screen->findChild<QListWidget*>("lstCurrent") != nullptr);
    QVERIFY(screen->findChild<QListWidget*>("lstMissing") != nullptr);
    for (const char* grid : {"msgAssigns", "msgMover", "msgTable", "msgSitter"}) {
      QVERIFY2(screen->findChild<QTableWidget*>(grid) != nullptr, grid);
    }
    QCOMPARE(screen->tabs()->count(), 3);
    QCOMPARE(screen->tabs()->tabText(0), QString("Assignments"));
    QCOMPARE(screen->tabs()->tabText(1), QString("Sitters"));
    QCOMPARE(screen->tabs()->tabText(2), QString("Missing Pairs"));
    QCOMPARE(screen->tabs()->currentIndex(), 0);
    QCOMPARE(screen->grid()->horizontalHeaderItem(0)->text(), QString("TABLE"));
    QCOMPARE(screen->round_list()->count(), 10);
    QCOMPARE(screen->round_list()->itemText(9), QString("Round 10"));
    QCOMPARE(screen->findChild<QRadioButton*>("optCurrentRound")->isChecked(), true);
    QCOMPARE(screen->findChild<QLabel*>("lblPairs")->text(), QString("9"));

    // The ranks hook enables the button and hands over the chosen round.
    std::vector<int> asked;
    screen->SetPrintRanksHandler([&asked](int round) { asked.push_back(round); });
    auto* ranks = screen->findChild<QPushButton*>("cmdPrintRanks");
    QVERIFY(ranks->isEnabled());
    ranks->click();
    // With no round chosen, the click only prompts and the handler is never called.
    QCOMPARE(QString::fromStdString(prompter_.LastText()), QString("Please set Round number"));
    QVERIFY(asked.empty());
  }

  void drawTypePasteAndWrite() {
    auto screen = Make();
    // Allowing triples lets nine pairs fill five tables. Pair 7 plays at both tables 4 and 5, and
    // row 4 is marked "Tri-1".
    screen->findChild<QCheckBox*>("chkAllowTriple")->click();
    screen->findChild<QPushButton*>("cmdDraw")->click();
    QCOMPARE(QString::fromStdString(prompter_.LastText()),
             QString("Round 1 Assignments complete (Over All Sections, Current Round)"));
    QCOMPARE(Seating(ev_, 1), (std::vector<std::pair<int, int>>{{1, 2}, {3, 4}, {5, 6}, {7, 8}, {7, 9}}));
    QCOMPARE(screen->round_list()->currentIndex(), 0);
    QCOMPARE(CellText(screen->grid(), 3, 0), QString("A 4        : Tri-1"));
    QCOMPARE(CellText(screen->grid(), 4, 2), QString("9"));
    QCOMPARE(screen->grid()->item(0, 0)->background().color(), QColor(192, 224, 255));
    // Each draw saves once.
    QCOMPARE(access_->saves, 1);

    // Round 2 by "Do Selected Round Draw": sure, and yes despite round 1's
    // missing scores.
    prompter_.Clear();
    // Three Yes answers cover the three questions asked; the first two are checked by their text.
    prompter_.PlanAnswers({Answer::Yes, Answer::Yes, Answer::Yes});
    screen->round_list()->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, so the test emits it itself to act as the user's
    // choice.
    Q_EMIT screen->round_list()->activated(1);
    screen->findChild<QPushButton*>("cmdDrawNextRound")->click();
    const std::vector<std::string> asked = prompter_.Texts();
    QCOMPARE(asked.size(), std::size_t{3});
    QCOMPARE(QString::fromStdString(asked[0]), QString("Are you absolutely certain you wish to do a Round 2 Draw?"));
    QVERIFY(asked[1].rfind("WARNING: Last Round results incomplete.", 0) == 0);
    QCOMPARE(ev_.Master().event.LastAssignedRound, 2);
    QCOMPARE(CellText(screen->grid(), 0, 1), QString("9"));
    QCOMPARE(access_->saves, 2);

    // Round 3 typed and pasted: 9 - 1, then 2 - 1 again (a repeat), the rest pasted.
    screen->round_list()->setCurrentIndex(2);
    Q_EMIT screen->round_list()->activated(2);
    // Round 3 has not been drawn yet, so its cells show 0.
    QCOMPARE(CellText(screen->grid(), 0, 1), QString("0"));
    screen->grid()->setFocus();
    ClickCell(screen->grid(), 0, 1);
    QTest::keyClick(screen->grid(), Qt::Key_Delete);
    QTest::keyClicks(screen->grid(), "9");
    // Return moves from NS to EW on the same row. Typing there appends to the old "0", so "17"
    // followed by Backspace leaves "01", which is written as pair 1.
    QTest::keyClick(screen->grid(), Qt::Key_Return);
    QTest::keyClicks(screen->grid(), "17");
    QTest::keyClick(screen->grid(), Qt::Key_Backspace);
    QCOMPARE(CellText(screen->grid(), 0, 1), QString("9"));
    QCOMPARE(CellText(screen->grid(), 0, 2), QString("01"));
    QTest::keyClick(screen->grid(), Qt::Key_Return);  // to row 2, NS
    QCOMPARE(screen->grid()->currentRow(), 1);
    QCOMPARE(screen->grid()->currentColumn(), 1);
    // Tab-separated rows with CRLF ends. Pasting at row 2 NS fills rows 2 to 5 in both columns.
    QApplication::clipboard()->setText("2\t1\r\n3\t8\r\n4\t7\r\n5\t6\r\n");
    screen->paste();
    QCOMPARE(CellText(screen->grid(), 1, 2), QString("1"));
    QCOMPARE(CellText(screen->grid(), 4, 1), QString("5"));
    // Cut and paste back the last row through the clipboard.
    screen->grid()->setCurrentCell(4, 1);
    screen->grid()->clearSelection();
    screen->cut();
    QCOMPARE(CellText(screen->grid(), 4, 1), QString());
    // Cutting a single cell puts its text on the clipboard followed by a carriage return.
    QCOMPARE(QApplication::clipboard()->text(), QString("5\r"));
    screen->paste();
    QCOMPARE(CellText(screen->grid(), 4, 1), QString("5"));

    prompter_.Clear();
    prompter_.PlanAnswers({Answer::Yes});
    screen->findChild<QPushButton*>("cmdChangeAssigns")->click();
    QCOMPARE(QString::fromStdString(prompter_.LastText()), QString("Assignments have been written"));
    QCOMPARE(Seating(ev_, 3), (std::vector<std::pair<int, int>>{{9, 1}, {2, 1}, {3, 8}, {4, 7}, {5, 6}}));
    // Pair 1 twice: the report opened in the viewer.
    QVERIFY(screen->report_viewer() != nullptr);
    QVERIFY(screen->report_viewer()->isVisible());
    QVERIFY(screen->report_viewer()->text().contains("Assignment Duplications and Omissions"));
    QVERIFY(screen->report_viewer()->text().contains("Pair 1 (0 VPs) assigned against Pair 2"));
    // The draws and the manual write make three saves in all.
    QCOMPARE(access_->saves, 3);

    // "Print above Assignments" opens the grid window with the round's rows.
    screen->findChild<QPushButton*>("cmdPrintAssigns")->click();
    auto windows = screen->findChildren<ui::GridWindow*>();
    QCOMPARE(windows.size(), 1);
    QCOMPARE(QString::fromStdString(windows[0]->table().title), QString("Assignments List"));
    QCOMPARE(windows[0]->table().rows.size(), std::size_t{5});
    windows[0]->close();
  }

  void missingSittersAndReturn() {
    auto screen = Make();
    screen->tabs()->setCurrentIndex(2);
    QCOMPARE(screen->present_list()->count(), 9);
    QCOMPARE(screen->present_list()->item(8)->text(), QString("   9  Ann9 - Bob9"));
    // Pairs are clicked 9 then 4, yet the event stores them in ascending order, and the missing
    // list shows pair 4 first.
    ClickItem(screen->present_list(), 9);
    ClickItem(screen->present_list(), 4);
    QCOMPARE(screen->missing_list()->count(), 2);
    QCOMPARE(screen->missing_list()->item(0)->text(), QString("   4  Ann4 - Bob4"));
    QCOMPARE(ev_.Master().event.MissingPairs[0], 4);
    QCOMPARE(ev_.Master().event.MissingPairs[1], 9);
    QCOMPARE(screen->findChild<QLabel*>("lblPairs")->text(), QString("7"));
    // Putting pair 4 back moves the remaining 9 into slot 0 and clears slot 1 to 0.
    ClickItem(screen->missing_list(), 4);
    QCOMPARE(screen->missing_list()->count(), 1);
    QCOMPARE(ev_.Master().event.MissingPairs[0], 9);
    QCOMPARE(ev_.Master().event.MissingPairs[1], 0);

    // Pair 3 sits at table A 2; the missing pair 9 is not offered.
    screen->tabs()->setCurrentIndex(1);
    // Eight movers remain, the nine pairs without missing pair 9, and row 2 is pair 3.
    QCOMPARE(screen->mover_grid()->rowCount(), 8);
    QVERIFY(!screen->table_grid()->isEnabled());
    ClickCell(screen->mover_grid(), 2, 0);
    QVERIFY(screen->table_grid()->isEnabled());
    // Row 1 of the table grid is table A 2.
    ClickCell(screen->table_grid(), 1, 0);
    QCoreApplication::processEvents();
    QCOMPARE(ev_.Master().event.Sitters[0], 3);
    QCOMPARE(ev_.Master().event.SitterTables[0], 2);
    QCOMPARE(CellText(screen->sitter_grid(), 0, 0), QString("   3  Ann3 - Bob3"));
    QCOMPARE(CellText(screen->sitter_grid(), 0, 1), QString("A 2"));
    // The sitter grid keeps 60 rows with the one sitter in row 0, and the table grid loses the
    // table that was taken.
    QCOMPARE(screen->sitter_grid()->rowCount(), 60);
    QCOMPARE(screen->table_grid()->rowCount(), 4);
    QVERIFY(!screen->table_grid()->isEnabled());

    screen->findChild<QPushButton*>("cmdPrintSitters")->click();
    auto windows = screen->findChildren<ui::GridWindow*>();
    QCOMPARE(windows.size(), 1);
    QCOMPARE(QString::fromStdString(windows[0]->table().title), QString("List of Sitters and their Tables"));
    QCOMPARE(windows[0]->table().rows.size(), std::size_t{1});
    windows[0]->close();

    // Removing the sitter gives the table back.
    ClickCell(screen->sitter_grid(), 0, 0);
    QCoreApplication::processEvents();
    QCOMPARE(ev_.Master().event.Sitters[0], 0);
    QCOMPARE(screen->table_grid()->rowCount(), 5);

    screen->tabs()->setCurrentIndex(0);
    screen->findChild<QCheckBox*>("chkDanish")->click();
    QSignalSpy back(screen.get(), &AssignmentsScreen::returnRequested);
    screen->findChild<QPushButton*>("cmdReturn")->click();
    QCOMPARE(back.count(), 1);
    // Return stores the options under SP/Assigns as "1" or "0". Danish was ticked in this test,
    // and AllowTriple was left off.
    QCOMPARE(QString::fromStdString(settings_->Get("SP", "Assigns", "Danish")), QString("1"));
    QCOMPARE(QString::fromStdString(settings_->Get("SP", "Assigns", "AllowTriple")), QString("0"));
    // Exactly one backup is counted across the missing-pair, sitter and Return steps.
    QCOMPARE(access_->saves, 1);
  }

  // With SP_SCREENSHOT_DIR set, saves each tab at two window sizes for a
  // look by eye.
  void screenshots() {
    const QByteArray folder = qgetenv("SP_SCREENSHOT_DIR");
    // qgetenv gives an empty array when the variable is unset, so the test is skipped.
    if (folder.isEmpty()) QSKIP("SP_SCREENSHOT_DIR not set");
    auto screen = Make();
    screen->findChild<QPushButton*>("cmdDraw")->click();
    ClickItem(screen->present_list(), 9);
    ClickCell(screen->mover_grid(), 0, 0);
    ClickCell(screen->table_grid(), 3, 0);
    QCoreApplication::processEvents();
    for (const QSize size : {QSize(1280, 900), QSize(1024, 768)}) {
      screen->resize(size);
      for (int tab = 0; tab < 3; ++tab) {
        screen->tabs()->setCurrentIndex(tab);
        // The short wait lets the new tab paint before it is grabbed.
        QTest::qWait(50);
        const QString file = QString("%1/assignments_%2x%3_tab%4.png")
                                 .arg(QString::fromLocal8Bit(folder))
                                 .arg(size.width())
                                 .arg(size.height())
                                 .arg(tab);
        QVERIFY(screen->grab().save(file));
      }
    }
  }
};

// Creates the application and runs each private slot as a test. The .moc include after it supplies
// the meta-object code for the Q_OBJECT class defined in this file.
QTEST_MAIN(AssignmentsScreenTest)
#include "assignments_screen_test.moc"
