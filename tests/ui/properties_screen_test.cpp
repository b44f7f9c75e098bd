// Drives the "Properties" screen offscreen: typing into the grid, a refused
// "Adj", the GRx tick box, Copy and Paste through the clipboard and the Edit
// menu, OK saving and Cancel reloading.

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

#include <fstream>

#include "core/properties/properties_fixture.h"
#include "ui/common/grid_window.h"
#include "ui/properties/properties_screen.h"

using namespace swisspairs;
using swisspairs::ui::PropertiesScreen;

namespace {

// Adds to the shared properties world a controller built on its access, decoder, settings and
// prompter. The temporary folder is the folder later offered by the carry-forward file chooser.
struct Fixture : test::PropertiesWorld {
  PropertiesController controller{access, decoder, settings, prompter, temp.path()};
};

QString Text(PropertiesScreen& s, int row, int col) { return s.grid()->item(row, col)->text(); }

// The screen is shown first because visualRect only points at the right cell once the grid is laid
// out. processEvents lets the columns be fitted before the click.
void Click(PropertiesScreen& s, int row, int col) {
  if (!s.isVisible()) {
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    QCoreApplication::processEvents();  // the columns are fitted once shown
  }
  QTest::mouseClick(s.grid()->viewport(), Qt::LeftButton, {},
                    s.grid()->visualRect(s.grid()->model()->index(row, col)).center());
}

// The same cell entry as a click plus typing. The end key lets a test commit with Down as well as
// Return.
void Type(PropertiesScreen& s, int row, int col, const QString& text, Qt::Key end = Qt::Key_Return) {
  Click(s, row, col);
  s.grid()->setFocus();
  QTest::keyClicks(s.grid(), text.left(1));
  QVERIFY(s.editor()->isVisible());
  QTest::keyClicks(s.editor(), text.mid(1));
  QTest::keyClick(s.editor(), end);
}

// Only runs when the variable names a folder. It resizes and shows the widget before grabbing it.
void Shot(QWidget& w, const QString& name, QSize size) {
  const QString dir = qEnvironmentVariable("SP_SCREENSHOT_DIR");
  if (dir.isEmpty()) return;
  w.resize(size);
  w.show();
  QVERIFY(QTest::qWaitForWindowExposed(&w));
  w.grab().save(dir + "/" + name);
}

}  // namespace

class PropertiesScreenTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void opensWithTheGridAndTheRankBoxDisabled() {
    Fixture f;
    // Rows 0 to 2 are record 21's pairs and rows 3 to 5 are record 22's. So setting record 21's
    // second exemption to 255 should tick row 1's GRx box.
    f.Record(21).GradingExempt[1] = 255;
    PropertiesScreen s(f.controller);
    QVERIFY(s.opened());
    QCOMPARE(s.objectName(), QStringLiteral("frmProperties"));
    QCOMPARE(s.windowTitle(), QStringLiteral("Event 20   Riverside"));
    QCOMPARE(s.grid()->rowCount(), 6);
    QCOMPARE(s.grid()->columnCount(), 8);
    QCOMPARE(s.grid()->horizontalHeaderItem(6)->text(), QStringLiteral("GRx"));
    QCOMPARE(Text(s, 0, 1), QStringLiteral("Cid Cole"));
    QCOMPARE(s.grid()->item(1, kPropGrx)->checkState(), Qt::Checked);
    QCOMPARE(s.grid()->item(0, kPropGrx)->checkState(), Qt::Unchecked);
    QCOMPARE(s.grid()->currentColumn(), static_cast<int>(kPropAdj));
    QVERIFY(!s.rank_box()->isEnabled());
    QVERIFY(s.strat_box()->isEnabled());
    QVERIFY(s.rank_box()->isChecked());
    // Every column shows whole at its opening size.
    QVERIFY(s.grid()->viewport()->width() >= s.grid()->horizontalHeader()->length());
    Shot(s, "properties_1280x900.png", QSize(1280, 900));
    Shot(s, "properties_1024x768.png", QSize(1024, 768));
  }

  void typingStoresAndMovesDownARefusedAdjIsEmptied() {
    Fixture f;
    PropertiesScreen s(f.controller);
    // "1.235" shows as typed but is saved rounded to 1.24. The cursor then moves down one row.
    Type(s, 0, kPropAdj, "1.235");
    QCOMPARE(Text(s, 0, kPropAdj), QStringLiteral("1.235"));
    QCOMPARE(s.grid()->currentRow(), 1);
    QVERIFY(f.prompter.Texts().empty());
    // Non-numeric text brings up a message, empties the cell and keeps the cursor on that row.
    Type(s, 1, kPropAdj, "abc");
    QCOMPARE(f.prompter.LastText(), std::string("abc is a Non-Numeric Entry"));
    QCOMPARE(Text(s, 1, kPropAdj), QString());
    QCOMPARE(s.grid()->currentRow(), 1);
    // 40000 is numeric but out of range for C/F, so it is refused the same way.
    Type(s, 2, kPropCf, "40000");
    QCOMPARE(f.prompter.LastText(), std::string("40000 is an Invalid Adjust"));
    QCOMPARE(Text(s, 2, kPropCf), QString());
    // Down also commits. The lowercase "c" is saved as "C" for record 22's first pair.
    Type(s, 3, kPropStr, "c", Qt::Key_Down);
    QCOMPARE(Text(s, 3, kPropStr), QStringLiteral("c"));
    // Escape leaves the cell as it was.
    Click(s, 4, kPropCat);
    QTest::keyClicks(s.grid(), "Q");
    QTest::keyClick(s.editor(), Qt::Key_Escape);
    QVERIFY(!s.editor()->isVisible());
    QCOMPARE(Text(s, 4, kPropCat), QString());
    // The names cannot be typed over.
    Click(s, 4, kPropPlayer1);
    QTest::keyClicks(s.grid(), "X");
    QVERIFY(!s.editor()->isVisible());

    QSignalSpy menu(&s, &PropertiesScreen::eventMenuRequested);
    QTest::mouseClick(s.button("OK"), Qt::LeftButton);
    QCOMPARE(menu.count(), 1);
    const EventRecord& a = f.access.saved.records.at(21).event;
    QCOMPARE(a.PairAdjust[0], 1.24f);
    QCOMPARE(f.access.saved.records.at(22).event.StratLevel[0], std::string("C"));
  }

  // Clicking a GRx cell toggles it. Copy takes row 0 from Adj to C/F as tab-separated text, and
  // Paste at row 3 carries Cat and GRx over.
  void grxClicksToggleAndPasteCarriesThem() {
    Fixture f;
    PropertiesScreen s(f.controller);
    Click(s, 0, kPropGrx);
    QCOMPARE(s.grid()->item(0, kPropGrx)->checkState(), Qt::Checked);
    Type(s, 0, kPropCat, "AB");
    // Copy row 1's Adj..C/F through the Edit menu, paste it on row 4.
    s.grid()->clearSelection();
    s.grid()->setRangeSelected(QTableWidgetSelectionRange(0, kPropAdj, 0, kPropCf), true);
    QCOMPARE(s.edit_menu()->title(), QStringLiteral("Edit"));
    const QList<QAction*> actions = s.edit_menu()->actions();
    QCOMPARE(actions.size(), 3);
    QCOMPARE(actions[1]->text(), QStringLiteral("Copy"));
    // The second action is Copy and the third is used as Paste.
    actions[1]->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("\tAB\tA\t\u00FE\t"));
    Click(s, 3, kPropAdj);
    actions[2]->trigger();
    QCOMPARE(Text(s, 3, kPropCat), QStringLiteral("AB"));
    QCOMPARE(s.grid()->item(3, kPropGrx)->checkState(), Qt::Checked);
    Click(s, 3, kPropGrx);
    QCOMPARE(s.grid()->item(3, kPropGrx)->checkState(), Qt::Unchecked);

    // A pasted "Adj" gets the typed check.
    QApplication::clipboard()->setText("5x\n2");
    Click(s, 4, kPropAdj);
    actions[2]->trigger();
    QCOMPARE(f.prompter.LastText(), std::string("5x is a Non-Numeric Entry"));
    QCOMPARE(Text(s, 4, kPropAdj), QString());
    QCOMPARE(Text(s, 5, kPropAdj), QStringLiteral("2"));

    QTest::mouseClick(s.button("OK"), Qt::LeftButton);
    // Row 0 ticked saves 255, and row 3 unticked after the paste saves 0 for record 22's first
    // pair.
    QCOMPARE(f.access.saved.records.at(21).event.GradingExempt[0], std::uint8_t{255});
    QCOMPARE(f.access.saved.records.at(22).event.GradingExempt[0], std::uint8_t{0});
    QCOMPARE(f.access.saved.records.at(22).event.Category[0], std::string("AB"));
    QCOMPARE(f.access.saved.records.at(22).event.PairAdjust[2], 2.0f);
  }

  // Cancel answered No neither reloads nor leaves. Yes reloads once and leaves, so the typed Adj
  // of 3 is lost.
  void cancelAsksThenReloads() {
    Fixture f;
    PropertiesScreen s(f.controller);
    Type(s, 0, kPropAdj, "3");
    QSignalSpy menu(&s, &PropertiesScreen::eventMenuRequested);
    f.prompter.PlanAnswers({Answer::No, Answer::Yes});
    QTest::mouseClick(s.button("Cancel"), Qt::LeftButton);
    QCOMPARE(menu.count(), 0);
    QCOMPARE(f.access.reloads, 0);
    QTest::mouseClick(s.button("Cancel"), Qt::LeftButton);
    QCOMPARE(menu.count(), 1);
    QCOMPARE(f.access.reloads, 1);
    QCOMPARE(f.access.ev.records.at(21).event.PairAdjust[0], 0.0f);
  }

  void strataCarryForwardAndPrint() {
    Fixture f;
    PropertiesScreen s(f.controller);
    // Two answers are planned for Set Default Strat Levels. The last message confirms the levels
    // were set, and row 5 gets category "BC".
    f.prompter.PlanAnswers({Answer::Ok, Answer::Yes});
    QTest::mouseClick(s.button("Set Default Strat Levels"), Qt::LeftButton);
    QVERIFY(s.button("Set Default Strat Levels")->isEnabled());
    QCOMPARE(f.prompter.LastText(), std::string("Strat Levels have been set"));
    QCOMPARE(Text(s, 5, kPropCat), QStringLiteral("BC"));

    const auto xml = f.temp.path() / "cf.xml";
    // One pair in the file, pair 2 with total 4.5, which must land in row 1's C/F.
    std::ofstream(xml) << "<R><PARTICIPANTS><PAIR><PAIR_NUMBER>2</PAIR_NUMBER><TOTAL_SCORE>4.5</TOTAL_SCORE>"
                          "</PAIR></PARTICIPANTS></R>";
    QString offered;
    // The file chooser is replaced; it records the folder offered and returns the XML path.
    s.SetFileChooser([&](const QString& folder) {
      offered = folder;
      return QString::fromStdString(xml.string());
    });
    f.prompter.PlanAnswers({Answer::Yes});
    QTest::mouseClick(s.button("Set Carry-Forward (from XML File)"), Qt::LeftButton);
    QCOMPARE(offered, QString::fromStdString(f.temp.path().string()));
    QCOMPARE(Text(s, 1, kPropCf), QStringLiteral("4.5"));

    ui::GridWindow* shown = nullptr;
    // The hook captures the grid window that Print Properties opens, so its table can be checked:
    // 6 rows, with row 1's C/F value in column 6.
    s.SetGridWindowSetUp([&](ui::GridWindow& w) { shown = &w; });
    QTest::mouseClick(s.button("Print Properties"), Qt::LeftButton);
    QVERIFY(shown != nullptr);
    QCOMPARE(shown->table().title, std::string("Properties"));
    QCOMPARE(shown->table().rows.size(), std::size_t{6});
    QCOMPARE(shown->table().rows[1][6], std::string("4.5"));
    if (const QString dir = qEnvironmentVariable("SP_SCREENSHOT_DIR"); !dir.isEmpty()) {
      QVERIFY(QTest::qWaitForWindowExposed(shown));
      shown->grab().save(dir + "/properties_print.png");
    }
    // Closes the captured window before the fixture is destroyed.
    shown->close();
  }
};

QTEST_MAIN(PropertiesScreenTest)
#include "properties_screen_test.moc"
