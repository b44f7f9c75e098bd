#pragma once
// The event being worked on: its master and the records of all its
// components, the current event number and the session component list.
// Screens change these records in memory and save them through EventStore.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "store/board_record.h"
#include "store/event_record.h"
#include "store/names_record.h"

namespace swisspairs {

// The four records of one event number.
struct EventRecords {
  EventRecord event;
  BoardRecord board;
  ContractRecord contract;
  NamesRecord names;
};

struct LoadedEvent {
  // The master being worked on; 0 before the first load or create.
  int current_event_number = 0;
  // The records in memory by event number: the master and, for a master
  // of kind 9 or 10, each of its components.
  std::map<int, EventRecords> records;
  // The full component list of a loaded multi-session master, so that a
  // narrowing to one session (SetSession) can be undone.
  std::vector<std::uint8_t> session_components;
  // "Event n   Club ..." caption of the event screens, and the same without
  // the event number for reports.
  std::string heading;
  std::string report_heading;

  // The records of event n; std::out_of_range when they are not in memory.
  EventRecords& At(int n) { return records.at(n); }
  const EventRecords& At(int n) const { return records.at(n); }
  // The current master's records; std::out_of_range when none is loaded.
  EventRecords& Master() { return records.at(current_event_number); }
  const EventRecords& Master() const { return records.at(current_event_number); }
};

// Builds both headings of event n (which must be in memory) into ev.
void SetEventHeaders(LoadedEvent& ev, int n);

// The scoring part of the heading, e.g. "Swiss Pairs->VPs".
std::string ScoringDescription(const EventRecord& rec);

// Narrows the current multi-session master's Components to the components
// of session s, in order, taken from the session component list.  Does
// nothing unless the current event is a loaded multi-session master.
void SetSession(LoadedEvent& ev, int session);

// Puts the session component list back into the current master's
// Components and ComponentCount.  Does nothing unless the current event is
// a loaded multi-session master.
void RestoreComponents(LoadedEvent& ev);

}  // namespace swisspairs
