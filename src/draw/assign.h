#pragma once
// One section of the Swiss draw: the triple, the depth-first pairing of the
// draw list with per-table tried marks, the sitter checks and the placement
// of the matches on the section's tables.  A plain function over explicit
// inputs; the only side effect outside its result is a "reassign" answer,
// which records the two sitters as having met in `history` for this draw.

#include <string>
#include <vector>

#include "common/prompter.h"
#include "draw/draw_state.h"

namespace swisspairs {

inline constexpr const char* kWorkroundMessage =
    "Sorry - Unable to do an Assignment. Suggested workrounds are:\n"
    "[1]  Tick 'Remove Top 3 Match Fix' box\n"
    "[2]  Tick 'Allow Teams in Triple more than once box\n"
    "[3]  Tick 'Allow Sitters to play in a Triple' box\n"
    "[4]  Tick 'Danish Draw' box";

struct AssignFlags {
  bool triple = false;             // the section plays a triple (odd list, triples allowed)
  bool danish = false;             // repeat matches allowed
  bool unfix_top = false;          // backtracking may reopen the first three matches
  bool triples_again = false;      // pairs that played a triple may play one again
  bool sitters_in_triple = false;  // sitters may be chosen for the triple
  bool split_field = false;        // odd pairs meet even pairs, the odd one NS
  // Proves dead ends with a maximum matching instead of searching them.
  // Never changes a draw; off only for the reference search in tests.
  bool matching_check = true;
};

struct AssignContext {
  DrawHistory& history;
  const SitterMap& sitters;
  const TableList& tables;
  Prompter& prompter;
  int round = 0;             // for the search-limit message
  std::string section_name;  // likewise
  long long step_budget = 20'000'000;
};

struct DrawnTable {
  int ns = 0;
  int ew = 0;
};

struct AssignResult {
  bool ok = false;
  // Indexed by running table 1..500 (entry 0 unused); only this section's
  // tables are filled.
  std::vector<DrawnTable> drawn;
  int triple_first = 0;  // running table of the triple's first table, 0 without one
  // Tried marks left at the end, per tentative table t0.. (pairs by number);
  // kept for tests that compare searches.
  std::vector<std::vector<int>> tried;
  long long steps = 0;  // opponents considered
};

// Draws the section whose draw list is `list` (highest ranked first) from
// running table `first_table` on.  Every refusal is shown through the
// prompter and gives ok == false.
AssignResult Assign(const std::vector<int>& list, int first_table, const AssignFlags& flags,
                    AssignContext& context);

}  // namespace swisspairs
