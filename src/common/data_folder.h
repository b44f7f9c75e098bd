#pragma once
// Where the program keeps its data: the data folder and the folders and
// default data-file names inside it.

#include <filesystem>
#include <optional>
#include <string>

namespace swisspairs {

// Product code that prefixes the data-file names.
inline constexpr const char* kProductCode = "SP";

// The data folder: --data DIR when given, else $SWISSPAIRS_DATA, else the
// executable's folder when a file named "portable" stands beside it, else
// $XDG_DATA_HOME/tavolark-swisspairs (~/.local/share when XDG_DATA_HOME is unset).
std::filesystem::path ResolveDataFolder(const std::optional<std::filesystem::path>& cli_folder,
                                        const std::filesystem::path& executable_folder);

// Folders and default file names inside a data folder.
struct DataPaths {
  std::filesystem::path program_folder;

  std::filesystem::path Reports() const { return program_folder / "Reports"; }
  std::filesystem::path Backups() const { return program_folder / "Backups"; }
  std::filesystem::path Databases() const { return program_folder / "Databases"; }
  std::filesystem::path BridgeWebs() const { return program_folder / "BridgeWebs"; }
  std::filesystem::path Deals() const { return program_folder / "Deals"; }
  std::filesystem::path Ppf() const { return program_folder / "PPF"; }
  std::filesystem::path Masterpoints() const { return program_folder / "Masterpoints"; }
  std::filesystem::path Downloads() const { return program_folder / "Downloads"; }

  std::filesystem::path DefaultEventsFile() const { return program_folder / "SPEvents.dat"; }
  std::filesystem::path DefaultBoardsFile() const { return program_folder / "SPBoards.dat"; }
  std::filesystem::path DefaultContractsFile() const { return program_folder / "SPContracts.dat"; }
  std::filesystem::path DefaultNamesFile() const { return program_folder / "SPNames.dat"; }
  std::filesystem::path DefaultMembersFile() const { return program_folder / "SPMembers.dat"; }
};

// The machine-wide shared data folder (downloaded club lists, event codes):
// $SWISSPAIRS_SHARED_DATA, else $XDG_DATA_HOME/tavolark-shared.
std::filesystem::path SharedDataFolder();

}  // namespace swisspairs
