#pragma once
// The subcommands of swisspairs-cli, one file each.  Each returns an exit
// code: kExitOk, kExitRefused (message on standard error) or kExitUsage.

#include "cli/cli_context.h"

namespace swisspairs::cli {

int RunVersion(CliContext& ctx);
int RunDeal(CliContext& ctx);

}  // namespace swisspairs::cli
