// swisspairs-cli [--data DIR] [--json] [--yes] COMMAND [ARGS...]

#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/commands.h"
#include "common/data_folder.h"

namespace {

using swisspairs::cli::CliContext;

// What the commands touch, in the order --help lists them.  A new group is
// one line here; each command below names its group.
constexpr auto kGroups = std::to_array<std::string_view>({
    "data files", "events", "players and names", "draw", "scoring", "ranking", "reports",
    "table scorers", "deals", "program",
});

// A row of the dispatch table; run gets the context whose args hold the words after the command
// name.
struct Command {
  std::string_view group;  // one of kGroups
  std::string_view name;
  int (*run)(CliContext&);
  std::string_view summary;  // one line: what it does, and its arguments
};

// One line per subcommand.
constexpr std::array kCommands = {
    Command{"program", "version", swisspairs::cli::RunVersion, "print the program version"},
    Command{"data files", "info", swisspairs::cli::RunInfo, "data folder and data files with record counts"},
    Command{"events", "event", swisspairs::cli::RunEvent, "event show N | event delete N | ..."},
    Command{"data files", "backup", swisspairs::cli::RunBackup, "copy the data files into a new backup folder"},
    Command{"data files", "restore", swisspairs::cli::RunRestore, "restore the event files from a backup folder"},
    Command{"data files", "compress", swisspairs::cli::RunCompress, "renumber the events in date order [--backup]"},
    Command{"deals", "deal", swisspairs::cli::RunDeal, "show, print or analyse a hand-record file"},
    Command{"scoring", "calc", swisspairs::cli::RunCalc, "scores, legality, IMPs, VPs and VP charts"},
    Command{"events", "events", swisspairs::cli::RunEvents, "list every event (the event list's columns)"},
    Command{"scoring", "scores", swisspairs::cli::RunScores, "score entry: show | enter | adjust | clear | missing | options"},
    Command{"draw", "draw", swisspairs::cli::RunDraw, "draw N | draw preview|status|show N: the Swiss draw"},
    Command{"draw", "assign", swisspairs::cli::RunAssign, "assign N --round R [--grid FILE] [--table S T NS EW]..."},
    Command{"draw", "missing", swisspairs::cli::RunMissing, "missing N [--add P]... [--remove P]...: missing pairs"},
    Command{"draw", "sitters", swisspairs::cli::RunSitters, "sitters N [--add P TABLE]... [--remove P]...: sitters"},
    Command{"ranking", "rank", swisspairs::cli::RunRank, "rank N [--round R | --session S]: the ranking after a round"},
    Command{"draw", "properties", swisspairs::cli::RunProperties, "properties show | set | strats | carry N ...: pair properties"},
    Command{"reports", "report", swisspairs::cli::RunReport, "report ranks|matchscores|history|opponents N | findplayer N TEXT | paginate | pdf | settings"},
    Command{"players and names", "players", swisspairs::cli::RunPlayers, "players list|show|add|update|delete|check"},
    Command{"players and names", "names", swisspairs::cli::RunNames, "pair names: options|decode|show|table|set|clear|..."},
    Command{"table scorers", "bcs", swisspairs::cli::RunBcs, "the control software's settings"},
};

// Finds the running binary through the Linux /proc/self/exe link; on failure an empty path is
// handed to ResolveDataFolder.
std::filesystem::path ExecutableFolder() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : exe.parent_path();
}

// Checked at compile time: PrintHelp walks kGroups, so a command naming an unlisted group would
// never appear in the help.
constexpr bool EveryCommandHasAListedGroup() {
  for (const auto& c : kCommands) {
    bool listed = false;
    for (auto group : kGroups) listed = listed || group == c.group;
    if (!listed) return false;
  }
  return true;
}
static_assert(EveryCommandHasAListedGroup(), "a command names a group missing from kGroups");

// Groups print in kGroups order and commands in table order, a group with no commands gets no
// heading, and names are padded to the longest plus two spaces, e.g. "info" beside "properties"
// (10 letters) gets 8 spaces. Returns code so callers can return it directly.
int PrintHelp(std::ostream& os, int code) {
  os << "usage: swisspairs-cli [--data DIR] [--json] [--yes] COMMAND [ARGS...]\n";
  std::size_t width = 0;
  for (const auto& c : kCommands) width = std::max(width, c.name.size());
  for (auto group : kGroups) {
    bool heading = false;
    for (const auto& c : kCommands) {
      if (c.group != group) continue;
      if (!heading) os << '\n' << group << ":\n";
      heading = true;
      os << "  " << c.name << std::string(width - c.name.size() + 2, ' ') << c.summary << '\n';
    }
  }
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<std::filesystem::path> data;
  bool json = false;
  bool yes = false;
  std::vector<std::string> rest;
  // Global flags may stand anywhere; "--" ends flag parsing so that
  // negative numbers and odd texts reach the command unchanged.
  bool flags_done = false;
  // Flags are matched only until "--" is seen; any other word, including an unknown flag, joins
  // rest for the command.
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    // The "--" itself is passed on in rest, so the command sees it too.
    if (!flags_done && a == "--") {
      flags_done = true;
      rest.emplace_back(a);
    } else if (!flags_done && a == "--data") {
      // A trailing --data with no directory is a usage error.
      if (i + 1 >= argc) return PrintHelp(std::cerr, swisspairs::cli::kExitUsage);
      data = argv[++i];
    } else if (!flags_done && a.starts_with("--data=")) {
      // Skips the 7 characters of "--data="; "--data=" alone gives an empty path.
      data = std::string(a.substr(7));
    } else if (!flags_done && a == "--json") {
      json = true;
    } else if (!flags_done && a == "--yes") {
      yes = true;
    } else if (!flags_done && (a == "--help" || a == "-h") && rest.empty()) {
      return PrintHelp(std::cout, swisspairs::cli::kExitOk);
    } else {
      rest.emplace_back(a);
    }
  }
  if (rest.empty()) return PrintHelp(std::cerr, swisspairs::cli::kExitUsage);

  // The first word left is the command; the rest become ctx.args.
  std::string name = rest.front();
  rest.erase(rest.begin());
  for (const auto& c : kCommands) {
    if (c.name != name) continue;
    // Settings and the prompter are made only once a command matches, and outlive the call to run.
    swisspairs::SettingsStore settings(swisspairs::SettingsStore::DefaultFolder());
    // yes is handed to the prompter so that --yes can answer the commands' questions.
    swisspairs::cli::CliPrompter prompter(std::cerr, yes);
    CliContext ctx{swisspairs::ResolveDataFolder(data, ExecutableFolder()), json, yes, rest,
                   std::cout, std::cerr, settings, prompter, {}};
    return c.run(ctx);
  }
  // An unknown name prints the error and then the full help, both on standard error, with
  // kExitUsage.
  std::cerr << "swisspairs-cli: unknown command '" << name << "'\n";
  return PrintHelp(std::cerr, swisspairs::cli::kExitUsage);
}
