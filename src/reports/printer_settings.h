#pragma once
// The printer settings of the reports: the font, size and orientation of
// each report kind, entries per page, the left margin, the HTML fonts and
// colours and the scrolling display -- what a report reads at each use, and
// the model of the "Set Printer Properties" screen that edits them.
//
// Report kinds and page settings live in application "SP", section
// "Printer"; the rest in "KVD", section "Printer".  Reports read a missing
// key with their own default; the screen shows the A4 set for one.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/prompter.h"
#include "common/settings_store.h"
#include "reports/report_writer.h"

namespace swisspairs {

enum class ReportKind { Ranks, Match, Check, Table, Boards, Freqs, Seating, Assigns, Move, History };
inline constexpr int kReportKindCount = 10;

struct ReportKindInfo {
  ReportKind kind;
  std::string_view name;     // "Ranks", "Match", ... as the keys start
  std::string_view caption;  // the settings screen's line caption
  std::string_view font_key;
  std::string_view size_key;
  std::string_view orientation_key;
  int report_size;         // what a report assumes when the key is missing
  int report_orientation;  // 0 portrait, 1 landscape
};
const std::array<ReportKindInfo, kReportKindCount>& ReportKinds();
const ReportKindInfo& KindInfo(ReportKind kind);

// A report kind's font, size in points and orientation list index
// (0 "Portrait", 1 "Landscape"; the printer's orientation is index + 1).
struct KindSettings {
  std::string font = "Courier New";
  int size = 10;
  int orientation = 0;
  bool landscape() const { return orientation == 1; }
  bool operator==(const KindSettings&) const = default;
};

// "Club Print" always prints in "Courier New" 10, landscape.
inline const KindSettings kClubPrintSettings{"Courier New", 10, 1};

// --- what reports read.
KindSettings ReportKindSettings(const SettingsStore& store, ReportKind kind);
int CheckPerPage(const SettingsStore& store);    // 0 = "Auto"
int AssignsPerPage(const SettingsStore& store);  // 0 = "Auto"
double LeftMargin(const SettingsStore& store);   // inches
HtmlStyle LoadHtmlStyle(const SettingsStore& store);
// The text viewer's font and size ("NotePadFont", "NotePadFontSize").
KindSettings NotePadFont(const SettingsStore& store);

// The three sets of the screen's default buttons.
enum class DefaultSet { A4, A3, FanFold };

// Everything the printer settings screen edits.
struct PrinterSettings {
  std::array<KindSettings, kReportKindCount> kinds;
  int check_per_page = 5;     // list index: 0 "Auto", n = n (1..20)
  int assigns_per_page = 17;  // list index: 0 "Auto", n = n (1..60)
  std::string left_margin = "0.1";
  std::string table_colour = "#FFFFFF";  // "HTM Table Title"
  std::string column_colour = "#FFFFFF"; // "HTM Table Header"
  std::string row_colour = "#FFFFFF";    // "HTM Table Row"
  std::string background_colour = "#FFFFFF";
  std::string move_card_colour = "#96F5FF";
  std::string ranks_font = "Arial";
  int ranks_font_size = 11;
  std::string normal_font = "Arial";
  int normal_font_size = 11;
  std::string notepad_font = "Courier New";
  int notepad_font_size = 10;
  int scroll_lines = 2;   // "Lines Per Second"
  int scroll_speed = 20;  // "Speed"
  int scroll_wait = 20;   // "Delay before Scroll (re)starts (secs)"
  int scroll_time = 20;   // "Minimum Scrolling Time (secs)"
};

// The kinds, check slips and assignment groups of one default set (fonts
// "Courier New", left margin "0.1"); other fields are left as they are.
void ApplyDefaultSet(PrinterSettings& settings, DefaultSet set);

// The screen's lists.
std::vector<std::string> CheckPerPageItems();    // "Auto", "1" .. "20"
std::vector<std::string> AssignsPerPageItems();  // "Auto", "1" .. "60"
std::vector<std::string> LeftMarginItems();      // "0", "0.1" .. "1.0"
std::vector<int> ScrollLinesItems();             // 1 .. 5
std::vector<int> ScrollSpeedItems();             // 1 .. 40
std::vector<int> ScrollWaitItems();              // 5 .. 100 in fives
std::vector<int> ScrollTimeItems();              // 5 .. 65 in fives

// True for "#" and six hexadecimal digits.
bool IsColourText(std::string_view text);

// The model of "Set Printer Properties".  Every rule of the screen lives
// here; the widget shows `settings()` and forwards the user's choices.
class PrinterSettingsController {
 public:
  PrinterSettingsController(SettingsStore& store, Prompter& prompter);

  // Reads every key, the A4 set standing in for a missing kind or page key
  // and a scroll value outside its list showing its default.  When reading
  // fails the error is shown, the whole "KVD" "Printer" section is deleted
  // so defaults apply next time, and false is returned.
  bool Load();
  const PrinterSettings& settings() const { return settings_; }
  PrinterSettings& edit() { return settings_; }

  void SetDefaults(DefaultSet set) { ApplyDefaultSet(settings_, set); }
  // Free entry of the left margin: a number from 0 to 2 inches is taken,
  // anything else refused (false, nothing changes).
  bool SetLeftMargin(std::string_view text);
  // A colour chosen in the colour dialog; refused unless "#RRGGBB".
  bool SetColour(std::string& field, std::string_view colour);
  // "Restore HTM Colors": asks "Restore the default HTM Color values?"
  // (default No); Yes sets the four colours to "#FFFFFF" and the card to
  // "#96F5FF".  Returns whether it restored.
  bool RestoreHtmColours();
  // "Restore Fonts": asks "Restore the default Font values?" (default No);
  // Yes sets the ranks font to "Arial" 11 and the normal font to "Arial" 10.
  bool RestoreFonts();
  // "Restore Scroll defaults": 2, 20, 20, 20.
  void RestoreScrollDefaults();
  // "Return to Display Reports": saves every setting of the screen.
  // Returns false (after the standard error box) when it cannot.
  bool Save();

 private:
  void Read();
  SettingsStore& store_;
  Prompter& prompter_;
  PrinterSettings settings_;
};

}  // namespace swisspairs
