/*
 * Tests ReportWriter's output for each file type, mostly by inspecting Text() and lines() in
 * memory. Type 1 is text, 2 is HTML and 3 is CSV; the same calls yield trimmed and escaped HTML
 * cells, comma-ended CSV fields, or untrimmed text runs. Marks, headers, footers, layout tables
 * and club print links appear only in the modes that use them. Save is the one call that writes a
 * file, encoding the lines as Windows-1252 and replacing the file whole.
 */
#include "reports/report_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace swisspairs {
namespace {

// Binary mode keeps the bytes as written, so encoding and line ends can be compared exactly.
std::string ReadBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ReportWriter, FileTypesChooseModeAndExtension) {
  struct Case { int type; std::optional<ReportMode> mode; std::string ext; };
  // Types 4 and 7 both get ".htm" but differ in mode: 4 writes text and 7 writes HTML; 0, 5 and 8
  // have no mode and no extension.
  const std::vector<Case> cases = {
      {1, ReportMode::Text, ".txt"}, {2, ReportMode::Html, ".htm"}, {3, ReportMode::Csv, ".csv"},
      {4, ReportMode::Text, ".htm"}, {7, ReportMode::Html, ".htm"}, {5, std::nullopt, ""},
      {0, std::nullopt, ""},         {8, std::nullopt, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ModeForFileType(c.type), c.mode) << c.type;
    EXPECT_EQ(ExtensionForFileType(c.type), c.ext) << c.type;
  }
}

// One row of every cell writer in each mode.
TEST(ReportWriter, CellsInEachMode) {
  // A fresh writer per type runs the same calls, so the three expectations differ only by mode.
  auto row = [](int type) {
    ReportWriter w(type);
    w.StartRow("#FFFFFF");
    w.DataCentre(" 3= ");
    w.DataLeft("Ann & Bob <Jr>");
    w.HeadingLeft("");
    w.ColSpanCentre(2, "NS A 5/6");
    w.RowSpanLeft(3, "x");
    w.EndRow();
    return w.Text();
  };
  // HTML trims cells (" 3= " becomes "3="), escapes &, < and >, and turns an empty heading into
  // &nbsp.
  EXPECT_EQ(row(2),
            "<TR BGCOLOR=\"#FFFFFF\"><TD ALIGN=CENTER>3=</TD><TD ALIGN=LEFT>Ann &amp; Bob &lt;Jr&gt;</TD>"
            "<TH ALIGN=LEFT>&nbsp;</TH><TD ALIGN=CENTER COLSPAN=2>NS A 5/6</TD>"
            "<TD ALIGN=LEFT ROWSPAN=3>x</TD></TR>\n");
  // CSV trims each cell and ends it with a comma. A two-column span adds one empty field after its
  // text, while a row span adds none.
  EXPECT_EQ(row(3), "3=,Ann & Bob <Jr>,,NS A 5/6,,x,\n");
  // Text mode keeps its blanks: trimming would collapse the columns.
  EXPECT_EQ(row(1), " 3= Ann & Bob <Jr>NS A 5/6x\n");
}

TEST(ReportWriter, CsvQuotesOnlyCellsThatNeedIt) {
  struct Case { std::string text; std::string cell; };
  // A field is quoted only if it holds a comma, a quote or a newline; inner quotes are doubled.
  // Trailing blanks are trimmed, an apostrophe is left alone, and an empty cell is just its comma.
  const std::vector<Case> cases = {
      {"Smith, J", "\"Smith, J\","},
      {"say \"hi\"", "\"say \"\"hi\"\"\","},
      {"two\nlines", "\"two\nlines\","},
      {"DATUM  ", "DATUM,"},
      {"O'Neill", "O'Neill,"},
      {"", ","},
  };
  for (const auto& c : cases) {
    ReportWriter w(3);
    w.DataLeft(c.text);
    w.EndLine();
    EXPECT_EQ(w.Text(), c.cell + "\n") << c.text;
  }
}

TEST(ReportWriter, HeadingLineBuffer) {
  ReportWriter text(1);
  text.BufferHeadingCentre("Rank ");
  text.BufferHeadingLeft("Pair");
  text.PrintHeadingLine();
  // In text mode the rule lines match the heading's width: "Rank Pair" is 9 characters, so nine
  // '=' above and below.
  EXPECT_EQ(text.Text(), "=========\nRank Pair\n=========\n");
  // Printing the heading clears the buffer.
  EXPECT_TRUE(text.heading_line().empty());

  ReportWriter csv(3);
  csv.BufferHeadingCentre("Rank ");
  csv.BufferHeadingLeft("Pair");
  csv.PrintHeadingLine();
  EXPECT_EQ(csv.Text(), "Rank,Pair,\n");  // no rules in CSV

  // In HTML the buffered heading becomes a trimmed TH cell; the row is closed by EndRow.
  ReportWriter html(2);
  html.BufferHeadingCentre("Rank ");
  html.PrintHeadingLine();
  html.EndRow();
  EXPECT_EQ(html.Text(), "<TH ALIGN=CENTER>Rank</TH></TR>\n");
}

TEST(ReportWriter, MarksOnlyInTextAndPageEndOnlyInHtml) {
  // Text writes 80 dots for a break point and 80 commas for a forced break; HTML writes only the
  // page end as the closing body tag; CSV writes no marks.
  for (int type : {1, 2, 3}) {
    ReportWriter w(type);
    w.Line("a");
    w.BreakPoint();
    w.ForcedBreak();
    w.PageEnd();
    std::vector<std::string> want = {"a"};
    if (type == 1) want = {"a", std::string(80, '.'), std::string(80, ',')};
    if (type == 2) want = {"a", "</BODY></HTML>"};
    EXPECT_EQ(w.lines(), want) << type;
  }
}

TEST(ReportWriter, TitlesAreTheirOwnLines) {
  ReportWriter csv(3);
  // In CSV the title and the caption are each ended as their own line, with the comma-bearing
  // title quoted.
  csv.Title(1, "Club, Pairs");
  csv.Caption("Round 2");
  csv.EndLine();
  EXPECT_EQ(csv.Text(), "\"Club, Pairs\",\nRound 2,\n");
  ReportWriter html(2);
  html.TableStart(false);
  html.Caption("A < B");
  html.EndLine();
  html.TableEnd();
  EXPECT_EQ(html.Text(),
            "<TABLE STYLE=\"font-family:Arial;font-size:11pt\">\n<CAPTION><B>A &lt; B</B></CAPTION>\n</TABLE>\n");
}

TEST(ReportWriter, HtmlHeaderDeclaresTheCharacterSet) {
  struct Case { std::string country; bool refresh; std::string charset; };
  // Only the exact names "China" and "Chinese Taipei" get gb2312; "china" differs in case and gets
  // the default iso-8859-1.
  const std::vector<Case> cases = {
      {"England", false, "iso-8859-1"}, {"China", false, "gb2312"}, {"Chinese Taipei", true, "gb2312"},
      {"china", false, "iso-8859-1"},
  };
  for (const auto& c : cases) {
    HtmlStyle style;
    style.background_colour = "#102030";
    ReportWriter w(2, style);
    w.PrintHTMHeader("Ranks & Co", c.refresh, c.country);
    const auto& l = w.lines();
    ASSERT_GE(l.size(), 6u);
    EXPECT_EQ(l[0], "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">");
    EXPECT_EQ(l[3], "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=" + c.charset + "\" >");
    // The refresh line, when asked for, sits before the title and moves it from index 4 to 5.
    const std::size_t t = c.refresh ? 5 : 4;
    if (c.refresh) {
      EXPECT_EQ(l[4], "<meta http-equiv=\"Refresh\" content=\"5\" /> ");
    }
    EXPECT_EQ(l[t], "<TITLE>Ranks &amp; Co</TITLE>");
    EXPECT_EQ(l[t + 1], "<STYLE TYPE=\"text/css\">");
    EXPECT_EQ(l[l.size() - 2], "</HEAD> ");
    // The body colour comes from the HtmlStyle passed to the writer.
    EXPECT_EQ(l.back(), "<BODY BGCOLOR=\"#102030\">");
  }
}

// A row full of per_row tables gets 100%, and a short last row gets its share. With 5 tables at 3
// a row, the last row holds 2 and is 66.666666666% wide.
TEST(ReportWriter, LayoutTablesPerRow) {
  struct Case { int first, last, per_row; std::vector<std::string> widths; };
  const std::vector<Case> cases = {
      {1, 6, 3, {"100%", "100%"}},
      {1, 5, 3, {"100%", "66.666666666%"}},
      {1, 4, 3, {"100%", "33.333333333%"}},
      {1, 2, 3, {"66.666666666%"}},
      {1, 1, 3, {"33.333333333%"}},
      {1, 3, 1, {"100%", "100%", "100%"}},
      {1, 2, 0, {"100%", "100%"}},  // a zero per row counts as one
  };
  for (const auto& c : cases) {
    ReportWriter w(2);
    for (int i = c.first; i <= c.last; ++i) w.PrintTrHTMTable(i, c.first, c.last, c.per_row);
    std::vector<std::string> widths;
    int closes = 0;
    for (const auto& l : w.lines()) {
      if (l == "</TR></TABLE>") ++closes;
      const auto p = l.find(";Width:");
      // Takes the width between ";Width:" and the line's last two characters.
      if (p != std::string::npos) widths.push_back(l.substr(p + 7, l.size() - p - 9));
    }
    EXPECT_EQ(widths, c.widths) << c.last << "/" << c.per_row;
    // Every row but the last is closed with its own "</TR></TABLE>".
    EXPECT_EQ(closes, static_cast<int>(c.widths.size()) - 1);
  }
  ReportWriter text(1);
  text.PrintTrHTMTable(1, 1, 3, 3);
  // Layout tables are written only in HTML.
  EXPECT_TRUE(text.lines().empty());
}

TEST(ReportWriter, PrintHeaderNamesWhatTheReportCovers) {
  struct Case { HeaderScope scope; std::string want; };
  HeaderScope plain{0, "", false, false, 2, "B"};
  HeaderScope multi_section{0, "", false, true, 1, "A"};
  HeaderScope multi_session{0, "", true, true, 1, "A"};
  HeaderScope chosen{3, "Green", true, true, 1, "A"};
  // The cases show a chosen session and name used as given, a master with sections showing "All"
  // for the section, and a multi-session master showing "All" for both, separated by two blanks.
  const std::vector<Case> cases = {
      {plain, "Session 2 Section B"},
      {multi_section, "Session 1 Section All"},
      {multi_session, "Session All  Section All"},
      {chosen, "Session 3 Section Green"},
  };
  for (const auto& c : cases) {
    ReportWriter text(1);
    text.PrintHeader(c.scope);
    // Text puts a blank line before the header; HTML wraps it in H3.
    EXPECT_EQ(text.Text(), "\n" + c.want + "\n");
    ReportWriter html(2);
    html.PrintHeader(c.scope);
    EXPECT_EQ(html.Text(), "<H3>" + c.want + "</H3>\n");
  }
}

TEST(ReportWriter, HeaderScopeFromTheMaster) {
  EventRecord master;
  master.EventKind = kKindMultiSession;
  master.Session = 1;
  master.SectionName = "A";
  // A multi-session kind sets both multi_session and master; a section kind leaves master false.
  const HeaderScope s = MakeHeaderScope(master, 0, "");
  EXPECT_TRUE(s.multi_session);
  EXPECT_TRUE(s.master);
  master.EventKind = kKindSection;
  EXPECT_FALSE(MakeHeaderScope(master, 0, "").master);
}

TEST(ReportWriter, FooterWithInjectedClock) {
  const LocalTime now{2026, 12, 13, 14, 22, 33};
  // The time and date are zero-padded and the day comes first: 2 January 2027 at 03:04:05 reads
  // "03:04:05 02/01/2027".
  EXPECT_EQ(FooterText(now), "(printed 14:22:33 13/12/2026 Tavolark SwissPairs " SWISSPAIRS_VERSION
                             " (c) 2026 Tavolark)");
  ReportWriter html(2);
  html.Footer(now, {"T", "1.2.3", "N"});
  // The version triple given to Footer replaces the built-in names. HTML adds a BR line, while
  // text adds a blank line.
  EXPECT_EQ(html.Text(), "<H4>(printed 14:22:33 13/12/2026 T 1.2.3 N)</H4>\n<BR>\n");
  ReportWriter text(1);
  text.Footer({2027, 1, 2, 3, 4, 5}, {"T", "1.2.3", "N"});
  EXPECT_EQ(text.Text(), "(printed 03:04:05 02/01/2027 T 1.2.3 N)\n\n");
}

TEST(ReportWriter, SavesWindows1252Whole) {
  test::TempFolder tmp;
  const auto path = tmp.path() / "Ranks12.txt";
  {
    std::ofstream(path) << "previous report\n";
  }
  ReportWriter w(1);
  w.Line("José Müller  € 5");
  w.Save(path);
  // Windows-1252 gives é as E9, ü as FC and € as 80; the previous contents are replaced, not
  // appended to.
  EXPECT_EQ(ReadBytes(path), "Jos\xE9 M\xFCller  \x80 5\n");
  // A folder in the way cannot be written: the error is thrown and nothing
  // beside it is left half-written.
  const auto blocked = tmp.path() / "Blocked.txt";
  std::filesystem::create_directory(blocked);
  // The parent path runs through a folder with no "sub" inside, so the save throws, and the file
  // saved earlier is unchanged.
  EXPECT_ANY_THROW(w.Save(blocked / "sub" / "x.txt"));
  EXPECT_EQ(ReadBytes(path), "Jos\xE9 M\xFCller  \x80 5\n");
}

// The club print's links between its parts: the part that starts is
// anchored in the heading, the closing links name all three; nothing
// outside HTML.
TEST(ReportWriter, ClubPrintLinks) {
  struct Case {
    std::string here;
    bool line_break;
    std::vector<std::string> lines;
  };
  // The current part is anchored inside the H2 and the other two become links. Each link but the
  // last is followed by four &nbsp, and a line break adds "<br>". With no current part, the first
  // link sits in the heading.
  const std::vector<Case> cases = {
      {"Ranks", true,
       {"<h2><b><a name=Ranks>Ranks</a>&nbsp;&nbsp;&nbsp;&nbsp;</b></h2>",
        "<a href='#Travellers'>Travellers</a>&nbsp;&nbsp;&nbsp;&nbsp;", "<a href='#MatchScores'>MatchScores</a>",
        "<br>"}},
      {"Travellers", true,
       {"<h2><b><a name=Travellers>Travellers</a>&nbsp;&nbsp;&nbsp;&nbsp;</b></h2>",
        "<a href='#Ranks'>Ranks</a>&nbsp;&nbsp;&nbsp;&nbsp;", "<a href='#MatchScores'>MatchScores</a>", "<br>"}},
      {"MatchScores", false,
       {"<h2><b><a name=MatchScores>MatchScores</a>&nbsp;&nbsp;&nbsp;&nbsp;</b></h2>",
        "<a href='#Ranks'>Ranks</a>&nbsp;&nbsp;&nbsp;&nbsp;", "<a href='#Travellers'>Travellers</a>"}},
      {"", false,
       {"<h2><b><a href='#Ranks'>Ranks</a>&nbsp;&nbsp;&nbsp;&nbsp;</b></h2>",
        "<a href='#Travellers'>Travellers</a>&nbsp;&nbsp;&nbsp;&nbsp;", "<a href='#MatchScores'>MatchScores</a>"}},
  };
  for (const Case& c : cases) {
    ReportWriter html(2);
    html.ClubPrintLinks(c.here, c.line_break);
    EXPECT_EQ(html.lines(), c.lines) << c.here;
    // Text, CSV and type 4 write no links.
    for (const int type : {1, 3, 4}) {
      ReportWriter other(type);
      other.ClubPrintLinks(c.here, c.line_break);
      EXPECT_TRUE(other.lines().empty()) << c.here << " " << type;
    }
  }
}

}  // namespace
}  // namespace swisspairs
