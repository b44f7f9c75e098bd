// The printed properties list and the adjustments list.
#include "properties/properties_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/properties/properties_fixture.h"

namespace swisspairs {
namespace {

// Mixes in the PropertiesWorld fixture, so each test starts from its event of three sections and
// six players whose strat letters show in names.
class PropertiesReportTest : public ::testing::Test, public test::PropertiesWorld {};

// Only the two session-1 sections give rows: section 21's three local pairs, then section 22's,
// six in all, numbered by local pair. A zero adjustment prints blank, while a zero carry prints 0.
TEST_F(PropertiesReportTest, PropertiesListRowsPerLocalPair) {
  Record(21).PairAdjust[1] = -1.5f;
  Record(22).CarryForward[0] = 12.25f;
  Record(22).Category[2] = "BC";
  Record(22).StratLevel[2] = "C";
  // The names are combined once and reused by both DisplayProperties calls below.
  const NameTables names = CombineNames(access.ev, decoder);
  GridTable t = DisplayProperties(access.ev, names, decoder, PropertiesTicks{true, true});
  EXPECT_EQ(t.title, "Properties");
  EXPECT_EQ(t.headers, (std::vector<std::string>{"Pair", "Name1", "Name2", "Adjust ", "Strat Level", "Category",
                                                 "Carry", "Missing"}));
  ASSERT_EQ(t.rows.size(), 6u);
  EXPECT_EQ(t.rows[1], (std::vector<std::string>{"2", "Dee Dunn [X]", "Fay Ford [D]", "-1.5", "A", "", "0", ""}));
  EXPECT_EQ(t.rows[2][1], "Jim Visitor");  // not found: no strat letter
  EXPECT_EQ(t.rows[3], (std::vector<std::string>{"1", "Ann Able [A]", "Dee Dunn [X]", "", "A", "", "12.25", ""}));
  // Row 4 is section 22's local pair 2. That is event pair 5, after section 21's three pairs, so
  // MissingPairs[0] = 5 marks it.
  EXPECT_EQ(t.rows[4][7], "Y");  // event pair 5 is missing
  EXPECT_EQ(t.rows[5][4], "C");
  EXPECT_EQ(t.rows[5][5], "BC");

  // With the second tick off, names lose their bracketed strat letters.
  t = DisplayProperties(access.ev, names, decoder, PropertiesTicks{true, false});
  EXPECT_EQ(t.rows[1][1], "Dee Dunn");
}

// The same list is written in three writer modes: 1 text, 3 CSV and 2 HTML. Only nonzero session-1
// adjustments appear, under section-local pair numbers.
TEST_F(PropertiesReportTest, AdjustmentsListInEachMode) {
  Record(21).PairAdjust[1] = -1.5f;
  Record(22).PairAdjust[2] = 3;
  Record(23).PairAdjust[0] = 4;  // session 2: never listed
  const NameTables names = CombineNames(access.ev, decoder);
  ReportWriter text(1);
  DisplayAdjusts(text, access.ev, names);
  // The 19-character names are padded to a 46-character cell, hence 27 spaces. Pair numbers are
  // right-aligned in four columns.
  const std::string name_cell = "Dee Dunn & Fay Ford" + std::string(46 - 19, ' ');
  EXPECT_EQ(text.lines(), (std::vector<std::string>{"ADJUSTMENTS", "Pair    Adjust     Names",
                                                    "   2    -1.5       " + name_cell,
                                                    "   3       3       Cid Cole & Dee Dunn" + std::string(27, ' '),
                                                    ""}));
  // Each CSV line ends with a comma, and, as in the text mode, the list finishes with an empty
  // line.
  ReportWriter csv(3);
  DisplayAdjusts(csv, access.ev, names);
  EXPECT_EQ(csv.lines(), (std::vector<std::string>{"ADJUSTMENTS,", "Pair,Adjust,Names,", "2,-1.5,Dee Dunn & Fay Ford,",
                                                   "3,3,Cid Cole & Dee Dunn,", ""}));
  // Distinct colours show which row takes which: the table colour goes on the title, the column
  // colour on the headers and the row colour on each data row. The & is escaped as &amp;.
  HtmlStyle style;
  style.table_colour = "#111111";
  style.column_colour = "#222222";
  style.row_colour = "#333333";
  ReportWriter html(2, style);
  DisplayAdjusts(html, access.ev, names);
  EXPECT_EQ(html.lines(),
            (std::vector<std::string>{
                "<TABLE STYLE=\"font-family:Arial;font-size:11pt\">",
                "<TR BGCOLOR=\"#111111\"><TD ALIGN=LEFT COLSPAN=\"100%\">ADJUSTMENTS</TD></TR>",
                "<TR BGCOLOR=\"#222222\"><TD ALIGN=LEFT>Pair</TD><TD ALIGN=LEFT>Adjust</TD><TD "
                "ALIGN=LEFT>Names</TD></TR>",
                "<TR BGCOLOR=\"#333333\"><TD ALIGN=LEFT>2</TD><TD ALIGN=LEFT>-1.5</TD><TD ALIGN=LEFT>Dee Dunn "
                "&amp; Fay Ford</TD></TR>",
                "<TR BGCOLOR=\"#333333\"><TD ALIGN=LEFT>3</TD><TD ALIGN=LEFT>3</TD><TD ALIGN=LEFT>Cid Cole "
                "&amp; Dee Dunn</TD></TR>",
                "</TABLE>"}));
}

}  // namespace
}  // namespace swisspairs
