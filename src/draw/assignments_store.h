#pragma once
// The Assignments screen's access to the event store, the loaded event and
// the event's ranking.  All three are borrowed.

#include "common/prompter.h"
#include "draw/assignments_controller.h"
#include "draw/ranking_standings.h"
#include "store/event_store.h"
#include "store/loaded_event.h"

namespace swisspairs {

class StoreAssignmentsAccess : public AssignmentsEventAccess {
 public:
  StoreAssignmentsAccess(LoadedEvent& ev, EventStore& store, Prompter& prompter)
      : ev_(ev), store_(store), prompter_(prompter) {}

  LoadedEvent& Event() override { return ev_; }
  bool BackupEvent() override { return store_.BackupEvent(ev_, ev_.current_event_number); }
  // The data folder's Reports folder, made when it is not there yet.
  std::filesystem::path ReportsFolder() override;
  std::unique_ptr<Standings> MakeStandings() override { return MakeRankingStandings(ev_, prompter_); }

 private:
  LoadedEvent& ev_;
  EventStore& store_;
  Prompter& prompter_;
};

}  // namespace swisspairs
