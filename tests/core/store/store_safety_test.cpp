// Hostile files and interrupted saves: values that would size a loop or
// index a table are refused with a clear message and leave every file as it
// was; a save killed at any point leaves each event wholly old or wholly new.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <map>
#include <random>
#include <thread>

#include "common/byte_fields.h"
#include "core/store/store_fixture.h"
#include "store/new_event.h"
#include "store/record_file.h"
#include "store/save_journal.h"
#include "store/store_event_list_source.h"

namespace swisspairs {
namespace {

using test::StoreFixture;

// Four files of `count` records: event 1 a plain section, event 2 a
// multi-section master of 3 and 4.
void WriteSoundFiles(StoreFixture& f, int count = 4) {
  std::vector<std::uint8_t> ev(static_cast<std::size_t>(count) * kRecordSize, 0);
  auto put = [&](int n, const EventRecord& r) {
    auto b = EncodeEventRecord(r);
    std::copy(b.begin(), b.end(), ev.begin() + (n - 1) * static_cast<long>(kRecordSize));
  };
  for (int n = 1; n <= 4; ++n) {
    EventRecord r = NewEventRecord(n, {});
    r.EventKind = kKindSection;
    if (n == 2) {
      r.EventKind = kKindMultiSection;
      r.Components[0] = 3;
      r.Components[1] = 4;
      r.ComponentCount = 2;
    }
    put(n, r);
  }
  std::vector<std::uint8_t> other(ev.size(), 0x20);
  StoreFixture::WriteFile(f.EventsFile(), ev);
  StoreFixture::WriteFile(f.BoardsFile(), other);
  StoreFixture::WriteFile(f.ContractsFile(), other);
  StoreFixture::WriteFile(f.NamesFile(), other);
}

void PokeInt16(std::vector<std::uint8_t>& file, int n, std::size_t offset, std::int16_t v) {
  WriteInt16(file, static_cast<std::size_t>(n - 1) * kRecordSize + offset, v);
}
void PokeByte(std::vector<std::uint8_t>& file, int n, std::size_t offset, std::uint8_t v) {
  file[static_cast<std::size_t>(n - 1) * kRecordSize + offset] = v;
}

TEST(StoreHostileFiles, BadValuesAreReportedAndNothingChanges) {
  struct Case {
    const char* name;
    int load;  // event to load
    std::function<void(StoreFixture&)> damage;
    std::string message_part;
  };
  const Case cases[] = {
      {"events file not whole records", 1,
       [](StoreFixture& f) {
         auto b = StoreFixture::ReadFile(f.EventsFile());
         b.resize(b.size() - 100);
         StoreFixture::WriteFile(f.EventsFile(), b);
       },
       "SPEvents.dat holds 130968 bytes, which is not a whole number of 32767-byte records"},
      {"boards file not whole records", 1,
       [](StoreFixture& f) {
         auto b = StoreFixture::ReadFile(f.BoardsFile());
         b.push_back(0);
         StoreFixture::WriteFile(f.BoardsFile(), b);
       },
       "SPBoards.dat holds 131069 bytes"},
      {"Tables 30000", 1,
       [](StoreFixture& f) {
         auto b = StoreFixture::ReadFile(f.EventsFile());
         PokeInt16(b, 1, 29458, 30000);
         StoreFixture::WriteFile(f.EventsFile(), b);
       },
       "Event 1: Tables 30000 is outside 0..100"},
      {"negative Pairs", 1,
       [](StoreFixture& f) {
         auto b = StoreFixture::ReadFile(f.EventsFile());
         PokeInt16(b, 1, 29451, -4);
         StoreFixture::WriteFile(f.EventsFile(), b);
       },
       "Event 1: Pairs -4 is outside 0..200"},
      {"ComponentCount 200", 2,
       [](StoreFixture& f) {
         auto b = StoreFixture::ReadFile(f.EventsFile());
         PokeByte(b, 2, 29456, 200);
         StoreFixture::WriteFile(f.EventsFile(), b);
       },
       "Event 2: ComponentCount 200 is outside 1..72"},
      {"component naming itself", 2,
       [](StoreFixture& f) {
         auto b = StoreFixture::ReadFile(f.EventsFile());
         PokeByte(b, 2, 2530, 2);
         StoreFixture::WriteFile(f.EventsFile(), b);
       },
       "Event 2: component 2 names the event itself"},
      {"component slot beyond 250", 2,
       [](StoreFixture& f) {
         auto b = StoreFixture::ReadFile(f.EventsFile());
         PokeByte(b, 2, 2529, 251);
         StoreFixture::WriteFile(f.EventsFile(), b);
       },
       "Event 2: component 1 names event 251, outside 1..250"},
      {"component that is a master", 2,
       [](StoreFixture& f) {
         auto b = StoreFixture::ReadFile(f.EventsFile());
         PokeByte(b, 3, 28210, kKindMultiSession);
         PokeByte(b, 3, 29456, 1);
         PokeByte(b, 3, 2529, 1);
         StoreFixture::WriteFile(f.EventsFile(), b);
       },
       "Event 2: component 3 is itself a combined event"},
      {"ScoringMethod 6", 1,
       [](StoreFixture& f) {
         auto b = StoreFixture::ReadFile(f.EventsFile());
         PokeByte(b, 1, 29530, 6);
         StoreFixture::WriteFile(f.EventsFile(), b);
       },
       "Event 1: ScoringMethod 6 is outside 0..5"},
      {"ButlerDrops 200", 1,
       [](StoreFixture& f) {
         auto b = StoreFixture::ReadFile(f.EventsFile());
         PokeByte(b, 1, 892, 200);
         StoreFixture::WriteFile(f.EventsFile(), b);
       },
       "Event 1: ButlerDrops 200 is outside 0..5"},
      {"event past the end of the file", 7, [](StoreFixture&) {}, "Event 7 is not in SPEvents.dat"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StoreFixture f;
    WriteSoundFiles(f);
    c.damage(f);
    auto before = f.Snapshot();
    LoadedEvent ev;
    ev.current_event_number = 42;
    EXPECT_FALSE(f.store_.LoadEvent(ev, c.load));
    EXPECT_EQ(ev.current_event_number, 42) << "nothing loaded";
    ASSERT_FALSE(f.prompter_.entries().empty());
    EXPECT_NE(f.prompter_.LastText().find(c.message_part), std::string::npos)
        << f.prompter_.LastText();
    // A cut-short file gets its own message with the way out; other damage
    // the error box of the operation.
    const bool cut_short = std::string(c.message_part).find(" holds ") != std::string::npos;
    EXPECT_NE(f.prompter_.LastText().find(cut_short ? "Restore Data"
                                                    : "in procedure LoadEvent of Module modEventFiles"),
              std::string::npos);
    EXPECT_TRUE(f.Snapshot() == before);
  }
}

TEST(StoreHostileFiles, FileOfPartRecordsStopsEveryOperation) {
  for (bool events_file : {true, false}) {
    SCOPED_TRACE(events_file ? "events file" : "names file");
    StoreFixture f;
    WriteSoundFiles(f);
    LoadedEvent ev;
    ASSERT_TRUE(f.store_.LoadEvent(ev, 2));
    const auto damaged = events_file ? f.EventsFile() : f.NamesFile();
    auto b = StoreFixture::ReadFile(damaged);
    b.resize(b.size() + 5, 0xAB);
    StoreFixture::WriteFile(damaged, b);
    const auto before = f.Snapshot();
    LoadedEvent fresh;
    if (events_file) {
      EXPECT_FALSE(f.store_.CreateEvent(fresh));
      EXPECT_FALSE(f.store_.DeleteEvent(1));
      EventIndex index;
      EXPECT_FALSE(f.store_.BuildEventIndex(index));
    }
    EXPECT_FALSE(f.store_.LoadEvent(fresh, 2));
    f.prompter_.PlanAnswers({Answer::No});
    EXPECT_FALSE(f.store_.CompressEventData());
    EXPECT_NE(f.prompter_.LastText().find("not a whole number of 32767-byte records"),
              std::string::npos)
        << f.prompter_.LastText();
    EXPECT_TRUE(f.Snapshot() == before);
  }
}

TEST(StoreHostileFiles, SavingARecordOutOfRangeIsRefused) {
  StoreFixture f;
  WriteSoundFiles(f);
  auto before = f.Snapshot();
  LoadedEvent ev;
  ASSERT_TRUE(f.store_.LoadEvent(ev, 2));
  ev.At(3).event.Rounds = 41;
  EXPECT_FALSE(f.store_.BackupEvent(ev, 2));
  EXPECT_NE(f.prompter_.LastText().find("Event 3: Rounds 41 is outside 0..40"), std::string::npos);
  ev.At(3).event.Rounds = 3;
  ev.Master().event.Components[2] = 2;
  ev.Master().event.ComponentCount = 3;
  EXPECT_FALSE(f.store_.BackupEvent(ev, 2));
  EXPECT_NE(f.prompter_.LastText().find("names the event itself"), std::string::npos);
  EXPECT_EQ(f.Snapshot(), before);
}

// A store opened beside another copy of the program that holds the data
// folder: every operation that writes is refused with the owner's text
// before it asks, backs up or writes anything; the other copy's unfinished
// save is left to it; reads still work.
TEST(StoreBesideAnotherCopy, EveryWriteIsRefusedBeforeAnythingIsAskedOrWritten) {
  const std::string refusal = "Another copy holds this data folder";
  using Write = std::function<bool(StoreFixture&, LoadedEvent&, const std::filesystem::path&)>;
  struct Case {
    const char* operation;
    Write write;
  };
  const Case cases[] = {
      {"BackupEvent", [](StoreFixture& f, LoadedEvent& ev, auto&) { return f.store_.BackupEvent(ev, 1); }},
      {"SaveRecords",
       [](StoreFixture& f, LoadedEvent& ev, auto&) {
         return f.store_.SaveRecords(ev, {{1, kSaveEventRecord | kSaveNamesRecord}});
       }},
      {"DeleteEvent", [](StoreFixture& f, LoadedEvent&, auto&) { return f.store_.DeleteEvent(1); }},
      {"RestoreData",
       [](StoreFixture& f, LoadedEvent&, const std::filesystem::path& backup) {
         return f.store_.RestoreData([&] { return std::optional(backup); });
       }},
      {"CompressEventData",
       [](StoreFixture& f, LoadedEvent&, auto&) { return f.store_.CompressEventData(); }},
      {"CombineEvents",
       [](StoreFixture& f, LoadedEvent& ev, auto&) {
         CombinePlan plan;
         plan.kind = kKindMultiSection;
         plan.components = {1, 3};
         plan.count = 2;
         plan.tables = 8;
         return StoreEventListSource(f.store_, ev, f.prompter_).CombineEvents(plan).has_value();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operation);
    StoreFixture f;
    WriteSoundFiles(f, 6);
    // A restore source that differs from the data files, and a save of the
    // other copy's still in its journal.
    const auto backup = f.temp_.path() / "backup";
    std::filesystem::create_directories(backup);
    const std::vector<std::uint8_t> other(6 * kRecordSize, 0x41);
    for (const char* name : {"SPEvents.dat", "SPBoards.dat", "SPContracts.dat", "SPNames.dat"}) {
      std::filesystem::copy_file(f.Data() / name, backup / name);
    }
    StoreFixture::WriteFile(backup / "SPNames.dat", other);
    const std::vector<std::uint8_t> names(kRecordSize, 0x5A);
    WriteSaveJournal(f.store_.JournalPath(),
                     {FileChanges{f.NamesFile(), kRecordSize, {{3, names}}, std::nullopt}});
    const auto journal = StoreFixture::ReadFile(f.store_.JournalPath());

    f.store_.RefuseWrites(refusal);
    EXPECT_TRUE(f.store_.writes_refused());
    LoadedEvent ev;
    ASSERT_TRUE(f.store_.LoadEvent(ev, 1)) << f.prompter_.LastText();
    EventIndex index;
    ASSERT_TRUE(f.store_.BuildEventIndex(index)) << f.prompter_.LastText();
    const auto before = f.Snapshot();
    // Every question would be answered so as to go on.
    f.prompter_.PlanAnswers({Answer::Yes, Answer::Yes, Answer::Yes});

    EXPECT_FALSE(c.write(f, ev, backup));
    ASSERT_EQ(f.prompter_.entries().size(), 1u) << testing::PrintToString(f.prompter_.Texts());
    EXPECT_EQ(f.prompter_.entries()[0].text, refusal);
    EXPECT_FALSE(f.prompter_.entries()[0].question);
    EXPECT_EQ(f.prompter_.entries()[0].icon, Icon::Warning);
    EXPECT_EQ(f.Snapshot(), before);
    EXPECT_EQ(StoreFixture::ReadFile(f.store_.JournalPath()), journal);
    EXPECT_FALSE(std::filesystem::exists(f.Data() / "Backups"));
    EXPECT_FALSE(std::filesystem::exists(f.Data() / "Reports" / "TempEvent"));
  }
}

TEST(StoreBesideAnotherCopy, DirectCommitIsRefusedToo) {
  StoreFixture f;
  WriteSoundFiles(f);
  const auto before = f.Snapshot();
  f.store_.RefuseWrites("Another copy holds this data folder");
  FileChanges change{f.EventsFile(), kRecordSize, {{1, std::vector<std::uint8_t>(kRecordSize, 0)}},
                     std::nullopt};
  EXPECT_THROW(f.store_.Commit({change}), SpNotice);
  EXPECT_EQ(f.Snapshot(), before);
  EXPECT_FALSE(std::filesystem::exists(f.store_.JournalPath()));
}

TEST(StoreJournal, UnfinishedSaveIsCompletedByTheNextOperation) {
  StoreFixture f;
  WriteSoundFiles(f);
  const auto before = f.Snapshot();
  // The state a save leaves when it dies just after its journal is in place.
  std::vector<std::uint8_t> names(kRecordSize, 0x5A), boards(kRecordSize, 0x33);
  WriteSaveJournal(f.store_.JournalPath(),
                   {FileChanges{f.NamesFile(), kRecordSize, {{3, names}}, std::nullopt},
                    FileChanges{f.BoardsFile(), kRecordSize, {{5, boards}}, std::nullopt}});
  ASSERT_EQ(f.Snapshot(), before);
  EventIndex index;
  ASSERT_TRUE(f.store_.BuildEventIndex(index)) << f.prompter_.LastText();
  EXPECT_FALSE(std::filesystem::exists(f.store_.JournalPath()));
  auto after = f.Snapshot();
  EXPECT_EQ(after[0], before[0]);
  EXPECT_EQ(std::vector<std::uint8_t>(after[3].begin() + 2 * kRecordSize,
                                      after[3].begin() + 3 * kRecordSize),
            names);
  // Record 5 lies past the old end: the file grows to hold it.
  ASSERT_EQ(after[1].size(), 5 * kRecordSize);
  EXPECT_EQ(std::vector<std::uint8_t>(after[1].begin() + 4 * kRecordSize, after[1].end()), boards);
}

TEST(StoreJournal, UnreadableJournalIsSetAsideAndReported) {
  const std::vector<std::vector<std::uint8_t>> bad_journals = {
      {},                                              // empty
      std::vector<std::uint8_t>(100, 0xEE),            // garbage
  };
  for (const auto& bytes : bad_journals) {
    StoreFixture f;
    WriteSoundFiles(f);
    const auto before = f.Snapshot();
    StoreFixture::WriteFile(f.store_.JournalPath(), bytes);
    EventIndex index;
    EXPECT_FALSE(f.store_.BuildEventIndex(index));
    EXPECT_NE(f.prompter_.LastText().find("cannot be read; it was moved to"), std::string::npos)
        << f.prompter_.LastText();
    auto aside = f.store_.JournalPath();
    aside += ".bad";
    EXPECT_TRUE(std::filesystem::exists(aside));
    EXPECT_EQ(f.Snapshot(), before);
    EXPECT_TRUE(f.store_.BuildEventIndex(index));  // works again afterwards
  }
  // A journal cut short (its end lost) is refused the same way.
  StoreFixture f;
  WriteSoundFiles(f);
  std::vector<std::uint8_t> rec(kRecordSize, 1);
  WriteSaveJournal(f.store_.JournalPath(),
                   {FileChanges{f.NamesFile(), kRecordSize, {{1, rec}}, std::nullopt}});
  auto j = StoreFixture::ReadFile(f.store_.JournalPath());
  j.resize(j.size() - 9);
  StoreFixture::WriteFile(f.store_.JournalPath(), j);
  const auto before = f.Snapshot();
  EventIndex index;
  EXPECT_FALSE(f.store_.BuildEventIndex(index));
  EXPECT_EQ(f.Snapshot(), before);
}

// A generation number written into every field of every record of an event
// of three records (a master and two sections).
void Stamp(LoadedEvent& ev, int g) {
  for (auto& [n, r] : ev.records) {
    r.event.PairAdjust.fill(static_cast<float>(g));
    r.event.Movement.fill(static_cast<std::int16_t>(g));
    r.event.EventName = "generation " + std::to_string(g);
    for (auto& e : r.board.entries) e = {static_cast<std::int16_t>(g), static_cast<std::int16_t>(g), 1};
    for (auto& e : r.contract.entries) e.ScoreCode = static_cast<std::int16_t>(g);
    r.names.FirstPlayer.fill("Player " + std::to_string(g));
  }
}

// The generation of each record on disk, or -1 for a record that mixes two.
std::vector<int> Generations(const StoreFixture& f) {
  std::vector<int> found;
  for (int n : {2, 3, 4}) {
    EventRecord e = DecodeEventRecord(ReadRecordBytes(f.EventsFile(), n, kRecordSize));
    int g = static_cast<int>(e.PairAdjust[0]);
    bool whole = e.EventName == "generation " + std::to_string(g);
    for (float v : e.PairAdjust) whole = whole && v == static_cast<float>(g);
    for (auto v : e.Movement) whole = whole && v == g;
    found.push_back(whole ? g : -1);
    BoardRecord b = DecodeBoardRecord(ReadRecordBytes(f.BoardsFile(), n, kRecordSize));
    int gb = b.entries[0].NSPair;
    for (const auto& x : b.entries) gb = (x.NSPair == gb && x.EWPair == gb) ? gb : -1;
    found.push_back(gb);
    ContractRecord c = DecodeContractRecord(ReadRecordBytes(f.ContractsFile(), n, kRecordSize));
    int gc = c.entries[0].ScoreCode;
    for (const auto& x : c.entries) gc = x.ScoreCode == gc ? gc : -1;
    found.push_back(gc);
    NamesRecord m = DecodeNamesRecord(ReadRecordBytes(f.NamesFile(), n, kRecordSize));
    int gn = std::atoi(m.FirstPlayer[0].substr(7).c_str());
    for (const auto& x : m.FirstPlayer) gn = x == "Player " + std::to_string(gn) ? gn : -1;
    found.push_back(gn);
  }
  return found;
}

TEST(StoreCrashSafety, KilledSaveLeavesEachEventWhollyOldOrNew) {
  std::mt19937 rng(20261213);
  std::uniform_int_distribution<int> delay_us(500, 150000);
  int interrupted_mid_save = 0;
  int interrupted_writing_journal = 0;
  int saves_done = 0;
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    StoreFixture f;
    WriteSoundFiles(f);
    LoadedEvent ev;
    ASSERT_TRUE(f.store_.LoadEvent(ev, 2));
    Stamp(ev, 1);
    ASSERT_TRUE(f.store_.BackupEvent(ev, 2));

    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Save generation after generation until killed.
      for (int g = 2;; ++g) {
        Stamp(ev, g);
        if (!f.store_.BackupEvent(ev, 2)) _exit(3);
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delay_us(rng)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child ended by itself";
    if (std::filesystem::exists(f.store_.JournalPath())) ++interrupted_mid_save;
    for (const auto& entry : std::filesystem::directory_iterator(f.Data())) {
      if (entry.path().filename().string().find(".journal.tmp-") != std::string::npos) {
        ++interrupted_writing_journal;
      }
    }

    // Opening the store again (any operation) completes or drops the save.
    LoadedEvent back;
    ASSERT_TRUE(f.store_.LoadEvent(back, 2)) << f.prompter_.LastText();
    std::vector<int> gens = Generations(f);
    for (int g : gens) {
      ASSERT_EQ(g, gens[0]) << "records of different generations, or a torn record (-1)";
    }
    EXPECT_GE(gens[0], 1);
    saves_done += gens[0] - 1;
  }
  // Not an assertion on timing: just shows how often the kill fell inside a
  // save with its journal in place.
  RecordProperty("interrupted_with_journal", interrupted_mid_save);
  RecordProperty("interrupted_writing_journal", interrupted_writing_journal);
  RecordProperty("saves_done", saves_done);
}

}  // namespace
}  // namespace swisspairs
