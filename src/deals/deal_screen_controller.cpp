/*
 * Runs the screen where each session of an event is given a deal file. Open loads one row per
 * session from the section records. Import, delete and row selection change only these rows, and
 * Ok writes them back to the sections and backs up the event. ImportDeal copies a chosen file into
 * the deals folder without overwriting a different file of the same name. Printing and
 * double-dummy analysis read the selected row's file through SetDeal. Analysis comes in three
 * steps: PrepareAnalysis may prompt, RunAnalysis uses only its job and progress and stores any
 * exception, and FinishAnalysis reports that exception or keeps the results.
 */
#include "deals/deal_screen_controller.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <iterator>

#include "common/atomic_file.h"
#include "common/error_report.h"
#include "common/text_codec.h"
#include "deals/deal_readers.h"
#include "deals/deal_writers.h"

namespace swisspairs {

namespace {

constexpr const char* kApp = "SP";
constexpr const char* kSection = "ImportDeal";
constexpr const char* kForm = "frmDeal";

// Byte-wise std::tolower, so only ASCII letters change; UTF-8 bytes of accented letters are left
// as they are.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

bool SameContents(const std::filesystem::path& a, const std::filesystem::path& b) {
  // Comparing sizes first avoids reading both files when they cannot be equal.
  if (std::filesystem::file_size(a) != std::filesystem::file_size(b)) return false;
  std::ifstream fa(a, std::ios::binary), fb(b, std::ios::binary);
  if (!fa || !fb) return false;
  return std::equal(std::istreambuf_iterator<char>(fa), std::istreambuf_iterator<char>(),
                    std::istreambuf_iterator<char>(fb), std::istreambuf_iterator<char>());
}

// Expects a name already lowered; ImportDeal lowers it before asking.
bool HasDealExtension(const std::string& name) {
  for (const char* ext : {".pbn", ".dlm", ".dup", ".bri"}) {
    if (name.ends_with(ext)) return true;
  }
  return false;
}

}  // namespace

std::string ImportDealFilter(DealFileType type) {
  static constexpr std::array<const char*, 4> kFilters = {
      "PBN Files (*.pbn)|*.pbn", "DUP Files (*.dup)|*.dup", "DLM Files (*.dlm)|*.dlm",
      "BRI Files (*.bri)|*.bri"};
  // The array is indexed by the enum's numeric value (PBN, DUP, DLM, BRI), so that order must
  // match DealFileType's.
  return std::string(kFilters[static_cast<int>(type)]) + "|All Files (*.*)|*.*";
}

std::optional<std::string> ImportDeal(const std::filesystem::path& chosen, const DataPaths& paths,
                                      SettingsStore& settings, Prompter& prompter) {
  // The folder is saved before any check, so the dialog reopens there even when the import is
  // refused.
  settings.Save(kApp, kSection, "InitDir", chosen.parent_path().string());
  std::string name = Lower(chosen.filename().string());
  if (!HasDealExtension(name)) {
    prompter.Message(DealScreenController::kWrongType, Icon::Warning);
    return std::nullopt;
  }
  // Section records keep the name in a fixed field: a longer one would be
  // cut on save and then name no file at all.
  if (Utf8ToCp1252(name).size() > DealScreenController::kMaxNameLength) {
    prompter.Message(DealScreenController::NameTooLong(name), Icon::Warning);
    return std::nullopt;
  }
  std::optional<std::string> stored;
  GuardOperation(prompter, "ImportDeal", kForm, [&] {
    std::filesystem::create_directories(paths.Deals());
    const auto target = paths.Deals() / name;
    if (!std::filesystem::exists(target)) {
      std::filesystem::copy_file(chosen, target);
      stored = name;
      return;
    }
    // The file may already be the one in the deals folder (never copy it
    // onto itself, which would leave it empty), or a copy of it.
    if (std::filesystem::equivalent(chosen, target) || SameContents(chosen, target)) {
      stored = name;
      return;
    }
    // Another file of that name holds the hand records of earlier events:
    // keep it, and store this one beside it under a name of its own.
    const std::string stem = name.substr(0, name.size() - 4);
    const std::string ext = name.substr(name.size() - 4);
    // "deals.pbn" tries "deals-2.pbn", "deals-3.pbn" and so on up to "-99". An existing numbered
    // file with the same contents is reused; one with other contents is skipped. The loop stops
    // early once the name would be too long for the field.
    for (int k = 2; k < 100 && !stored; ++k) {
      const std::string other = stem + "-" + std::to_string(k) + ext;
      if (Utf8ToCp1252(other).size() > DealScreenController::kMaxNameLength) break;
      const auto other_path = paths.Deals() / other;
      if (std::filesystem::exists(other_path)) {
        if (SameContents(chosen, other_path)) stored = other;
        continue;
      }
      std::filesystem::copy_file(chosen, other_path);
      stored = other;
    }
    if (!stored) {
      prompter.Message(DealScreenController::NameTaken(name), Icon::Warning);
      return;
    }
    prompter.Message(DealScreenController::StoredAs(name, *stored));
  }, OwnerKind::Form);
  // Empty when the file was refused, when no free name was found, or when the guarded copy failed.
  return stored;
}

std::string DealScreenController::NameTooLong(const std::string& name) {
  return "Deal file name " + name + " is longer than " + std::to_string(kMaxNameLength) +
         " characters - rename the file and import it again";
}

std::string DealScreenController::StoredAs(const std::string& name, const std::string& stored) {
  return "Another " + name + " is already in the Deals folder and may be used by earlier events." +
         "\nIt is kept; this file was stored as " + stored;
}

std::string DealScreenController::NameTaken(const std::string& name) {
  return "Too many different files named " + name +
         " in the Deals folder - rename the file and import it again";
}

DealScreenController::DealScreenController(DealEventAccess& events, DataPaths paths,
                                           SettingsStore& settings, Prompter& prompter)
    : events_(events), paths_(std::move(paths)), settings_(settings), prompter_(prompter) {
  long type = settings_.GetInt(kApp, kSection, "optType", 0);
  // Any stored value outside 0 to 3 falls back to 0, so kFilters is never indexed out of range:
  // optType 7 gives type 0.
  type_ = static_cast<DealFileType>(type >= 0 && type <= 3 ? type : 0);
  makeable_lines_ = settings_.GetInt(kApp, kSection, "Makeable", 0) != 0;
}

std::vector<int> DealScreenController::Components() const {
  EventRecord& master = events_.Event(event_number_);
  if (!IsMasterKind(master.EventKind)) return {event_number_};
  std::vector<int> out;
  // The count is capped at kMaxComponents, so a bad count in a record cannot read past Components.
  int count = std::min<int>(master.ComponentCount, kMaxComponents);
  for (int k = 0; k < count; ++k) out.push_back(master.Components[k]);
  return out;
}

bool DealScreenController::Open(int event_number) {
  if (event_number < 1 || event_number > kMaxEvents) return false;
  event_number_ = event_number;
  const EventRecord& master = events_.Event(event_number);
  caption_ = events_.EventHeading(event_number);
  auto components = Components();
  for (int c : components) {
    if (c < 1 || c > kMaxEvents) return false;
  }
  // A master always gets at least one row, even when its Sessions field is 0.
  int sessions = IsMasterKind(master.EventKind) ? std::max<int>(master.Sessions, 1) : 1;
  rows_.assign(sessions, std::string());
  std::vector<bool> filled(sessions, false);
  for (int c : components) {
    const EventRecord& section = events_.Event(c);
    int row = sessions == 1 ? 0 : section.Session - 1;
    // The first section of each session fills its row. Later sections of that session, and
    // sessions outside the master's range, are skipped. With Sessions 2 and components in sessions
    // 1, 1 and 2, row 0 comes from the first and row 1 from the third.
    if (row < 0 || row >= sessions || filled[row]) continue;
    rows_[row] = section.DealFile;
    filled[row] = true;
  }
  selected_ = 0;
  // Every call that may change the selected file clears the analysis, so Analysis(board) never
  // answers for another file.
  analysis_.clear();
  return true;
}

std::string DealScreenController::StoredInLine() const {
  return "Session Deals are stored in " + paths_.Deals().string();
}

void DealScreenController::SelectRow(int row) {
  // Choosing the row already selected keeps its analysis.
  if (row < 0 || row >= RowCount() || row == selected_) return;
  selected_ = row;
  analysis_.clear();
}

std::filesystem::path DealScreenController::DialogFolder() const {
  // Falls back to the program folder until an import has saved a folder.
  return settings_.Get(kApp, kSection, "InitDir", paths_.program_folder.string());
}

bool DealScreenController::ImportDealFile(const std::optional<std::filesystem::path>& chosen) {
  // Without rows (Open not done or failed), there is no row to give the name to.
  if (!chosen || rows_.empty()) return false;
  auto name = ImportDeal(*chosen, paths_, settings_, prompter_);
  if (!name) return false;
  rows_[selected_] = *name;
  analysis_.clear();
  return true;
}

void DealScreenController::DeleteDeal() {
  if (rows_.empty()) return;
  // Only the row's name is cleared; the file stays in the deals folder, where other events may use
  // it.
  rows_[selected_].clear();
  analysis_.clear();
}

void DealScreenController::SetMakeableLines(bool on) {
  makeable_lines_ = on;
  settings_.Save(kApp, kSection, "Makeable", on ? "1" : "0");
}

std::filesystem::path DealScreenController::DealPath(int row) const {
  // at() throws for a row outside the list, instead of reading past it.
  return paths_.Deals() / rows_.at(row);
}

std::optional<std::filesystem::path> DealScreenController::PrintDeal() {
  if (rows_.empty()) return std::nullopt;
  const auto deal_path = DealPath(selected_);
  if (rows_[selected_].empty() || !std::filesystem::is_regular_file(deal_path)) {
    prompter_.Message(deal_path.string() + " does not exist", Icon::Warning);
    return std::nullopt;
  }
  DealSet set = SetDeal(paths_, rows_[selected_], 0, 0, prompter_);
  std::vector<std::string> notes;
  if (makeable_lines_) {
    // Notes are indexed by board number, so slot 0 is unused and boards 1 to kMaxDealBoards each
    // have a slot.
    notes.resize(kMaxDealBoards + 1);
    if (!GuardOperation(prompter_, "PrintDeal", kForm, [&] {
          for (const auto& r : LoadOrAnalyseDeals(deal_path, set)) {
            notes[r.board] = MakeableContractsLine(r);
          }
        }, OwnerKind::Form)) {
      return std::nullopt;
    }
  }
  const auto hands = paths_.Deals() / "Hands.txt";
  // The text goes to Hands.txt in the deals folder, written atomically; its path is returned for
  // the caller to open.
  std::string text = "DealFile - " + deal_path.string() + "\n" +
                     PrintDealTXT(set, 3, false, makeable_lines_ ? &notes : nullptr);
  if (!GuardOperation(prompter_, "PrintDeal", kForm, [&] { WriteFileAtomically(hands, text); },
                      OwnerKind::Form)) {
    return std::nullopt;
  }
  return hands;
}

const std::vector<DoubleDummyBoard>& DealScreenController::AnalyseSelected() {
  // Runs the three analysis steps on the calling thread, with no progress reporting and no way to
  // stop.
  if (std::optional<AnalysisJob> job = PrepareAnalysis()) {
    FinishAnalysis(RunAnalysis(*job, WorkProgress()));
  }
  return analysis_;
}

std::optional<DealScreenController::AnalysisJob> DealScreenController::PrepareAnalysis() {
  analysis_.clear();
  if (rows_.empty()) return std::nullopt;
  const auto deal_path = DealPath(selected_);
  if (rows_[selected_].empty() || !std::filesystem::is_regular_file(deal_path)) {
    prompter_.Message(deal_path.string() + " does not exist", Icon::Warning);
    return std::nullopt;
  }
  bool ok = false;
  DealSet set = SetDeal(paths_, rows_[selected_], 0, 0, prompter_, &ok);
  // A failed read has already shown the reader's error box, so only the job is dropped here.
  if (!ok) return std::nullopt;
  return AnalysisJob{deal_path, std::move(set)};
}

DealScreenController::AnalysisOutcome DealScreenController::RunAnalysis(
    const AnalysisJob& job, const WorkProgress& progress) {
  AnalysisOutcome outcome;
  try {
    // Exceptions are captured rather than passed on, so a worker thread can return them to
    // FinishAnalysis for reporting.
    outcome.results = LoadOrAnalyseDeals(job.deal_file, job.set, progress);
  } catch (...) {
    outcome.error = std::current_exception();
  }
  return outcome;
}

void DealScreenController::FinishAnalysis(AnalysisOutcome outcome) {
  analysis_.clear();
  if (outcome.error) {
    GuardOperation(prompter_, "AnalyseDeals", kForm,
                   [&] { std::rethrow_exception(outcome.error); }, OwnerKind::Form);
    return;
  }
  if (outcome.results) analysis_ = std::move(*outcome.results);
}

const DoubleDummyBoard* DealScreenController::Analysis(int board) const {
  for (const auto& r : analysis_) {
    if (r.board == board) return &r;
  }
  return nullptr;
}

bool DealScreenController::Ok() {
  if (event_number_ == 0) return false;
  EventRecord& master = events_.Event(event_number_);
  const int sessions = RowCount();
  for (int c : Components()) {
    EventRecord& section = events_.Event(c);
    int row = sessions == 1 ? 0 : section.Session - 1;
    // Each component takes the row of its session; one whose session is outside the rows keeps its
    // old file.
    if (row >= 0 && row < sessions) section.DealFile = rows_[row];
  }
  // The master record takes the first row.
  if (IsMasterKind(master.EventKind) && sessions > 0) master.DealFile = rows_[0];
  settings_.Save(kApp, kSection, "optType", std::to_string(static_cast<int>(type_)));
  // The result tells whether the event backup succeeded; the rows have already been written into
  // the records either way.
  return events_.BackupEvent(event_number_);
}

}  // namespace swisspairs
