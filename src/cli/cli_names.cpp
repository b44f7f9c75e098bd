#include "cli/cli_names.h"

#include "common/data_folder.h"
#include "players/member_list.h"
#include "store/data_files.h"
#include "tablescorers/control_software.h"

namespace swisspairs::cli {

std::filesystem::path CliMemberList(const CliContext& ctx, const std::string& nbo) {
  return MemberListPath(nbo, DataPaths{ctx.data_folder}.Downloads());
}

CliNameDecoder::CliNameDecoder(CliContext& ctx)
    : players(ReadDataFiles(ctx.settings, DataPaths{ctx.data_folder}).members),
      names(ReadNamesSettings(ctx.settings, ctx.data_folder)),
      bcs_db(PlayerNameDatabasePath(ReadControlSoftwareSettings(ctx.settings, SharedDataFolder()))),
      decoder(players, ctx.prompter,
              NameOptions{names.nbo, names.nbo_input, names.proper_case, CliMemberList(ctx, names.nbo)},
              [this](std::string_view key) { return LookupPlayerName(bcs_db, key); }) {}

}  // namespace swisspairs::cli
