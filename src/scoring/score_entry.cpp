/*
 * Runs the score-entry screen: a controller picks a session, section, round and table, lists the
 * boards that table played with their scores, match points and datums, and turns typed keys into
 * score codes stored in the section's records. Each entry follows one path: Take a Snapshot, write
 * the slot or seats, Rebuild (which rescores every in-play board and recomputes the match VPs),
 * then Commit, which diffs against the snapshot and saves only the changed records through
 * access_. A failed save Restores the snapshot and refuses the entry. Open must run first, because
 * every later call reads the view_, positions and lists it loads. Free helpers read and write the
 * entry options, list and sort slots still to be scored, and supply the help texts.
 */
#include "scoring/score_entry.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "common/rounding.h"
#include "scoring/bridge_score.h"
#include "scoring/score_code.h"
#include "scoring/vulnerability.h"
#include "store/event_store.h"
#include "store/numbering.h"

namespace swisspairs {
namespace {

// Application and section names under which ReadFlag and WriteScoreEntrySettings keep the four
// entry options.
constexpr const char* kApp = "KVD";
constexpr const char* kSection = "Scoring";

// Only 1..kMaxEventPairs count as a seated pair; 0 or any larger number means the seat is empty.
bool PairPresent(int pair) { return pair >= 1 && pair <= kMaxEventPairs; }

// The movement of event round `round` at local table `table`; all zero
// outside the fixed limits.
MovementEntry MovementOf(const EventRecord& rec, int round, int table) {
  // Out-of-range rounds or tables give a default entry: pairs 0 and board set 0, which PairPresent
  // and SetBoards both reject.
  if (round < 1 || round > kMaxRounds || table < 1 || table > kMaxSectionTables) return {};
  return GetMovement(rec, round, table);
}

// 0, 1 or 2: the table is the round's first or second triple table.
int TripleOf(const EventRecord& rec, int round, int table) {
  if (round < 1 || round > kMaxRounds || table < 1) return 0;
  // The triple arrays are indexed by round - 1; a table named in both arrays answers 1.
  if (rec.TripleTable1[static_cast<std::size_t>(round - 1)] == table) return 1;
  if (rec.TripleTable2[static_cast<std::size_t>(round - 1)] == table) return 2;
  return 0;
}

// The boards of a table's board set, kept within 1..64.
BoardRange SetBoards(const EventRecord& rec, int board_set) {
  // The empty range {1, 0} makes every caller's first..last loop run zero times.
  if (board_set < 1 || board_set > kMaxRounds || rec.BoardsPerRound < 1) return {1, 0};
  // Example: LowBoard 1 and 3 boards per round give set 4 boards 10..12; LowBoard 0 and set 1 give
  // 0..2, clamped to 1..2.
  const int first = rec.LowBoard + (board_set - 1) * rec.BoardsPerRound;
  return {std::max(first, 1), std::min(first + rec.BoardsPerRound - 1, kMaxBoards)};
}

// A single empty seat means the table did not play the board; such slots are never scored, listed
// as missing or counted by AfterEntry.
bool SlotInPlay(const BoardEntry& e) { return PairPresent(e.NSPair) && PairPresent(e.EWPair); }

std::string Trim(std::string_view text) {
  std::size_t a = 0, b = text.size();
  while (a < b && std::isspace(static_cast<unsigned char>(text[a]))) ++a;
  while (b > a && std::isspace(static_cast<unsigned char>(text[b - 1]))) --b;
  // Spaces are tested through unsigned char so that bytes above 127 do not reach isspace as
  // negative values.
  return std::string(text.substr(a, b - a));
}

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

std::string Pad2(int n) {
  std::string s = std::to_string(n);
  // Right-aligns to width 2: 7 gives " 7", 12 stays "12". This lets SortMissingRows compare
  // numbers of one and two digits as text in numeric order.
  return s.size() < 2 ? std::string(2 - s.size(), ' ') + s : s;
}

bool IsDigits(std::string_view s) {
  // One optional sign, then at least one digit; "", "-" and "+" answer false.
  if (!s.empty() && (s.front() == '-' || s.front() == '+')) s.remove_prefix(1);
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool ReadFlag(const SettingsStore& s, const char* key) {
  // A missing key reads as 0 and so as false; any nonzero stored value is true.
  const long v = s.GetInt(kApp, kSection, key, 0);
  return v != 0;
}

// Compares every field Diff cares about in all five slots; any difference marks the section's
// event record for saving.
bool SameArtificial(const std::array<ArtificialScoreSlot, 5>& a, const std::array<ArtificialScoreSlot, 5>& b) {
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].InUse != b[i].InUse || a[i].Board != b[i].Board || a[i].Table != b[i].Table) return false;
    for (std::size_t k = 0; k < a[i].Entries.size(); ++k) {
      const auto& x = a[i].Entries[k];
      const auto& y = b[i].Entries[k];
      if (x.Percent != y.Percent || x.Score != y.Score || x.Side != y.Side) return false;
    }
  }
  return true;
}

bool SameAdjusts(const std::array<MatchAdjust, 20>& a, const std::array<MatchAdjust, 20>& b) {
  // Same test over all 20 match adjustments: use flag, table, round and both adjustments.
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].InUse != b[i].InUse || a[i].Table != b[i].Table || a[i].Round != b[i].Round ||
        a[i].NSAdjust != b[i].NSAdjust || a[i].EWAdjust != b[i].EWAdjust) {
      return false;
    }
  }
  return true;
}

// Passes everything on to the screen's prompter and keeps the texts for
// the entry's outcome.
class RecordingPrompter : public Prompter {
 public:
  // Holds references only, so it must not outlive the inner prompter or the texts vector;
  // PickAdjust keeps both on its own stack.
  RecordingPrompter(Prompter& inner, std::vector<std::string>& texts) : inner_(inner), texts_(texts) {}
  void Message(std::string_view text, Icon icon) override {
    texts_.emplace_back(text);
    inner_.Message(text, icon);
  }
  Answer Ask(std::string_view text, Buttons buttons, Answer default_answer, Icon icon) override {
    texts_.emplace_back(text);
    return inner_.Ask(text, buttons, default_answer, icon);
  }

 private:
  Prompter& inner_;
  std::vector<std::string>& texts_;
};

}  // namespace

std::string ScoreValueText(float value, int decimals) {
  // Rounds half away from zero before printing, so the printed digits come from the rounded value,
  // not from printf's own rounding of the float.
  const double rounded = DecimalValue(RoundHalfAway(value, decimals));
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, rounded);
  std::string s = buf;
  // The guard keeps integers whole: with 0 decimals "10" has no point and must not lose its zero.
  // With 2 decimals, 4.5 prints "4.50" and becomes "4.5", and 7 becomes "7".
  if (s.find('.') != std::string::npos) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
  }
  // A small negative value such as -0.001 rounds to -0.00, which strips to "-0" and is shown as
  // "0".
  if (s == "-0") s = "0";
  return s;
}

ScoreEntrySettings ReadScoreEntrySettings(const SettingsStore& settings) {
  // Each option is false unless its stored value is nonzero.
  ScoreEntrySettings v;
  v.entry.omit_last_zero = ReadFlag(settings, "NoTrailZeros");
  v.auto_next_table = ReadFlag(settings, "AutoBoard");
  v.entry.omit_vul_check = ReadFlag(settings, "OmitVulCheck");
  v.entry.us_style = ReadFlag(settings, "USStyle");
  return v;
}

void WriteScoreEntrySettings(SettingsStore& settings, const ScoreEntrySettings& v) {
  // Each option is stored as the text "1" or "0", which ReadFlag reads back as nonzero or zero.
  auto flag = [](bool b) { return b ? "1" : "0"; };
  settings.Save(kApp, kSection, "NoTrailZeros", flag(v.entry.omit_last_zero));
  settings.Save(kApp, kSection, "Autoboard", flag(v.auto_next_table));
  settings.Save(kApp, kSection, "OmitVulCheck", flag(v.entry.omit_vul_check));
  settings.Save(kApp, kSection, "USStyle", flag(v.entry.us_style));
}

bool ChangedRecords::Empty() const {
  // An empty sections vector counts as no section changed.
  return !master_event && std::all_of(sections.begin(), sections.end(), [](unsigned m) { return m == 0; });
}

void ChangedRecords::Merge(const ChangedRecords& other) {
  master_event = master_event || other.master_event;
  // Grows to the longer of the two mask vectors so no bit of `other` is lost; masks are OR-ed and
  // never cleared here.
  if (sections.size() < other.sections.size()) sections.resize(other.sections.size(), 0);
  for (std::size_t i = 0; i < other.sections.size(); ++i) sections[i] |= other.sections[i];
}

// The last value stored by a typed entry at this table.
struct ScoreEntryController::LastEntry {
  // Starts as code 1, not entered. last_ is reset on section and table changes but kept across
  // rounds, so R can repeat into another round at the same table.
  int value = 1;
  bool contract_entry = false;  // scored again on the board it is repeated on
  bool check = false;           // a plain score or a pass: checked again for legality
  std::string contract, declarer, result, lead;
};

// What may change while an entry is stored and the boards rescored, to
// find the records that changed and to put them back after a failed save.
struct ScoreEntryController::Snapshot {
  // One entry per section in view_ order; Restore and Diff match them by index.
  std::vector<std::array<std::int16_t, 64>> board_results;
  std::vector<std::array<std::int16_t, 64>> datum_ns, datum_ew;
  // The master event's datums, saved as the master record when they change.
  bool master_fixed = false;
  std::array<std::int16_t, 64> master_ns{}, master_ew{};
  // Artificial scores and adjustments of the current section only, the one entries write to.
  std::array<ArtificialScoreSlot, 5> artificial{};
  std::array<MatchAdjust, 20> adjusts{};
  // Parallel vectors, one element per row at table_. Diff and Restore read these boards rather
  // than rows_, so they still work after rows_ is rebuilt.
  std::vector<int> boards;  // the rows' boards
  std::vector<BoardEntry> seats;
  std::vector<ContractEntry> slots;
};

// A value to store in the current slot (step 9 of an entry).
struct ScoreEntryController::Pending {
  // The raw score code written to the slot, in the ranges of ScoreCode.
  int value = 1;
  bool set_contract = true;  // F keeps the contract details
  std::string contract, declarer, result, lead;
  // Null for D and F, so those entries leave the last entry as it was.
  std::unique_ptr<LastEntry> remember;  // becomes the last entry when stored
};

// Keeps references to access, tables and prompter, which must outlive the controller; memory may
// be null, and then positions are neither restored nor remembered.
ScoreEntryController::ScoreEntryController(ScoreEntryAccess& access, const ScoreTables& tables,
                                           Prompter& prompter, ScoreEntrySettings settings,
                                           ScoreEntryMemory* memory)
    : access_(access),
      tables_(tables),
      prompter_(prompter),
      settings_(settings),
      memory_(memory),
      match_tables_(std::make_unique<MatchTables>()) {}

ScoreEntryController::~ScoreEntryController() = default;

void ScoreEntryController::Open() {
  caption_ = access_.Caption();
  // Session 0 is read first only to reach the master event; with no master the screen stays empty.
  view_ = access_.SessionView(0);
  if (view_.master == nullptr) return;
  const EventRecord& master = *view_.master;
  method_ = master.ScoringMethod;
  // An unknown method only warns; Headings then falls back to match-point headings.
  if (method_ > kCrossImpRaw) prompter_.Message("Warning - Score Method unrecognised?", Icon::Warning);
  multi_session_ = master.EventKind == kKindMultiSession;
  session_texts_.clear();
  session_numbers_.clear();
  // A multi-session event lists sessions 1..Sessions, clamped to kMaxComponents. A single session
  // shows the master's session number but loads view 0.
  if (multi_session_) {
    const int n = std::clamp<int>(master.Sessions, 1, kMaxComponents);
    for (int s = 1; s <= n; ++s) {
      session_texts_.push_back(std::to_string(s));
      session_numbers_.push_back(s);
    }
  } else {
    session_texts_.push_back(std::to_string(master.Session));
    session_numbers_.push_back(0);
  }
  session_pos_ = 1;
  section_pos_ = 1;
  // A remembered position is used only if it still lies in range, else the first entry stays.
  if (memory_ != nullptr && memory_->session_position >= 1 &&
      memory_->session_position <= static_cast<int>(session_numbers_.size())) {
    session_pos_ = memory_->session_position;
  }
  LoadSession();
  // The section position can be applied only after LoadSession has built the section list.
  if (memory_ != nullptr && memory_->section_position >= 1 &&
      memory_->section_position <= static_cast<int>(section_texts_.size())) {
    SelectSection(memory_->section_position);
  }
}

void ScoreEntryController::LoadSession() {
  // session_pos_ is 1-based; the list is nonempty whenever Open got past its master check.
  const int session = session_numbers_.empty() ? 0 : session_numbers_[static_cast<std::size_t>(session_pos_ - 1)];
  // A multi-session event must make the session current before its view is read.
  if (multi_session_) access_.MakeSessionCurrent(session);
  view_ = access_.SessionView(session);
  const int count = static_cast<int>(view_.sections.size());
  // A fresh BoardScores per session, sized to the section count clamped to 1..kMaxComponents, so
  // match points of another session never carry over.
  scores_ = std::make_unique<BoardScores>(std::max(1, std::min(count, kMaxComponents)));
  // Unsaved rescoring changes of the previous session are dropped; one empty mask per new section.
  unsaved_ = ChangedRecords{};
  unsaved_.sections.assign(view_.sections.size(), 0);
  section_texts_.clear();
  for (const ScoringSection& s : view_.sections) section_texts_.push_back(Trim(s.event->SectionName));
  if (section_texts_.empty()) {
    // Position 0 makes Section() answer nullptr, and Rebuild then leaves the rows empty.
    section_pos_ = 0;
    round_list_.clear();
    table_count_ = 0;
    rows_.clear();
    match_shown_ = false;
    return;
  }
  // The old position is kept when the new session has that many sections. Example: position 4 in a
  // session of 2 sections becomes 2.
  section_pos_ = std::clamp(section_pos_, 1, static_cast<int>(section_texts_.size()));
  FillSectionLists();
}

const ScoringSection* ScoreEntryController::Section() const {
  // Null outside 1..sections, for example after a session with no sections.
  if (section_pos_ < 1 || section_pos_ > static_cast<int>(view_.sections.size())) return nullptr;
  return &view_.sections[static_cast<std::size_t>(section_pos_ - 1)];
}

void ScoreEntryController::FillSectionLists() {
  const ScoringSection* sec = Section();
  if (sec == nullptr) return;
  const EventRecord& rec = *sec->event;
  // Tables and rounds are kept within the fixed limits; rounds FirstRound..LastRound become
  // 1-based round numbers, and the list is empty when FirstRound exceeds LastRound.
  table_count_ = std::clamp<int>(rec.Tables, 0, kMaxSectionTables);
  round_list_.clear();
  const int first = std::max<int>(rec.FirstRound, 1);
  const int last = std::min<int>(rec.LastRound, kMaxRounds);
  for (int r = first; r <= last; ++r) round_list_.push_back(r);
  // The current table and round survive a section change when still valid, else the first is taken
  // (0 when none exists).
  if (table_ < 1 || table_ > table_count_) table_ = table_count_ >= 1 ? 1 : 0;
  if (std::find(round_list_.begin(), round_list_.end(), round_) == round_list_.end()) {
    round_ = round_list_.empty() ? 0 : round_list_.front();
  }
  // The last entry belongs to the old table, so R straight after a section change is refused.
  last_.reset();
  Rebuild();
  RowToFirstNotEntered();
}

void ScoreEntryController::SelectSession(int position) {
  // Positions outside the list are ignored, leaving the screen as it was.
  if (position < 1 || position > static_cast<int>(session_numbers_.size())) return;
  session_pos_ = position;
  LoadSession();
}

void ScoreEntryController::SelectSection(int position) {
  if (position < 1 || position > static_cast<int>(section_texts_.size())) return;
  section_pos_ = position;
  FillSectionLists();
}

void ScoreEntryController::SelectRound(int round) {
  // Only rounds of the section's list are accepted; unlike SelectTable this keeps last_.
  if (std::find(round_list_.begin(), round_list_.end(), round) == round_list_.end()) return;
  round_ = round;
  Rebuild();
  RowToFirstNotEntered();
}

void ScoreEntryController::SelectTable(int table) {
  // Out-of-range tables are ignored; a valid change forgets the last entry.
  if (table < 1 || table > table_count_) return;
  table_ = table;
  last_.reset();
  Rebuild();
  RowToFirstNotEntered();
}

int ScoreEntryController::quick_columns() const {
  // Example: 10 tables give 13 / 4 + 1 = 4.25, so 4 columns; 3 tables give 2.5, which rounds half
  // to even to 2.
  return static_cast<int>(RoundHalfEven((table_count_ + 3) / 4.0 + 1.0));
}

void ScoreEntryController::RowToFirstNotEntered() {
  // Row 0 is used when every in-play row already has a score or there are no rows.
  current_row_ = 0;
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    if (rows_[i].in_play && rows_[i].score_code == ScoreCode::kNotEntered) {
      current_row_ = static_cast<int>(i);
      return;
    }
  }
}

void ScoreEntryController::SetCurrentRow(int row) {
  if (row >= 0 && row < static_cast<int>(rows_.size())) current_row_ = row;
}

void ScoreEntryController::PressUp() {
  if (rows_.empty()) return;
  // Wraps from the first row to the last.
  current_row_ = current_row_ <= 0 ? static_cast<int>(rows_.size()) - 1 : current_row_ - 1;
}

void ScoreEntryController::PressDown() {
  if (rows_.empty()) return;
  // Wraps from the last row to the first.
  current_row_ = current_row_ + 1 >= static_cast<int>(rows_.size()) ? 0 : current_row_ + 1;
}

int ScoreEntryController::BoardOfRow() const {
  // Board 0 when there are no rows.
  if (current_row_ < 0 || current_row_ >= static_cast<int>(rows_.size())) return 0;
  return rows_[static_cast<std::size_t>(current_row_)].board;
}

bool ScoreEntryController::RowInPlay() const {
  return current_row_ >= 0 && current_row_ < static_cast<int>(rows_.size()) &&
         rows_[static_cast<std::size_t>(current_row_)].in_play;
}

std::array<std::string, 11> ScoreEntryController::Headings() const {
  std::string ns = "NSmp", ew = "EWmp";
  // Columns 7 and 8 name the method's unit; methods not listed show match points.
  switch (method_) {
    case kButler: ns = "NSImp", ew = "EWImp"; break;
    case kCrossImpComparisons: ns = "NSXc", ew = "EWXc"; break;
    case kCrossImpSqrt: ns = "NSXq", ew = "EWXq"; break;
    case kCrossImpRaw: ns = "NSXn", ew = "EWXn"; break;
    default: break;
  }
  return {"Bd", "Vul", "Contract", "D", "Lead", "NS+", "NS-", ns, ew, "Datum", "Score"};
}

std::array<std::string, 4> ScoreEntryController::MatchHeadings() const {
  // Percentages for kSwissPercents, victory points for every other method.
  return {"PAIR", "MPs", method_ == kSwissPercents ? "%" : "VPs", "ADJ"};
}

std::string ScoreEntryController::TopLabel() const {
  // Shown only for kSwissPairs: the section's top when the master scores within sections, else the
  // event's top.
  if (method_ != kSwissPairs || scores_ == nullptr || view_.master == nullptr) return "";
  const float top = view_.master->InSections ? scores_->SectionTop(section_pos_ - 1) : scores_->top();
  return "Top = " + ScoreValueText(top, 2);
}

// Builds rows and the match panel from the records, rescoring every in-play board. With
// track_changes, what rescoring altered is merged into unsaved_ for the next Commit; callers that
// hold their own snapshot pass false because Commit diffs against theirs.
void ScoreEntryController::Rebuild(bool track_changes) {
  rows_.clear();
  match_ = {};
  match_shown_ = false;
  match_vps_ = {};
  adjust_shown_ = {};
  const ScoringSection* sec = Section();
  // With no section, table or round the screen stays empty.
  if (sec == nullptr || table_ < 1 || round_ < 1) return;
  std::unique_ptr<Snapshot> before = track_changes ? Take() : nullptr;
  const EventRecord& rec = *sec->event;
  const MovementEntry mv = MovementOf(rec, round_, table_);
  // Absent pairs become 0 and show as empty match rows.
  const int m = PairPresent(mv.ns_pair) ? mv.ns_pair : 0;
  const int n = PairPresent(mv.ew_pair) ? mv.ew_pair : 0;
  match_[0].pair = m;
  match_[1].pair = n;
  // Board rows exist only when both pairs sat at the table.
  if (m != 0 && n != 0) {
    const BoardRange range = SetBoards(rec, mv.board_set);
    for (int board = range.first; board <= range.last; ++board) {
      ScoreRow row;
      row.board = board;
      const BoardEntry& seats = sec->boards->At(board, table_);
      const ContractEntry& slot = sec->contracts->At(board, table_);
      row.in_play = SlotInPlay(seats);
      row.score_code = slot.ScoreCode;
      if (row.in_play) scores_->SetBoardMPs(view_, board, section_pos_, nullptr);
      rows_.push_back(std::move(row));
    }
  }
  // Values after every board is scored: the top may move with each board.
  for (ScoreRow& row : rows_) {
    if (!row.in_play) continue;
    const int board = row.board;
    const BoardEntry& seats = sec->boards->At(board, table_);
    const ContractEntry& slot = sec->contracts->At(board, table_);
    auto& c = row.cells;
    c[0] = std::to_string(board);
    c[1] = std::string(VulShortName(board));
    // Contract text only when a contract is stored; the result code is kept on the seats record,
    // not the slot.
    if (slot.ContractCode != 0) {
      c[2] = std::string(tables_.ContractText(slot.ContractCode)) +
             std::string(tables_.ResultText(seats.ResultCode));
      c[3] = slot.Declarer;
      c[4] = Trim(tables_.LeadText(slot.LeadCode));
    }
    const ScoreCode code(slot.ScoreCode);
    // Passed out is tested before bridge score because 0 lies in both ranges. Positive scores go
    // to NS+ and negative ones, as absolute values, to NS-: -100 shows "100" under NS-.
    if (code.IsPassedOut()) {
      c[5] = "Pass", c[6] = "Out";
    } else if (code.IsBridgeScore()) {
      (code.raw() > 0 ? c[5] : c[6]) = std::to_string(std::abs(code.raw()));
    } else if (code.IsArtificial()) {
      c[5] = "Artf", c[6] = "Score";
    } else if (code.IsPercentage()) {
      // Example: code 16040 holds 10000 + 100 * 60 + 40 and shows "60%" and "40%".
      c[5] = std::to_string(code.NsPercent()) + "%";
      c[6] = std::to_string(code.EwPercent()) + "%";
    } else if (code.IsFouled()) {
      // Example: code -19580 holds 420 - 20000, shown as "420 F" under NS+.
      const int s = *code.NsScore();
      (s >= 0 ? c[5] : c[6]) = std::to_string(std::abs(s)) + " F";
    }
    // The seats' NS pair differs from the movement's after an arrow switch; the values are then
    // marked "A".
    row.arrow = seats.NSPair != m;
    row.ns_value = scores_->NS(section_pos_ - 1, board, table_);
    row.ew_value = scores_->EW(section_pos_ - 1, board, table_);
    // Unscored rows keep their value cells blank.
    if (!code.IsNotEntered()) {
      const std::string prefix = row.arrow ? "A" : "";
      c[7] = prefix + ScoreValueText(row.ns_value, 2);
      c[8] = prefix + ScoreValueText(row.ew_value, 2);
    }
    if (method_ == kButler) {
      // Butler datums come from the section or the whole event, as the master's InSections says.
      const Datums d = view_.master->InSections ? scores_->SectionDatum(section_pos_ - 1, board)
                                                : scores_->BoardDatum(board);
      row.datum = d.ns;
      c[9] = std::to_string(d.ns);
    }
  }
  // The match panel shows when at least one pair is present.
  if (m != 0 || n != 0) {
    const int triple = TripleOf(rec, round_, table_);
    MatchOptions options;
    if (triple == 2) {
      // The second half adds to the first, which must be computed first.
      for (int t = 1; t <= table_count_; ++t) {
        if (t != table_ && TripleOf(rec, round_, t) == 1) {
          SetMatchVPs(view_, *scores_, section_pos_, t, round_, options, *match_tables_);
        }
      }
    }
    // This table's VPs are kept for PickAdjust and the non-triple rows below.
    match_vps_ = SetMatchVPs(view_, *scores_, section_pos_, table_, round_, options, *match_tables_);
    adjust_shown_ = MatchAdjustShow(rec, table_, round_, method_);
    match_shown_ = true;
    for (int side = 0; side < 2; ++side) {
      MatchRow& r = match_[static_cast<std::size_t>(side)];
      const int pair = r.pair;
      if (pair == 0) continue;
      const MatchTables& mt = *match_tables_;
      // Triple tables show the half-match score and VPs for their half; other tables show the
      // whole match.
      if (triple == 1) {
        r.mps = mt.half_score1(round_, pair), r.vps = mt.half_vps1(round_, pair);
      } else if (triple == 2) {
        r.mps = mt.half_score2(round_, pair), r.vps = mt.half_vps2(round_, pair);
      } else {
        r.mps = mt.match_score(round_, pair);
        r.vps = side == 0 ? match_vps_.ns : match_vps_.ew;
      }
      r.adj = side == 0 ? adjust_shown_.ns : adjust_shown_.ew;
      // Pair number, MPs to 1 decimal, VPs to 2 and the adjustment text.
      r.cells = {std::to_string(pair), ScoreValueText(r.mps, 1), ScoreValueText(r.vps, 2), AdjustText(r.adj)};
    }
  }
  // Keeps the cursor valid when the new row list is shorter.
  if (current_row_ >= static_cast<int>(rows_.size())) current_row_ = 0;
  if (before) unsaved_.Merge(Diff(*before));
}

std::unique_ptr<ScoreEntryController::Snapshot> ScoreEntryController::Take() const {
  // Copies every section's results and datums, the master datums, and the current section's
  // artificial scores, adjustments and row records. Diff and Restore assume section_pos_ and
  // table_ have not moved since.
  auto s = std::make_unique<Snapshot>();
  for (const ScoringSection& sec : view_.sections) {
    s->board_results.push_back(sec.event->BoardResults);
    s->datum_ns.push_back(sec.event->DatumNS);
    s->datum_ew.push_back(sec.event->DatumEW);
  }
  if (view_.master != nullptr) {
    s->master_fixed = view_.master->FixedDatums;
    s->master_ns = view_.master->DatumNS;
    s->master_ew = view_.master->DatumEW;
  }
  if (const ScoringSection* sec = Section()) {
    s->artificial = sec->event->ArtificialScores;
    s->adjusts = sec->event->MatchAdjusts;
    for (const ScoreRow& row : rows_) {
      s->boards.push_back(row.board);
      s->seats.push_back(sec->boards->At(row.board, table_));
      s->slots.push_back(sec->contracts->At(row.board, table_));
    }
  }
  return s;
}

void ScoreEntryController::Restore(const Snapshot& s) {
  // Sections are restored by index, up to the shorter of the view and the snapshot.
  for (std::size_t i = 0; i < view_.sections.size() && i < s.board_results.size(); ++i) {
    view_.sections[i].event->BoardResults = s.board_results[i];
    view_.sections[i].event->DatumNS = s.datum_ns[i];
    view_.sections[i].event->DatumEW = s.datum_ew[i];
  }
  if (view_.master != nullptr) {
    view_.master->FixedDatums = s.master_fixed;
    view_.master->DatumNS = s.master_ns;
    view_.master->DatumEW = s.master_ew;
  }
  if (const ScoringSection* sec = Section()) {
    sec->event->ArtificialScores = s.artificial;
    sec->event->MatchAdjusts = s.adjusts;
    for (std::size_t i = 0; i < s.boards.size(); ++i) {
      sec->boards->At(s.boards[i], table_) = s.seats[i];
      sec->contracts->At(s.boards[i], table_) = s.slots[i];
    }
  }
}

// Sets kSaveEventRecord for changed results, datums, artificial scores or adjustments,
// kSaveBoardRecord for changed seats or result, and kSaveContractRecord for changed slot fields;
// only the current section's rows are compared for the last two.
ChangedRecords ScoreEntryController::Diff(const Snapshot& s) const {
  ChangedRecords out;
  out.sections.assign(view_.sections.size(), 0);
  for (std::size_t i = 0; i < view_.sections.size() && i < s.board_results.size(); ++i) {
    const EventRecord& rec = *view_.sections[i].event;
    if (rec.BoardResults != s.board_results[i] || rec.DatumNS != s.datum_ns[i] || rec.DatumEW != s.datum_ew[i]) {
      out.sections[i] |= kSaveEventRecord;
    }
  }
  if (view_.master != nullptr &&
      (view_.master->FixedDatums != s.master_fixed || view_.master->DatumNS != s.master_ns ||
       view_.master->DatumEW != s.master_ew)) {
    out.master_event = true;
  }
  if (const ScoringSection* sec = Section()) {
    const std::size_t i = static_cast<std::size_t>(section_pos_ - 1);
    if (!SameArtificial(sec->event->ArtificialScores, s.artificial) || !SameAdjusts(sec->event->MatchAdjusts, s.adjusts)) {
      out.sections[i] |= kSaveEventRecord;
    }
    for (std::size_t k = 0; k < s.boards.size(); ++k) {
      const BoardEntry& b = sec->boards->At(s.boards[k], table_);
      const ContractEntry& c = sec->contracts->At(s.boards[k], table_);
      if (b.NSPair != s.seats[k].NSPair || b.EWPair != s.seats[k].EWPair || b.ResultCode != s.seats[k].ResultCode) {
        out.sections[i] |= kSaveBoardRecord;
      }
      if (c.ContractCode != s.slots[k].ContractCode || c.Declarer != s.slots[k].Declarer ||
          c.LeadCode != s.slots[k].LeadCode || c.ScoreCode != s.slots[k].ScoreCode) {
        out.sections[i] |= kSaveContractRecord;
      }
    }
  }
  return out;
}

void ScoreEntryController::Say(EntryOutcome& out, const std::string& text, Icon icon) {
  // The text goes both into the outcome and to the screen.
  out.messages.push_back(text);
  prompter_.Message(text, icon);
}

Answer ScoreEntryController::AskYesNo(EntryOutcome& out, const std::string& text) {
  out.messages.push_back(text);
  // Defaults to No, so a dismissed question declines.
  return prompter_.Ask(text, Buttons::YesNo, Answer::No);
}

// Saves what changed since `before` (and what earlier rescoring left
// unsaved).  A failed save puts `before` back and refuses the entry.
bool ScoreEntryController::Commit(const Snapshot& before, ChangedRecords changed, EntryOutcome& out) {
  changed.Merge(Diff(before));
  changed.Merge(unsaved_);
  // An empty change set succeeds without calling SaveRecords.
  if (changed.Empty() || access_.SaveRecords(view_, changed)) {
    unsaved_ = ChangedRecords{};
    unsaved_.sections.assign(view_.sections.size(), 0);
    out.stored = true;
    return true;
  }
  // unsaved_ is kept on failure so a later Commit still tries those records.
  out.refused = true;
  Restore(before);
  // Without tracking, so the rows match the restored records and nothing is marked unsaved.
  Rebuild(false);
  return false;
}

bool ScoreEntryController::TypeKey(char key, EntryOutcome* outcome) {
  // Returns true when the key ran an entry; other keys go into the editor text in their typed
  // case, since Process uppercases.
  const char k = static_cast<char>(std::toupper(static_cast<unsigned char>(key)));
  // Command letters act only on an empty editor, so letters inside a contract such as "1N+1W" are
  // typed, not run.
  static constexpr std::string_view kCommands = "R.*N/PDWSAF";
  EntryOutcome result;
  bool ran = false;
  if (editor_.empty() && kCommands.find(k) != std::string_view::npos) {
    result = Entry(std::string(1, k));
    ran = true;
  } else if ((k == '-' || k == '+') && IsDigits(editor_) && editor_.front() != '-' && editor_.front() != '+') {
    const std::string text = k == '-' ? "-" + editor_ : editor_;
    editor_.clear();
    result = Entry(text);
    ran = true;
  } else {
    editor_.push_back(key);
  }
  if (ran && outcome != nullptr) *outcome = std::move(result);
  return ran;
}

EntryOutcome ScoreEntryController::PressEnter() {
  // An empty editor becomes a repeat on an unscored in-play row in Process.
  const std::string text = editor_;
  editor_.clear();
  return Entry(text);
}

EntryOutcome ScoreEntryController::Entry(const std::string& text) {
  EntryOutcome out = Process(text);
  // Table 0 in the outcome is replaced by the current table.
  out.table = out.table == 0 ? table_ : out.table;
  editor_.clear();
  return out;
}

EntryOutcome ScoreEntryController::Process(const std::string& raw) {
  EntryOutcome out;
  // Board and table are read before the entry runs, because navigation and AfterEntry may move
  // them.
  out.table = table_;
  out.board = BoardOfRow();
  std::string text = Upper(Trim(raw));
  if (RowInPlay()) out.score_code = rows_[static_cast<std::size_t>(current_row_)].score_code;

  // Navigation is handled before any row test, so it works on any row.
  if (text == "N" || text == "*" || text == "P" || text == "/") {
    MoveTable(text == "N" || text == "*" ? 1 : -1);
    return out;
  }
  if (text.empty()) {
    // Enter on an empty editor repeats only onto an unscored in-play row; anywhere else it just
    // moves down.
    if (RowInPlay() && out.score_code == ScoreCode::kNotEntered) {
      text = "R";
    } else {
      PressDown();  // nothing to store here
      return out;
    }
  }
  if (!RowInPlay()) {
    // No pairs sat at this board: storing a score would put a result
    // into the board's field for a table that never played it.
    out.refused = true;
    return out;
  }
  if (text == "A") {
    Arrow(out);
  } else if (text == "S") {
    const ScoringSection* sec = Section();
    // Showing changes no record, and returning here skips AfterEntry so the cursor stays.
    if (!SplitScoreShow(*sec->event, out.board, table_, weighted_box_, prompter_)) {
      out.messages.emplace_back("This is not an Assigned Score");
      out.refused = true;
    }
    return out;
  } else if (text == "W") {
    Weighted(out, true);
  } else if (text == "D") {
    Pending p;
    // Delete stores code 1 with the Pending's empty contract texts and no remember, so the last
    // entry survives.
    p.value = ScoreCode::kNotEntered;
    Store(p, out);
  } else if (text == "F") {
    Foul(out);
  } else if (text == "R" || text == ".") {
    Repeat(out);
  } else {
    const DecodedScoreEntry d = DecodeScoreEntry(text, out.board, settings_.entry, tables_);
    // A non-empty decoder message means the text was rejected and nothing is stored.
    if (!d.message.empty()) {
      Say(out, d.message);
      out.refused = true;
    } else {
      Pending p;
      p.value = d.value;
      p.contract = d.contract, p.declarer = d.declarer, p.result = d.result, p.lead = d.lead;
      p.remember = std::make_unique<LastEntry>();
      p.remember->value = d.value;
      // Contract entries are rescored on repeat; plain scores are only checked again for legality.
      p.remember->contract_entry = d.kind == ScoreEntryKind::kContract;
      p.remember->check = d.kind == ScoreEntryKind::kPlainScore;
      p.remember->contract = d.contract, p.remember->declarer = d.declarer;
      p.remember->result = d.result, p.remember->lead = d.lead;
      Store(p, out);
    }
  }
  // Reread after storing so the outcome carries the new code.
  if (RowInPlay()) out.score_code = rows_[static_cast<std::size_t>(current_row_)].score_code;
  // Only accepted entries move the cursor or the table.
  if (!out.refused) AfterEntry(out);
  return out;
}

void ScoreEntryController::Repeat(EntryOutcome& out) {
  // With no last entry at this table there is nothing to repeat.
  if (!last_) {
    Say(out, "Invalid contract details");
    out.refused = true;
    return;
  }
  // A repeated artificial score rebuilds its weighted split from the current weighted box.
  if (ScoreCode(static_cast<std::int16_t>(last_->value)).IsArtificial()) {
    Weighted(out, true);
    return;
  }
  Pending p;
  p.remember = std::make_unique<LastEntry>(*last_);
  p.value = last_->value;
  p.contract = last_->contract, p.declarer = last_->declarer, p.result = last_->result, p.lead = last_->lead;
  if (last_->contract_entry) {
    // The same contract, result and lead, scored on this board's vulnerability.
    const CalculatedScore s = CalculateScore(out.board, last_->contract, last_->declarer, last_->result);
    if (s.score == ScoreCode::kNotEntered) {
      Say(out, "Invalid contract details");
      out.refused = true;
      return;
    }
    p.value = s.score;
  }
  // Contract and plain-score repeats are checked for legality; weighted and percentage codes are
  // not.
  if (last_->contract_entry || last_->check) {
    // Values beyond ±7600 are refused before the legality tables are consulted.
    if (std::abs(p.value) > ScoreCode::kMaxBridgeScore || !tables_.Legal(p.value, out.board, settings_.entry.omit_vul_check)) {
      Say(out, "Illegal Score");
      out.refused = true;
      return;
    }
  }
  Store(p, out);
}

void ScoreEntryController::Weighted(EntryOutcome& out, bool remember) {
  const ScoringSection* sec = Section();
  // Taken before SplitScoreSet writes the artificial slots, and passed to Store so those writes
  // are diffed, saved and restored on failure.
  const auto before = Take();
  const SplitScoreOutcome r = SplitScoreSet(*sec->event, out.board, table_, weighted_box_, tables_);
  if (!r.message.empty()) {
    Say(out, r.message);
    out.refused = true;
    return;
  }
  Pending p;
  p.value = std::atoi(r.score_text.c_str());
  if (remember) {
    p.remember = std::make_unique<LastEntry>();
    p.remember->value = p.value;
  }
  Store(p, out, before.get());
}

void ScoreEntryController::Foul(EntryOutcome& out) {
  const ScoringSection* sec = Section();
  // Reads the board's stored code, not the typed text.
  const ScoreCode code(sec->contracts->At(out.board, table_).ScoreCode);
  const std::optional<ScoreCode> toggled = code.ToggledFoul();
  // Codes without a bridge score (not entered, artificial, percentages) cannot be fouled.
  if (!toggled) {
    Say(out, "A fouled board must have a valid bridge score");
    out.refused = true;
    return;
  }
  if (method_ != kSwissPairs) {
    Say(out, "Fouled Boards only used for Pairs Scoring");
    out.refused = true;
    return;
  }
  Pending p;
  // Example: 420 becomes -19580 and a second F gives 420 back.
  p.value = toggled->raw();
  // Toggling keeps the stored contract, declarer, lead and result.
  p.set_contract = false;
  Store(p, out);
}

void ScoreEntryController::Arrow(EntryOutcome& out) {
  // Declining marks the outcome both refused and declined, and no record changes.
  if (AskYesNo(out, "Pls confirm Arrowswitch") != Answer::Yes) {
    out.refused = true;
    out.declined = true;
    return;
  }
  const ScoringSection* sec = Section();
  const auto before = Take();
  BoardEntry& seats = sec->boards->At(out.board, table_);
  // Swapping the pairs makes Rebuild rescore the board with the sides exchanged; Commit then saves
  // the board record.
  std::swap(seats.NSPair, seats.EWPair);
  Rebuild(false);
  Commit(*before, {}, out);
}

bool ScoreEntryController::Store(const Pending& p, EntryOutcome& out, const Snapshot* earlier) {
  const ScoringSection* sec = Section();
  // An earlier snapshot is used when the caller has already changed records, so those changes are
  // diffed and restored too.
  std::unique_ptr<Snapshot> taken = earlier == nullptr ? Take() : nullptr;
  const Snapshot& before = earlier != nullptr ? *earlier : *taken;
  ContractEntry& slot = sec->contracts->At(out.board, table_);
  BoardEntry& seats = sec->boards->At(out.board, table_);
  slot.ScoreCode = static_cast<std::int16_t>(p.value);
  if (p.set_contract) {
    slot.ContractCode = tables_.EncodeContract(p.contract);
    slot.Declarer = p.declarer.substr(0, 1);
    slot.LeadCode = tables_.EncodeLead(p.lead);
    seats.ResultCode = tables_.EncodeResult(p.result);
  }
  // Any non-artificial code drops the board's weighted split so no split is left behind.
  if (!ScoreCode(slot.ScoreCode).IsArtificial()) SplitScoreDelete(*sec->event, out.board, table_);
  // The row is saved around Rebuild and Commit so the cursor stays on the stored board.
  const int row = current_row_;
  Rebuild(false);
  current_row_ = row;
  if (!Commit(before, {}, out)) {
    current_row_ = row;
    return false;
  }
  // The last entry changes only after a successful save.
  if (p.remember) last_ = std::make_unique<LastEntry>(*p.remember);
  return true;
}

void ScoreEntryController::AfterEntry(EntryOutcome& out) {
  if (settings_.auto_next_table && out.stored) {
    const ScoringSection* sec = Section();
    const EventRecord& rec = *sec->event;
    int found = 0;
    // Searches from the current table onward with wraparound: from table 3 of 5 the order is 3, 4,
    // 5, 1, 2. Only tables with both pairs and a board set are searched.
    for (int k = 0; k < table_count_ && found == 0; ++k) {
      const int t = (table_ - 1 + k) % table_count_ + 1;
      const MovementEntry mv = MovementOf(rec, round_, t);
      if (!PairPresent(mv.ns_pair) || !PairPresent(mv.ew_pair) || mv.board_set < 1) continue;
      const BoardRange range = SetBoards(rec, mv.board_set);
      for (int b = range.first; b <= range.last; ++b) {
        // Only boards somebody sat at: a triple's middle board never gets a score.
        if (SlotInPlay(sec->boards->At(b, t)) && sec->contracts->At(b, t).ScoreCode == ScoreCode::kNotEntered) {
          found = t;
          break;
        }
      }
    }
    // Nothing left to score: the message is shown and the cursor stays where it is.
    if (found == 0) {
      Say(out, "All Tables in Section " + section_texts_[static_cast<std::size_t>(section_pos_ - 1)] +
                   " scored for Round " + std::to_string(round_),
          Icon::Info);
      return;
    }
    // When the current table still has unscored boards, no question is asked and the cursor moves
    // down.
    if (found != table_) {
      if (AskYesNo(out, "Move to next unscored Table?") == Answer::Yes) {
        SelectTable(found);
        return;
      }
    }
  }
  PressDown();
}

void ScoreEntryController::MoveTable(int step) {
  // Wraps both ways: +1 from the last table gives 1, -1 from table 1 gives the last.
  if (table_count_ < 1) return;
  int t = table_ + step;
  if (t > table_count_) t = 1;
  if (t < 1) t = table_count_;
  SelectTable(t);
}

EntryOutcome ScoreEntryController::PickAdjust(float ns, float ew) {
  EntryOutcome out;
  out.table = table_;
  // Ignored while an adjustment is busy or no match panel is shown.
  if (adjust_busy_ || !match_shown_) return out;
  const ScoringSection* sec = Section();
  const auto before = Take();
  std::vector<std::string> texts;
  RecordingPrompter recorder(prompter_, texts);
  AdjustMatch match{table_, round_, method_, match_vps_.ns, match_vps_.ew};
  MatchAdjustSet(*sec->event, match, {ns, ew}, recorder, [] {});
  out.messages = texts;
  // Any message from MatchAdjustSet marks the outcome refused; Rebuild and Commit run either way.
  if (!texts.empty()) out.refused = true;
  Rebuild(false);
  Commit(*before, {}, out);
  return out;
}

EntryOutcome ScoreEntryController::ClearAllScores() {
  EntryOutcome out;
  out.table = table_;
  // Refuses and marks the outcome declined unless the user confirms.
  if (AskYesNo(out, "Pls confirm you want to clear all the displayed scores?") != Answer::Yes) {
    out.refused = true;
    out.declined = true;
    return out;
  }
  const ScoringSection* sec = Section();
  if (sec == nullptr) return out;
  const auto before = Take();
  // Every in-play row is reset to not entered with its contract, declarer, lead, result and
  // weighted split cleared, and all of it is saved in one Commit.
  for (const ScoreRow& row : rows_) {
    if (!row.in_play) continue;
    SplitScoreDelete(*sec->event, row.board, table_);
    ContractEntry& slot = sec->contracts->At(row.board, table_);
    slot.ScoreCode = ScoreCode::kNotEntered;
    slot.ContractCode = 0;
    slot.Declarer.clear();
    slot.LeadCode = 0;
    sec->boards->At(row.board, table_).ResultCode = 0;
  }
  const int row = current_row_;
  Rebuild(false);
  current_row_ = row;
  Commit(*before, {}, out);
  return out;
}

GridTable ScoreEntryController::PrintTable() const {
  GridTable g;
  const std::string session = session_texts_.empty() ? "" : session_texts_[static_cast<std::size_t>(session_pos_ - 1)];
  // Position 0 (no sections) gives an empty section name.
  const std::string section = section_pos_ >= 1 ? section_texts_[static_cast<std::size_t>(section_pos_ - 1)] : "";
  g.title = "Session " + session + " Section " + section + " Round " + std::to_string(round_) + " Table " +
            std::to_string(table_);
  g.file_name = "Board";
  const auto h = Headings();
  g.headers.assign(h.begin(), h.end());
  for (const ScoreRow& row : rows_) g.rows.emplace_back(row.cells.begin(), row.cells.end());
  return g;
}

void ScoreEntryController::Return(SettingsStore& settings) {
  // Options are written back, and the positions are remembered for the next Open, before leaving.
  WriteScoreEntrySettings(settings, settings_);
  if (memory_ != nullptr) {
    memory_->session_position = session_pos_;
    memory_->section_position = section_pos_;
  }
  access_.Leave();
}

std::vector<std::string> ScoreEntryController::PercentTexts() {
  std::vector<std::string> out;
  // 0, 5, ..., 100: 21 texts.
  for (int p = 0; p <= 100; p += 5) out.push_back(std::to_string(p));
  return out;
}

// Side choices in the order Both, NS, EW.
std::vector<std::string> ScoreEntryController::SideTexts() { return {"Both", "NS", "EW"}; }

std::array<std::string, 6> MissingRow::Cells() const {
  // Example: section "A", table 3, round 2 gives "A -  3" and " 2"; triple 1 or 2 names its half.
  return {section + " - " + Pad2(table), Pad2(round), Pad2(ns_pair), Pad2(ew_pair), Pad2(board),
          triple == 1 ? "Triple1" : triple == 2 ? "Triple2" : ""};
}

std::array<std::string, 6> MissingHeadings() { return {"Table", "Rd", "NS", "EW", "Bd", "Triple"}; }

// Walks every section, round and table. With round_data every in-play slot is listed, else only
// unscored ones; round restricts the walk to that one round.
std::vector<MissingRow> ListMissingScores(const ScoringEvent& event, std::optional<int> round, bool round_data) {
  std::vector<MissingRow> out;
  for (const ScoringSection& sec : event.sections) {
    const EventRecord& rec = *sec.event;
    const std::string name = Trim(rec.SectionName);
    const int tables = std::clamp<int>(rec.Tables, 0, kMaxSectionTables);
    const int first = std::max<int>(rec.FirstRound, 1);
    const int last = std::min<int>(rec.LastRound, kMaxRounds);
    for (int r = first; r <= last; ++r) {
      if (round && *round != r) continue;
      for (int t = 1; t <= tables; ++t) {
        const MovementEntry mv = MovementOf(rec, r, t);
        // A table without a board set gets the empty range and adds no rows.
        const BoardRange range = SetBoards(rec, mv.board_set);
        for (int b = range.first; b <= range.last; ++b) {
          const BoardEntry& seats = sec.boards->At(b, t);
          if (!SlotInPlay(seats)) continue;
          if (!round_data && sec.contracts->At(b, t).ScoreCode != ScoreCode::kNotEntered) continue;
          out.push_back({name, t, r, seats.NSPair, seats.EWPair, b, TripleOf(rec, r, t)});
        }
      }
    }
  }
  return out;
}

void SortMissingRows(std::vector<MissingRow>& rows, int column, bool descending) {
  if (column < 0 || column > 5) return;
  const auto col = static_cast<std::size_t>(column);
  std::stable_sort(rows.begin(), rows.end(), [&](const MissingRow& a, const MissingRow& b) {
    // Cells are rebuilt for every comparison; Pad2 makes numbers of up to two digits sort as
    // numbers.
    const std::string x = a.Cells()[col], y = b.Cells()[col];
    return descending ? y < x : x < y;
  });
}

// Key and meaning pairs for the entry screen's help list.
std::vector<std::array<std::string, 2>> ScoreEntryHelpRows() {
  return {
      {" 0", " Pass"},
      {" D", " Delete"},
      {" Enter,R,.", " Repeat - (Enter only repeats if blank score)"},
      {" N or *", " Next Board in nonSwiss, Next Table in Swiss"},
      {" P or /", " Previous Board in nonSwiss, Previous Table in Swiss"},
      {" A", " ArrowSwitches"},
      {" W", " Weighted Score (specified in Weighted Score Table)"},
      {" S", " Show Weighted Score (in Weighted Score Table)"},
      {" F", " Fouled Board (Pairs Only)"},
      {" 420 or 420+", "Bridge Result of 420 to NS"},
      {" -100 or 100-", "Bridge result of 100 to EW"},
      {" 50/50", " Av to Both Sides"},
      {" 60/40", " Av+ to NS, Av- to EW"},
      {" Score Entry", " <Level><Denomination><Result><Declarer><Optional Lead>  Spaces/Case ignored"},
      {" 1N+1W6H", " 1N by W, making 8 Tricks, 6H led"},
      {" 4H=S AC", " 4H by S, making 10 Tricks, AC led"},
      {" 3Nx-2N", " 3N Doubled by N, making 7 Tricks"},
      {" 2S10E", " 2S by E, making 10 Tricks"},
      {" 6Dxx13W", " 6D Redoubled by W, making 13 Tricks"},
      {" 3NT**-2E", " 3N Redoubled by E, making 7 Tricks"},
      {" US Style", ""},
      {" 1N2N", " 1N by N, making 8 Tricks"},
      {" 4H4SS3", " 4H by S, making 10 Tricks, on S3 lead"},
      {" 6Dx-2N", " 6Dx by N, making 10 Tricks"},
  };
}

}  // namespace swisspairs
