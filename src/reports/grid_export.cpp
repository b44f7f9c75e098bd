/*
 * Renders a GridTable as CSV, as column-aligned plain text, or as a standalone HTML page. The Rows
 * view puts the headers before the data rows, so every writer treats row 0 as the heading and data
 * rows from 1, and short rows read as empty cells past their end. Merged rows are handled
 * differently by each writer. CSV writes only their first cell, plain text drops cells that repeat
 * their neighbour, and HTML joins runs of equal cells with colspan.
 */
#include "reports/grid_export.h"

#include <algorithm>

#include "reports/report_layout.h"
#include "reports/report_writer.h"

namespace swisspairs {
namespace {

// Row 0 is the heading row, rows 1.. the data rows.
struct Rows {
  // Holds a reference to the table, so the view must not outlive it.
  const GridTable& t;
  std::size_t Count() const { return t.rows.size() + 1; }
  std::size_t Columns() const { return t.headers.size(); }
  std::string Cell(std::size_t r, std::size_t c) const {
    const auto& row = r == 0 ? t.headers : t.rows[r - 1];
    // A column past a row's length reads as empty, so ragged rows are padded rather than overrun.
    return c < row.size() ? row[c] : std::string();
  }
  bool Merged(std::size_t r) const { return r == 0 ? t.heading_merged : t.Merged(r - 1); }
  bool Bold(std::size_t r) const { return r > 0 && t.Bold(r - 1); }
};

std::string Cell(const std::string& text) {
  const std::string t = TrimText(text);
  // Blank or all-space cells become &nbsp; so no HTML cell is left empty; other text is trimmed
  // and then escaped.
  return t.empty() ? std::string("&nbsp;") : EscapeHtml(t);
}

}  // namespace

std::string GridToCsv(const GridTable& table) {
  const Rows g{table};
  std::string out;
  for (std::size_t r = 0; r < g.Count(); ++r) {
    if (g.Merged(r)) {
      // A merged row writes only its first cell, with no commas for the other columns.
      out += QuoteCsv(g.Cell(r, 0));
    } else {
      for (std::size_t c = 0; c < g.Columns(); ++c) {
        if (c > 0) out += ',';
        out += QuoteCsv(g.Cell(r, c));
      }
    }
    out += '\n';
  }
  return out;
}

std::string GridToText(const GridTable& table) {
  const Rows g{table};
  std::vector<std::size_t> width(g.Columns(), 0), start(g.Columns(), 0);
  for (std::size_t r = 0; r < g.Count(); ++r) {
    // Merged rows do not widen any column, since their text may run across several columns.
    if (g.Merged(r)) continue;
    for (std::size_t c = 0; c < g.Columns(); ++c) width[c] = std::max(width[c], TextWidth(TrimText(g.Cell(r, c))));
  }
  // Columns sit two spaces apart. For example, widths 3 and 5 give starts 0, 5 and 12.
  for (std::size_t c = 1; c < g.Columns(); ++c) start[c] = start[c - 1] + width[c - 1] + 2;

  std::string out;
  for (std::size_t r = 0; r < g.Count(); ++r) {
    std::string line;
    // Pads with spaces up to the column start. When the line already reaches past it, the text
    // follows with no gap.
    auto put = [&line](std::size_t at, const std::string& text) {
      const std::size_t w = TextWidth(line);
      if (w < at) line.append(at - w, ' ');
      line += text;
    };
    std::string previous;
    for (std::size_t c = 0; c < g.Columns(); ++c) {
      const std::string text = TrimText(g.Cell(r, c));
      if (g.Merged(r)) {
        // A cell equal to the one before it is treated as the same span and not repeated. An empty
        // cell is skipped but still resets previous, so "A", "", "A" prints A at both starts.
        if (text.empty() || (c > 0 && text == previous)) {
          previous = text;
          continue;
        }
        previous = text;
        put(start[c], text);
      } else if (!text.empty()) {
        // Right-aligned cells are padded to the column width so that they end flush at the
        // column's right edge.
        put(start[c], table.Alignment(c) == GridAlign::Right ? AlignRight(text, width[c]) : text);
      }
    }
    out += line + '\n';
  }
  return out;
}

std::string GridToHtml(const GridTable& table, const GridHtmlColours& colours, bool spreadsheet) {
  const Rows g{table};
  std::string out;
  auto line = [&out](const std::string& s) { out += s + '\n'; };
  line("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">");
  line("<html xmlns=\"http://www.w3.org/1999/xhtml\">");
  line("<head>");
  line("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\" />");
  line("<title>" + EscapeHtml(table.file_name) + "</title>");
  line("<style media=\"screen\" type=\"text/css\">");
  line("\tbody {font-family:Arial, Helvetica, sans-serif; font-size:0.8em; color:#000000; background-color:#ffffff;}");
  line("\ttable {border-collapse:collapse;  border:#666666 solid 1px; margin:auto; background-color:#ffffff;}");
  line("\ttr.odd {background-color:" + colours.column + "}");
  line("\ttr.even {background-color:" + colours.row + "}");
  line("\ttd, th {padding:2px; border:#666666 solid 1px; text-align:left;}");
  line("\tth {background-color:" + colours.table + "; font-weight:bold;}");
  line("\t.right {text-align:right}");
  line("\t.centre {text-align:center}");
  line("\t.left {text-align:left}");
  line("\th1 {font-size:130%; text-align:center; color:" + colours.column + ";}");
  line("\th2 {font-size:110%; text-align:center; color:" + colours.column + ";}");
  line("\t.footer {font-size:90%; text-align:center; color:#000066;}");
  line("</style>");
  line("</head>");
  line("<body>");
  line(spreadsheet ? "\t<table border=1>" : "\t<table>");
  line("\t\t<tr>");
  // A merged heading becomes one cell spanning every column, holding only the first header's text.
  if (g.Merged(0)) {
    const std::string open = spreadsheet ? "<th colspan=\"" + std::to_string(g.Columns()) + "\" BGCOLOR=" +
                                               colours.table + ">"
                                         : std::string("<th colspan=100%>");
    line("\t\t\t" + open + Cell(g.Cell(0, 0)) + "</th>");
  } else {
    for (std::size_t c = 0; c < g.Columns(); ++c) line("\t\t\t<th>" + Cell(g.Cell(0, c)) + "</th>");
  }
  line("\t\t</tr>");
  for (std::size_t r = 1; r < g.Count(); ++r) {
    // The first data row and every bold row take the "odd" class (colours.column), and all other
    // rows are "even". The classes mark bold rows, not alternate rows.
    const bool odd = r == 1 || g.Bold(r);
    line(std::string("\t\t<tr class=\"") + (odd ? "odd" : "even") + "\">");
    for (std::size_t c = 0; c < g.Columns(); ++c) {
      const std::string text = g.Cell(r, c);
      const GridAlign align = table.Alignment(c);
      const bool first = c == 0;
      std::string td = "<td";
      if (spreadsheet) td += " BGCOLOR=\"" + (odd ? colours.column : colours.row) + "\"";
      if (g.Merged(r)) {
        // Counts consecutive cells with the same untrimmed text and moves c past them. For
        // example, "X", "X", "Y" gives one cell with colspan 2 and then "Y". The span takes the
        // alignment of its first column.
        std::size_t n = 1;
        while (c + n < g.Columns() && g.Cell(r, c + n) == text) ++n;
        if (n > 1) td += " colspan=\"" + std::to_string(n) + "\"";
        c += n - 1;
      }
      switch (align) {
        case GridAlign::Right:
          td += " class=\"right\">";
          break;
        case GridAlign::Centre:
          td += " class=\"centre\">";
          break;
        case GridAlign::Left:
          td += ">";
          break;
      }
      // Only the first column of a bold row is bolded, and only when that cell is not blank.
      const bool bold = first && g.Bold(r) && !TrimText(text).empty();
      line("\t\t\t" + td + (bold ? "<strong>" + Cell(text) + "</strong>" : Cell(text)) + "</td>");
    }
    line("\t\t</tr>");
  }
  line("\t</table>");
  line("</body></html>");
  return out;
}

}  // namespace swisspairs
