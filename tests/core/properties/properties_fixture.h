#pragma once
// A two-session event in memory for the pair-properties tests, with a
// player file whose players carry strat letters.
//
// Master 20 (multi-session) lists sections 21 (A, 3 pairs) and 22 (B, 3
// pairs) in session 1 and 23 (A, 3 pairs) in session 2.  Event pairs:
//   1 Cid Cole & Bob Baker   (C, B)     4 Ann Able & Dee Dunn   (A, X)
//   2 Dee Dunn & Fay Ford    (X, D)     5 Bob Baker & Eve Eden  (B, blank)
//   3 Jim Visitor & Ann Able (-, A)     6 Cid Cole & Dee Dunn   (C, X)
// Session 2's record holds marker values that must never change.

#include <string>

#include "common/prompter.h"
#include "common/settings_store.h"
#include "players/name_decoder.h"
#include "properties/properties_controller.h"
#include "store/player_store.h"
#include "support/temp_folder.h"

namespace swisspairs::test {

// Saves and reloads are counted; a reload puts back the records as they
// were at the last save.
class MemoryPropertiesAccess : public PropertiesEventAccess {
 public:
  LoadedEvent& Event() override { return ev; }
  bool BackupEvent() override {
    ++saves;
    if (save_ok) saved = ev;
    return save_ok;
  }
  bool ReloadEvent() override {
    ++reloads;
    ev = saved;
    return true;
  }
  LoadedEvent ev;
  LoadedEvent saved;
  int saves = 0;
  int reloads = 0;
  bool save_ok = true;
};

class PropertiesWorld {
 public:
  PropertiesWorld() {
    AddPlayer("Ann", "Able", "A", "a100", 5);
    AddPlayer("Bob", "Baker", "B", "", 0);
    AddPlayer("Cid", "Cole", "C", "C300", 7);
    AddPlayer("Dee", "Dunn", "X", "", 0);
    AddPlayer("Eve", "Eden", "", "", 0);
    AddPlayer("Fay", "Ford", "D", "", 0);
    LoadedEvent& ev = access.ev;
    ev.current_event_number = 20;
    ev.heading = "Event 20   Riverside";
    EventRecord& m = ev.records[20].event;
    m.EventKind = kKindMultiSession;
    m.ComponentCount = 3;
    m.Components[0] = 21;
    m.Components[1] = 22;
    m.Components[2] = 23;
    ev.session_components = {21, 22, 23};
    m.MissingPairs[0] = 5;
    Section(21, "A", 1, {{"Cid Cole", "Bob Baker"}, {"Dee Dunn", "Fay Ford"}, {"Jim Visitor", "Ann Able"}});
    Section(22, "B", 1, {{"Ann Able", "Dee Dunn"}, {"Bob Baker", "Eve Eden"}, {"Cid Cole", "Dee Dunn"}});
    Section(23, "A", 2, {{"Ann Able", "Bob Baker"}, {"Cid Cole", "Dee Dunn"}, {"Eve Eden", "Fay Ford"}});
    EventRecord& s2 = ev.records[23].event;
    for (int i = 0; i < 3; ++i) {
      s2.PairAdjust[i] = 7;
      s2.CarryForward[i] = 7;
      s2.Category[i] = "ZZ";
      s2.StratLevel[i] = "Q";
      s2.GradingExempt[i] = 9;
    }
    access.saved = ev;
  }

  EventRecord& Record(int n) { return access.ev.records.at(n).event; }

  TempFolder temp;
  PlayerStore store{temp.path() / "SPMembers.dat"};
  ScriptedPrompter prompter;
  SettingsStore settings{temp.path() / "config"};
  NameDecoder decoder{store, prompter, NameOptions{}};
  MemoryPropertiesAccess access;

 private:
  void AddPlayer(const char* first, const char* surname, const char* strat, const char* number, int rank) {
    PlayerRecord r = InitialiseMember();
    r.FirstName = first;
    r.Surname = surname;
    r.PlayerStrat = strat;
    r.NBONumber = number;
    r.MPRank = static_cast<std::int16_t>(rank);
    store.AddMember(r);
  }
  void Section(int n, const char* name, int session, std::initializer_list<std::pair<const char*, const char*>> pairs) {
    EventRecords& recs = access.ev.records[n];
    recs.event.EventKind = kKindSection;
    recs.event.SectionName = name;
    recs.event.Session = static_cast<std::int16_t>(session);
    recs.event.Pairs = static_cast<std::int16_t>(pairs.size());
    int i = 0;
    for (const auto& [first, second] : pairs) {
      recs.names.FirstPlayer[static_cast<std::size_t>(i)] = first;
      recs.names.SecondPlayer[static_cast<std::size_t>(i)] = second;
      recs.event.StratLevel[static_cast<std::size_t>(i)] = 'A';
      ++i;
    }
  }
};

}  // namespace swisspairs::test
