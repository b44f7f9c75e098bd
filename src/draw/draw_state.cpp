/*
 * Builds the draw's working state from the loaded event: the sections to draw, the running table
 * list over the session-1 sections, and the met/bye/triple history read from the stored movement
 * of earlier rounds. It also reads the missing pairs and sitters from the master record.
 * DrawHistory keeps flat byte tables indexed directly by pair number, with slot 0 unused, so
 * callers pass pair numbers straight in. CheckDrawFields repeats the range rules that the readers
 * here apply without a word and turns each breach into a warning line, so a change to one reader's
 * rule also belongs there.
 */
#include "draw/draw_state.h"

#include <algorithm>

#include "store/numbering.h"

namespace swisspairs {

namespace {

// Strips spaces only, not tabs; an all-space name becomes empty.
std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// Clamping keeps a damaged Tables count from driving the table loops past the section's movement
// arrays or producing negative counts.
int TableCount(const EventRecord& rec) { return std::clamp<int>(rec.Tables, 0, kMaxSectionTables); }

}  // namespace

const TableListEntry& TableList::At(int running) const {
  // An out-of-range running number yields the default entry, so Label gives " 0" rather than
  // failing.
  if (running < 1 || running > size()) return none_;
  return entries_[static_cast<std::size_t>(running - 1)];
}

std::string TableList::Label(int running) const {
  const TableListEntry& e = At(running);
  return e.section + " " + std::to_string(e.table);
}

// met_ is a flat (kDrawPairs+1)-square matrix so pair numbers index it without an offset; row and
// column 0 stay unused.
DrawHistory::DrawHistory()
    : met_(static_cast<std::size_t>(kDrawPairs + 1) * (kDrawPairs + 1), 0),
      bye_(kDrawPairs + 1, 0),
      triple_(kDrawPairs + 1, 0) {}

void DrawHistory::Clear() {
  std::fill(met_.begin(), met_.end(), 0);
  std::fill(bye_.begin(), bye_.end(), 0);
  std::fill(triple_.begin(), triple_.end(), 0);
}

bool DrawHistory::Met(int a, int b) const {
  // Row-major lookup: for pairs 3 and 7 the cell is 3*(kDrawPairs+1)+7.
  return Valid(a) && Valid(b) && met_[static_cast<std::size_t>(a) * (kDrawPairs + 1) + b];
}

// Both cells are set, so Met(a, b) and Met(b, a) always agree.
void DrawHistory::SetMet(int a, int b) {
  if (!Valid(a) || !Valid(b)) return;
  met_[static_cast<std::size_t>(a) * (kDrawPairs + 1) + b] = 1;
  met_[static_cast<std::size_t>(b) * (kDrawPairs + 1) + a] = 1;
}

std::vector<int> DrawSections(const LoadedEvent& ev) {
  std::vector<int> out;
  if (ev.records.find(ev.current_event_number) == ev.records.end()) return out;
  const EventRecord& master = ev.Master().event;
  if (IsMasterKind(master.EventKind)) {
    // A multi-session master narrowed to one session still draws every session.
    std::vector<int> list;
    // Session components loaded for the event override the master's own component list.
    if (!ev.session_components.empty()) {
      for (auto c : ev.session_components) list.push_back(c);
    } else {
      const int count = std::clamp<int>(master.ComponentCount, 0, kMaxComponents);
      for (int i = 0; i < count; ++i) list.push_back(master.Components[static_cast<std::size_t>(i)]);
    }
    for (int c : list) {
      // Skips empty slots, the master itself and sections whose records are not loaded.
      if (c >= 1 && c != ev.current_event_number && ev.records.count(c)) out.push_back(c);
    }
  } else {
    out.push_back(ev.current_event_number);
  }
  return out;
}

std::vector<int> FirstSessionSections(const LoadedEvent& ev) {
  std::vector<int> all = DrawSections(ev);
  if (all.empty() || ev.Master().event.EventKind != kKindMultiSession) return all;
  std::vector<int> out;
  for (int n : all) {
    if (ev.At(n).event.Session <= 1) out.push_back(n);
  }
  // If no section reports session 1 or below, all sections are kept rather than drawing on none.
  return out.empty() ? all : out;
}

TableList BuildTableList(const LoadedEvent& ev) {
  std::vector<TableListEntry> entries;
  const std::vector<int> sections = FirstSessionSections(ev);
  for (std::size_t s = 0; s < sections.size(); ++s) {
    const EventRecord& rec = ev.At(sections[s]).event;
    // The running list is capped at kDrawTables across all sections. With section A of 3 tables
    // then B of 2, running 1..3 are A 1..3 and running 4..5 are B 1..2, with section_index 1 and
    // 2.
    for (int t = 1; t <= TableCount(rec) && static_cast<int>(entries.size()) < kDrawTables; ++t) {
      entries.push_back({Trim(rec.SectionName), t, static_cast<int>(s) + 1});
    }
  }
  return TableList(std::move(entries));
}

void BuildHistory(const LoadedEvent& ev, int n, DrawHistory& history) {
  history.Clear();
  const std::vector<int> sections = DrawSections(ev);
  // Only rounds before round n count; n of 1 reads nothing and leaves the history cleared.
  for (int r = 1; r <= std::min(n - 1, kMaxRounds); ++r) {
    for (int number : sections) {
      const EventRecord& rec = ev.At(number).event;
      if (!HasRound(rec, r)) continue;
      const int tri1 = rec.TripleTable1[static_cast<std::size_t>(r - 1)];
      const int tri2 = rec.TripleTable2[static_cast<std::size_t>(r - 1)];
      for (int t = 1; t <= TableCount(rec); ++t) {
        const MovementEntry m = GetMovement(rec, r, t);
        if (m.ns_pair > 0 && m.ew_pair > 0) history.SetMet(m.ns_pair, m.ew_pair);
        // A table with a board set but only one pair seated gives that pair a bye.
        if (m.board_set > 0 && m.ns_pair > 0 && m.ew_pair <= 0) history.SetBye(m.ns_pair);
        if (m.board_set > 0 && m.ew_pair > 0 && m.ns_pair <= 0) history.SetBye(m.ew_pair);
        // Both pairs at a triple table are flagged; an empty side (0) is ignored by SetTriple's
        // range check.
        if ((tri1 > 0 && tri1 == t) || (tri2 > 0 && tri2 == t)) {
          history.SetTriple(m.ns_pair);
          history.SetTriple(m.ew_pair);
        }
      }
    }
  }
}

std::vector<int> StoredMissing(const EventRecord& master) {
  std::vector<int> out;
  for (auto p : master.MissingPairs) {
    // Slots are read up to the first value below 1; a number above kDrawPairs is skipped but does
    // not end the list.
    if (p < 1) break;
    if (p <= kDrawPairs) out.push_back(p);
  }
  return out;
}

std::vector<bool> MissingFlags(const EventRecord& master) {
  std::vector<bool> flags(kDrawPairs + 1, false);
  // The vector has kDrawPairs+1 slots so it can be indexed by pair number; StoredMissing only
  // yields numbers in 1..kDrawPairs.
  for (int p : StoredMissing(master)) flags[static_cast<std::size_t>(p)] = true;
  return flags;
}

SitterMap StoredSitters(const EventRecord& master, const std::vector<bool>& missing) {
  SitterMap map;
  std::vector<int> used;
  for (int i = 0; i < kMaxSitters; ++i) {
    const int p = master.Sitters[static_cast<std::size_t>(i)];
    const int t = master.SitterTables[static_cast<std::size_t>(i)];
    if (p < 1 || p > kDrawPairs || t < 1 || t > kDrawTables) continue;
    if (static_cast<std::size_t>(p) < missing.size() && missing[static_cast<std::size_t>(p)]) continue;
    // One sitter per table: a second one at a taken table is not seated there.
    if (std::find(used.begin(), used.end(), t) != used.end() || map.IsSitter(p)) continue;
    used.push_back(t);
    map.Set(p, t);
  }
  return map;
}

std::vector<std::string> CheckDrawFields(const LoadedEvent& ev) {
  std::vector<std::string> out;
  if (ev.records.find(ev.current_event_number) == ev.records.end()) return out;
  const EventRecord& master = ev.Master().event;
  const int tables = BuildTableList(ev).size();
  bool bad = false;
  // Uses the same stop-at-first-below-1 rule as StoredMissing, so only the numbers StoredMissing
  // actually skips are reported.
  for (auto p : master.MissingPairs) {
    if (p < 1) break;
    if (p > kDrawPairs) bad = true;
  }
  if (bad) out.push_back("MissingPairs holds a pair number outside 1..1000; it is ignored");
  bad = false;
  bool bad_table = false;
  for (int i = 0; i < kMaxSitters; ++i) {
    const int p = master.Sitters[static_cast<std::size_t>(i)];
    const int t = master.SitterTables[static_cast<std::size_t>(i)];
    // A slot with both pair and table at 0 is empty and not a fault; a bad pair is reported in
    // preference to a bad table in the same slot.
    if (p == 0 && t == 0) continue;
    if (p < 1 || p > kDrawPairs) bad = true;
    else if (t < 1 || t > tables) bad_table = true;
  }
  if (bad) out.push_back("Sitters holds a pair number outside 1..1000; it is ignored");
  if (bad_table) out.push_back("SitterTables holds a table outside the event's tables");
  // The draw seats the first present sitter of a table there and no other;
  // say so rather than let the later one move without a word.
  const std::vector<bool> missing = MissingFlags(master);
  const SitterMap seated = StoredSitters(master, missing);
  const TableList list = BuildTableList(ev);
  for (int i = 0; i < kMaxSitters; ++i) {
    const int p = master.Sitters[static_cast<std::size_t>(i)];
    const int t = master.SitterTables[static_cast<std::size_t>(i)];
    if (p < 1 || p > kDrawPairs || t < 1 || t > kDrawTables || missing[static_cast<std::size_t>(p)]) continue;
    // Seated at its own table: nothing to report.
    if (seated.Table(p) == t) continue;
    int holder = 0;
    // Finds the pair StoredSitters actually seated at t, which is the earlier slot that won the
    // table.
    for (int q = 1; q <= kDrawPairs && holder == 0; ++q) {
      if (q != p && seated.Table(q) == t) holder = q;
    }
    if (holder == 0) continue;  // the same pair named twice: its first table stands
    out.push_back("SitterTables gives table " + std::to_string(t) + " (" + list.Label(t) + ") to pair " +
                  std::to_string(holder) + " and to pair " + std::to_string(p) + "; pair " + std::to_string(p) +
                  " is not seated there");
  }
  for (int number : DrawSections(ev)) {
    const EventRecord& rec = ev.At(number).event;
    bool bad_triple = false, bad_pair = false;
    for (int r = 0; r < kMaxRounds; ++r) {
      for (int v : {rec.TripleTable1[static_cast<std::size_t>(r)], rec.TripleTable2[static_cast<std::size_t>(r)]}) {
        // Zero means no triple, so only negatives and tables beyond the section's clamped count
        // are flagged.
        if (v < 0 || v > TableCount(rec)) bad_triple = true;
      }
    }
    for (auto v : rec.Movement) {
      if (v < 0 || v > kDrawPairs) bad_pair = true;
    }
    const std::string name = "section " + Trim(rec.SectionName) + ": ";
    if (bad_triple) out.push_back(name + "TripleTable1/TripleTable2 hold a table outside the section; read as none");
    if (bad_pair) out.push_back(name + "Movement holds a pair number outside 1..1000; read as none");
  }
  return out;
}

}  // namespace swisspairs
