#pragma once
// A data folder, a settings folder and a shared data folder of their own,
// kept over several runs of the real swisspairs-cli.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/cli_run.h"
#include "support/temp_folder.h"

namespace swisspairs::test {

// The bytes of a file; empty when it cannot be read.
inline std::string Slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class CliWorld {
 public:
  CliWorld() {
    std::filesystem::create_directories(data());
    std::filesystem::create_directories(shared());
  }
  std::filesystem::path data() const { return tmp_.path() / "data"; }
  std::filesystem::path config() const { return tmp_.path() / "config" / "tavolark-swisspairs"; }
  std::filesystem::path shared() const { return tmp_.path() / "shared"; }

  // Writes `text` to the file `name` beside the folders.
  std::filesystem::path Write(const std::string& name, const std::string& text) const {
    auto path = tmp_.path() / name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  CliRun Run(const std::vector<std::string>& args) const {
    return RunCli(data(), args,
                  {"XDG_CONFIG_HOME=" + (tmp_.path() / "config").string(),
                   "SWISSPAIRS_SHARED_DATA=" + shared().string(), "HOME=" + tmp_.path().string()});
  }

 private:
  TempFolder tmp_;
};

}  // namespace swisspairs::test
