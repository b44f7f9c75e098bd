#pragma once
// The pair-name decoding every command that shows names works with: the
// data folder's player file, the national body's member list in its
// Downloads folder and the control software's player-name database, with
// the names screen's settings.

#include <filesystem>

#include "cli/cli_context.h"
#include "players/player_name_sources.h"

namespace swisspairs::cli {

struct CliNameDecoder : PlayerNameSources {
  explicit CliNameDecoder(CliContext& ctx);
};

// The member-list file of national body `nbo` in the data folder.
std::filesystem::path CliMemberList(const CliContext& ctx, const std::string& nbo);

}  // namespace swisspairs::cli
