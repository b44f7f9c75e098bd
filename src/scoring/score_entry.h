#pragma once
// The score-entry screen ("frmScores"): one table's results of one round
// typed board by board, each stored at once in the section's result slots,
// the boards and the match rescored and only the records that changed
// saved.  The screen is a thin view over ScoreEntryController; every key,
// message and store happens here.
//
// A refused entry changes nothing, in memory or on disk: when the save of
// an entry fails, the records in memory are put back as they were and the
// entry counts as refused.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/grid_table.h"
#include "common/prompter.h"
#include "common/settings_store.h"
#include "scoring/board_scores.h"
#include "scoring/match_adjusts.h"
#include "scoring/match_results.h"
#include "scoring/score_entry_text.h"
#include "scoring/score_tables.h"
#include "scoring/split_scores.h"

namespace swisspairs {

// The four check boxes, kept under "KVD" / "Scoring" as "0" or "1".
struct ScoreEntrySettings {
  ScoreEntryOptions entry;        // "NoTrailZeros", "OmitVulCheck", "USStyle"
  bool auto_next_table = false;   // "AutoBoard" (written back as "Autoboard")
};
ScoreEntrySettings ReadScoreEntrySettings(const SettingsStore& settings);
void WriteScoreEntrySettings(SettingsStore& settings, const ScoreEntrySettings& values);

// The list positions (1-based, 0 = none) the screen had when it was last
// left; the app's event session keeps one for the run.
struct ScoreEntryMemory {
  int session_position = 0;
  int section_position = 0;
};

// Which records of a view an operation changed: the master's Event record
// and, per section ordinal (0-based in ScoringEvent::sections), a mask of
// kSaveEventRecord / kSaveBoardRecord / kSaveContractRecord (store/event_store.h).
struct ChangedRecords {
  bool master_event = false;
  std::vector<unsigned> sections;
  bool Empty() const;
  void Merge(const ChangedRecords& other);
};

// What the controller needs of the event store.  Failures are reported by
// the implementation (its error box) and answered false.
class ScoreEntryAccess {
 public:
  virtual ~ScoreEntryAccess() = default;
  // The view of session k (0 = every section).  It stays valid until the
  // next SessionView call or until the controller is gone.
  virtual ScoringEvent SessionView(int session) = 0;
  // Saves exactly the changed records of `view` as one crash-safe step.
  virtual bool SaveRecords(const ScoringEvent& view, const ChangedRecords& changed) = 0;
  // The form's caption: the event description.
  virtual std::string Caption() = 0;
  // A multi-session event's session k becomes current (the event menus
  // follow it); Leave puts the master's whole component list back.
  virtual void MakeSessionCurrent(int /*session*/) {}
  virtual void Leave() {}
};

// One row of the scores grid.  A row whose slot has no pairs (a bye, the
// middle board of a triple) shows nothing and takes no entry.
struct ScoreRow {
  int board = 0;
  bool in_play = false;
  bool arrow = false;   // the Board record's NS pair is not the movement's
  std::int16_t score_code = 1;
  float ns_value = 0;
  float ew_value = 0;
  std::optional<int> datum;  // Butler only
  // The cells: "Bd", "Vul", "Contract", "D", "Lead", "NS+", "NS-", the two
  // score columns, "Datum", "Score".
  std::array<std::string, 11> cells;
};

// One row of the match grid ("NS" or "EW"): "PAIR", "MPs", "VPs" (or "%"),
// "ADJ".  At a triple table the half-match figures of this table.
struct MatchRow {
  int pair = 0;
  float mps = 0;
  float vps = 0;  // before the adjustment
  float adj = 0;
  std::array<std::string, 4> cells;
};

// What one entry, command or pick did.
struct EntryOutcome {
  std::vector<std::string> messages;  // every text shown or asked, in order
  bool stored = false;                // something was stored and saved
  bool refused = false;               // a failure message, a No, a row without a board or a failed save
  bool declined = false;              // refused by a No answer
  int table = 0;                      // where it was typed
  int board = 0;
  std::int16_t score_code = 1;        // the slot's code afterwards
};

class ScoreEntryController {
 public:
  // Everything is borrowed and must outlive the controller.  `memory` may be
  // null (no remembered positions).
  ScoreEntryController(ScoreEntryAccess& access, const ScoreTables& tables, Prompter& prompter,
                       ScoreEntrySettings settings, ScoreEntryMemory* memory);
  ~ScoreEntryController();

  // Opening: the method warning ("Warning - Score Method unrecognised?"),
  // the lists, the remembered session and section and the first table and
  // round.
  void Open();

  const std::string& caption() const { return caption_; }
  ScoreEntrySettings& settings() { return settings_; }

  // The lists (texts as shown) and the positions chosen (1-based).
  const std::vector<std::string>& sessions() const { return session_texts_; }
  const std::vector<std::string>& sections() const { return section_texts_; }
  const std::vector<int>& rounds() const { return round_list_; }
  int table_count() const { return table_count_; }
  // Columns of "Quick Table Select": CInt((tables + 3) / 4 + 1).
  int quick_columns() const;
  int session_position() const { return session_pos_; }
  int section_position() const { return section_pos_; }
  int round() const { return round_; }
  int table() const { return table_; }
  int method() const { return method_; }

  void SelectSession(int position);
  void SelectSection(int position);
  void SelectRound(int round);
  // Also forgets the last entry.
  void SelectTable(int table);

  // The grid.
  std::array<std::string, 11> Headings() const;
  const std::vector<ScoreRow>& rows() const { return rows_; }
  int current_row() const { return current_row_; }
  void SetCurrentRow(int row);
  // The match grid's headings ("PAIR", "MPs", "VPs" or "%", "ADJ") and rows.
  std::array<std::string, 4> MatchHeadings() const;
  const std::array<MatchRow, 2>& match_rows() const { return match_; }
  bool match_shown() const { return match_shown_; }
  // "Top = n" under Swiss Pairs, else "".
  std::string TopLabel() const;

  // The editor box over the current row.
  const std::string& editor() const { return editor_; }
  void SetEditor(std::string text) { editor_ = std::move(text); }
  // A key typed into the box: a command into an empty box runs at once as
  // if Enter followed; "-" or "+" after a number enters it with that sign;
  // anything else goes into the box.  `outcome` is set when something ran.
  bool TypeKey(char key, EntryOutcome* outcome = nullptr);
  // Enter: the box is processed and emptied.
  EntryOutcome PressEnter();
  // Up and Down move the current row and wrap.
  void PressUp();
  void PressDown();
  // Processes one entry text as Enter does.
  EntryOutcome Entry(const std::string& text);

  // The "Weighted Scores" box (five lines), read by W and filled by S.
  WeightedBox& weighted_box() { return weighted_box_; }
  static std::vector<std::string> PercentTexts();  // "0", "5", ... "100"
  static std::vector<std::string> SideTexts();     // "Both", "NS", "EW"

  // The adjust lists: their texts and what they show for this match.
  std::vector<std::string> AdjustTexts() const { return AdjustListTexts(method_); }
  AdjustChoice adjust_shown() const { return adjust_shown_; }
  // While set (the view filling its lists) a pick stores nothing.
  void SetAdjustBusy(bool busy) { adjust_busy_ = busy; }
  // A value picked in either list.
  EntryOutcome PickAdjust(float ns, float ew);

  // "Clear All Scores" (asks first).
  EntryOutcome ClearAllScores();
  // "Print Scores": the grid for the grid window.
  GridTable PrintTable() const;
  // "Return": writes the options, remembers the positions, leaves.
  void Return(SettingsStore& settings);

  // The view being worked on (for the CLI's JSON).
  const ScoringEvent& view() const { return view_; }
  int section_ordinal() const { return section_pos_; }

 private:
  struct LastEntry;
  struct Snapshot;
  struct Pending;

  void LoadSession();
  void FillSectionLists();
  void Rebuild(bool track_changes = true);
  void RowToFirstNotEntered();
  const ScoringSection* Section() const;
  int BoardOfRow() const;
  bool RowInPlay() const;
  EntryOutcome Process(const std::string& text);
  void Repeat(EntryOutcome& out);
  void Weighted(EntryOutcome& out, bool remember);
  void Foul(EntryOutcome& out);
  void Arrow(EntryOutcome& out);
  bool Store(const Pending& pending, EntryOutcome& out, const Snapshot* before = nullptr);
  bool Commit(const Snapshot& before, ChangedRecords changed, EntryOutcome& out);
  void AfterEntry(EntryOutcome& out);
  void MoveTable(int step);
  void Say(EntryOutcome& out, const std::string& text, Icon icon = Icon::Warning);
  Answer AskYesNo(EntryOutcome& out, const std::string& text);
  std::unique_ptr<Snapshot> Take() const;
  void Restore(const Snapshot& s);
  ChangedRecords Diff(const Snapshot& s) const;

  ScoreEntryAccess& access_;
  const ScoreTables& tables_;
  Prompter& prompter_;
  ScoreEntrySettings settings_;
  ScoreEntryMemory* memory_;
  std::string caption_;

  ScoringEvent view_;
  std::unique_ptr<BoardScores> scores_;
  std::unique_ptr<MatchTables> match_tables_;
  int method_ = 0;
  bool multi_session_ = false;
  std::vector<std::string> session_texts_;
  std::vector<int> session_numbers_;
  std::vector<std::string> section_texts_;
  std::vector<int> round_list_;
  int table_count_ = 0;
  int session_pos_ = 0;
  int section_pos_ = 0;
  int round_ = 0;
  int table_ = 0;

  std::vector<ScoreRow> rows_;
  int current_row_ = 0;
  std::array<MatchRow, 2> match_{};
  bool match_shown_ = false;
  MatchVps match_vps_;
  AdjustChoice adjust_shown_;
  bool adjust_busy_ = false;
  std::string editor_;
  WeightedBox weighted_box_{};
  std::unique_ptr<LastEntry> last_;
  ChangedRecords unsaved_;  // derived values rescored while only looking
};

// The Missing Scores / Round Data listing, shared with the table-scorer
// screen: for every section, round (or only `round`) and table, each board
// of the round's set whose slot has both pairs -- when it is not entered, or
// always with `round_data`.
struct MissingRow {
  std::string section;  // trimmed section name
  int table = 0;
  int round = 0;
  int ns_pair = 0;
  int ew_pair = 0;
  int board = 0;
  int triple = 0;  // 1 or 2 at the round's first or second triple table
  // "A -  2", " 1", " 5", " 2", " 1", "Triple1"
  std::array<std::string, 6> Cells() const;
};
std::vector<MissingRow> ListMissingScores(const ScoringEvent& event, std::optional<int> round, bool round_data);
// Sorts by column 0..5 on the texts shown; `descending` reverses.
void SortMissingRows(std::vector<MissingRow>& rows, int column, bool descending);
// The window's column headings.
std::array<std::string, 6> MissingHeadings();

// The help window's rows (score, meaning) and its note.
std::vector<std::array<std::string, 2>> ScoreEntryHelpRows();
inline constexpr const char* kScoreEntryHelpNote =
    "All Scores and Commands may be input by typing in the Yellow Cell area";

// A value as the grids show it: rounded to `decimals` (halves away from
// zero), without trailing zeros ("3.5", "11", "-0.25").
std::string ScoreValueText(float value, int decimals);

}  // namespace swisspairs
