/*
 * Builds a report as a list of lines in one of three modes, text, HTML or CSV, chosen from a
 * numeric FileType. Reports call cell, heading, row and table methods, which append to a pending
 * current_ line, and EndLine/EndRow move it into lines_. Each cell is rendered for the mode: HTML
 * wraps it in a tag with escaping and &nbsp; for blanks, CSV quotes it and adds separating commas,
 * and text keeps it as given. Text() joins the lines with newlines, and Save converts the result
 * to CP1252 before writing. Free helpers map file types to modes and extensions, escape, quote and
 * format the footer.
 */
#include "reports/report_writer.h"

#include <algorithm>
#include <ctime>

#include <fmt/format.h>

#include "common/atomic_file.h"
#include "common/text_codec.h"
#include "reports/report_layout.h"

namespace swisspairs {

// Unknown types give nullopt, which the constructor turns into Text mode.
std::optional<ReportMode> ModeForFileType(int file_type) {
  switch (file_type) {
    case 1:
    case 4:
      return ReportMode::Text;
    case 2:
    case 7:
      return ReportMode::Html;
    case 3:
      return ReportMode::Csv;
    default:
      return std::nullopt;
  }
}

// Type 4 is written in text mode but named .htm. Unknown types get no extension.
std::string ExtensionForFileType(int file_type) {
  switch (file_type) {
    case 1:
      return ".txt";
    case 2:
    case 4:
    case 7:
      return ".htm";
    case 3:
      return ".csv";
    default:
      return "";
  }
}

// Converts tm's years-since-1900 and zero-based month into calendar values.
LocalTime SystemLocalTime() {
  const std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

// The event record's own session and section are kept for PrintHeader to fall back on when no
// session or section is chosen.
HeaderScope MakeHeaderScope(const EventRecord& master, int session, std::string_view section_name) {
  HeaderScope s;
  s.session = session;
  s.section_name = std::string(section_name);
  s.multi_session = master.EventKind == kKindMultiSession;
  s.master = IsMasterKind(master.EventKind);
  s.event_session = master.Session;
  s.event_section_name = master.SectionName;
  return s;
}

// Escapes four characters, e.g. a<b & "c" becomes a&lt;b &amp; &quot;c&quot;. All other bytes pass
// through.
std::string EscapeHtml(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// Quotes only text holding a comma, quote, CR or LF, and doubles inner quotes, e.g. say "hi",
// becomes "say ""hi"",".
std::string QuoteCsv(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string out = "\"";
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

// Fields are zero-padded: hour 9 and minute 5 print as 09:05. The date is written day/month/year.
std::string FooterText(const LocalTime& now, const ProgramStamp& stamp) {
  return fmt::format("(printed {:02}:{:02}:{:02} {:02}/{:02}/{:04} {} {} {})", now.hour, now.minute,
                     now.second, now.day, now.month, now.year, stamp.title, stamp.version, stamp.notice);
}

ReportWriter::ReportWriter(int file_type, HtmlStyle style)
    : file_type_(file_type),
      mode_(ModeForFileType(file_type).value_or(ReportMode::Text)),
      style_(std::move(style)) {}

// Text mode keeps the text untrimmed so padded columns stay aligned. HTML and CSV trim first.
std::string ReportWriter::Cell(std::string_view text) const {
  switch (mode_) {
    case ReportMode::Html: {
      const std::string t = TrimText(text);
      return t.empty() ? std::string("&nbsp;") : EscapeHtml(t);
    }
    case ReportMode::Csv:
      return QuoteCsv(TrimText(text));
    case ReportMode::Text:
      break;
  }
  return std::string(text);
}

// Appends in every mode; callers test the mode before calling it.
void ReportWriter::HtmlCell(std::string_view open, std::string_view text, std::string_view close) {
  const std::string t = TrimText(text);
  current_ += open;
  current_ += t.empty() ? std::string("&nbsp;") : EscapeHtml(t);
  current_ += close;
}

// In CSV, `commas` separators follow the cell, and a negative count is treated as 0. For example,
// a 3-column span adds ",,," so later cells stay in their columns.
void ReportWriter::CsvOrText(std::string_view text, int commas) {
  current_ += Cell(text);
  if (mode_ == ReportMode::Csv) current_.append(static_cast<std::size_t>(std::max(commas, 0)), ',');
}

// In text and CSV, buffered headings collect in heading_line_ until PrintHeadingLine. In HTML they
// go straight onto current_.
void ReportWriter::BufferHeadingCentre(std::string_view text) {
  if (mode_ == ReportMode::Html) {
    HtmlCell("<TH ALIGN=CENTER>", text, "</TH>");
  } else {
    heading_line_ += Cell(text);
    if (mode_ == ReportMode::Csv) heading_line_ += ',';
  }
}

void ReportWriter::BufferHeadingLeft(std::string_view text) {
  if (mode_ == ReportMode::Html) {
    HtmlCell("<TH ALIGN=LEFT>", text, "</TH>");
  } else {
    heading_line_ += Cell(text);
    if (mode_ == ReportMode::Csv) heading_line_ += ',';
  }
}

// Text mode frames the heading between two rules of '=' as wide as its TextWidth. CSV writes it as
// one line. HTML writes nothing here because its cells are already on current_. The buffer is
// cleared in every mode.
void ReportWriter::PrintHeadingLine() {
  if (mode_ == ReportMode::Text) {
    const std::string rule(TextWidth(heading_line_), '=');
    Line(rule);
    Line(heading_line_);
    Line(rule);
  } else if (mode_ == ReportMode::Csv) {
    current_ += heading_line_;
    EndLine();
  }
  heading_line_.clear();
}

// Outside HTML, alignment is lost and each heading or data cell adds one comma in CSV.
void ReportWriter::HeadingCentre(std::string_view text) {
  if (mode_ == ReportMode::Html) return HtmlCell("<TH ALIGN=CENTER>", text, "</TH>");
  CsvOrText(text, 1);
}

void ReportWriter::HeadingLeft(std::string_view text) {
  if (mode_ == ReportMode::Html) return HtmlCell("<TH ALIGN=LEFT>", text, "</TH>");
  CsvOrText(text, 1);
}

void ReportWriter::HeadingPlain(std::string_view text) {
  if (mode_ == ReportMode::Html) return HtmlCell("<TH>", text, "</TH>");
  CsvOrText(text, 1);
}

void ReportWriter::DataCentre(std::string_view text) {
  if (mode_ == ReportMode::Html) return HtmlCell("<TD ALIGN=CENTER>", text, "</TD>");
  CsvOrText(text, 1);
}

void ReportWriter::DataLeft(std::string_view text) {
  if (mode_ == ReportMode::Html) return HtmlCell("<TD ALIGN=LEFT>", text, "</TD>");
  CsvOrText(text, 1);
}

void ReportWriter::HtmlData(std::string_view text) { HtmlCell("<TD>", text, "</TD>"); }
void ReportWriter::HtmlHeading(std::string_view text) { HtmlCell("<TH>", text, "</TH>"); }
void ReportWriter::HtmlNoWrapLeft(std::string_view text) {
  HtmlCell("<TD NOWRAP=NOWRAP ALIGN=LEFT>", text, "</TD>");
}

// Levels are clamped, so 0 becomes H1 and 7 becomes H4.
void ReportWriter::Heading(int level, std::string_view text) {
  level = std::clamp(level, 1, 4);
  if (mode_ == ReportMode::Html) {
    return HtmlCell(fmt::format("<H{}>", level), text, fmt::format("</H{}>", level));
  }
  CsvOrText(text, 1);
}

void ReportWriter::Caption(std::string_view text) {
  if (mode_ == ReportMode::Html) return HtmlCell("<CAPTION><B>", text, "</B></CAPTION>");
  CsvOrText(text, 1);
}

// The row count matters only in HTML.
void ReportWriter::RowSpanCentre(int rows, std::string_view text) {
  if (mode_ == ReportMode::Html) {
    return HtmlCell(fmt::format("<TD ALIGN=CENTER ROWSPAN={}>", rows), text, "</TD>");
  }
  CsvOrText(text, 1);
}

void ReportWriter::RowSpanLeft(int rows, std::string_view text) {
  if (mode_ == ReportMode::Html) {
    return HtmlCell(fmt::format("<TD ALIGN=LEFT ROWSPAN={}>", rows), text, "</TD>");
  }
  CsvOrText(text, 1);
}

void ReportWriter::ColSpanCentre(int columns, std::string_view text) {
  if (mode_ == ReportMode::Html) {
    return HtmlCell(fmt::format("<TD ALIGN=CENTER COLSPAN={}>", columns), text, "</TD>");
  }
  CsvOrText(text, columns);
}

void ReportWriter::ColSpanLeft(int columns, std::string_view text) {
  if (mode_ == ReportMode::Html) {
    return HtmlCell(fmt::format("<TD ALIGN=LEFT COLSPAN={}>", columns), text, "</TD>");
  }
  CsvOrText(text, columns);
}

void ReportWriter::ColSpanHeadingLeft(int columns, std::string_view text) {
  if (mode_ == ReportMode::Html) {
    return HtmlCell(fmt::format("<TH ALIGN=LEFT COLSPAN={}>", columns), text, "</TH>");
  }
  CsvOrText(text, columns);
}

// Title is the only heading call that also ends the line.
void ReportWriter::Title(int level, std::string_view text) {
  Heading(level, text);
  EndLine();
}

void ReportWriter::PageEnd() {
  if (mode_ != ReportMode::Html) return;
  current_ += "</BODY></HTML>";
  EndLine();
}

// The break markers exist only in text mode. A pending line is flushed first so each marker stands
// on a line of its own.
void ReportWriter::BreakPoint() {
  if (mode_ != ReportMode::Text) return;
  if (!current_.empty()) EndLine();
  lines_.push_back(kBreakPointLine);
}

void ReportWriter::ForcedBreak() {
  if (mode_ != ReportMode::Text) return;
  if (!current_.empty()) EndLine();
  lines_.push_back(kForcedBreakLine);
}

// Only HTML opens a row, but EndRow always ends the line, so in text and CSV each row becomes one
// line.
void ReportWriter::StartRow(std::string_view colour) {
  if (mode_ == ReportMode::Html) current_ += "<TR BGCOLOR=\"" + std::string(colour) + "\">";
}

void ReportWriter::EndRow() {
  if (mode_ == ReportMode::Html) current_ += "</TR>";
  EndLine();
}

// current_ is cleared after the move to leave it empty, since a moved-from string has an
// unspecified value.
void ReportWriter::EndLine() {
  lines_.push_back(std::move(current_));
  current_.clear();
}

void ReportWriter::Line(std::string_view text) {
  current_ += Cell(text);
  EndLine();
}

// Markup is appended without escaping in every mode.
void ReportWriter::Raw(std::string_view markup) { current_ += markup; }

void ReportWriter::PrintHTMHeader(std::string_view title, bool refresh, std::string_view country) {
  // Only these two country names switch the charset to gb2312. The refresh meta reloads every 5
  // seconds.
  const bool chinese = country == "China" || country == "Chinese Taipei";
  auto raw_line = [this](std::string_view s) {
    current_ += s;
    EndLine();
  };
  raw_line("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">");
  raw_line("<html>");
  raw_line("<HEAD>");
  raw_line(std::string("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=") +
           (chinese ? "gb2312" : "iso-8859-1") + "\" >");
  if (refresh) raw_line("<meta http-equiv=\"Refresh\" content=\"5\" /> ");
  raw_line("<TITLE>" + EscapeHtml(TrimText(title)) + "</TITLE>");
  raw_line("<STYLE TYPE=\"text/css\">");
  raw_line("H1 {text-align:center;font-family:Arial;font-weight:bold;    font-size:20pt;    color:#000000}");
  raw_line("H2 {text-align:center;font-family:Arial;font-weight:bold;    font-size:16pt;    color:#0000A0}");
  raw_line(
      "H3 {text-align:center; font-family:Arial,sans-serif;   font-weight:bold;font-size:10pt;  "
      "color:#0000A0}");
  raw_line("H4 {text-align:center; font-family:Arial,sans-serif;   font-weight:bold;font-size:12pt;}");
  raw_line(
      "TABLE {text-align:center; cellpadding:2; width:90%; font-weight:normal; border:4px ridge; "
      "padding:2px; border-collapse: collapse; background-color:#FFFFFF;}");
  raw_line("TH {border:solid 1px #aaa}");
  raw_line("TD {border:solid 1px #aaa}");
  raw_line("CAPTION { margin-left: inherit; margin-right: inherit;}");
  raw_line("</STYLE>");
  raw_line("</HEAD> ");
  raw_line("<BODY BGCOLOR=\"" + EscapeHtml(style_.background_colour) + "\">");
}

// Ranks tables take the ranks font and size from the style, and other tables take the normal ones.
void ReportWriter::TableStart(bool ranks_table) {
  if (mode_ != ReportMode::Html) return;
  const std::string& font = ranks_table ? style_.ranks_font : style_.normal_font;
  const int size = ranks_table ? style_.ranks_font_size : style_.normal_font_size;
  current_ += fmt::format("<TABLE STYLE=\"font-family:{};font-size:{}pt\">", EscapeHtml(font), size);
  EndLine();
}

void ReportWriter::TableEnd() {
  if (mode_ != ReportMode::Html) return;
  current_ += "</TABLE>";
  EndLine();
}

// Lays items out per_row to a table and opens a new table at every per_row-th item from first,
// closing the previous one except at first. For example, with first 1, last 7 and per_row 3, items
// 1 and 4 open 100% tables, and item 7 (one left) opens a 33.3% table.
void ReportWriter::PrintTrHTMTable(int item, int first, int last, int per_row) {
  if (mode_ != ReportMode::Html || item < first) return;
  per_row = std::max(per_row, 1);
  if ((item - first) % per_row != 0) return;
  if (item != first) {
    current_ += "</TR></TABLE>";
    EndLine();
  }
  const int left = last - item + 1;
  std::string width = "100%";
  if (per_row >= 2 && left < per_row) width = left == per_row - 1 ? "66.666666666%" : "33.333333333%";
  current_ += "<TABLE cellpadding=4 STYLE=\"Border:0;background-color:" + EscapeHtml(style_.background_colour) +
              ";Width:" + width + "\">";
  EndLine();
  current_ += "<TR>";
  EndLine();
}

// An explicit session wins, then "All" for multi-session events, then the event's own session. The
// section is chosen the same way. For example, session 0 in a single-session event 1 with section
// "A" gives "Session 1 Section A".
void ReportWriter::PrintHeader(const HeaderScope& scope) {
  std::string text;
  if (scope.session > 0) {
    text = fmt::format("Session {}", scope.session);
  } else if (scope.multi_session) {
    text = "Session All ";
  } else {
    text = fmt::format("Session {}", scope.event_session);
  }
  if (!scope.section_name.empty()) {
    text += " Section " + scope.section_name;
  } else if (scope.master) {
    text += " Section All";
  } else {
    text += " Section " + scope.event_section_name;
  }
  // Outside HTML this ends the pending line first, which leaves a blank line when nothing is
  // pending.
  if (mode_ != ReportMode::Html) EndLine();
  Title(3, text);
}

// Title ends the footer line, so the EndLine below adds a "<BR>" line in HTML and an empty line
// otherwise.
void ReportWriter::Footer(const LocalTime& now, const ProgramStamp& stamp) {
  Title(4, FooterText(now, stamp));
  if (mode_ == ReportMode::Html) current_ += "<BR>";
  EndLine();
}

// An unfinished current_ line is included as a final line.
std::string ReportWriter::Text() const {
  std::string out;
  for (const auto& l : lines_) {
    out += l;
    out += '\n';
  }
  if (!current_.empty()) out += current_ + "\n";
  return out;
}

void ReportWriter::Save(const std::filesystem::path& path) const {
  WriteFileAtomically(path, Utf8ToCp1252(Text()));
}

// The `here` part goes first as a named anchor inside h2, and the others follow as links. For
// example, "Travellers" gives Travellers, Ranks, MatchScores. With an empty `here`, all three are
// links and the first is in h2.
void ReportWriter::ClubPrintLinks(std::string_view here, bool line_break) {
  if (mode_ != ReportMode::Html) return;
  static constexpr std::string_view kParts[] = {"Ranks", "Travellers", "MatchScores"};
  std::vector<std::string_view> order;
  if (!here.empty()) order.push_back(here);
  for (const std::string_view part : kParts) {
    if (part != here) order.push_back(part);
  }
  for (std::size_t i = 0; i < order.size(); ++i) {
    const std::string_view part = order[i];
    std::string link = i == 0 && part == here ? fmt::format("<a name={0}>{0}</a>", part)
                                              : fmt::format("<a href='#{0}'>{0}</a>", part);
    if (i + 1 < order.size()) link += "&nbsp;&nbsp;&nbsp;&nbsp;";
    Raw(i == 0 ? "<h2><b>" + link + "</b></h2>" : link);
    EndLine();
  }
  if (line_break) {
    Raw("<br>");
    EndLine();
  }
}

}  // namespace swisspairs
