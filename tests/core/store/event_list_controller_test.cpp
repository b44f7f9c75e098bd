// The event list screen's behaviour over an in-memory events file.

#include <gtest/gtest.h>

#include <map>

#include "common/error_report.h"
#include "store/event_list_controller.h"

namespace swisspairs {
namespace {

// Slots kept in memory; records every call the controller makes.
class FakeSource : public EventListSource {
 public:
  // Throws an SpError with kErrDeviceIo while fail_read is set. Otherwise entries come out in
  // ascending number order from the map, and each fills index slot n-1 of kMaxEvents.
  EventListSnapshot ReadEventList() override {
    if (fail_read) throw SpError(kErrDeviceIo, "Device I/O error");
    EventListSnapshot s;
    s.index.resize(kMaxEvents);
    for (const auto& [n, e] : events) {
      s.entries.push_back(e);
      CombineSlot& slot = s.index[std::size_t(n - 1)];
      slot = CombineSlot{n, e.event_kind, e.session, e.tables, e.rounds, e.boards, {}};
      // Component lists are copied only for kinds 9 and 10, the master kinds.
      if (e.event_kind == 9 || e.event_kind == 10)
        for (std::size_t i = 0; i < e.components.size(); ++i) slot.components[i] = e.components[i];
    }
    return s;
  }
  // Returns the lowest unused number and logs "create n" through the comma operator. It does not
  // add the event, and gives nullopt once every number up to kMaxEvents is taken.
  std::optional<int> CreateEvent() override {
    for (int n = 1; n <= kMaxEvents; ++n)
      if (!events.count(n)) return calls.push_back("create " + std::to_string(n)), n;
    return std::nullopt;
  }
  // Logs the call and reports whatever retrieve_ok holds.
  bool RetrieveEvent(int n) override {
    calls.push_back("retrieve " + std::to_string(n));
    return retrieve_ok;
  }
  // Logs the call, erases the entry and always reports success.
  bool DeleteEvent(int n) override {
    calls.push_back("delete " + std::to_string(n));
    events.erase(n);
    return true;
  }
  // The master takes the lowest free number. It copies the first component's entry, which must
  // exist, and overrides kind, components, name, tables and rounds.
  std::optional<int> CombineEvents(const CombinePlan& plan) override {
    int m = 1;
    while (events.count(m)) ++m;
    EventListEntry e = events.at(plan.components.front());
    e.event_number = m;
    e.event_kind = plan.kind;
    e.components = plan.components;
    e.section_name = "Multi";
    e.tables = plan.tables;
    e.rounds = plan.rounds;
    events[m] = e;
    calls.push_back("combine " + std::to_string(m));
    return m;
  }

  // Adds a kind-55 section with 6 tables, 7 rounds and 56 boards by default, replacing any entry
  // with the same number.
  void Add(int n, std::string date, int session = 1, int tables = 6, int rounds = 7, int boards = 56) {
    EventListEntry e;
    e.event_number = n;
    e.event_kind = 55;
    e.event_name = "Event " + std::to_string(n);
    e.event_date = std::move(date);
    e.session = session;
    e.tables = tables;
    e.rounds = rounds;
    e.boards = boards;
    events[n] = e;
  }
  void AddMaster(int n, int kind, std::vector<int> comps) {
    // Session 0 for kind 10 and 1 otherwise, matching the fixture in the combine checks.
    Add(n, "", kind == 10 ? 0 : 1);
    events[n].event_kind = kind;
    events[n].components = std::move(comps);
  }

  std::map<int, EventListEntry> events;
  std::vector<std::string> calls;
  bool retrieve_ok = true;
  bool fail_read = false;
};

class EventListControllerTest : public ::testing::Test {
 protected:
  std::vector<int> Numbers() const {
    std::vector<int> out;
    for (const auto& r : controller_.rows()) out.push_back(r.event_number);
    return out;
  }
  // Maps event numbers to row positions in the current sort. PositionOf is dereferenced, so each
  // number must be on screen.
  void Select(std::vector<int> numbers) {
    std::vector<int> positions;
    for (int n : numbers) positions.push_back(*controller_.PositionOf(n));
    controller_.SetSelection(positions);
  }

  FakeSource source_;
  EventListSortState sort_;
  ScriptedPrompter prompter_;
  std::vector<std::string> log_;
  // Declared after source_, sort_, prompter_ and log_ so those members are built before the
  // controller takes them. The callback gathers each logged line.
  EventListController controller_{source_, sort_, prompter_, [this](const std::string& l) { log_.push_back(l); }};
};

TEST_F(EventListControllerTest, ShowsUsedSlotsSortedByNumberWithNothingSelected) {
  source_.Add(12, "01/01/2015");
  source_.Add(3, "05/03/2015");
  source_.Add(100, "");
  controller_.Refresh();
  // Rows come out in ascending number order, whatever order the events were added in.
  EXPECT_EQ(Numbers(), (std::vector<int>{3, 12, 100}));
  EXPECT_TRUE(controller_.SelectedPositions().empty());
  EXPECT_TRUE(prompter_.Texts().empty());
}

TEST_F(EventListControllerTest, AnUnreadableEventsFileShowsTheErrorBoxAndNoRows) {
  source_.Add(1, "");
  controller_.Refresh();
  source_.fail_read = true;
  // The second refresh throws: the rows are cleared and error 57 is reported as coming from
  // Form_Load.
  controller_.Refresh();
  EXPECT_TRUE(controller_.rows().empty());
  EXPECT_EQ(prompter_.Texts(),
            (std::vector<std::string>{"Error 57 (Device I/O error) in procedure Form_Load of Form frmEventList"}));
  // With no rows nothing can be retrieved or deleted.
  EXPECT_FALSE(controller_.RetrieveSelected());
  EXPECT_EQ(prompter_.LastText(), "Please select an Event Record");
}

TEST_F(EventListControllerTest, HeaderClicksSortAndDateUsesTheHiddenKey) {
  source_.Add(1, "02/01/2016");
  source_.Add(2, "01/02/2015");
  source_.Add(3, "31/12/2014");
  source_.Add(4, "");
  controller_.Refresh();
  controller_.SetSelection({1});  // event 2 stays selected through the sorts
  // The first click on a column sorts ascending by the hidden date key: blank first, then
  // 31/12/2014, 01/02/2015, 02/01/2016. Text order of the shown dates would differ.
  controller_.ClickHeader(kColDate);
  EXPECT_EQ(Numbers(), (std::vector<int>{4, 3, 2, 1}));
  EXPECT_TRUE(sort_.ascending);
  controller_.ClickHeader(kColDate);
  EXPECT_EQ(Numbers(), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_FALSE(sort_.ascending);
  // After the descending date sort, event 2 sits at position 1.
  EXPECT_EQ(controller_.SelectedPositions(), (std::vector<int>{1}));
  // A click on a different column starts ascending again, and a second click on the same column
  // descends.
  controller_.ClickHeader(kColNo);
  EXPECT_EQ(Numbers(), (std::vector<int>{1, 2, 3, 4}));
  controller_.ClickHeader(kColNo);
  EXPECT_EQ(Numbers(), (std::vector<int>{4, 3, 2, 1}));
  // In the order 4,3,2,1 event 2 has moved to position 2.
  EXPECT_EQ(controller_.SelectedPositions(), (std::vector<int>{2}));
  // The sort is remembered when the list is shown again.
  EventListController again(source_, sort_, prompter_);
  again.Refresh();
  EXPECT_EQ(again.rows().front().event_number, 4);
}

TEST_F(EventListControllerTest, CreateLogsAndRefusesAFullList) {
  source_.Add(1, "");
  source_.Add(2, "");
  controller_.Refresh();
  // 3 is the lowest free number. The fake does not add it, so the loop below fills every slot.
  EXPECT_EQ(controller_.CreateNewEvent(), 3);
  EXPECT_EQ(log_, (std::vector<std::string>{"Created Event 3"}));
  for (int n = 1; n <= kMaxEvents; ++n) source_.Add(n, "");
  controller_.Refresh();
  EXPECT_EQ(controller_.CreateNewEvent(), std::nullopt);
  EXPECT_EQ(prompter_.Texts(), (std::vector<std::string>{"Error - Event List is Full!"}));
  // Merge and combine also answer with the full-list message, with no rows selected, so three
  // texts are shown in all.
  EXPECT_FALSE(controller_.MergeSections());
  EXPECT_FALSE(controller_.CombineSessions());
  EXPECT_EQ(prompter_.Texts().size(), 3u);
  EXPECT_EQ(prompter_.LastText(), "Error - Event List is Full!");
}

TEST_F(EventListControllerTest, RetrieveTakesTheLastSelectedRow) {
  for (int n : {1, 2, 3}) source_.Add(n, "");
  controller_.Refresh();
  EXPECT_EQ(controller_.RetrieveSelected(), std::nullopt);
  EXPECT_EQ(prompter_.Texts(), (std::vector<std::string>{"Please select an Event Record"}));
  controller_.SetSelection({0, 1});
  // With positions 0 and 1 selected, the last one, event 2, is retrieved.
  EXPECT_EQ(controller_.RetrieveSelected(), 2);
  EXPECT_EQ(source_.calls, (std::vector<std::string>{"retrieve 2"}));
  EXPECT_EQ(log_, (std::vector<std::string>{"Retrieved Event 2"}));
  source_.retrieve_ok = false;  // a refused master is not logged
  EXPECT_EQ(controller_.RetrieveSelected(), std::nullopt);
  EXPECT_EQ(log_.size(), 1u);
}

TEST_F(EventListControllerTest, DeleteAsksForEachRowLastFirst) {
  for (int n : {1, 2, 3, 4}) source_.Add(n, "");
  controller_.Refresh();
  controller_.DeleteSelected();
  EXPECT_EQ(prompter_.Texts(), (std::vector<std::string>{"Please select an Event Record"}));
  prompter_.Clear();
  Select({1, 3, 4});
  // The questions run from the last selected row back: 4 Yes, 3 No, 1 Yes. Each defaults to No.
  prompter_.PlanAnswers({Answer::Yes, Answer::No, Answer::Yes});
  EXPECT_EQ(controller_.DeleteSelected(), (std::vector<int>{4, 1}));
  EXPECT_EQ(prompter_.Texts(),
            (std::vector<std::string>{"Confirm you want to delete Event 4?", "Confirm you want to delete Event 3?",
                                      "Confirm you want to delete Event 1?"}));
  for (const auto& e : prompter_.entries()) EXPECT_EQ(e.default_answer, Answer::No);
  // The rows are read again after the deletions, leaving events 2 and 3.
  EXPECT_EQ(Numbers(), (std::vector<int>{2, 3}));
  EXPECT_EQ(source_.calls, (std::vector<std::string>{"delete 4", "delete 1"}));
}

TEST_F(EventListControllerTest, AComponentCannotBeDeletedButItsMasterCan) {
  for (int n : {1, 2, 4}) source_.Add(n, "");
  source_.AddMaster(3, 9, {1, 2});
  controller_.Refresh();
  Select({2});
  controller_.DeleteSelected();
  // Event 2 belongs to master 3, so the deletion stops with that message and the source is never
  // called.
  EXPECT_EQ(prompter_.Texts(), (std::vector<std::string>{"Cannot delete Event 2 as it is used by Event 3"}));
  EXPECT_TRUE(source_.calls.empty());
  // With the master deleted first (it is examined first), its sections go free.
  prompter_.Clear();
  Select({1, 3, 4});
  // Rows are asked from last back: 4 No, 3 Yes, then 1 Yes, which is free once its master is gone.
  prompter_.PlanAnswers({Answer::No, Answer::Yes, Answer::Yes});
  EXPECT_EQ(controller_.DeleteSelected(), (std::vector<int>{3, 1}));
  // Stopping at a component leaves the rows before it unasked.
  source_.AddMaster(5, 10, {2, 4});
  controller_.Refresh();
  prompter_.Clear();
  Select({2, 4});
  // Examining 4 first hits master 5, which stops the whole deletion before event 2 is asked about.
  EXPECT_TRUE(controller_.DeleteSelected().empty());
  EXPECT_EQ(prompter_.Texts(), (std::vector<std::string>{"Cannot delete Event 4 as it is used by Event 5"}));
}

TEST_F(EventListControllerTest, MergeMakesAMasterAndSelectsIt) {
  source_.Add(3, "", 1, 6);
  source_.Add(5, "", 1, 5);
  source_.Add(7, "", 1, 4);
  source_.Add(1, "");
  controller_.Refresh();
  // Selected out of order, the components are still listed in row order, 3 5 7. The master takes
  // 2, the lowest free number.
  Select({7, 3, 5});
  prompter_.PlanAnswers({Answer::Yes});
  const auto master = controller_.MergeSections();
  ASSERT_EQ(master, 2);
  EXPECT_EQ(prompter_.Texts(), (std::vector<std::string>{"Combine Events 3 5 7 ?", "Combined to Multi-Event 2"}));
  EXPECT_EQ(prompter_.entries().back().icon, Icon::Info);
  EXPECT_EQ(Numbers(), (std::vector<int>{1, 2, 3, 5, 7}));
  // The new master is selected and made current at row position 1.
  EXPECT_EQ(controller_.SelectedPositions(), (std::vector<int>{1}));
  EXPECT_EQ(controller_.current_row(), 1);
  const auto& row = controller_.rows()[1];
  // Each component number is followed by a space, and the Tb cell holds the summed tables, 6+5+4 =
  // 15.
  EXPECT_EQ(row.cells[kColComponents], "3 5 7 ");
  EXPECT_EQ(row.cells[kColTb], "15");
  // Merging again is refused: they already belong to master 2.
  prompter_.Clear();
  Select({3, 5});
  EXPECT_FALSE(controller_.MergeSections());
  EXPECT_EQ(prompter_.Texts(), (std::vector<std::string>{"Error - Event 3 already part of Multi Event 2"}));
}

TEST_F(EventListControllerTest, CombineSessionsOfOneSessionIsRefused) {
  source_.Add(1, "");
  source_.Add(2, "");
  controller_.Refresh();
  controller_.SetSelection({0, 1});
  // Both events are in session 1, so the refusal comes before CombineEvents is ever called.
  EXPECT_FALSE(controller_.CombineSessions());
  EXPECT_EQ(prompter_.Texts(), (std::vector<std::string>{"Multisession must have more than 1 Session"}));
  EXPECT_TRUE(source_.calls.empty());
}

TEST_F(EventListControllerTest, PrintTableLeavesOutTheHiddenColumn) {
  source_.Add(2, "05/03/2015");
  source_.Add(1, "01/01/2014");
  controller_.Refresh();
  const GridTable t = controller_.PrintTable();
  EXPECT_EQ(t.title, "Events List");
  EXPECT_EQ(t.file_name, "EventsList");
  // Twelve columns are printed, ending with Components; the hidden date key is not among them.
  ASSERT_EQ(t.headers.size(), 12u);
  EXPECT_EQ(t.headers.back(), "Components");
  ASSERT_EQ(t.rows.size(), 2u);
  // Numbers are padded to width three, and dates are printed with a two-digit year.
  EXPECT_EQ(t.rows[0][0], "  1");
  EXPECT_EQ(t.rows[1][2], "05/03/15");
  EXPECT_EQ(t.rows[1].size(), 12u);
}

TEST(CompleteMasterIndex, TablesAndBoardsOfMasters) {
  std::vector<CombineSlot> index(250);
  auto set = [&](int n, int session, int tables, int boards) {
    index[std::size_t(n - 1)] = CombineSlot{n, 55, session, tables, 7, boards, {}};
  };
  set(1, 1, 6, 56);
  set(2, 1, 4, 48);
  set(3, 2, 10, 40);
  set(4, 13, 1, 1);
  // Index 9 holds master 10 of kind 9 over events 1 and 2. Index 10 holds master 11 of kind 10
  // over events 1 to 4.
  index[9] = CombineSlot{10, 9, 1, 0, 0, 0, {1, 2}};
  index[10] = CombineSlot{11, 10, 0, 0, 0, 0, {1, 2, 3, 4}};
  ScriptedPrompter prompter;
  CompleteMasterIndex(index, prompter);
  // Master 10's tables sum as 6+4 = 10, and its boards take the larger of 56 and 48.
  EXPECT_EQ(index[9].tables, 10);
  EXPECT_EQ(index[9].boards, 56);
  EXPECT_EQ(index[10].tables, 10);       // session 1 only
  EXPECT_EQ(index[10].boards, 56 + 40);  // the largest of each session
  // Event 4's session 13 draws the one message, and its single board is not among the 56 + 40
  // counted.
  EXPECT_EQ(prompter.Texts(), (std::vector<std::string>{"Multisession has invalid Session in Event 4"}));
}

}  // namespace
}  // namespace swisspairs
