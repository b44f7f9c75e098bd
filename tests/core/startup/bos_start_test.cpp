/*
 * Tests BOSStart, which takes a BOS event name and session and looks the name up among the used
 * events of a BosEventAccess store. It then loads the matching event, or that event's master, or
 * creates a new event, and reports through a ScriptedPrompter which screen comes next. FakeEvents
 * keeps records in a map keyed by slot number and remembers every slot passed to LoadNewEvent and
 * the slot CreateEvent hands out. Its flags full and load_ok steer the failure paths. Each test
 * builds the fake, calls BOSStart once with a fixed today and checks the loads, creations,
 * messages, next step, event and heading.
 */
#include "startup/bos_start.h"

#include <gtest/gtest.h>

#include <map>

namespace swisspairs {
namespace {

using std::chrono::day;
using std::chrono::month;
using std::chrono::year;

// A fixed date keeps created records and headings predictable: it appears in them as "05/03/2026".
constexpr std::chrono::year_month_day kToday = year(2026) / month(3) / day(5);

// An events file in memory: slot number -> record.
class FakeEvents : public BosEventAccess {
 public:
  // Every component slot is mapped to n as its master, so Add(9, ..., {4, 5}) makes MasterOf(4)
  // and MasterOf(5) return 9. Adding the same slot twice overwrites the earlier record.
  void Add(int n, const std::string& name, std::uint8_t kind, std::vector<int> components = {}) {
    EventRecord& r = records_[n];
    r.EventNumber = static_cast<std::int16_t>(n);
    r.EventName = name;
    r.EventKind = kind;
    r.ClubName = "Club";
    r.EventDate = "01/02/2026";
    for (int c : components) master_of_[c] = n;
  }
  std::vector<NamedEvent> UsedEvents() override {
    std::vector<NamedEvent> out;
    // std::map iterates in ascending key order, so BOSStart receives slot 2 before slot 3 in the
    // first test.
    for (const auto& [n, r] : records_) out.push_back({n, r.EventName});
    return out;
  }
  std::optional<int> MasterOf(int n) override {
    auto it = master_of_.find(n);
    if (it == master_of_.end()) return std::nullopt;
    return it->second;
  }
  bool LoadNewEvent(int n) override {
    loaded.push_back(n);
    return load_ok;
  }
  std::optional<int> CreateEvent() override {
    if (full) return std::nullopt;
    // Takes the lowest free slot: with only slot 1 used, the new event gets 2, as the creation
    // test expects.
    int n = 1;
    while (records_.count(n)) ++n;
    // The new record gets kKindNew, the kind that the unconfirmed-event test shows leads to
    // kEventDetails.
    records_[n].EventKind = kKindNew;
    created = n;
    return n;
  }
  // at() throws for an unknown slot instead of inserting an empty record, so a wrong slot number
  // fails loudly.
  EventRecord& Event(int n) override { return records_.at(n); }

  std::vector<int> loaded;
  std::optional<int> created;
  bool full = false;
  bool load_ok = true;

 private:
  std::map<int, EventRecord> records_;
  std::map<int, int> master_of_;
};

// Builds a BosState by aggregate initialisation from true, the folder "/bos", the given event name
// and the session.
BosState Bos(const std::string& event, int session) { return {true, "/bos", event, session}; }

TEST(BosStart, FindsEventByExactTrimmedName) {
  FakeEvents events;
  events.Add(1, "Spring", kKindSection);  // names are compared case-sensitively
  events.Add(2, "spring ", kKindSection);
  events.Add(3, "spring", kKindSection);
  ScriptedPrompter prompter;

  // "Spring" fails on case, and slot 2's "spring " matches once its trailing space is trimmed.
  // Slot 2 is listed first, so it wins over slot 3's exact "spring".
  BosStartResult r = BOSStart(Bos("spring", 2), events, prompter, kToday);

  EXPECT_EQ(events.loaded, std::vector<int>{2});
  EXPECT_FALSE(events.created.has_value());
  EXPECT_EQ(prompter.Texts(), std::vector<std::string>{"Retrieved BOS Event"});
  EXPECT_EQ(r.next, BosStartResult::Next::kEventMenu);
  EXPECT_EQ(r.event, 2);
  // The heading is "Event N: club name date" from the loaded record. The trailing space of slot
  // 2's name is not in it, so the name is trimmed there too.
  EXPECT_EQ(r.heading, "Event 2: Club spring 01/02/2026");
}

TEST(BosStart, SectionOfAMasterLoadsTheMaster) {
  FakeEvents events;
  events.Add(4, "cup", kKindSection);
  events.Add(5, "cup", kKindSection);
  events.Add(9, "cup all", kKindMultiSection, {4, 5});
  ScriptedPrompter prompter;
  // Slot 4 is the first "cup"; because MasterOf(4) is 9, the multi-section master is loaded and
  // returned instead.
  BosStartResult r = BOSStart(Bos("cup", 1), events, prompter, kToday);
  EXPECT_EQ(events.loaded, std::vector<int>{9});
  EXPECT_EQ(r.event, 9);
  EXPECT_EQ(r.next, BosStartResult::Next::kEventMenu);
}

TEST(BosStart, FoundButUnconfirmedEventOpensDetails) {
  FakeEvents events;
  events.Add(6, "league", kKindNew);
  ScriptedPrompter prompter;
  // An event still of kind kKindNew is found but has no confirmed details, so the details screen
  // opens rather than the event menu.
  EXPECT_EQ(BOSStart(Bos("league", 1), events, prompter, kToday).next,
            BosStartResult::Next::kEventDetails);
}

TEST(BosStart, UnknownNameCreatesTheEventWithBosValues) {
  FakeEvents events;
  events.Add(1, "other", kKindSection);
  ScriptedPrompter prompter;

  BosStartResult r = BOSStart(Bos("spring", 3), events, prompter, kToday);

  // Slot 1 is taken, so the fake hands out slot 2, which must then hold the BOS values.
  ASSERT_EQ(events.created, std::optional<int>(2));
  const EventRecord& rec = events.Event(2);
  EXPECT_EQ(rec.ClubName, "BOS User");
  EXPECT_EQ(rec.EventName, "spring");
  // Today, 5 March 2026, is written day/month/year with two-digit fields.
  EXPECT_EQ(rec.EventDate, "05/03/2026");
  EXPECT_EQ(rec.Session, 3);
  EXPECT_EQ(rec.SectionName, "Red");
  EXPECT_EQ(prompter.Texts(), std::vector<std::string>{"New BOS Event created in Scorer"});
  EXPECT_EQ(r.next, BosStartResult::Next::kEventDetails);
  EXPECT_EQ(r.heading, "Event 2: BOS User spring 05/03/2026");
}

TEST(BosStart, FullEventListGoesToMainMenu) {
  FakeEvents events;
  // Fills every slot up to kMaxEvents, so the refusal set by the next line can be put down to a
  // full list.
  for (int n = 1; n <= kMaxEvents; ++n) events.Add(n, "other", kKindSection);
  events.full = true;
  ScriptedPrompter prompter;
  BosStartResult r = BOSStart(Bos("spring", 1), events, prompter, kToday);
  EXPECT_EQ(r.next, BosStartResult::Next::kMainMenu);
  EXPECT_EQ(prompter.Texts(), std::vector<std::string>{
                                  "Unable to create BOS Event - Scorer Event list is probably full?"});
}

TEST(BosStart, ARefusedCreationWithSlotsLeftClaimsNoFullList) {
  // The store refused (a damaged file) and has shown its own message.
  FakeEvents events;
  // Only one slot is used, far below kMaxEvents, so no full-list message may appear.
  events.Add(1, "other", kKindSection);
  events.full = true;
  ScriptedPrompter prompter;
  BosStartResult r = BOSStart(Bos("spring", 1), events, prompter, kToday);
  EXPECT_EQ(r.next, BosStartResult::Next::kMainMenu);
  EXPECT_TRUE(prompter.Texts().empty());
}

TEST(BosStart, FailedLoadGoesToMainMenuWithoutClaimingSuccess) {
  FakeEvents events;
  events.Add(1, "spring", kKindSection);
  // The load is still attempted and recorded, but no "Retrieved BOS Event" or other message may
  // follow a failed load.
  events.load_ok = false;
  ScriptedPrompter prompter;
  EXPECT_EQ(BOSStart(Bos("spring", 1), events, prompter, kToday).next,
            BosStartResult::Next::kMainMenu);
  EXPECT_TRUE(prompter.entries().empty());
}

}  // namespace
}  // namespace swisspairs
