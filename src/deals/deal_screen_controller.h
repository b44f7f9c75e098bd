#pragma once
// The behaviour of the deal screen: one row per session with its deal file,
// importing, deleting and printing deals, the double-dummy table of a board,
// and storing the files in the event's section records on OK.  The Qt screen
// shows this state and forwards the user's actions; file choosing stays there.

#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/data_folder.h"
#include "common/prompter.h"
#include "common/settings_store.h"
#include "deals/deal_set.h"
#include "deals/double_dummy.h"
#include "store/event_record.h"

namespace swisspairs {

// What the deal screen needs of the loaded event.
class DealEventAccess {
 public:
  virtual ~DealEventAccess() = default;
  // The in-memory record of event n.
  virtual EventRecord& Event(int n) = 0;
  // `BackupEvent`: saves event n and a master's components; false on failure
  // (the store has shown its message).
  virtual bool BackupEvent(int n) = 0;
  // The event heading of event n, the caption of the event screens.
  virtual std::string EventHeading(int n) = 0;
};

// File types of the "File Type Filter", as stored in "optType".
enum class DealFileType { kPbn = 0, kDup = 1, kDlm = 2, kBri = 3 };

// `ImportDeal` after the file dialog: stores the chosen file's folder as
// "InitDir", checks the extension and the name's length (else the message
// and nothing), copies the file into the Deals folder unless it lies there
// already, and returns the file name in lower case.  A different file of the
// same name in the Deals folder is never replaced (earlier events use it):
// the new one is stored as name-2.ext (or -3, ...) and the user told.  A
// failed copy shows the standard error box.
std::optional<std::string> ImportDeal(const std::filesystem::path& chosen, const DataPaths& paths,
                                      SettingsStore& settings, Prompter& prompter);

// "PBN Files (*.pbn)|*.pbn|All Files (*.*)|*.*" and its siblings.
std::string ImportDealFilter(DealFileType type);

class DealScreenController {
 public:
  static constexpr const char* kNote =
      "Deals may be in pbn, dlm, dup or bri format (max filename length 34 chars)";
  static constexpr const char* kWrongType = "Filename must have file type .pbn, .dlm, .dup or .bri";
  // The longest deal file name the screen accepts (kNote).
  static constexpr std::size_t kMaxNameLength = 34;
  static std::string NameTooLong(const std::string& name);
  static std::string StoredAs(const std::string& name, const std::string& stored);
  static std::string NameTaken(const std::string& name);

  DealScreenController(DealEventAccess& events, DataPaths paths, SettingsStore& settings,
                       Prompter& prompter);

  // Fills the rows from event n (the current master).  False when the event
  // names a component outside 1 … 250.
  bool Open(int event_number);

  // The event heading.
  std::string Caption() const { return caption_; }
  // "Session Deals are stored in " + the deals folder.
  std::string StoredInLine() const;
  int RowCount() const { return static_cast<int>(rows_.size()); }
  const std::string& RowFile(int row) const { return rows_.at(row); }
  int selected_row() const { return selected_; }
  void SelectRow(int row);

  DealFileType file_type() const { return type_; }
  void SetFileType(DealFileType type) { type_ = type; }
  std::string DialogFilter() const { return ImportDealFilter(type_); }
  // The folder the file dialog opens in ("InitDir", default the data folder).
  std::filesystem::path DialogFolder() const;

  // "Import Deal" with the file the dialog gave (nullopt = cancelled).
  bool ImportDealFile(const std::optional<std::filesystem::path>& chosen);
  // "Delete Deal": empties the selected row; the file stays.
  void DeleteDeal();

  // Whether "Print Deal" adds a makeable-contracts line under each board.
  bool makeable_lines() const { return makeable_lines_; }
  void SetMakeableLines(bool on);
  // "Print Deal": writes Deals/Hands.txt for the selected row and returns its
  // path for the text viewer; else the message and nullopt.
  std::optional<std::filesystem::path> PrintDeal();

  // Double-dummy results of the selected row's deals (cached beside the
  // file); empty with the reason shown when the file is missing or unreadable.
  // PrepareAnalysis, RunAnalysis and FinishAnalysis in one go.
  const std::vector<DoubleDummyBoard>& AnalyseSelected();

  // "Analyse" in three steps, so that the solving can run off the screen's
  // thread.  PrepareAnalysis forgets the last results and reads the selected
  // row's deals; nullopt with the reason shown when there is nothing to solve.
  struct AnalysisJob {
    std::filesystem::path deal_file;
    DealSet set;
  };
  struct AnalysisOutcome {
    std::optional<std::vector<DoubleDummyBoard>> results;  // nullopt: stopped or failed
    std::exception_ptr error;                              // the failure, if any
  };
  std::optional<AnalysisJob> PrepareAnalysis();
  // Solves (or reads the cache) on any thread; touches no controller state
  // and shows nothing.  A stopped run writes no cache.
  static AnalysisOutcome RunAnalysis(const AnalysisJob& job, const WorkProgress& progress);
  // Back on the screen's thread: keeps the results, or shows the failure in
  // the usual error box.  A stopped run leaves no results.
  void FinishAnalysis(AnalysisOutcome outcome);
  // The result of one board from the last AnalyseSelected, or null.
  const DoubleDummyBoard* Analysis(int board) const;
  // The first board's result of the last analysis, or null when none.
  const DoubleDummyBoard* FirstAnalysis() const { return analysis_.empty() ? nullptr : &analysis_.front(); }

  // "OK": stores each row's file as every section record's DealFile (the
  // master too), saves "optType" and the event.  False when the save failed.
  bool Ok();

 private:
  std::filesystem::path DealPath(int row) const;
  std::vector<int> Components() const;

  DealEventAccess& events_;
  DataPaths paths_;
  SettingsStore& settings_;
  Prompter& prompter_;
  int event_number_ = 0;
  std::string caption_;
  std::vector<std::string> rows_;
  int selected_ = 0;
  DealFileType type_ = DealFileType::kPbn;
  bool makeable_lines_ = false;
  std::vector<DoubleDummyBoard> analysis_;
};

}  // namespace swisspairs
