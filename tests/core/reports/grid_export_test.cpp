/*
 * Checks that one GridTable renders as CSV, as fixed-width text and as HTML in a web and a
 * spreadsheet form. Sample's merged title row, bold totals row and per-column alignment let each
 * format's handling of merging, alignment, emphasis and escaping show up in the same four rows.
 */
#include "reports/grid_export.h"

#include <gtest/gtest.h>

#include <string>

namespace swisspairs {
namespace {

// A datum-style grid: a merged title row per section, a right-aligned
// number column and a bold group head.
GridTable Sample() {
  GridTable t{"Datums", "Datums", {"Board", "Datum", "Note"}, {}};
  t.rows = {
      {"Section A", "Section A", "Section A"},
      {"1", "420", "Smith, J"},
      {"12", "-50", "say \"no\" <b>"},
      {"Totals", "", ""},
  };
  t.merged_rows = {true, false, false, false};
  t.bold_rows = {false, false, false, true};
  t.alignment = {GridAlign::Left, GridAlign::Right, GridAlign::Centre};
  return t;
}

// A cell is quoted when it holds a comma or a quote, with inner quotes doubled; spaces and angle
// brackets pass untouched, and the merged title row is written as one cell with no separators.
TEST(GridExport, CsvQuotesOnlyWhereNeededAndMergedRowsGiveOneCell) {
  EXPECT_EQ(GridToCsv(Sample()),
            "Board,Datum,Note\n"
            "Section A\n"
            "1,420,\"Smith, J\"\n"
            "12,-50,\"say \"\"no\"\" <b>\"\n"
            "Totals,,\n");
}

TEST(GridExport, TextColumnsAtFixedPositions) {
  // Widths over the rows that are not merged: Board 6 ("Totals"), Datum 5;
  // so Datum starts at 8 and Note at 15 (1-based), Datum right-aligned.
  EXPECT_EQ(GridToText(Sample()),
            "Board   Datum  Note\n"
            "Section A\n"
            "1         420  Smith, J\n"
            "12        -50  say \"no\" <b>\n"
            "Totals\n");
  // A merged row whose cells differ prints each run of equal cells once, at the run's start
  // column. With no unmerged rows the widths come from the one-letter headers, so columns start at
  // 1, 4 and 7 and y lands under C.
  GridTable split{"T", "t", {"A", "B", "C"}, {{"x", "x", "y"}}};
  split.merged_rows = {true};
  EXPECT_EQ(GridToText(split), "A  B  C\nx     y\n");
}

TEST(GridExport, WebTableAndSpreadsheet) {
  GridHtmlColours colours{"#C0C0C0", "#EEEEFF", "#FFFFEE"};
  const std::string web = GridToHtml(Sample(), colours, false);
  EXPECT_NE(web.find("<title>Datums</title>"), std::string::npos);
  // The second colour is the odd-row background in both forms; in the spreadsheet form the third
  // colours even rows and the first the merged heading.
  EXPECT_NE(web.find("\ttr.odd {background-color:#EEEEFF}\n"), std::string::npos);
  EXPECT_NE(web.find("\t<table>\n\t\t<tr>\n\t\t\t<th>Board</th>\n"), std::string::npos);
  EXPECT_NE(web.find("\t\t<tr class=\"odd\">\n\t\t\t<td colspan=\"3\">Section A</td>\n\t\t</tr>\n"), std::string::npos);
  EXPECT_NE(web.find("\t\t<tr class=\"even\">\n\t\t\t<td>1</td>\n\t\t\t<td class=\"right\">420</td>\n"
                     "\t\t\t<td class=\"centre\">Smith, J</td>"),
            std::string::npos);
  EXPECT_NE(web.find("say &quot;no&quot; &lt;b&gt;"), std::string::npos);
  // The bold row wraps its text in strong, and an empty cell becomes a non-breaking space.
  EXPECT_NE(web.find("<tr class=\"odd\">\n\t\t\t<td><strong>Totals</strong></td>\n\t\t\t<td class=\"right\">&nbsp;</td>"),
            std::string::npos);
  EXPECT_TRUE(web.ends_with("\t</table>\n</body></html>\n"));

  GridTable titled = Sample();
  titled.heading_merged = true;
  titled.headers = {"Datums Round 2", "Datums Round 2", "Datums Round 2"};
  const std::string xls = GridToHtml(titled, colours, true);
  EXPECT_NE(xls.find("\t<table border=1>\n\t\t<tr>\n\t\t\t<th colspan=\"3\" BGCOLOR=#C0C0C0>Datums Round 2</th>\n"),
            std::string::npos);
  EXPECT_NE(xls.find("<td BGCOLOR=\"#FFFFEE\">1</td>"), std::string::npos);
  EXPECT_NE(xls.find("<td BGCOLOR=\"#EEEEFF\"><strong>Totals</strong></td>"), std::string::npos);
  EXPECT_NE(GridToHtml(titled, colours, false).find("<th colspan=100%>Datums Round 2</th>"), std::string::npos);
}

TEST(GridExport, ShortRowsAndEmptyTables) {
  GridTable t{"T", "t", {"A", "B"}, {{"only"}, {}}};
  EXPECT_EQ(GridToCsv(t), "A,B\nonly,\n,\n");
  // Missing cells count as empty. Column A is as wide as "only", so B starts at 7. Trailing blanks
  // are dropped, so the empty row prints as a blank line.
  EXPECT_EQ(GridToText(t), "A     B\nonly\n\n");
  GridTable empty;
  EXPECT_EQ(GridToCsv(empty), "\n");
  EXPECT_NE(GridToHtml(empty, {}, false).find("</table>"), std::string::npos);
}

}  // namespace
}  // namespace swisspairs
