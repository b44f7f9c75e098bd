/*
 * Holds the report screen's state and runs a report from it. Open fills that state from the
 * remembered choices and the event, and Memory hands part of it back. The state is the choice, the
 * ticked boxes, the print target, indexes into the round, section, session and pair lists, a note
 * and a filter. Run first passes Checks, which may refuse with a message or ask a yes/no question.
 * It then turns off the display and calls RunChecked inside GuardOperation. RunChecked picks a
 * FileType and path, builds a ReportRequest, lets the ReportRunner write into a ReportWriter,
 * saves the file, counts pages for text output and hands the file to one ReportOutput channel.
 */
#include "reports/report_run.h"

#include <algorithm>

#include <fmt/format.h>

#include "common/error_report.h"
#include "reports/club_print.h"
#include "reports/paginate.h"
#include "reports/pdf_writer.h"
#include "reports/report_layout.h"

namespace swisspairs {
namespace {

// Applied both when Open takes the event's note and in SetNote, so a stored note and a typed one
// share the same limit.
constexpr std::size_t kNoteLength = 54;
// A PDF is always laid out at this count, ahead of both the lines_per_page argument and the
// printer's count. The same count is used for page counting and for TextFileToPdf.
constexpr int kPdfLinesPerPage = 60;
// Shared by the check slip box list and Checks. ReportScreenMemory's default ticks a box by this
// same caption text, so the two must stay equal.
const std::string kCollated = "CheckSlips / Collated (for Guillorine)";
// Ticking this box takes Start Lineup out of the all-rounds question in Checks.
const std::string kDrawSlips = "Draw Slips";

// Captions are also the keys of boxes_, so renaming one loses any remembered tick. The empty entry
// is swapped in VisibleBoxes for MasterpointBoxCaption, whose text depends on the event.
const std::vector<std::string> kRanksBoxes = {
    "Ranks + Next Round Assigns", "Ranks + Boards Played",      "Ranks / Exc Adjustments",
    "Ranks / Inc Missing Pairs",  "Ranks + Latest Match Score", "",  // the masterpoint box
    "Ranks + NBO Numbers",        "Ranks / Exc Matches in Play", "Ranks + Prizes/Qualifiers",
    "Ranks / In Pair Order ",     "Ranks + Match Scores",       "Ranks + Tie-Break Points",
    "Ranks + Matches Won/Drawn",  "Category Filter",            "Note",
};
// Shown alone for Match Scores and ahead of the rank boxes for Club Print.
const std::vector<std::string> kMatchBoxes = {"MatchScores + Names", "MatchScores / Results Only"};
// Shown alone for Travellers and after the rank and session boxes for Club Print.
const std::vector<std::string> kTravellerBoxes = {
    "Travellers / Condensed",  "Travellers / Group Sections", "Travellers + Hand Records",
    "Travellers / in NS Order", "Travellers + Pair Names",     "Travellers / in Suit/Declarer Order",
};
const std::vector<std::string> kCheckBoxes = {
    "CheckSlips Pair",       kCollated, "CheckSlips / Expanded", "CheckSlips / in Pair Order ",
    "CheckSlips /  exc Leader Info", "CheckSlips / One per Row",
};

}  // namespace

// Items follow the order of ReportChoice, so a list index and the enum value line up.
const std::vector<std::string>& ReportChoiceItems() {
  static const std::vector<std::string> items = {
      "Ranks",       "Match Scores", "CheckSlips", "Table Scores", "Travellers", "Frequencies",
      "Start Lineup", "Assignments", "Movement",   "History",      "Club Print",
  };
  return items;
}

// Items follow the order of PrintTo.
const std::vector<std::string>& PrintToItems() {
  static const std::vector<std::string> items = {"Notepad",   "CSV File", "Excel (XLS) File",
                                                 "Web Table", "Web Text", "PDF File"};
  return items;
}

// The event, runner, output, prompter and settings are held by reference and must outlive the
// controller.
ReportRunController::ReportRunController(const ReportEventInfo& event, ReportRunner& runner, ReportOutput& output,
                                         Prompter& prompter, const SettingsStore& settings, DataPaths paths,
                                         ReportClock clock)
    : event_(event),
      runner_(runner),
      output_(output),
      prompter_(prompter),
      settings_(settings),
      paths_(std::move(paths)),
      clock_(std::move(clock)) {}

void ReportRunController::Open(const ReportScreenMemory& memory) {
  choice_ = memory.choice;
  boxes_ = memory.boxes;
  print_to_ = memory.print_to;

  // The round list holds "All" and then 1..last, with last clamped to 0..kMaxRounds. For example,
  // 5 assigned rounds gives 6 items.
  const int last = std::clamp(event_.LastAssignedRound(), 0, kMaxRounds);
  round_items_ = {"All"};
  for (int r = 1; r <= last; ++r) round_items_.push_back(std::to_string(r));
  // The remembered round is kept only while the last assigned round does not exceed the event's
  // rounds. The next line then resets any index outside the list, e.g. a remembered 7 with only 6
  // items becomes 0 ("All").
  round_ = event_.LastAssignedRound() <= event_.Rounds() ? memory.round : 0;
  if (round_ < 0 || round_ >= static_cast<int>(round_items_.size())) round_ = 0;

  section_items_ = {"All"};
  for (const auto& s : event_.SectionNames()) section_items_.push_back(s);
  section_ = memory.section >= 0 && memory.section < static_cast<int>(section_items_.size()) ? memory.section : 0;

  // Session numbers are offered only for multi-session events. The index always starts at "Unused"
  // rather than a remembered value.
  session_items_ = {"Unused"};
  if (event_.MultiSession()) {
    for (int s = 1; s <= std::clamp(event_.Sessions(), 0, kMaxComponents); ++s) {
      session_items_.push_back(std::to_string(s));
    }
  }
  session_ = 0;

  pair_items_ = {"All"};
  for (const auto& p : event_.PairItems()) pair_items_.push_back(p);
  pair_ = 0;

  // The filter is cleared on every Open. Neither it nor the note, session or pair is kept by
  // Memory.
  note_ = CutTo(event_.ReportNote(), kNoteLength);
  filter_.clear();
}

ReportScreenMemory ReportRunController::Memory() const {
  return {choice_, boxes_, print_to_, round_, section_};
}

// For Club Print the boxes come in this order: match boxes, rank boxes, the two session boxes
// (multi-session only), the stratified box, then traveller boxes.
std::vector<std::string> ReportRunController::VisibleBoxes() const {
  std::vector<std::string> v;
  auto add = [&v](const std::vector<std::string>& list) { v.insert(v.end(), list.begin(), list.end()); };
  switch (choice_) {
    case ReportChoice::Ranks:
    case ReportChoice::ClubPrint: {
      if (choice_ == ReportChoice::ClubPrint) add(kMatchBoxes);
      for (const auto& b : kRanksBoxes) v.push_back(b.empty() ? MasterpointBoxCaption() : b);
      if (event_.MultiSession()) add({"Ranks + Session Scores", "Ranks + Session C/F Scores"});
      if (event_.Stratified()) v.push_back("Ranks + Stratified Awards");
      if (choice_ == ReportChoice::ClubPrint) add(kTravellerBoxes);
      break;
    }
    case ReportChoice::MatchScores:
      add(kMatchBoxes);
      break;
    case ReportChoice::Travellers:
      add(kTravellerBoxes);
      break;
    case ReportChoice::CheckSlips:
      add(kCheckBoxes);
      break;
    case ReportChoice::Frequencies:
      v.push_back("Frequencies + Hand Records");
      break;
    case ReportChoice::StartLineup:
      v.push_back(kDrawSlips);
      break;
    case ReportChoice::Assignments:
      v.push_back("Assignments / Condensed");
      break;
    case ReportChoice::TableScores:
    case ReportChoice::Movement:
    case ReportChoice::History:
      break;
  }
  return v;
}

// A caption never set counts as unticked. find is used so that querying adds no entry to boxes_.
bool ReportRunController::Box(const std::string& caption) const {
  const auto it = boxes_.find(caption);
  return it != boxes_.end() && it->second;
}

// Out-of-range indexes are ignored, which keeps round_ and section_ valid for the at() calls in
// FileName and RunChecked.
void ReportRunController::SetRound(int index) {
  if (index >= 0 && index < static_cast<int>(round_items_.size())) round_ = index;
}
void ReportRunController::SetSection(int index) {
  if (index >= 0 && index < static_cast<int>(section_items_.size())) section_ = index;
}
void ReportRunController::SetSession(int index) {
  if (index >= 0 && index < static_cast<int>(session_items_.size())) session_ = index;
}
void ReportRunController::SetPair(int index) {
  if (index >= 0 && index < static_cast<int>(pair_items_.size())) pair_ = index;
}
void ReportRunController::SetNote(std::string_view note) { note_ = CutTo(note, kNoteLength); }

// The last assigned round is shown capped at the event's number of rounds.
std::vector<std::pair<std::string, int>> ReportRunController::InfoGrid() const {
  return {{"Number of Rounds", event_.Rounds()},
          {"Last Complete Round", event_.LastCompleteRound()},
          {"Last Assigned Round", std::min(event_.LastAssignedRound(), event_.Rounds())}};
}

// For example, scale "X" in a stratified event that is not blue-pointed gives "Ranks +
// Masterpoints(X-St)".
std::string ReportRunController::MasterpointBoxCaption() const {
  return "Ranks + Masterpoints(" + TrimText(event_.MPScale()) + (event_.Stratified() ? "-St" : "") +
         (event_.BluePointed() ? "-Blue" : "") + ")";
}

// Print and Preview always write type 1. Scroll writes 7 for Assignments to Web Table and 4
// otherwise. Display goes by the print target: CSV 3, Excel and Web Table 2, and Notepad, Web Text
// and PDF 1; PDF is then converted from that text file.
int ReportRunController::FileTypeFor(RunButton button) const {
  switch (button) {
    case RunButton::Print:
    case RunButton::Preview:
      return 1;
    case RunButton::Scroll:
      return choice_ == ReportChoice::Assignments && print_to_ == PrintTo::WebTable ? 7 : 4;
    case RunButton::Display:
      break;
  }
  switch (print_to_) {
    case PrintTo::CsvFile:
      return 3;
    case PrintTo::ExcelFile:
    case PrintTo::WebTable:
      return 2;
    case PrintTo::Notepad:
    case PrintTo::WebText:
    case PrintTo::PdfFile:
      break;
  }
  return 1;
}

// For example, Travellers for round item "3" of event 12, displayed to Notepad, gives
// "TravellersR3-12.txt". With round "All" it gives "TravellersRAll-12.txt".
std::string ReportRunController::FileName(RunButton button) const {
  std::string base;
  switch (choice_) {
    case ReportChoice::Ranks: base = "Ranks"; break;
    case ReportChoice::MatchScores: base = "MatchScores"; break;
    case ReportChoice::CheckSlips: base = "CheckSlips"; break;
    case ReportChoice::TableScores: base = "TableScores"; break;
    case ReportChoice::Travellers: base = "TravellersR" + round_items_.at(static_cast<std::size_t>(round_)) + "-"; break;
    case ReportChoice::Frequencies: base = "Frequencies"; break;
    case ReportChoice::StartLineup: base = "LineUp"; break;
    case ReportChoice::Assignments: base = "Assigns"; break;
    case ReportChoice::Movement: base = "MoveCards"; break;
    case ReportChoice::History: base = "History"; break;
    case ReportChoice::ClubPrint:
      base = ClubPrintFileBase(event_.EventDate(), session_);
      break;
  }
  const int type = FileTypeFor(button);
  std::string ext = ExtensionForFileType(type);
  // Excel on Display writes a type 2 file but names it .xls instead of .htm.
  if (button == RunButton::Display && print_to_ == PrintTo::ExcelFile) ext = ".xls";
  return base + std::to_string(event_.EventNumber()) + ext;
}

// Club Print has no ReportKind of its own and uses the fixed kClubPrintSettings.
KindSettings ReportRunController::KindFor() const {
  switch (choice_) {
    case ReportChoice::Ranks: return ReportKindSettings(settings_, ReportKind::Ranks);
    case ReportChoice::MatchScores: return ReportKindSettings(settings_, ReportKind::Match);
    case ReportChoice::CheckSlips: return ReportKindSettings(settings_, ReportKind::Check);
    case ReportChoice::TableScores: return ReportKindSettings(settings_, ReportKind::Table);
    case ReportChoice::Travellers: return ReportKindSettings(settings_, ReportKind::Boards);
    case ReportChoice::Frequencies: return ReportKindSettings(settings_, ReportKind::Freqs);
    case ReportChoice::StartLineup: return ReportKindSettings(settings_, ReportKind::Seating);
    case ReportChoice::Assignments: return ReportKindSettings(settings_, ReportKind::Assigns);
    case ReportChoice::Movement: return ReportKindSettings(settings_, ReportKind::Move);
    case ReportChoice::History: return ReportKindSettings(settings_, ReportKind::History);
    case ReportChoice::ClubPrint: break;
  }
  return kClubPrintSettings;
}

bool ReportRunController::Paginated() const {
  switch (choice_) {
    case ReportChoice::Frequencies:
    case ReportChoice::MatchScores:
    case ReportChoice::TableScores:
    case ReportChoice::Travellers:
    case ReportChoice::CheckSlips:
    case ReportChoice::StartLineup:
    // Its travellers and match scores mark their pages as they do alone.
    case ReportChoice::ClubPrint:
      return true;
    default:
      return false;
  }
}

bool ReportRunController::Checks(RunButton button) {
  // The checks run in order and the first refusal stops the run. With no round assigned, every
  // report is refused.
  if (event_.LastAssignedRound() < 1) {
    prompter_.Message("Please assign Round 1", Icon::Warning);
    return false;
  }
  const int r = round_;
  const auto c = choice_;
  // Start Lineup counts as a per-round report only while Draw Slips is unticked.
  const bool all_rounds_report =
      c == ReportChoice::MatchScores || c == ReportChoice::CheckSlips || c == ReportChoice::TableScores ||
      c == ReportChoice::Travellers || c == ReportChoice::Frequencies || c == ReportChoice::Assignments ||
      (c == ReportChoice::StartLineup && !Box(kDrawSlips));
  // Only Print asks this. Because the && short-circuits, the question is asked only when the other
  // conditions hold, and any answer but Yes cancels.
  if (button == RunButton::Print && r == 0 && all_rounds_report &&
      prompter_.Ask("Are you sure you want to print for <ALL> rounds?", Buttons::YesNo, Answer::Yes) != Answer::Yes) {
    return false;
  }
  const bool needs_start = c == ReportChoice::Ranks || c == ReportChoice::MatchScores ||
                           c == ReportChoice::TableScores || c == ReportChoice::Travellers ||
                           c == ReportChoice::Frequencies;
  // Applies only to a specific round, since "All" (0) skips the started test.
  if (r > 0 && needs_start && !event_.RoundStarted(r)) {
    prompter_.Message(fmt::format("Round {} not yet started", r), Icon::Warning);
    return false;
  }
  if (c == ReportChoice::CheckSlips && Box(kCollated) && CheckPerPage(settings_) == 0) {
    prompter_.Message("Please specify CheckSlips per page (Printer Settings) for collated output!", Icon::Warning);
    return false;
  }
  // Check slips for round r > 1 ask for confirmation when round r-1 is not complete. Round 1 never
  // asks.
  if (c == ReportChoice::CheckSlips && r > 1 && !event_.RoundComplete(r - 1) &&
      prompter_.Ask(fmt::format("Round {} not yet finished - Confirm you still want to display ?", r - 1),
                    Buttons::YesNo, Answer::Yes) != Answer::Yes) {
    return false;
  }
  return true;
}

RunOutcome ReportRunController::Run(RunButton button, std::optional<int> lines_per_page) {
  // A refused check returns a default outcome with ran false, before the display is turned off.
  if (!Checks(button)) return {};
  output_.SetDisplayEnabled(false);
  RunOutcome outcome;
  GuardOperation(
      prompter_, "cmdDisplay_Click", "frmReports", [&] { outcome = RunChecked(button, lines_per_page); },
      OwnerKind::Form);
  output_.SetDisplayEnabled(true);
  return outcome;
}

RunOutcome ReportRunController::RunChecked(RunButton button, std::optional<int> lines_per_page) {
  RunOutcome outcome;
  // PDF output writes a type 1 text file first and converts it further down.
  const bool pdf = button == RunButton::Display && print_to_ == PrintTo::PdfFile;
  outcome.file_type = FileTypeFor(button);
  // An override replaces the whole path, folder included, so FileName is not used.
  outcome.file = file_override_.empty() ? paths_.Reports() / FileName(button) : file_override_;

  ReportRequest request;
  request.choice = choice_;
  request.file_type = outcome.file_type;
  request.round = round_;
  request.session = session_;
  // Section index 0 ("All") is sent as an empty name.
  request.section = section_ > 0 ? section_items_.at(static_cast<std::size_t>(section_)) : "";
  request.check_slips_pair = pair_;
  request.boxes = boxes_;
  request.filter = filter_;
  request.note = note_;
  // Passing lines_per_page at all, whatever its value, counts as printing.
  request.for_printing = button == RunButton::Print || button == RunButton::Preview || pdf || lines_per_page;
  request.check_per_page = CheckPerPage(settings_);
  request.assigns_per_page = AssignsPerPage(settings_);
  request.now = clock_();

  ReportWriter writer(outcome.file_type, LoadHtmlStyle(settings_));
  // When the report declines, the outcome keeps its file and type but ran stays false. Nothing is
  // saved or opened.
  if (!runner_.Run(request, writer)) return outcome;
  // Creates the parent folder so that an override pointing into a new folder can still be saved.
  if (outcome.file.has_parent_path()) std::filesystem::create_directories(outcome.file.parent_path());
  writer.Save(outcome.file);

  const KindSettings kind = KindFor();
  // Precedence: PDF's 60, then the argument, then the printer's count for this kind, fetched only
  // when needed.
  std::optional<int> lpp = lines_per_page;
  if (pdf) lpp = kPdfLinesPerPage;
  // Pages are counted only for type 1 text that is printed or paginated. Scroll's type 4 never is.
  if (outcome.file_type == 1 && (request.for_printing || Paginated())) {
    if (!lpp) lpp = output_.LinesPerPage(kind);
    // page_ends are filled only for paginated reports, while pages is counted from the file's
    // lines for both cases.
    if (Paginated()) outcome.page_ends = FilePaginate(outcome.file, *lpp).page_ends;
    outcome.pages = static_cast<int>(SplitPages(ReadTextLines(outcome.file), *lpp).size());
  }

  switch (button) {
    case RunButton::Print:
      output_.Print(outcome.file, kind, LeftMargin(settings_));
      break;
    case RunButton::Preview:
      output_.Preview(outcome.file, kind);
      break;
    case RunButton::Scroll:
      output_.OpenScroller(outcome.file);
      break;
    case RunButton::Display:
      switch (print_to_) {
        case PrintTo::Notepad:
          output_.OpenTextViewer(outcome.file);
          break;
        case PrintTo::WebTable:
        case PrintTo::WebText:
          output_.OpenBrowser(outcome.file);
          break;
        case PrintTo::CsvFile:
        case PrintTo::ExcelFile:
          output_.OpenAssociated(outcome.file);
          break;
        case PrintTo::PdfFile: {
          // The converter's page count replaces the text count. The PDF path is opened, while
          // outcome.file stays the .txt.
          const PdfTextResult r =
              TextFileToPdf(outcome.file, {static_cast<double>(kind.size), kind.landscape(), kPdfLinesPerPage});
          outcome.pages = r.pages;
          output_.OpenAssociated(PdfPathFor(outcome.file));
          break;
        }
      }
      break;
  }
  // ran is set only here, after the file has been handed to an output.
  outcome.ran = true;
  return outcome;
}

}  // namespace swisspairs
