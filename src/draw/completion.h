#pragma once
// Whether the pairs still free in a section's draw can all be seated without
// a repeat match (and, with an odd number, without a second bye), decided
// with a maximum-cardinality matching on the "may still meet" graph instead
// of a search.

#include <memory>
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

// The "may still meet" graph of one draw list, built once; each check reads
// the pairs flagged free in a mask over the list's positions.  The matching
// of the last check seeds the next, so a check after one match was seated
// or released needs a few augmenting paths, not a fresh matching.  The
// history behind `rules` must not change while the graph is used.
class CompletionGraph {
 public:
  CompletionGraph(const std::vector<int>& list, const CompletionRules& rules);
  ~CompletionGraph();
  CompletionGraph(const CompletionGraph&) = delete;
  CompletionGraph& operator=(const CompletionGraph&) = delete;

  // Completable over the free positions, in list order.  A mask of another
  // size than the list is treated as nothing free.
  bool Completable(const std::vector<bool>& free);
  // CompletingPartners over the free positions, `v` a free position; the
  // answer is indexed by list position (false for pairs not free).
  std::vector<bool> CompletingPartners(const std::vector<bool>& free, int v);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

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
