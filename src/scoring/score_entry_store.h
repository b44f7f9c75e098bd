#pragma once
// The score-entry screen's access to the event store and the loaded event:
// views through MakeScoringEvent and partial saves through
// EventStore::SaveRecords.  Both objects are borrowed.

#include "scoring/score_entry.h"
#include "store/event_store.h"
#include "store/loaded_event.h"

namespace swisspairs {

class StoreScoreEntryAccess : public ScoreEntryAccess {
 public:
  StoreScoreEntryAccess(LoadedEvent& ev, EventStore& store, Prompter& prompter)
      : ev_(ev), store_(store), prompter_(prompter) {}

  ScoringEvent SessionView(int session) override;
  // Maps the view's records back to their event numbers and saves them as
  // one step.
  bool SaveRecords(const ScoringEvent& view, const ChangedRecords& changed) override;
  std::string Caption() override { return ev_.heading; }
  void MakeSessionCurrent(int session) override { SetSession(ev_, session); }
  void Leave() override { RestoreComponents(ev_); }

  // The choices SaveRecords hands to the store (tests and the benchmark).
  std::vector<RecordChoice> Choices(const ScoringEvent& view, const ChangedRecords& changed) const;

 private:
  LoadedEvent& ev_;
  EventStore& store_;
  Prompter& prompter_;
};

}  // namespace swisspairs
