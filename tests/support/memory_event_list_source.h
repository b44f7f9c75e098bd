/*
 * Keeps events in a map ordered by event number and answers the EventListSource calls from it, so
 * screen tests need no events file. ReadEventList rebuilds a snapshot on every call, with entries
 * in number order and each event's index slot at its number minus one. Add seeds the events, and
 * CreateEvent and CombineEvents both pick the lowest unused number.
 */
#pragma once
// An events file in memory behind the event list, for screen tests.

#include <map>

#include "store/event_list_controller.h"

namespace swisspairs::test {

class MemorySource : public EventListSource {
 public:
  EventListSnapshot ReadEventList() override {
    EventListSnapshot s;
    s.index.resize(kMaxEvents);
    for (const auto& [n, e] : events) {
      s.entries.push_back(e);
      // Event numbers must run from 1 to kMaxEvents for this slot index to stay in range.
      CombineSlot& slot = s.index[std::size_t(n - 1)];
      slot = CombineSlot{n, e.event_kind, e.session, e.tables, e.rounds, e.boards, {}};
      for (std::size_t i = 0; i < e.components.size(); ++i) slot.components[i] = e.components[i];
    }
    return s;
  }
  // Reports the lowest free number but stores nothing, so two calls in a row give the same number.
  std::optional<int> CreateEvent() override {
    int n = 1;
    while (events.count(n)) ++n;
    return n;
  }
  bool RetrieveEvent(int) override { return true; }
  bool DeleteEvent(int n) override { return events.erase(n) == 1; }
  std::optional<int> CombineEvents(const CombinePlan& plan) override {
    int m = 1;
    while (events.count(m)) ++m;
    // The combined entry copies its first component, which must already be in the map, since at
    // throws otherwise.
    EventListEntry e = events.at(plan.components.front());
    e.event_number = m;
    e.event_kind = plan.kind;
    e.components = plan.components;
    events[m] = e;
    return m;
  }
  void Add(int n, const char* name, const char* date) {
    EventListEntry e;
    e.event_number = n;
    e.event_kind = 55;
    e.event_name = name;
    e.event_date = date;
    e.tables = 5;
    e.rounds = 7;
    e.boards = 56;
    events[n] = e;
  }
  std::map<int, EventListEntry> events;
};

}  // namespace swisspairs::test
