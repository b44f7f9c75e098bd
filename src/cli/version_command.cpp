/*
 * Prints the build's version to the output stream, as a one-key JSON object when ctx.json is set,
 * else as plain text; any argument is a usage error.
 */
#include <nlohmann/json.hpp>
#include <ostream>

#include "cli/commands.h"

namespace swisspairs::cli {

int RunVersion(CliContext& ctx) {
  if (!ctx.args.empty()) return UsageError(ctx, "version");
  if (ctx.json) {
    ctx.out << nlohmann::json{{"version", SWISSPAIRS_VERSION}}.dump() << '\n';
  } else {
    ctx.out << "Tavolark SwissPairs " << SWISSPAIRS_VERSION << '\n';
  }
  return kExitOk;
}

}  // namespace swisspairs::cli
