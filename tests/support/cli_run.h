#pragma once
// Runs the real swisspairs-cli binary for the CLI tests: arguments go to it
// unchanged (no shell in between), standard output and standard error are
// kept apart.

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace swisspairs::test {

struct CliRun {
  int code = -1;  // exit status; -1 when the program did not exit normally
  std::string out;
  std::string err;
  // Standard output as JSON; a discarded value when it is not JSON.
  nlohmann::json Json() const { return nlohmann::json::parse(out, nullptr, false); }
};

// Runs `swisspairs-cli --data DATA ARGS...`.  The program inherits the test's
// environment without any variable that names a data or settings folder;
// settings go to a fresh folder of the run's own unless `env` says otherwise.
// `env` entries are "NAME=value" and win over inherited ones of that name.
CliRun RunCli(const std::filesystem::path& data, const std::vector<std::string>& args,
              const std::vector<std::string>& env = {});

// The same on a pseudo-terminal, as a user at a console runs it: standard
// output and standard error both arrive in `out`, with the terminal's line
// ends ("\r\n").
CliRun RunCliOnTerminal(const std::filesystem::path& data, const std::vector<std::string>& args,
                        const std::vector<std::string>& env = {});

// The words of `line`, an argument list written on one line: split at
// blanks, except that a backslash keeps the character after it and quotes
// ('...' or "...") keep what they enclose as one word, as a shell would.
std::vector<std::string> Words(std::string_view line);

}  // namespace swisspairs::test
