/*
 * Turns the current event of a LoadedEvent into a ScoringEvent: a pointer to the master record
 * plus, for each chosen section, pointers to its event, board and contract records in ev.records.
 * An event that is not a master is its own single section. A master's components come from its
 * Components, or for a multi-session master from the loaded session component list. Each component
 * is then looked up in ev.records and kept or skipped by session.
 */
#include "scoring/scoring_view.h"

#include <string>
#include <vector>

#include "common/error_report.h"
#include "store/event_checks.h"

namespace swisspairs {
namespace {

// Stores addresses only, so the section is valid only as long as the EventRecords entry `r` stays
// in the map.
ScoringSection SectionOf(EventRecords& r) { return {&r.event, &r.board, &r.contract}; }

[[noreturn]] void Fail(const std::string& text) { throw SpError(kErrGeneric, text); }

}  // namespace

ScoringEvent MakeScoringEvent(LoadedEvent& ev, int session) {
  const int n = ev.current_event_number;
  auto master_it = ev.records.find(n);
  if (n < 1 || master_it == ev.records.end()) Fail("No event is loaded");
  EventRecord& master = master_it->second.event;

  if (session < 0) Fail("Session " + std::to_string(session) + " of event " + std::to_string(n));

  ScoringEvent view;
  view.master = &master;
  // For anything but a multi-session master, 0 and 1 both mean the whole event; any other session
  // gives an empty view.
  const bool one_session_wanted = session == 0 || session == 1;
  if (!IsMasterKind(master.EventKind)) {
    if (one_session_wanted) view.sections.push_back(SectionOf(master_it->second));
    return view;
  }

  std::vector<int> components;
  const bool multi_session = master.EventKind == kKindMultiSession;
  if (multi_session && !ev.session_components.empty()) {
    components.assign(ev.session_components.begin(), ev.session_components.end());
  } else {
    components = ComponentList(master);
  }
  for (int c : components) {
    auto it = ev.records.find(c);
    // This check runs before the session filter, so a missing component throws even when its
    // session is not the one asked for.
    if (c == n || it == ev.records.end()) {
      Fail("Component " + std::to_string(c) + " of event " + std::to_string(n) + " is not loaded");
    }
    // Multi-session: keep the component when `session` is 0 or equals its Session. Otherwise keep
    // all components only for session 0 or 1, e.g. session 2 on a multi-section master keeps none.
    if (multi_session ? session != 0 && it->second.event.Session != session : !one_session_wanted) continue;
    view.sections.push_back(SectionOf(it->second));
  }
  return view;
}

}  // namespace swisspairs
