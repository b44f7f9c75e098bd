/*
 * Runs the pair-properties screen over a working grid of text cells, one row per event pair.
 * places_ records which section record and local pair each row came from. Open backs up the event,
 * then Load builds the rows (FormInitialDisplay) and fills them from the records
 * (RetrieveProperties). Edits, clicks and clipboard actions change only rows_, and SaveProperties
 * copies them into the records in memory when OK, Print or Set Strat Levels runs. Risky steps run
 * under Guard, which turns a failure into a false return, and only FormInitialDisplay changes the
 * lengths of rows_ and places_, together.
 */
#include "properties/properties_controller.h"

#include <algorithm>
#include <cmath>

#include "common/error_report.h"
#include "common/text_case.h"
#include "draw/pair_properties.h"
#include "properties/carry_forward_xml.h"
#include "properties/pair_tables.h"
#include "reports/report_layout.h"
#include "store/event_store.h"

namespace swisspairs {
namespace {

// Passed to GuardOperation with every procedure name.
constexpr std::string_view kOwner = "frmProperties";

// A stored number as the grid shows it: blank for 0 (and for a value that
// is not a number, which counts as 0 everywhere).
std::string Shown(float value) {
  // NaN and infinities show blank, the same as 0.
  if (value == 0 || !std::isfinite(value)) return "";
  return FormatShortest(value);
}

std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
    return static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  });
  return text;
}

std::vector<std::string> Split(std::string_view text, char at) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(at, start);
    // Splitting "a\tb\t" gives "a", "b" and an empty last part; an empty text gives one empty
    // part, never none.
    parts.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return parts;
}

}  // namespace

std::vector<std::string> PropertiesLegend() {
  return {"Adj:    Adjust - Rounded down to 2 dps", "Cat:    Category - Up to 4 characters.",
          "C/F:    Carry Forward", "GRx: Exclude from GRD Rating", "Str: Strat Level A,B,C or D"};
}

const std::array<std::string_view, kPropColumns>& PropertiesHeadings() {
  static const std::array<std::string_view, kPropColumns> kHeadings = {"Pair", "Player1", "Player2", "Adj",
                                                                       "Cat",  "Str",     "GRx",     "C/F"};
  return kHeadings;
}

const std::array<int, kPropColumns>& PropertiesColumnTwips() {
  static const std::array<int, kPropColumns> kTwips = {700, 1800, 1800, 650, 550, 400, 500, 600};
  return kTwips;
}

PropertiesController::PropertiesController(PropertiesEventAccess& events, NameDecoder& decoder,
                                           SettingsStore& settings, Prompter& prompter,
                                           std::filesystem::path program_folder)
    : events_(events),
      decoder_(decoder),
      settings_(settings),
      prompter_(prompter),
      program_folder_(std::move(program_folder)) {}

bool PropertiesController::Guard(std::string_view procedure, const std::function<void()>& op) {
  return GuardOperation(prompter_, procedure, kOwner, op, OwnerKind::Form);
}

bool PropertiesController::InGrid(int row, int col) const {
  return row >= 0 && row < static_cast<int>(rows_.size()) && col >= 0 && col < kPropColumns;
}

bool PropertiesController::Editable(int col) {
  return col == kPropAdj || col == kPropCat || col == kPropStr || col == kPropCf;
}

bool PropertiesController::Open() {
  LoadedEvent& ev = events_.Event();
  // Refuses when there is no current master: the event number must be at least 1 and present in
  // the records.
  if (ev.current_event_number < 1 || !ev.records.contains(ev.current_event_number)) return false;
  // The backup comes before Load, so Cancel, which reloads from the files, returns to the state at
  // opening.
  if (!events_.BackupEvent()) return false;
  return Load();
}

bool PropertiesController::Load() {
  return Guard("Form_Load", [this] {
    LoadedEvent& ev = events_.Event();
    caption_ = ev.heading;
    ticks_ = ReadPropertiesTicks(settings_);
    // Names are built before the rows because FormInitialDisplay reads each pair's players from
    // names_.
    names_ = CombineNames(ev, decoder_);
    FormInitialDisplay();
    RetrieveProperties();
    row_ = 0;
    col_ = kPropAdj;
  });
}

void PropertiesController::EnterCell(int row, int col) {
  if (!InGrid(row, col)) return;
  row_ = row;
  col_ = col;
}

void PropertiesController::FormInitialDisplay() {
  rows_.clear();
  places_.clear();
  const LoadedEvent& ev = events_.Event();
  for (int section : NameSections(ev)) {
    const int pairs = std::clamp<int>(ev.At(section).event.Pairs, 0, kMaxSectionPairs);
    // Rows stop at kMaxEventPairs over all sections, and each row's pair is its position plus one,
    // so each section continues the numbering of the sections before it.
    for (int l = 1; l <= pairs && static_cast<int>(rows_.size()) < kMaxEventPairs; ++l) {
      const int pair = static_cast<int>(rows_.size()) + 1;
      PropertiesRow row;
      row[kPropPair] = std::to_string(pair);
      const auto [first, second] = names_.PairPlayerNames(pair);
      row[kPropPlayer1] = first;
      row[kPropPlayer2] = second;
      row[kPropGrx] = std::string(kGrxEmpty);
      rows_.push_back(std::move(row));
      places_.push_back({section, l});
    }
  }
}

void PropertiesController::RetrieveProperties() {
  const LoadedEvent& ev = events_.Event();
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    const EventRecord& rec = ev.At(places_[r].section).event;
    // places_ maps the row back to its record slot: local pair 3 of a section uses index 2.
    const auto i = static_cast<std::size_t>(places_[r].local - 1);
    PropertiesRow& row = rows_[r];
    row[kPropAdj] = Shown(rec.PairAdjust[i]);
    row[kPropCat] = Trim(rec.Category[i]);
    row[kPropStr] = Trim(rec.StratLevel[i]);
    row[kPropGrx] = std::string(rec.GradingExempt[i] != 0 ? kGrxTicked : kGrxEmpty);
    row[kPropCf] = Shown(rec.CarryForward[i]);
  }
}

void PropertiesController::SaveProperties() {
  LoadedEvent& ev = events_.Event();
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    EventRecord& rec = ev.At(places_[r].section).event;
    const auto i = static_cast<std::size_t>(places_[r].local - 1);
    const PropertiesRow& row = rows_[r];
    rec.PairAdjust[i] = PropertyValue(row[kPropAdj]);
    // The category is cut to 4 characters and the strat to one capital, so "bc" is stored as "B".
    rec.Category[i] = CutTo(Trim(row[kPropCat]), 4);
    rec.StratLevel[i] = CutTo(Upper(Trim(row[kPropStr])), 1);
    // Any cell text other than the ticked face saves as not exempt.
    rec.GradingExempt[i] = row[kPropGrx] == kGrxTicked ? 255 : 0;
    rec.CarryForward[i] = PropertyValue(row[kPropCf]);
  }
}

bool PropertiesController::ValidEntry(int row, int col) {
  // Only Adj and C/F are checked; other columns and cells outside the grid pass.
  if (!InGrid(row, col) || (col != kPropAdj && col != kPropCf)) return true;
  std::string& cell = Cell(row, col);
  if (ValidPropertyText(cell, prompter_)) return true;
  // A refused number is blanked so it cannot be saved as typed.
  cell.clear();
  return false;
}

bool PropertiesController::EditCell(std::string_view text, PropertiesKey key) {
  if (!InGrid(row_, col_) || !Editable(col_)) return true;
  Cell(row_, col_) = std::string(text);
  bool accepted = true;
  // If the check throws, Guard catches it and accepted stays true, so the cursor still moves.
  Guard("ValidEntry", [&] { accepted = ValidEntry(row_, col_); });
  // kLeave keeps the row; Enter, Up and Down all move one row down, stopping at the last row.
  if (accepted && key != PropertiesKey::kLeave && row_ + 1 < static_cast<int>(rows_.size())) ++row_;
  return accepted;
}

void PropertiesController::ClickCell(int row, int col) {
  if (!InGrid(row, col)) return;
  EnterCell(row, col);
  if (col != kPropGrx) return;
  std::string& cell = Cell(row, col);
  // Toggles between the two faces; any other text in the cell becomes ticked.
  cell = std::string(cell == kGrxTicked ? kGrxEmpty : kGrxTicked);
}

std::string PropertiesController::Copy(int r0, int c0, int r1, int c1) const {
  if (rows_.empty()) return "";
  // Corners may come in any order and are then clipped: Copy(5, 9, -2, 0) on a 3-row grid covers
  // rows 0..2 and columns 0..7.
  if (r0 > r1) std::swap(r0, r1);
  if (c0 > c1) std::swap(c0, c1);
  r0 = std::max(r0, 0);
  c0 = std::max(c0, 0);
  r1 = std::min(r1, static_cast<int>(rows_.size()) - 1);
  c1 = std::min(c1, kPropColumns - 1);
  std::string text;
  for (int r = r0; r <= r1; ++r) {
    // Rows join with a bare newline and cells with tabs, with nothing after the last.
    if (r > r0) text += '\n';
    for (int c = c0; c <= c1; ++c) {
      if (c > c0) text += '\t';
      text += rows_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
    }
  }
  return text;
}

std::string PropertiesController::Cut(int r0, int c0, int r1, int c1) {
  std::string text = Copy(r0, c0, r1, c1);
  // The corners are ordered again because Copy ordered only its own copies.
  if (r0 > r1) std::swap(r0, r1);
  if (c0 > c1) std::swap(c0, c1);
  for (int r = std::max(r0, 0); r <= r1 && r < static_cast<int>(rows_.size()); ++r) {
    for (int c = std::max(c0, 0); c <= c1 && c < kPropColumns; ++c) {
      if (Editable(c)) Cell(r, c).clear();
      // GRx is not Editable, so it is reset to the empty face separately; the first three columns
      // are never touched.
      if (c == kPropGrx) Cell(r, c) = std::string(kGrxEmpty);
    }
  }
  return text;
}

std::pair<int, int> PropertiesController::Paste(std::string_view clip) {
  if (!InGrid(row_, col_) || clip.empty()) return {0, 0};
  std::string text;
  for (std::size_t i = 0; i < clip.size(); ++i) {
    // Line ends become '\r': "\r\n" drops its '\r' and its '\n' is then converted, and a lone '\r'
    // stays.
    if (clip[i] == '\r' && i + 1 < clip.size() && clip[i + 1] == '\n') continue;
    text += clip[i] == '\n' ? '\r' : clip[i];
  }
  // One trailing line end is dropped, so text copied with a final newline gives no extra empty
  // row.
  if (!text.empty() && text.back() == '\r') text.pop_back();
  std::vector<std::vector<std::string>> cells;
  for (const std::string& line : Split(text, '\r')) cells.push_back(Split(line, '\t'));
  const int rows = std::min(static_cast<int>(cells.size()), static_cast<int>(rows_.size()) - row_);
  // The width comes from the first line alone; shorter later lines fill their missing cells with
  // empty text.
  const int cols = std::min(static_cast<int>(cells.front().size()), kPropColumns - col_);
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      const int col = col_ + c;
      const auto& line = cells[static_cast<std::size_t>(r)];
      const std::string value = c < static_cast<int>(line.size()) ? line[static_cast<std::size_t>(c)] : "";
      if (Editable(col)) {
        Cell(row_ + r, col) = value;
      } else if (col == kPropGrx) {
        // GRx takes only the exact ticked face; anything else unticks it.
        Cell(row_ + r, col) = std::string(value == kGrxTicked ? kGrxTicked : kGrxEmpty);
      }
    }
  }
  // Pasted numbers are checked as typed ones are.
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      const int col = col_ + c;
      // Each pasted Adj or C/F cell is checked in turn; a refused one is blanked and the loop goes
      // on.
      if (col == kPropAdj || col == kPropCf) Guard("ValidEntry", [&] { ValidEntry(row_ + r, col); });
    }
  }
  return {rows, cols};
}

bool PropertiesController::SetStratLevels() {
  if (prompter_.Ask("Set default combined Strat Levels based on individual Player Strat Levels?",
                    Buttons::OkCancel, Answer::Ok) != Answer::Ok) {
    return false;
  }
  const bool copy = prompter_.Ask("Warning: This will remove any existing flags!\nCopy strat levels to Category Flags?",
                                  Buttons::YesNo, Answer::No) == Answer::Yes;
  // What was typed stays: the grid goes into the records first.
  if (!Guard("cmdSetStratLevel_Click", [this] {
        // Typed cells go into the records first, so the RetrieveProperties below shows them again;
        // names are then rebuilt for SetDefaultStrats.
        SaveProperties();
        names_ = CombineNames(events_.Event(), decoder_);
      })) {
    return false;
  }
  const bool set = Guard("SetDefaultStrats", [&] { SetDefaultStrats(events_.Event(), names_, decoder_, copy); });
  // The grid is refilled even when SetDefaultStrats failed, so it shows whatever the records now
  // hold.
  Guard("RetrieveProperties", [this] { RetrieveProperties(); });
  if (!set) return false;
  prompter_.Message("Strat Levels have been set");
  events_.Event().Master().event.StratLevelsSet = true;
  return true;
}

bool PropertiesController::CarryForwardStart() {
  return prompter_.Ask("Use Total Scores from an XML file as Carry Forward values?", Buttons::YesNo,
                       Answer::No) == Answer::Yes;
}

std::filesystem::path PropertiesController::xml_folder() const {
  return settings_.Get("KVD", "Properties", "InitDirX", program_folder_.string());
}

bool PropertiesController::CarryForwardFile(const std::filesystem::path& file) {
  // The folder is remembered before reading, so it is kept even when the file is refused.
  settings_.Save("KVD", "Properties", "InitDirX", file.parent_path().string());
  bool imported = false;
  Guard("cmdReadXML", [&] {
    // The reader bounds pair numbers by the row count, so v.pair - 1 is always a valid row.
    const auto values = ReadCarryForwardXml(file, static_cast<int>(rows_.size()), prompter_);
    if (!values) return;
    for (const CarryForwardValue& v : *values) {
      // Later values for a pair overwrite earlier ones in file order, and a zero total leaves the
      // cell blank.
      Cell(v.pair - 1, kPropCf) = v.total == 0 ? std::string() : FormatShortest(v.total);
    }
    imported = true;
  });
  return imported;
}

GridTable PropertiesController::PrintProperties() {
  GridTable table;
  // If the save fails, an empty table comes back instead of a list from stale records.
  if (!Guard("cmdPrintProperties_click", [this] { SaveProperties(); })) return table;
  Guard("DisplayProperties", [&] { table = DisplayProperties(events_.Event(), names_, decoder_, ticks_); });
  return table;
}

PropertiesNext PropertiesController::Ok() {
  bool saved = false;
  Guard("cmdOK_Click", [&] {
    SavePropertiesTicks(settings_, ticks_);
    SaveProperties();
    // The screen leaves only when the backup succeeded; otherwise it stays, with the records
    // already updated in memory.
    saved = events_.BackupEvent();
  });
  return saved ? PropertiesNext::kEventMenu : PropertiesNext::kStay;
}

PropertiesNext PropertiesController::Cancel() {
  if (prompter_.Ask("You will lose any changes that have been made ?\nAre you sure you wish to Cancel.",
                    Buttons::YesNo, Answer::No) != Answer::Yes) {
    return PropertiesNext::kStay;
  }
  // Guard's result is ignored, so the screen returns to the event menu even when reloading fails.
  Guard("cmdCancel_Click", [this] { events_.ReloadEvent(); });
  return PropertiesNext::kEventMenu;
}

// Both calls use the event's current master number at the time of the call.
bool StorePropertiesAccess::BackupEvent() { return store_.BackupEvent(ev_, ev_.current_event_number); }

bool StorePropertiesAccess::ReloadEvent() { return store_.LoadNewEvent(ev_, ev_.current_event_number); }

}  // namespace swisspairs
