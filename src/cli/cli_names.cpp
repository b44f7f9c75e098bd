#include "cli/cli_names.h"

#include "cli/cli_store.h"
#include "common/data_folder.h"
#include "players/member_list.h"
#include "store/data_files.h"
#include "tablescorers/control_software.h"

namespace swisspairs::cli {

std::filesystem::path CliMemberList(const CliContext& ctx, const std::string& nbo) {
  return MemberListPath(nbo, DataPaths{ctx.data_folder}.Downloads());
}

CliNameDecoder::CliNameDecoder(CliContext& ctx)
    : PlayerNameSources(ReadDataFiles(ctx.settings, DataPaths{ctx.data_folder}).members, ctx.settings,
                        ctx.data_folder, ctx.prompter, PlayerNameLookup(ctx.settings)) {
  // Names decoded with adding on put new players into the player file.
  ShareWithRunningProgram(ctx, players);
}

}  // namespace swisspairs::cli
