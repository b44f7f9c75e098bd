#pragma once
// The draw of one round over every section of an event: warnings, the
// history, the ranking order, the split into sections, Assign per section
// and the stored result (movement, board records, triple tables, last
// assigned round, round method).  All or nothing: when any section fails,
// no record is changed.  Saving the event is left to the caller.

#include <optional>
#include <string>
#include <vector>

#include "common/prompter.h"
#include "draw/assign.h"
#include "draw/standings.h"
#include "store/loaded_event.h"

namespace swisspairs {

struct DrawOptions {
  bool arrears = false;            // "Round In Arrears", else "Current Round"
  bool within = false;             // "Within Sections", else "Across the Field"
  bool allow_triple = false;       // "Allow Triple "
  bool triples_again = false;      // "Allow Pairs in Triple more than once"
  bool sitters_in_triple = false;  // "Allow Sitters to play in a Triple"
  bool unfix_top = false;          // "Remove Top 3 Match Fix"
  bool danish = false;             // "Danish"
  bool matching_check = true;      // prove dead ends (never changes a draw)
  long long step_budget = 20'000'000;
};

// One table of a drawn (or stored) round.
struct DrawRow {
  int section_number = 0;  // event number of the section record
  std::string section;     // its name, trimmed
  int table = 0;           // within the section
  std::string label;       // "A 1"
  int ns = 0;
  int ew = 0;
  int board_set = 0;
  int triple = 0;          // 1 = Tri-1, 2 = Tri-2
  std::vector<int> boards; // boards whose board-record entry holds the pairs
};

struct DrawResult {
  bool ok = false;
  std::string message;             // the completion message, empty when refused
  std::vector<DrawRow> rows;
  std::vector<int> not_drawn;      // present pairs left out, with a warning shown
  bool within = false;             // the method used
};

enum class DrawMode {
  kStore,    // "Do Round n Draw": asks the warnings, writes the records
  kPreview,  // the same draw, no warnings asked and nothing written
};

// Draws round n (1..40).  Refusals are shown through the prompter and leave
// `ev` unchanged.  `standings` is asked only for rounds after 1 (except the
// round-2 rotation in arrears).
DrawResult DrawRound(LoadedEvent& ev, int n, const DrawOptions& options, Standings& standings,
                     Prompter& prompter, DrawMode mode = DrawMode::kStore);

// The rotation order of round 2 in arrears (0 for unfilled places).
std::vector<int> RotationOrder(const LoadedEvent& ev);

// True when `round` is the first round of any section of the event.
bool NewSession(const LoadedEvent& ev, int round);
// True when no played board-and-table entry of the round is still to be
// scored; `outstanding` (when given) gets their count.  Round 0 is complete.
bool RoundComplete(const LoadedEvent& ev, int round, int* outstanding = nullptr);
// True when any board of the round has a score entered at any table.
bool RoundStarted(const LoadedEvent& ev, int round);

// The seating of a stored round, section by section (sections whose rounds
// include it), as the grid shows it.
std::vector<DrawRow> StoredRound(const LoadedEvent& ev, int round);

// The next round to draw and what the screen shows about it.
struct MovementState {
  int next_round = 1;
  std::string button;          // "Do Round <n> Draw"
  bool draw_enabled = true;
  std::string state;           // the movement state text
  std::optional<std::string> inconsistency;  // message to show, state left as it was
  int pairs = 0;               // pairs less missing pairs
  int last_complete = 0;
  int rounds = 0;
  int last_assigned = 0;       // as shown (R when beyond R)
  bool arrears = false;
  bool within = false;         // default method
  std::string method_text;
  bool across_enabled = true;
  bool within_enabled = true;
};
MovementState SetAssignDetails(const LoadedEvent& ev, bool arrears);

}  // namespace swisspairs
