// swisspairs-cli backup: copies the data files into a new dated folder
// under Backups and prints its path.

#include <nlohmann/json.hpp>
#include <ostream>

#include "cli/cli_store.h"
#include "cli/commands.h"

namespace swisspairs::cli {

int RunBackup(CliContext& ctx) {
  if (!ctx.args.empty()) return UsageError(ctx, "backup");
  EventStore store = OpenEventStore(ctx);
  std::filesystem::path folder;
  if (!store.BackupData(&folder)) return kExitRefused;
  if (ctx.json) {
    ctx.out << nlohmann::json{{"backup_folder", folder.string()}}.dump() << '\n';
  } else {
    ctx.out << folder.string() << '\n';
  }
  return kExitOk;
}

}  // namespace swisspairs::cli
