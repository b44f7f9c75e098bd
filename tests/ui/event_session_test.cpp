// The program's event session over a real data folder: the event list's
// "Merge Sections" combines as the command line does, writing the master's
// Event record only and leaving the first component current; a backup in
// BOS mode takes the table-scorer log from the BOS event's folder; the BOS
// name look-up completes a save a crash left unfinished.

#include <QtTest>
#include <ctime>
#include <fstream>
#include <iterator>

#include "app/event_session.h"
#include "common/prompter.h"
#include "common/settings_store.h"
#include "store/data_files.h"
#include "store/event_list_controller.h"
#include "store/event_record.h"
#include "store/new_event.h"
#include "store/save_journal.h"
#include "support/temp_folder.h"

using namespace swisspairs;

namespace {

// Reads the whole file as raw bytes. A file that cannot be opened gives an empty vector.
std::vector<std::uint8_t> ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Truncates, so any existing file is replaced rather than extended.
void WriteAll(const std::filesystem::path& p, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

}  // namespace

class EventSessionTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void MergeSectionsWritesTheMasterRecordOnly() {
    test::TempFolder folder;
    ProgramState state;
    state.program_folder = folder.path();
    state.files = DefaultDataFiles(DataPaths{folder.path()});
    // Two zeroed records; record n starts at byte (n-1)*kRecordSize, so record 2 starts at
    // kRecordSize.
    std::vector<std::uint8_t> events(2 * kRecordSize, 0);
    for (int n : {1, 2}) {
      EventRecord r = NewEventRecord(n, {});
      r.EventKind = kKindSection;
      r.EventName = "Swiss";
      r.SectionName = n == 1 ? 'A' : 'B';
      r.Tables = 4;
      r.Rounds = 3;
      r.Boards = 12;
      const auto bytes = EncodeEventRecord(r);
      std::copy(bytes.begin(), bytes.end(), events.begin() + (n - 1) * std::ptrdiff_t(kRecordSize));
    }
    WriteAll(state.files.events, events);
    // Boards, contracts and names each get two blank records, so later size checks can show that
    // the combine left them alone.
    for (const auto& f : {state.files.boards, state.files.contracts, state.files.names}) {
      WriteAll(f, std::vector<std::uint8_t>(2 * kRecordSize, 0));
    }
    ScriptedPrompter prompter;
    SettingsStore settings(folder.path() / "config");
    app::EventSession session(state, prompter, settings);

    CombinePlan plan;
    plan.components = {1, 2};
    plan.kind = kKindMultiSection;
    plan.sessions = 1;
    plan.count = 2;
    // 8 tables is the sum of the two 4-table sections; boards and rounds match each section.
    plan.tables = 8;
    plan.boards = 12;
    plan.rounds = 3;
    // The master takes number 3, the record after the two sections, and CombineEvents returns that
    // number.
    QCOMPARE(session.CombineEvents(plan), std::optional<int>(3));

    // Only the events file grows, by exactly one record; the three other files keep their two
    // records.
    QCOMPARE(ReadAll(state.files.events).size(), std::size_t(3 * kRecordSize));
    for (const auto& f : {state.files.boards, state.files.contracts, state.files.names}) {
      QCOMPARE(ReadAll(f).size(), std::size_t(2 * kRecordSize));
    }
    const auto written = ReadAll(state.files.events);
    // The master is decoded from the slice starting at byte 2*kRecordSize, the third record.
    const EventRecord m = DecodeEventRecord(
        std::vector<std::uint8_t>(written.begin() + 2 * std::ptrdiff_t(kRecordSize), written.end()));
    QCOMPARE(int(m.EventKind), int(kKindMultiSection));
    QCOMPARE(int(m.ComponentCount), 2);
    // Combining loads the first component, as the list's combine always has.
    QCOMPARE(session.current_event(), 1);
    QVERIFY(prompter.Texts().empty());
  }

  void ShowingTheEventListClearsTheEventHeading() {
    test::TempFolder folder;
    ProgramState state;
    state.program_folder = folder.path();
    state.files = DefaultDataFiles(DataPaths{folder.path()});
    ScriptedPrompter prompter;
    SettingsStore settings(folder.path() / "config");
    app::EventSession session(state, prompter, settings);
    // A heading is set directly on the loaded event, so its clearing by the list's Refresh can be
    // seen.
    session.loaded().heading = "Event 1   Club Swiss 05/03/2026 Section A Session 1";
    EventListSortState sort;
    EventListController list(session, sort, prompter);
    list.Refresh();
    QCOMPARE(session.heading(), std::string());
  }

  void BackupInBosModeTakesTheLogOfTheBosFolder() {
    test::TempFolder folder;
    ProgramState state;
    state.program_folder = folder.path();
    state.files = DefaultDataFiles(DataPaths{folder.path()});
    // The BOS event's data folder lives well away from the program folder's own Reports folder.
    state.reports_folder = folder.path() / "bos" / "spring" / "data";
    char today[32];
    const std::time_t now = std::time(nullptr);
    // Both candidate folders get a log under today's local-date name, so the backup could find
    // either one. The different contents ("bos" and "x") show which one was copied.
    std::strftime(today, sizeof today, "BMLog%Y-%m-%d.txt", std::localtime(&now));
    std::filesystem::create_directories(state.reports_folder);
    std::filesystem::create_directories(folder.path() / "Reports");
    WriteAll(state.reports_folder / today, {'b', 'o', 's'});
    WriteAll(folder.path() / "Reports" / today, {'x'});
    ScriptedPrompter prompter;
    SettingsStore settings(folder.path() / "config");
    app::EventSession session(state, prompter, settings);
    const auto backup = session.BackupData();
    QVERIFY(backup.has_value());
    // The backup stores the log as BMLog.txt, without the date.
    QCOMPARE(ReadAll(*backup / "BMLog.txt"), (std::vector<std::uint8_t>{'b', 'o', 's'}));
  }

  // A crash between a save's journal and its data files: the BOS start's
  // look-up of event names completes the save before it reads the names.
  void BosNameLookupCompletesAnUnfinishedSaveFirst() {
    test::TempFolder folder;
    ProgramState state;
    state.program_folder = folder.path();
    state.files = DefaultDataFiles(DataPaths{folder.path()});
    EventRecord r = NewEventRecord(1, {});
    r.EventKind = kKindSection;
    r.EventName = "Before";
    // The data file holds the name "Before"; the journal written below says "After", as if a crash
    // came between the two writes.
    WriteAll(state.files.events, EncodeEventRecord(r));
    for (const auto& f : {state.files.boards, state.files.contracts, state.files.names}) {
      WriteAll(f, std::vector<std::uint8_t>(kRecordSize, 0));
    }
    r.EventName = "After";
    // Record keys count from 1, so records[1] replaces the only record in the file.
    FileChanges change{state.files.events, kRecordSize, {}, std::nullopt};
    change.records[1] = EncodeEventRecord(r);
    // The journal sits beside the events file with ".journal" appended to its name.
    const std::filesystem::path journal = state.files.events.string() + ".journal";
    WriteSaveJournal(journal, {change});

    ScriptedPrompter prompter;
    SettingsStore settings(folder.path() / "config");
    app::EventSession session(state, prompter, settings);
    const auto used = session.UsedEvents();
    QCOMPARE(used.size(), std::size_t(1));
    QCOMPARE(used[0].number, 1);
    // "After" shows that the journal was applied before the names were read.
    QCOMPARE(used[0].name, std::string("After"));
    // A completed journal is deleted, so the save is not replayed later.
    QVERIFY(!std::filesystem::exists(journal));
    QVERIFY(prompter.Texts().empty());
  }
};

// No widgets are built, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(EventSessionTest)
#include "event_session_test.moc"
