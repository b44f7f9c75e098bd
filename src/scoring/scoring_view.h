#pragma once
// The scoring engine's view of the event being worked on: the current master
// and the section records of one session, taken from a LoadedEvent.
//
// The view points into ev.records; it owns nothing.  It stays valid while
// those EventRecords entries live, that is until the event is loaded again
// (LoadEvent, LoadNewEvent, CreateEvent replace ev wholesale), until a record
// is added to or removed from ev.records, or until ev itself is destroyed.
// Changing values inside the records (scores, movement, Components) keeps it
// valid; a save (BackupEvent) does too.  Make a fresh view after any reload.

#include "scoring/board_scores.h"
#include "store/loaded_event.h"

namespace swisspairs {

// The master of ev.current_event_number with its sections, first section
// first:
// - an ordinary event (one section record): that record is both the master
//   and the one section;
// - a multi-section master: its components in the order of its Components;
// - a multi-session master: the components of `session`, in the order of the
//   full session component list (LoadedEvent::session_components), so the
//   view never depends on whether Components is narrowed at the time.
// `session` 0 takes every section.  An event that is not multi-session has
// one session: 0 and 1 both give all its sections.  A session the event does
// not have gives a view with no sections.
//
// Throws SpError (kErrGeneric) when no event is current, when a component is
// not in memory or names the master itself, and when `session` is negative.
ScoringEvent MakeScoringEvent(LoadedEvent& ev, int session);

}  // namespace swisspairs
