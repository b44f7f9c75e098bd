/*
 * Drives the names screen for the loaded event. Open backs up the event, sets up the decoder, and
 * fills the player list, the session and section lists and the grid of the first section. Each
 * grid cell keeps the entry read from the section's Names record (stored) and the text shown
 * (text, first decoded from stored). Changing session or section, and OK, pass through
 * DuplicateName and then StoreNames, which writes the grid back into the record in memory. OK then
 * restores components and backs up the event, while Cancel reloads it. Most user actions run
 * inside GuardOperation, which is given a handler name and kOwner.
 */
#include "players/names_controller.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "common/error_report.h"
#include "common/text_case.h"
#include "players/member_list.h"
#include "players/name_text.h"
#include "store/event_checks.h"
#include "store/event_store.h"
#include "store/player_codes.h"

namespace swisspairs {
namespace {

// The owner name given with each GuardOperation call in this file.
constexpr const char* kOwner = "frmNames";
// Above this many records the player list starts at "A".
constexpr std::size_t kWholeListLimit = 40000;

// Removes every NUL byte, not only trailing ones, before trimming, so a NUL-padded record field
// reads as its text.
std::string StoredEntry(const std::string& raw) {
  std::string out;
  for (char c : raw) {
    if (c != '\0') out.push_back(c);
  }
  return Trim(out);
}

// %g gives the shortest form: 12.0f prints "12" and 12.5f prints "12.5".
std::string FormatHandicap(float h) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(h));
  return buf;
}

bool EndsWith(std::string_view s, std::string_view tail) {
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

}  // namespace

NamesSettings ReadNamesSettings(const SettingsStore& settings,
                                const std::filesystem::path& program_folder) {
  NamesSettings s;
  // Proper case is on by default; the other tick boxes default to off.
  s.proper_case = settings.GetInt("KVD", "Names", "chkConvertPC", 1) != 0;
  s.az_order = settings.GetInt("KVD", "Names", "chkAZOrder", 0) != 0;
  s.nbo_input = settings.GetInt("SP", "Names", "chkNBOInput", 0) != 0;
  s.round1_lineup = settings.GetInt("SP", "Names", "chkRound1Lineup", 0) != 0;
  s.nbo = settings.Get("KVD", "Members", "NBO", "RVO");
  s.init_dir = settings.Get("SP", "Names", "InitDir", program_folder.string());
  return s;
}

// nbo_input is read but never written here; only these three boxes are saved on OK.
void SaveNamesTickBoxes(SettingsStore& settings, const NamesSettings& names) {
  settings.Save("KVD", "Names", "chkConvertPC", names.proper_case ? "1" : "0");
  settings.Save("KVD", "Names", "chkAZOrder", names.az_order ? "1" : "0");
  settings.Save("SP", "Names", "chkRound1Lineup", names.round1_lineup ? "1" : "0");
}

NamesController::NamesController(NamesEventAccess& events, PlayerStore& players,
                                 NameDecoder& decoder, SettingsStore& settings,
                                 NamesSettings names, Prompter& prompter)
    : events_(events),
      players_(players),
      decoder_(decoder),
      settings_(settings),
      names_(std::move(names)),
      prompter_(prompter) {}

bool NamesController::Open() {
  LoadedEvent& ev = events_.Event();
  // No backup is attempted when the current event number has no record.
  if (ev.records.find(ev.current_event_number) == ev.records.end()) return false;
  caption_ = ev.heading;
  // The decoder's options are changed before Dictionaries and any DecodeNumber call, so all
  // decoding on this screen uses the screen's settings.
  NameOptions options = decoder_.options();
  options.nbo = names_.nbo;
  options.nbo_input = names_.nbo_input;
  options.convert_proper_case = names_.proper_case;
  decoder_.set_options(options);
  // The event is saved before anything is edited; if that fails the screen does not open.
  if (!events_.BackupEvent()) return false;
  std::size_t records = 0;
  // A damaged player file is reported once, by the decoder; names entry
  // goes on without the player list.
  decoder_.Dictionaries();
  // With a damaged player file, records stays 0 and the full-list branch is taken.
  if (!decoder_.player_file_bad()) {
    GuardOperation(prompter_, "Form_Load", kOwner, [&] { records = players_.RecordCount(); },
                   OwnerKind::Form);
  }
  // For example, 50000 records shows only surnames starting "A".
  FillPlayerList(records > kWholeListLimit ? "A" : "");
  const EventRecord& master = ev.Master().event;
  sessions_.clear();
  if (master.EventKind == kKindMultiSession) {
    // Sessions run 1..Sessions, clamped to kMaxComponents; a count of 0 or less leaves the list
    // empty, which the next step turns into session 1.
    for (int s = 1; s <= std::clamp<int>(master.Sessions, 0, kMaxComponents); ++s) sessions_.push_back(s);
  } else {
    sessions_.push_back(master.Session);
  }
  if (sessions_.empty()) sessions_.push_back(1);
  rows_.clear();
  section_index_ = -1;
  session_index_ = 0;
  // SetSession runs before FillSections, which reads the master's component list.
  if (master.EventKind == kKindMultiSession) SetSession(ev, sessions_[0]);
  FillSections();
  // With no sections, section_index_ stays -1 and the grid stays empty.
  if (!sections_.empty()) {
    section_index_ = 0;
    Initialise();
  }
  return true;
}

std::string NamesController::PidCheckLabel() const {
  return names_.nbo_input ? "PID Check Disabled" : "PID Check Enabled";
}

std::vector<std::string> NamesController::DetailLabels() const {
  return {"Name", "Club Id", names_.nbo + " No", "County", "MPRank", "Grade", "Strat Level",
          "Handicap"};
}

std::vector<std::string> NamesController::SectionNames() const {
  std::vector<std::string> out;
  const LoadedEvent& ev = events_.Event();
  for (int n : sections_) {
    auto it = ev.records.find(n);
    // A missing record gives an empty name, so the list stays aligned with sections_.
    out.push_back(it == ev.records.end() ? std::string() : Trim(it->second.event.SectionName));
  }
  return out;
}

int NamesController::section_event() const {
  // 0 means "no section shown" to LeaveSection, Initialise and StoreNames.
  if (section_index_ < 0 || section_index_ >= static_cast<int>(sections_.size())) return 0;
  return sections_[static_cast<std::size_t>(section_index_)];
}

void NamesController::FillSections() {
  sections_.clear();
  LoadedEvent& ev = events_.Event();
  const EventRecord& master = ev.Master().event;
  // For a non-master event, the current event is the only section.
  if (!IsMasterKind(master.EventKind)) {
    sections_.push_back(ev.current_event_number);
    return;
  }
  for (int c : ComponentList(master)) {
    // Components with no loaded record are left out.
    if (ev.records.count(c) != 0) sections_.push_back(c);
  }
}

bool NamesController::LeaveSection() {
  if (section_event() == 0) return true;
  // Cancel at a duplicate warning keeps the current section, and its grid is not stored.
  if (!DuplicateName()) return false;
  StoreNames();
  return true;
}

bool NamesController::SelectSession(int index) {
  if (index < 0 || index >= static_cast<int>(sessions_.size())) return false;
  // Re-choosing the shown session does nothing, with no duplicate check.
  if (index == session_index_) return true;
  if (!LeaveSection()) return false;
  session_index_ = index;
  LoadedEvent& ev = events_.Event();
  if (ev.Master().event.EventKind == kKindMultiSession) {
    SetSession(ev, sessions_[static_cast<std::size_t>(index)]);
  }
  FillSections();
  section_index_ = sections_.empty() ? -1 : 0;
  rows_.clear();
  if (section_index_ == 0) Initialise();
  return true;
}

bool NamesController::SelectSection(int index) {
  if (index < 0 || index >= static_cast<int>(sections_.size())) return false;
  if (index == section_index_) return true;
  if (!LeaveSection()) return false;
  section_index_ = index;
  Initialise();
  return true;
}

// Rebuilds the grid from the section's record. Pairs is clamped to 0..kMaxSectionPairs, and with
// FirstPair 11 and Pairs 3 the rows are pairs 11, 12 and 13. Cells start white from NamesRow's
// default before Colour runs.
void NamesController::Initialise() {
  rows_.clear();
  row_ = 0;
  col_ = 1;
  int n = section_event();
  if (n == 0) return;
  const EventRecords& recs = events_.Event().At(n);
  int pairs = std::clamp<int>(recs.event.Pairs, 0, kMaxSectionPairs);
  for (int p = 0; p < pairs; ++p) {
    NamesRow row;
    row.pair = recs.event.FirstPair + p;
    const auto i = static_cast<std::size_t>(p);
    row.cells[0].stored = StoredEntry(recs.names.FirstPlayer[i]);
    row.cells[1].stored = StoredEntry(recs.names.SecondPlayer[i]);
    for (auto& cell : row.cells) cell.text = decoder_.DecodeNumber(cell.stored);
    rows_.push_back(std::move(row));
  }
  // HighlightNonMembers
  for (auto& row : rows_) {
    for (auto& cell : row.cells) Colour(cell);
  }
  // EnterCell is only called with rows present, because an empty grid has no current cell.
  if (!rows_.empty()) EnterCell(0, 1);
}

std::string NamesController::DetailsKey(const NamesCell& cell) {
  // While text still equals the decoding of stored, the cell is unedited and the lookup uses the
  // stored entry; once edited, it uses the shown text.
  return cell.text == decoder_.DecodeNumber(cell.stored) ? cell.stored : cell.text;
}

void NamesController::Colour(NamesCell& cell) {
  // Green is never changed here. Blank cells are white, PID 0 marks a visitor, and a known player
  // whose ClubMember is not "Y" is a non-member.
  if (cell.colour == CellColour::kGreen) return;
  cell.colour = CellColour::kWhite;
  if (Trim(cell.text).empty()) return;
  PlayerRecord rec = decoder_.GetNameDetails(DetailsKey(cell));
  if (rec.PID == 0) {
    cell.colour = CellColour::kVisitor;
  } else if (rec.ClubMember != "Y") {
    cell.colour = CellColour::kNonMember;
  }
}

void NamesController::ShowDetails(const NamesCell& cell) {
  // Details are cleared first. Club fields are filled only for PID > 0, but the number is copied
  // even for a visitor.
  details_ = {};
  if (Trim(cell.text).empty()) return;
  PlayerRecord rec = decoder_.GetNameDetails(DetailsKey(cell));
  details_.name = cell.text;
  if (rec.PID > 0) {
    details_.club_id = std::to_string(rec.PID);
    details_.county = CountyName(rec.County);
    details_.rank = MasterPointLevel(names_.nbo, rec.MPRank);
    details_.grade = GradeBand(rec.Grade);
    details_.strat = rec.PlayerStrat;
    details_.handicap = FormatHandicap(rec.Handicap);
  }
  details_.number = rec.NBONumber;
}

NamesCell* NamesController::Current() {
  // Null for an empty grid or a position outside it; callers check this.
  if (row_ < 0 || row_ >= static_cast<int>(rows_.size()) || (col_ != 1 && col_ != 2)) return nullptr;
  return &rows_[static_cast<std::size_t>(row_)].cells[static_cast<std::size_t>(col_ - 1)];
}

void NamesController::EnterCell(int row, int col) {
  if (row < 0 || row >= static_cast<int>(rows_.size()) || (col != 1 && col != 2)) return;
  row_ = row;
  col_ = col;
  // Current cannot be null here because the check above matches its own.
  NamesCell& cell = *Current();
  ShowDetails(cell);
  Colour(cell);
}

void NamesController::MoveNext() {
  if (rows_.empty()) return;
  // Column 1 goes to column 2 of the same row; column 2 goes to column 1 of the next row, wrapping
  // from the last row to row 0.
  if (col_ == 1) {
    EnterCell(row_, 2);
  } else {
    EnterCell(row_ + 1 < static_cast<int>(rows_.size()) ? row_ + 1 : 0, 1);
  }
}

void NamesController::EditCell(std::string_view text, EditKey key) {
  NamesCell* cell = Current();
  // Escape leaves the cell exactly as it was.
  if (!cell || key == EditKey::kEscape) return;
  GuardOperation(prompter_, "msgNames_KeyDown", kOwner, [&] {
    // kLeave keeps the typed text undecoded, while other keys run DecodeName; a recognised number
    // replaces stored, otherwise the record's entry stays.
    if (key == EditKey::kLeave) {
      cell->text = std::string(text);
    } else {
      DecodedName d = decoder_.DecodeName(text, names_.proper_case, true);
      cell->text = d.name;
      if (d.number) cell->stored = *d.number;
    }
    // Leaving the edited cell.
    PlayerRecord rec = decoder_.GetNameDetails(DetailsKey(*cell));
    partner_ = Trim(rec.Partner).empty() ? kPartnerPrompt : Trim(rec.Partner);
    Colour(*cell);
    switch (key) {
      case EditKey::kEnter:
        MoveNext();
        break;
      case EditKey::kDown:
        // Down on the last row and Up on row 0 stay on that row.
        EnterCell(std::min(row_ + 1, static_cast<int>(rows_.size()) - 1), col_);
        break;
      case EditKey::kUp:
        EnterCell(std::max(row_ - 1, 0), col_);
        break;
      // kLeave stays on the cell and only refreshes the details.
      default:
        ShowDetails(*cell);
        break;
    }
  }, OwnerKind::Form);
}

void NamesController::PickPlayer(int pid) {
  NamesCell* cell = Current();
  if (!cell) return;
  GuardOperation(prompter_, "lvwPlayers_Click", kOwner, [&] {
    PlayerRecord rec;
    rec.PID = pid;
    // Nothing changes when the PID is not found or the player's Status is not "N".
    if (!players_.GetMember(rec) || rec.Status != "N") return;
    cell->text = Trim(Trim(rec.FirstName) + " " + Trim(rec.Surname));
    // stored changes only when the player has a number; a player from the database is never marked
    // as a visitor.
    if (!Trim(rec.NBONumber).empty()) cell->stored = Trim(rec.NBONumber);
    if (cell->colour != CellColour::kGreen) {
      cell->colour = rec.ClubMember != "Y" ? CellColour::kNonMember : CellColour::kWhite;
    }
    partner_ = Trim(rec.Partner).empty() ? kPartnerPrompt : Trim(rec.Partner);
    MoveNext();
  }, OwnerKind::Form);
}

void NamesController::PickPartner() {
  NamesCell* cell = Current();
  // The prompt text means no partner is known yet.
  if (!cell || partner_ == kPartnerPrompt) return;
  GuardOperation(prompter_, "lblPartner_Click", kOwner, [&] {
    cell->text = partner_;
    Colour(*cell);
    MoveNext();
  }, OwnerKind::Form);
}

void NamesController::FillPlayerList(std::string_view letter) {
  player_list_.clear();
  // Dictionaries runs on every fill; a damaged player file leaves the list empty.
  decoder_.Dictionaries();
  if (decoder_.player_file_bad()) return;
  GuardOperation(prompter_, "ShowNames", kOwner, [&] {
    for (const PlayerRecord& r : players_.ReadAll()) {
      if (r.Status != "N") continue;
      // Only live players ("N") are listed, and the letter test ignores case.
      if (!letter.empty() && !StartsWithNoCase(r.Surname, letter)) continue;
      player_list_.push_back({r.PID, r.FirstName, r.Surname, r.NBONumber, r.ClubMember});
    }
  }, OwnerKind::Form);
}

void NamesController::SortPlayerList(int column) {
  // Keys are upper-cased. Column 1 and any unknown column sort by surname then forename, and the
  // stable sort keeps the previous order on ties.
  auto key = [column](const PlayerListEntry& e) -> std::string {
    switch (column) {
      case 0: return UpperText(e.forename);
      case 2: return UpperText(e.number);
      default: return UpperText(e.surname + " " + e.forename);
    }
  };
  std::stable_sort(player_list_.begin(), player_list_.end(),
                   [&](const PlayerListEntry& a, const PlayerListEntry& b) { return key(a) < key(b); });
}

bool NamesController::DuplicateName() {
  // Names are compared trimmed and upper-cased. For example, "john smith" in pair 1 and "John
  // Smith " in pair 4 warn about "JOHN SMITH (Pair 4)"; three copies give two warnings. The
  // default answer is Cancel.
  std::set<std::string> seen;
  for (const auto& row : rows_) {
    for (const auto& cell : row.cells) {
      std::string t = UpperText(Trim(cell.text));
      if (t.empty()) continue;
      if (!seen.insert(t).second) {
        Answer a = prompter_.Ask("Warning: The name " + t + " (Pair " + std::to_string(row.pair) +
                                     ") has been duplicated ?",
                                 Buttons::OkCancel, Answer::Cancel, Icon::Warning);
        if (a != Answer::Ok) return false;
      }
    }
  }
  return true;
}

void NamesController::StoreNames() {
  int n = section_event();
  if (n == 0) return;
  NamesRecord& names = events_.Event().At(n).names;
  // Writes at most FirstPlayer.size() rows. An unedited cell keeps its stored entry (for example a
  // number), and an edited one writes its shown text.
  for (std::size_t i = 0; i < rows_.size() && i < names.FirstPlayer.size(); ++i) {
    for (std::size_t c = 0; c < 2; ++c) {
      const NamesCell& cell = rows_[i].cells[c];
      std::string value =
          cell.text != decoder_.DecodeNumber(cell.stored) ? cell.text : cell.stored;
      (c == 0 ? names.FirstPlayer : names.SecondPlayer)[i] = value;
    }
  }
}

NamesNext NamesController::Ok() {
  // Duplicates are checked first, so Cancel there leaves the record untouched. A failed backup
  // keeps the screen open and skips saving the tick boxes.
  if (!DuplicateName()) return NamesNext::kStay;
  StoreNames();
  RestoreComponents(events_.Event());
  if (!events_.BackupEvent()) return NamesNext::kStay;
  SaveNamesTickBoxes(settings_, names_);
  return NamesNext::kEventMenu;
}

NamesNext NamesController::Cancel() {
  if (prompter_.Ask("Confirm you wish to Cancel... All changes will be lost ?", Buttons::YesNo,
                    Answer::No) != Answer::Yes) {
    return NamesNext::kStay;
  }
  // Components are restored before the event is read again from the files, discarding the grid.
  RestoreComponents(events_.Event());
  events_.ReloadEvent();
  return NamesNext::kEventMenu;
}

void NamesController::ClearNames() {
  if (prompter_.Ask("Pls confirm you want to clear all the Displayed Names?", Buttons::YesNo,
                    Answer::No) != Answer::Yes) {
    return;
  }
  for (auto& row : rows_) {
    for (auto& cell : row.cells) {
      // stored is kept, so StoreNames writes the empty text whenever the decoding of stored is
      // non-empty. Green cells become white too.
      cell.text.clear();
      cell.colour = CellColour::kWhite;
    }
  }
  details_ = {};
}

bool NamesController::ImportNamesStart() {
  return prompter_.Ask("Import Player Names from a CSV (comma separated values) file.\n\n"
                       "The file should contain 'First Name, Surname' entries separated by "
                       "newlines or commas.",
                       Buttons::OkCancel, Answer::Ok) == Answer::Ok;
}

void NamesController::ImportNamesFile(const std::filesystem::path& file) {
  GuardOperation(prompter_, "ImportNames_Click", kOwner, [&] {
    // The folder is remembered even when the file turns out to be missing; the missing-file error
    // is thrown inside GuardOperation and reported there.
    names_.init_dir = file.parent_path();
    settings_.Save("SP", "Names", "InitDir", names_.init_dir.string());
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
      throw SpError(kErrFileNotFound, "File not found " + file.string());
    }
    std::vector<std::string> fields;
    for (const std::string& line : ReadExternalLines(file)) {
      if (Trim(line).empty()) continue;
      // Fields from all non-blank lines form one list. Each cell, row by row (first player, then
      // second player), takes a first name and a surname. An odd count leaves the last cell with a
      // first name only, and cells past the end keep their text.
      for (std::string& f : SplitCsvFields(line, std::string::npos)) fields.push_back(std::move(f));
    }
    std::size_t next = 0;
    int imported = 0;
    for (auto& row : rows_) {
      for (auto& cell : row.cells) {
        if (next >= fields.size()) break;
        std::string first = fields[next++];
        std::string surname = next < fields.size() ? fields[next++] : std::string();
        cell.text = Trim(first + " " + surname);
        ++imported;
      }
    }
    if (next < fields.size()) {
      // Example: 2 rows (4 cells) take 8 of 10 fields, leaving 2, so the total reported is 4 +
      // (2+1)/2 = 5.
      std::size_t total = static_cast<std::size_t>(imported) + (fields.size() - next + 1) / 2;
      prompter_.Message("Too many Names (" + std::to_string(total) + ") supplied in csv file?",
                        Icon::Warning);
    }
    for (auto& row : rows_) {
      for (auto& cell : row.cells) Colour(cell);
    }
    prompter_.Message(std::to_string(imported) + " names have been imported");
  }, OwnerKind::Form);
}

bool NamesController::AddVisitors() {
  if (prompter_.Ask("Add Visitors (marked in yellow) to Player Database?\n(Visitors entered by " +
                        names_.nbo + " number would have been automatically added)",
                    Buttons::YesNo, Answer::No) != Answer::Yes) {
    return false;
  }
  bool added = false;
  // Skips blank cells, known players and texts that do not split into both parts. Cancel at a
  // multiple-entry warning, or a full database, stops the loop with added still false; OK at the
  // warning skips only that cell.
  GuardOperation(prompter_, "cmdAddVisitors_Click", kOwner, [&] {
    for (auto& row : rows_) {
      for (auto& cell : row.cells) {
        std::string text = Trim(cell.text);
        // Unknown numbers are not names to add.
        if (text.empty() || IsDigits(text) || EndsWith(text, "...???")) continue;
        if (decoder_.GetNameDetails(DetailsKey(cell)).PID != 0) continue;
        SplitNameResult parts = SplitName(text);
        if (parts.first_name.empty() || parts.last_name.empty()) continue;
        if (players_.DuplicatedName(parts.first_name, parts.last_name, 0)) {
          if (prompter_.Ask("Warning: " + cell.text +
                                " needs manual update as there are multiple entries in the "
                                "Player Database!",
                            Buttons::OkCancel, Answer::Ok, Icon::Warning) != Answer::Ok) {
            return;
          }
          continue;
        }
        PlayerRecord rec = InitialiseMember();
        rec.FirstName = parts.first_name;
        rec.Surname = parts.last_name;
        if (players_.AddMember(rec) < 0) {
          prompter_.Message(kDatabaseFullMessage, Icon::Warning);
          return;
        }
        // A newly added player is shown as a non-member, unless the cell is green.
        if (cell.colour != CellColour::kGreen) cell.colour = CellColour::kNonMember;
      }
    }
    prompter_.Message("Update complete");
    added = true;
  }, OwnerKind::Form);
  // The list is refilled even when the loop stopped early, so any players already added appear.
  FillPlayerList("");
  return added;
}

GridTable NamesController::PrintNames() {
  GridTable t;
  t.title = caption_;
  t.file_name = "Names";
  t.headers = {"Pair", "Firstname", "Surname", "Rank", "Strat", names_.nbo + "No",
               "County", "Grade", "Handicap"};
  struct Line {
    std::string sort_key;
    std::vector<std::string> cells;
  };
  std::vector<Line> lines;
  GuardOperation(prompter_, "cmdPrint_Click", kOwner, [&] {
    for (const auto& row : rows_) {
      for (const auto& cell : row.cells) {
        if (Trim(cell.text).empty()) continue;
        // Known players print their database fields; a visitor prints SplitName of the shown text
        // plus rec's number.
        PlayerRecord rec = decoder_.GetNameDetails(DetailsKey(cell));
        std::vector<std::string> c(9);
        c[0] = std::to_string(row.pair);
        if (rec.PID > 0) {
          c[1] = Trim(rec.FirstName);
          c[2] = Trim(rec.Surname);
          c[3] = MasterPointLevel(names_.nbo, rec.MPRank);
          c[4] = rec.PlayerStrat;
          c[5] = rec.NBONumber;
          c[6] = CountyName(rec.County);
          c[7] = GradeBand(rec.Grade);
          c[8] = FormatHandicap(rec.Handicap);
        } else {
          SplitNameResult parts = SplitName(cell.text);
          c[1] = parts.first_name;
          c[2] = parts.last_name;
          c[5] = rec.NBONumber;
        }
        // \x01 sorts below every letter, so "SMITH\x01JOHN" comes before "SMITHERS\x01ANN".
        // Without A-Z order, lines follow the grid pair by pair.
        lines.push_back({UpperText(c[2] + "\x01" + c[1]), std::move(c)});
      }
    }
  }, OwnerKind::Form);
  if (names_.az_order) {
    std::stable_sort(lines.begin(), lines.end(),
                     [](const Line& a, const Line& b) { return a.sort_key < b.sort_key; });
  }
  for (auto& l : lines) t.rows.push_back(std::move(l.cells));
  return t;
}

// Both calls act on the current master event number.
bool StoreNamesAccess::BackupEvent() { return store_.BackupEvent(ev_, ev_.current_event_number); }

bool StoreNamesAccess::ReloadEvent() { return store_.LoadNewEvent(ev_, ev_.current_event_number); }

}  // namespace swisspairs
