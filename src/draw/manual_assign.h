#pragma once
// "Set Manual Assignments": the Assignments grid of a round typed in by the
// scorer, checked for bad entries, duplicated and omitted pairs and repeat
// matches (the lines of AssignReport.txt), then written as the round's
// seating.  A manual seating never voids the next round, sets the round's
// method or records new triple tables.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/prompter.h"
#include "draw/standings.h"
#include "store/loaded_event.h"

namespace swisspairs {

// One row of the grid: a table of a section whose rounds include the round.
struct GridRow {
  int section_number = 0;
  int table = 0;
  std::string label;  // "A 1", padded to 11, then ": Tri-1" / ": Tri-2"
  std::string ns;     // cell texts as typed
  std::string ew;
};

// Pastes the clipboard form (rows split by carriage returns, cells by tabs,
// line feeds dropped, a trailing carriage return ignored) from row `row`
// (0-based) and column `col` (1 = NS, 2 = EW), cut off at the grid's edges.
void PasteGrid(std::vector<GridRow>& rows, int row, int col, const std::string& text);
// The clipboard form of rows first..last, columns 1..2.
std::string CopyGrid(const std::vector<GridRow>& rows, int first, int last);

// The grid of round r as stored.
std::vector<GridRow> AssignmentGrid(const LoadedEvent& ev, int round);

// A cell's number: an optional sign and digits only ("" and blanks read 0).
// Nothing for any other text.
std::optional<long> CellNumber(const std::string& text);

// The check of step one: numbers, ranges.  Shows the first refusal and
// returns nothing; else the NS and EW pair of every row.
std::optional<std::vector<std::pair<int, int>>> ReadGrid(const LoadedEvent& ev, const std::vector<GridRow>& rows,
                                                         Prompter& prompter);

// The report's lines after its heading: duplications, repeat matches and
// present pairs left out, scores from `standings` after round r - 1.
std::vector<std::string> CheckAssignments(const LoadedEvent& ev, int round, const std::vector<GridRow>& rows,
                                          const std::vector<std::pair<int, int>>& pairs, Standings& standings);

// Writes AssignReport.txt ("Assignment Duplications and Omissions", an empty
// line, then `lines`).  Throws on an I/O error.
void WriteAssignReport(const std::filesystem::path& path, const std::vector<std::string>& lines);

struct ManualOutcome {
  bool written = false;
  std::vector<std::string> lines;  // the report's lines after the heading
};

// The whole operation for round r (0 = none chosen: "Pls set Round number"):
// read the grid, write the report to `report_path` (opened through
// `open_report` when it has lines), ask for confirmation and write the
// seating.  Saving the event is left to the caller.
ManualOutcome SetManualAssignments(LoadedEvent& ev, int round, const std::vector<GridRow>& rows,
                                   Standings& standings, Prompter& prompter,
                                   const std::filesystem::path& report_path,
                                   const std::function<void(const std::filesystem::path&)>& open_report = {});

}  // namespace swisspairs
