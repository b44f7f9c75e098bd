// Drives the "Details" screen: a new two-section, two-session event typed
// into the real widgets, then an edit of one of its section records, the
// country's event codes, the link buttons and the club lookup window.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

#include "core/details/fake_event_access.h"
#include "support/temp_folder.h"
#include "ui/details/club_lookup_dialog.h"
#include "ui/details/details_screen.h"

using namespace swisspairs;
using swisspairs::ui::DetailsScreen;

namespace {

// Every download fails and sets the error text, so no test fetches a list.
class NoDownloads : public ListDownloader {
 public:
  bool Download(std::string_view, const std::filesystem::path&, std::string& error) override {
    error = "no downloads in tests";
    return false;
  }
};

void TypeCell(QTableWidget* grid, int row, int column, const QString& text) {
  grid->setCurrentCell(row, column);
  // The edit starts programmatically; the open editor is then found as a visible QLineEdit in the
  // viewport, the last visible one found being used.
  grid->editItem(grid->item(row, column));
  QLineEdit* line = nullptr;
  for (auto* editor : grid->viewport()->findChildren<QLineEdit*>()) {
    if (editor->isVisible()) line = editor;
  }
  // On failure QVERIFY returns only from this helper; the test slot that called it goes on.
  QVERIFY(line != nullptr);
  // Selecting all first makes the typed text replace the cell's value instead of adding to it.
  line->selectAll();
  QTest::keyClicks(line, text);
  QTest::keyClick(line, Qt::Key_Return);  // the grid takes the text a moment later
  // QTRY_COMPARE polls until the item shows the typed text or the default timeout runs out.
  QTRY_COMPARE(grid->item(row, column)->text(), text);
}

}  // namespace

class DetailsScreenTest : public QObject {
  Q_OBJECT

 private:
  struct World {
    test::TempFolder tmp;
    SettingsStore store{tmp.path() / "cfg"};
    EventCodeTables tables;
    ScriptedPrompter prompter;
    test::FakeEventAccess events;
    NoDownloads downloads;
    // screen is declared last because it holds references to events, tables, prompter and
    // downloads, which must be built first; the fixed date makes the date combos predictable.
    DetailsScreen screen{events,    DetailsSettings{store, "/data/sp"},
                         tables,    prompter,
                         tmp.path(), downloads,
                         DateParts{13, 12, 2026}};
    template <typename T>
    T* Find(const char* name) {
      // Looks a child up by object name; nullptr if none has that name and type.
      return screen.findChild<T*>(QString::fromLatin1(name));
    }
  };

  // Types a new event with sections A (10 tables) and B (6 tables) over two
  // sessions of 4 and 3 rounds of 7 boards and presses OK.
  static void CreateTwoSections(World& w) {
    QVERIFY(w.screen.OpenEvent(*w.events.CreateEvent()));
    w.screen.show();
    auto* club = w.Find<QLineEdit>("txtClubName");
    club->clear();
    QTest::keyClicks(club, "Riverside BC");
    QTest::keyClick(club, Qt::Key_Return);  // moves on, never presses OK
    // Return in the club box must not have saved anything.
    QVERIFY(w.events.saved.empty());
    auto* name = w.Find<QLineEdit>("txtEventName");
    name->clear();
    QTest::keyClicks(name, "Spring Swiss");
    // Index 6 gives 7 boards per round, as the saved records show.
    w.Find<QComboBox>("cboBoardsPerRound")->setCurrentIndex(6);
    auto* sessions = w.Find<QTableWidget>("msgSessions");
    TypeCell(sessions, 0, 0, "4");
    TypeCell(sessions, 0, 1, "3");
    auto* sections = w.Find<QTableWidget>("msgSections");
    TypeCell(sections, 0, 0, "A");
    TypeCell(sections, 0, 1, "10");
    TypeCell(sections, 1, 0, "B");
    TypeCell(sections, 1, 1, "6");
    TypeCell(sections, 2, 0, "C");
    sections->setCurrentCell(2, 0);
    // Section C is typed and then deleted, so only A and B reach the movement.
    QTest::keyClick(sections, Qt::Key_Delete);  // Delete empties the cell again
    QCOMPARE(sections->item(2, 0)->text(), QString());

    // The one Yes answers the movement confirmation; the second message only reports the
    // combining.
    w.prompter.PlanAnswers({Answer::Yes});
    QSignalSpy to_list(&w.screen, &DetailsScreen::eventListRequested);
    QTest::mouseClick(w.Find<QPushButton>("cmdOK"), Qt::LeftButton);
    QCOMPARE(to_list.count(), 1);
    // Two sections over two sessions make section records 1 to 4, so the master is event 5 and the
    // screen asks for the list with 5.
    QCOMPARE(to_list.at(0).at(0).toInt(), 5);
  }

 private Q_SLOTS:
  void newEventShowsTheMovementFrame() {
    World w;
    QVERIFY(w.screen.OpenEvent(*w.events.CreateEvent()));
    // A new event shows the movement frame and hides the section details; the default values come
    // from the settings and the fixed date.
    QVERIFY(!w.Find<QGroupBox>("fraMovement")->isHidden());
    QVERIFY(w.Find<QGroupBox>("fraSectionDetails")->isHidden());
    QVERIFY(w.Find<QTableWidget>("msgSessions")->isEnabled());
    QCOMPARE(w.Find<QTableWidget>("msgSessions")->item(1, 0)->text(), QString("1"));
    QCOMPARE(w.Find<QComboBox>("cboCountry")->count(), 133);
    QCOMPARE(w.Find<QComboBox>("cboCountry")->currentText(), QString("England"));
    QCOMPARE(w.Find<QComboBox>("cboBoardsPerRound")->currentText(), QString("8"));
    QCOMPARE(w.Find<QComboBox>("cboTablesOverride")->currentText(), QString("Unused"));
    QCOMPARE(w.Find<QComboBox>("cboDay")->currentText(), QString("13"));
    QCOMPARE(w.Find<QComboBox>("cboMonth")->currentText(), QString("Dec"));
    QCOMPARE(w.Find<QComboBox>("cboYear")->currentText(), QString("2026"));
    QVERIFY(w.Find<QCheckBox>("chkInSections")->isChecked());
    QCOMPARE(w.Find<QComboBox>("cboEventCode")->count(), 18);
  }

  void newTwoSectionEventCreatesFourRecordsAndAMaster() {
    World w;
    CreateTwoSections(w);
    QCOMPARE(w.prompter.Texts().size(), std::size_t(2));
    QVERIFY(w.prompter.Texts()[0].starts_with("Pls confirm the movement:"));
    QCOMPARE(w.prompter.LastText(),
             std::string("Events 1 2 3 4 combined to Multi Event 5 which will control the Event"));
    QCOMPARE(w.events.combine_calls.size(), std::size_t(1));
    QCOMPARE(w.events.combine_calls[0].kind, 10);
    // 16 tables is the 10 of A plus the 6 of B.
    QCOMPARE(w.events.combine_calls[0].tables, 16);
    // Records are made session by session, section by section, so event 4 is B in session 2.
    const EventRecord& b2 = w.events.Event(4);
    QCOMPARE(b2.SectionName, std::string("B"));
    QCOMPARE(int(b2.Session), 2);
    // B's first table 11 follows A's 10 tables, and first round 5 follows the four rounds of
    // session 1.
    QCOMPARE(int(b2.FirstTable), 11);
    QCOMPARE(int(b2.FirstRound), 5);
    QCOMPARE(int(b2.BoardsPerRound), 7);
    QCOMPARE(b2.ClubName, std::string("Riverside BC"));
    QCOMPARE(b2.EventName, std::string("Spring Swiss"));
  }

  void editOfAnExistingSectionRecord() {
    World w;
    CreateTwoSections(w);
    w.prompter.Clear();
    // Event 2 is B in session 1; an existing section record shows its section details and hides
    // the movement frame.
    QVERIFY(w.screen.OpenEvent(2));
    QVERIFY(w.Find<QGroupBox>("fraMovement")->isHidden());
    QVERIFY(!w.Find<QGroupBox>("fraSectionDetails")->isHidden());
    auto* section = w.Find<QLineEdit>("txtSectionName");
    QCOMPARE(section->text(), QString("B"));
    QCOMPARE(w.Find<QComboBox>("cboSectionTables")->currentText(), QString("6"));
    section->clear();
    QTest::keyClicks(section, "Blue");
    // Index 7 gives 7 tables, stored with 14 pairs, two per table.
    w.Find<QComboBox>("cboSectionTables")->setCurrentIndex(7);
    QTest::keyClicks(w.Find<QLineEdit>("txtDirector"), "Ann");
    w.Find<QComboBox>("cboScoring")->setCurrentIndex(2);
    // The stored VP scale is 5 for index 1, so the stored value is not the combo index.
    w.Find<QComboBox>("cboVPScale")->setCurrentIndex(1);

    QSignalSpy to_menu(&w.screen, &DetailsScreen::eventMenuRequested);
    QTest::mouseClick(w.Find<QPushButton>("cmdOK"), Qt::LeftButton);
    QCOMPARE(to_menu.count(), 1);
    // An edit returns to that event's menu, not to the event list, and warns that the master may
    // need to be made again.
    QCOMPARE(to_menu.at(0).at(0).toInt(), 2);
    QCOMPARE(w.prompter.LastText(), std::string("Event Details updated. You may need to "
                                                "recreate the Multi(Control) Event"));
    // The saved bytes for event 2 are decoded to check what was really written.
    EventRecord saved = DecodeEventRecord(w.events.saved_bytes[2]);
    QCOMPARE(saved.SectionName, std::string("Blue"));
    QCOMPARE(int(saved.Tables), 7);
    QCOMPARE(int(saved.Pairs), 14);
    QCOMPARE(saved.Director, std::string("Ann"));
    QCOMPARE(int(saved.ScoringMethod), 2);
    QCOMPARE(int(saved.VPScale), 5);
  }

  void masterShowsItsMovementReadOnly() {
    World w;
    CreateTwoSections(w);
    QVERIFY(w.screen.OpenEvent(5));
    auto* sessions = w.Find<QTableWidget>("msgSessions");
    QVERIFY(!w.Find<QGroupBox>("fraMovement")->isHidden());
    // The master shows its movement from creation, but the session grid is disabled so it cannot
    // be edited there.
    QVERIFY(!sessions->isEnabled());
    QCOMPARE(sessions->item(0, 1)->text(), QString("3"));
    QCOMPARE(w.Find<QTableWidget>("msgSections")->item(1, 1)->text(), QString("6"));
  }

  void cancelAndInvalidDate() {
    World w;
    QVERIFY(w.screen.OpenEvent(*w.events.CreateEvent()));
    w.screen.show();
    // The chosen day and month form a date the screen rejects on OK, so nothing is saved.
    w.Find<QComboBox>("cboDay")->setCurrentIndex(30);
    w.Find<QComboBox>("cboMonth")->setCurrentIndex(1);
    TypeCell(w.Find<QTableWidget>("msgSessions"), 0, 0, "3");
    TypeCell(w.Find<QTableWidget>("msgSections"), 0, 0, "A");
    TypeCell(w.Find<QTableWidget>("msgSections"), 0, 1, "5");
    w.prompter.PlanAnswers({Answer::Yes});
    QTest::mouseClick(w.Find<QPushButton>("cmdOK"), Qt::LeftButton);
    QCOMPARE(w.prompter.LastText(), std::string("Invalid date"));
    QVERIFY(w.events.saved.empty());
    QSignalSpy to_list(&w.screen, &DetailsScreen::eventListRequested);
    // Cancel returns to the event list without saving.
    QTest::mouseClick(w.Find<QPushButton>("cmdCancel"), Qt::LeftButton);
    QCOMPARE(to_list.count(), 1);
    QVERIFY(w.events.saved.empty());
  }

  void countryChangeRefillsTheEventCodes() {
    World w;
    QVERIFY(w.screen.OpenEvent(*w.events.CreateEvent()));
    auto* codes = w.Find<QComboBox>("cboEventCode");
    // A code is chosen first to show that a country change resets the selection to index 0.
    codes->setCurrentIndex(4);
    w.Find<QComboBox>("cboCountry")->setCurrentText("Cyprus");
    QCOMPARE(codes->count(), 13);
    QCOMPARE(codes->currentIndex(), 0);
    QCOMPARE(codes->itemText(3), QString("03 Swiss Pairs"));
    w.Find<QComboBox>("cboCountry")->setCurrentText("Ireland");
    // Ireland has no codes of its own, so only "Unused" remains.
    QCOMPARE(codes->count(), 1);
    QCOMPARE(codes->itemText(0), QString("Unused"));
  }

  void linkButtonsWaitForHandlersAndASavedEvent() {
    World w;
    QVERIFY(w.screen.OpenEvent(*w.events.CreateEvent()));
    auto* datums = w.Find<QPushButton>("cmdFixedDatums");
    auto* deal = w.Find<QPushButton>("cmdImportDeal");
    // A link button stays disabled until a handler is set for it.
    QVERIFY(!datums->isEnabled());
    int opened = 0;
    w.screen.SetButtonHandler(DetailsScreen::LinkButton::kFixedDatums, [&] { ++opened; });
    w.screen.SetButtonHandler(DetailsScreen::LinkButton::kImportDeal, [&] { ++opened; });
    QVERIFY(datums->isEnabled());
    // Import Deal also needs a saved event, so it stays disabled even with a handler.
    QVERIFY(!deal->isEnabled());  // the new event is not saved yet
    // Fixed Datums is enabled, but on an unsaved event the click only shows a message and the
    // handler is not called.
    QTest::mouseClick(datums, Qt::LeftButton);
    QCOMPARE(opened, 0);
    QCOMPARE(w.prompter.LastText(),
             std::string("You must save the new event before you can set Fixed Datums"));
    // No handler was set for Masterpoints, so it stays disabled.
    QVERIFY(!w.Find<QPushButton>("cmdMasterpoints")->isEnabled());
  }

  void clubLookupCompletesTypedNames() {
    ScriptedPrompter prompter;
    ui::ClubLookupDialog dialog({{"Abbey BC", "E1"}, {"Bath BC", "E2"}, {"Bathwick BC", "E3"}},
                                prompter);
    // The box starts with the first club in the list.
    QCOMPARE(dialog.text_box()->text(), QString("Abbey BC"));
    dialog.text_box()->clear();
    QTest::keyClicks(dialog.text_box(), "bat");
    // Typing "bat" completes to the first matching club in its own spelling, selects the added "h
    // BC" and makes that club's row current.
    QCOMPARE(dialog.text_box()->text(), QString("Bath BC"));
    QCOMPARE(dialog.text_box()->selectedText(), QString("h BC"));
    QCOMPARE(dialog.list()->currentRow(), 1);
    QTest::keyClick(dialog.text_box(), Qt::Key_Backspace);  // removes the completion
    // Backspace removes only the selected completion, leaving the list's spelling "Bat" of the
    // typed prefix.
    QCOMPARE(dialog.text_box()->text(), QString("Bat"));
    QTest::keyClicks(dialog.text_box(), "hw");
    QCOMPARE(dialog.text_box()->text(), QString("Bathwick BC"));
    // Accepting with a full club name gives that club's number.
    dialog.accept();
    QVERIFY(dialog.chosen().has_value());
    QCOMPARE(dialog.chosen()->number, std::string("E3"));

    ui::ClubLookupDialog other({{"Abbey BC", "E1"}}, prompter);
    other.text_box()->clear();
    QTest::keyClicks(other.text_box(), "Zed");
    other.accept();
    // A name matching no club leaves no choice and shows "Invalid Club Name".
    QVERIFY(!other.chosen().has_value());
    QCOMPARE(prompter.LastText(), std::string("Invalid Club Name"));
  }
};

QTEST_MAIN(DetailsScreenTest)
#include "details_screen_test.moc"
