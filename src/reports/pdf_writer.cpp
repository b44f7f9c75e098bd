/*
 * Lays a text report out as an A4 PDF through libharu: PdfFontSizeFor picks one font size for the
 * whole document, SplitPages gives the pages, and WriteTextPdf writes each line at a fixed pitch
 * in Courier. Library errors arrive through a callback that records the first one in a HaruError,
 * and check() turns it into an SpError after each stage. The finished document is saved to
 * libharu's memory stream, copied out and written to disk in one atomic step.
 */
#include "reports/pdf_writer.h"

#include <hpdf.h>

#include <algorithm>
#include <cstdint>
#include <memory>

#include <fmt/format.h>

#include "common/atomic_file.h"
#include "common/error_report.h"
#include "reports/paginate.h"

namespace swisspairs {
namespace {

// A4 in points and the margin kept free on every side (half an inch).
constexpr double kA4Width = 595.276;
constexpr double kA4Height = 841.89;
constexpr double kMargin = 36;
// Courier: every glyph is 600/1000 of the size wide; ink reaches 629/1000
// above the baseline and 157/1000 below it.
constexpr double kCharWidth = 0.6;
constexpr double kAscent = 0.629;
// Ascent plus descent, 0.629 + 0.157: the height one line of ink needs at size 1.
constexpr double kInkHeight = 0.786;
constexpr double kMinFontSize = 1;

struct HaruError {
  HPDF_STATUS error = 0;
  HPDF_STATUS detail = 0;
};

void OnHaruError(HPDF_STATUS error, HPDF_STATUS detail, void* user) {
  auto* e = static_cast<HaruError*>(user);
  // Only the first error is kept, so the reported code is the one that started the failure.
  if (e->error == 0) {
    e->error = error;
    e->detail = detail;
  }
}

std::size_t InkWidth(const std::string& line) {
  const auto last = line.find_last_not_of(" \t");
  return last == std::string::npos ? 0 : last + 1;
}

// Control bytes would end or upset a PDF string; show them as blanks.
std::string Printable(const std::string& line) {
  std::string s = line;
  const auto end = s.find_last_not_of(" \t");
  s.erase(end == std::string::npos ? 0 : end + 1);
  for (char& c : s) {
    // Bytes from 0x80 up are kept, since WinAnsiEncoding maps them to glyphs.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
  }
  return s;
}

}  // namespace

double PdfFontSizeFor(const std::vector<std::string>& lines, const PdfTextOptions& options) {
  const double width = (options.landscape ? kA4Height : kA4Width) - 2 * kMargin;
  const double height = (options.landscape ? kA4Width : kA4Height) - 2 * kMargin;
  const int per_page = std::max(options.lines_per_page, 1);
  double size = options.font_size > 0 ? options.font_size : 10;
  std::size_t longest = 0;
  for (const auto& l : lines) {
    // 80-dot lines are not printed, so they do not count toward the longest line.
    if (!IsBreakPointLine(l)) longest = std::max(longest, InkWidth(l));
  }
  // Portrait leaves 523.276 points of width, so a 100-character line caps the size at 523.276 /
  // 60, about 8.72.
  if (longest > 0) size = std::min(size, width / (kCharWidth * static_cast<double>(longest)));
  // Portrait: 769.89 / 60 / 0.786 is about 16.3, so a size of 10 stays; landscape: 523.276 / 60 /
  // 0.786 is about 11.1.
  size = std::min(size, height / per_page / kInkHeight);
  // The floor of 1 overrides both limits.
  return std::max(size, kMinFontSize);
}

PdfTextResult WriteTextPdf(const std::vector<std::string>& lines, const std::filesystem::path& pdf,
                           const PdfTextOptions& options) {
  HaruError err;
  // The deleter frees the document on every exit, including each throw from check().
  std::unique_ptr<std::remove_pointer_t<HPDF_Doc>, void (*)(HPDF_Doc)> doc(HPDF_New(OnHaruError, &err),
                                                                          [](HPDF_Doc d) { HPDF_Free(d); });
  if (!doc) throw SpError(kErrGeneric, "Cannot start the PDF writer");
  auto check = [&err] {
    if (err.error != 0) {
      throw SpError(kErrGeneric, fmt::format("PDF writer error {:#06x} ({})", err.error, err.detail));
    }
  };
  HPDF_SetCompressionMode(doc.get(), HPDF_COMP_ALL);
  HPDF_Font font = HPDF_GetFont(doc.get(), "Courier", "WinAnsiEncoding");
  check();

  const int per_page = std::max(options.lines_per_page, 1);
  const double size = PdfFontSizeFor(lines, options);
  const double page_height = options.landscape ? kA4Width : kA4Height;
  // The pitch depends only on lines per page, not on the font size, so a full page spans the whole
  // area between the margins; the first baseline sits one ascent below the top margin.
  const double pitch = (page_height - 2 * kMargin) / per_page;
  const auto pages = SplitPages(lines, per_page);

  for (const auto& page_lines : pages) {
    HPDF_Page page = HPDF_AddPage(doc.get());
    HPDF_Page_SetSize(page, HPDF_PAGE_SIZE_A4, options.landscape ? HPDF_PAGE_LANDSCAPE : HPDF_PAGE_PORTRAIT);
    HPDF_Page_BeginText(page);
    HPDF_Page_SetFontAndSize(page, font, static_cast<HPDF_REAL>(size));
    double y = page_height - kMargin - kAscent * size;
    for (const auto& line : page_lines) {
      const std::string text = Printable(line);
      if (!text.empty()) {
        HPDF_Page_TextOut(page, static_cast<HPDF_REAL>(kMargin), static_cast<HPDF_REAL>(y), text.c_str());
      }
      // Blank lines still take their slot.
      y -= pitch;
    }
    HPDF_Page_EndText(page);
    check();
  }

  HPDF_SaveToStream(doc.get());
  check();
  std::vector<std::uint8_t> bytes(HPDF_GetStreamSize(doc.get()));
  HPDF_UINT32 got = static_cast<HPDF_UINT32>(bytes.size());
  // An empty stream skips the read; got then stays 0 and matches the size.
  if (!bytes.empty()) HPDF_ReadFromStream(doc.get(), bytes.data(), &got);
  if (got != bytes.size()) throw SpError(kErrDeviceIo, "Cannot read the PDF back from the writer");
  // Nothing reaches the disk until every page and the save have passed their checks.
  WriteFileAtomically(pdf, bytes);
  return {static_cast<int>(pages.size()), size};
}

std::filesystem::path PdfPathFor(const std::filesystem::path& text_file) {
  std::filesystem::path p = text_file;
  return p.replace_extension(".pdf");
}

PdfTextResult TextFileToPdf(const std::filesystem::path& text_file, const PdfTextOptions& options) {
  return WriteTextPdf(ReadTextLines(text_file), PdfPathFor(text_file), options);
}

}  // namespace swisspairs
