// The scoring view over a loaded event: which section records it takes, in
// which order, and what it refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/error_report.h"
#include "scoring/scoring_view.h"

namespace swisspairs {
namespace {

// A master `n` of `kind` whose components are (event number, session) pairs.
LoadedEvent Combined(int n, std::uint8_t kind, const std::vector<std::pair<int, int>>& components) {
  LoadedEvent ev;
  ev.current_event_number = n;
  EventRecord& master = ev.records[n].event;
  master.EventKind = kind;
  master.ComponentCount = static_cast<std::uint8_t>(components.size());
  for (std::size_t i = 0; i < components.size(); ++i) {
    master.Components[i] = static_cast<std::uint8_t>(components[i].first);
    EventRecord& section = ev.records[components[i].first].event;
    section.EventKind = kKindSection;
    section.Session = static_cast<std::int16_t>(components[i].second);
  }
  if (kind == kKindMultiSession) {
    for (const auto& c : components) ev.session_components.push_back(static_cast<std::uint8_t>(c.first));
  }
  return ev;
}

// The event numbers of the view's sections, found back through the records.
std::vector<int> Numbers(LoadedEvent& ev, const ScoringEvent& view) {
  std::vector<int> out;
  for (const ScoringSection& s : view.sections) {
    for (auto& [k, r] : ev.records) {
      if (&r.event == s.event) {
        EXPECT_EQ(&r.board, s.boards);
        EXPECT_EQ(&r.contract, s.contracts);
        out.push_back(k);
      }
    }
  }
  return out;
}

TEST(MakeScoringEvent, TakesTheSectionsOfTheSession) {
  struct Case {
    std::string label;
    std::uint8_t kind;
    int session;
    std::vector<int> expected;
  };
  // Components listed out of number order: the view keeps the master's order.
  const std::vector<std::pair<int, int>> two_sessions = {{7, 1}, {2, 1}, {4, 2}, {5, 2}};
  const std::vector<Case> cases = {
      {"all sessions", kKindMultiSession, 0, {7, 2, 4, 5}},
      {"session 1", kKindMultiSession, 1, {7, 2}},
      {"session 2", kKindMultiSession, 2, {4, 5}},
      {"multi-section, all", kKindMultiSection, 0, {7, 2, 4, 5}},
      {"multi-section, its one session", kKindMultiSection, 1, {7, 2, 4, 5}},
      {"a session the event lacks", kKindMultiSession, 3, {}},
      {"second session of a multi-section event", kKindMultiSection, 2, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    LoadedEvent ev = Combined(10, c.kind, two_sessions);
    ScoringEvent view = MakeScoringEvent(ev, c.session);
    EXPECT_EQ(view.master, &ev.records[10].event);
    EXPECT_EQ(Numbers(ev, view), c.expected);
  }
}

TEST(MakeScoringEvent, IgnoresANarrowedComponentList) {
  LoadedEvent ev = Combined(10, kKindMultiSession, {{1, 1}, {2, 1}, {3, 2}});
  SetSession(ev, 2);
  ASSERT_EQ(ev.records[10].event.ComponentCount, 1);
  EXPECT_EQ(Numbers(ev, MakeScoringEvent(ev, 1)), (std::vector<int>{1, 2}));
  EXPECT_EQ(Numbers(ev, MakeScoringEvent(ev, 0)), (std::vector<int>{1, 2, 3}));
  // Making a view changes nothing in the master.
  EXPECT_EQ(ev.records[10].event.ComponentCount, 1);
}

TEST(MakeScoringEvent, AnOrdinaryEventIsItsOwnSection) {
  LoadedEvent ev;
  ev.current_event_number = 3;
  ev.records[3].event.EventKind = kKindSection;
  for (int session : {0, 1}) {
    ScoringEvent view = MakeScoringEvent(ev, session);
    EXPECT_EQ(view.master, &ev.records[3].event);
    EXPECT_EQ(Numbers(ev, view), std::vector<int>{3});
  }
  EXPECT_TRUE(MakeScoringEvent(ev, 2).sections.empty());
  // The view writes into the loaded records.
  MakeScoringEvent(ev, 0).sections[0].contracts->At(1, 1).ScoreCode = 420;
  EXPECT_EQ(ev.records[3].contract.At(1, 1).ScoreCode, 420);
}

TEST(MakeScoringEvent, RefusesWhatIsNotThere) {
  struct Case {
    std::string label;
    LoadedEvent ev;
    int session;
  };
  LoadedEvent missing = Combined(10, kKindMultiSession, {{1, 1}, {2, 2}});
  missing.records.erase(2);
  LoadedEvent self = Combined(10, kKindMultiSection, {{1, 1}});
  self.records[10].event.Components[0] = 10;
  LoadedEvent none;
  std::vector<Case> cases;
  cases.push_back({"component not in memory", missing, 1});
  cases.push_back({"component naming the master", self, 0});
  cases.push_back({"negative session", Combined(10, kKindMultiSession, {{1, 1}}), -1});
  cases.push_back({"nothing loaded", none, 0});
  for (Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_THROW(MakeScoringEvent(c.ev, c.session), SpError);
  }
}

}  // namespace
}  // namespace swisspairs
