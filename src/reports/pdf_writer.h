#pragma once
// Text reports as PDF files (libharu): A4 in the report's orientation,
// Courier in the WinAnsi encoding (the report files' Windows-1252 bytes are
// shown as they are), 60 lines a page.  Pages are cut as SplitPages cuts
// them: an 80-dot line starts a new page and is not printed, a full page
// breaks without a mark.  The font starts at the size asked for and only
// ever shrinks: until the longest line (trailing blanks make no ink) fits
// between the side margins, and until 60 lines fit the page's height.

#include <filesystem>
#include <string>
#include <vector>

namespace swisspairs {

struct PdfTextOptions {
  double font_size = 10;
  bool landscape = false;
  int lines_per_page = 60;
};

struct PdfTextResult {
  int pages = 0;
  double font_size = 0;  // the size used after shrinking
};

// The font size a text gets: the size asked for, made smaller when needed.
double PdfFontSizeFor(const std::vector<std::string>& lines, const PdfTextOptions& options);

// Writes `lines` (Windows-1252 bytes) as a PDF file, whole (write, then
// rename).  Throws SpError when libharu fails or the file cannot be written.
PdfTextResult WriteTextPdf(const std::vector<std::string>& lines, const std::filesystem::path& pdf,
                           const PdfTextOptions& options);

// The text file's name with the extension "pdf".
std::filesystem::path PdfPathFor(const std::filesystem::path& text_file);

// Reads a Windows-1252 text file and writes PdfPathFor(text_file).  Throws
// SpError when the text cannot be read or the PDF cannot be written.
PdfTextResult TextFileToPdf(const std::filesystem::path& text_file, const PdfTextOptions& options);

}  // namespace swisspairs
