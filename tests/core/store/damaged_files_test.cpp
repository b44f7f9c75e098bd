// A data file whose last record is cut short: the event list shows the whole
// records and one message naming the file, every operation that would build
// on it says the same instead of a numbered error or a false "list is full",
// and no byte changes.  Also: every read of the list first completes a save
// that a crash left unfinished.

#include <gtest/gtest.h>

#include <map>

#include "core/store/store_fixture.h"
#include "store/event_list_controller.h"
#include "store/new_event.h"
#include "store/record_file.h"
#include "store/save_journal.h"
#include "store/store_event_list_source.h"

namespace swisspairs {
namespace {

using test::StoreFixture;

EventRecord Section(int n, const std::string& name) {
  EventRecord r = NewEventRecord(n, NewEventSettings{});
  r.EventKind = kKindSection;
  r.Tables = 4;
  r.Pairs = 8;
  r.Rounds = 3;
  r.LastRound = 3;
  r.BoardsPerRound = 4;
  r.Boards = 12;
  r.EventName = name;
  return r;
}

// Events 1 and 2 in all four files.
void WriteTwoEvents(StoreFixture& f) {
  std::vector<std::uint8_t> ev(2 * kRecordSize, 0);
  for (int n : {1, 2}) {
    const auto bytes = EncodeEventRecord(Section(n, "Swiss " + std::to_string(n)));
    std::copy(bytes.begin(), bytes.end(), ev.begin() + (n - 1) * std::ptrdiff_t(kRecordSize));
  }
  StoreFixture::WriteFile(f.EventsFile(), ev);
  const std::vector<std::uint8_t> blank(2 * kRecordSize, 0);
  StoreFixture::WriteFile(f.BoardsFile(), blank);
  StoreFixture::WriteFile(f.ContractsFile(), blank);
  StoreFixture::WriteFile(f.NamesFile(), blank);
}

void CutShortThirdRecord(const std::filesystem::path& file) {
  auto bytes = StoreFixture::ReadFile(file);
  bytes.resize(bytes.size() + 1000, 0x41);
  StoreFixture::WriteFile(file, bytes);
}

std::vector<std::filesystem::path> EventFiles(const StoreFixture& f) {
  return {f.EventsFile(), f.BoardsFile(), f.ContractsFile(), f.NamesFile()};
}

TEST(PartialRecordMessage, NamesFileSizeRecordSizeAndTheWayOut) {
  const std::string text =
      PartialRecordMessage({PartialRecordFile{"/data/SPEvents.dat", 66534, kRecordSize}});
  EXPECT_EQ(text,
            "The data file /data/SPEvents.dat holds 66534 bytes, which is not a whole number of "
            "32767-byte records: its last record is incomplete.\n"
            "Nothing has been changed. Use \"Restore Data\" (Administration) to put back the "
            "data files from a backup.");
  EXPECT_EQ(PartialRecordMessage({}), "");
}

TEST(DamagedEventFiles, ListShowsWholeRecordsAndOneMessageForEachFile) {
  for (int damaged = 0; damaged < 4; ++damaged) {
    SCOPED_TRACE("damaged file " + std::to_string(damaged));
    StoreFixture f;
    WriteTwoEvents(f);
    const auto file = EventFiles(f)[std::size_t(damaged)];
    CutShortThirdRecord(file);
    const auto before = f.Snapshot();

    LoadedEvent loaded;
    StoreEventListSource source(f.store_, loaded, f.prompter_);
    EventListSortState sort;
    EventListController list(source, sort, f.prompter_);
    list.Refresh();
    ASSERT_EQ(list.rows().size(), 2u);
    EXPECT_EQ(list.rows()[1].event_number, 2);
    const std::string message = PartialRecordMessage(
        {PartialRecordFile{file, 2 * kRecordSize + 1000, kRecordSize}});
    ASSERT_EQ(f.prompter_.Texts(), std::vector<std::string>{message});
    EXPECT_EQ(f.prompter_.entries().back().icon, Icon::Warning);

    // Creating an event would build on the damaged file: the same message,
    // never "Error - Event List is Full!".
    f.prompter_.Clear();
    EXPECT_EQ(list.CreateNewEvent(), std::nullopt);
    EXPECT_EQ(f.prompter_.Texts(), std::vector<std::string>{message});

    f.prompter_.Clear();
    list.SetSelection({0});
    EXPECT_EQ(list.RetrieveSelected(), std::nullopt);
    EXPECT_EQ(f.prompter_.Texts(), std::vector<std::string>{message});

    f.prompter_.Clear();
    f.prompter_.PlanAnswers({Answer::No});
    EXPECT_FALSE(f.store_.CompressEventData());
    EXPECT_EQ(f.prompter_.LastText(), message);
    EXPECT_TRUE(f.Snapshot() == before);
  }
}

TEST(DamagedEventFiles, DeleteSaysWhichFileInsteadOfAnErrorNumber) {
  StoreFixture f;
  WriteTwoEvents(f);
  CutShortThirdRecord(f.EventsFile());
  const auto before = f.Snapshot();
  EXPECT_FALSE(f.store_.DeleteEvent(1));
  EXPECT_EQ(f.prompter_.LastText(),
            PartialRecordMessage({PartialRecordFile{f.EventsFile(), 2 * kRecordSize + 1000,
                                                    kRecordSize}}));
  EXPECT_TRUE(f.Snapshot() == before);
}

// A save whose journal is in place but whose data files were never written,
// as a crash between the two steps leaves it: event 1 renamed "After".
void LeaveUnfinishedSave(StoreFixture& f) {
  FileChanges change{f.EventsFile(), kRecordSize, {}, std::nullopt};
  change.records[1] = EncodeEventRecord(Section(1, "After"));
  WriteSaveJournal(f.store_.JournalPath(), {change});
}

TEST(UnfinishedSave, EveryReadOfTheListCompletesItFirst) {
  StoreFixture f;
  WriteTwoEvents(f);
  LeaveUnfinishedSave(f);
  LoadedEvent loaded;
  StoreEventListSource source(f.store_, loaded, f.prompter_);
  const EventListSnapshot snapshot = source.ReadEventList();
  ASSERT_EQ(snapshot.entries.size(), 2u);
  EXPECT_EQ(snapshot.entries[0].event_name, "After");
  EXPECT_FALSE(std::filesystem::exists(f.store_.JournalPath()));
  EXPECT_TRUE(f.prompter_.Texts().empty());
}

TEST(UnfinishedSave, AReaderBesideTheOwnerLeavesItAlone) {
  StoreFixture f;
  WriteTwoEvents(f);
  LeaveUnfinishedSave(f);
  f.store_.RefuseWrites("Another copy holds the data folder");
  EventListSnapshot snapshot;
  ASSERT_TRUE(f.store_.ReadEventList(snapshot));
  EXPECT_EQ(snapshot.entries[0].event_name, "Swiss 1");
  EXPECT_TRUE(std::filesystem::exists(f.store_.JournalPath()));
}

}  // namespace
}  // namespace swisspairs
