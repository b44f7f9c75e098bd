#pragma once
// The pair-name decoding every command that shows names works with: the
// data folder's player file, the national body's member list in its
// Downloads folder and the control software's player-name database, with
// the names screen's settings.

#include <filesystem>

#include "cli/cli_context.h"
#include "players/name_decoder.h"
#include "players/names_controller.h"
#include "store/player_store.h"

namespace swisspairs::cli {

struct CliNameDecoder {
  explicit CliNameDecoder(CliContext& ctx);
  CliNameDecoder(const CliNameDecoder&) = delete;
  CliNameDecoder& operator=(const CliNameDecoder&) = delete;

  PlayerStore players;
  NamesSettings names;
  std::filesystem::path bcs_db;
  NameDecoder decoder;
};

// The member-list file of national body `nbo` in the data folder.
std::filesystem::path CliMemberList(const CliContext& ctx, const std::string& nbo);

}  // namespace swisspairs::cli
