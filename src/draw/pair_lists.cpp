/*
 * Keeps the event's missing pairs and sitters in fixed slots of the master record and mirrors them
 * into every other draw section. Readers use only the master's slots. Each setter sorts its list
 * and checks all of it against EventPairs and the table list before overwriting any record, so a
 * refused list leaves every record as it was. SetSitters ends in WriteSitterSlots, which can also
 * be given a list that is already checked.
 */
#include "draw/pair_lists.h"

#include <algorithm>
#include <set>

namespace swisspairs {

namespace {

// Every section record of the event, the master first (once when it is its
// own section).
std::vector<EventRecord*> AllRecords(LoadedEvent& ev) {
  std::vector<EventRecord*> out{&ev.Master().event};
  for (int n : DrawSections(ev)) {
    if (n != ev.current_event_number) out.push_back(&ev.At(n).event);
  }
  return out;
}

}  // namespace

// The clamp bounds what both setters accept: a stored Pairs of -3 gives 0, so every missing pair
// or sitter is then refused.
int EventPairs(const LoadedEvent& ev) { return std::clamp<int>(ev.Master().event.Pairs, 0, kDrawPairs); }

std::vector<int> MissingPairs(const LoadedEvent& ev) {
  std::vector<int> list = StoredMissing(ev.Master().event);
  std::sort(list.begin(), list.end());
  // std::unique drops only adjacent repeats, so the sort must come first: {7, 3, 7} gives {3, 7}.
  list.erase(std::unique(list.begin(), list.end()), list.end());
  return list;
}

bool SetMissingPairs(LoadedEvent& ev, std::vector<int> missing, Prompter& prompter) {
  std::sort(missing.begin(), missing.end());
  // Repeats go before any check, so {5, 5, 3} counts as 2 pairs against kMaxMissing.
  missing.erase(std::unique(missing.begin(), missing.end()), missing.end());
  const int pairs = EventPairs(ev);
  for (int p : missing) {
    if (p < 1 || p > pairs) {
      prompter.Message("Pair " + std::to_string(p) + " is not a pair of this event (1 to " + std::to_string(pairs) + ")",
                       Icon::Error);
      return false;
    }
  }
  // The count is checked after the ranges, so an over-long list that also holds a bad pair reports
  // the pair.
  if (static_cast<int>(missing.size()) > kMaxMissing) {
    prompter.Message("At most " + std::to_string(kMaxMissing) + " pairs can be missing", Icon::Error);
    return false;
  }
  for (EventRecord* rec : AllRecords(ev)) {
    // Zeroing first clears the entries left by a longer earlier list; the new list then fills the
    // slots in ascending order.
    rec->MissingPairs.fill(0);
    for (std::size_t i = 0; i < missing.size(); ++i) rec->MissingPairs[i] = static_cast<std::int16_t>(missing[i]);
  }
  return true;
}

std::vector<Sitter> StoredSitterList(const LoadedEvent& ev) {
  std::vector<Sitter> out;
  const EventRecord& master = ev.Master().event;
  for (int i = 0; i < kMaxSitters; ++i) {
    const int p = master.Sitters[static_cast<std::size_t>(i)];
    // Every slot is scanned rather than stopping at the first zero; the table stored beside a kept
    // pair is not checked.
    if (p < 1 || p > kDrawPairs) continue;
    out.push_back({p, master.SitterTables[static_cast<std::size_t>(i)]});
  }
  std::sort(out.begin(), out.end(), [](const Sitter& a, const Sitter& b) { return a.pair < b.pair; });
  return out;
}

bool SetSitters(LoadedEvent& ev, std::vector<Sitter> sitters, Prompter& prompter) {
  const int pairs = EventPairs(ev);
  const int tables = BuildTableList(ev).size();
  const std::vector<bool> missing = MissingFlags(ev.Master().event);
  std::set<int> seen_pairs, seen_tables;
  for (const Sitter& s : sitters) {
    if (s.pair < 1 || s.pair > pairs) {
      prompter.Message("Pair " + std::to_string(s.pair) + " is not a pair of this event (1 to " +
                           std::to_string(pairs) + ")",
                       Icon::Error);
      return false;
    }
    // The range check runs first, so only a pair in 1..EventPairs reaches this lookup.
    if (missing[static_cast<std::size_t>(s.pair)]) {
      prompter.Message("Pair " + std::to_string(s.pair) + " is missing and cannot be a sitter", Icon::Error);
      return false;
    }
    if (s.table < 1 || s.table > tables) {
      prompter.Message("Table " + std::to_string(s.table) + " is not a table of this event (1 to " +
                           std::to_string(tables) + ")",
                       Icon::Error);
      return false;
    }
    if (!seen_pairs.insert(s.pair).second) {
      prompter.Message("Pair " + std::to_string(s.pair) + " is already a sitter", Icon::Error);
      return false;
    }
    // Entries are checked in the order given, so {(4,2), (7,2)} is refused with "Table 2 already
    // has a sitter".
    if (!seen_tables.insert(s.table).second) {
      prompter.Message("Table " + std::to_string(s.table) + " already has a sitter", Icon::Error);
      return false;
    }
  }
  if (static_cast<int>(sitters.size()) > kMaxSitters) {
    prompter.Message("At most " + std::to_string(kMaxSitters) + " pairs can be sitters", Icon::Error);
    return false;
  }
  // Sorted here because WriteSitterSlots stores the list in the order it receives it.
  std::sort(sitters.begin(), sitters.end(), [](const Sitter& a, const Sitter& b) { return a.pair < b.pair; });
  WriteSitterSlots(ev, sitters);
  return true;
}

void WriteSitterSlots(LoadedEvent& ev, const std::vector<Sitter>& sitters) {
  // The cap keeps a longer, unchecked list from writing past kMaxSitters slots.
  const std::size_t count = std::min<std::size_t>(sitters.size(), kMaxSitters);
  for (EventRecord* rec : AllRecords(ev)) {
    rec->Sitters.fill(0);
    rec->SitterTables.fill(0);
    for (std::size_t i = 0; i < count; ++i) {
      rec->Sitters[i] = static_cast<std::int16_t>(sitters[i].pair);
      rec->SitterTables[i] = static_cast<std::int16_t>(sitters[i].table);
    }
  }
}

}  // namespace swisspairs
