// Creating, loading, saving and deleting events in the four event files, the
// membership tests, session narrowing and the event headings.

#include <gtest/gtest.h>

#include <map>

#include "store/event_checks.h"
#include "store/new_event.h"
#include "store/record_file.h"
#include "core/store/store_fixture.h"

namespace swisspairs {
namespace {

using test::StoreFixture;

// A section built from default new-event settings with 4 tables, 8 pairs and 3 rounds of 4 boards,
// 12 in all; its name carries the number so a load can be traced back to its slot.
EventRecord Section(int n, int session = 1) {
  EventRecord r = NewEventRecord(n, NewEventSettings{});
  r.EventKind = kKindSection;
  r.Session = static_cast<std::int16_t>(session);
  r.Tables = 4;
  r.Pairs = 8;
  r.Rounds = 3;
  r.LastRound = 3;
  r.BoardsPerRound = 4;
  r.Boards = 12;
  r.EventName = "Event of " + std::to_string(n);
  return r;
}

// A multi-session master gets session 0, any other kind session 1; the component array is cleared
// before the list is copied, and the count is the list length.
EventRecord MasterOf(int n, std::uint8_t kind, std::vector<int> components) {
  EventRecord r = Section(n);
  r.EventKind = kind;
  r.Session = kind == kKindMultiSession ? 0 : 1;
  r.Tables = 8;
  r.Pairs = 16;
  r.Components.fill(0);
  for (std::size_t i = 0; i < components.size(); ++i) {
    r.Components[i] = static_cast<std::uint8_t>(components[i]);
  }
  r.ComponentCount = static_cast<std::uint8_t>(components.size());
  return r;
}

// Writes `count` records into each of the four files: the given Event
// records at their numbers, zero records elsewhere; Board records carry the
// event number in their first NSPair so that a test can tell them apart.
void WriteEventFiles(StoreFixture& f, const std::map<int, EventRecord>& events, int count) {
  // All four files start as count zeroed records; slot n starts at (n - 1) * kRecordSize, so event
  // 3 starts at 2 * kRecordSize. The contracts file stays all zero, giving a clean baseline for
  // contract changes.
  std::vector<std::uint8_t> ev(static_cast<std::size_t>(count) * kRecordSize, 0);
  std::vector<std::uint8_t> bo = ev, co = ev, na = ev;
  for (const auto& [n, rec] : events) {
    auto bytes = EncodeEventRecord(rec);
    std::copy(bytes.begin(), bytes.end(), ev.begin() + (n - 1) * static_cast<long>(kRecordSize));
    BoardRecord b;
    b.At(1, 1).NSPair = static_cast<std::int16_t>(n);
    auto bb = EncodeBoardRecord(b);
    std::copy(bb.begin(), bb.end(), bo.begin() + (n - 1) * static_cast<long>(kRecordSize));
    NamesRecord nr;
    nr.FirstPlayer[0] = "Player of " + std::to_string(n);
    auto nb = EncodeNamesRecord(nr);
    std::copy(nb.begin(), nb.end(), na.begin() + (n - 1) * static_cast<long>(kRecordSize));
  }
  // Each file is written whole and at the same length, so every event number has a record in all
  // four.
  StoreFixture::WriteFile(f.EventsFile(), ev);
  StoreFixture::WriteFile(f.BoardsFile(), bo);
  StoreFixture::WriteFile(f.ContractsFile(), co);
  StoreFixture::WriteFile(f.NamesFile(), na);
}

// CreateEvent takes the first free slot, or the one past the end when none is free; the new master
// is kKindNew, headed Event N. Files grow only on BackupEvent, to the larger of old length and new
// slot: 5 records and slot 6 give 6, 5 records and slot 3 stay at 5.
TEST(EventStoreCreate, TakesFirstFreeSlotOrGrows) {
  struct Case {
    std::vector<int> used;
    int file_records;
    int expected;
  };
  const Case cases[] = {
      {{}, 0, 1},                 // no files yet
      {{1, 2, 4, 5}, 5, 3},       // slot 3 free
      {{1, 2, 3, 4, 5}, 5, 6},    // full file: the next slot past its end
  };
  for (const auto& c : cases) {
    StoreFixture f;
    std::map<int, EventRecord> events;
    for (int n : c.used) events[n] = Section(n);
    if (c.file_records > 0) WriteEventFiles(f, events, c.file_records);
    LoadedEvent ev;
    ASSERT_TRUE(f.store_.CreateEvent(ev)) << f.prompter_.LastText();
    EXPECT_EQ(ev.current_event_number, c.expected);
    EXPECT_EQ(ev.heading, "Event " + std::to_string(c.expected));
    EXPECT_EQ(ev.Master().event.EventKind, kKindNew);
    EXPECT_EQ(ev.Master().event.EventNumber, c.expected);
    // Nothing is written until the first save.
    EXPECT_EQ(RecordCount(f.EventsFile(), kRecordSize), static_cast<std::size_t>(c.file_records));
    ASSERT_TRUE(f.store_.BackupEvent(ev, c.expected));
    for (const auto& file : {f.EventsFile(), f.BoardsFile(), f.ContractsFile(), f.NamesFile()}) {
      EXPECT_EQ(RecordCount(file, kRecordSize),
                static_cast<std::size_t>(std::max(c.file_records, c.expected)));
    }
  }
}

// With all kMaxEvents slots taken, CreateEvent fails without touching the current event number and
// shows no prompt.
TEST(EventStoreCreate, FullListLeavesCurrentEventAlone) {
  StoreFixture f;
  std::map<int, EventRecord> events;
  for (int n = 1; n <= kMaxEvents; ++n) events[n] = Section(n);
  WriteEventFiles(f, events, kMaxEvents);
  LoadedEvent ev;
  ev.current_event_number = 17;
  EXPECT_FALSE(f.store_.CreateEvent(ev));
  EXPECT_EQ(ev.current_event_number, 17);
  EXPECT_TRUE(f.prompter_.entries().empty());
}

// Settings come from several application names: the one derived from the data folder for the
// director, KVD for the country, SP for VP scale and stratification; ClubFactor 5 and MPScale A
// appear with no setting saved for them.
TEST(EventStoreCreate, NewRecordsTakeTheSettings) {
  StoreFixture f;
  const std::string app = ProgramFolderApp(f.Data());
  f.settings_.Save(app, "Event Details", "Director", "Dee Rector");
  f.settings_.Save("KVD", "Event Details", "Country", "Scotland");
  f.settings_.Save("SP", "Event Details", "VPScale", "4");
  f.settings_.Save("SP", "MasterPoints", "Stratified", "True");
  LoadedEvent ev;
  ASSERT_TRUE(f.store_.CreateEvent(ev));
  const EventRecord& r = ev.Master().event;
  EXPECT_EQ(r.Director, "Dee Rector");
  EXPECT_EQ(r.Country, "Scotland");
  EXPECT_EQ(r.VPScale, 4);
  EXPECT_TRUE(r.Stratified);
  EXPECT_EQ(r.ClubFactor, 5);
  EXPECT_EQ(r.MPScale, "A");
}

// Master 5 lists 2 and 3, so the load holds three records, and the board's first NSPair and first
// player's name show each record came from its own slot in every file. A multi-section master
// keeps no session list.
TEST(EventStoreLoad, MasterBringsItsComponentsFromAllFourFiles) {
  StoreFixture f;
  WriteEventFiles(f, {{2, Section(2)}, {3, Section(3)}, {5, MasterOf(5, kKindMultiSection, {2, 3})}},
                  6);
  LoadedEvent ev;
  ASSERT_TRUE(f.store_.LoadEvent(ev, 5)) << f.prompter_.LastText();
  EXPECT_EQ(ev.current_event_number, 5);
  ASSERT_EQ(ev.records.size(), 3u);
  for (int n : {2, 3, 5}) {
    EXPECT_EQ(ev.At(n).event.EventName, "Event of " + std::to_string(n));
    EXPECT_EQ(ev.At(n).board.At(1, 1).NSPair, n);
    EXPECT_EQ(ev.At(n).names.FirstPlayer[0], "Player of " + std::to_string(n));
  }
  EXPECT_TRUE(ev.session_components.empty());  // only kept for multi-session masters
}

// Changes in three different files survive backup and reload; the master's number zeroed in memory
// is written back as 3, and no journal file is left once the save finishes.
TEST(EventStoreSave, SavesMasterAndComponentsAndReadsBackTheSame) {
  StoreFixture f;
  WriteEventFiles(f, {{1, Section(1)}, {2, Section(2)}, {3, MasterOf(3, kKindMultiSection, {1, 2})}},
                  3);
  LoadedEvent ev;
  ASSERT_TRUE(f.store_.LoadEvent(ev, 3));
  ev.At(1).contract.At(5, 2).ScoreCode = 420;
  ev.At(2).names.SecondPlayer[3] = "Zoë";
  ev.At(3).event.ReportNote = "note";
  ev.At(3).event.EventNumber = 0;  // the save puts the number back
  ASSERT_TRUE(f.store_.BackupEvent(ev, 3)) << f.prompter_.LastText();
  LoadedEvent back;
  ASSERT_TRUE(f.store_.LoadEvent(back, 3));
  EXPECT_EQ(back.At(1).contract.At(5, 2).ScoreCode, 420);
  EXPECT_EQ(back.At(2).names.SecondPlayer[3], "Zoë");
  EXPECT_EQ(back.At(3).event.ReportNote, "note");
  EXPECT_EQ(back.At(3).event.EventNumber, 3);
  EXPECT_FALSE(std::filesystem::exists(f.store_.JournalPath()));
}

// Components 1 and 2 are session 1, 3 and 4 session 2. SetSession narrows the in-memory list to 3,
// 4 with a zero after; BackupEvent writes the full list and leaves memory with all four, and after
// a reload RestoreComponents undoes a narrowing.
TEST(EventStoreSave, NarrowedMultiSessionMasterIsSavedWithItsFullList) {
  StoreFixture f;
  WriteEventFiles(f, {{1, Section(1, 1)}, {2, Section(2, 1)}, {3, Section(3, 2)}, {4, Section(4, 2)},
                      {6, MasterOf(6, kKindMultiSession, {1, 2, 3, 4})}},
                  6);
  LoadedEvent ev;
  ASSERT_TRUE(f.store_.LoadEvent(ev, 6));
  ASSERT_EQ(ev.session_components, (std::vector<std::uint8_t>{1, 2, 3, 4}));
  SetSession(ev, 2);
  EXPECT_EQ(ev.Master().event.ComponentCount, 2);
  EXPECT_EQ(ev.Master().event.Components[0], 3);
  EXPECT_EQ(ev.Master().event.Components[1], 4);
  EXPECT_EQ(ev.Master().event.Components[2], 0);
  ASSERT_TRUE(f.store_.BackupEvent(ev, 6));
  EXPECT_EQ(ev.Master().event.ComponentCount, 4);
  LoadedEvent back;
  ASSERT_TRUE(f.store_.LoadEvent(back, 6));
  EXPECT_EQ(ComponentList(back.Master().event), (std::vector<int>{1, 2, 3, 4}));
  SetSession(back, 1);
  EXPECT_EQ(ComponentList(back.Master().event), (std::vector<int>{1, 2}));
  RestoreComponents(back);
  EXPECT_EQ(ComponentList(back.Master().event), (std::vector<int>{1, 2, 3, 4}));
}

// A partial save writes exactly the chosen records: every other record of
// the four files keeps its bytes even when it was changed in memory.
TEST(EventStoreSaveRecords, WritesOnlyTheChosenRecords) {
  // Each flag says whether that in-memory change must be found on disk after the partial save.
  struct Case {
    const char* name;
    std::vector<RecordChoice> chosen;
    bool contract1, board2, event3, names2;  // which in-memory changes reach the files
  };
  const std::vector<Case> cases = {
      {"nothing chosen", {}, false, false, false, false},
      {"one contract record", {{1, kSaveContractRecord}}, true, false, false, false},
      {"board of 2 and master event", {{2, kSaveBoardRecord}, {3, kSaveEventRecord}}, false, true, true, false},
      {"masks of one event merge", {{2, kSaveBoardRecord}, {2, kSaveNamesRecord}}, false, true, false, true},
      {"all of them", {{1, kSaveContractRecord}, {2, kSaveBoardRecord | kSaveNamesRecord}, {3, kSaveEventRecord}},
       true, true, true, true},
  };
  // A fresh fixture for each case, so no case sees another's writes.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StoreFixture f;
    WriteEventFiles(f, {{1, Section(1)}, {2, Section(2)}, {3, MasterOf(3, kKindMultiSection, {1, 2})}}, 3);
    const auto before = f.Snapshot();
    LoadedEvent ev;
    ASSERT_TRUE(f.store_.LoadEvent(ev, 3));
    ev.At(1).contract.At(5, 2).ScoreCode = 420;
    ev.At(2).board.At(7, 3).EWPair = 9;
    ev.At(3).event.ReportNote = "note";
    ev.At(2).names.SecondPlayer[3] = "Zoë";
    // Event 1's own record is never chosen in any case, so this change must never reach the file.
    ev.At(1).event.ReportNote = "never chosen";
    ASSERT_TRUE(f.store_.SaveRecords(ev, c.chosen)) << f.prompter_.LastText();
    EXPECT_FALSE(std::filesystem::exists(f.store_.JournalPath()));
    LoadedEvent back;
    ASSERT_TRUE(f.store_.LoadEvent(back, 3));
    EXPECT_EQ(back.At(1).contract.At(5, 2).ScoreCode == 420, c.contract1);
    EXPECT_EQ(back.At(2).board.At(7, 3).EWPair == 9, c.board2);
    EXPECT_EQ(back.At(3).event.ReportNote == "note", c.event3);
    EXPECT_EQ(back.At(2).names.SecondPlayer[3] == "Zoë", c.names2);
    EXPECT_EQ(back.At(1).event.ReportNote, "");
    // With nothing chosen the four files keep every byte.
    if (c.chosen.empty()) {
      EXPECT_EQ(f.Snapshot(), before);
    }
  }
}

// One bad choice, an event not loaded or number 251, or one chosen record with out-of-range values
// such as 30000 tables, fails the whole call: the valid contract choice in the same list is not
// written either, a message is shown and every file keeps its bytes.
TEST(EventStoreSaveRecords, RefusesBadChoicesAndBadRecordsWithoutWriting) {
  struct Case {
    const char* name;
    std::vector<RecordChoice> chosen;
    bool corrupt_event_1;
  };
  const std::vector<Case> cases = {
      {"event not in memory", {{1, kSaveContractRecord}, {5, kSaveBoardRecord}}, false},
      {"event number out of range", {{1, kSaveContractRecord}, {251, kSaveBoardRecord}}, false},
      {"record with values out of range", {{2, kSaveContractRecord}, {1, kSaveEventRecord}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StoreFixture f;
    WriteEventFiles(f, {{1, Section(1)}, {2, Section(2)}, {3, MasterOf(3, kKindMultiSection, {1, 2})}}, 3);
    const auto before = f.Snapshot();
    LoadedEvent ev;
    ASSERT_TRUE(f.store_.LoadEvent(ev, 3));
    ev.At(1).contract.At(5, 2).ScoreCode = 420;
    ev.At(2).contract.At(5, 2).ScoreCode = 420;
    if (c.corrupt_event_1) ev.At(1).event.Tables = 30000;
    EXPECT_FALSE(f.store_.SaveRecords(ev, c.chosen));
    EXPECT_FALSE(f.prompter_.Texts().empty());
    EXPECT_EQ(f.Snapshot(), before);
  }
}

// Unlike BackupEvent, which leaves the master with its full list in memory, SaveRecords writes the
// full list to the file while the in-memory master stays narrowed to 3 and 4.
TEST(EventStoreSaveRecords, NarrowedMultiSessionMasterKeepsItsFullListOnDisk) {
  StoreFixture f;
  WriteEventFiles(f, {{1, Section(1, 1)}, {2, Section(2, 1)}, {3, Section(3, 2)}, {4, Section(4, 2)},
                      {6, MasterOf(6, kKindMultiSession, {1, 2, 3, 4})}},
                  6);
  LoadedEvent ev;
  ASSERT_TRUE(f.store_.LoadEvent(ev, 6));
  SetSession(ev, 2);
  ev.Master().event.ReportNote = "saved";
  ASSERT_TRUE(f.store_.SaveRecords(ev, {{6, kSaveEventRecord}}));
  // Memory stays narrowed; the file has the whole list.
  EXPECT_EQ(ComponentList(ev.Master().event), (std::vector<int>{3, 4}));
  LoadedEvent back;
  ASSERT_TRUE(f.store_.LoadEvent(back, 6));
  EXPECT_EQ(ComponentList(back.Master().event), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(back.Master().event.ReportNote, "saved");
}

// Deleting touches only the events file, and there only slot 3, from 2 * kRecordSize: its two-byte
// EventNumber at 3186 and the 72 component bytes from 2529 become zero, and every other byte
// stays. The index passed in is updated too, so event 1 stops counting as a component.
TEST(EventStoreDelete, FreesTheSlotInTheEventsFileOnly) {
  StoreFixture f;
  WriteEventFiles(f, {{1, Section(1)}, {2, Section(2)}, {3, MasterOf(3, kKindMultiSection, {1, 2})}},
                  3);
  auto before = f.Snapshot();
  EventIndex index;
  ASSERT_TRUE(f.store_.BuildEventIndex(index));
  ASSERT_TRUE(f.store_.DeleteEvent(3, &index));
  auto after = f.Snapshot();
  EXPECT_EQ(after[1], before[1]);
  EXPECT_EQ(after[2], before[2]);
  EXPECT_EQ(after[3], before[3]);
  const std::size_t base = 2 * kRecordSize;
  for (std::size_t i = 0; i < after[0].size(); ++i) {
    const bool number = i == base + 3186 || i == base + 3187;
    const bool components = i >= base + 2529 && i < base + 2601;
    if (number || components) {
      EXPECT_EQ(after[0][i], 0) << i;
    } else {
      ASSERT_EQ(after[0][i], before[0][i]) << i;
    }
  }
  EXPECT_EQ(index.Slot(3).EventNumber, 0);
  EXPECT_FALSE(MultiComponent(index, 1, nullptr));
  // The former components are ordinary events again.
  LoadedEvent ev;
  // Event 1 loads once its master is gone.
  EXPECT_TRUE(f.store_.LoadEvent(ev, 1));
}

// MultiPart is true only for events some master lists: 2 and 3 here, not 1, not master 4 itself,
// not 0. MultiComponent also hands back the master's number through its pointer.
TEST(EventStoreMembership, MultiPartAndMultiComponent) {
  StoreFixture f;
  WriteEventFiles(f, {{1, Section(1)}, {2, Section(2)}, {3, Section(3)},
                      {4, MasterOf(4, kKindMultiSection, {2, 3})}},
                  4);
  EXPECT_FALSE(f.store_.MultiPart(1));  // only names itself
  EXPECT_TRUE(f.store_.MultiPart(2));
  EXPECT_TRUE(f.store_.MultiPart(3));
  EXPECT_FALSE(f.store_.MultiPart(4));
  EXPECT_FALSE(f.store_.MultiPart(0));
  EventIndex index;
  ASSERT_TRUE(f.store_.BuildEventIndex(index));
  int m = 0;
  EXPECT_TRUE(MultiComponent(index, 3, &m));
  EXPECT_EQ(m, 4);
  EXPECT_FALSE(MultiComponent(index, 1, &m));
  EXPECT_EQ(index.Slot(4).Components[0], 2);
  EXPECT_EQ(index.Slot(1).Components[0], 0);  // only masters keep their list
  // Slot 10 lies past the four records on disk and reads as a new event in session 1.
  EXPECT_EQ(index.Slot(10).EventKind, kKindNew);  // past the end of the file
  EXPECT_EQ(index.Slot(10).Session, 1);
}

// A component of master 3 is refused with a message naming the master and nothing is deleted; an
// ordinary event asks for confirmation with No as the default, and only Yes deletes it.
TEST(EventStoreDelete, ComponentOfAMasterIsRefusedAndDeletionIsConfirmed) {
  StoreFixture f;
  WriteEventFiles(f, {{1, Section(1)}, {2, Section(2)}, {3, MasterOf(3, kKindMultiSection, {1, 2})},
                      {4, Section(4)}},
                  4);
  EXPECT_FALSE(ConfirmAndDeleteEvent(f.store_, f.prompter_, 2));
  EXPECT_EQ(f.prompter_.LastText(), "Cannot delete Event 2 as it is used by Event 3");
  f.prompter_.PlanAnswers({Answer::No});
  EXPECT_FALSE(ConfirmAndDeleteEvent(f.store_, f.prompter_, 4));
  EXPECT_EQ(f.prompter_.LastText(), "Confirm you want to delete Event 4?");
  EXPECT_EQ(f.prompter_.entries().back().default_answer, Answer::No);
  f.prompter_.PlanAnswers({Answer::Yes});
  EXPECT_TRUE(ConfirmAndDeleteEvent(f.store_, f.prompter_, 4));
  EventIndex index;
  ASSERT_TRUE(f.store_.BuildEventIndex(index));
  EXPECT_EQ(index.Slot(4).EventNumber, 0);
}

// The check runs only for a master, with its record and number; a refusal leaves the event empty,
// number 0 and no records. Section 1 loads without calling it, and an accepting check loads master
// 3 and sets its heading.
TEST(EventStoreRetrieve, RunsTheComponentCheckOnMastersOnly) {
  StoreFixture f;
  WriteEventFiles(f, {{1, Section(1)}, {2, Section(2)}, {3, MasterOf(3, kKindMultiSection, {1, 2})}},
                  3);
  int calls = 0;
  auto refuse = [&](const EventRecord& master, int n) {
    ++calls;
    EXPECT_EQ(n, 3);
    EXPECT_EQ(master.ComponentCount, 2);
    f.prompter_.Message("components refused");
    return false;
  };
  LoadedEvent ev;
  EXPECT_FALSE(f.store_.RetrieveEvent(ev, 3, refuse));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(ev.current_event_number, 0);
  EXPECT_TRUE(ev.records.empty());
  EXPECT_TRUE(f.store_.RetrieveEvent(ev, 1, refuse));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(ev.current_event_number, 1);
  EXPECT_TRUE(f.store_.RetrieveEvent(ev, 3, [](const EventRecord&, int) { return true; }));
  EXPECT_EQ(ev.current_event_number, 3);
  EXPECT_FALSE(ev.heading.empty());
}

TEST(EventHeadings, BuiltFromTheMaster) {
  struct Case {
    std::uint8_t kind;
    std::uint8_t method;
    bool vps;
    std::uint8_t scale;
    bool in_sections;
    std::string expected;
  };
  const Case cases[] = {
      {kKindSection, 0, true, 0, true,
       "Event 7   Club Spring 05/03/2015 Section A Session 1 Swiss Pairs->VPs (InSection)"},
      {kKindSection, 0, false, 0, false,
       "Event 7   Club Spring 05/03/2015 Section A Session 1 Swiss Pairs MPs"},
      {kKindMultiSection, 2, true, 1, false,
       "Event 7   Club Spring 05/03/2015 MultiSection Session 1 Butler Imps->WBFVPs"},
      {kKindMultiSession, 3, true, 6, false,
       "Event 7   Club Spring 05/03/2015 MultiSession XImpC->WBFDVPs"},
      {kKindSection, 4, false, 6, false,
       "Event 7   Club Spring 05/03/2015 Section A Session 1 XImpQ"},
      {kKindSection, 5, true, 9, false,
       "Event 7   Club Spring 05/03/2015 Section A Session 1 XImpN"},
      {kKindSection, 1, true, 2, false,
       "Event 7   Club Spring 05/03/2015 Section A Session 1 Swiss Percents"},
      {kKindSection, 8, true, 2, false,
       "Event 7   Club Spring 05/03/2015 Section A Session 1 ???"},
  };
  for (const auto& c : cases) {
    LoadedEvent ev;
    // Records are indexed by event number, and SetEventHeaders reads the master at the number it
    // is given.
    EventRecord& r = ev.records[7].event;
    r.EventKind = c.kind;
    r.ClubName = "Club";
    r.EventName = "Spring";
    r.EventDate = "05/03/2015";
    r.SectionName = "A";
    r.Session = 1;
    r.ScoringMethod = c.method;
    r.ConvertToVPs = c.vps;
    r.VPScale = c.scale;
    r.InSections = c.in_sections;
    SetEventHeaders(ev, 7);
    EXPECT_EQ(ev.heading, c.expected);
    EXPECT_EQ(ev.report_heading, "Club Spring 05/03/2015");
  }
  // The report heading is club, name and date joined by spaces, so an empty date still leaves its
  // blanks at the end.
  LoadedEvent undated;
  undated.records[1].event.ClubName = "C";
  undated.records[1].event.EventName = "E";
  SetEventHeaders(undated, 1);
  EXPECT_EQ(undated.report_heading, "C E           ");  // the date keeps its 10 characters
}

}  // namespace
}  // namespace swisspairs
