/*
 * Checks the conversion of report text to PDF. PdfFontSizeFor picks the font size from the longest
 * printed line, the requested size, the orientation and the 60 lines a page. TextFileToPdf reads a
 * text file and writes a .pdf beside it, and WriteTextPdf writes given lines to a named file. When
 * poppler-utils are installed, pdfinfo, pdftotext and pdftoppm check the page count, the A4 size,
 * where pages split, and that no ink reaches the right or bottom edge.
 */
#include "reports/pdf_writer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "support/poppler.h"
#include "support/temp_folder.h"

namespace swisspairs {
namespace {

// An 80-dot line is a page mark: it ends the page, and none of its dots are printed.
const std::string kDot(80, '.');

using test::Capture;
using test::Gray;
using test::HavePoppler;
using test::ReadPgm;

TEST(PdfWriter, FontShrinksUntilTheLongestLineFits) {
  // size is the requested size and want is the size expected back. Courier is 0.6 em a character,
  // so 100 characters at 523.276 / 60 = 8.721 points span 523.276 points exactly. The landscape
  // "x" case expects 523.276 / 60 / 0.786, about 11.10, below the 14 asked.
  struct Case { std::vector<std::string> lines; double size; bool landscape; double want; };
  const std::vector<Case> cases = {
      {{"short"}, 10, false, 10},
      // 523.276 points across a portrait page: 100 Courier characters fit at 8.72.
      {{std::string(100, 'x')}, 10, false, 523.276 / 60},
      {{std::string(100, 'x') + "      "}, 10, false, 523.276 / 60},  // trailing blanks make no ink
      {{std::string(100, 'x')}, 10, true, 10},
      {{kDot, "short"}, 12, false, 12},  // page marks are never printed
      // Sixty lines across a landscape page's 523.276 points of height.
      {{"x"}, 14, true, 523.276 / 60 / 0.786},
      {{"x"}, 4, false, 4},  // never grows
  };
  for (const auto& c : cases) {
    // The third option is the 60 lines a page. Streaming the first line's length names the failing
    // case.
    EXPECT_NEAR(PdfFontSizeFor(c.lines, {c.size, c.landscape, 60}), c.want, 1e-6) << c.lines[0].size();
  }
}

TEST(PdfWriter, PagesFollowTheMarksAndSixtyLines) {
  test::TempFolder tmp;
  std::vector<std::string> lines;
  // Seventy lines fill page one with 60 and leave 10 for page two, which the next mark closes.
  for (int i = 1; i <= 70; ++i) lines.push_back("Line " + std::to_string(i));  // 60 + 10
  lines.push_back(kDot);
  // A single 0xE9 byte, which pdftotext must return as UTF-8 C3 A9.
  lines.push_back("Caf\xE9 after the mark");  // Windows-1252 é
  // One line too wide for an 11-point portrait line, which forces the smaller font checked below.
  lines.push_back(std::string(120, 'W'));
  lines.push_back(kDot);  // page end at the end: no blank page
  const auto txt = tmp.path() / "Travellers12.txt";
  {
    // Binary mode keeps the CRLF endings exactly as written on every platform.
    std::ofstream out(txt, std::ios::binary);
    for (const auto& l : lines) out << l << "\r\n";
  }
  // The PDF takes the text file's name with a .pdf extension, and the text file stays.
  const PdfTextResult r = TextFileToPdf(txt, {11, false, 60});
  EXPECT_EQ(r.pages, 3);
  EXPECT_LT(r.font_size, 11);
  const auto pdf = tmp.path() / "Travellers12.pdf";
  ASSERT_TRUE(std::filesystem::exists(pdf));
  EXPECT_TRUE(std::filesystem::exists(txt));
  // Everything above has already run without poppler; only the external-tool checks are skipped.
  if (!HavePoppler()) GTEST_SKIP() << "poppler-utils not installed";

  const std::string info = Capture("pdfinfo '" + pdf.string() + "'");
  EXPECT_NE(info.find("Pages:           3\n"), std::string::npos) << info;
  // 595.276 x 841.89 points is A4 portrait.
  EXPECT_NE(info.find("595.276 x 841.89"), std::string::npos) << info;

  const std::string text = Capture("pdftotext -layout '" + pdf.string() + "' -");
  std::vector<std::string> pages;
  std::size_t start = 0;
  // pdftotext ends each page with a form feed, so each piece up to one is a page.
  for (std::size_t ff; (ff = text.find('\f', start)) != std::string::npos; start = ff + 1) {
    pages.push_back(text.substr(start, ff - start));
  }
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_NE(pages[0].find("Line 1\n"), std::string::npos);
  EXPECT_NE(pages[0].find("Line 60\n"), std::string::npos);
  EXPECT_EQ(pages[0].find("Line 61"), std::string::npos);
  EXPECT_NE(pages[1].find("Line 61\n"), std::string::npos);
  EXPECT_NE(pages[1].find("Line 70"), std::string::npos);
  EXPECT_NE(pages[2].find("Caf\xC3\xA9 after the mark"), std::string::npos);
  EXPECT_NE(pages[2].find(std::string(120, 'W')), std::string::npos);
  EXPECT_EQ(text.find("...."), std::string::npos);

  // Every page renders, with ink, and none touches the right or bottom edge.
  ASSERT_EQ(std::system(("pdftoppm -r 40 -gray '" + pdf.string() + "' '" + (tmp.path() / "p").string() + "'").c_str()), 0);
  for (int p = 1; p <= 3; ++p) {
    const Gray g = ReadPgm(tmp.path() / ("p-" + std::to_string(p) + ".pgm"));
    ASSERT_GT(g.width, 0) << p;
    EXPECT_TRUE(g.InkInRect(0, 0, g.width, g.height)) << p;
    // At 40 dpi an A4 page is about 331 pixels wide, so edge is about 8 pixels.
    const int edge = g.width / 40;  // about half the margin
    EXPECT_FALSE(g.InkInRect(g.width - edge, 0, g.width, g.height)) << "right edge, page " << p;
    EXPECT_FALSE(g.InkInRect(0, g.height - edge, g.width, g.height)) << "bottom edge, page " << p;
  }
}

TEST(PdfWriter, LandscapeFullPageFitsTheSheet) {
  test::TempFolder tmp;
  // Sixty 130-character lines must fit one landscape page at or below 11 points.
  std::vector<std::string> lines(60, std::string(130, 'M'));
  const auto pdf = tmp.path() / "Ranks12.pdf";
  EXPECT_EQ(WriteTextPdf(lines, pdf, {11, true, 60}).pages, 1);
  if (!HavePoppler()) GTEST_SKIP() << "poppler-utils not installed";
  EXPECT_NE(Capture("pdfinfo '" + pdf.string() + "'").find("841.89 x 595.276"), std::string::npos);
  ASSERT_EQ(std::system(("pdftoppm -r 40 -gray '" + pdf.string() + "' '" + (tmp.path() / "l").string() + "'").c_str()), 0);
  const Gray g = ReadPgm(tmp.path() / "l-1.pgm");
  ASSERT_GT(g.width, g.height);
  // The edge strip is taken from the height here because the sheet is landscape.
  const int edge = g.height / 40;
  EXPECT_TRUE(g.InkInRect(0, 0, g.width, g.height / 10));
  EXPECT_TRUE(g.InkInRect(0, g.height * 9 / 10, g.width, g.height));  // the sixtieth line is low on the page
  EXPECT_FALSE(g.InkInRect(g.width - edge, 0, g.width, g.height));
  EXPECT_FALSE(g.InkInRect(0, g.height - edge, g.width, g.height));
}

// Empty options are enough, because the missing input must throw before any PDF is created.
TEST(PdfWriter, MissingTextIsAnError) {
  test::TempFolder tmp;
  EXPECT_ANY_THROW(TextFileToPdf(tmp.path() / "none.txt", {}));
  EXPECT_FALSE(std::filesystem::exists(tmp.path() / "none.pdf"));
}

}  // namespace
}  // namespace swisspairs
