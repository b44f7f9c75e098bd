#pragma once
// The event's missing pairs and sitters as the Assignments screen keeps
// them: sorted lists written into the master and copied into every section
// record.  Each Set* checks its whole list first and changes nothing when
// any entry is refused (message through the prompter).

#include <string>
#include <vector>

#include "common/prompter.h"
#include "draw/draw_state.h"
#include "store/loaded_event.h"

namespace swisspairs {

// The event's number of pairs (the master's Pairs, 0..1000).
int EventPairs(const LoadedEvent& ev);

// The stored missing pairs, ascending.
std::vector<int> MissingPairs(const LoadedEvent& ev);
// Writes `missing` (any order; repeats dropped) as the event's missing pairs.
// Refuses a pair outside 1..EventPairs and more than 200 pairs.
bool SetMissingPairs(LoadedEvent& ev, std::vector<int> missing, Prompter& prompter);

struct Sitter {
  int pair = 0;
  int table = 0;  // running table number over the event
  bool operator==(const Sitter&) const = default;
};
// The stored sitters, ascending by pair (slots with a pair outside
// 1..1000 are skipped).
std::vector<Sitter> StoredSitterList(const LoadedEvent& ev);
// Writes `sitters` as the event's sitters, ascending by pair.  Refuses a
// pair outside 1..EventPairs or missing, a table outside the table list, a
// pair or a table named twice and more than 60 sitters.
bool SetSitters(LoadedEvent& ev, std::vector<Sitter> sitters, Prompter& prompter);
// Writes the first 60 of `sitters` (already checked, ascending by pair)
// into the master's slots, zeros after them, and copies all 60 slots into
// every section record.
void WriteSitterSlots(LoadedEvent& ev, const std::vector<Sitter>& sitters);

}  // namespace swisspairs
