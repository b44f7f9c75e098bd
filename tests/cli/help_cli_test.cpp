// swisspairs-cli --help: every command listed once, under the group of what
// it touches, with its one-line use.

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/cli_run.h"
#include "support/temp_folder.h"

namespace swisspairs {
namespace {

// Group heading of each listed command, read back from the help text.
std::map<std::string, std::string> GroupOfEachCommand(const std::string& help, int* repeats) {
  // Maps each command name to its heading. A name seen twice bumps *repeats, and the later heading
  // wins.
  std::map<std::string, std::string> group_of;
  std::istringstream lines(help);
  std::string group;
  for (std::string line; std::getline(lines, line);) {
    // Blank lines and the usage line belong to no group.
    if (line.empty() || line.starts_with("usage:")) continue;
    // An unindented line ending in ':' is a heading. It applies to every command line that follows
    // until the next heading.
    if (line.back() == ':' && line[0] != ' ') {
      group = line.substr(0, line.size() - 1);
      continue;
    }
    std::istringstream words(line);
    std::string name, first_word_of_use;
    // The first word is the command name and the second is the start of its one-line use. A line
    // holding only a name fails the check below.
    words >> name >> first_word_of_use;
    EXPECT_TRUE(line.starts_with("  ")) << line;
    EXPECT_FALSE(first_word_of_use.empty()) << "no use given: " << line;
    if (group_of.contains(name)) ++*repeats;
    group_of[name] = group;
  }
  return group_of;
}

TEST(HelpCli, ListsEveryCommandOnceUnderItsGroup) {
  test::TempFolder data;
  const test::CliRun run = test::RunCli(data.path(), {"--help"});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.err, "");
  int repeats = 0;
  const auto group_of = GroupOfEachCommand(run.out, &repeats);
  EXPECT_EQ(repeats, 0) << run.out;
  // Each expected command with the heading it must appear under.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"info", "data files"}, {"backup", "data files"}, {"restore", "data files"},
      {"compress", "data files"}, {"events", "events"},  {"event", "events"},
      {"calc", "scoring"},        {"scores", "scoring"},  {"deal", "deals"},
      {"version", "program"},
  };
  for (const auto& [command, group] : cases) {
    ASSERT_TRUE(group_of.contains(command)) << command << " not listed:\n" << run.out;
    EXPECT_EQ(group_of.at(command), group) << command;
  }
  // Every listed command runs: none of them is an unknown command.
  for (const auto& [command, group] : group_of) {
    // A bogus option may make the run fail, but the command itself must not be reported as
    // unknown.
    const test::CliRun bare = test::RunCli(data.path(), {command, "--no-such-option"});
    EXPECT_EQ(bare.err.find("unknown command"), std::string::npos) << command << ": " << bare.err;
  }
}

TEST(HelpCli, NoCommandPrintsTheSameHelpAsAUsageError) {
  test::TempFolder data;
  const test::CliRun help = test::RunCli(data.path(), {"--help"});
  // With no arguments the run exits 2, prints nothing on stdout and writes on stderr exactly the
  // text --help prints on stdout.
  const test::CliRun none = test::RunCli(data.path(), {});
  EXPECT_EQ(none.code, 2);
  EXPECT_EQ(none.out, "");
  EXPECT_EQ(none.err, help.out);
}

}  // namespace
}  // namespace swisspairs
