// Backup, restore and compaction of the data files.

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

#include "core/store/store_fixture.h"
#include "store/event_checks.h"
#include "store/new_event.h"
#include "store/record_file.h"

namespace swisspairs {
namespace {

using test::StoreFixture;

EventRecord Dated(int n, const std::string& date) {
  EventRecord r = NewEventRecord(n, {});
  r.EventKind = kKindSection;
  r.EventDate = date;
  r.EventName = "Event of " + std::to_string(n);
  return r;
}

// Writes the events with Board records marked by their event number.
void WriteEvents(StoreFixture& f, const std::vector<EventRecord>& events, int count) {
  // Builds a plain section record numbered n with the given date string. An empty date is allowed,
  // and the compaction test mixes dated and undated events.
  std::vector<std::uint8_t> ev(static_cast<std::size_t>(count) * kRecordSize, 0), bo = ev;
  for (const auto& r : events) {
    // Event n sits at byte offset (n-1)*kRecordSize, so event 4 starts at 3*kRecordSize. The cast
    // keeps the iterator arithmetic signed.
    auto at = ev.begin() + (r.EventNumber - 1) * static_cast<long>(kRecordSize);
    auto bytes = EncodeEventRecord(r);
    std::copy(bytes.begin(), bytes.end(), at);
    // The board record's first cell carries the event number as NSPair. After renumbering, a test
    // can then tell which old event's boards ended up in which slot.
    BoardRecord b;
    b.At(1, 1).NSPair = r.EventNumber;
    auto bb = EncodeBoardRecord(b);
    std::copy(bb.begin(), bb.end(), bo.begin() + (r.EventNumber - 1) * static_cast<long>(kRecordSize));
  }
  StoreFixture::WriteFile(f.EventsFile(), ev);
  StoreFixture::WriteFile(f.BoardsFile(), bo);
  // Contracts are zero-filled and Names space-filled, both sized like the events file, so all four
  // files hold count records.
  StoreFixture::WriteFile(f.ContractsFile(), std::vector<std::uint8_t>(ev.size(), 0));
  StoreFixture::WriteFile(f.NamesFile(), std::vector<std::uint8_t>(ev.size(), 0x20));
}

std::chrono::system_clock::time_point LocalTime(int y, int mo, int d, int h, int mi, int s) {
  std::tm tm{};
  tm.tm_year = y - 1900;
  tm.tm_mon = mo - 1;
  tm.tm_mday = d;
  tm.tm_hour = h;
  tm.tm_min = mi;
  tm.tm_sec = s;
  // A tm_isdst of -1 lets mktime work out daylight saving itself. The returned point then matches
  // the wall-clock time given, which the backup folder names are built from.
  tm.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&tm));
}

TEST(DataAdmin, CompactionNumbersEventsInDateOrder) {
  StoreFixture f;
  EventRecord master = Dated(9, "01/01/2014");
  master.EventKind = kKindMultiSection;
  master.Components = {};
  // The master lists components 2 and 7 in that order.
  master.Components[0] = 2;
  master.Components[1] = 7;
  master.ComponentCount = 2;
  // Ten slots with five used. The undated events 4, 6 and 7 come first in old-number order, then
  // the master dated 2014, then event 2 dated 2015.
  WriteEvents(f, {Dated(2, "05/03/2015"), Dated(4, ""), Dated(6, ""), Dated(7, ""), master}, 10);
  // No declines the offered backup, so compaction runs without creating a Backups folder, as
  // checked at the end.
  f.prompter_.PlanAnswers({Answer::No});
  ASSERT_TRUE(f.store_.CompressEventData()) << f.prompter_.LastText();
  EXPECT_EQ(f.prompter_.Texts().front(),
            "Compress the Scorer Data File in date order. Make a Backup first?");
  EXPECT_EQ(f.prompter_.LastText(), "Compression complete. ");
  // 1 = event 4, 2 = event 6, 3 = event 7, 4 = event 9, 5 = event 2.
  const int old_of_new[] = {4, 6, 7, 9, 2};
  for (const auto& file : {f.EventsFile(), f.BoardsFile(), f.ContractsFile(), f.NamesFile()}) {
    // Each file shrinks from 10 slots to the 5 records in use.
    EXPECT_EQ(RecordCount(file, kRecordSize), 5u) << file;
  }
  for (int j = 1; j <= 5; ++j) {
    EventRecord r = DecodeEventRecord(ReadRecordBytes(f.EventsFile(), j, kRecordSize));
    EXPECT_EQ(r.EventNumber, j);
    EXPECT_EQ(r.EventName, "Event of " + std::to_string(old_of_new[j - 1]));
    BoardRecord b = DecodeBoardRecord(ReadRecordBytes(f.BoardsFile(), j, kRecordSize));
    EXPECT_EQ(b.At(1, 1).NSPair, old_of_new[j - 1]);
  }
  EventRecord m = DecodeEventRecord(ReadRecordBytes(f.EventsFile(), 4, kRecordSize));
  // The master's components follow the renumbering in their stored order: old 2 becomes 5 and old
  // 7 becomes 3.
  EXPECT_EQ(ComponentList(m), (std::vector<int>{5, 3}));
  EventRecord plain = DecodeEventRecord(ReadRecordBytes(f.EventsFile(), 1, kRecordSize));
  EXPECT_EQ(plain.Components[0], 1);  // its own number, renumbered
  // The Temp files under Reports must be gone once compaction has succeeded.
  for (const char* name : {"TempEvent", "TempBoards", "TempContracts", "TempNames"}) {
    EXPECT_FALSE(std::filesystem::exists(f.Data() / "Reports" / name)) << name;
  }
  EXPECT_FALSE(std::filesystem::exists(f.Data() / "Backups"));
}

TEST(DataAdmin, CompactionAnswers) {
  {
    StoreFixture f;
    WriteEvents(f, {Dated(3, "")}, 3);
    const auto before = f.Snapshot();
    // Cancel at the backup question stops before anything is written, so every file stays byte for
    // byte the same.
    f.prompter_.PlanAnswers({Answer::Cancel});
    EXPECT_FALSE(f.store_.CompressEventData());
    EXPECT_TRUE(f.Snapshot() == before);
  }
  {
    StoreFixture f;
    // With every slot unused, compaction answers "Event Data Empty" even after the backup is
    // declined.
    WriteEvents(f, {}, 3);
    f.prompter_.PlanAnswers({Answer::No});
    EXPECT_FALSE(f.store_.CompressEventData());
    EXPECT_EQ(f.prompter_.LastText(), "Event Data Empty");
  }
  {
    StoreFixture f;
    WriteEvents(f, {Dated(3, "")}, 3);
    // The injected clock makes the backup folder name predictable: 14:22:33 on 2015-03-05 gives
    // Backup2015-03-05-142233.
    f.store_.SetClock([] { return LocalTime(2015, 3, 5, 14, 22, 33); });
    f.prompter_.PlanAnswers({Answer::Yes});
    ASSERT_TRUE(f.store_.CompressEventData());
    const auto backup = f.Data() / "Backups" / "Backup2015-03-05-142233";
    EXPECT_EQ(f.prompter_.LastText(), "Compression complete. Backup in " + backup.string());
    // The backup keeps the three-slot events file from before compaction, while the live file is
    // cut to its single used record.
    EXPECT_EQ(RecordCount(backup / "SPEvents.dat", kRecordSize), 3u);
    EXPECT_EQ(RecordCount(f.EventsFile(), kRecordSize), 1u);
  }
}

TEST(DataAdmin, BackupCopiesWhatExistsIntoADatedFolder) {
  StoreFixture f;
  WriteEvents(f, {Dated(1, "")}, 1);
  // SPMembers.dat is copied as well when it exists.
  StoreFixture::WriteFile(f.Data() / "SPMembers.dat", std::vector<std::uint8_t>(297, 1));
  std::filesystem::create_directories(f.Data() / "Reports");
  // Two daily logs exist. The backup's BMLog.txt must hold the one for the clock's day,
  // 2015-03-05, not the earlier one.
  StoreFixture::WriteFile(f.Data() / "Reports" / "BMLog2015-03-05.txt", {'l', 'o', 'g'});
  StoreFixture::WriteFile(f.Data() / "Reports" / "BMLog2015-03-04.txt", {'o', 'l', 'd'});
  f.store_.SetClock([] { return LocalTime(2015, 3, 5, 9, 8, 7); });
  std::filesystem::path folder;
  ASSERT_TRUE(f.store_.BackupData(&folder));
  EXPECT_EQ(folder, f.Data() / "Backups" / "Backup2015-03-05-090807");
  for (const char* name : {"SPEvents.dat", "SPBoards.dat", "SPContracts.dat", "SPNames.dat",
                           "SPMembers.dat"}) {
    EXPECT_TRUE(StoreFixture::ReadFile(folder / name) == StoreFixture::ReadFile(f.Data() / name))
        << name;
  }
  EXPECT_EQ(StoreFixture::ReadFile(folder / "BMLog.txt"), (std::vector<std::uint8_t>{'l', 'o', 'g'}));
  // A second backup in the same second gets a folder of its own.
  std::filesystem::path second;
  ASSERT_TRUE(f.store_.BackupData(&second));
  // Both calls see the same clock second, yet the second folder differs and the first keeps its
  // files.
  EXPECT_NE(second, folder);
  EXPECT_TRUE(std::filesystem::exists(folder / "SPEvents.dat"));
}

TEST(DataAdmin, RestoreAsksChecksTheFolderAndKeepsTheOldFiles) {
  StoreFixture f;
  WriteEvents(f, {Dated(1, "old")}, 1);
  const auto old_files = f.Snapshot();
  // A complete backup set with two events, and a folder lacking SPNames.dat.
  const auto good = f.temp_.path() / "good";
  const auto partial = f.temp_.path() / "partial";
  std::filesystem::create_directories(good);
  std::filesystem::create_directories(partial);
  // Each good file holds exactly two whole records of 0x11 bytes, so its size passes the
  // whole-record check.
  std::vector<std::uint8_t> two(2 * kRecordSize, 0x11);
  for (const char* name : {"SPEvents.dat", "SPBoards.dat", "SPContracts.dat", "SPNames.dat"}) {
    StoreFixture::WriteFile(good / name, two);
    if (std::string(name) != "SPNames.dat") StoreFixture::WriteFile(partial / name, two);
  }
  // No: nothing happens and no folder is asked for.
  int asked = 0;
  f.prompter_.PlanAnswers({Answer::No});
  // The chooser counts its calls. After No it must never be called.
  EXPECT_FALSE(f.store_.RestoreData([&] { ++asked; return std::optional(good); }));
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(f.prompter_.LastText(), "Restore Event File Data from Backup?");
  // The restore question defaults to No.
  EXPECT_EQ(f.prompter_.entries().back().default_answer, Answer::No);
  // The partial folder is refused and the chooser opens again.
  std::vector<std::filesystem::path> offers = {partial, good};
  f.prompter_.Clear();
  f.prompter_.PlanAnswers({Answer::Yes});
  // The chooser offers the partial folder first, then the good one. asked advances on each call,
  // so it ends at 2.
  ASSERT_TRUE(f.store_.RestoreData([&]() -> std::optional<std::filesystem::path> {
    return offers.at(static_cast<std::size_t>(asked++));
  }));
  EXPECT_EQ(asked, 2);
  auto texts = f.prompter_.Texts();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[1], "Selected Backup Folder does not contain all the backup files?");
  // The fixed prefix is 56 characters long. substr(56) keeps the folder path that follows it,
  // where the replaced files were put.
  ASSERT_EQ(texts[2].rfind("Backup Files now restored and old Event Files stored in ", 0), 0u);
  const std::filesystem::path backup = texts[2].substr(56);
  // The snapshot's first element is compared with SPEvents.dat as it stood before the restore.
  EXPECT_TRUE(StoreFixture::ReadFile(backup / "SPEvents.dat") == old_files[0]);
  EXPECT_TRUE(StoreFixture::ReadFile(f.EventsFile()) == two);
  EXPECT_TRUE(StoreFixture::ReadFile(f.NamesFile()) == two);
  // Giving up in the chooser restores nothing.
  const auto now = f.Snapshot();
  f.prompter_.PlanAnswers({Answer::Yes});
  // An empty optional from the chooser ends the restore even after Yes, leaving the current files
  // unchanged.
  EXPECT_FALSE(f.store_.RestoreData([] { return std::optional<std::filesystem::path>(); }));
  EXPECT_TRUE(f.Snapshot() == now);
}

TEST(DataAdmin, RestoreRefusesDamagedBackupFiles) {
  StoreFixture f;
  WriteEvents(f, {Dated(1, "")}, 1);
  const auto before = f.Snapshot();
  const auto bad = f.temp_.path() / "bad";
  std::filesystem::create_directories(bad);
  for (const char* name : {"SPEvents.dat", "SPBoards.dat", "SPContracts.dat", "SPNames.dat"}) {
    // kRecordSize + 3 bytes is one whole record plus three, so every file of the set fails the
    // whole-record check.
    StoreFixture::WriteFile(bad / name, std::vector<std::uint8_t>(kRecordSize + 3, 0));
  }
  int asked = 0;
  f.prompter_.PlanAnswers({Answer::Yes});
  // The chooser offers the damaged folder once, then gives up with nullopt, so the restore ends
  // after the refusal message.
  EXPECT_FALSE(f.store_.RestoreData([&]() -> std::optional<std::filesystem::path> {
    return asked++ == 0 ? std::optional(bad) : std::nullopt;
  }));
  EXPECT_NE(f.prompter_.LastText().find("not a whole number"), std::string::npos)
      << f.prompter_.LastText();
  EXPECT_TRUE(f.Snapshot() == before);
  // No Backups folder appears, since the restore never reached the step that saves the old files.
  EXPECT_FALSE(std::filesystem::exists(f.Data() / "Backups"));
}

}  // namespace
}  // namespace swisspairs
