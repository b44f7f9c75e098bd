// swisspairs-cli --yes restore DIR: "Restore Data" from the backup folder DIR.

#include <nlohmann/json.hpp>
#include <ostream>

#include "cli/cli_store.h"
#include "cli/commands.h"

namespace swisspairs::cli {

int RunRestore(CliContext& ctx) {
  if (ctx.args.size() != 1) return UsageError(ctx, "[--yes] restore DIR");
  if (!LockForWriting(ctx)) return kExitRefused;
  EventStore store = OpenEventStore(ctx);
  // The folder is offered once; a refused folder ends the command instead
  // of asking again.
  bool offered = false;
  const std::filesystem::path dir = ctx.args[0];
  bool restored = store.RestoreData([&]() -> std::optional<std::filesystem::path> {
    if (offered) return std::nullopt;
    offered = true;
    return dir;
  });
  if (ctx.json) ctx.out << nlohmann::json{{"restored", restored}}.dump() << '\n';
  return restored ? kExitOk : kExitRefused;
}

}  // namespace swisspairs::cli
