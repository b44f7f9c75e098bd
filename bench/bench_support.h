#pragma once
// What several benchmarks share besides their event: a scratch folder with
// an empty data folder, removed afterwards, and a prompter that answers
// every question with its default and shows nothing.

#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

#include "common/prompter.h"

namespace swisspairs::bench {

class Folder {
 public:
  Folder() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() / ("sp-bench-" + std::to_string(rd()));
    std::filesystem::create_directories(path_ / "data");
  }
  ~Folder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

class QuietPrompter : public Prompter {
 public:
  void Message(std::string_view, Icon) override {}
  Answer Ask(std::string_view, Buttons, Answer default_answer, Icon) override { return default_answer; }
};

}  // namespace swisspairs::bench
