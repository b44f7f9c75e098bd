#pragma once
// What start-up works out once for the whole run: folders, data-file names,
// the BOS attachment and settings that later screens read.

#include <filesystem>
#include <string>
#include <vector>

#include "store/data_files.h"
#include "store/new_event.h"
#include "startup/bos_command_line.h"

namespace swisspairs {

// Colours of the HTML report writer, read once at start-up.
struct HtmlColours {
  std::string table = "#FFFFFF";
  std::string row = "#FFFFFF";
  std::string col = "#FFFFFF";
  std::string background = "#FFFFFF";
  std::string move_card = "#96F5FF";
};

struct ProgramState {
  std::filesystem::path program_folder;  // the data folder
  std::string version_text;
  std::filesystem::path shared_data_folder;
  DataFiles files;  // the four event files and the player database in use
  std::filesystem::path reports_folder;
  std::filesystem::path backups_folder;
  std::filesystem::path databases_folder;
  std::filesystem::path web_folder;
  std::filesystem::path xml_folder;
  std::filesystem::path scorer_log_file;
  BosState bos;
  std::vector<std::string> letters;  // "A".."Z" then ""
  std::string nbo = "RVO";           // national body code
  // The national body's member list in the data folder's Downloads; empty
  // for a code with no list.  The names lookups read it.
  std::filesystem::path member_list;
  HtmlColours colours;
  std::string bridge_unit = "Bridgemate";  // table-scorer unit type

  // The settings application name of this installation: the data folder's
  // full path.
  std::string InstallationApp() const { return ProgramFolderApp(program_folder); }
};

}  // namespace swisspairs
