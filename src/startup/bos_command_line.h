#pragma once
// The command line that attaches the program to an outside event folder
// ("event=", "session=", "bos=") and the program's own "--data DIR" option.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/prompter.h"

namespace swisspairs {

// What the "event=", "session=" and "bos=" words asked for.
struct BosState {
  bool mode = false;       // BOSMode
  std::string folder;      // BOSFolder
  std::string event;       // BOSEvent, lower case
  int session = 0;         // BOSSession
};

// The arguments after the program name, split into our own --data option and
// the words that form the BOS command line (joined by single blanks).
struct ProgramArguments {
  std::optional<std::filesystem::path> data_folder;
  std::string command_line;
};

// Takes "--data DIR" or "--data=DIR" out of the arguments (wherever they are);
// everything else becomes the command line.  A trailing "--data" without a
// folder is kept as a command-line word so that the BOS check reports it.
ProgramArguments SplitProgramArguments(const std::vector<std::string>& args);

enum class BosOutcome { Continue, EndProgram };

// BOSInitialise: parses `command_line` into `bos`, asking and telling through
// `prompter`.  EndProgram when the user declined to go on without BOS mode.
// Creating the event's data folder may throw std::filesystem::filesystem_error.
BosOutcome BOSInitialise(std::string_view command_line, Prompter& prompter, BosState& bos);

// The event's data folder in BOS mode: BOSFolder/BOSEvent/data.
std::filesystem::path BosEventDataFolder(const BosState& bos);

}  // namespace swisspairs
