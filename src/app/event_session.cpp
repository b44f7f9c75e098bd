/*
 * Owns the data folder's event store and the single loaded event, and builds each screen's access
 * object over those two, so every screen reads and saves the same in-memory event. The members are
 * initialised in declaration order: the store and loaded_ exist before the accesses that hold
 * references to them. List, retrieve, delete, create and BOS lookups go to the store directly,
 * while combining is handed to the list source.
 */
#include "app/event_session.h"

#include "common/error_report.h"
#include "details/store_details_access.h"
#include "draw/assignments_store.h"
#include "players/names_controller.h"
#include "scoring/score_entry_store.h"
#include "store/event_combine.h"
#include "store/event_index.h"
#include "store/event_list_file.h"
#include "store/event_store.h"
#include "store/store_event_list_source.h"

namespace swisspairs::app {
namespace {


DataFiles FilesFor(const ProgramState& state) {
  // Start-up fills the file names; should it have stopped early, the
  // defaults of the data folder are the ones to use.
  return state.files.events.empty() ? DefaultDataFiles(DataPaths{state.program_folder})
                                    : state.files;
}

}  // namespace

EventSession::EventSession(const ProgramState& state, Prompter& prompter,
                           const SettingsStore& settings)
    : prompter_(prompter),
      store_(std::make_unique<EventStore>(DataPaths{state.program_folder}, FilesFor(state),
                                          prompter, settings)),
      details_(std::make_unique<StoreDetailsAccess>(*store_, loaded_, prompter)),
      score_entry_(std::make_unique<StoreScoreEntryAccess>(loaded_, *store_, prompter)),
      names_(std::make_unique<StoreNamesAccess>(*store_, loaded_)),
      assignments_(std::make_unique<StoreAssignmentsAccess>(loaded_, *store_, prompter)),
      list_source_(std::make_unique<StoreEventListSource>(*store_, loaded_, prompter)) {
  // In BOS mode the table-scorer log lives in the BOS event's folder.
  if (!state.reports_folder.empty()) store_->set_reports_folder(state.reports_folder);
}

EventSession::~EventSession() = default;

DetailsEventAccess& EventSession::details() { return *details_; }

ScoreEntryAccess& EventSession::score_entry() { return *score_entry_; }

NamesEventAccess& EventSession::names() { return *names_; }

AssignmentsEventAccess& EventSession::assignments() { return *assignments_; }

std::optional<std::filesystem::path> EventSession::BackupData() {
  std::filesystem::path folder;
  // The folder filled through the out-parameter is returned only when the store reports success.
  if (!store_->BackupData(&folder)) return std::nullopt;
  return folder;
}

bool EventSession::CurrentIsComponent() {
  const int n = loaded_.current_event_number;
  // Event numbers start at 1, so zero or a negative number means no event is loaded and cannot be
  // a component.
  if (n < 1) return false;
  EventIndex index;
  // An index that cannot be built also gives false; the master number MultiComponent finds is not
  // used here.
  if (!store_->BuildEventIndex(index)) return false;
  int master = 0;
  return MultiComponent(index, n, &master);
}

std::optional<int> EventSession::CreateEvent() {
  // The store is given loaded_ to update, so on success the new event's number is read back from
  // it.
  if (!store_->CreateEvent(loaded_)) return std::nullopt;
  return loaded_.current_event_number;
}

EventRecord& EventSession::Event(int n) { return loaded_.At(n).event; }

EventListSnapshot EventSession::ReadEventList() {
  EventListSnapshot snapshot;
  store_->ReadEventList(snapshot);
  return snapshot;
}

bool EventSession::RetrieveEvent(int event_number) {
  // A master's components are checked as a combination would be, except
  // against other masters.
  auto check = [this](const EventRecord& master, int) {
    EventListSnapshot snapshot = ReadEventList();
    CompleteMasterIndex(snapshot.index, prompter_);
    std::vector<int> components;
    // The copy stops at kMaxComponents even if the record's count is larger, and a negative count
    // gives an empty list; the uncapped count is still passed below.
    const int count = std::min<int>(master.ComponentCount, kMaxComponents);
    for (int i = 0; i < count; ++i) components.push_back(master.Components[std::size_t(i)]);
    return ValidComponents(snapshot.index, false, components, master.EventKind, master.Sessions,
                           master.ComponentCount, master.Tables, master.Rounds, prompter_);
  };
  return store_->RetrieveEvent(loaded_, event_number, check);
}

bool EventSession::DeleteEvent(int event_number) { return store_->DeleteEvent(event_number); }

std::optional<int> EventSession::CombineEvents(const CombinePlan& plan) {
  return list_source_->CombineEvents(plan);
}

std::vector<BosEventAccess::NamedEvent> EventSession::UsedEvents() {
  std::vector<NamedEvent> out;
  // Keeps the list's order; an empty event list gives an empty vector.
  for (const auto& entry : ReadEventList().entries) {
    out.push_back({entry.event_number, entry.event_name});
  }
  return out;
}

std::optional<int> EventSession::MasterOf(int n) {
  EventIndex index;
  // nullopt both when the index cannot be built and when n is not a component of any master.
  if (!store_->BuildEventIndex(index)) return std::nullopt;
  int master = 0;
  if (!MultiComponent(index, n, &master)) return std::nullopt;
  return master;
}

bool EventSession::LoadNewEvent(int n) { return store_->LoadNewEvent(loaded_, n); }

}  // namespace swisspairs::app
