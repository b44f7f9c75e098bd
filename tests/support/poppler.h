#pragma once
// Reading PDF files back with poppler-utils in tests: whether the tools are
// there, a command's standard output, and a page rendered by pdftoppm as a
// greyscale image whose inked areas can be asked about.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace swisspairs::test {

inline bool HavePoppler() { return std::system("command -v pdftoppm >/dev/null 2>&1 && command -v pdftotext >/dev/null 2>&1") == 0; }

inline std::string Capture(const std::string& command) {
  std::unique_ptr<FILE, int (*)(FILE*)> p(popen(command.c_str(), "r"), pclose);
  std::string out;
  if (!p) return out;
  char buf[4096];
  std::size_t n;
  while ((n = fread(buf, 1, sizeof buf, p.get())) > 0) out.append(buf, n);
  return out;
}

// A greyscale page rendered by pdftoppm (binary PGM).
struct Gray {
  int width = 0, height = 0;
  std::string pixels;
  bool InkInRect(int x0, int y0, int x1, int y1) const {
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        if (static_cast<unsigned char>(pixels[static_cast<std::size_t>(y) * width + x]) < 200) return true;
      }
    }
    return false;
  }
};

inline Gray ReadPgm(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string magic;
  int maxval = 0;
  Gray g;
  in >> magic >> g.width >> g.height >> maxval;
  in.get();
  g.pixels.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (magic != "P5" || g.pixels.size() < static_cast<std::size_t>(g.width) * g.height) g = {};
  return g;
}

// Renders `pdf` with pdftoppm at 40 dpi into `prefix`-N.pgm beside
// `prefix`, and expects `pages` pages, each inked and clear of its right
// and bottom edges (the last 2% of its width).
inline void ExpectPagesInsideMargins(const std::string& pdf, const std::filesystem::path& prefix, int pages) {
  ASSERT_EQ(std::system(("pdftoppm -r 40 -gray '" + pdf + "' '" + prefix.string() + "'").c_str()), 0) << pdf;
  int rendered = 0;
  for (const auto& entry : std::filesystem::directory_iterator(prefix.parent_path())) {
    if (entry.path().filename().string().rfind(prefix.filename().string() + "-", 0) != 0) continue;
    ++rendered;
    const Gray g = ReadPgm(entry.path());
    ASSERT_GT(g.width, 0) << entry.path();
    const int edge = g.width / 50;
    EXPECT_TRUE(g.InkInRect(0, 0, g.width, g.height)) << entry.path();
    EXPECT_FALSE(g.InkInRect(g.width - edge, 0, g.width, g.height)) << entry.path();
    EXPECT_FALSE(g.InkInRect(0, g.height - edge, g.width, g.height)) << entry.path();
  }
  EXPECT_EQ(rendered, pages) << pdf;
}

}  // namespace swisspairs::test
