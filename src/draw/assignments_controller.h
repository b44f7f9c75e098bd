#pragma once
// The behaviour of the Assignments screen: the draw options and the
// movement state, "Do Round <n> Draw" and "Do Selected Round Draw", the
// round grid with its editing keys and clipboard, "Set Manual Assignments",
// the Present/Missing lists and the three sitter grids.  The screen shows
// what the controller holds and forwards the user's actions; every message
// and question goes through the prompter.
//
// Changes on the Missing Pairs and Sitters tabs go into the event records
// at once (in memory); the event is saved by a draw, a manual seating and
// "Return".

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/grid_table.h"
#include "common/prompter.h"
#include "common/settings_store.h"
#include "draw/manual_assign.h"
#include "draw/pair_lists.h"
#include "draw/standings.h"
#include "draw/swiss_draw.h"
#include "players/name_tables.h"
#include "store/loaded_event.h"

namespace swisspairs {

// What the Assignments screen needs of the event store and the ranking.
// Failures inside these calls are reported by the store (its error box) and
// answered as "nothing happened".
class AssignmentsEventAccess {
 public:
  virtual ~AssignmentsEventAccess() = default;
  // The loaded event; it outlives the controller.
  virtual LoadedEvent& Event() = 0;
  // `BackupEvent`: saves the event; false on failure.
  virtual bool BackupEvent() = 0;
  // The folder AssignReport.txt is written to.
  virtual std::filesystem::path ReportsFolder() = 0;
  // The standings the draw and the manual check rank with (the event's
  // ranking in the program); owned by the caller.
  virtual std::unique_ptr<Standings> MakeStandings() = 0;
};

// The tick boxes of the draw options.
enum class DrawOption { kAllowTriple, kTriplesAgain, kSittersInTriple, kUnfixTop, kDanish };

// The list and grid text of a pair: its number right-aligned in 4
// characters, two spaces, the first player, " - ", the second player.
std::string PairItemText(int pair, const NameTables& names);

class AssignmentsController {
 public:
  // Everything is borrowed and must outlive the controller.  `names` are
  // the event's pair names (CombineNames).
  AssignmentsController(AssignmentsEventAccess& access, SettingsStore& settings, Prompter& prompter,
                        NameTables names);

  // On opening: the settings, the table list, the missing and sitter lists,
  // the movement state and the last assigned round in the grid.  Stored
  // draw fields out of range are named in one warning.  False when no event
  // is loaded.
  bool Open();

  // --- Draw options and movement state.
  const DrawOptions& options() const { return options_; }
  bool option(DrawOption which) const;
  void SetOption(DrawOption which, bool on);
  // "Current Round" / "Round In Arrears": kept in the event; the movement
  // state and the method default follow.
  void SetArrears(bool arrears);
  // "Across the Field" / "Within Sections", for the next draw only.
  void SetWithin(bool within);
  const MovementState& state() const { return state_; }

  // "Do Round <n> Draw": draws the round the movement state names and saves.
  bool Draw();
  // "Do Selected Round Draw": the round chosen in the round list, after
  // "Are you absolutely certain ...".
  bool DrawSelectedRound();
  // The message of the last draw ("Round <n> Assignments complete ..."),
  // empty when it was refused.
  const DrawResult& last_draw() const { return last_draw_; }

  // --- Round list and grid.
  // "Round 1" .. "Round <rounds>".
  std::vector<std::string> RoundItems() const;
  // 0 = none chosen.
  int chosen_round() const { return round_; }
  // Shows the stored seating of round r (0 clears the choice and the grid).
  void ChooseRound(int r);
  const std::vector<GridRow>& grid() const { return grid_; }
  // The current cell: row 0-based, column 1 = NS, 2 = EW.
  int current_row() const { return row_; }
  int current_column() const { return column_; }
  // Out-of-range rows and columns leave the current cell where it is; the
  // label column is not editable.
  void SetCurrentCell(int row, int column);
  // A typed character (code 30..136; 127 acts as Backspace) goes to the
  // end of the current cell.
  void TypeCharacter(int code);
  void Backspace();
  // Delete: empties the current cell.
  void DeleteCell();
  // Enter: the next column, the next row's first editable column, or from
  // the last row back to the first.
  void Enter();
  // The clipboard form of the cells in rows first..last and columns
  // left..right (1..2), cut off at the grid's edges.
  std::string CopyCells(int first, int last, int left, int right) const;
  // Copy, then empty those cells.
  std::string CutCells(int first, int last, int left, int right);
  // Pastes the clipboard form from the current cell.
  void Paste(const std::string& text);
  // "Set Manual Assignments"; `open_report` shows AssignReport.txt when it
  // has lines.  Saves the event when written.
  bool SetManualAssignments(const std::function<void(const std::filesystem::path&)>& open_report = {});
  // "Print above Assignments": the grid titled "Assignments List".
  GridTable AssignmentsTable() const;

  // --- Missing Pairs tab.
  const std::vector<int>& present() const { return present_; }
  const std::vector<int>& missing() const { return missing_; }
  std::string ItemText(int pair) const { return PairItemText(pair, names_); }
  // False while 200 pairs are missing.
  bool present_enabled() const { return missing_.size() < static_cast<std::size_t>(kMaxMissing); }
  // Moving a pair from one list to the other; pairs not in the list are
  // ignored.
  void MoveToMissing(int pair);
  void MoveToPresent(int pair);

  // --- Sitters tab.
  // "Pair" grid: the present pairs that are not sitters.
  const std::vector<int>& mover_rows() const { return movers_; }
  // "Table" grid: running numbers of the tables no present sitter holds.
  const std::vector<int>& table_rows() const { return free_tables_; }
  // "Sitter" grid: the present sitters, ascending.
  const std::vector<Sitter>& sitter_rows() const { return sitters_; }
  std::string TableLabel(int running) const { return tables_.Label(running); }
  bool pair_grid_enabled() const { return pair_grid_enabled_; }
  bool table_grid_enabled() const { return table_grid_enabled_; }
  // The pair picked in the "Pair" grid, 0 for none.
  int picked_mover() const { return picked_mover_; }
  // Clicking row `row` (0-based) of each grid; empty rows do nothing.
  void PickMover(int row);
  void PickTable(int row);
  void PickSitter(int row);
  // "Print Sitters": the sitter grid titled "List of Sitters and their Tables".
  GridTable SittersTable() const;

  // "Print Ranks at Selected Round": the chosen round, or nothing after
  // "Please set Round number".
  std::optional<int> RanksRound();

  // "Return": writes the draw settings and saves the event.
  bool Return();

 private:
  void Refresh();
  void RebuildLists();
  void RebuildSitterGrids();
  void SaveSitterDetails();
  bool RunDraw(int n);
  std::string& Cell(int row, int column);

  AssignmentsEventAccess& access_;
  SettingsStore& settings_;
  Prompter& prompter_;
  NameTables names_;

  DrawOptions options_;
  MovementState state_;
  DrawResult last_draw_;
  TableList tables_;

  int round_ = 0;
  std::vector<GridRow> grid_;
  int row_ = 0;
  int column_ = 1;

  std::vector<int> present_, missing_;
  std::vector<int> sitter_table_;  // per pair 0..EventPairs, 0 = none
  std::vector<int> movers_, free_tables_;
  std::vector<Sitter> sitters_;
  bool pair_grid_enabled_ = true;
  bool table_grid_enabled_ = false;
  int picked_mover_ = 0;
};

}  // namespace swisspairs
