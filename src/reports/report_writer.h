#pragma once
// The writer family every report uses.  A report is written line by line
// into one ReportWriter in one of three modes -- plain text, an HTML table
// page or CSV -- chosen by its FileType; Save then writes the whole file at
// once, in Windows-1252, beside the old one and renamed over it, so a failed
// run leaves the previous file instead of half a file.
//
// Each writer trims its text in HTML and CSV mode only (text mode keeps the
// blanks that line its columns up).  Texts are escaped for their mode: HTML
// gets &, <, > and " as entities and an empty text becomes "&nbsp;"; a CSV
// cell holding a comma, a quote or a line break is quoted, others are left
// unchanged.  Markup the report itself spells (anchors, <BR>) goes through
// Raw.  Nothing writes a line end except EndLine/EndRow and the whole-line
// writers named as such below.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/event_record.h"

namespace swisspairs {

enum class ReportMode { Text, Html, Csv };

// The mode of a FileType: 1 and 4 text, 2 and 7 HTML, 3 CSV; none for any
// other value (5, the never-shown data grid, writes no file).
std::optional<ReportMode> ModeForFileType(int file_type);
// The file extension (with its dot) of a FileType as the report screen uses
// it: ".txt", ".htm", ".csv", ".htm" for 4 and 7, "" otherwise.  ".xls" is
// the spreadsheet form of FileType 2 and is chosen by the caller.
std::string ExtensionForFileType(int file_type);

// Page marks, each written as a whole line in text mode only.
inline const std::string kBreakPointLine(80, '.');
inline const std::string kForcedBreakLine(80, ',');

// Fonts and colours of HTML pages (see LoadHtmlStyle in printer_settings.h).
struct HtmlStyle {
  std::string ranks_font = "Arial";
  int ranks_font_size = 11;
  std::string normal_font = "Arial";
  int normal_font_size = 11;
  std::string table_colour = "#FFFFFF";       // heading rows
  std::string column_colour = "#FFFFFF";      // odd data rows
  std::string row_colour = "#FFFFFF";         // even data rows
  std::string background_colour = "#FFFFFF";  // page and layout tables
};

// A local date and time, as the footer prints it.
struct LocalTime {
  int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};
// The clock a report reads; tests and --now inject a fixed one.
using ReportClock = std::function<LocalTime()>;
LocalTime SystemLocalTime();

// Who printed the report, as the footer names it.
struct ProgramStamp {
  std::string title = "Tavolark SwissPairs";
  std::string version = SWISSPAIRS_VERSION;
  std::string notice = "(c) 2026 Tavolark";
};

// What PrintHeader names: the chosen session (0 = none) and section (empty =
// none) and what the event itself says.
struct HeaderScope {
  int session = 0;
  std::string section_name;
  bool multi_session = false;  // the master is a multi-session event
  bool master = false;         // multi-section or multi-session master
  int event_session = 0;       // the event's Session
  std::string event_section_name;
};
HeaderScope MakeHeaderScope(const EventRecord& master, int session, std::string_view section_name);

class ReportWriter {
 public:
  explicit ReportWriter(int file_type, HtmlStyle style = {});

  int file_type() const { return file_type_; }
  ReportMode mode() const { return mode_; }
  const HtmlStyle& style() const { return style_; }

  // --- heading line buffer (text and CSV): the column headings of a table.
  // HTML: written at once as <TH ALIGN=CENTER>/<TH ALIGN=LEFT> cells.
  void BufferHeadingCentre(std::string_view text);
  void BufferHeadingLeft(std::string_view text);
  const std::string& heading_line() const { return heading_line_; }
  // Text: a rule of "=" as long as the buffered line, the line, the rule
  // again, each its own line; CSV: the line alone; HTML: nothing.  Empties
  // the buffer.
  void PrintHeadingLine();

  // --- cells: no line end.
  void HeadingCentre(std::string_view text);
  void HeadingLeft(std::string_view text);
  void HeadingPlain(std::string_view text);
  void DataCentre(std::string_view text);
  void DataLeft(std::string_view text);
  // HTML-only cells: HTML markup whatever the mode.
  void HtmlData(std::string_view text);
  void HtmlHeading(std::string_view text);
  void HtmlNoWrapLeft(std::string_view text);
  // Headings, levels 1 to 4 (other levels count as the nearest), and captions.
  void Heading(int level, std::string_view text);
  void Caption(std::string_view text);
  void RowSpanCentre(int rows, std::string_view text);
  void RowSpanLeft(int rows, std::string_view text);
  void ColSpanCentre(int columns, std::string_view text);
  void ColSpanLeft(int columns, std::string_view text);
  void ColSpanHeadingLeft(int columns, std::string_view text);

  // A heading, level 1 to 4, as its own line in every mode.
  void Title(int level, std::string_view text);

  // --- marks and page end.
  void PageEnd();     // HTML: "</BODY></HTML>"
  void BreakPoint();  // text: the 80-dot line
  void ForcedBreak(); // text: the 80-comma line

  // --- rows and lines.
  void StartRow(std::string_view colour);  // HTML: <TR BGCOLOR="colour">
  void EndRow();                           // HTML: </TR> and line end; else line end
  void EndLine();
  // A whole line of report text, escaped for the mode but never trimmed in
  // text mode; CSV writes it as one cell.
  void Line(std::string_view text);
  // Markup written as spelled, no line end.
  void Raw(std::string_view markup);

  // --- HTML frame.
  void PrintHTMHeader(std::string_view title, bool refresh, std::string_view country);
  // HTML: <TABLE STYLE="font-family:..;font-size:..pt"> with the ranks or
  // the normal font; nothing in other modes.
  void TableStart(bool ranks_table);
  void TableEnd();  // HTML: </TABLE>
  // Lays small tables out per_row to a line (HTML only).
  void PrintTrHTMTable(int item, int first, int last, int per_row);
  void PrintHeader(const HeaderScope& scope);
  void Footer(const LocalTime& now, const ProgramStamp& stamp = {});
  // The links between the club print's three parts, HTML only ("Ranks",
  // "Travellers", "MatchScores").  `here` names the part that starts: its
  // anchor heads the links in a level-2 heading and the other two follow in
  // that order.  An empty `here` writes the closing links: all three, the
  // first in the heading.  `line_break` adds "<br>".
  void ClubPrintLinks(std::string_view here, bool line_break);

  // The lines written so far (UTF-8); an unfinished line is not included.
  const std::vector<std::string>& lines() const { return lines_; }
  // The whole file as UTF-8 text, each line ended by "\n".
  std::string Text() const;
  // Writes the whole file in Windows-1252 (write, then rename).  Throws
  // SpError when it cannot be written; the previous file then stays.
  void Save(const std::filesystem::path& path) const;

 private:
  std::string Cell(std::string_view text) const;  // trimmed and escaped for the mode
  void HtmlCell(std::string_view open, std::string_view text, std::string_view close);
  void CsvOrText(std::string_view text, int commas);

  int file_type_;
  ReportMode mode_;
  HtmlStyle style_;
  std::string heading_line_;
  std::string current_;
  std::vector<std::string> lines_;
};

// HTML text with &, <, > and " as entities.
std::string EscapeHtml(std::string_view text);
// A CSV cell: quoted, with its quotes doubled, when it holds a comma, a quote
// or a line break; unchanged otherwise.
std::string QuoteCsv(std::string_view text);
// "(printed 14:22:33 13/12/2026 Tavolark SwissPairs 0.1.0 (c) 2026 Tavolark)"
std::string FooterText(const LocalTime& now, const ProgramStamp& stamp = {});

}  // namespace swisspairs
