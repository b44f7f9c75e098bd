#pragma once
// Reading PDF files back with poppler-utils in tests: whether the tools are
// there, a command's standard output, and a page rendered by pdftoppm as a
// greyscale image whose inked areas can be asked about.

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

}  // namespace swisspairs::test
