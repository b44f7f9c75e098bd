#pragma once
// The report screen's behaviour: the report list and its option boxes, the
// remembered choices, the lists and the information grid, and running a
// report from any of its buttons -- the refusals and questions, the file
// name and FileType, writing the report, pagination and handing the file to
// an output channel.
//
// The controller knows the event only through ReportEventInfo, the reports
// only through ReportRunner, and the outside world only through
// ReportOutput (the GUI's viewers, browser and printer; a recording fake in
// tests; the CLI's "print the path").  Messages go through the Prompter.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/data_folder.h"
#include "common/prompter.h"
#include "common/settings_store.h"
#include "reports/printer_settings.h"
#include "reports/report_writer.h"

namespace swisspairs {

// "Print Menu", in list order.
enum class ReportChoice {
  Ranks, MatchScores, CheckSlips, TableScores, Travellers, Frequencies, StartLineup, Assignments, Movement,
  History, ClubPrint
};
const std::vector<std::string>& ReportChoiceItems();  // "Ranks" .. "Club Print"

// "Print To", in list order; "PDF File" is ours.
enum class PrintTo { Notepad, CsvFile, ExcelFile, WebTable, WebText, PdfFile };
const std::vector<std::string>& PrintToItems();

// The four buttons that run a report.
enum class RunButton { Display, Scroll, Preview, Print };

// What the controller needs to know of the current event.
class ReportEventInfo {
 public:
  virtual ~ReportEventInfo() = default;
  virtual int EventNumber() const = 0;
  virtual int Rounds() const = 0;
  virtual int LastAssignedRound() const = 0;
  virtual int LastCompleteRound() const = 0;  // largest c with rounds 1..c complete
  virtual bool RoundStarted(int round) const = 0;
  virtual bool RoundComplete(int round) const = 0;
  virtual bool MultiSession() const = 0;
  virtual int Sessions() const = 0;
  virtual bool Stratified() const = 0;
  virtual bool BluePointed() const = 0;
  virtual std::string MPScale() const = 0;
  virtual std::string EventDate() const = 0;  // "dd/mm/yyyy"
  virtual std::string ReportNote() const = 0;
  // Section names (of session 1 for a multi-session event).
  virtual std::vector<std::string> SectionNames() const = 0;
  // One item per pair: number, two blanks, first name, " & ", second name.
  virtual std::vector<std::string> PairItems() const = 0;
};

// Everything a report is run with.
struct ReportRequest {
  ReportChoice choice = ReportChoice::Ranks;
  int file_type = 1;
  int round = 0;    // 0 = "All"
  int session = 0;  // "InSession" index, 0 = "Unused"
  std::string section;  // "" = "All"
  int check_slips_pair = 0;  // 0 = "All"
  std::map<std::string, bool> boxes;  // option boxes by caption, ticked or not
  std::string filter;
  std::string note;
  bool for_printing = false;
  int check_per_page = 0;    // "CheckSlips per page" of the printer settings
  int assigns_per_page = 0;  // "Assigns per page" of the printer settings
  LocalTime now;
};

// Writes one report; the reports of the program implement it.  Returns
// false when the report declined (it has shown its message); throws on an
// unexpected failure.
class ReportRunner {
 public:
  virtual ~ReportRunner() = default;
  virtual bool Run(const ReportRequest& request, ReportWriter& writer) = 0;
};

// The output channels.
class ReportOutput {
 public:
  virtual ~ReportOutput() = default;
  virtual void SetDisplayEnabled(bool enabled) = 0;
  // Printed lines per page for a font, size and orientation.
  virtual int LinesPerPage(const KindSettings& kind) = 0;
  virtual void Print(const std::filesystem::path& file, const KindSettings& kind, double left_margin) = 0;
  virtual void Preview(const std::filesystem::path& file, const KindSettings& kind) = 0;
  virtual void OpenTextViewer(const std::filesystem::path& file) = 0;
  virtual void OpenBrowser(const std::filesystem::path& file) = 0;
  virtual void OpenAssociated(const std::filesystem::path& file) = 0;
  virtual void OpenScroller(const std::filesystem::path& file) = 0;
};

// The screen's choices, remembered from one visit to the next.
struct ReportScreenMemory {
  ReportChoice choice = ReportChoice::Ranks;
  std::map<std::string, bool> boxes = {{"CheckSlips / Collated (for Guillorine)", true}};
  PrintTo print_to = PrintTo::Notepad;
  int round = 0;
  int section = 0;
};

struct RunOutcome {
  bool ran = false;
  std::filesystem::path file;  // the report file (the .txt for a PDF)
  int file_type = 0;
  int pages = 0;               // printed pages of a paginated or PDF file, else 0
  std::vector<int> page_ends;  // 80-dot lines after pagination
};

class ReportRunController {
 public:
  ReportRunController(const ReportEventInfo& event, ReportRunner& runner, ReportOutput& output, Prompter& prompter,
                      const SettingsStore& settings, DataPaths paths, ReportClock clock = SystemLocalTime);

  // Opens the screen: applies the remembered choices and fills the lists.
  void Open(const ReportScreenMemory& memory);
  // "Return": the choices to remember.
  ReportScreenMemory Memory() const;

  // --- the screen's state.
  ReportChoice choice() const { return choice_; }
  void SetChoice(ReportChoice choice) { choice_ = choice; }
  // Captions of the option boxes the chosen report shows.
  std::vector<std::string> VisibleBoxes() const;
  bool Box(const std::string& caption) const;
  void SetBox(const std::string& caption, bool ticked) { boxes_[caption] = ticked; }
  PrintTo print_to() const { return print_to_; }
  void SetPrintTo(PrintTo p) { print_to_ = p; }
  const std::vector<std::string>& RoundItems() const { return round_items_; }
  const std::vector<std::string>& SectionItems() const { return section_items_; }
  const std::vector<std::string>& SessionItems() const { return session_items_; }
  const std::vector<std::string>& PairItems() const { return pair_items_; }
  int round() const { return round_; }
  void SetRound(int index);
  int section() const { return section_; }
  void SetSection(int index);
  int session() const { return session_; }
  void SetSession(int index);
  int pair() const { return pair_; }
  void SetPair(int index);
  const std::string& note() const { return note_; }
  void SetNote(std::string_view note);  // up to 54 characters
  const std::string& filter() const { return filter_; }
  void SetFilter(std::string_view filter) { filter_ = std::string(filter); }
  // "Number of Rounds", "Last Complete Round", "Last Assigned Round".
  std::vector<std::pair<std::string, int>> InfoGrid() const;
  // "Ranks + Masterpoints(<scale>[-St][-Blue])".
  std::string MasterpointBoxCaption() const;

  // The file a run would write, without the reports folder: base name,
  // event number and extension.
  std::string FileName(RunButton button) const;
  int FileTypeFor(RunButton button) const;
  // Report kind whose printer settings a run uses.
  KindSettings KindFor() const;

  // The file the next runs write instead of the screen's name in the
  // reports folder (the command line's --out); empty for the screen's name.
  void SetFileOverride(std::filesystem::path file) { file_override_ = std::move(file); }

  // Runs the chosen report from one of the four buttons.  `lines_per_page`
  // overrides the printer's count when set (the CLI's --lines).
  RunOutcome Run(RunButton button, std::optional<int> lines_per_page = std::nullopt);

 private:
  bool Checks(RunButton button);
  bool Paginated() const;
  RunOutcome RunChecked(RunButton button, std::optional<int> lines_per_page);

  const ReportEventInfo& event_;
  ReportRunner& runner_;
  ReportOutput& output_;
  Prompter& prompter_;
  const SettingsStore& settings_;
  DataPaths paths_;
  ReportClock clock_;

  ReportChoice choice_ = ReportChoice::Ranks;
  std::map<std::string, bool> boxes_;
  PrintTo print_to_ = PrintTo::Notepad;
  std::vector<std::string> round_items_, section_items_, session_items_, pair_items_;
  int round_ = 0, section_ = 0, session_ = 0, pair_ = 0;
  std::string note_, filter_;
  std::filesystem::path file_override_;
};

}  // namespace swisspairs
