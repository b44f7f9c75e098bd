// Drives the fixed-datum screen: typing into the grid with its checks, the
// buttons with scripted answers, OK and Cancel; and the VP scale window.

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTableWidget>
#include <QtTest>
#include <array>

#include "common/prompter.h"
#include "ui/common/grid_window.h"
#include "ui/scoring/datum_screen.h"

using namespace swisspairs;
using swisspairs::ui::DatumScreen;

class DatumScreenTest : public QObject {
  Q_OBJECT

 private:
  EventRecord master_;
  // The screen gets pointers to these two records, so what it stores on OK is read back here
  // directly.
  std::array<EventRecord, 2> sections_;
  ScriptedPrompter prompter_;
  // saves_ counts calls of the first callback given to the screen and reloads_ of the second;
  // opening the screen already counts one save.
  int saves_ = 0;
  int reloads_ = 0;

  // Each test slot calls Make, which rebuilds the master record, both section records and the
  // counters, so no test depends on what an earlier one typed, answered or stored.
  std::unique_ptr<DatumScreen> Make() {
    master_ = EventRecord{};
    master_.EventName = "Club Swiss";
    master_.Sessions = 1;
    // Both sections cover session 1, boards 1 to 3, so the grid has three rows, one per board.
    for (auto& s : sections_) {
      s = EventRecord{};
      s.Session = 1;
      s.LowBoard = 1;
      s.Boards = 3;
    }
    // Only the first board of section 0 has an NS datum, which is the 400 the first row shows;
    // every other datum starts at zero.
    sections_[0].DatumNS[0] = 400;
    prompter_.Clear();
    saves_ = 0;
    reloads_ = 0;
    // The heading string becomes the window title, and the two lambdas only count saves and
    // reloads.
    auto screen = std::make_unique<DatumScreen>(master_, std::vector<EventRecord*>{&sections_[0], &sections_[1]},
                                                "Event 4   Club Swiss 05/03/2026 MultiSection Session 1",
                                                prompter_, [this] { ++saves_; }, [this] { ++reloads_; });
    screen->show();
    return screen;
  }
  // Matches a button by its visible text, not its object name, and returns nullptr when no child
  // button has exactly that text.
  static QPushButton* Button(QWidget* w, const QString& text) {
    for (auto* b : w->findChildren<QPushButton*>()) {
      if (b->text() == text) return b;
    }
    return nullptr;
  }
  static QString Cell(DatumScreen& s, int row, int column) { return s.grid()->item(row, column)->text(); }
  // Types into the grid as a scorer does: the first key opens the editor.
  static void Type(DatumScreen& s, const QString& text) {
    // The first character goes to the grid as a Latin-1 key press, which opens the editor; the
    // remaining characters then go into that editor. An empty text cannot be typed this way.
    QTest::keyClick(s.grid(), text.at(0).toLatin1());
    QTest::keyClicks(s.editor(), text.mid(1));
  }

 private Q_SLOTS:
  // One save is counted on opening, the session list has one entry because the master has one
  // session, and column 1 is the NS datum column.
  void opensWithTheFirstSession() {
    auto s = Make();
    QCOMPARE(saves_, 1);
    QCOMPARE(s->windowTitle(), QString("Event 4   Club Swiss 05/03/2026 MultiSection Session 1"));
    QCOMPARE(s->sessions()->count(), 1);
    QCOMPARE(s->sessions()->itemText(0), QString("Session 1"));
    QCOMPARE(s->grid()->rowCount(), 3);
    QCOMPARE(s->grid()->horizontalHeaderItem(1)->text(), QString("NS Datum"));
    QCOMPARE(Cell(*s, 0, 1), QString("400"));
  }

  void typingIsCheckedOnEnter() {
    auto s = Make();
    s->grid()->setCurrentCell(1, 1);
    Type(*s, "425");
    QVERIFY(s->editor()->isVisible());
    // 425 is rejected on Return with "Invalid Datum" and the editor stays open for another try.
    QTest::keyClick(s->editor(), Qt::Key_Return);
    QCOMPARE(QString::fromStdString(prompter_.LastText()), QString("Invalid Datum"));
    QVERIFY(s->editor()->isVisible());
    s->editor()->setText("abc");
    // Down checks the entry in the same way as Return.
    QTest::keyClick(s->editor(), Qt::Key_Down);
    QCOMPARE(QString::fromStdString(prompter_.LastText()), QString("abc is a Non-Numeric Entry"));
    s->editor()->setText("-420");
    // -420 is accepted: the editor closes, the cell takes the value and the current row moves on
    // from 1 to 2.
    QTest::keyClick(s->editor(), Qt::Key_Return);
    QVERIFY(!s->editor()->isVisible());
    QCOMPARE(Cell(*s, 1, 1), QString("-420"));
    QCOMPARE(s->grid()->currentRow(), 2);

    // Escape leaves the cell as it was; Delete blanks it.
    Type(*s, "90");
    // Row 2 keeps the 0 it had before the 90 was typed.
    QTest::keyClick(s->editor(), Qt::Key_Escape);
    QVERIFY(!s->editor()->isVisible());
    QCOMPARE(Cell(*s, 2, 1), QString("0"));
    s->grid()->setCurrentCell(0, 1);
    QTest::keyClick(s->grid(), Qt::Key_Delete);
    QCOMPARE(Cell(*s, 0, 1), QString(""));
  }

  void buttonsAskAndOkStores() {
    auto s = Make();
    QSignalSpy stored(s.get(), &DatumScreen::datumsStored);
    // The planned Yes answers the question asked by the button, which then fills each EW datum
    // with the negated NS datum: 400 in row 0 becomes -400.
    prompter_.PlanAnswers({Answer::Yes});
    Button(s.get(), "Set EW Datums to Negative NS Datums")->click();
    QCOMPARE(Cell(*s, 0, 2), QString("-400"));
    s->grid()->setCurrentCell(1, 2);
    Type(*s, "-30");
    QTest::keyClick(s->editor(), Qt::Key_Return);
    // OK writes the grid into every section record of the session, so both sections get NS 400 and
    // EW -400 and -30, and one more save is counted.
    Button(s.get(), "OK")->click();
    QCOMPARE(stored.count(), 1);
    QVERIFY(!master_.FixedDatums);
    QCOMPARE(saves_, 2);
    for (const auto& section : sections_) {
      QCOMPARE(section.DatumNS[0], int16_t(400));
      QCOMPARE(section.DatumEW[0], int16_t(-400));
      QCOMPARE(section.DatumEW[1], int16_t(-30));
    }
  }

  void clearAndCancelAsk() {
    auto s = Make();
    // Answers are used in order: No keeps the grid, Yes clears it, No keeps the screen open on
    // Cancel, Yes closes it and calls the reload callback once.
    prompter_.PlanAnswers({Answer::No, Answer::Yes, Answer::No, Answer::Yes});
    Button(s.get(), "Clear Displayed Grid Entries")->click();
    QCOMPARE(Cell(*s, 0, 1), QString("400"));
    Button(s.get(), "Clear Displayed Grid Entries")->click();
    QCOMPARE(Cell(*s, 0, 1), QString(""));
    Button(s.get(), "Cancel")->click();
    QVERIFY(s->isVisible());
    QCOMPARE(reloads_, 0);
    Button(s.get(), "Cancel")->click();
    QVERIFY(!s->isVisible());
    QCOMPARE(reloads_, 1);
    // The cleared grid is never stored, so section 0 still holds 400.
    QCOMPARE(sections_[0].DatumNS[0], int16_t(400));  // nothing stored
  }

  void printDatumsOpensTheGrid() {
    auto s = Make();
    // Print opens one GridWindow as a child of the screen, titled after the session, with one row
    // per board.
    Button(s.get(), "Print Datums")->click();
    auto windows = s->findChildren<swisspairs::ui::GridWindow*>();
    QCOMPARE(windows.size(), 1);
    QCOMPARE(QString::fromStdString(windows[0]->table().title), QString("Session 1"));
    QCOMPARE(windows[0]->table().rows.size(), std::size_t(3));
  }

  void vpScaleWindow() {
    QWidget parent;
    // The dialog is created as a child of parent, so it is destroyed with parent at the end of the
    // slot.
    QDialog* w = swisspairs::ui::OpenVPScaleWindow(0 /* Swiss Pairs */, 0, 8, 10, &parent);
    auto* grid = static_cast<swisspairs::ui::GridWindow*>(w);
    QCOMPARE(grid->windowTitle(), QString("Victory Point Scale"));
    QVERIFY(grid->model()->rowCount() > 11);
    // The scale must have a row whose first cell reads "20 - 0"; its position is not fixed.
    bool found = false;
    for (int r = 0; r < grid->model()->rowCount(); ++r) {
      if (grid->model()->item(r, 0)->text() == "20 - 0") found = true;
    }
    QVERIFY(found);
    w->close();
  }
};

QTEST_MAIN(DatumScreenTest)
#include "datum_screen_test.moc"
