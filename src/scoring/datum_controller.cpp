/*
 * Keeps one session's datums as editable text rows, loaded from the first section record of that
 * session. EnterCell, ClearCell and the two bulk actions change only these rows. StoreGrid writes
 * them into every section record of the session when the session changes after opening and when Ok
 * is pressed. Open saves through save_ before anything is loaded, and Cancel reads the event back
 * through reload_. Both callbacks are skipped when empty.
 */
#include "scoring/datum_controller.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace swisspairs {
namespace {

// Only blanks and tabs are stripped; an all-blank text gives "".
std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// A number as the scorer may type it: sign, digits, an optional fraction.
std::optional<double> Number(const std::string& text) {
  const std::string t = Trim(text);
  if (t.empty()) return std::nullopt;
  double value = 0;
  // from_chars rejects a leading '+', so it is stepped over here: "+620" parses as 620.
  const char* begin = t.data() + (t.front() == '+' ? 1 : 0);
  // The fixed format takes no exponent, and the whole trimmed text must be consumed, so "620x" and
  // "1e3" give no number.
  auto [ptr, ec] = std::from_chars(begin, t.data() + t.size(), value, std::chars_format::fixed);
  if (ec != std::errc() || ptr != t.data() + t.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Any column other than kNS selects the EW text.
std::string& Cell(DatumRow& row, DatumColumn column) { return column == DatumColumn::kNS ? row.ns : row.ew; }

}  // namespace

// master and prompter are held by reference and must outlive the controller.
DatumController::DatumController(EventRecord& master, std::vector<EventRecord*> sections,
                                 std::string heading, Prompter& prompter, std::function<void()> save,
                                 std::function<void()> reload)
    : master_(master),
      sections_(std::move(sections)),
      heading_(std::move(heading)),
      prompter_(prompter),
      save_(std::move(save)),
      reload_(std::move(reload)) {}

void DatumController::Open() {
  if (save_) save_();
  // open_ is still false during this first load, so nothing is stored before the grid is loaded.
  session_ = 1;
  LoadGrid();
  open_ = true;
}

std::vector<std::string> DatumController::SessionNames() const {
  // A Sessions count of 0 or less still lists one session.
  const int sessions = std::clamp<int>(master_.Sessions, 1, kMaxComponents);
  std::vector<std::string> names;
  for (int s = 1; s <= sessions; ++s) names.push_back("Session " + std::to_string(s));
  return names;
}

std::vector<EventRecord*> DatumController::SessionSections(int session) const {
  std::vector<EventRecord*> found;
  for (EventRecord* section : sections_) {
    // A record of a single-session event may carry session 0 or 1.
    if (section->Session == session || (master_.Sessions <= 1 && session == 1)) found.push_back(section);
  }
  return found;
}

void DatumController::SelectSession(int session) {
  if (open_) StoreGrid();
  // An out-of-range choice is clamped, so 0 shows session 1.
  session_ = std::clamp(session, 1, static_cast<int>(SessionNames().size()));
  LoadGrid();
}

void DatumController::LoadGrid() {
  rows_.clear();
  current_row_ = 0;
  const std::vector<EventRecord*> sections = SessionSections(session_);
  if (sections.empty()) return;
  const EventRecord& first = *sections.front();
  const int low = std::max<int>(first.LowBoard, 1);
  // Example: LowBoard 25 and Boards 8 give rows 25 to 32, read at array index 24 to 31. Rows stop
  // at kMaxBoards.
  const int count = std::min<int>(first.Boards, kMaxBoards);
  for (int b = low; b < low + count && b <= kMaxBoards; ++b) {
    // Stored values are shown as numbers, so a stored 0 appears as "0", not as a blank.
    rows_.push_back({b, std::to_string(first.DatumNS[b - 1]), std::to_string(first.DatumEW[b - 1])});
  }
}

void DatumController::StoreGrid() {
  for (EventRecord* section : SessionSections(session_)) {
    for (const DatumRow& row : rows_) {
      if (row.board < 1 || row.board > kMaxBoards) continue;
      // A blank or non-numeric cell gives no number, so that board's stored datum is left as it
      // was.
      if (std::optional<double> ns = Number(row.ns)) section->DatumNS[row.board - 1] = static_cast<int16_t>(*ns);
      if (std::optional<double> ew = Number(row.ew)) section->DatumEW[row.board - 1] = static_cast<int16_t>(*ew);
    }
  }
}

bool DatumController::EnterCell(int row, DatumColumn column, const std::string& text) {
  if (row < 0 || row >= static_cast<int>(rows_.size())) return false;
  const std::string t = Trim(text);
  if (!t.empty()) {
    const std::optional<double> value = Number(t);
    if (!value) {
      prompter_.Message(text + " is a Non-Numeric Entry", Icon::Warning);
      return false;
    }
    // Example: 420 and -7600 pass; 425 (remainder 5) and 7610 are refused. Any fraction also fails
    // the remainder test.
    if (std::fabs(*value) > 7600 || std::fmod(*value, 10.0) != 0) {
      prompter_.Message("Invalid Datum", Icon::Warning);
      return false;
    }
    Cell(rows_[row], column) = std::to_string(static_cast<int>(*value));
  } else {
    Cell(rows_[row], column).clear();
  }
  // The cursor moves to the next row and stays on the last row when it reaches it.
  current_row_ = std::min(row + 1, static_cast<int>(rows_.size()) - 1);
  return true;
}

void DatumController::ClearCell(int row, DatumColumn column) {
  if (row < 0 || row >= static_cast<int>(rows_.size())) return;
  Cell(rows_[row], column).clear();
}

void DatumController::SetEwToNegativeNs() {
  if (prompter_.Ask("Set all EW Datums as the Negative of the NS Datum for this session?", Buttons::YesNo,
                    Answer::No) != Answer::Yes) {
    return;
  }
  for (DatumRow& row : rows_) {
    const std::optional<double> ns = Number(row.ns);
    // Example: NS "420" gives EW "-420"; a blank or non-numeric NS gives "0".
    row.ew = std::to_string(ns ? -static_cast<int>(*ns) : 0);
  }
}

void DatumController::ClearGrid() {
  if (prompter_.Ask("Clear all the grid entries for this Session?", Buttons::YesNo, Answer::No) != Answer::Yes) {
    return;
  }
  // Only the texts are blanked. Blank cells do not overwrite stored datums.
  for (DatumRow& row : rows_) {
    row.ns.clear();
    row.ew.clear();
  }
}

GridTable DatumController::PrintTable() const {
  GridTable table;
  table.title = "Session " + std::to_string(session_);
  table.file_name = "Datums";
  table.headers = {"Board", "NS Datum", "EW Datum"};
  for (const DatumRow& row : rows_) table.rows.push_back({std::to_string(row.board), row.ns, row.ew});
  return table;
}

void DatumController::Ok() {
  StoreGrid();
  if (save_) save_();
}

bool DatumController::Cancel() {
  if (prompter_.Ask("Confirm you wish to Cancel... All changes will be lost ?", Buttons::YesNo, Answer::No) !=
      Answer::Yes) {
    return false;
  }
  // Reloading drops the grid edits and anything stored by earlier session switches that was not
  // yet saved.
  if (reload_) reload_();
  return true;
}

}  // namespace swisspairs
