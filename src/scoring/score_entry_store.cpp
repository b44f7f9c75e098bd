/*
 * Serves the score-entry controller from a loaded event: views come from MakeScoringEvent, and
 * saves turn the changed-record marks into record choices for EventStore::SaveRecords.
 */
#include "scoring/score_entry_store.h"

#include <stdexcept>

#include "scoring/scoring_view.h"

namespace swisspairs {

ScoringEvent StoreScoreEntryAccess::SessionView(int session) {
  try {
    return MakeScoringEvent(ev_, session);
  } catch (const std::exception& e) {
    // A view that cannot be built is shown as an error box and answered with an empty view.
    prompter_.Message(e.what(), Icon::Error);
    return {};
  }
}

std::vector<RecordChoice> StoreScoreEntryAccess::Choices(const ScoringEvent& view,
                                                         const ChangedRecords& changed) const {
  std::vector<RecordChoice> out;
  // Matches records by address, so the view's records must point into ev_.records; an unmatched
  // one gives number 0.
  auto number_of = [&](const EventRecord* rec) {
    for (const auto& [n, r] : ev_.records) {
      if (&r.event == rec) return n;
    }
    return 0;
  };
  if (changed.master_event) out.push_back({number_of(view.master), kSaveEventRecord});
  for (std::size_t i = 0; i < changed.sections.size() && i < view.sections.size(); ++i) {
    if (changed.sections[i] != 0) out.push_back({number_of(view.sections[i].event), changed.sections[i]});
  }
  return out;
}

bool StoreScoreEntryAccess::SaveRecords(const ScoringEvent& view, const ChangedRecords& changed) {
  return store_.SaveRecords(ev_, Choices(view, changed));
}

}  // namespace swisspairs
