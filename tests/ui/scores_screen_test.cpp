// Drives the score-entry screen offscreen: typed scores and contracts,
// Enter-repeat, the row wrap, commands A, F, W, S, N and P, an adjust pick,
// Auto Next Table, Clear All Scores, the side windows and Return.

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTableWidget>
#include <QtTest>

#include "common/prompter.h"
#include "common/settings_store.h"
#include "core/scoring/scoring_fixture.h"
#include "scoring/score_entry.h"
#include "store/numbering.h"
#include "support/temp_folder.h"
#include "ui/common/grid_window.h"
#include "ui/common/window_size.h"
#include "ui/scoring/datum_screen.h"
#include "ui/scoring/scores_screen.h"

using namespace swisspairs;
using swisspairs::ui::ScoresScreen;

namespace {

// Serves the scoring fixture's view for any session number and counts saves, each of which
// succeeds. Its caption becomes the window title.
class FixtureAccess : public ScoreEntryAccess {
 public:
  explicit FixtureAccess(test::ScoringFixture& f) : f_(f) {}
  ScoringEvent SessionView(int) override { return f_.View(); }
  bool SaveRecords(const ScoringEvent&, const ChangedRecords&) override {
    ++saves;
    return true;
  }
  std::string Caption() override { return "Event 1   Club Swiss"; }
  int saves = 0;

 private:
  test::ScoringFixture& f_;
};

}  // namespace

class ScoresScreenTest : public QObject {
  Q_OBJECT

 private:
  // Rebuilt by every Make call, so each test starts with a fresh folder, settings and scoring
  // data.
  std::unique_ptr<test::TempFolder> temp_;
  std::unique_ptr<SettingsStore> settings_;
  std::unique_ptr<test::ScoringFixture> f_;
  std::unique_ptr<FixtureAccess> access_;
  ScoreTables tables_;
  // Cleared in Make, so planned answers and the last text start empty in each test.
  ScriptedPrompter prompter_;
  ScoreEntryMemory memory_;

  // One section of three tables: boards 1 to 4 are played in round 1, table t seats NS pair t
  // against EW pair t + 3, and each board starts unscored. Four boards a round give the grid four
  // rows, and Top = 4. The access object is made after the fixture because it refers to it.
  std::unique_ptr<ScoresScreen> Make() {
    temp_ = std::make_unique<test::TempFolder>();
    settings_ = std::make_unique<SettingsStore>(temp_->path());
    f_ = std::make_unique<test::ScoringFixture>(std::vector<int>{3});
    EventRecord& rec = f_->section(0);
    rec.SectionName = "A";
    rec.BoardsPerRound = 4;
    rec.Boards = 8;
    rec.LastRound = 2;
    for (int t = 1; t <= 3; ++t) {
      const auto ns = static_cast<int16_t>(t), ew = static_cast<int16_t>(t + 3);
      SetMovement(rec, 1, t, {ns, ew, 1});
      for (int b = 1; b <= 4; ++b) f_->boards(0).At(b, t) = {ns, ew, 0};
    }
    access_ = std::make_unique<FixtureAccess>(*f_);
    prompter_.Clear();
    auto screen = std::make_unique<ScoresScreen>(*access_, tables_, prompter_, *settings_, &memory_);
    screen->show();
    return screen;
  }
  // Matches the exact caption and returns null if no push button has it.
  static QPushButton* Button(QWidget* w, const QString& text) {
    for (auto* b : w->findChildren<QPushButton*>()) {
      if (b->text() == text) return b;
    }
    return nullptr;
  }
  static QString Cell(ScoresScreen& s, int row, int column) { return s.grid()->item(row, column)->text(); }
  // Enter completes the entry, as it would from the keyboard.
  static void Type(ScoresScreen& s, const QString& text) {
    QTest::keyClicks(s.editor(), text);
    QTest::keyClick(s.editor(), Qt::Key_Return);
  }
  // The stored score code for a board, at table 1 unless another table is given.
  int Code(int board, int table = 1) { return f_->contracts(0).At(board, table).ScoreCode; }
  // Every shown column at least as wide as its header and its widest cell,
  // measured with the fonts the header and the view draw them in.
  static bool ShowsWholeTexts(const QTableView& view) {
    const QAbstractItemModel* model = view.model();
    const QFontMetrics cells(view.font());
    const QFontMetrics header(view.horizontalHeader()->font());
    for (int c = 0; c < model->columnCount(); ++c) {
      if (view.isColumnHidden(c)) continue;
      int widest = view.horizontalHeader()->isHidden()
                       ? 0 : header.horizontalAdvance(model->headerData(c, Qt::Horizontal).toString());
      for (int r = 0; r < model->rowCount(); ++r) {
        widest = std::max(widest, cells.horizontalAdvance(model->index(r, c).data().toString()));
      }
      if (view.columnWidth(c) < widest) {
        qWarning("%s column %d is %d pixels for a %d-pixel text", qPrintable(view.objectName()), c,
                 view.columnWidth(c), widest);
        return false;
      }
    }
    return true;
  }
  static void Enlarge(QWidget& w) {
    QFont big = w.font();
    // Doubling the point size forces the columns to be fitted again.
    big.setPointSize(big.pointSize() * 2);
    w.setFont(big);
  }

 private Q_SLOTS:
  void typesScoresContractsAndRepeats() {
    auto s = Make();
    QCOMPARE(s->windowTitle(), QString("Event 1   Club Swiss"));
    // One row per board of the round.
    QCOMPARE(s->grid()->rowCount(), 4);
    QCOMPARE(s->grid()->horizontalHeaderItem(7)->text(), QString("NSmp"));
    QCOMPARE(s->top_label()->text(), QString("Top = 4"));
    QCOMPARE(s->quick_tables()->columnCount(), 2);
    // 4 spades made by North, non-vulnerable on board 1, is stored as 420, and the cursor moves to
    // the next row.
    Type(*s, "4s=n");
    QCOMPARE(Code(1), 420);
    QCOMPARE(Cell(*s, 0, 2), QString("4S="));
    QCOMPARE(Cell(*s, 0, 5), QString("420"));
    QCOMPARE(s->controller().current_row(), 1);
    // Enter on the empty, blank row repeats: scored vulnerable on board 2.
    QTest::keyClick(s->editor(), Qt::Key_Return);
    // Enter on a blank row repeats the last entry. On board 2 the same contract is vulnerable and
    // scores 620.
    QCOMPARE(Code(2), 620);
    // "100" then the minus key.
    QTest::keyClicks(s->editor(), "100-");
    // The minus key both finishes the entry and gives it to East-West, so 100 is stored as -100
    // and shown in the East-West column.
    QCOMPARE(Code(3), -100);
    QCOMPARE(Cell(*s, 2, 6), QString("100"));
    // A refused entry keeps the row and shows the message.
    Type(*s, "7610");
    QCOMPARE(prompter_.LastText(), std::string("Illegal Score"));
    QCOMPARE(s->controller().current_row(), 3);
    QCOMPARE(s->editor()->text(), QString());
    // Down from the last row wraps to the first, up wraps back.
    QTest::keyClick(s->editor(), Qt::Key_Down);
    QCOMPARE(s->controller().current_row(), 0);
    QTest::keyClick(s->editor(), Qt::Key_Up);
    QCOMPARE(s->controller().current_row(), 3);
    // Three entries were accepted, each saved as it was made.
    QVERIFY(access_->saves >= 3);
  }

  void commandsAnswerThroughThePrompter() {
    auto s = Make();
    Type(*s, "420");
    s->controller().SetCurrentRow(0);
    prompter_.PlanAnswers({Answer::Yes});
    // With Yes planned, the arrowswitch swaps the board's pairs, so board 1 at table 1 now seats
    // pair 4 in the North-South seat.
    QTest::keyClick(s->editor(), 'a');
    QCOMPARE(prompter_.LastText(), std::string("Pls confirm Arrowswitch"));
    QCOMPARE(int(f_->boards(0).At(1, 1).NSPair), 4);
    QVERIFY(Cell(*s, 0, 7).startsWith("A"));
    // F on the scored board, again to undo.
    s->controller().SetCurrentRow(0);
    QTest::keyClick(s->editor(), 'f');
    // F subtracts 20000 from the stored code; pressing it again undoes the change, and the cell
    // shows the score with an F.
    QCOMPARE(Code(1), 420 - 20000);
    QCOMPARE(Cell(*s, 0, 5), QString("420 F"));
    // W from the box, S shows it back.
    s->weighted_percent(0)->setCurrentText("50");
    s->weighted_score(0)->setText("110");
    s->weighted_side(0)->setCurrentText("Both");
    s->weighted_percent(1)->setCurrentText("50");
    s->weighted_score(1)->setText("-100");
    s->weighted_side(1)->setCurrentText("Both");
    s->controller().SetCurrentRow(1);
    QTest::keyClick(s->editor(), 'w');
    QCOMPARE(Code(2), 8001);
    QCOMPARE(Cell(*s, 1, 5), QString("Artf"));
    s->weighted_score(0)->clear();
    s->weighted_score(1)->clear();
    s->controller().SetCurrentRow(1);
    // The boxes are cleared first so that S visibly fills them back from the stored score; the row
    // does not move.
    QTest::keyClick(s->editor(), 's');
    QCOMPARE(s->weighted_score(1)->text(), QString("-100"));
    QCOMPARE(s->controller().current_row(), 1);
    // N and P move between tables, wrapping.
    QTest::keyClick(s->editor(), 'p');
    QCOMPARE(s->table_list()->currentText(), QString("3"));
    QTest::keyClick(s->editor(), '*');
    QCOMPARE(s->table_list()->currentText(), QString("1"));
    QTest::keyClick(s->editor(), 'n');
    QCOMPARE(s->controller().table(), 2);
    // Clear All Scores: No keeps, Yes clears.
    s->controller().SelectTable(1);
    prompter_.PlanAnswers({Answer::No});
    Button(s.get(), "Clear All Scores")->click();
    // With No nothing changes; with Yes each code returns to 1, the value boards held before any
    // score was entered.
    QCOMPARE(Code(2), 8001);
    prompter_.PlanAnswers({Answer::Yes});
    Button(s.get(), "Clear All Scores")->click();
    QCOMPARE(Code(1), 1);
    QCOMPARE(Code(2), 1);
    QCOMPARE(Cell(*s, 1, 5), QString());
  }

  void columnsShowTheirWholeTexts() {
    auto s = Make();
    // Table numbers take a narrow column, not a default-width one.
    const QTableWidget* quick = s->quick_tables();
    // Narrower than seven digits, so table numbers get a fitted column and not a default-width
    // one.
    QVERIFY(quick->columnWidth(0) < quick->fontMetrics().horizontalAdvance(QStringLiteral("8888888")));
    Type(*s, "4s=n");
    Type(*s, "3nt+1e");
    s->ns_adjust()->setCurrentText("2");
    // setCurrentText does not emit activated, so the signal is sent by hand to make the screen
    // take the pick, as a user's choice would.
    Q_EMIT s->ns_adjust()->activated(s->ns_adjust()->currentIndex());
    for (QTableView* view : {static_cast<QTableView*>(s->grid()), static_cast<QTableView*>(s->match_grid()),
                             static_cast<QTableView*>(s->quick_tables())}) {
      // Whole at once, before the event loop has run.
      QVERIFY(ShowsWholeTexts(*view));
      // A larger font widens the columns again.
      Enlarge(*view);
      // QTRY lets the event loop run until the new font has been applied and the columns fitted
      // again.
      QTRY_VERIFY(ShowsWholeTexts(*view));
    }
    // The score editor stays over the score cell of its row after the refit.
    const QRect cell = s->grid()->visualRect(s->grid()->model()->index(s->controller().current_row(), 10));
    QCOMPARE(s->editor()->geometry(), cell);

    Button(s.get(), "Missing Scores")->click();
    auto* missing = s->findChild<ui::MissingScoresWindow*>();
    QVERIFY(missing != nullptr);
    QVERIFY(ShowsWholeTexts(*missing->view()));
    missing->round_data()->setChecked(true);
    QTRY_VERIFY(ShowsWholeTexts(*missing->view()));
    Enlarge(*missing->view());
    QTRY_VERIFY(ShowsWholeTexts(*missing->view()));

    Button(s.get(), "Score Entry Help")->click();
    QTableWidget* help = nullptr;
    for (auto* grid : s->findChildren<QTableWidget*>()) {
      // The help grid is the only one with 24 rows and 2 columns, so it is found by its shape.
      if (grid->rowCount() == 24 && grid->columnCount() == 2) help = grid;
    }
    QVERIFY(help != nullptr);
    QVERIFY(ShowsWholeTexts(*help));
    // The layout's widths stay as minimums: 2000 and 7500 twips.
    QVERIFY(help->columnWidth(0) >= 2000 / 15);
    QVERIFY(help->columnWidth(1) >= 7500 / 15);
  }

  void sideWindowsRememberTheirSizes() {
    auto s = Make();
    // Sizes are saved to the test's settings store.
    ui::RememberWindowSize(*s, *settings_);
    Button(s.get(), "Missing Scores")->click();
    auto* missing = s->findChild<ui::MissingScoresWindow*>();
    QVERIFY(missing != nullptr);
    missing->resize(433, 377);
    missing->close();
    // After close the window is expected to be deleted; QTRY waits for the deferred deletion
    // before it is opened again.
    QTRY_VERIFY(s->findChild<ui::MissingScoresWindow*>() == nullptr);
    Button(s.get(), "Missing Scores")->click();
    missing = s->findChild<ui::MissingScoresWindow*>();
    QVERIFY(missing != nullptr);
    QCOMPARE(missing->size(), QSize(433, 377));
    // The print grid keeps its own size, not the Missing Scores window's.
    Button(s.get(), "Print Scores")->click();
    auto* print = s->findChild<ui::GridWindow*>();
    QVERIFY(print != nullptr);
    QVERIFY(print->size() != QSize(433, 377));
    print->resize(611, 299);
    print->close();
    QTRY_VERIFY(s->findChild<ui::GridWindow*>() == nullptr);
    Button(s.get(), "Print Scores")->click();
    print = s->findChild<ui::GridWindow*>();
    QVERIFY(print != nullptr);
    QCOMPARE(print->size(), QSize(611, 299));
    // The VP scale, a grid window too, keeps a size of its own.
    QDialog* scale = ui::OpenVPScaleWindow(0, 0, 8, 10, s.get());
    QVERIFY(scale->size() != QSize(611, 299));
    scale->resize(377, 533);
    scale->close();
    // Found by its object name, because it is a GridWindow like the print grid.
    QTRY_VERIFY(s->findChild<ui::GridWindow*>(QStringLiteral("frmVPScale")) == nullptr);
    scale = ui::OpenVPScaleWindow(0, 0, 8, 10, s.get());
    QCOMPARE(scale->size(), QSize(377, 533));
  }

  void adjustPickAutoNextAndReturn() {
    auto s = Make();
    // Four entries fill every board at table 1.
    for (const char* text : {"110", "110", "110", "110"}) Type(*s, text);
    // An adjust pick stores the match adjustment.
    s->ns_adjust()->setCurrentText("2");
    Q_EMIT s->ns_adjust()->activated(s->ns_adjust()->currentIndex());
    // The pick marks match adjustment 0 as in use with -1 and stores 2 as the North-South
    // adjustment.
    QCOMPARE(int(f_->section(0).MatchAdjusts[0].InUse), -1);
    QCOMPARE(f_->section(0).MatchAdjusts[0].NSAdjust, 2.0f);
    QCOMPARE(s->match_grid()->item(0, 3)->text(), QString("2"));
    // Auto Next Table: the last board of table 2 offers table 3.
    s->option(1)->setChecked(true);
    s->controller().SelectTable(2);
    for (const char* text : {"110", "110", "110"}) Type(*s, text);
    prompter_.PlanAnswers({Answer::Yes});
    // The fourth entry finishes table 2 and brings the question; with Yes the screen moves to
    // table 3, the only table left unscored.
    Type(*s, "110");
    QCOMPARE(prompter_.LastText(), std::string("Move to next unscored Table?"));
    QCOMPARE(s->controller().table(), 3);
    QCOMPARE(s->table_list()->currentText(), QString("3"));
    // Side windows.
    Button(s.get(), "Missing Scores")->click();
    auto* missing = s->findChild<ui::MissingScoresWindow*>();
    QVERIFY(missing != nullptr);
    // Only table 3's four boards are missing; with round data shown the count becomes 12.
    QCOMPARE(missing->model()->rowCount(), 4);
    QCOMPARE(missing->model()->index(0, 0).data().toString(), QString("A -  3"));
    missing->round_data()->setChecked(true);
    QCOMPARE(missing->model()->rowCount(), 12);
    QCOMPARE(missing->entries()->text(), QString("Entries 12"));
    missing->model()->SortBy(0);
    // The second sort by the same column reverses the first, so the first row is back where it
    // started.
    missing->model()->SortBy(0);
    QCOMPARE(missing->model()->index(0, 0).data().toString(), QString("A -  3"));
    Button(s.get(), "Print Scores")->click();
    auto* print = s->findChild<ui::GridWindow*>();
    QVERIFY(print != nullptr);
    QCOMPARE(print->table().title, std::string("Session 1 Section A Round 1 Table 3"));
    Button(s.get(), "Score Entry Help")->click();
    bool help_found = false;
    for (auto* grid : s->findChildren<QTableWidget*>()) {
      if (grid->rowCount() == 24 && grid->columnCount() == 2) help_found = true;
    }
    QVERIFY(help_found);
    // Screenshots are taken only when SP_SCREENSHOT_DIR is set; nothing compares them.
    if (const char* dir = std::getenv("SP_SCREENSHOT_DIR")) {
      s->controller().SelectTable(1);
      s->controller().SetCurrentRow(0);
      QTest::keyClick(s->editor(), Qt::Key_Down);
      QCoreApplication::processEvents();
      s->grab().save(QString(dir) + "/scores_screen.png");
      missing->grab().save(QString(dir) + "/missing_scores.png");
    }
    // Return writes the options and remembers the positions.
    s->option(0)->setChecked(true);
    QSignalSpy back(s.get(), &ScoresScreen::returnRequested);
    Button(s.get(), "Return")->click();
    QCOMPARE(back.count(), 1);
    QCOMPARE(settings_->Get("KVD", "Scoring", "Autoboard"), std::string("1"));
    QCOMPARE(settings_->Get("KVD", "Scoring", "NoTrailZeros"), std::string("1"));
    // The screen's position is written to the shared memory on Return.
    QCOMPARE(memory_.section_position, 1);
  }
};

// QTEST_MAIN provides the application object the widgets need. The moc include is required because
// the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(ScoresScreenTest)
#include "scores_screen_test.moc"
