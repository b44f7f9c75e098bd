/*
 * Reads each printer setting from the settings store and checks it, replacing a missing,
 * out-of-range or malformed value by a default, and holds the three default sets of the settings
 * screen. Reports call the free functions at each use; PrinterSettingsController loads every value
 * into one PrinterSettings, lets the screen change it, and writes all of it back. Load must run
 * before settings() shows stored values; until then the struct holds its member defaults. Report
 * functions and the screen fall back to different defaults for a missing kind or page key.
 */
#include "reports/printer_settings.h"

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <optional>

#include <fmt/format.h>

#include "common/error_report.h"

namespace swisspairs {
namespace {

constexpr std::string_view kSp = "SP";
constexpr std::string_view kKvd = "KVD";
constexpr std::string_view kPrinter = "Printer";
constexpr std::string_view kCourier = "Courier New";

// One report kind's size in points and orientation index within a default set.
struct SetLine {
  int size;
  int orientation;
};

// Sizes and orientations of the three default sets, in kind order.
constexpr std::array<std::array<SetLine, kReportKindCount>, 3> kSets = {{
    {{{11, 0}, {10, 1}, {9, 1}, {11, 1}, {10, 1}, {11, 1}, {11, 1}, {12, 1}, {11, 0}, {10, 0}}},  // A4
    {{{11, 0}, {11, 0}, {10, 0}, {11, 0}, {11, 1}, {11, 0}, {10, 1}, {12, 0}, {13, 1}, {11, 0}}},  // A3
    {{{14, 0}, {14, 1}, {10, 0}, {14, 0}, {11, 1}, {14, 0}, {10, 0}, {13, 0}, {13, 0}, {11, 0}}},  // fan-fold
}};
// Indexed like the rows of kSets, by the DefaultSet value: A4, A3, fan-fold.
constexpr std::array<int, 3> kSetCheckPerPage = {5, 6, 6};
constexpr std::array<int, 3> kSetAssignsPerPage = {17, 25, 20};

// What reports assume for a missing or bad key; the screen's A4 set uses 17 assignment groups
// instead of 50.
constexpr int kReportCheckPerPage = 5;
constexpr int kReportAssignsPerPage = 50;
constexpr double kDefaultLeftMargin = 0.1;

// Bounds are inclusive and a value outside is replaced, not clamped: 25 with 0..20 and fallback 5
// gives 5.
int InRange(long value, int low, int high, int fallback) {
  return value >= low && value <= high ? static_cast<int>(value) : fallback;
}

// Sizes from 1 to 200 points are kept; anything else falls back.
int FontSize(const SettingsStore& s, std::string_view app, std::string_view key, int fallback) {
  return InRange(s.GetInt(app, kPrinter, key, fallback), 1, 200, fallback);
}

// Only an empty string is replaced; a name made of blanks is kept.
std::string NonEmpty(std::string text, std::string_view fallback) {
  return text.empty() ? std::string(fallback) : text;
}

// Colours are read only from "KVD"; anything but "#" plus six hex digits gives the fallback.
std::string Colour(const SettingsStore& s, std::string_view key, std::string_view fallback) {
  std::string c = s.Get(kKvd, kPrinter, key, fallback);
  return IsColourText(c) ? c : std::string(fallback);
}

// Surrounding spaces are trimmed (tabs are not), strtod must use up the whole text, and the value
// must lie in 0..2 inches: " 0.5 " gives 0.5, while "0.5in" and "2.5" give nothing. The negated
// range test also turns away NaN.
std::optional<double> ParseMargin(std::string_view text) {
  std::string t(text);
  while (!t.empty() && t.back() == ' ') t.pop_back();
  while (!t.empty() && t.front() == ' ') t.erase(0, 1);
  if (t.empty()) return std::nullopt;
  char* end = nullptr;
  const double v = std::strtod(t.c_str(), &end);
  if (end != t.c_str() + t.size() || !(v >= 0 && v <= 2)) return std::nullopt;
  return v;
}

// Exact membership only: a stored ScrollWaitS of 23 is not among 5, 10, ..., 100 and reads as the
// fallback.
int InList(long value, const std::vector<int>& list, int fallback) {
  for (int v : list) {
    if (v == value) return v;
  }
  return fallback;
}

// Both ends are included when the step lands on them: Steps(5, 65, 5) gives 13 values.
std::vector<int> Steps(int from, int to, int step) {
  std::vector<int> v;
  for (int i = from; i <= to; i += step) v.push_back(i);
  return v;
}

}  // namespace

// Built once on first call. Each row must sit at the index of its ReportKind value, because
// KindInfo looks a row up by that value.
const std::array<ReportKindInfo, kReportKindCount>& ReportKinds() {
  static const std::array<ReportKindInfo, kReportKindCount> kinds = {{
      {ReportKind::Ranks, "Ranks", "Ranks", "RanksFont", "RanksFontSize", "RanksOrt", 11, 1},
      {ReportKind::Match, "Match", "Match Scores", "MatchFont", "MatchFontSize", "MatchOrt", 11, 0},
      {ReportKind::Check, "Check", "Check Slips", "CheckFont", "CheckFontSize", "CheckOrt", 9, 1},
      {ReportKind::Table, "Table", "Table Scores", "TableFont", "TableFontSize", "TableOrt", 9, 1},
      {ReportKind::Boards, "Boards", "Boards", "BoardsFont", "BoardsFontSize", "BoardsOrt", 11, 0},
      {ReportKind::Freqs, "Freqs", "Frequencies", "FreqsFont", "FreqsFontSize", "FreqsOrt", 11, 1},
      {ReportKind::Seating, "Seating", "Start Lineup", "SeatingFont", "SeatingFontSize", "SeatingOrt", 10, 1},
      {ReportKind::Assigns, "Assigns", "Assigns", "AssignsFont", "AssignsFontSize", "AssignsOrt", 11, 1},
      {ReportKind::Move, "Move", "Movement", "MoveFont", "MoveFontSize", "MoveOrt", 13, 1},
      {ReportKind::History, "History", "History", "HistoryFont", "HistoryFontSize", "HistoryOrt", 11, 1},
  }};
  return kinds;
}

const ReportKindInfo& KindInfo(ReportKind kind) { return ReportKinds()[static_cast<std::size_t>(kind)]; }

KindSettings ReportKindSettings(const SettingsStore& store, ReportKind kind) {
  const ReportKindInfo& k = KindInfo(kind);
  KindSettings s;
  // Font and size come from "SP"; an empty stored font reads as "Courier New".
  s.font = NonEmpty(store.Get(kSp, kPrinter, k.font_key, kCourier), kCourier);
  s.size = FontSize(store, kSp, k.size_key, k.report_size);
  // Orientation must be the list index 0 or 1; anything else takes the kind's report default.
  s.orientation = InRange(store.GetInt(kSp, kPrinter, k.orientation_key, k.report_orientation), 0, 1,
                          k.report_orientation);
  return s;
}

int CheckPerPage(const SettingsStore& store) {
  // 0 means "Auto"; 1 to 20 are counts.
  return InRange(store.GetInt(kSp, kPrinter, "CheckPerPage", kReportCheckPerPage), 0, 20, kReportCheckPerPage);
}

int AssignsPerPage(const SettingsStore& store) {
  return InRange(store.GetInt(kSp, kPrinter, "AssignsPerPage", kReportAssignsPerPage), 0, 60,
                 kReportAssignsPerPage);
}

double LeftMargin(const SettingsStore& store) {
  // The default text parses to 0.1, and any text that fails ParseMargin also gives 0.1.
  return ParseMargin(store.Get(kKvd, kPrinter, "LeftMargin", "0.1")).value_or(kDefaultLeftMargin);
}

HtmlStyle LoadHtmlStyle(const SettingsStore& store) {
  HtmlStyle h;
  h.ranks_font = NonEmpty(store.Get(kKvd, kPrinter, "HTMRanksFont", "Arial"), "Arial");
  h.ranks_font_size = FontSize(store, kKvd, "HTMRanksFontSize", 11);
  h.normal_font = NonEmpty(store.Get(kKvd, kPrinter, "HTMNormalFont", "Arial"), "Arial");
  h.normal_font_size = FontSize(store, kKvd, "HTMNormalFontSize", 11);
  h.table_colour = Colour(store, "HTMTable", "#FFFFFF");
  h.column_colour = Colour(store, "HTMCol", "#FFFFFF");
  h.row_colour = Colour(store, "HTMRow", "#FFFFFF");
  h.background_colour = Colour(store, "HTMBgd", "#FFFFFF");
  return h;
}

KindSettings NotePadFont(const SettingsStore& store) {
  // The viewer has no orientation, so it is always 0.
  return {NonEmpty(store.Get(kKvd, kPrinter, "NotePadFont", kCourier), kCourier),
          FontSize(store, kKvd, "NotePadFontSize", 10), 0};
}

void ApplyDefaultSet(PrinterSettings& settings, DefaultSet set) {
  const auto i = static_cast<std::size_t>(set);
  for (std::size_t k = 0; k < kReportKindCount; ++k) {
    // Every kind gets "Courier New" with the set's size and orientation, whatever font it had
    // before.
    settings.kinds[k] = {std::string(kCourier), kSets[i][k].size, kSets[i][k].orientation};
  }
  settings.check_per_page = kSetCheckPerPage[i];
  settings.assigns_per_page = kSetAssignsPerPage[i];
  settings.left_margin = "0.1";
}

std::vector<std::string> CheckPerPageItems() {
  std::vector<std::string> v = {"Auto"};
  // Index and value agree: "Auto" is index 0 and "n" sits at index n, so a stored count doubles as
  // the list index.
  for (int i = 1; i <= 20; ++i) v.push_back(std::to_string(i));
  return v;
}

std::vector<std::string> AssignsPerPageItems() {
  std::vector<std::string> v = {"Auto"};
  for (int i = 1; i <= 60; ++i) v.push_back(std::to_string(i));
  return v;
}

std::vector<std::string> LeftMarginItems() {
  std::vector<std::string> v = {"0"};
  // Eleven items, "0" through "1.0", each accepted by ParseMargin.
  for (int i = 1; i <= 9; ++i) v.push_back(fmt::format("0.{}", i));
  v.push_back("1.0");
  return v;
}

std::vector<int> ScrollLinesItems() { return Steps(1, 5, 1); }
std::vector<int> ScrollSpeedItems() { return Steps(1, 40, 1); }
std::vector<int> ScrollWaitItems() { return Steps(5, 100, 5); }
std::vector<int> ScrollTimeItems() { return Steps(5, 65, 5); }

bool IsColourText(std::string_view text) {
  if (text.size() != 7 || text[0] != '#') return false;
  for (char c : text.substr(1)) {
    // Upper- and lower-case digits both pass; the cast keeps bytes above 0x7F valid input for
    // isxdigit.
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

PrinterSettingsController::PrinterSettingsController(SettingsStore& store, Prompter& prompter)
    : store_(store), prompter_(prompter) {}

void PrinterSettingsController::Read() {
  PrinterSettings s;
  // Each read below passes the current A4 value as its default and fallback, so the screen shows
  // the A4 set where reports use their own: a missing RanksOrt shows portrait here, while reports
  // read landscape.
  ApplyDefaultSet(s, DefaultSet::A4);  // what the screen shows for a missing key
  for (const auto& k : ReportKinds()) {
    KindSettings& ks = s.kinds[static_cast<std::size_t>(k.kind)];
    ks.font = NonEmpty(store_.Get(kSp, kPrinter, k.font_key, kCourier), kCourier);
    ks.size = FontSize(store_, kSp, k.size_key, ks.size);
    ks.orientation = InRange(store_.GetInt(kSp, kPrinter, k.orientation_key, ks.orientation), 0, 1, ks.orientation);
  }
  s.check_per_page = InRange(store_.GetInt(kSp, kPrinter, "CheckPerPage", s.check_per_page), 0, 20, s.check_per_page);
  s.assigns_per_page =
      InRange(store_.GetInt(kSp, kPrinter, "AssignsPerPage", s.assigns_per_page), 0, 60, s.assigns_per_page);
  const std::string margin = store_.Get(kKvd, kPrinter, "LeftMargin", "0.1");
  // The stored text itself is kept, not the parsed number, so the screen shows it as written.
  s.left_margin = ParseMargin(margin) ? margin : "0.1";
  s.table_colour = Colour(store_, "HTMTable", "#FFFFFF");
  s.column_colour = Colour(store_, "HTMCol", "#FFFFFF");
  s.row_colour = Colour(store_, "HTMRow", "#FFFFFF");
  s.background_colour = Colour(store_, "HTMBgd", "#FFFFFF");
  s.move_card_colour = Colour(store_, "MoveCardColor", "#96F5FF");
  const HtmlStyle h = LoadHtmlStyle(store_);
  s.ranks_font = h.ranks_font;
  s.ranks_font_size = h.ranks_font_size;
  s.normal_font = h.normal_font;
  s.normal_font_size = h.normal_font_size;
  const KindSettings notepad = NotePadFont(store_);
  s.notepad_font = notepad.font;
  s.notepad_font_size = notepad.size;
  s.scroll_lines = InList(store_.GetInt(kKvd, kPrinter, "ScrollLines", 2), ScrollLinesItems(), 2);
  s.scroll_speed = InList(store_.GetInt(kKvd, kPrinter, "ScrollSpeed", 20), ScrollSpeedItems(), 20);
  s.scroll_wait = InList(store_.GetInt(kKvd, kPrinter, "ScrollWaitS", 20), ScrollWaitItems(), 20);
  s.scroll_time = InList(store_.GetInt(kKvd, kPrinter, "ScrollTimeS", 20), ScrollTimeItems(), 20);
  // settings_ changes only here, so a throw from the store partway through leaves the earlier
  // settings in place.
  settings_ = s;
}

bool PrinterSettingsController::Load() {
  // Read runs under GuardOperation, whose result tells whether it finished.
  const bool ok = GuardOperation(prompter_, "Form_Load", "frmPrinter", [this] { Read(); }, OwnerKind::Form);
  if (!ok) {
    // Reset to member defaults, then the A4 set over the kinds and page fields.
    settings_ = PrinterSettings{};
    ApplyDefaultSet(settings_, DefaultSet::A4);
    // Only the "KVD" "Printer" section is deleted; the "SP" keys stay. The deletion runs under
    // GuardOperation as well.
    GuardOperation(prompter_, "Form_Load", "frmPrinter", [this] { store_.DeleteSection(kKvd, kPrinter); },
                   OwnerKind::Form);
  }
  return ok;
}

bool PrinterSettingsController::SetLeftMargin(std::string_view text) {
  if (!ParseMargin(text)) return false;
  // The text is stored as typed, surrounding blanks included; ParseMargin trims them again on the
  // next read.
  settings_.left_margin = std::string(text);
  return true;
}

bool PrinterSettingsController::SetColour(std::string& field, std::string_view colour) {
  // field is whatever string the caller passes, normally one of the colour members reached through
  // edit().
  if (!IsColourText(colour)) return false;
  field = std::string(colour);
  return true;
}

bool PrinterSettingsController::RestoreHtmColours() {
  // Only an explicit Yes restores; any other answer leaves the colours unchanged.
  if (prompter_.Ask("Restore the default HTM Color values?", Buttons::YesNo, Answer::No) != Answer::Yes) {
    return false;
  }
  settings_.table_colour = settings_.column_colour = settings_.row_colour = settings_.background_colour = "#FFFFFF";
  settings_.move_card_colour = "#96F5FF";
  return true;
}

bool PrinterSettingsController::RestoreFonts() {
  if (prompter_.Ask("Restore the default Font values?", Buttons::YesNo, Answer::No) != Answer::Yes) return false;
  // Only the ranks and normal HTML fonts are reset; the notepad font keeps its value.
  settings_.ranks_font = "Arial";
  settings_.ranks_font_size = 11;
  settings_.normal_font = "Arial";
  settings_.normal_font_size = 10;
  return true;
}

// Unlike the colour and font restores, this asks nothing.
void PrinterSettingsController::RestoreScrollDefaults() {
  settings_.scroll_lines = 2;
  settings_.scroll_speed = 20;
  settings_.scroll_wait = 20;
  settings_.scroll_time = 20;
}

bool PrinterSettingsController::Save() {
  // Every value is written as text: sizes and counts as decimal numbers, orientations as the index
  // 0 or 1. A store failure stops the run at that key, so keys before it are already written;
  // GuardOperation then shows the error and Save returns false.
  return GuardOperation(
      prompter_, "cmdReturn_Click", "frmPrinter",
      [this] {
        const PrinterSettings& s = settings_;
        for (const auto& k : ReportKinds()) {
          const KindSettings& ks = s.kinds[static_cast<std::size_t>(k.kind)];
          store_.Save(kSp, kPrinter, k.font_key, ks.font);
          store_.Save(kSp, kPrinter, k.size_key, std::to_string(ks.size));
          store_.Save(kSp, kPrinter, k.orientation_key, std::to_string(ks.orientation));
        }
        store_.Save(kSp, kPrinter, "CheckPerPage", std::to_string(s.check_per_page));
        store_.Save(kSp, kPrinter, "AssignsPerPage", std::to_string(s.assigns_per_page));
        store_.Save(kKvd, kPrinter, "LeftMargin", s.left_margin);
        store_.Save(kKvd, kPrinter, "HTMTable", s.table_colour);
        store_.Save(kKvd, kPrinter, "HTMCol", s.column_colour);
        store_.Save(kKvd, kPrinter, "HTMRow", s.row_colour);
        store_.Save(kKvd, kPrinter, "HTMBgd", s.background_colour);
        store_.Save(kKvd, kPrinter, "MoveCardColor", s.move_card_colour);
        store_.Save(kKvd, kPrinter, "HTMRanksFont", s.ranks_font);
        store_.Save(kKvd, kPrinter, "HTMRanksFontSize", std::to_string(s.ranks_font_size));
        store_.Save(kKvd, kPrinter, "HTMNormalFont", s.normal_font);
        store_.Save(kKvd, kPrinter, "HTMNormalFontSize", std::to_string(s.normal_font_size));
        store_.Save(kKvd, kPrinter, "NotePadFont", s.notepad_font);
        store_.Save(kKvd, kPrinter, "NotePadFontSize", std::to_string(s.notepad_font_size));
        store_.Save(kKvd, kPrinter, "ScrollLines", std::to_string(s.scroll_lines));
        store_.Save(kKvd, kPrinter, "ScrollSpeed", std::to_string(s.scroll_speed));
        store_.Save(kKvd, kPrinter, "ScrollWaitS", std::to_string(s.scroll_wait));
        store_.Save(kKvd, kPrinter, "ScrollTimeS", std::to_string(s.scroll_time));
      },
      OwnerKind::Form);
}

}  // namespace swisspairs
