#pragma once
// Whether the pairs still free in a section's draw can all be seated without
// a repeat match (and, with an odd number, without a second bye), decided
// with a maximum-cardinality matching on the "may still meet" graph instead
// of a search.

#include <vector>

#include "draw/draw_state.h"

namespace swisspairs {

struct CompletionRules {
  const DrawHistory* history = nullptr;
  bool danish = false;       // every two pairs may meet
  bool split_field = false;  // only an odd and an even pair may meet
  // The last free pair gets a bye when the count is odd.
};

// True when two pairs may still be drawn against each other.
bool MayMeet(const CompletionRules& rules, int a, int b);

// `free_pairs` in draw-list order.  Even count: a perfect matching exists.
// Odd count: for some pair u without a bye (not the first unless alone) the
// others can be matched so that no two pairs listed after u meet each other,
// which is how the draw leaves u alone at the last table.
bool Completable(const std::vector<int>& free_pairs, const CompletionRules& rules);

// For an even number of free pairs that can be completed: per pair w of
// `free_pairs`, whether the rest can still be completed once pair `v` (an
// index) meets w.  One matching decides every w at once: w qualifies exactly
// when some maximum matching of the others without v leaves w alone.
std::vector<bool> CompletingPartners(const std::vector<int>& free_pairs, int v, const CompletionRules& rules);

}  // namespace swisspairs
