#pragma once
// The event being worked on for the whole run: the event store of the data
// folder and the loaded event, offered to the screens through the small
// interfaces each screen group declares for what it needs of the store.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/prompter.h"
#include "common/settings_store.h"
#include "details/details_controller.h"
#include "scoring/score_entry.h"
#include "startup/bos_start.h"
#include "startup/program_state.h"
#include "store/event_list_controller.h"
#include "store/event_store.h"
#include "store/loaded_event.h"

namespace swisspairs {
class StoreDetailsAccess;
class StoreScoreEntryAccess;
class StoreNamesAccess;
class NamesEventAccess;
class StoreAssignmentsAccess;
class AssignmentsEventAccess;
class StoreEventListSource;
}  // namespace swisspairs

namespace swisspairs::app {

class EventSession : public EventListSource, public BosEventAccess {
 public:
  // Opens the event store of the data files start-up chose.  `prompter` and
  // `settings` must outlive the session.
  EventSession(const ProgramState& state, Prompter& prompter, const SettingsStore& settings);
  ~EventSession() override;
  EventSession(const EventSession&) = delete;
  EventSession& operator=(const EventSession&) = delete;

  LoadedEvent& loaded() { return loaded_; }
  int current_event() const { return loaded_.current_event_number; }
  const std::string& heading() const { return loaded_.heading; }
  // The details screen's view of the same store and loaded event.
  DetailsEventAccess& details();

  // The score-entry screen's view of the same store and loaded event, and
  // the list positions it had when it was last left in this run.
  ScoreEntryAccess& score_entry();
  ScoreEntryMemory& score_memory() { return score_memory_; }
  // The names screen's view of the same store and loaded event.
  NamesEventAccess& names();
  // The Assignments screen's view of the same store and loaded event.
  AssignmentsEventAccess& assignments();

  // BackupData: the new backup folder, or nullopt after the store's message.
  std::optional<std::filesystem::path> BackupData();
  // MultiComponent for the current event: true when it is a section record
  // named by a master.
  bool CurrentIsComponent();

  // Shared by the event list and BOSStart.
  std::optional<int> CreateEvent() override;

  // EventListSource
  EventListSnapshot ReadEventList() override;
  bool RetrieveEvent(int event_number) override;
  bool DeleteEvent(int event_number) override;
  std::optional<int> CombineEvents(const CombinePlan& plan) override;
  void ClearEventHeading() override { loaded_.heading.clear(); }

  // BosEventAccess
  std::vector<NamedEvent> UsedEvents() override;
  std::optional<int> MasterOf(int n) override;
  bool LoadNewEvent(int n) override;
  EventRecord& Event(int n) override;

 private:
  Prompter& prompter_;
  std::unique_ptr<EventStore> store_;
  LoadedEvent loaded_;
  std::unique_ptr<StoreDetailsAccess> details_;
  std::unique_ptr<StoreScoreEntryAccess> score_entry_;
  std::unique_ptr<StoreNamesAccess> names_;
  std::unique_ptr<StoreAssignmentsAccess> assignments_;
  ScoreEntryMemory score_memory_;
  // The event list's combining, the same as the command line's.
  std::unique_ptr<StoreEventListSource> list_source_;
};

}  // namespace swisspairs::app
