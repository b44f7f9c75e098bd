// Drives the "Enter Names" screen: typing a PID, a member number and a
// name, picking from the player list, changing section over a duplicate
// (Cancel, then OK), OK saving and Cancel reloading.

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

#include "common/prompter.h"
#include "common/settings_store.h"
#include "players/names_controller.h"
#include "support/temp_folder.h"
#include "ui/names/names_screen.h"

using namespace swisspairs;
using swisspairs::ui::NamesScreen;

namespace {

// Keeps the event in memory. BackupEvent counts and copies ev into saved, and ReloadEvent counts
// and copies saved back into ev; both report success. Tests read saved to see what OK wrote, and
// reloads to see what Cancel did.
class MemoryNamesAccess : public NamesEventAccess {
 public:
  LoadedEvent& Event() override { return ev; }
  bool BackupEvent() override {
    ++saves;
    saved = ev;
    return true;
  }
  bool ReloadEvent() override {
    ++reloads;
    ev = saved;
    return true;
  }
  LoadedEvent ev;
  LoadedEvent saved;
  int saves = 0;
  int reloads = 0;
};

struct Fixture {
  // Adds three club members, then builds event 3 as a multi-section master whose two components
  // are events 4 (section A, pairs 1 to 4) and 5 (section B, pairs 5 to 8).
  Fixture() {
    for (auto [first, surname, number] : {std::tuple{"John", "Smith", "12345"},
                                          std::tuple{"Mary", "Jones", ""},
                                          std::tuple{"Zoë", "Ærø", "777"}}) {
      PlayerRecord r = InitialiseMember();
      r.FirstName = first;
      r.Surname = surname;
      // John is given member number 12345, Mary none and the third member 777. The typed-number
      // test relies on 777.
      r.NBONumber = number;
      r.ClubMember = 'Y';
      store.AddMember(r);
    }
    EventRecords master;
    master.event.EventKind = kKindMultiSection;
    master.event.ComponentCount = 2;
    master.event.Components[0] = 4;
    master.event.Components[1] = 5;
    EventRecords a;
    a.event.Pairs = 4;
    a.event.FirstPair = 1;
    a.event.SectionName = "A";
    // Pair 1's first player is stored as the member number 12345, which the grid must show as John
    // Smith.
    a.names.FirstPlayer[0] = "12345";
    // B starts as a copy of A, so it also has 4 pairs. Its first pair and name are then changed.
    EventRecords b = a;
    b.event.SectionName = "B";
    b.event.FirstPair = 5;
    b.names.FirstPlayer[0] = "";
    access.ev.current_event_number = 3;
    access.ev.heading = "Event 3   Names Test";
    // The records are keyed by event number: 3 is the master, 4 is section A and 5 is section B.
    access.ev.records = {{3, master}, {4, a}, {5, b}};
  }
  // The folder is declared before the store and settings that use its path. The controller is
  // declared last because it uses every member above it.
  test::TempFolder temp;
  PlayerStore store{temp.path() / "SPMembers.dat"};
  ScriptedPrompter prompter;
  SettingsStore settings{temp.path() / "config"};
  NameDecoder decoder{store, prompter, NameOptions{}};
  MemoryNamesAccess access;
  NamesController controller{access, store, decoder, settings,
                             ReadNamesSettings(settings, temp.path()), prompter};
};

// This assumes the cell already has an item; an empty cell would be dereferenced as null.
QString CellText(NamesScreen& s, int row, int col) { return s.grid()->item(row, col)->text(); }

// Clicking selects the cell, and the first character typed into the grid opens the editor with
// that character. The rest goes into the editor, and Return commits. A failed QVERIFY here only
// leaves this helper, not the test.
void Type(NamesScreen& s, int row, int col, const QString& text) {
  s.grid()->setFocus();
  QTest::mouseClick(s.grid()->viewport(), Qt::LeftButton, {},
                    s.grid()->visualRect(s.grid()->model()->index(row, col)).center());
  QTest::keyClicks(s.grid(), text.left(1));
  QVERIFY(s.editor()->isVisible());
  QTest::keyClicks(s.editor(), text.mid(1));
  QTest::keyClick(s.editor(), Qt::Key_Return);
}

}  // namespace

class NamesScreenTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void typingDecodesPidsNumbersAndNames() {
    Fixture f;
    NamesScreen s(f.controller);
    // Opens at a size that shows every pair column whole.
    QVERIFY(s.grid()->viewport()->width() >= s.grid()->horizontalHeader()->length());
    // A screenshot is taken only when the variable names a folder.
    if (const QString shot = qEnvironmentVariable("SP_SCREENSHOT_DIR"); !shot.isEmpty()) {
      s.show();
      QVERIFY(QTest::qWaitForWindowExposed(&s));
      s.grab().save(shot + "/names_screen_first.png");
    }
    s.resize(1000, 600);
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    QVERIFY(s.opened());
    QCOMPARE(CellText(s, 0, 1), QString("John Smith"));
    // Typing "2" is read as a PID and shows Mary Jones, the second member added. After the commit
    // the cursor moves on to column 2.
    Type(s, 1, 1, "2");  // a PID
    QCOMPARE(CellText(s, 1, 1), QString("Mary Jones"));
    QCOMPARE(s.grid()->currentColumn(), 2);
    Type(s, 1, 2, "777");  // a member number
    QCOMPARE(CellText(s, 1, 2), QString("Zoë Ærø"));
    // A name that matches no member is capitalised and coloured yellow. Names from members stay
    // white.
    Type(s, 2, 1, "ian mcdonald");
    QCOMPARE(CellText(s, 2, 1), QString("Ian McDonald"));
    QCOMPARE(s.grid()->item(2, 1)->background().color(), QColor(Qt::yellow));
    QCOMPARE(s.grid()->item(1, 1)->background().color(), QColor(Qt::white));
    // Escape leaves the cell as it was.
    QTest::keyClicks(s.grid(), "x");
    QTest::keyClick(s.editor(), Qt::Key_Escape);
    QVERIFY(!s.editor()->isVisible());
    // Pick Mary Jones from the list into pair 4, player 1.
    QTest::mouseClick(s.grid()->viewport(), Qt::LeftButton, {},
                      s.grid()->visualRect(s.grid()->model()->index(3, 1)).center());
    // The player list is searched by surname in column 1, so the test does not depend on the
    // list's sort order.
    int mary = -1;
    for (int r = 0; r < s.player_list()->rowCount(); ++r) {
      if (s.player_list()->item(r, 1)->text() == "Jones") mary = r;
    }
    QVERIFY(mary >= 0);
    // Clicking a player in the list writes that player into the grid cell selected before, pair 4
    // player 1.
    QTest::mouseClick(s.player_list()->viewport(), Qt::LeftButton, {},
                      s.player_list()->visualRect(s.player_list()->model()->index(mary, 1)).center());
    QCOMPARE(CellText(s, 3, 1), QString("Mary Jones"));
    const QString shot = qEnvironmentVariable("SP_SCREENSHOT_DIR");
    if (!shot.isEmpty()) s.grab().save(shot + "/names_screen.png");

    // Section B over the duplicate Mary Jones: Cancel stays, OK moves on.
    f.prompter.Clear();
    // Changing section finds Mary Jones twice and asks about it. The first activation is answered
    // Cancel and stays on event 4. The second is answered OK and moves to event 5.
    f.prompter.PlanAnswers({Answer::Cancel, Answer::Ok});
    s.section_list()->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, so the signal is emitted directly, as a user pick
    // would do.
    Q_EMIT s.section_list()->activated(1);
    QCOMPARE(f.controller.section_event(), 4);
    QCOMPARE(QString::fromStdString(f.prompter.LastText()),
             QString("Warning: The name MARY JONES (Pair 4) has been duplicated ?"));
    Q_EMIT s.section_list()->activated(1);
    QCOMPARE(f.controller.section_event(), 5);
    QCOMPARE(s.grid()->rowCount(), 4);
    // Section B's first row shows pair 5, its first pair number.
    QCOMPARE(CellText(s, 0, 0), QString("5"));

    // OK saves, the stored number kept for the member number typed.
    QSignalSpy done(&s, &NamesScreen::eventMenuRequested);
    f.prompter.PlanAnswers({Answer::Ok});
    QTest::mouseClick(s.button("OK"), Qt::LeftButton);
    QCOMPARE(done.count(), 1);
    // What OK saved for section A: member numbers stay numbers, so 12345 and the typed 777 are
    // kept. Names picked by PID, or typed, are stored as text.
    const NamesRecord& saved = f.access.saved.records.at(4).names;
    QCOMPARE(QString::fromStdString(saved.FirstPlayer[0]), QString("12345"));
    QCOMPARE(QString::fromStdString(saved.FirstPlayer[1]), QString("Mary Jones"));
    QCOMPARE(QString::fromStdString(saved.SecondPlayer[1]), QString("777"));
    QCOMPARE(QString::fromStdString(saved.FirstPlayer[2]), QString("Ian McDonald"));
  }

  // On Cancel, a first No keeps the screen, and Yes reloads the event once and emits the menu
  // signal. After the reload the name typed into pair 1's second player is gone, and the player
  // buttons are disabled.
  void cancelReloadsTheEvent() {
    Fixture f;
    NamesScreen s(f.controller);
    s.show();
    Type(s, 0, 2, "someone new");
    QSignalSpy done(&s, &NamesScreen::eventMenuRequested);
    f.prompter.PlanAnswers({Answer::No, Answer::Yes});
    QTest::mouseClick(s.button("Cancel"), Qt::LeftButton);
    QCOMPARE(done.count(), 0);
    QTest::mouseClick(s.button("Cancel"), Qt::LeftButton);
    QCOMPARE(done.count(), 1);
    QCOMPARE(f.access.reloads, 1);
    QCOMPARE(QString::fromStdString(f.access.ev.records.at(4).names.SecondPlayer[0]), QString());
    QVERIFY(!s.button("Update Player")->isEnabled());
    QVERIFY(!s.button("Player Database")->isEnabled());
  }
};

QTEST_MAIN(NamesScreenTest)
#include "names_screen_test.moc"
