/*
 * The controller behind the Assignments screen turns the user's actions into calls on the event
 * and keeps the lists the screen shows. Open reads the saved settings and the table list, rebuilds
 * the present, missing and sitter lists, refreshes the movement state and shows the last assigned
 * round. A draw or manual seating changes the event, backs it up, refreshes the state and reloads
 * the grid for that round. Grid editing works on grid_ at the cursor row_/column_. The sitter
 * grids come from sitter_table_, and each pick is written into the event before they are rebuilt.
 */
#include "draw/assignments_controller.h"

#include <algorithm>

#include "common/text_codec.h"
#include "draw/draw_state.h"

namespace swisspairs {

namespace {

// Key names for the two options that Open reads and Return writes, stored as "1" or "0".
constexpr std::string_view kSettingsApp = "SP";
constexpr std::string_view kSettingsSection = "Assigns";

// Linear membership test, used on the small unsorted lists built here.
bool Contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// Pad the number on the left to four characters; for example, pair 7 gives "   7  first - second".
std::string PairItemText(int pair, const NameTables& names) {
  std::string number = std::to_string(pair);
  if (number.size() < 4) number.insert(0, 4 - number.size(), ' ');
  const auto [first, second] = names.PairPlayerNames(pair);
  return number + "  " + first + " - " + second;
}

AssignmentsController::AssignmentsController(AssignmentsEventAccess& access, SettingsStore& settings,
                                             Prompter& prompter, NameTables names)
    : access_(access), settings_(settings), prompter_(prompter), names_(std::move(names)) {}

bool AssignmentsController::Open() {
  LoadedEvent& ev = access_.Event();
  // With no record for the current event number, nothing is read and nothing is changed.
  if (ev.records.find(ev.current_event_number) == ev.records.end()) return false;
  // The options start from their defaults, so the options that are not saved start off each time
  // the screen opens.
  options_ = DrawOptions{};
  options_.danish = settings_.Get(kSettingsApp, kSettingsSection, "Danish", "0") == "1";
  options_.allow_triple = settings_.Get(kSettingsApp, kSettingsSection, "AllowTriple", "0") == "1";
  // A DrawTiming of 0 means "in arrears"; SetArrears writes 0 or -1.
  options_.arrears = ev.Master().event.DrawTiming == 0;
  tables_ = BuildTableList(ev);
  const std::vector<std::string> warnings = CheckDrawFields(ev);
  if (!warnings.empty()) {
    std::string text;
    // Join the warnings with newlines so they appear in one box.
    for (const std::string& w : warnings) text += (text.empty() ? "" : "\n") + w;
    prompter_.Message(text, Icon::Warning);
  }
  RebuildLists();
  Refresh();
  // Clear the grid so that an event with no assigned round shows none; otherwise the last assigned
  // round is capped at the round count, so 9 assigned with 7 rounds shows round 7.
  round_ = 0;
  grid_.clear();
  if (state_.last_assigned > 0) ChooseRound(std::min(state_.last_assigned, state_.rounds));
  return true;
}

bool AssignmentsController::option(DrawOption which) const {
  switch (which) {
    case DrawOption::kAllowTriple: return options_.allow_triple;
    case DrawOption::kTriplesAgain: return options_.triples_again;
    case DrawOption::kSittersInTriple: return options_.sitters_in_triple;
    case DrawOption::kUnfixTop: return options_.unfix_top;
    case DrawOption::kDanish: return options_.danish;
  }
  // Reached only for a value outside the listed enumerators.
  return false;
}

void AssignmentsController::SetOption(DrawOption which, bool on) {
  switch (which) {
    case DrawOption::kAllowTriple: options_.allow_triple = on; break;
    case DrawOption::kTriplesAgain: options_.triples_again = on; break;
    case DrawOption::kSittersInTriple: options_.sitters_in_triple = on; break;
    case DrawOption::kUnfixTop: options_.unfix_top = on; break;
    case DrawOption::kDanish: options_.danish = on; break;
  }
}

void AssignmentsController::SetArrears(bool arrears) {
  options_.arrears = arrears;
  // The choice is written into the event master, so it is kept with the next backup; Refresh then
  // recomputes the next round.
  access_.Event().Master().event.DrawTiming = arrears ? 0 : -1;
  Refresh();
}

void AssignmentsController::SetWithin(bool within) {
  // A method that the movement state disables is silently refused, and Refresh puts the default
  // back after each draw.
  if (within && !state_.within_enabled) return;
  if (!within && !state_.across_enabled) return;
  options_.within = within;
}

// SetAssignDetails: the next round, the state texts and the method default.
void AssignmentsController::Refresh() {
  const LoadedEvent& ev = access_.Event();
  MovementState next = SetAssignDetails(ev, options_.arrears);
  // Show the inconsistency, but keep the rest of the new state.
  if (next.inconsistency) {
    prompter_.Message(*next.inconsistency, Icon::Warning);
    // The state text stays as it was.
    next.state = state_.state;
  }
  state_ = std::move(next);
  // The Across/Within choice goes back to the state's default on every refresh, so SetWithin lasts
  // until the next draw.
  options_.within = state_.within;
}

bool AssignmentsController::Draw() {
  // The button's enable flag is checked here too, so a disabled draw cannot run.
  if (!state_.draw_enabled) return false;
  return RunDraw(state_.next_round);
}

bool AssignmentsController::DrawSelectedRound() {
  if (round_ < 1) {
    prompter_.Message("Pls set Round number");
    return false;
  }
  if (prompter_.Ask("Are you absolutely certain you wish to do a Round " + std::to_string(round_) + " Draw?",
                    Buttons::YesNo, Answer::No) != Answer::Yes) {
    return false;
  }
  return RunDraw(round_);
}

bool AssignmentsController::RunDraw(int n) {
  LoadedEvent& ev = access_.Event();
  std::unique_ptr<Standings> standings = access_.MakeStandings();
  // kStore writes the drawn seating into the event; last_draw_ keeps the result even when the draw
  // is refused.
  last_draw_ = DrawRound(ev, n, options_, *standings, prompter_, DrawMode::kStore);
  if (!last_draw_.ok) return false;
  // The backup is made only after a successful draw; the state refresh and the grid reload happen
  // even if saving fails, and only the return value reports it.
  const bool saved = access_.BackupEvent();
  Refresh();
  ChooseRound(n);
  return saved;
}

std::vector<std::string> AssignmentsController::RoundItems() const {
  std::vector<std::string> items;
  for (int r = 1; r <= state_.rounds; ++r) items.push_back("Round " + std::to_string(r));
  return items;
}

void AssignmentsController::ChooseRound(int r) {
  // Any round outside 1..rounds, including 0, clears the grid; the cursor always goes back to row
  // 0, NS.
  if (r < 1 || r > state_.rounds) {
    round_ = 0;
    grid_.clear();
  } else {
    round_ = r;
    grid_ = AssignmentGrid(access_.Event(), r);
  }
  row_ = 0;
  column_ = 1;
}

void AssignmentsController::SetCurrentCell(int row, int column) {
  // Column 0 is the table label and cannot be chosen.
  if (row < 0 || row >= static_cast<int>(grid_.size()) || column < 1 || column > 2) return;
  row_ = row;
  column_ = column;
}

std::string& AssignmentsController::Cell(int row, int column) {
  // The caller must pass a valid row; every caller first checks that the grid is not empty.
  GridRow& r = grid_[static_cast<std::size_t>(row)];
  return column == 1 ? r.ns : r.ew;
}

void AssignmentsController::TypeCharacter(int code) {
  // Code 127 (DEL) acts as Backspace.
  if (code == 127) {
    Backspace();
    return;
  }
  // Each accepted code is taken as one Windows-1252 byte and stored as UTF-8, so cells hold UTF-8;
  // code 65 appends "A".
  if (code < 30 || code > 136 || grid_.empty()) return;
  const char byte = static_cast<char>(static_cast<unsigned char>(code));
  Cell(row_, column_) += Cp1252ToUtf8(std::string_view(&byte, 1));
}

void AssignmentsController::Backspace() {
  if (grid_.empty()) return;
  std::string& cell = Cell(row_, column_);
  if (cell.empty()) return;
  // Remove one whole character, not one byte of it.
  std::size_t end = cell.size() - 1;
  while (end > 0 && (static_cast<unsigned char>(cell[end]) & 0xC0) == 0x80) --end;
  cell.erase(end);
}

void AssignmentsController::DeleteCell() {
  if (!grid_.empty()) Cell(row_, column_).clear();
}

void AssignmentsController::Enter() {
  if (grid_.empty()) return;
  if (column_ < 2) {
    ++column_;
    return;
  }
  column_ = 1;
  row_ = row_ + 1 < static_cast<int>(grid_.size()) ? row_ + 1 : 0;
}

std::string AssignmentsController::CopyCells(int first, int last, int left, int right) const {
  // Clamp to the grid. Columns are separated by a tab and each row ends with '\r', so rows 0..1,
  // columns 1..2 give "ns0\tew0\rns1\tew1\r". An empty range gives "".
  first = std::max(first, 0);
  last = std::min(last, static_cast<int>(grid_.size()) - 1);
  left = std::max(left, 1);
  right = std::min(right, 2);
  std::string text;
  for (int r = first; r <= last; ++r) {
    for (int c = left; c <= right; ++c) {
      const GridRow& row = grid_[static_cast<std::size_t>(r)];
      text += c == 1 ? row.ns : row.ew;
      if (c < right) text += '\t';
    }
    text += '\r';
  }
  return text;
}

std::string AssignmentsController::CutCells(int first, int last, int left, int right) {
  std::string text = CopyCells(first, last, left, right);
  // Uses the same clamping as CopyCells, so only the copied cells are cleared.
  for (int r = std::max(first, 0); r <= last && r < static_cast<int>(grid_.size()); ++r) {
    for (int c = std::max(left, 1); c <= std::min(right, 2); ++c) Cell(r, c).clear();
  }
  return text;
}

void AssignmentsController::Paste(const std::string& text) { PasteGrid(grid_, row_, column_, text); }

bool AssignmentsController::SetManualAssignments(
    const std::function<void(const std::filesystem::path&)>& open_report) {
  LoadedEvent& ev = access_.Event();
  std::unique_ptr<Standings> standings = access_.MakeStandings();
  const ManualOutcome out = swisspairs::SetManualAssignments(
      ev, round_, grid_, *standings, prompter_, access_.ReportsFolder() / "AssignReport.txt", open_report);
  if (!out.written) return false;
  const bool saved = access_.BackupEvent();
  // Keep the round so the grid is reloaded from the stored seating after the refresh.
  const int round = round_;
  Refresh();
  ChooseRound(round);
  return saved;
}

GridTable AssignmentsController::AssignmentsTable() const {
  GridTable table;
  table.title = "Assignments List";
  table.file_name = "Assignments";
  table.headers = {"TABLE", "NS", "EW"};
  for (const GridRow& r : grid_) table.rows.push_back({r.label, r.ns, r.ew});
  table.alignment = {GridAlign::Left, GridAlign::Right, GridAlign::Right};
  return table;
}

void AssignmentsController::RebuildLists() {
  const LoadedEvent& ev = access_.Event();
  const int pairs = EventPairs(ev);
  missing_ = MissingPairs(ev);
  // Missing numbers above the current pair count are dropped; present_ is the rest of 1..pairs.
  // The binary search needs missing_ to be sorted.
  std::erase_if(missing_, [pairs](int p) { return p > pairs; });
  present_.clear();
  for (int p = 1; p <= pairs; ++p) {
    if (!std::binary_search(missing_.begin(), missing_.end(), p)) present_.push_back(p);
  }
  state_.pairs = static_cast<int>(present_.size());

  // The stored sitters as the draw reads them: a table taken by an earlier
  // present sitter is not given to a second one (the opening warning names
  // it).
  sitter_table_.assign(static_cast<std::size_t>(pairs) + 1, 0);
  std::vector<int> taken;
  for (const Sitter& s : StoredSitterList(ev)) {
    // Entries for pairs above the count, or for tables outside the table list, are ignored.
    if (s.pair > pairs || s.table < 1 || s.table > tables_.size()) continue;
    const bool is_missing = std::binary_search(missing_.begin(), missing_.end(), s.pair);
    // A missing sitter keeps its table but does not reserve it, so a present sitter may still take
    // it; among present sitters, the first one on a table wins.
    if (!is_missing) {
      if (Contains(taken, s.table)) continue;
      taken.push_back(s.table);
    }
    sitter_table_[static_cast<std::size_t>(s.pair)] = s.table;
  }
  RebuildSitterGrids();
}

void AssignmentsController::RebuildSitterGrids() {
  movers_.clear();
  sitters_.clear();
  free_tables_.clear();
  int slots = 0;
  // slots counts every sitter entry, missing pairs included, and the Pair grid is disabled once it
  // reaches kMaxSitters.
  for (std::size_t p = 1; p < sitter_table_.size(); ++p) {
    if (sitter_table_[p] != 0) ++slots;
  }
  std::vector<int> held;
  for (int p : present_) {
    const int table = sitter_table_[static_cast<std::size_t>(p)];
    if (table == 0) {
      movers_.push_back(p);
    } else {
      sitters_.push_back({p, table});
      held.push_back(table);
    }
  }
  // Only tables held by present sitters are excluded from the free list.
  for (int t = 1; t <= tables_.size(); ++t) {
    if (!Contains(held, t)) free_tables_.push_back(t);
  }
  pair_grid_enabled_ = slots < kMaxSitters;
  // Every rebuild drops any half-made pick, so a table can only be chosen after a new mover pick.
  table_grid_enabled_ = false;
  picked_mover_ = 0;
}

void AssignmentsController::SaveSitterDetails() {
  std::vector<Sitter> list;
  // Written in ascending pair order, missing pairs' entries included, and capped at kMaxSitters.
  for (std::size_t p = 1; p < sitter_table_.size() && list.size() < static_cast<std::size_t>(kMaxSitters); ++p) {
    if (sitter_table_[p] != 0) list.push_back({static_cast<int>(p), sitter_table_[p]});
  }
  WriteSitterSlots(access_.Event(), list);
}

void AssignmentsController::MoveToMissing(int pair) {
  // SetMissingPairs may refuse through the prompter; the lists are then left unchanged.
  if (!present_enabled() || !Contains(present_, pair)) return;
  std::vector<int> list = missing_;
  list.push_back(pair);
  if (!SetMissingPairs(access_.Event(), list, prompter_)) return;
  RebuildLists();
}

void AssignmentsController::MoveToPresent(int pair) {
  if (!Contains(missing_, pair)) return;
  std::vector<int> list = missing_;
  std::erase(list, pair);
  if (!SetMissingPairs(access_.Event(), list, prompter_)) return;
  RebuildLists();
}

void AssignmentsController::PickMover(int row) {
  if (!pair_grid_enabled_ || row < 0 || row >= static_cast<int>(movers_.size())) return;
  picked_mover_ = movers_[static_cast<std::size_t>(row)];
  table_grid_enabled_ = true;
}

void AssignmentsController::PickTable(int row) {
  if (!table_grid_enabled_ || picked_mover_ == 0 || row < 0 || row >= static_cast<int>(free_tables_.size())) return;
  // The table is written into the event at once; the rebuild clears the pick and removes the table
  // from the free list.
  sitter_table_[static_cast<std::size_t>(picked_mover_)] = free_tables_[static_cast<std::size_t>(row)];
  SaveSitterDetails();
  RebuildSitterGrids();
}

void AssignmentsController::PickSitter(int row) {
  if (row < 0 || row >= static_cast<int>(sitters_.size())) return;
  // Clearing the entry makes the pair a mover again and frees its table.
  sitter_table_[static_cast<std::size_t>(sitters_[static_cast<std::size_t>(row)].pair)] = 0;
  SaveSitterDetails();
  RebuildSitterGrids();
}

GridTable AssignmentsController::SittersTable() const {
  GridTable table;
  table.title = "List of Sitters and their Tables";
  table.file_name = "Sitters";
  table.headers = {"Sitter", "Table"};
  for (const Sitter& s : sitters_) table.rows.push_back({ItemText(s.pair), tables_.Label(s.table)});
  return table;
}

std::optional<int> AssignmentsController::RanksRound() {
  if (round_ < 1) {
    prompter_.Message("Please set Round number");
    return std::nullopt;
  }
  return round_;
}

bool AssignmentsController::Return() {
  // Only Danish and AllowTriple are saved; the other options last for this session only.
  settings_.Save(kSettingsApp, kSettingsSection, "Danish", options_.danish ? "1" : "0");
  settings_.Save(kSettingsApp, kSettingsSection, "AllowTriple", options_.allow_triple ? "1" : "0");
  return access_.BackupEvent();
}

}  // namespace swisspairs
